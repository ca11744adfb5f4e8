// What the measures panel and the cut list add to the windows: the figures as
// text in the display unit, the panel's fields read back, the figures of a
// profile with a drag's points where the drag has them, and the ring bands
// and the inner wall in editor units.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/unit_system.h"
#include "editor/editor_draw.h"
#include "editor/profile_size.h"
#include "export/field_text.h"
#include "measure/vessel_measures.h"

namespace orvanel {

// Whether the panel shows is stored beside the inputs it keeps.
namespace measures_panel_keys {
inline constexpr std::string_view kSection = "Measures";
inline constexpr std::string_view kShown = "PanelShown";
}  // namespace measures_panel_keys

// Millilitres in a US fluid ounce, grams in an ounce.
inline constexpr double kMlPerFluidOunce = 29.5735295625;
inline constexpr double kGramsPerOunce = 28.349523125;

// A length with the display unit's decimals and suffix: "182.0 mm".
std::string LengthText(double mm, DisplayUnit unit);
// "350.5 ml" below a litre, "1.25 l" from one up; "11.9 fl oz" when inches
// are shown.
std::string VolumeText(double ml, DisplayUnit unit);
// "812.4 g" below a kilogram, "1.35 kg" from one up; "28.7 oz" when inches
// are shown.
std::string WeightText(double g, DisplayUnit unit);

// What stands where a figure has no value: a closed profile's capacity and
// rim, every figure of a profile without a curve.
inline constexpr std::string_view kNoFigure = "-";

struct MeasureTexts {
    std::string height;
    std::string maxDiameter;
    std::string rimDiameter;
    std::string outerVolume;
    std::string capacity;
    std::string material;
    std::string weight;
    std::string throwingHeight;
    std::string throwingDiameter;
    friend bool operator==(const MeasureTexts&, const MeasureTexts&) = default;
};
MeasureTexts MeasureTextsOf(const std::optional<VesselMeasures>& measures, DisplayUnit unit);

// A field of the panel or the cut-list dialog: a decimal number in the range,
// refused with the program's range message.
FieldRead<double> ReadMeasureField(std::string_view text, DoubleRange range);
// A value as its field shows it: "3", "12.5", "0.65".
std::string MeasureFieldText(double value);

// The figures of the document as the user sees it now: with the points of a
// drag (sorted by their address) where the drag has them. They are measured
// again only when the shape, the unit size or the inputs have changed since
// the last call.
class MeasureFollower {
public:
    const std::optional<VesselMeasures>& Measure(CTavrinEditorDoc& doc, const MeasureInputs& inputs,
                                                 std::span<const MovedPoint> moved = {});
    // The next call measures again.
    void Forget() { m_key.clear(); }

private:
    std::vector<double> m_key;
    std::optional<VesselMeasures> m_measures;
};

// The cut list's table as the dialog shows and prints it: the columns'
// titles, and a ring's cells with two decimals as the CSV file has them.
std::span<const std::string_view> RingTableTitles();
std::vector<std::string> RingTableCells(const Ring& ring);

// The editor's marks of the measures: the inner wall, and the ring bands'
// edges from the foot up (empty without rings).
EditorOverlay OverlayOf(const std::optional<VesselMeasures>& measures, std::span<const Ring> rings,
                        const UnitSystem& units);

}  // namespace orvanel
