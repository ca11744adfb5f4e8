// Tools > Segmented Rings: the rings a segmented turning of the profile is
// glued from, for a ring height, a count of segments, a margin and a kerf;
// saved as CSV or printed. While it is open the editor shows the bands.
#pragma once

#include <wx/dialog.h>
#include <wx/print.h>

#include <functional>
#include <memory>
#include <vector>

#include "document/document.h"
#include "document/prompter.h"
#include "measure/vessel_measures.h"

class wxListCtrl;
class wxTextCtrl;

namespace orvanel {

class CDlgRings final : public wxDialog {
public:
    static constexpr int kRingHeightField = 1301;
    static constexpr int kSegmentsField = 1302;
    static constexpr int kMarginField = 1303;
    static constexpr int kKerfField = 1304;
    static constexpr int kTable = 1305;
    static constexpr int kSaveCsvButton = 1306;
    static constexpr int kPrintButton = 1307;

    // showBands gets the rings each time they change, and none when the
    // dialog closes; print prints a printout the way File > Print does.
    CDlgRings(wxWindow* parent, CTavrinEditorDoc& doc, const MeasureInputs& measure,
              const RingInputs& rings, std::function<void(std::vector<Ring>)> showBands,
              std::function<void(std::unique_ptr<wxPrintout>)> print);
    ~CDlgRings() override;

    const RingInputs& Inputs() const { return m_inputs; }
    const std::vector<Ring>& Rings() const { return m_rings; }

    // Reads every field; false, after telling the range of the first one
    // refused, which gets the focus. The table follows the values taken.
    bool ApplyFields();
    // What the buttons do, after the fields are read.
    bool SaveCsv();
    void Print();

private:
    void Refresh();

    CTavrinEditorDoc& m_doc;
    MeasureInputs m_measure;
    RingInputs m_inputs;
    std::function<void(std::vector<Ring>)> m_showBands;
    std::function<void(std::unique_ptr<wxPrintout>)> m_print;
    std::vector<Ring> m_rings;
    wxListCtrl* m_pTable = nullptr;
};

// The cut list's table on paper, as many rows a page as fit.
std::unique_ptr<wxPrintout> MakeRingsPrintout(std::vector<Ring> rings, std::string title);

}  // namespace orvanel
