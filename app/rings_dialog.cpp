/*
 * Builds the segmented-rings dialog and its printout. The constructor lays out four input fields,
 * the ring table and the buttons, then calls Refresh, which recuts the rings with CutRings,
 * refills the table and hands the rings to the showBands callback. ApplyFields is the gate for
 * every action: Enter in a field, Save CSV, Print and Close each read all four fields first. Only
 * a full pass replaces m_inputs and refreshes. The printout lays the same table cells out over as
 * many pages as the rows need.
 */
#include "app/rings_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/dialog_parts.h"
#include "document/safe_file.h"
#include "measure/measure_panel.h"
#include "resources/measure_texts.h"
#include "resources/strings.h"

namespace orvanel {

namespace {

// Converts a UTF-8 view using its explicit length, so the view needs no terminating null.
wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

class RingsPrintout final : public wxPrintout {
public:
    RingsPrintout(std::vector<Ring> rings, std::string title)
        : wxPrintout(Wx(text::kRingsCaption)),
          m_rings(std::move(rings)),
          m_title(std::move(title)) {}

    void OnPreparePrinting() override {
        wxDC* dc = GetDC();
        if (dc == nullptr) return;
        Scale(*dc);
        // m_line comes from Scale, so Scale must run first. The rows per page are the sheet height
        // less both margins and three lines (title, a blank line, column titles), divided by the
        // line height, and at least one. Example: with m_line 20, (1414 - 100 - 60) / 20 = 62
        // rows.
        const int lines = std::max(1, (kSheetHeight - 2 * kMargin - 3 * m_line) / m_line);
        m_rowsPerPage = lines;
        // Ceiling division of rings by rows. An empty cut list still gives one page, holding only
        // the title and column titles. Example: 130 rings at 62 rows give (130 + 61) / 62 = 3
        // pages.
        m_pages = std::max<int>(1, (static_cast<int>(m_rings.size()) + lines - 1) / lines);
    }
    bool HasPage(int page) override { return page >= 1 && page <= m_pages; }
    // Offers pages 1 to m_pages as both the allowed and the default range.
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
        *minPage = *fromPage = 1;
        *maxPage = *toPage = m_pages;
    }
    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        if (dc == nullptr || !HasPage(page)) return false;
        // The sheet mapping and font are set again on each page before any text is measured, since
        // the widths depend on them.
        Scale(*dc);
        const std::span<const std::string_view> titles = RingTableTitles();
        // Every column as wide as its widest cell.
        std::vector<int> widths(titles.size(), 0);
        // Widths are measured over every ring, not only this page's, so the columns line up the
        // same on all pages.
        for (std::size_t c = 0; c < titles.size(); ++c) {
            widths[c] = dc->GetTextExtent(Wx(titles[c])).x;
        }
        for (const Ring& ring : m_rings) {
            const std::vector<std::string> cells = RingTableCells(ring);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                widths[c] = std::max(widths[c], dc->GetTextExtent(Wx(cells[c])).x);
            }
        }
        // The gap between columns is the width of two capital M's in the current font.
        const int gap = dc->GetTextExtent("MM").x;
        // Draws one row from x = 0, each cell starting after the previous column's width plus the
        // gap. The generic parameter takes both the string_view titles and the string ring cells.
        auto row = [&](int y, const auto& cells) {
            int x = 0;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                dc->DrawText(Wx(cells[c]), x, y);
                x += widths[c] + gap;
            }
        };
        dc->DrawText(Wx(m_title), 0, 0);
        row(2 * m_line, titles);
        // Page n shows rings (n-1)*rows up to n*rows, clipped to the list's end. Example: page 3
        // of 130 rings at 62 rows shows indices 124 to 129.
        const std::size_t first = static_cast<std::size_t>(page - 1) * m_rowsPerPage;
        const std::size_t last = std::min(m_rings.size(), first + m_rowsPerPage);
        for (std::size_t i = first; i < last; ++i) {
            row(3 * m_line + static_cast<int>(i - first) * m_line, RingTableCells(m_rings[i]));
        }
        return true;
    }

private:
    // The page as a sheet of 1000 units across with a margin, the text a
    // fixed share of it whatever the device.
    static constexpr int kSheetWidth = 1000;
    static constexpr int kSheetHeight = 1414;
    static constexpr int kMargin = 50;
    // Maps a 1000 by 1414 logical sheet onto the page and shifts the origin by the margin, so all
    // drawing is in sheet units. The font is 14 units tall there. The line height is 5/4 of the
    // character height and at least 1, so the divisions in OnPreparePrinting never divide by zero.
    void Scale(wxDC& dc) {
        FitThisSizeToPage(wxSize(kSheetWidth, kSheetHeight));
        OffsetLogicalOrigin(kMargin, kMargin);
        dc.SetFont(wxFont(wxFontInfo(wxSize(0, 14)).Family(wxFONTFAMILY_SWISS)));
        dc.SetTextForeground(*wxBLACK);
        m_line = std::max(1, dc.GetCharHeight() * 5 / 4);
    }

    std::vector<Ring> m_rings;
    std::string m_title;
    // Line height used only until Scale sets it from the font.
    int m_line = 20;
    int m_rowsPerPage = 1;
    int m_pages = 1;
};

}  // namespace

std::unique_ptr<wxPrintout> MakeRingsPrintout(std::vector<Ring> rings, std::string title) {
    return std::make_unique<RingsPrintout>(std::move(rings), std::move(title));
}

CDlgRings::CDlgRings(wxWindow* parent, CTavrinEditorDoc& doc, const MeasureInputs& measure,
                     const RingInputs& rings, std::function<void(std::vector<Ring>)> showBands,
                     std::function<void(std::unique_ptr<wxPrintout>)> print)
    : wxDialog(parent, wxID_ANY, Wx(text::kRingsCaption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_doc(doc),
      m_measure(measure),
      m_inputs(rings),
      m_showBands(std::move(showBands)),
      m_print(std::move(print)) {
    // Fields are 70 device-independent pixels wide at any DPI; the height is left to the control.
    const wxSize fieldSize(FromDIP(70), -1);
    // Four columns hold two label-and-field pairs per row.
    auto* fields = new wxFlexGridSizer(4, 6, 8);
    // Each tuple gives a field's id, its label and its starting text from the ring inputs passed
    // in. Segments is shown as a plain integer, the lengths through MeasureFieldText.
    for (const auto& [id, label, value] :
         {std::tuple{kRingHeightField, text::kRingHeightLabel,
                     MeasureFieldText(rings.ringHeightMm)},
          std::tuple{kSegmentsField, text::kSegmentsLabel, std::to_string(rings.segments)},
          std::tuple{kMarginField, text::kMarginLabel, MeasureFieldText(rings.marginMm)},
          std::tuple{kKerfField, text::kKerfLabel, MeasureFieldText(rings.kerfMm)}}) {
        fields->Add(new wxStaticText(this, wxID_ANY, Wx(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* field =
            new wxTextCtrl(this, id, Wx(value), wxDefaultPosition, fieldSize, wxTE_PROCESS_ENTER);
        // Enter reads all four fields, not only this one, because ApplyFields takes the inputs as
        // a whole.
        field->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplyFields(); });
        fields->Add(field);
    }
    m_pTable = new wxListCtrl(this, kTable, wxDefaultPosition, FromDIP(wxSize(900, 300)),
                              wxLC_REPORT | wxLC_SINGLE_SEL);
    const std::span<const std::string_view> titles = RingTableTitles();
    for (std::size_t c = 0; c < titles.size(); ++c) {
        m_pTable->AppendColumn(Wx(titles[c]), c == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kSaveCsvButton, Wx(text::kSaveCsvButton)));
    buttons->Add(new wxButton(this, kPrintButton, Wx(text::kPrintRingsButton)), 0, wxLEFT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CLOSE));
    // Escape acts as the Close button, so it too goes through the handler that reads the fields.
    SetEscapeId(wxID_CLOSE);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 0, wxALL, 10);
    sizer->Add(m_pTable, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveCsv(); }, kSaveCsvButton);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); }, kPrintButton);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // The values typed last are kept when they pass.
            ApplyFields();
            EndModal(wxID_CLOSE);
        },
        wxID_CLOSE);
    // The table and bands are first filled from the inputs as passed, without reading the fields.
    Refresh();
}

CDlgRings::~CDlgRings() {
    // Clears the editor's bands by passing an empty list.
    if (m_showBands) m_showBands({});
}

bool CDlgRings::ApplyFields() {
    // Works on a copy, so nothing is kept unless every field passes; the loop stops at the first
    // refusal.
    RingInputs read = m_inputs;
    for (const int id : {kRingHeightField, kSegmentsField, kMarginField, kKerfField}) {
        auto* field = dynamic_cast<wxTextCtrl*>(FindWindow(id));
        const std::string typed = field->GetValue().utf8_string();
        std::string message;
        if (id == kSegmentsField) {
            // Segments are read as an int within kSegmentsRange. The three lengths go through
            // ReadMeasureField, each with its own range.
            const FieldRead<int> n = ReadIntField(typed, kSegmentsRange.lo, kSegmentsRange.hi);
            if (n.value) read.segments = *n.value;
            message = n.message;
        } else {
            const DoubleRange range = id == kRingHeightField ? kRingHeightRangeMm
                                      : id == kMarginField   ? kMarginRangeMm
                                                             : kKerfRangeMm;
            const FieldRead<double> v = ReadMeasureField(typed, range);
            if (v.value) {
                (id == kRingHeightField ? read.ringHeightMm
                 : id == kMarginField   ? read.marginMm
                                        : read.kerfMm) = *v.value;
            }
            message = v.message;
        }
        // A non-empty message refuses the field. The prompter tells it, and the field is focused
        // and selected so the next keystrokes replace it. m_inputs and the table stay as they
        // were.
        if (!message.empty()) {
            m_doc.GetPrompter().ShowMessage(message);
            field->SetFocus();
            field->SelectAll();
            return false;
        }
    }
    // Only here, after all four fields pass, do the inputs change and the rings get cut again.
    m_inputs = read;
    Refresh();
    return true;
}

void CDlgRings::Refresh() {
    // Rings are recut from the document, its units, the measure inputs and the ring inputs. These
    // are the rings that the CSV and the printout use.
    m_rings = CutRings(m_doc, m_doc.m_units, m_measure, m_inputs);
    m_pTable->DeleteAllItems();
    for (const Ring& ring : m_rings) {
        const std::vector<std::string> cells = RingTableCells(ring);
        // Each ring is appended as a row: the first cell is the item text and the rest are set by
        // column.
        const long row = m_pTable->InsertItem(m_pTable->GetItemCount(), Wx(cells[0]));
        for (std::size_t c = 1; c < cells.size(); ++c) {
            m_pTable->SetItem(row, static_cast<int>(c), Wx(cells[c]));
        }
    }
    for (int c = 0; c < m_pTable->GetColumnCount(); ++c) {
        // Each column is sized to the wider of its header and its contents.
        m_pTable->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
    }
    if (m_showBands) m_showBands(m_rings);
}

bool CDlgRings::SaveCsv() {
    // Reads the fields first, so the file holds the rings for the values on screen. A refused
    // field or a cancelled file dialog returns false with nothing written.
    if (!ApplyFields()) return false;
    std::filesystem::path initial = m_doc.GetPathName();
    // Offers the document's path with a .csv extension, or its title plus .csv with no folder when
    // it has no path. Example: a document at /work/bowl.dat is offered as bowl.csv in /work.
    initial = initial.empty() ? std::filesystem::path(m_doc.GetTitle() + ".csv")
                              : initial.replace_extension(".csv");
    wxFileDialog dialog(this, Wx(text::kSaveCsvTitle), Wx(initial.parent_path().string()),
                        Wx(initial.filename().string()), WxWildcard(text::kCsvFilter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return false;
    std::filesystem::path path(dialog.GetPath().utf8_string());
    // A name typed without an extension gets .csv; a name with any other extension keeps it.
    if (!path.has_extension()) path += ".csv";
    // Written through WriteFileSafely under the document's export rules. On failure, the reason it
    // fills in is shown with the saving error.
    if (std::string reason;
        !WriteFileSafely(path, RingsCsv(m_rings), m_doc.ExportRules(), &reason)) {
        m_doc.GetPrompter().ShowError(text::kErrorSaving, reason);
        return false;
    }
    return true;
}

void CDlgRings::Print() {
    // Nothing prints if a field is refused or no print callback was given. The printout gets its
    // own copy of the current rings and the document's title.
    if (!ApplyFields() || !m_print) return;
    m_print(MakeRingsPrintout(m_rings, m_doc.GetTitle()));
}

}  // namespace orvanel
