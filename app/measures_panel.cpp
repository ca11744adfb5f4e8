/*
 * Shows the measuring inputs (wall, base, material, density, shrinkage) and nine figures about the
 * vessel. The inputs come from the settings at construction. A text field is applied on Enter or
 * when it loses focus through ApplyField, which checks the value against that field's range and
 * then calls Store. Store writes every input back and calls the onInputs callback. A listed
 * material fixes the density; a material with no positive density is custom and enables the
 * density field. The figures are set from outside through ShowFigures.
 */
#include "app/measures_panel.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/measure_texts.h"

namespace orvanel {

namespace {

wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

// Custom means a listed material whose density is zero or negative. An index outside the list is
// not custom.
bool IsCustom(int materialIndex) {
    const std::span<const Material> materials = Materials();
    return materialIndex >= 0 && static_cast<std::size_t>(materialIndex) < materials.size() &&
           materials[static_cast<std::size_t>(materialIndex)].densityGPerCm3 <= 0.0;
}

}  // namespace

CMeasuresPanel::CMeasuresPanel(wxWindow* parent, SettingsStore& settings, Prompter& prompter,
                               std::function<void()> onInputs)
    : wxPanel(parent, wxID_ANY),
      m_settings(settings),
      m_prompter(prompter),
      m_onInputs(std::move(onInputs)),
      m_inputs(ReadMeasureInputs(settings)) {
    const wxSize fieldSize(FromDIP(70), -1);
    // Two columns of label and control, with gaps of 4 px between rows and 6 px between columns.
    auto* inputs = new wxFlexGridSizer(2, 4, 6);
    const auto label = [this](std::string_view s) {
        return new wxStaticText(this, wxID_ANY, Wx(s));
    };
    const int middle = wxALIGN_CENTER_VERTICAL;
    for (const auto& [id, text] :
         {std::pair{kWallField, text::kWallLabel}, std::pair{kBaseField, text::kBaseLabel},
          std::pair{kMaterialChoice, text::kMaterialLabel},
          std::pair{kDensityField, text::kDensityLabel},
          std::pair{kShrinkageField, text::kShrinkageLabel}}) {
        inputs->Add(label(text), 0, middle);
        // The material row gets a choice in place of a text field.
        if (id == kMaterialChoice) {
            m_pMaterial = new wxChoice(this, kMaterialChoice);
            for (const Material& m : Materials()) m_pMaterial->Append(Wx(m.name));
            inputs->Add(m_pMaterial, 0, wxEXPAND);
            continue;
        }
        // wxTE_PROCESS_ENTER makes Enter raise wxEVT_TEXT_ENTER, so ApplyField can run on it.
        auto* field =
            new wxTextCtrl(this, id, wxString(), wxDefaultPosition, fieldSize, wxTE_PROCESS_ENTER);
        field->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { ApplyField(id); });
        field->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& e) {
            e.Skip();
            // After the focus has gone: a message box now would take it back.
            CallAfter([this, id] { ApplyField(id); });
        });
        inputs->Add(field, 0, wxEXPAND);
    }
    // Bound after the loop, because the choice is created inside it.
    m_pMaterial->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMaterial(); });
    // A listed material weighs what it weighs, whatever density was stored.
    const std::span<const Material> materials = Materials();
    // The range check guards against a stored index that is no longer in the list; such an index
    // keeps its stored density.
    if (!IsCustom(m_inputs.materialIndex) && m_inputs.materialIndex >= 0 &&
        static_cast<std::size_t>(m_inputs.materialIndex) < materials.size()) {
        m_inputs.measure.densityGPerCm3 = materials[m_inputs.materialIndex].densityGPerCm3;
    }

    auto* figures = new wxFlexGridSizer(2, 4, 10);
    const std::string_view names[] = {
        text::kHeightFigure,      text::kMaxDiameterFigure,    text::kRimDiameterFigure,
        text::kOuterVolumeFigure, text::kCapacityFigure,       text::kMaterialFigure,
        text::kWeightFigure,      text::kThrowingHeightFigure, text::kThrowingDiameterFigure};
    // names must have as many entries as m_figures. Each figure starts as kNoFigure.
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        figures->Add(label(names[i]), 0, middle);
        m_figures[i] = new wxStaticText(this, wxID_ANY, Wx(kNoFigure));
        figures->Add(m_figures[i], 0, middle);
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(inputs, 0, wxALL, 8);
    sizer->Add(figures, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    // ShowInputs is called only once every field exists, because it dereferences each field.
    ShowInputs();
    // The panel has no figures until ShowFigures is called with measures.
    ShowFigures(std::nullopt, DisplayUnit::Millimetre);
}

wxTextCtrl* CMeasuresPanel::Field(int id) const {
    // Gives null when the id is not a text control, which is the case for the material choice.
    return dynamic_cast<wxTextCtrl*>(FindWindow(id));
}

void CMeasuresPanel::ShowInputs() {
    const MeasureInputs& m = m_inputs.measure;
    // ChangeValue, unlike SetValue, raises no text event.
    Field(kWallField)->ChangeValue(Wx(MeasureFieldText(m.wallMm)));
    Field(kBaseField)->ChangeValue(Wx(MeasureFieldText(m.baseMm)));
    Field(kDensityField)->ChangeValue(Wx(MeasureFieldText(m.densityGPerCm3)));
    Field(kShrinkageField)->ChangeValue(Wx(MeasureFieldText(m.shrinkagePct)));
    m_pMaterial->SetSelection(m_inputs.materialIndex);
    // A listed material brings its own density.
    Field(kDensityField)->Enable(IsCustom(m_inputs.materialIndex));
}

// The settings hold all the inputs together. The callback lets the owner redraw with the new
// inputs.
void CMeasuresPanel::Store() {
    WriteMeasureInputs(m_settings, m_inputs);
    if (m_onInputs) m_onInputs();
}

void CMeasuresPanel::SetRingInputs(const RingInputs& rings) {
    // Saved without calling the callback, so a ring change alone does not redraw anything through
    // this path.
    m_inputs.rings = rings;
    WriteMeasureInputs(m_settings, m_inputs);
}

void CMeasuresPanel::OnMaterial() {
    const int at = m_pMaterial->GetSelection();
    const std::span<const Material> materials = Materials();
    // An empty selection, such as wxNOT_FOUND, is ignored.
    if (at < 0 || static_cast<std::size_t>(at) >= materials.size()) return;
    m_inputs.materialIndex = at;
    // "Custom" starts from the density shown, which the user then changes.
    if (!IsCustom(at)) m_inputs.measure.densityGPerCm3 = materials[at].densityGPerCm3;
    ShowInputs();
    Store();
}

bool CMeasuresPanel::ApplyField(int id) {
    wxTextCtrl* field = Field(id);
    // A disabled field is ignored, so the density of a listed material cannot be overwritten from
    // here.
    if (field == nullptr || !field->IsEnabled()) return false;
    MeasureInputs& m = m_inputs.measure;
    double* value = id == kWallField      ? &m.wallMm
                    : id == kBaseField    ? &m.baseMm
                    : id == kDensityField ? &m.densityGPerCm3
                                          : &m.shrinkagePct;
    const DoubleRange range = id == kWallField      ? kWallRangeMm
                              : id == kBaseField    ? kBaseRangeMm
                              : id == kDensityField ? kDensityRange
                                                    : kShrinkageRange;
    const std::string typed = field->GetValue().utf8_string();
    // Text equal to the current value's formatting counts as accepted with nothing stored, so
    // leaving a field without an edit does not write the settings.
    if (typed == MeasureFieldText(*value)) return true;
    const FieldRead<double> read = ReadMeasureField(typed, range);
    // An unreadable or out-of-range value puts the previous value back in the field, shows the
    // reason and returns false.
    if (!read.value) {
        field->ChangeValue(Wx(MeasureFieldText(*value)));
        m_prompter.ShowMessage(read.message);
        return false;
    }
    *value = *read.value;
    Store();
    return true;
}

void CMeasuresPanel::ShowFigures(const std::optional<VesselMeasures>& measures, DisplayUnit unit) {
    MeasureTexts texts = MeasureTextsOf(measures, unit);
    // The first call always sets the labels. After that, an unchanged set of texts skips all
    // relabelling.
    if (m_bShownOnce && texts == m_shown) return;
    m_bShownOnce = true;
    const std::string* values[] = {
        &texts.height,      &texts.maxDiameter,    &texts.rimDiameter,
        &texts.outerVolume, &texts.capacity,       &texts.material,
        &texts.weight,      &texts.throwingHeight, &texts.throwingDiameter};
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        const wxString text = Wx(*values[i]);
        if (m_figures[i]->GetLabel() != text) m_figures[i]->SetLabel(text);
    }
    m_shown = std::move(texts);
    // Labels can change width, so the sizers lay the panel out again.
    Layout();
}

}  // namespace orvanel
