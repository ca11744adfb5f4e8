// The settings sheet: its refusals with the program's messages, Cancel and
// OK, the spin arrows' ends, the swatches, the light grids and the real
// colour dialog.
#include "app/settings_sheet.h"

#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

#include "document/settings_store.h"
#include "editor/editor_draw.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/modal_driver.h"
#include "tests/support/test_doubles.h"

namespace orvanel::gui {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);

// The values each sheet opens with unless a test passes others; the 0.5 in the object values is
// what the hidden field 1032 shows.
SettingSheetValues FreshValues() {
    SettingSheetValues v;
    v.editor = {0x000000, Rgb(0, 255, 128), 0xFFFFFF, 10, 10, 2, 4};
    v.object = {Rgb(231, 169, 24), 5, 12, 0.5f, true};
    v.preview = {Rgb(0, 0, 64), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(255, 255, 255), 5, 2};
    return v;
}

// Indices of the pages in book order, as the first test checks.
enum Page { kEditor = 0, kObject = 1, kEnvironment = 2 };

// A sheet shown without a modal loop, its OK and its controls driven directly.
class SettingSheetTest : public ::testing::Test {
protected:
    // Remembers the values for later comparison, then builds the sheet with a colour chooser that
    // records the colour each call starts from and returns whatever chosen holds, an empty value
    // standing for a cancelled dialog.
    void Open(const SettingSheetValues& values = FreshValues()) {
        initial = values;
        // The sheet before goes first: a new one would be its child.
        sheet.reset();
        // Destroy on a top-level window deletes it later, from the event loop; this pump lets that
        // deletion happen before the next sheet is made.
        Pump();
        sheet.reset(new CSettingSheet(nullptr, prompter, values,
                                      [this](wxWindow*, Colour start) -> std::optional<Colour> {
                                          chooserStarts.push_back(start);
                                          return chosen;
                                      }));
        sheet->Show();
        // Pumps so the sheet is shown before the test reads or changes its controls.
        Pump();
    }
    void TearDown() override { sheet.reset(); }

    // Shows a page as the program does when it starts: without leaving the
    // page before, so that no check runs.
    void ShowPage(int page) {
        // ChangeSelection sends no page-changing event, unlike SetSelection, which
        // OkReturnsWhatEveryPageHolds uses when it wants the page left through its check.
        sheet->GetBookCtrl()->ChangeSelection(page);
        Pump();
    }
    // Null when the id is absent or the control is of another class, which the callers assert
    // against.
    wxTextCtrl* Field(int control) { return dynamic_cast<wxTextCtrl*>(sheet->FindWindow(control)); }
    wxRadioButton* Radio(int control) {
        return dynamic_cast<wxRadioButton*>(sheet->FindWindow(control));
    }
    void SetText(int control, const char* text) {
        wxTextCtrl* field = Field(control);
        ASSERT_NE(field, nullptr) << control;
        // ChangeValue sends no text event, so the new text is seen only when OK or a page change
        // reads the field.
        field->ChangeValue(text);
    }
    // Delivers a synthetic mouse event at a position in the control's own client coordinates.
    void Mouse(int control, wxEventType type, const wxPoint& at) {
        wxWindow* window = sheet->FindWindow(control);
        ASSERT_NE(window, nullptr) << control;
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
    }
    void ClickArrow(int spin, bool up) {
        const wxSize size = sheet->FindWindow(spin)->GetClientSize();
        // Up clicks one pixel below the top edge and down two pixels above the bottom edge, both
        // at mid width; for a client height of 20 the down click lands at y = 18.
        const wxPoint at(size.x / 2, up ? 1 : size.y - 2);
        Mouse(spin, wxEVT_LEFT_DOWN, at);
        Mouse(spin, wxEVT_LEFT_UP, at);
    }
    // Null when nothing has been recorded, so a test can assert on it before reading its fields.
    const RecordingPrompter::Entry* LastMessage() const {
        return prompter.Entries().empty() ? nullptr : &prompter.Entries().back();
    }

    // wx windows are ended with Destroy rather than delete, so the unique_ptr takes this as its
    // deleter.
    struct Destroyer {
        void operator()(wxWindow* window) const { window->Destroy(); }
    };
    RecordingPrompter prompter;
    std::unique_ptr<CSettingSheet, Destroyer> sheet;
    SettingSheetValues initial;
    // What the fake chooser answers; empty means the user cancelled.
    std::optional<Colour> chosen;
    // The starting colour of every chooser call, in call order.
    std::vector<Colour> chooserStarts;
};

TEST_F(SettingSheetTest, OffersOkAndCancelOnlyAndThreePagesInOrder) {
    Open();
    EXPECT_EQ(sheet->GetTitle(), "Property Sheet");
    EXPECT_NE(sheet->FindWindow(wxID_OK), nullptr);
    EXPECT_NE(sheet->FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(sheet->FindWindow(wxID_APPLY), nullptr);
    EXPECT_EQ(sheet->FindWindow(wxID_HELP), nullptr);
    wxBookCtrlBase* book = sheet->GetBookCtrl();
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), "Editor");
    EXPECT_EQ(book->GetPageText(1), "3D Object");
    EXPECT_EQ(book->GetPageText(2), "3D Environment");
    EXPECT_EQ(book->GetSelection(), kEditor);
    // The extrusion height is there, unseen.
    ASSERT_NE(Field(1032), nullptr);
    EXPECT_FALSE(Field(1032)->IsShown());
    EXPECT_FALSE(sheet->FindWindow(1024)->IsShown());
    EXPECT_EQ(Field(1032)->GetValue(), "0.5");
}

TEST_F(SettingSheetTest, OkRefusesEveryValueOutOfItsRangeAndKeepsTheSheetOpen) {
    struct Case {
        int page;
        int control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {kEditor, 1066, "0", "Enter an integer between 1 and 10."},
        {kEditor, 1066, "11", "Enter an integer between 1 and 10."},
        {kEditor, 1026, "2", "Enter an integer between 3 and 500."},
        {kEditor, 1026, "501", "Enter an integer between 3 and 500."},
        {kEditor, 1062, "0", "Enter an integer between 1 and 20."},
        {kEditor, 1062, "21", "Enter an integer between 1 and 20."},
        {kEditor, 1062, "ten", "Enter an integer."},
        {kEditor, 1066, "", "Enter an integer."},
        {kEditor, 1090, "0", "Enter an integer between 1 and 1000."},
        {kEditor, 1090, "1001", "Enter an integer between 1 and 1000."},
        {kObject, 1051, "0", "Enter an integer between 1 and 40."},
        {kObject, 1051, "41", "Enter an integer between 1 and 40."},
        {kObject, 1030, "2", "Enter an integer between 3 and 200."},
        {kObject, 1030, "201", "Enter an integer between 3 and 200."},
        {kObject, 1030, "1.5", "Enter an integer."},
    };
    // Each case opens a fresh sheet and clears the prompter, so a value refused in one case cannot
    // carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.control) + " \"" + c.text + "\"");
        Open();
        prompter.Clear();
        ShowPage(c.page);
        SetText(c.control, c.text);
        // A refusal is one exclamation message under the program's caption, with focus back on the
        // bad field and the sheet still shown.
        EXPECT_FALSE(sheet->Accept());
        ASSERT_NE(LastMessage(), nullptr);
        EXPECT_EQ(LastMessage()->text, c.message);
        EXPECT_EQ(LastMessage()->caption, "Orvanel");
        EXPECT_EQ(LastMessage()->icon, MessageIcon::Exclamation);
        EXPECT_TRUE(sheet->IsShown());
        EXPECT_EQ(wxWindow::FindFocus(), Field(c.control));
        // The values stay as they were; the field keeps what was typed.
        EXPECT_EQ(sheet->Values(), initial);
        EXPECT_EQ(Field(c.control)->GetValue(), c.text);
    }
}

// What a click on another tab asks of the sheet. (wxGTK's own SetSelection
// takes a refused page change for done, so the test asks as GTK does.)
bool TabChangeAllowed(CSettingSheet& sheet, int to) {
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    // The event carries the target page and the current one; if no handler processes it the change
    // counts as allowed, otherwise the handler's veto decides.
    wxBookCtrlEvent event(wxEVT_BOOKCTRL_PAGE_CHANGING, book->GetId(), to, book->GetSelection());
    event.SetEventObject(book);
    return !book->GetEventHandler()->ProcessEvent(event) || event.IsAllowed();
}

TEST_F(SettingSheetTest, ARefusedPageCannotBeLeft) {
    Open();
    // 501 is one past the top of this field's 3 to 500 range.
    SetText(1026, "501");
    EXPECT_FALSE(TabChangeAllowed(*sheet, kObject));
    Pump();
    ASSERT_NE(LastMessage(), nullptr);
    EXPECT_EQ(LastMessage()->text, "Enter an integer between 3 and 500.");
    EXPECT_EQ(wxWindow::FindFocus(), Field(1026));
    EXPECT_EQ(sheet->Values(), initial);
    // Mended, the page lets go and keeps its values.
    prompter.Clear();
    // 500 is the top of the range, so the same change is now allowed and no message appears.
    SetText(1026, "500");
    EXPECT_TRUE(TabChangeAllowed(*sheet, kObject));
    Pump();
    EXPECT_TRUE(prompter.Entries().empty());
    EXPECT_EQ(sheet->Values().editor.m_nGridSize, 500);
}

TEST_F(SettingSheetTest, TheHiddenExtrusionHeightIsCheckedOnItsPage) {
    SettingSheetValues values = FreshValues();
    values.object.m_fExtrusionHeight = 25.0f;
    // A page the user never opens is not read: OK passes and carries the value.
    Open(values);
    EXPECT_TRUE(sheet->Accept());
    EXPECT_EQ(sheet->Values().object.m_fExtrusionHeight, 25.0f);

    Open(values);
    ShowPage(kObject);
    // Shown through ChangeSelection, the object page is now read by OK, and 25 lies above its
    // limit of 20.
    EXPECT_FALSE(sheet->Accept());
    ASSERT_NE(LastMessage(), nullptr);
    EXPECT_EQ(LastMessage()->text, "Enter a number between 0.001 and 20.");
    EXPECT_TRUE(sheet->IsShown());
}

TEST_F(SettingSheetTest, OkReturnsWhatEveryPageHolds) {
    Open();
    SetText(1066, "5");
    SetText(1026, "20");
    // Spaces around the number are accepted: " 7 " is stored as 7.
    SetText(1062, " 7 ");
    SetText(1090, "50");
    // SetSelection leaves the editor page through its check; the empty prompter below shows that
    // the four editor values passed.
    sheet->GetBookCtrl()->SetSelection(kObject);
    Pump();
    ASSERT_EQ(sheet->GetBookCtrl()->GetSelection(), kObject);
    ASSERT_TRUE(prompter.Entries().empty());
    SetText(1051, "40");
    SetText(1030, "3");
    auto* smooth = dynamic_cast<wxCheckBox*>(sheet->FindWindow(1033));
    ASSERT_NE(smooth, nullptr);
    EXPECT_TRUE(smooth->GetValue());
    smooth->SetValue(false);
    sheet->GetBookCtrl()->SetSelection(kEnvironment);
    Pump();
    Radio(1074)->SetValue(true);  // front: top left
    Radio(1058)->SetValue(true);  // back: bottom right
    // Accept hides the sheet and sets wxID_OK as its return code.
    ASSERT_TRUE(sheet->Accept());
    EXPECT_FALSE(sheet->IsShown());
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);

    // Only the fields the test changed differ from the opening values; button 1074 gives front
    // cell 0 and button 1058 back cell 7.
    SettingSheetValues expected = initial;
    expected.editor.m_nPenSize = 5;
    expected.editor.m_nGridSize = 20;
    expected.editor.m_nEditorSteps = 7;
    expected.editor.m_nUndoLevels = 50;
    expected.object.m_nPreviewSteps = 40;
    expected.object.m_nSections = 3;
    expected.object.m_bSmooth = false;
    expected.preview.m_nFrontLightPos = 0;
    expected.preview.m_nBackLightPos = 7;
    EXPECT_EQ(sheet->Values(), expected);
}

TEST_F(SettingSheetTest, TheLightGridsShowTheCellsAndKeepNone) {
    SettingSheetValues values = FreshValues();
    Open(values);
    // Front light top right, back light bottom left.
    for (int id : id::kFrontLightButtons) EXPECT_EQ(Radio(id)->GetValue(), id == 1075) << id;
    for (int id : id::kBackLightButtons) EXPECT_EQ(Radio(id)->GetValue(), id == 1056) << id;

    // -1 is no cell: no front button is checked, and OK keeps -1 for both lights rather than
    // picking a cell.
    values.preview.m_nFrontLightPos = -1;
    values.preview.m_nBackLightPos = -1;
    Open(values);
    for (int id : id::kFrontLightButtons) EXPECT_FALSE(Radio(id)->GetValue()) << id;
    ShowPage(kEnvironment);
    ASSERT_TRUE(sheet->Accept());
    EXPECT_EQ(sheet->Values().preview.m_nFrontLightPos, -1);
    EXPECT_EQ(sheet->Values().preview.m_nBackLightPos, -1);
}

TEST_F(SettingSheetTest, SpinArrowsStopAtTheEndsOfTheirRanges) {
    struct Case {
        int page, spin, field;
        const char* start;
        bool up;
        const char* end;
    };
    const Case cases[] = {
        {kEditor, 1055, 1066, "9", true, "10"},
        {kEditor, 1055, 1066, "2", false, "1"},
        {kEditor, 1017, 1026, "499", true, "500"},
        {kEditor, 1017, 1026, "4", false, "3"},
        {kEditor, 1057, 1062, "19", true, "20"},
        {kEditor, 1057, 1062, "2", false, "1"},
        {kEditor, 1091, 1090, "999", true, "1000"},
        {kObject, 1049, 1051, "39", true, "40"},
        {kObject, 1049, 1051, "2", false, "1"},
        {kObject, 1023, 1030, "199", true, "200"},
        {kObject, 1023, 1030, "4", false, "3"},
        // Text out of the range starts from the nearer end.
        {kEditor, 1055, 1066, "70", false, "7"},
    };
    // One sheet serves every case; each case writes its own start text, so what the case before
    // left in a field does not matter.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spin) + (c.up ? " up from " : " down from ") + c.start);
        ShowPage(c.page);
        SetText(c.field, c.start);
        // Three clicks from one step short of an end: the first reaches the end and the other two
        // leave it there.
        for (int i = 0; i < 3; ++i) ClickArrow(c.spin, c.up);
        // For "70" the count starts from 10, the nearer end of 1 to 10, so three clicks down give
        // 7.
        EXPECT_EQ(Field(c.field)->GetValue(), c.end);
    }
}

TEST_F(SettingSheetTest, ArrowKeysInAFieldStepItsValue) {
    Open();
    SetText(1066, "3");
    // From 3, two ups and one down leave 4: each key steps the value by one.
    for (const int key : {WXK_UP, WXK_UP, WXK_DOWN}) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetEventObject(Field(1066));
        Field(1066)->ProcessWindowEvent(event);
    }
    EXPECT_EQ(Field(1066)->GetValue(), "4");
}

TEST_F(SettingSheetTest, ClickingASwatchPicksItsColourAndRepaintsIt) {
    Open();
    const Colour before = initial.editor.m_clrPen;
    chosen = kRed;
    // Only a release over the swatch is sent; that alone opens the chooser.
    Mouse(1038, wxEVT_LEFT_UP, {3, 3});
    ASSERT_EQ(chooserStarts.size(), 1u);
    EXPECT_EQ(chooserStarts[0], before);  // the dialog starts from the swatch's colour
    EXPECT_EQ(sheet->Values().editor.m_clrPen, kRed);
    EXPECT_EQ(sheet->Values().editor.m_clrGrid, initial.editor.m_clrGrid);
    Pump();
    wxWindow* swatch = sheet->FindWindow(1038);
    const wxRect onScreen = swatch->GetScreenRect();
    const wxImage shot = Screenshot();
    // Counts pixels near red in a small square at the swatch's centre, to see the new colour
    // painted and not just stored.
    EXPECT_GT(CountNear(shot, onScreen.GetPosition() + onScreen.GetSize() / 2, 3, *wxRED, 10), 40);

    // A cancelled colour dialog leaves the colour.
    chosen.reset();
    // The chooser is still called, as the count of 2 below shows, but its empty answer changes
    // nothing.
    Mouse(1039, wxEVT_LEFT_UP, {3, 3});
    EXPECT_EQ(sheet->Values().editor.m_clrGrid, initial.editor.m_clrGrid);

    // A click beside every swatch opens nothing.
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetPosition({2, 2});
    // The page itself takes this click, not a swatch, so the chooser count stays at the 2 from the
    // two swatch clicks above.
    sheet->EditorPage().ProcessWindowEvent(click);
    EXPECT_EQ(chooserStarts.size(), 2u);

    // Every page's swatches edit their own colour.
    chosen = Rgb(1, 2, 3);
    ShowPage(kObject);
    Mouse(1021, wxEVT_LEFT_UP, {3, 3});
    ShowPage(kEnvironment);
    // Each environment swatch gets one click with the same answer, so all four preview colours end
    // equal to it.
    for (const int id : {1034, 1031, 1045, 1044}) Mouse(id, wxEVT_LEFT_UP, {3, 3});
    const PreviewPageValues preview = sheet->Values().preview;
    EXPECT_EQ(sheet->Values().object.m_clrObject, Rgb(1, 2, 3));
    EXPECT_EQ(preview.m_clrFrontLight, Rgb(1, 2, 3));
    EXPECT_EQ(preview.m_clrBackLight, Rgb(1, 2, 3));
    EXPECT_EQ(preview.m_clrGridPlane, Rgb(1, 2, 3));
    EXPECT_EQ(preview.m_clrBackground, Rgb(1, 2, 3));
}

// The views as the Settings flow reads and writes them.
class RecordingViews final : public SettingsFlowViews {
public:
    // Each getter returns what its setter last stored, so a test reads back exactly what the flow
    // applied.
    EditorLook GetEditorLook() const override { return editor; }
    void SetEditorLook(const EditorLook& look) override { editor = look; }
    PreviewLook GetPreviewLook() const override { return preview; }
    void SetPreviewLook(const PreviewLook& look) override { preview = look; }
    bool IsPreviewSmooth() const override { return smooth; }
    // The flow can change smoothing only by flipping it, so the test keeps the current state here.
    void TogglePreviewSmoothing() override { smooth = !smooth; }
    // Counts calls so a test can see whether the flow reset the preview: 0 after Cancel, 1 after
    // OK.
    void ResetPreviewGLState() override { ++resets; }
    EditorLook editor;
    PreviewLook preview{.background = 0,
                        .gridPlane = Rgb(128, 128, 128),
                        .object = Rgb(231, 169, 24),
                        .frontLight = 0xFFFFFF,
                        .backLight = 0xFF0000,
                        .frontLightPos = 2,
                        .backLightPos = 5};
    bool smooth = true;
    int resets = 0;
};

class SettingsFlowTest : public ::testing::Test {
protected:
    MemorySettingsStore store;
    RecordingPrompter prompter;
    // The document keeps its settings in the memory store and reports through the recording
    // prompter.
    CTavrinEditorDoc doc{store, prompter};
    RecordingViews views;
    // A runner with no parent window; the ModalDriver answers its sheet.
    WxSettingSheetRunner runner{nullptr, prompter};
};

TEST_F(SettingsFlowTest, CancelChangesNothing) {
    const EditorLook editorBefore = views.editor;
    const int stepsBefore = doc.m_nEditorSteps;
    // The driver's callback acts on the sheet while it runs modally; here it types new values,
    // then cancels, so none of them may reach the views or the document.
    ModalDriver<CSettingSheet> driver([](CSettingSheet& sheet) {
        // The sheet the runner shows carries this title, unlike the one the tests above build
        // directly.
        EXPECT_EQ(sheet.GetTitle(), "Settings...");
        dynamic_cast<wxTextCtrl*>(sheet.FindWindow(1066))->ChangeValue("7");
        dynamic_cast<wxTextCtrl*>(sheet.FindWindow(1062))->ChangeValue("3");
        sheet.EndModal(wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(RunSettingsFlow(doc, views, runner));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(views.editor, editorBefore);
    EXPECT_EQ(doc.m_nEditorSteps, stepsBefore);
    EXPECT_EQ(views.resets, 0);
}

TEST_F(SettingsFlowTest, OkAppliesTheSheet) {
    ModalDriver<CSettingSheet> driver([](CSettingSheet& sheet) {
        dynamic_cast<wxTextCtrl*>(sheet.FindWindow(1066))->ChangeValue("7");
        dynamic_cast<wxTextCtrl*>(sheet.FindWindow(1062))->ChangeValue("3");
        // Accept checks the pages and ends the modal loop; its result is the callback's answer.
        return sheet.Accept();
    });
    EXPECT_TRUE(RunSettingsFlow(doc, views, runner));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(views.editor.penSize, 7);
    EXPECT_EQ(doc.m_nEditorSteps, 3);
    EXPECT_EQ(views.resets, 1);
}

TEST(ColourDialogTest, OpensOnTheColourAndCancelKeepsIt) {
    const Colour start = Rgb(10, 200, 30);
    // The same start colour is checked under both answers: OK with no change returns it, Cancel
    // returns nothing.
    for (const int answer : {wxID_CANCEL, wxID_OK}) {
        ModalDriver<wxColourDialog> driver([start, answer](wxColourDialog& dialog) {
            const wxColour shown = dialog.GetColourData().GetColour();
            EXPECT_EQ(Rgb(shown.Red(), shown.Green(), shown.Blue()), start);
            // The dialog opens with its full custom-colour part shown.
            EXPECT_TRUE(dialog.GetColourData().GetChooseFull());
            dialog.EndModal(answer);
            return true;
        });
        const std::optional<Colour> picked = ChooseColourWithDialog(nullptr, start);
        EXPECT_TRUE(driver.Done());
        if (answer == wxID_CANCEL) {
            EXPECT_EQ(picked, std::nullopt);
        } else {
            EXPECT_EQ(picked, start);
        }
    }
}

}  // namespace
}  // namespace orvanel::gui
