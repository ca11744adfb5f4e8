// The vessel's figures against shapes whose volumes are known, the inner
// wall, the rings of a segmented turning and the stored inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "measure/vessel_measures.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

constexpr double kPi = std::numbers::pi;

// Selecting everything first makes the anchor apply to every point, which turns each segment into
// a chord, as the cup's comment below says.
void AnchorAll(CTavrinEditorDoc& doc) {
    doc.SelectAll();
    doc.SetAnchorOnSelected();
}

// A cup of radius 40 and height 100 with straight walls: the rim at the top,
// the wall down to the corner, the bottom in to the axis. Each end point is
// its own control point: the anchors make every segment a chord.
void CylinderCup(CTavrinEditorDoc& doc) {
    // The first and last points are doubled as the control points beyond each end. With the unit
    // size of 1 used with it these units are millimetres, so the cup is 100 high.
    AddPoints(doc, {{40, 0}, {40, 0}, {40, 100}, {0, 100}, {0, 100}});
    AnchorAll(doc);
}

// Points on a quarter circle of radius 1000 about (0, 200), from the rim at
// (1000, 200) down to the axis, with a control point beyond each end (the
// one past the axis held on it, as the editor holds every point).
std::vector<XY> QuarterCircle() {
    // Steps of pi / 24 put k = 0 at the rim, (1000, 200), and k = 12 at the axis, (0, 1200). k =
    // -1 and k = 13 are the outer control points, the last landing at a negative x that the editor
    // holds on the axis. Coordinates are rounded to whole units.
    std::vector<XY> points;
    for (int k = -1; k <= 13; ++k) {
        const double a = k * kPi / 24;
        points.push_back({static_cast<int>(std::lround(1000 * std::cos(a))),
                          static_cast<int>(std::lround(200 + 1000 * std::sin(a)))});
    }
    return points;
}

void AddAll(CTavrinEditorDoc& doc, const std::vector<XY>& points) {
    for (const XY& p : points) AddPoints(doc, {p});
}

// Volume of a truncated cone of height h between radii r0 and r1, pi h / 3 (r0^2 + r0 r1 + r1^2);
// with r1 = 0 it is an ordinary cone.
double Frustum(double h, double r0, double r1) {
    return kPi / 3 * h * (r0 * r0 + r0 * r1 + r1 * r1);
}

// One shape to measure. Points are in drawing units, scaled to millimetres by unitSize. Inputs are
// wall, base, density and shrinkage in that order, as the stored-inputs test shows. The expected
// volumes are in cubic millimetres, and capacityMm3 is empty where no capacity should be given.
struct VolumeCase {
    const char* name;
    std::vector<XY> points;
    bool closed;
    bool anchored;
    double unitSize;
    MeasureInputs inputs;
    double outerMm3;
    std::optional<double> capacityMm3;
    double relativeTolerance;
};

std::vector<VolumeCase> VolumeCases() {
    // The cone cup's inner wall runs parallel to its wall, 5 mm in: at the
    // rim it is 5 * sqrt(5) / 2 narrower, and it meets the axis at twice that.
    const double coneRim = 50 - 5 * std::sqrt(5.0) / 2;
    // At that slope the inner wall reaches the axis 2 * 44.41 ≈ 88.82 mm below the rim.
    const double coneDepth = 2 * coneRim;
    // The cylinder at unit 0.5 is 40 by 100 mm, and a 5 mm wall and 10 mm base leave radius 35 and
    // depth 90. A base of 20 puts the cone's floor 80 mm down, above the inner tip at 88.82,
    // leaving a frustum; a base of 2 puts it at 98, below the tip, so the whole inner cone counts.
    // The closed ring has no capacity. The bowl is a 100 mm hemisphere at unit 0.1 with a 95 mm
    // inner one. A zero wall gives a capacity of 0 rather than none.
    return {
        {"CylinderCup",
         {{80, 0}, {80, 0}, {80, 200}, {0, 200}, {0, 200}},
         false,
         true,
         0.5,
         {5, 10, 1, 0},
         kPi * 40 * 40 * 100,
         kPi * 35 * 35 * 90,
         1e-9},
        {"ConeCupFloorAboveTheTip",
         {{50, 0}, {50, 0}, {0, 100}, {0, 100}},
         false,
         true,
         1.0,
         {5, 20, 1, 0},
         kPi / 3 * 50 * 50 * 100,
         Frustum(80, coneRim, coneRim * (1 - 80 / coneDepth)),
         1e-9},
        {"ConeCupWallMeetsTheAxisAboveTheFloor",
         {{50, 0}, {50, 0}, {0, 100}, {0, 100}},
         false,
         true,
         1.0,
         {5, 2, 1, 0},
         kPi / 3 * 50 * 50 * 100,
         kPi / 3 * coneRim * coneRim * coneDepth,
         1e-9},
        {"ClosedRectangularRing",
         {{20, 0}, {50, 0}, {50, 30}, {20, 30}},
         true,
         true,
         1.0,
         {5, 10, 1, 0},
         kPi * (50 * 50 - 20 * 20) * 30,
         std::nullopt,
         1e-9},
        {"SampledHemisphereBowl",
         QuarterCircle(),
         false,
         false,
         0.1,
         {5, 0, 1, 0},
         2.0 / 3 * kPi * 100 * 100 * 100,
         2.0 / 3 * kPi * 95 * 95 * 95,
         0.005},
        {"NoWallNoCapacity",
         {{80, 0}, {80, 0}, {80, 200}, {0, 200}, {0, 200}},
         false,
         true,
         0.5,
         {0, 10, 1, 0},
         kPi * 40 * 40 * 100,
         0.0,
         1e-9},
    };
}

// Density is set to 0.5 g/cm^3 for every case, and since 1 ml is 1 cm^3 the weight must be exactly
// half the material volume. Material is the outer volume less the capacity, taking 0 where no
// capacity is given.
TEST(VesselMeasuresTest, VolumesOfKnownShapes) {
    for (const VolumeCase& c : VolumeCases()) {
        SCOPED_TRACE(c.name);
        DocFixture f;
        AddAll(*f, c.points);
        if (c.closed) f->ToggleClosed();
        if (c.anchored) AnchorAll(*f);
        MeasureInputs inputs = c.inputs;
        inputs.densityGPerCm3 = 0.5;
        const std::optional<VesselMeasures> m = MeasureVessel(*f, {c.unitSize}, inputs);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->closed, c.closed);
        EXPECT_NEAR(m->outerVolumeMl, c.outerMm3 / 1000, c.outerMm3 / 1000 * c.relativeTolerance);
        ASSERT_EQ(m->capacityMl.has_value(), c.capacityMm3.has_value());
        const double capacity = c.capacityMm3.value_or(0) / 1000;
        if (c.capacityMm3) {
            // The small absolute term lets an expected capacity of 0 pass, where the relative
            // tolerance alone would allow nothing.
            EXPECT_NEAR(*m->capacityMl, capacity, capacity * c.relativeTolerance + 1e-9);
        }
        EXPECT_NEAR(m->materialMl, m->outerVolumeMl - capacity,
                    c.outerMm3 / 1000 * c.relativeTolerance);
        EXPECT_DOUBLE_EQ(m->weightG, m->materialMl * 0.5);
    }
}

// Unit 2 doubles the cup to 200 mm high and 160 across. Shrinkage 20 scales the throwing size by 1
// / (1 - 0.2), so 200 becomes 250 and 160 becomes 200. y grows downward from the rim at 0 to the
// foot at 200. The floor sits the 10 mm base above the foot, at 190, so the base is not scaled by
// the unit.
TEST(VesselMeasuresTest, SizesAndTheThrowingSize) {
    DocFixture f;
    CylinderCup(*f);
    const std::optional<VesselMeasures> m = MeasureVessel(*f, {2.0}, {5, 10, 0.7, 20});
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->heightMm, 200);
    EXPECT_DOUBLE_EQ(m->maxDiameterMm, 160);
    EXPECT_DOUBLE_EQ(m->rimDiameterMm, 160);
    EXPECT_DOUBLE_EQ(m->throwingHeightMm, 250);
    EXPECT_DOUBLE_EQ(m->throwingMaxDiameterMm, 200);
    EXPECT_DOUBLE_EQ(m->rimYMm, 0);
    EXPECT_DOUBLE_EQ(m->footYMm, 200);
    EXPECT_DOUBLE_EQ(m->floorYMm, 190);
}

TEST(VesselMeasuresTest, TheRimIsTheHigherEndWhicheverWayTheCurveRuns) {
    // Drawn from the axis up to the rim, and narrower at the rim than below.
    DocFixture f;
    // The curve starts on the axis at y = 100 and ends at the rim, x = 30, y = 0. The bulge to x =
    // 60 makes the widest diameter 120, while the rim is 60.
    AddPoints(*f, {{0, 100}, {0, 100}, {40, 100}, {60, 50}, {30, 0}, {30, 0}});
    AnchorAll(*f);
    const std::optional<VesselMeasures> m = MeasureVessel(*f, {1.0}, {5, 10, 1, 0});
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->rimDiameterMm, 60);
    EXPECT_DOUBLE_EQ(m->maxDiameterMm, 120);
    // The rim is taken as the end with the smaller y, even though here it is the last point drawn.
    EXPECT_DOUBLE_EQ(m->rimYMm, 0);
    EXPECT_FALSE(m->innerWall.empty());
    EXPECT_GT(*m->capacityMl, 0);
    EXPECT_LT(*m->capacityMl, m->outerVolumeMl);
}

TEST(VesselMeasuresTest, NoCurveNoFigures) {
    DocFixture f;
    // Three points without doubled ends give no curve, so both the measures and the rings come
    // back empty.
    AddPoints(*f, {{40, 0}, {40, 100}, {0, 100}});
    EXPECT_FALSE(MeasureVessel(*f, {1.0}, {5, 10, 1, 0}));
    EXPECT_TRUE(CutRings(*f, {1.0}, {5, 10, 1, 0}, {}).empty());
}

// Each degenerate profile must still give a present, non-negative capacity and a finite weight,
// with a 5 mm wall and a 2 mm base.
TEST(VesselMeasuresTest, ShapesWithNothingToHoldStillMeasure) {
    const struct {
        const char* name;
        std::vector<XY> points;
        double height;
        bool holdsNothing;
    } cases[] = {
        {"AllInOnePlace", {{40, 40}, {40, 40}, {40, 40}, {40, 40}}, 0, true},
        {"OnTheAxis", {{0, 0}, {0, 0}, {0, 100}, {0, 100}}, 100, true},
        {"Flat", {{0, 50}, {0, 50}, {40, 50}, {40, 50}}, 0, true},
        {"ThinnerThanTheWall",
         {{40, 0}, {40, 0}, {40, 100}, {37, 100}, {37, 0}, {37, 0}},
         100,
         true},
        // Its two halves' volumes cancel; what matters is that it measures.
        {"CrossingItself", {{40, 0}, {40, 0}, {0, 100}, {40, 100}, {0, 0}, {0, 0}}, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocFixture f;
        AddAll(*f, c.points);
        AnchorAll(*f);
        const std::optional<VesselMeasures> m = MeasureVessel(*f, {1.0}, {5, 2, 1, 0});
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(m->heightMm, c.height);
        ASSERT_TRUE(m->capacityMl);
        EXPECT_GE(*m->capacityMl, 0);
        if (c.holdsNothing) {
            EXPECT_NEAR(*m->capacityMl, 0, 1e-9);
        }
        EXPECT_TRUE(std::isfinite(m->weightG));
        const std::vector<Ring> rings = CutRings(*f, {1.0}, {5, 2, 1, 0}, {30, 12, 3, 0});
        // Rings of 30 over a height of 100 make four, the last only 10 high; a shape with no
        // height gives none.
        EXPECT_EQ(rings.size(), c.height > 0 ? 4u : 0u);
    }
}

TEST(VesselMeasuresTest, TheCylinderCupsInnerWall) {
    DocFixture f;
    CylinderCup(*f);
    const std::optional<VesselMeasures> m = MeasureVessel(*f, {1.0}, {5, 10, 1, 0});
    ASSERT_TRUE(m);
    // The inner wall is the profile moved 5 mm in, so it runs down x = 35 from the rim and across
    // y = 95. The base of 10 plays no part in it, though the capacity stops at the 90 mm floor.
    ASSERT_EQ(m->innerWall.size(), 1u);
    std::vector<OutlinePoint> wall = m->innerWall.front();
    // The wall's direction is not fixed, so it is turned to run from the rim down.
    if (wall.front().y > wall.back().y) std::reverse(wall.begin(), wall.end());
    EXPECT_NEAR(wall.front().x, 35, 1e-9);
    EXPECT_NEAR(wall.front().y, 0, 1e-9);
    EXPECT_NEAR(wall.back().x, 0, 1e-9);
    EXPECT_NEAR(wall.back().y, 95, 1e-9);
    // Every point lies on one of the two straight runs, so the corner stays sharp with no
    // rounding.
    for (const OutlinePoint& p : wall) {
        EXPECT_TRUE(std::abs(p.x - 35) < 1e-9 || std::abs(p.y - 95) < 1e-9) << p.x << ' ' << p.y;
    }
}

// Distance from p to the segment ab: the projection onto the line is clamped to the segment's
// ends, and a zero-length segment falls back to a.
double DistanceToSegment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Cross product of a - o and b - o. Its sign tells which side of the line through o and a the
// point b lies on, and it is zero when the three are collinear.
double Cross(OutlinePoint o, OutlinePoint a, OutlinePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// True only when each segment's ends lie strictly on opposite sides of the other's line, so
// segments that merely touch, or overlap along one line, do not count.
bool SegmentsCross(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Besides the distance and crossing checks, the expected capacity, pi * 35^2 * 90 mm^3 ≈ 346.4 ml,
// is the plain cup's, within 0.2 ml.
TEST(VesselMeasuresTest, AnInnerWallPastATightGrooveHasNoLoop) {
    // A groove 4 mm wide cut 20 mm into the wall: with a 5 mm wall the inner
    // wall passes over its mouth rather than looping into it. Its round joins
    // are arcs in 16 chords a quarter, a few hundredths of a millimetre in.
    DocFixture f;
    AddPoints(*f, {{40, 0}, {40, 0}, {40, 50}, {60, 52}, {40, 54}, {40, 100}, {0, 100}, {0, 100}});
    AnchorAll(*f);
    // The sampled outline the measures work from, used as the reference for the wall's distance.
    const std::optional<ProfileOutline> curve = SampleProfileOutline(*f, kMeasureSteps, {1.0});
    ASSERT_TRUE(curve);
    const std::optional<VesselMeasures> m = MeasureVessel(*f, {1.0}, {5, 10, 1, 0});
    ASSERT_TRUE(m);
    ASSERT_FALSE(m->innerWall.empty());
    std::vector<std::pair<OutlinePoint, OutlinePoint>> segments;
    for (const std::vector<OutlinePoint>& wall : m->innerWall) {
        for (std::size_t i = 1; i < wall.size(); ++i) segments.emplace_back(wall[i - 1], wall[i]);
        for (const OutlinePoint& p : wall) {
            double nearest = INFINITY;
            for (std::size_t i = 1; i < curve->points.size(); ++i) {
                nearest =
                    std::min(nearest, DistanceToSegment(p, curve->points[i - 1], curve->points[i]));
            }
            // Every inner point stays at least the 5 mm wall from the outline, less the 0.03 the
            // chorded joins may cut, and never bulges out past x = 35.5.
            EXPECT_GT(nearest, 5 - 0.03) << p.x << ' ' << p.y;
            EXPECT_LT(p.x, 35.5) << p.y;
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Starting at i + 2 skips each segment's neighbour, which shares an end with it.
        for (std::size_t j = i + 2; j < segments.size(); ++j) {
            EXPECT_FALSE(SegmentsCross(segments[i].first, segments[i].second, segments[j].first,
                                       segments[j].second))
                << i << ' ' << j;
        }
    }
    // The groove is wall, not cavity.
    EXPECT_NEAR(*m->capacityMl, kPi * 35 * 35 * 90 / 1000, 0.2);
}

TEST(VesselMeasuresTest, TheCylinderCupsRings) {
    DocFixture f;
    CylinderCup(*f);
    struct Case {
        double ringHeight;
        std::vector<double> tops;
        int discs;  // the lowest rings, up to the floor
    };
    // Ring bottoms count up from the foot, and the rings reaching the 10 mm floor are solid discs:
    // one ring of 10, one of 30, or two of 5. A ring height of 30 leaves a last ring of 10, and 5
    // makes 20 rings whose tops are not listed. Outer diameter 86 is the 40 mm radius plus a 3 mm
    // margin, doubled; inner 64 is the 35 mm cavity radius less 3, doubled.
    for (const Case& c : {Case{10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 1},
                          Case{30, {30, 60, 90, 100}, 1}, Case{5, {}, 2}}) {
        SCOPED_TRACE(c.ringHeight);
        const std::vector<Ring> rings =
            CutRings(*f, {1.0}, {5, 10, 1, 0}, {c.ringHeight, 12, 3, 0});
        ASSERT_EQ(rings.size(), c.tops.empty() ? 20u : c.tops.size());
        double bottom = 0;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const Ring& r = rings[i];
            EXPECT_EQ(r.number, static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(r.bottomMm, bottom);
            if (!c.tops.empty()) {
                EXPECT_DOUBLE_EQ(r.topMm, c.tops[i]);
            }
            bottom = r.topMm;
            EXPECT_DOUBLE_EQ(r.outerDiameterMm, 86);
            EXPECT_DOUBLE_EQ(r.innerDiameterMm, static_cast<int>(i) < c.discs ? 0 : 64) << i;
        }
        EXPECT_DOUBLE_EQ(rings.back().topMm, 100);
    }
}

TEST(VesselMeasuresTest, MiterAndLengths) {
    // R_out 43 and R_in 32, as the cylinder cup's rings with a margin of 3.
    DocFixture f;
    CylinderCup(*f);
    struct Case {
        int segments;
        double kerf, miter, outer, inner, width, board;
    };
    // With n segments the miter is 180 / n. The outer side is tangent to radius 43: 2 * 43 *
    // tan(180 / n), 35.6224 for n = 8. The inner side is a chord of radius 32: 2 * 32 * sin(180 /
    // n), 24.4917. The width is 43 - 32 * cos(180 / n), 13.4359. The board length is n times the
    // mean of the two sides plus the kerf; for n = 12, 12 * ((23.0436 + 16.5644) / 2 + 1.5) =
    // 255.6483.
    for (const Case& c : {Case{8, 0, 22.5, 35.6224, 24.4917, 13.4359, 240.4564},
                          Case{12, 1.5, 15.0, 23.0436, 16.5644, 12.0904, 255.6483},
                          Case{16, 1.5, 11.25, 17.1065, 12.4858, 11.6149, 260.738}}) {
        SCOPED_TRACE(c.segments);
        const std::vector<Ring> rings =
            CutRings(*f, {1.0}, {5, 10, 1, 0}, {50, c.segments, 3, c.kerf});
        ASSERT_EQ(rings.size(), 2u);
        const Ring& r = rings[1];
        EXPECT_EQ(r.segments, c.segments);
        EXPECT_DOUBLE_EQ(r.miterDeg, c.miter);
        EXPECT_NEAR(r.outerLengthMm, c.outer, 1e-4);
        EXPECT_NEAR(r.innerLengthMm, c.inner, 1e-4);
        EXPECT_NEAR(r.widthMm, c.width, 1e-4);
        EXPECT_NEAR(r.boardLengthMm, c.board, 1e-3);
        // A disc has no inner side: its width is the outer radius.
        EXPECT_DOUBLE_EQ(rings[0].innerLengthMm, 0);
        EXPECT_DOUBLE_EQ(rings[0].widthMm, 43);
    }
}

// The ring's hole lies inside its own section, so neither ring becomes a disc. Diameters are 2 *
// (50 + 3) = 106 and 2 * (20 - 3) = 34, and a ring height of 20 over 30 gives two rings.
TEST(VesselMeasuresTest, AClosedRingsHoleIsItsOwnInside) {
    DocFixture f;
    AddPoints(*f, {{20, 0}, {50, 0}, {50, 30}, {20, 30}}, true);
    AnchorAll(*f);
    const std::vector<Ring> rings = CutRings(*f, {1.0}, {5, 10, 1, 0}, {20, 12, 3, 0});
    ASSERT_EQ(rings.size(), 2u);
    for (const Ring& r : rings) {
        EXPECT_DOUBLE_EQ(r.outerDiameterMm, 106);
        EXPECT_DOUBLE_EQ(r.innerDiameterMm, 34);
    }
}

TEST(VesselMeasuresTest, RingsCsv) {
    DocFixture f;
    CylinderCup(*f);
    const std::vector<Ring> rings = CutRings(*f, {1.0}, {5, 10, 1, 0}, {60, 12, 3, 0});
    // Ring height 60 splits the 100 mm cup into a disc of 60 and a ring of 40. The disc's board
    // length, 138.26, is 12 * 23.04 / 2, since it has no inner side.
    EXPECT_EQ(RingsCsv(rings),
              "ring,bottom_mm,top_mm,outer_diameter_mm,inner_diameter_mm,segments,miter_deg,"
              "outer_length_mm,inner_length_mm,width_mm,board_length_mm\n"
              "1,0.00,60.00,86.00,0.00,12,15.00,23.04,0.00,43.00,138.26\n"
              "2,60.00,100.00,86.00,64.00,12,15.00,23.04,16.56,12.09,237.65\n");
    Ring negativeZero;
    negativeZero.number = 1;
    negativeZero.bottomMm = -1e-9;
    // Removing the header, which is all an empty list writes, leaves one row. A bottom of -1e-9
    // must print as 0.00, not -0.00, and unset fields print as zeros.
    EXPECT_EQ(RingsCsv({&negativeZero, 1}).substr(RingsCsv({}).size()),
              "1,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00,0.00\n");
}

// Each value reads back exactly. The base is written as the short text 0.1, and the material is
// written by name, Stoneware for index 8, rather than as its index.
TEST(VesselMeasuresTest, StoredInputsRoundTrip) {
    MemorySettingsStore store;
    StoredMeasureInputs in;
    in.measure = {4.5, 0.1, 2.3, 12.5};
    in.materialIndex = 8;
    in.rings = {17.25, 16, 2, 0.3};
    WriteMeasureInputs(store, in);
    EXPECT_EQ(store.GetString("Measures", "Base", ""), "0.1");
    EXPECT_EQ(store.GetString("Measures", "Material", ""), "Stoneware");
    const StoredMeasureInputs out = ReadMeasureInputs(store);
    EXPECT_EQ(out.measure.wallMm, 4.5);
    EXPECT_EQ(out.measure.baseMm, 0.1);
    EXPECT_EQ(out.measure.densityGPerCm3, 2.3);
    EXPECT_EQ(out.measure.shrinkagePct, 12.5);
    EXPECT_EQ(out.materialIndex, 8);
    EXPECT_EQ(out.rings.ringHeightMm, 17.25);
    EXPECT_EQ(out.rings.segments, 16);
    EXPECT_EQ(out.rings.marginMm, 2);
    EXPECT_EQ(out.rings.kerfMm, 0.3);
}

// Every stored text here is out of range or malformed, including a unit suffix, nan and an unknown
// material name. Each field returns to the default that a fresh StoredMeasureInputs holds.
TEST(VesselMeasuresTest, BadStoredInputsFallBack) {
    MemorySettingsStore store;
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"Wall", "-1"},
                                                          {"Base", "501"},
                                                          {"Density", "0"},
                                                          {"Shrinkage", "50.5"},
                                                          {"RingHeight", "0.25"},
                                                          {"Segments", "2"},
                                                          {"Margin", "3mm"},
                                                          {"Kerf", "nan"},
                                                          {"Material", "Balsa"}}) {
        store.WriteString("Measures", key, text);
    }
    const StoredMeasureInputs d;
    const StoredMeasureInputs out = ReadMeasureInputs(store);
    EXPECT_EQ(out.measure.wallMm, d.measure.wallMm);
    EXPECT_EQ(out.measure.baseMm, d.measure.baseMm);
    EXPECT_EQ(out.measure.densityGPerCm3, d.measure.densityGPerCm3);
    EXPECT_EQ(out.measure.shrinkagePct, d.measure.shrinkagePct);
    EXPECT_EQ(out.rings.ringHeightMm, d.rings.ringHeightMm);
    EXPECT_EQ(out.rings.segments, d.rings.segments);
    EXPECT_EQ(out.rings.marginMm, d.rings.marginMm);
    EXPECT_EQ(out.rings.kerfMm, d.rings.kerfMm);
    EXPECT_EQ(out.materialIndex, d.materialIndex);
}

// Custom must be last, with density 0; it is the one entry exempt from kDensityRange, which every
// other material must meet.
TEST(VesselMeasuresTest, MaterialsEndWithCustom) {
    const std::span<const Material> materials = Materials();
    ASSERT_GE(materials.size(), 3u);
    EXPECT_EQ(materials.back().name, "Custom");
    EXPECT_EQ(materials.back().densityGPerCm3, 0);
    for (const Material& m : materials.first(materials.size() - 1)) {
        EXPECT_TRUE(kDensityRange.Contains(m.densityGPerCm3)) << m.name;
    }
}

}  // namespace
}  // namespace orvanel::test
