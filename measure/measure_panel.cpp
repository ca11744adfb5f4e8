/*
 * Turns vessel measures into display texts, reads and writes the measure input fields, and keeps
 * the measures in step with a drag. MeasureFollower puts the dragged positions into the document
 * for the length of a call, builds a key from everything the measures depend on, and reruns
 * MeasureVessel only when that key changes. The ring table's titles and cells share one column
 * order, and OverlayOf turns measured millimetres back into editor units for drawing.
 */
#include "measure/measure_panel.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace orvanel {

namespace {

std::string_view Trimmed(std::string_view text) {
    // Only spaces and tabs are trimmed, from both ends.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Writes the drag's positions into the points for as long as it lives, and
// puts the stored ones back: the figures then come from the one sampling of
// the document itself.
class MovedPointsInPlace {
public:
    // Each point's current position is saved before it is moved. The destructor writes the saved
    // positions back, so the document ends as it began once the object goes out of scope.
    MovedPointsInPlace(CTavrinEditorDoc& doc, std::span<const MovedPoint> moved) : m_doc(doc) {
        m_stored.reserve(moved.size());
        for (const MovedPoint& m : moved) {
            m_stored.push_back({m.point, {m.point->x, m.point->y}});
            m_doc.SetPointPosition(m.point, m.at.x, m.at.y);
        }
    }
    ~MovedPointsInPlace() {
        for (const MovedPoint& m : m_stored) m_doc.SetPointPosition(m.point, m.at.x, m.at.y);
    }
    MovedPointsInPlace(const MovedPointsInPlace&) = delete;
    MovedPointsInPlace& operator=(const MovedPointsInPlace&) = delete;

private:
    CTavrinEditorDoc& m_doc;
    std::vector<MovedPoint> m_stored;
};

// The key holds the closed flag, the unit size and the four inputs, then the x, y and anchor flag
// of each point in list order. Comparing whole vectors catches a change in any value, and a change
// in point count alters the length.
std::vector<double> KeyOf(const CTavrinEditorDoc& doc, const MeasureInputs& inputs) {
    std::vector<double> key{
        doc.IsClosed() ? 1.0 : 0.0, doc.m_units.unitSize, inputs.wallMm, inputs.baseMm,
        inputs.densityGPerCm3,      inputs.shrinkagePct};
    key.reserve(key.size() + 3 * static_cast<std::size_t>(doc.GetPointCount()));
    for (const ProfilePoint* p = doc.GetHead(); p != nullptr; p = p->Next()) {
        key.insert(key.end(),
                   {static_cast<double>(p->x), static_cast<double>(p->y), p->bAnchor ? 1.0 : 0.0});
    }
    return key;
}

}  // namespace

std::string LengthText(double mm, DisplayUnit unit) {
    return FixedText(mm / MillimetresPer(unit), UnitDecimals(unit)) + " " +
           std::string(UnitSuffix(unit));
}

namespace {

// The small unit with one decimal until that would show 1000.0, then the
// large one with two.
std::string ScaledText(double value, std::string_view small, std::string_view large) {
    // The threshold is 999.95 because one decimal would round anything from there upward to
    // 1000.0: 999.94 ml shows as 999.9 ml, and 999.96 ml as 1.00 l.
    if (std::abs(value) < 999.95) return FixedText(value, 1) + " " + std::string(small);
    return FixedText(value / 1000.0, 2) + " " + std::string(large);
}

}  // namespace

std::string VolumeText(double ml, DisplayUnit unit) {
    // Inch display uses fluid ounces with one decimal and never switches to a larger unit.
    if (unit == DisplayUnit::Inch) return FixedText(ml / kMlPerFluidOunce, 1) + " fl oz";
    return ScaledText(ml, "ml", "l");
}

std::string WeightText(double g, DisplayUnit unit) {
    if (unit == DisplayUnit::Inch) return FixedText(g / kGramsPerOunce, 1) + " oz";
    return ScaledText(g, "g", "kg");
}

MeasureTexts MeasureTextsOf(const std::optional<VesselMeasures>& measures, DisplayUnit unit) {
    const std::string none(kNoFigure);
    // All nine texts fall back to the no-figure text when nothing was measured. A closed vessel
    // also shows none for the rim, and a missing capacity shows none.
    if (!measures) return {none, none, none, none, none, none, none, none, none};
    const VesselMeasures& m = *measures;
    return {LengthText(m.heightMm, unit),
            LengthText(m.maxDiameterMm, unit),
            m.closed ? none : LengthText(m.rimDiameterMm, unit),
            VolumeText(m.outerVolumeMl, unit),
            m.capacityMl ? VolumeText(*m.capacityMl, unit) : none,
            VolumeText(m.materialMl, unit),
            WeightText(m.weightG, unit),
            LengthText(m.throwingHeightMm, unit),
            LengthText(m.throwingMaxDiameterMm, unit)};
}

FieldRead<double> ReadMeasureField(std::string_view text, DoubleRange range) {
    // The shape and the message are those of every number field; the value
    // is read again in double precision, so that "0.1" stays 0.1.
    const FieldRead<float> shaped =
        ReadNumberField(text, static_cast<float>(range.lo), static_cast<float>(range.hi));
    if (!shaped.value) return {std::nullopt, shaped.message};
    const std::string_view t = Trimmed(text);
    // from_chars takes no leading plus sign, so it is skipped here. The whole trimmed text must be
    // consumed and the double must lie in range; otherwise the field is refused with the usual
    // range message.
    const char* first = t.data() + (!t.empty() && t.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (ec != std::errc{} || end != t.data() + t.size() || !range.Contains(value)) {
        return {std::nullopt,
                NumberRangeMessage(static_cast<float>(range.lo), static_cast<float>(range.hi))};
    }
    return {value, {}};
}

std::string MeasureFieldText(double value) { return TrimmedFixedText(value, 3); }

const std::optional<VesselMeasures>& MeasureFollower::Measure(CTavrinEditorDoc& doc,
                                                              const MeasureInputs& inputs,
                                                              std::span<const MovedPoint> moved) {
    // The drag positions go in first, so the key and the measures both see them. They are restored
    // when place goes out of scope, after m_measures has been filled.
    const MovedPointsInPlace place(doc, moved);
    std::vector<double> key = KeyOf(doc, inputs);
    // Measuring runs only when the key has changed; otherwise the result cached by an earlier call
    // is returned.
    if (key != m_key) {
        m_measures = MeasureVessel(doc, doc.m_units, inputs);
        m_key = std::move(key);
    }
    return m_measures;
}

std::span<const std::string_view> RingTableTitles() {
    // Static storage keeps the span valid after return. The eleven titles follow the order of
    // RingTableCells.
    static constexpr std::string_view kTitles[] = {
        "Ring",         "Bottom (mm)",       "Top (mm)",
        "Outer Ø (mm)", "Inner Ø (mm)",      "Segments",
        "Miter (°)",    "Outer length (mm)", "Inner length (mm)",
        "Width (mm)",   "Board length (mm)"};
    return kTitles;
}

std::vector<std::string> RingTableCells(const Ring& ring) {
    // The ring number and segment count are whole numbers; the lengths and the miter angle get two
    // decimals.
    return {std::to_string(ring.number),        FixedText(ring.bottomMm, 2),
            FixedText(ring.topMm, 2),           FixedText(ring.outerDiameterMm, 2),
            FixedText(ring.innerDiameterMm, 2), std::to_string(ring.segments),
            FixedText(ring.miterDeg, 2),        FixedText(ring.outerLengthMm, 2),
            FixedText(ring.innerLengthMm, 2),   FixedText(ring.widthMm, 2),
            FixedText(ring.boardLengthMm, 2)};
}

EditorOverlay OverlayOf(const std::optional<VesselMeasures>& measures, std::span<const Ring> rings,
                        const UnitSystem& units) {
    EditorOverlay overlay;
    if (!measures) return overlay;
    // Each inner wall line keeps its own point list, with every point converted from millimetres
    // to editor units.
    for (const std::vector<OutlinePoint>& line : measures->innerWall) {
        std::vector<OverlayPoint>& drawn = overlay.innerWall.emplace_back();
        drawn.reserve(line.size());
        for (const OutlinePoint& p : line) {
            drawn.push_back({units.FromMillimetres(p.x), units.FromMillimetres(p.y)});
        }
    }
    // Heights above the foot are upwards: smaller editor y.
    for (const Ring& ring : rings) {
        // Each ring adds its bottom line. With footYMm 100, a ring from 0 to 12 mm gives 100 here,
        // before the conversion.
        overlay.bandYs.push_back(units.FromMillimetres(measures->footYMm - ring.bottomMm));
    }
    // The last ring's top closes the bands, which gives 88 in the example above, so n rings draw n
    // + 1 lines.
    if (!rings.empty()) {
        overlay.bandYs.push_back(units.FromMillimetres(measures->footYMm - rings.back().topMm));
    }
    return overlay;
}

}  // namespace orvanel
