// What a turner or potter asks of a profile: its size, how much the vessel
// holds, how much material it takes and what that weighs, its size before
// the clay shrinks, and the rings a segmented turning is glued from. Every
// figure comes from one sampling of the curve, in millimetres.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/ranges.h"
#include "document/settings_store.h"
#include "document/unit_system.h"
#include "export/profile_outline.h"

namespace orvanel {

// The curve is sampled at this many steps a segment for every figure.
inline constexpr int kMeasureSteps = 40;

struct MeasureInputs {
    double wallMm = 0.0;           // 0: no inner wall, no capacity
    double baseMm = 0.0;           // the floor's height above the foot
    double densityGPerCm3 = 0.65;  // of the material
    double shrinkagePct = 0.0;     // 0 <= s < 100
};

struct VesselMeasures {
    bool closed = false;
    double heightMm = 0;
    double maxDiameterMm = 0;
    double rimDiameterMm = 0;  // an open profile's higher end; 0 when closed
    double outerVolumeMl = 0;
    std::optional<double> capacityMl;  // none for a closed profile
    double materialMl = 0;
    double weightG = 0;
    // Every size divided by (1 - s/100).
    double throwingHeightMm = 0;
    double throwingMaxDiameterMm = 0;
    // The heights the rings are stacked on, as y in millimetres (growing
    // downwards as in the editor).
    double footYMm = 0;
    double rimYMm = 0;
    double floorYMm = 0;
    // The inner wall, in millimetres with y growing downwards: empty without
    // a wall thickness or for a closed profile; more than one polyline where
    // the offset comes apart.
    std::vector<std::vector<OutlinePoint>> innerWall;
};

// None when the profile has no curve. Throws std::bad_alloc.
std::optional<VesselMeasures> MeasureVessel(const CTavrinEditorDoc& doc, const UnitSystem& units,
                                            const MeasureInputs& inputs);

// The ranges the panel's fields, the stored settings and the command line accept.
inline constexpr DoubleRange kWallRangeMm{0.0, 500.0};
inline constexpr DoubleRange kBaseRangeMm{0.0, 500.0};
inline constexpr DoubleRange kDensityRange{0.01, 25.0};
inline constexpr DoubleRange kShrinkageRange{0.0, 50.0};
inline constexpr DoubleRange kRingHeightRangeMm{0.5, 500.0};
inline constexpr IntRange kSegmentsRange{3, 100};
inline constexpr DoubleRange kMarginRangeMm{0.0, 100.0};
inline constexpr DoubleRange kKerfRangeMm{0.0, 20.0};

struct Material {
    std::string_view name;  // as the panel's list shows it
    double densityGPerCm3;  // 0 for "Custom": the density field applies
};
// Common woods, stoneware and porcelain, then "Custom".
std::span<const Material> Materials();

struct RingInputs {
    double ringHeightMm = 20.0;
    int segments = 12;
    double marginMm = 3.0;
    double kerfMm = 0.0;
};

struct Ring {
    int number = 0;       // 1 at the foot
    double bottomMm = 0;  // heights above the foot
    double topMm = 0;
    double outerDiameterMm = 0;
    double innerDiameterMm = 0;  // 0 for a disc
    int segments = 0;
    double miterDeg = 0;
    double outerLengthMm = 0;
    double innerLengthMm = 0;
    double widthMm = 0;
    double boardLengthMm = 0;
};

// The rings from the foot up; empty when the profile has no curve or no
// height.
std::vector<Ring> CutRings(const CTavrinEditorDoc& doc, const UnitSystem& units,
                           const MeasureInputs& inputs, const RingInputs& rings);
// The cut list as the command line prints it and the dialog saves it: the
// header line, then a row per ring, numbers with two decimals, "\n" endings.
std::string RingsCsv(std::span<const Ring> rings);

// The panel's and the dialog's inputs as the user left them, in the section
// "Measures"; a stored value out of range falls back to its default.
struct StoredMeasureInputs {
    MeasureInputs measure;
    int materialIndex = 0;  // into Materials()
    RingInputs rings;
};
StoredMeasureInputs ReadMeasureInputs(SettingsStore& store);
void WriteMeasureInputs(SettingsStore& store, const StoredMeasureInputs& inputs);

}  // namespace orvanel
