// The measures panel's figures as text, its fields read back, the figures
// followed through a drag, and the marks the editor draws of them.
#include "measure/measure_panel.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

// Each case builds its text when the array is made, and the loop compares it with the expected
// one. Millimetres keep one decimal, and centimetres and inches keep two. A volume switches to
// litres, or a weight to kilograms, once its one-decimal figure would reach 1000. So 999.94 ml
// rounds to 999.9 and stays in millilitres, while 999.96 would read 1000.0 and shows as 1.00 l. In
// inches, 295.735295625 ml is exactly 10.0 fl oz, and 2.5 × 28.349523125 g is 2.5 oz.
TEST(MeasurePanelTest, FiguresInTheDisplayUnit) {
    using U = DisplayUnit;
    const struct {
        std::string text, expected;
    } cases[] = {
        {LengthText(182.0, U::Millimetre), "182.0 mm"},
        {LengthText(182.0, U::Centimetre), "18.20 cm"},
        {LengthText(254.0, U::Inch), "10.00 in"},
        {VolumeText(350.54, U::Millimetre), "350.5 ml"},
        {VolumeText(350.54, U::Centimetre), "350.5 ml"},
        // Just below a litre would read "1000.0 ml": it shows as litres.
        {VolumeText(999.94, U::Millimetre), "999.9 ml"},
        {VolumeText(999.96, U::Millimetre), "1.00 l"},
        {VolumeText(1254.0, U::Millimetre), "1.25 l"},
        {VolumeText(295.735295625, U::Inch), "10.0 fl oz"},
        {WeightText(812.44, U::Millimetre), "812.4 g"},
        {WeightText(999.97, U::Centimetre), "1.00 kg"},
        {WeightText(1350.0, U::Millimetre), "1.35 kg"},
        {WeightText(28.349523125 * 2.5, U::Inch), "2.5 oz"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The ring is given a height, a diameter, volumes and a weight, but no capacity or rim diameter.
TEST(MeasurePanelTest, FiguresWithoutAValueShowADash) {
    VesselMeasures ring;
    ring.closed = true;
    ring.heightMm = 100;
    ring.maxDiameterMm = 80;
    ring.outerVolumeMl = 377;
    ring.materialMl = 377;
    ring.weightG = 245;
    ring.throwingHeightMm = 100;
    ring.throwingMaxDiameterMm = 80;
    // A closed profile shows "-" for capacity and rim diameter, while its material and weight
    // still print.
    const MeasureTexts closed = MeasureTextsOf(ring, DisplayUnit::Millimetre);
    EXPECT_EQ(closed.capacity, "-");
    EXPECT_EQ(closed.rimDiameter, "-");
    EXPECT_EQ(closed.material, "377.0 ml");
    EXPECT_EQ(closed.weight, "245.0 g");

    VesselMeasures cup = ring;
    cup.closed = false;
    cup.rimDiameterMm = 70;
    // A capacity of zero is a real figure and prints "0.0 ml", not a dash. The 70 mm rim in
    // centimetres reads "7.00 cm".
    cup.capacityMl = 0.0;
    const MeasureTexts open = MeasureTextsOf(cup, DisplayUnit::Centimetre);
    EXPECT_EQ(open.capacity, "0.0 ml");
    EXPECT_EQ(open.rimDiameter, "7.00 cm");

    // With no measures at all, each of the nine texts is a dash.
    const MeasureTexts none = MeasureTextsOf(std::nullopt, DisplayUnit::Millimetre);
    EXPECT_EQ(none, (MeasureTexts{"-", "-", "-", "-", "-", "-", "-", "-", "-"}));
}

// Surrounding spaces, a leading sign and an exponent are all accepted. The lower end 0 of the
// shrinkage range passes, while 50.0001 fails. Text within the syntax but outside the range gets
// the range's own message. Unparsable or empty text gets only "Enter a number.".
TEST(MeasurePanelTest, FieldsAreReadInDoublePrecisionWithTheRangeMessage) {
    const struct {
        std::string_view text;
        DoubleRange range;
        std::optional<double> value;
        std::string message;
    } cases[] = {
        {"0.1", kWallRangeMm, 0.1, ""},
        {" +2.5 ", kBaseRangeMm, 2.5, ""},
        {"0", kShrinkageRange, 0.0, ""},
        {"1e1", kShrinkageRange, 10.0, ""},
        {"50.0001", kShrinkageRange, std::nullopt, "Enter a number between 0 and 50."},
        {"-1", kWallRangeMm, std::nullopt, "Enter a number between 0 and 500."},
        {"0.001", kDensityRange, std::nullopt, "Enter a number between 0.01 and 25."},
        {"thick", kWallRangeMm, std::nullopt, "Enter a number."},
        {"", kWallRangeMm, std::nullopt, "Enter a number."},
    };
    for (const auto& c : cases) {
        const FieldRead<double> read = ReadMeasureField(c.text, c.range);
        EXPECT_EQ(read.value, c.value) << c.text;
        EXPECT_EQ(read.message, c.message) << c.text;
    }
    // MeasureFieldText drops trailing zeros, so 3.0 becomes "3". Its text reads back to the same
    // value, so a field filled from a value round-trips.
    EXPECT_EQ(MeasureFieldText(3.0), "3");
    EXPECT_EQ(MeasureFieldText(0.65), "0.65");
    EXPECT_EQ(ReadMeasureField(MeasureFieldText(12.5), kWallRangeMm).value, 12.5);
}

TEST(MeasurePanelTest, ADragsPointsAreMeasuredWhereTheDragHasThemAndGoBack) {
    DocFixture f;
    // An anchored cylinder cup: the curve runs from (40, 100) down to (40, 200).
    AddPoints(*f, {{0, 100}, {40, 100}, {40, 200}, {0, 200}});
    f->SelectAll();
    f->SetAnchorOnSelected();
    // With no wall or base, the weight follows the volume alone, so doubling the density must
    // exactly double it.
    const MeasureInputs inputs{.wallMm = 0.0, .baseMm = 0.0, .densityGPerCm3 = 1.0};
    // Taken first, so the drag can be shown to leave the document's modified flag as it was.
    const bool modified = f->IsModified();
    MeasureFollower follower;
    const std::optional<VesselMeasures> still = follower.Measure(*f, inputs);
    ASSERT_TRUE(still);
    EXPECT_DOUBLE_EQ(still->heightMm, 100.0);

    // The rim raised by 20 while the drag goes on.
    const ProfilePoint* rim = f->GetHead()->Next();
    // The second point, the rim at (40, 100), is measured as if at (40, 80). The curve then spans
    // y 80 to 200, so the height goes from 100 to 120.
    const std::vector<MovedPoint> moved{{rim, {40, 80}}};
    const std::optional<VesselMeasures> dragged = follower.Measure(*f, inputs, moved);
    ASSERT_TRUE(dragged);
    EXPECT_DOUBLE_EQ(dragged->heightMm, 120.0);
    EXPECT_GT(dragged->outerVolumeMl, still->outerVolumeMl);
    // The moved point is only measured there: its stored coordinates stay (40, 100).
    EXPECT_EQ(rim->x, 40);
    EXPECT_EQ(rim->y, 100);
    EXPECT_EQ(f->IsModified(), modified);

    // A changed input is measured again; the same ones are not.
    const MeasureInputs heavier{.wallMm = 0.0, .baseMm = 0.0, .densityGPerCm3 = 2.0};
    EXPECT_DOUBLE_EQ(follower.Measure(*f, heavier)->weightG, 2.0 * still->weightG);
    // With the same document and inputs, the follower hands back its kept result: two calls give
    // the same address.
    const VesselMeasures* kept = &*follower.Measure(*f, heavier);
    EXPECT_EQ(kept, &*follower.Measure(*f, heavier));
}

// The unit size is 0.5, so millimetres become editor units by dividing by 0.5. The wall's 45 mm
// becomes 90.
TEST(MeasurePanelTest, TheOverlayIsInEditorUnits) {
    VesselMeasures m;
    m.footYMm = 50.0;
    m.innerWall = {{{10.0, 0.0}, {10.0, 45.0}}, {{5.0, 45.0}}};
    std::vector<Ring> rings(2);
    rings[0] = {.number = 1, .bottomMm = 0.0, .topMm = 20.0};
    rings[1] = {.number = 2, .bottomMm = 20.0, .topMm = 35.0};
    // Band ys count down from the foot at 50 mm. The foot gives (50 − 0) / 0.5 = 100, ring 1's top
    // gives (50 − 20) / 0.5 = 60, and ring 2's top gives (50 − 35) / 0.5 = 30.
    const EditorOverlay overlay = OverlayOf(m, rings, UnitSystem{0.5, DisplayUnit::Millimetre});
    EXPECT_EQ(overlay.innerWall, (std::vector<std::vector<OverlayPoint>>{
                                     {{20.0, 0.0}, {20.0, 90.0}}, {{10.0, 90.0}}}));
    // From the foot up: the foot, each ring's top.
    EXPECT_EQ(overlay.bandYs, (std::vector<double>{100.0, 60.0, 30.0}));
    // Without measures the overlay is empty, whatever rings are passed.
    EXPECT_EQ(OverlayOf(std::nullopt, rings, UnitSystem{}), EditorOverlay{});
}

// The cells joined by commas must equal the CSV's first data row. The titles must be as many as
// the cells, so the table's columns and the file's fields line up.
TEST(MeasurePanelTest, TheTablesCellsAreTheCsvFilesFields) {
    const Ring ring{.number = 3,
                    .bottomMm = 40.0,
                    .topMm = 60.0,
                    .outerDiameterMm = 86.0,
                    .innerDiameterMm = 64.0,
                    .segments = 12,
                    .miterDeg = 15.0,
                    .outerLengthMm = 11.5236,
                    .innerLengthMm = 8.2822,
                    .widthMm = 12.0913,
                    .boardLengthMm = 118.8347};
    const std::vector<Ring> rings{ring};
    std::istringstream csv(RingsCsv(rings));
    std::string header, row;
    // The first line is the header; the second is the ring's row.
    std::getline(csv, header);
    std::getline(csv, row);
    std::string joined;
    for (const std::string& cell : RingTableCells(ring))
        joined += (joined.empty() ? "" : ",") + cell;
    EXPECT_EQ(joined, row);
    EXPECT_EQ(RingTableTitles().size(), RingTableCells(ring).size());
}

}  // namespace
}  // namespace orvanel::test
