/*
 * Builds the main window once, in the constructor: the two views in a splitter, the measures pane,
 * the menus, both toolbars, the status bar and the accelerators, all laid out by one wxAuiManager.
 * Menu and update-UI events are caught in TryBefore and passed to DocumentCommands, whose handlers
 * BindCommands installs and which reads the frame's state through the callback given at
 * construction. New and Open first pass SaveModified; each successful open or save feeds the
 * recent file list, and the recent items in the File menu are then rebuilt. Idle time refreshes
 * the status panes and the measures panel. Move and size events keep the normal rectangle, which
 * OnClose writes back with the show state and ShowAtStoredPlacement reads at start.
 */
#include "app/main_frame.h"

#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/printdlg.h>
#include <wx/statusbr.h>

#include "app/about_dlg.h"
#include "app/document_commands.h"
#include "app/help_launcher.h"
#include "app/help_topics.h"
#include "app/measures_panel.h"
#include "app/rings_dialog.h"
#include "app/small_dialogs.h"
#include "app/split_wnd.h"
#include "app/wx_prompter.h"
#include "document/commands.h"
#include "editor/editor_view.h"
#include "editor/profile_size.h"
#include "export/template_printout.h"
#include "resources/art.h"
#include "resources/dimension_texts.h"
#include "resources/measure_texts.h"
#include "resources/strings.h"
#include "resources/ui_texts.h"
#include "resources/wx_commands.h"

namespace orvanel {

namespace {

// Converts with the explicit size, so a string_view that is not followed by a null character is
// still read correctly.
wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

// Accepts files dropped anywhere on the frame and hands only the first one to OpenDocument.
class ProfileDropTarget final : public wxFileDropTarget {
public:
    explicit ProfileDropTarget(CMainFrame& frame) : m_frame(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        if (files.empty()) return false;
        // Dropped files open like File Open, after the same question; the
        // program holds one profile, so the first one is taken.
        const wxString file = files[0];
        // CallAfter runs the open once the drop has returned, so the unsaved-changes question and
        // any message box come after the drag operation. The file name is copied into the lambda
        // because the files array is only a reference that lasts for this call.
        m_frame.CallAfter(
            [this, file] { m_frame.OpenDocument(std::filesystem::path(file.utf8_string())); });
        // Reports the drop as accepted before the open has run, so a later failed or cancelled
        // open does not change this result.
        return true;
    }

private:
    CMainFrame& m_frame;
};

}  // namespace

// The order matters: the views are created before the commands object, and the commands object
// before the bars. SetViews ties the document to both views; the destructor and OnClose untie it.
CMainFrame::CMainFrame(AppContext& context)
    : wxFrame(nullptr, wxID_ANY, Wx(text::kAppName)), m_context(context) {
    SetIcons(MakeProgramIcons());
    m_aui.SetManagedWindow(this);

    // The client area first, so that the views exist before the bars.
    m_pSplitter = new CSplitWndEx(this);
    m_pSplitter->SetPanePercents(100, 50);
    m_pEditorView = new CTavrinEditorView(m_pSplitter, context.doc, context.settings);
    m_pPreviewView = new CGLView(m_pSplitter, context.doc, context.settings, context.prompter,
                                 context.buildMesh);
    SetClientSize(FromDIP(wxSize(1000, 600)));
    m_pSplitter->SplitPercent(m_pEditorView, m_pPreviewView);
    context.doc.SetViews(m_pEditorView, m_pPreviewView);
    // Fills a CommandContext with the frame's current state each time it is asked. The bars and
    // the measures pane do not exist yet at this point, so each pointer is checked for null.
    m_pCommands = std::make_unique<DocumentCommands>(
        context.doc, *m_pEditorView, *m_pPreviewView, [this](CommandContext& c) {
            c.bEditBarShown = m_pEditBar != nullptr && m_aui.GetPane(m_pEditBar).IsShown();
            c.bPreviewBarShown = m_pPreviewBar != nullptr && m_aui.GetPane(m_pPreviewBar).IsShown();
            c.bStatusBarShown = GetStatusBar() != nullptr && GetStatusBar()->IsShown();
            c.bEditorActive = m_pActiveView == m_pEditorView;
            c.bMeasuresShown = m_pMeasures != nullptr && m_aui.GetPane(m_pMeasures).IsShown();
            c.nRecentFiles = static_cast<int>(m_context.recentFiles.Entries().size());
        });
    // As the centre pane, the splitter takes whatever room the docked toolbars and the measures
    // pane leave.
    m_aui.AddPane(m_pSplitter, wxAuiPaneInfo().Name("views").CenterPane());
    m_pMeasures = new CMeasuresPanel(this, context.settings, context.prompter,
                                     [this] { m_pEditorView->InvalidateDrawing(); });
    // Docked on the right at its best size, the pane is shown only when the stored shown flag
    // reads nonzero.
    m_aui.AddPane(m_pMeasures,
                  wxAuiPaneInfo()
                      .Name("measures")
                      .Caption(Wx(text::kMeasuresCaption))
                      .Right()
                      .BestSize(m_pMeasures->GetBestSize())
                      .MinSize(m_pMeasures->GetBestSize())
                      .Show(GetIntInRange(context.settings, measures_panel_keys::kSection,
                                          measures_panel_keys::kShown, 0, 0, 1) != 0));
    // The editor asks for its overlay through this callback whenever it needs it; the measuring
    // uses m_editorMeasures and not the panel's follower.
    m_pEditorView->SetOverlaySource([this] { return MeasuresOverlay(); });

    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    BuildAccelerators();
    // One Update after every pane has been added, so the layout is computed once for all of them.
    m_aui.Update();
    // Only possible after BuildStatusBar, which creates the bar.
    m_pEditorView->SetStatusBar(GetStatusBar());
    SetDropTarget(new ProfileDropTarget(*this));

    // Whichever view gains focus becomes the active one. Skip lets the view's own focus handling
    // run as well.
    for (wxWindow* view :
         {static_cast<wxWindow*>(m_pEditorView), static_cast<wxWindow*>(m_pPreviewView)}) {
        view->Bind(wxEVT_SET_FOCUS, [this, view](wxFocusEvent& e) {
            m_pActiveView = view;
            e.Skip();
        });
    }
    // Until either view takes focus, the preview counts as active; ShowAtStoredPlacement later
    // gives it the focus too.
    m_pActiveView = m_pPreviewView;

    BindCommands();
    // Only the ids from wxID_FILE2 are bound here. wxID_FILE1, the first recent item, is handled
    // as Command::RecentFile, which opens entry 0.
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, wxID_FILE2, wxID_FILE6);
    Bind(wxEVT_HELP, &CMainFrame::OnContextHelp, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    Bind(wxEVT_SIZE, &CMainFrame::OnMoveOrSize, this);
    Bind(wxEVT_MOVE, &CMainFrame::OnMoveOrSize, this);
}

CMainFrame::~CMainFrame() {
    m_context.doc.SetViews(nullptr, nullptr);
    m_aui.UnInit();
}

// Installs a handler for each command. DocumentCommands calls it when TryBefore passes on a menu
// event for that command.
void CMainFrame::BindCommands() {
    DocumentCommands& c = *m_pCommands;
    c.Handle(Command::FileNew, [this] { NewDocument(); });
    c.Handle(Command::FileOpen, [this] { OnOpen(); });
    c.Handle(Command::FileSave, [this] { OnSave(false); });
    c.Handle(Command::FileSaveAs, [this] { OnSave(true); });
    c.Handle(Command::RecentFile, [this] { OpenRecentFile(0); });
    c.Handle(Command::Print, [this] { PrintChosenView(false); });
    c.Handle(Command::PrintPreview, [this] { PrintChosenView(true); });
    c.Handle(Command::PrintTemplate, [this] { PrintTemplate(); });
    c.Handle(Command::PrintSetup, [this] { OnPrintSetup(); });
    c.Handle(Command::Exit, [this] { Close(); });
    c.Handle(Command::ViewEditToolbar, [this] { TogglePane(m_pEditBar); });
    c.Handle(Command::ViewPreviewToolbar, [this] { TogglePane(m_pPreviewBar); });
    // SendSizeEvent lays the client area out again, so the views grow into the space a hidden bar
    // leaves or shrink for a shown one.
    c.Handle(Command::ViewStatusBar, [this] {
        wxStatusBar* bar = GetStatusBar();
        bar->Show(!bar->IsShown());
        SendSizeEvent();
    });
    c.Handle(Command::ViewMeasures, [this] { ToggleMeasures(); });
    c.Handle(Command::SegmentedRings, [this] { RunRingsDialog(); });
    c.Handle(Command::Split, [this] { m_pSplitter->StartTracking(); });
    // With two panes the next and the previous pane are the same: the other.
    for (const Command pane : {Command::NextPane, Command::PreviousPane}) {
        c.Handle(pane, [this] {
            ActivateView(m_pActiveView == m_pEditorView ? static_cast<wxWindow*>(m_pPreviewView)
                                                        : m_pEditorView);
        });
    }
    c.Handle(Command::ForceRedraw, [this] { m_pEditorView->InvalidateDrawing(); });
    c.Handle(Command::KeyboardHelp, [this] {
        CKeyDialog dialog(this);
        dialog.ShowModal();
    });
    c.Handle(Command::HelpContents, [this] { m_context.help.ShowContents(); });
    c.Handle(Command::About, [this] {
        CAboutDlg dialog(this, m_context.prompter);
        dialog.ShowModal();
    });
}

// MakeMenuBar's File menu holds a placeholder item with id wxID_FILE1. Its menu and position are
// recorded, and m_nRecentShown is set to 1, so that RefreshRecentMenu first deletes the
// placeholder and then inserts the real entries at the same position.
void CMainFrame::BuildMenus() {
    wxMenuBar* bar = MakeMenuBar();
    // The recent files take the place of the placeholder item.
    bar->FindItem(wxID_FILE1, &m_pFileMenu);
    m_pFileMenu->FindChildItem(wxID_FILE1, &m_nRecentPosition);
    m_nRecentShown = 1;
    SetMenuBar(bar);
    RefreshRecentMenu();
}

// Deletes the m_nRecentShown items at m_nRecentPosition; each deletion moves the next item into
// that position. It then inserts either the single placeholder, when the list is empty, or one
// numbered item per entry. With three entries this gives "&1 ", "&2 " and "&3 " with ids
// wxID_FILE1 to wxID_FILE1+2, and m_nRecentShown becomes 3 for the next call.
void CMainFrame::RefreshRecentMenu() {
    for (; m_nRecentShown > 0; --m_nRecentShown) {
        m_pFileMenu->Destroy(m_pFileMenu->FindItemByPosition(m_nRecentPosition));
    }
    const auto& entries = m_context.recentFiles.Entries();
    // Dereferenced without a check, so Command::RecentFile must have a command row.
    const CommandRow& recent = *FindCommandRow(Command::RecentFile);
    // Every recent item shows the same help text: the status part of the RecentFile command's
    // prompt.
    const wxString help = Wx(SplitPrompt(recent.prompt).status);
    if (entries.empty()) {
        m_pFileMenu->Insert(m_nRecentPosition, wxID_FILE1, Wx(recent.label), help);
        m_nRecentShown = 1;
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        wxString label = wxString::Format("&%zu ", i + 1);
        // A file name's own ampersands are not mnemonics.
        wxString name =
            wxString::FromUTF8(AbbreviatePath(entries[i], RecentFileList::kMenuTextLength));
        name.Replace("&", "&&");
        m_pFileMenu->Insert(m_nRecentPosition + i, wxID_FILE1 + static_cast<int>(i), label + name,
                            help);
    }
    m_nRecentShown = entries.size();
}

void CMainFrame::BuildToolbars() {
    const long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL;
    m_pEditBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    AddToolbarButtons(*m_pEditBar, Toolbar::Edit);
    m_pPreviewBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    AddToolbarButtons(*m_pPreviewBar, Toolbar::Preview);
    // A button's prompt shows in the status bar while the mouse is over it.
    for (wxAuiToolBar* bar : {m_pEditBar, m_pPreviewBar}) {
        // Skip comes first so the toolbar still gets its own motion handling. Separators and empty
        // space clear the help text.
        bar->Bind(wxEVT_MOTION, [this, bar](wxMouseEvent& e) {
            e.Skip();
            const wxAuiToolBarItem* item = bar->FindToolByPosition(e.GetX(), e.GetY());
            if (item != nullptr && item->GetKind() != wxITEM_SEPARATOR) {
                DoGiveHelp(item->GetLongHelp(), true);
            } else {
                DoGiveHelp(wxString(), false);
            }
        });
        // Clears the text when the mouse leaves; without this the last button's prompt would stay
        // in the status bar.
        bar->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
            e.Skip();
            DoGiveHelp(wxString(), false);
        });
    }
    // Side by side in the top row; the edit bar docks only at the top or the bottom.
    m_aui.AddPane(m_pEditBar, wxAuiPaneInfo()
                                  .Name(Wx(text::kEditBarTitle))
                                  .Caption(Wx(text::kEditBarTitle))
                                  .ToolbarPane()
                                  .Top()
                                  .Row(0)
                                  .Position(0)
                                  .LeftDockable(false)
                                  .RightDockable(false));
    // Position(1) places the preview bar after the edit bar in row 0. Unlike the edit bar, it can
    // still dock at the sides.
    m_aui.AddPane(m_pPreviewBar, wxAuiPaneInfo()
                                     .Name(Wx(text::kPreviewBarTitle))
                                     .Caption(Wx(text::kPreviewBarTitle))
                                     .ToolbarPane()
                                     .Top()
                                     .Row(0)
                                     .Position(1));
}

void CMainFrame::BuildStatusBar() {
    // Five panes: pane 0 carries the help texts, and panes 1 to 4 carry the coordinates, polygons,
    // points and size.
    wxStatusBar* bar = CreateStatusBar(5);
    // The trailing blanks of the initial texts reserve room for the numbers;
    // in a proportional font blanks are narrow, so the widest figures the
    // panes show size them too. The size pane starts empty.
    const std::pair<std::string_view, std::string_view> panes[] = {
        {text::kCoordinatesPaneInitial, "X:9999 ; Y:9999"},
        {text::kPolygonsPaneInitial, "Polygons: 9999999"},
        {text::kPointsPaneInitial, "Points: 99999"},
        {"", text::kSizePaneInitial}};
    // The -1 makes pane 0 variable-width, so it takes whatever width the four fixed panes leave.
    int widths[5] = {-1, 0, 0, 0, 0};
    // Each fixed pane is as wide as the wider of its two texts plus 16 DIP of padding. If
    // "Polygons: 9999999" measures 110 px and the initial text 90 px, pane 2 becomes 110 plus
    // FromDIP(16), which is 126 at 100% scale.
    for (int i = 0; i < 4; ++i) {
        const int text = std::max(bar->GetTextExtent(Wx(panes[i].first)).x,
                                  bar->GetTextExtent(Wx(panes[i].second)).x);
        widths[i + 1] = text + FromDIP(16);
    }
    bar->SetStatusWidths(5, widths);
    // Only the initial texts are set, so the size pane starts with the empty string.
    for (int i = 0; i < 4; ++i) bar->SetStatusText(Wx(panes[i].first), i + 1);
    // Menu and toolbar help, including the DoGiveHelp calls above, goes to pane 0.
    SetStatusBarPane(0);
    SetStatusText(Wx(text::kIdleStatus), 0);
}

void CMainFrame::BuildAccelerators() { SetAcceleratorTable(MakeAcceleratorTable()); }

// m_pCommands is checked because events can arrive while the constructor is still creating the
// views, before the commands object exists. Events it does not take, such as the recent ids from
// wxID_FILE2 on, go on to normal processing and the Bind handlers.
bool CMainFrame::TryBefore(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    // Every command goes to its rule and its handler, wherever it came from.
    if (m_pCommands && (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) &&
        m_pCommands->ProcessEventLocally(event)) {
        return true;
    }
    return wxFrame::TryBefore(event);
}

// A null view is ignored. m_pActiveView is set directly, so it is correct even when the view
// already had focus and no focus event follows.
void CMainFrame::ActivateView(wxWindow* view) {
    if (view == nullptr) return;
    m_pActiveView = view;
    view->SetFocus();
}

// Created on first use with the frame as parent, so it is destroyed with the frame. Later prints
// show the same dialog object.
CDlgSelectView& CMainFrame::SelectViewDialog() {
    if (m_pSelectView == nullptr) m_pSelectView = new CDlgSelectView(this);
    return *m_pSelectView;
}

// A pane's text is set only when it differs, because this runs on every idle event. Pane 1, the
// coordinates, is not touched here.
void CMainFrame::UpdateStatusPanes() {
    wxStatusBar* bar = GetStatusBar();
    if (bar == nullptr) return;
    const CTavrinEditorDoc& doc = m_context.doc;
    const wxString polygons = wxString::FromUTF8(PolygonsPaneText(doc));
    const wxString points = wxString::FromUTF8(PointsPaneText(doc));
    if (bar->GetStatusText(2) != polygons) bar->SetStatusText(polygons, 2);
    if (bar->GetStatusText(3) != points) bar->SetStatusText(points, 3);
    // The object's size, with a drag's points where the drag has them.
    const wxString size = wxString::FromUTF8(
        SizePaneText(MeasureProfileSize(doc, m_pEditorView->Tools().MovedPoints()), doc.m_units));
    if (bar->GetStatusText(4) != size) bar->SetStatusText(size, 4);
}

void CMainFrame::UpdateTitle() { SetTitle(wxString::FromUTF8(WindowTitle(m_context.doc))); }

void CMainFrame::InitialUpdate() {
    m_pEditorView->OnInitialUpdate();
    m_pPreviewView->OnUpdate();
    UpdateTitle();
    UpdateStatusPanes();
}

// Returns false and leaves the document alone when the unsaved-changes question is cancelled.
bool CMainFrame::NewDocument() {
    if (!SaveModified(m_context.doc, m_context.savePrompts)) return false;
    m_context.doc.OnNewDocument();
    InitialUpdate();
    return true;
}

bool CMainFrame::OpenDocument(const std::filesystem::path& path) {
    if (!SaveModified(m_context.doc, m_context.savePrompts)) return false;
    std::error_code ec;
    // The path is made absolute, so the recent list holds the same entry however the file was
    // named. If that fails, the path is used as given.
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    // A file that still exists but fails to load stays in the recent list. Only a missing file is
    // removed.
    if (!m_context.doc.OnOpenDocument(absolute)) {
        // A recent file that has gone away leaves the list.
        if (!std::filesystem::exists(absolute, ec)) {
            m_context.recentFiles.Remove(absolute);
            RefreshRecentMenu();
        }
        return false;
    }
    // The recent menu is rebuilt before InitialUpdate refreshes the views, the title and the
    // status panes for the new document.
    m_context.recentFiles.Add(absolute);
    RefreshRecentMenu();
    InitialUpdate();
    return true;
}

// wxFD_FILE_MUST_EXIST keeps the dialog from returning a name that does not exist. The chosen path
// is converted through UTF-8.
void CMainFrame::OnOpen() {
    wxFileDialog dialog(this, "Open", wxString(), wxString(), kProfileFileFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    OpenDocument(std::filesystem::path(dialog.GetPath().utf8_string()));
}

// The recent list gets the document's path only when the save succeeded. The title is refreshed in
// either case.
void CMainFrame::OnSave(bool askName) {
    const bool saved = askName ? SaveDocumentAs(m_context.doc, m_context.savePrompts)
                               : SaveDocument(m_context.doc, m_context.savePrompts);
    if (saved) {
        m_context.recentFiles.Add(m_context.doc.GetPathName());
        RefreshRecentMenu();
    }
    UpdateTitle();
}

// Maps the id to an index in the list; wxID_FILE3 gives index 2.
void CMainFrame::OnRecentFile(wxCommandEvent& event) {
    OpenRecentFile(static_cast<std::size_t>(event.GetId() - wxID_FILE1));
}

// An index past the end is ignored. The empty list's placeholder gives index 0, which is ignored
// as well. The path is copied because OpenDocument adds to or removes from this same list.
void CMainFrame::OpenRecentFile(std::size_t index) {
    const auto& entries = m_context.recentFiles.Entries();
    if (index >= entries.size()) return;
    const std::filesystem::path path = entries[index];
    OpenDocument(path);
}

namespace {

// Prints through the print dialog with the run's print data, which keeps what
// the user chose there for the next dialog.
bool PrintThroughDialog(wxWindow* parent, wxPrintout& printout, wxPrintData& printData,
                        Prompter& prompter) {
    // The dialog works on a copy of the print data. Only a successful print writes the choices
    // made there back.
    wxPrintDialogData data(printData);
    wxPrinter printer(&data);
    if (printer.Print(parent, &printout, true)) {
        printData = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    // Cancelling is silent; only a printer error brings a message.
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        prompter.ShowMessage("There was a problem printing.");
    }
    return false;
}

// The preview's Print button takes the same road as File > Print.
class SharedDataPrintPreview final : public wxPrintPreview {
public:
    // The two printouts are released into wxPrintPreview, which takes ownership of them.
    SharedDataPrintPreview(std::unique_ptr<wxPrintout> shown, std::unique_ptr<wxPrintout> printed,
                           wxPrintData& printData, Prompter& prompter)
        : wxPrintPreview(shown.release(), printed.release(), &printData),
          m_printData(printData),
          m_prompter(prompter) {}

    // Replaces the preview's own printing, so the Print button goes through the print dialog with
    // the shared print data, parented to the preview frame.
    bool Print(bool) override {
        wxPrintout* printout = GetPrintoutForPrinting();
        return printout != nullptr &&
               PrintThroughDialog(GetFrame(), *printout, m_printData, m_prompter);
    }

private:
    wxPrintData& m_printData;
    Prompter& m_prompter;
};

}  // namespace

// Returns without showing any dialog when the document's head is null. The chosen view is
// activated before printing.
void CMainFrame::PrintChosenView(bool preview) {
    if (m_context.doc.GetHead() == nullptr) return;
    CDlgSelectView& dialog = SelectViewDialog();
    if (dialog.ShowModal() != wxID_OK) return;
    const bool threeD = dialog.m_nView == CDlgSelectView::k3DView;
    ActivateView(threeD ? static_cast<wxWindow*>(m_pPreviewView) : m_pEditorView);
    auto makePrintout = [this, threeD] {
        return threeD ? m_pPreviewView->CreatePrintout() : m_pEditorView->CreatePrintout();
    };
    if (preview) {
        // A preview needs two separate printouts, one to show and one to print, so makePrintout is
        // called twice.
        ShowPrintPreview(makePrintout(), makePrintout(), "Print Preview");
        return;
    }
    const std::unique_ptr<wxPrintout> printout = makePrintout();
    PrintThroughDialog(this, *printout, m_context.printData, m_context.prompter);
}

// The template's pages are shown first: how many sheets it takes is worth
// seeing before they are printed, and the preview's Print button prints them.
void CMainFrame::PrintTemplate() {
    // When TemplateRefusal gives a message, only that message is shown and no preview opens.
    if (const auto refusal = TemplateRefusal(m_context.doc, m_context.printData)) {
        m_context.prompter.ShowMessage(*refusal);
        return;
    }
    // Each printout gets its own copy of the inner wall, and InnerWall measures each time it is
    // called.
    ShowPrintPreview(std::make_unique<TemplatePrintout>(m_context.doc, InnerWall()),
                     std::make_unique<TemplatePrintout>(m_context.doc, InnerWall()),
                     Wx(text::kTemplateCaption));
}

void CMainFrame::ShowPrintPreview(std::unique_ptr<wxPrintout> shown,
                                  std::unique_ptr<wxPrintout> printed, const wxString& title) {
    // The preview owns both printouts: one to show, one to print from it.
    auto* printPreview = new SharedDataPrintPreview(std::move(shown), std::move(printed),
                                                    m_context.printData, m_context.prompter);
    // When the preview is not usable, deleting it also deletes the two printouts it owns.
    if (!printPreview->IsOk()) {
        delete printPreview;
        m_context.prompter.ShowMessage("There was a problem previewing.");
        return;
    }
    // The preview frame is not modal, so this returns while the preview stays open.
    auto* frame = new wxPreviewFrame(printPreview, this, title);
    frame->Initialize();
    frame->Show();
}

// The dialog starts from the panel's current measure and ring inputs. Its first callback stores
// the rings in m_bands and redraws the editor so the overlay shows them; its second callback
// prints through the shared dialog path.
void CMainFrame::RunRingsDialog() {
    CDlgRings dialog(
        this, m_context.doc, m_pMeasures->Inputs().measure, m_pMeasures->Inputs().rings,
        [this](std::vector<Ring> rings) {
            m_bands = std::move(rings);
            m_pEditorView->InvalidateDrawing();
        },
        [this](std::unique_ptr<wxPrintout> printout) {
            PrintThroughDialog(this, *printout, m_context.printData, m_context.prompter);
        });
    dialog.ShowModal();
    // The ring inputs as the dialog left them are written back, and the panel stores them in the
    // settings.
    m_pMeasures->SetRingInputs(dialog.Inputs());
}

void CMainFrame::OnPrintSetup() {
    // Page setup works on a copy of the print data, which is taken over only on OK.
    wxPageSetupDialogData data(m_context.printData);
    wxPageSetupDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK) {
        m_context.printData = dialog.GetPageSetupDialogData().GetPrintData();
    }
}

// Flips the pane's visibility; the manager applies the change only on Update.
void CMainFrame::TogglePane(wxWindow* bar) {
    wxAuiPaneInfo& pane = m_aui.GetPane(bar);
    pane.Show(!pane.IsShown());
    m_aui.Update();
}

void CMainFrame::ToggleMeasures() {
    wxAuiPaneInfo& pane = m_aui.GetPane(m_pMeasures);
    pane.Show(!pane.IsShown());
    m_aui.Update();
    // Stores the new state, so that the next start's constructor shows or hides the pane the same
    // way.
    m_context.settings.WriteInt(measures_panel_keys::kSection, measures_panel_keys::kShown,
                                pane.IsShown() ? 1 : 0);
    // While the pane was hidden its figures were not updated, so they are measured again when it
    // is shown.
    UpdateMeasures();
}

void CMainFrame::UpdateMeasures() {
    if (m_pMeasures == nullptr || !m_aui.GetPane(m_pMeasures).IsShown()) return;
    // Measured again only when the shape or an input changed: idle time comes
    // after every step of a drag.
    const std::vector<MovedPoint> moved = m_pEditorView->Tools().MovedPoints();
    m_pMeasures->ShowFigures(
        m_panelMeasures.Measure(m_context.doc, m_pMeasures->Inputs().measure, moved),
        m_context.doc.m_units.display);
}

// The bands from the rings dialog are drawn together with the measured figures, in the document's
// units.
EditorOverlay CMainFrame::MeasuresOverlay() {
    return OverlayOf(m_editorMeasures.Measure(m_context.doc, m_pMeasures->Inputs().measure),
                     m_bands, m_context.doc.m_units);
}

std::vector<std::vector<OutlinePoint>> CMainFrame::InnerWall() {
    const std::optional<VesselMeasures>& measures =
        m_editorMeasures.Measure(m_context.doc, m_pMeasures->Inputs().measure);
    // Gives an empty wall when no measures can be made.
    return measures ? measures->innerWall : std::vector<std::vector<OutlinePoint>>{};
}

void CMainFrame::OnContextHelp(wxHelpEvent& event) {
    // wxDefaultPosition marks help asked for from the keyboard. It is passed as nullopt, so the
    // position is left to the help launcher.
    const std::optional<wxPoint> at = event.GetPosition() == wxDefaultPosition
                                          ? std::nullopt
                                          : std::optional<wxPoint>(event.GetPosition());
    m_context.help.ShowContextPopup(this, kHelpResourceBase + kMainWindowResource, at);
}

// Skip lets the default move and size handling run. A minimized window records nothing. A
// maximized one updates only the flag and keeps the last normal rectangle.
void CMainFrame::OnMoveOrSize(wxEvent& event) {
    event.Skip();
    if (IsIconized()) return;
    m_bWasMaximized = IsMaximized();
    if (!m_bWasMaximized) {
        const wxRect r = GetRect();
        // Width and height become right and bottom edges; x 100 with width 800 gives right 900.
        m_normalRect = {r.x, r.y, r.x + r.width, r.y + r.height};
    }
}

namespace {

// Each screen's work area, the primary screen's first.
std::vector<IntRect> ScreenWorkAreas() {
    std::vector<IntRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        const wxRect a = display.GetClientArea();
        const IntRect area{a.x, a.y, a.x + a.width, a.y + a.height};
        // Inserting the primary display at the front keeps it first whatever order wxDisplay
        // reports.
        areas.insert(display.IsPrimary() ? areas.begin() : areas.end(), area);
    }
    return areas;
}

}  // namespace

void CMainFrame::ShowAtStoredPlacement() {
    const WindowPlacement placement = ReadWindowPlacement(m_context.settings);
    // The stored rectangle is fitted to the screens as they are now.
    const IntRect r = FitPlacementRect(placement.normal, ScreenWorkAreas());
    m_normalRect = r;
    SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
    switch (placement.InitialShow()) {
        case ShowState::Minimized:
            // A window that was maximized when minimized is maximized before being iconized, so
            // restoring it brings it back maximized. The flag is kept for the next save.
            m_bWasMaximized = placement.maximized;
            if (placement.maximized) Maximize(true);
            Iconize(true);
            ShowWithoutActivating();
            break;
        case ShowState::Maximized:
            Maximize(true);
            Show();
            break;
        case ShowState::Normal:
            Show();
            break;
    }
    // Set again because the size and move events from showing may have overwritten it.
    m_normalRect = r;
    ActivateView(m_pPreviewView);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // When the close cannot be vetoed, the unsaved-changes question is skipped.
    if (event.CanVeto() && !SaveModified(m_context.doc, m_context.savePrompts)) {
        event.Veto();
        return;
    }
    const ShowState state = IsIconized()    ? ShowState::Minimized
                            : IsMaximized() ? ShowState::Maximized
                                            : ShowState::Normal;
    // The placement keeps the normal rectangle even for a maximized or minimized window, together
    // with the maximized flag.
    WriteWindowPlacement(m_context.settings,
                         WindowPlacement::Of(m_normalRect, state, m_bWasMaximized));
    // The views are detached from the document before the frame is destroyed, as the destructor
    // also does.
    m_context.doc.SetViews(nullptr, nullptr);
    Destroy();
}

// Skip lets other idle handlers run. Both updates do nothing when nothing they show has changed.
void CMainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    UpdateStatusPanes();
    UpdateMeasures();
}

}  // namespace orvanel
