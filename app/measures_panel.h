// The measures panel beside the views: the vessel's height, diameters,
// volumes and weight in the display unit, with its wall, base, material and
// shrinkage as the user typed them, stored in the settings.
#pragma once

#include <wx/panel.h>

#include <array>
#include <functional>
#include <span>

#include "document/document.h"
#include "document/prompter.h"
#include "measure/measure_panel.h"

class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace orvanel {

class CMeasuresPanel final : public wxPanel {
public:
    static constexpr int kWallField = 1201;
    static constexpr int kBaseField = 1202;
    static constexpr int kMaterialChoice = 1203;
    static constexpr int kDensityField = 1204;
    static constexpr int kShrinkageField = 1205;

    // Reads the stored inputs; onInputs runs after every accepted change of
    // them. The settings and the prompter must outlive the panel.
    CMeasuresPanel(wxWindow* parent, SettingsStore& settings, Prompter& prompter,
                   std::function<void()> onInputs);

    const StoredMeasureInputs& Inputs() const { return m_inputs; }
    // The ring inputs the cut list left, stored with the panel's.
    void SetRingInputs(const RingInputs& rings);

    // The figures as they are to be shown now; the labels change only where
    // their text does.
    void ShowFigures(const std::optional<VesselMeasures>& measures, DisplayUnit unit);
    const MeasureTexts& Shown() const { return m_shown; }

    // What Enter or leaving a field does: reads it, and either takes the value
    // or tells the range and puts the last good value back.
    bool ApplyField(int id);

private:
    wxTextCtrl* Field(int id) const;
    void OnMaterial();
    void ShowInputs();
    void Store();

    SettingsStore& m_settings;
    Prompter& m_prompter;
    std::function<void()> m_onInputs;
    StoredMeasureInputs m_inputs;
    MeasureTexts m_shown;
    bool m_bShownOnce = false;
    wxChoice* m_pMaterial = nullptr;
    std::array<wxStaticText*, 9> m_figures{};
};

}  // namespace orvanel
