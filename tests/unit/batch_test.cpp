// The batch mode: what each command prints, writes and refuses.
#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>

#include "app/batch.h"
#include "export/dxf_writer.h"
#include "export/pov_writer.h"
#include "export/svg_writer.h"
#include "export/vrml_writer.h"
#include "resources/strings.h"
#include "tests/support/test_doubles.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

// What one batch run gives back: its exit status and all it wrote to standard output and standard
// error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class BatchTest : public ::testing::Test {
protected:
    // Puts the program name first as argv[0], then hands RunBatch pointers into args, which stay
    // valid because args outlives the call. Settings come from the memory store, so a test can
    // preset them and count writes.
    Outcome Batch(std::vector<std::string> args) {
        args.insert(args.begin(), "orvanel");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        const int status = RunBatch(static_cast<int>(argv.size()), argv.data(), out, err, stored);
        return {status, out.str(), err.str()};
    }
    // A profile file written by the program itself.
    std::string Profile(std::initializer_list<XY> points, bool closed = false) {
        // Files are named profile1.lum, profile2.lum and so on in call order, so a test's first
        // Profile call writes profile1.lum, which later checks read back by name.
        DocFixture g;
        AddPoints(*g, points, closed);
        const auto path = dir / ("profile" + std::to_string(++m_nFiles) + ".lum");
        EXPECT_TRUE(g->OnSaveDocument(path));
        return path.string();
    }
    // The whole file as a string of bytes, for exact comparisons.
    std::string Read(const std::string& name) {
        const auto bytes = ReadFileBytes(dir / name);
        return {bytes.begin(), bytes.end()};
    }
    std::string Out(const std::string& name) { return (dir / name).string(); }

    TempDir dir;
    MemorySettingsStore stored;
    // Counter behind the profile names; it starts at 0, so the first file is profile1.
    int m_nFiles = 0;
};

// An open four-point profile shared by most export tests.
const std::initializer_list<XY> kVase = {{10, 200}, {50, 180}, {80, 100}, {60, 20}};

TEST_F(BatchTest, IsBatchCommandOnlyForTheFourCommands) {
    const char* info[] = {"orvanel", "--info", "x.lum"};
    const char* file[] = {"orvanel", "x.lum"};
    const char* none[] = {"orvanel"};
    // Only a leading command option makes a batch run; a bare profile path or no argument does
    // not.
    EXPECT_TRUE(IsBatchCommand(3, info));
    EXPECT_FALSE(IsBatchCommand(2, file));
    EXPECT_FALSE(IsBatchCommand(1, none));
}

TEST_F(BatchTest, InfoPrintsTheHeaderAndOnePointPerLine) {
    DocFixture g;
    AddPoints(*g, {{10, 20}, {30, 40}, {50, 60}}, true);
    // Point 1 becomes an anchor and the point at (50,60) the selected one. Each point line is x,
    // y, then selected, then anchor, as "30 40 0 1" and "50 60 1 0" show.
    g->ToggleAnchor(PointAt(*g, 1));
    g->HitTestPoint(50, 60);
    g->SelectCurrent(false);
    g->m_bFlipNormals = true;
    g->m_nEditorSteps = 7;
    ASSERT_TRUE(g->OnSaveDocument(dir / "ring.lum"));
    const Outcome r = Batch({"--info", Out("ring.lum")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "version: current\nclosed: 1\npoints: 3\neditor steps: 7\nflip normals: 1\n"
              "10 20 0 0\n30 40 0 1\n50 60 1 0\n");
    EXPECT_EQ(r.err, "");
    // The info command stores no setting.
    EXPECT_EQ(stored.WriteCount(), 0u);
}

TEST_F(BatchTest, InfoOfTheOlderVersionKeepsTheEditorSteps) {
    const Outcome r = Batch({"--info", Fixture("older_three.lum").string()});
    EXPECT_EQ(r.status, 0);
    // An older file reports its version as older, and editor steps 10 and flip normals 0 are still
    // printed for it.
    EXPECT_EQ(r.out.substr(0, r.out.find("points")), "version: older\nclosed: 1\n");
    EXPECT_NE(r.out.find("editor steps: 10\nflip normals: 0\n"), std::string::npos);
}

TEST_F(BatchTest, UnreadableFilesExitNonZeroWithTheProgramsMessage) {
    // A file whose header does not match and a file cut short in its points each give status 1
    // with the program's own message; the failed export leaves no output file.
    const Outcome foreign = Batch({"--info", Fixture("lower_case_magic.lum").string()});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.out, "");
    EXPECT_EQ(foreign.err, std::string(text::kNotOurFile) + "\n");
    const Outcome cut =
        Batch({"--export-pov", Out("x.inc"), Fixture("cut_in_points.lum").string()});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, std::string(text::kErrorReading) + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "x.inc"));
    const Outcome missing = Batch({"--info", Out("missing.lum")});
    EXPECT_EQ(missing.status, 1);
    // The missing-file message is checked by substring only.
    EXPECT_NE(missing.err.find("Cannot open the file"), std::string::npos);
}

TEST_F(BatchTest, PovExportNamesTheObjectAfterTheFileAndTakesTheMapping) {
    const std::string vase = Profile(kVase);
    EXPECT_EQ(Batch({"--export-pov", Out("vase.inc"), vase}).status, 0);
    // The object takes its name from the output file's stem, and by default the point (10,200) is
    // written as 0.01,0.2.
    EXPECT_NE(Read("vase.inc").find("#declare vase = \n"), std::string::npos);
    EXPECT_NE(Read("vase.inc").find("\t<0.010000,0.200000>,\n"), std::string::npos);

    // With a factor of 1000 the same point is written as 10,200, and the name follows the new
    // stem, big.
    EXPECT_EQ(Batch({"--export-pov", Out("big.pov"), vase, "--proportional-factor", "1000"}).status,
              0);
    EXPECT_NE(Read("big.pov").find("#declare big = \n"), std::string::npos);
    EXPECT_NE(Read("big.pov").find("\t<10.000000,200.000000>,\n"), std::string::npos);

    // The stored settings choose when no option does.
    stored.WriteInt("Settings", "PropMapping", 0);
    EXPECT_EQ(Batch({"--export-pov", Out("stored.inc"), vase}).status, 0);
    EXPECT_EQ(Batch({"--export-pov", Out("norm.inc"), vase, "--normalised"}).status, 0);
    // Compares from the lathe onward, since the declare lines differ by file name.
    auto lathe = [&](const std::string& name) {
        const std::string text = Read(name);
        return text.substr(text.find("lathe{"));
    };
    // With PropMapping stored as 0 and no option given, the output equals the --normalised one and
    // lacks the default-scaled point.
    EXPECT_EQ(lathe("stored.inc"), lathe("norm.inc"));
    EXPECT_EQ(Read("norm.inc").find("\t<0.010000,0.200000>"), std::string::npos);
}

TEST_F(BatchTest, QuestionsAreAnsweredYesWithTheWarningOnTheErrorStream) {
    // This profile makes the POV and VRML exports each ask their question; the batch answers yes,
    // prints the question's text to standard error and still writes the file.
    const std::string dipping = Profile({{0, 0}, {2, 100}, {0, 200}, {40, 300}});
    const Outcome pov = Batch({"--export-pov", Out("dip.inc"), dipping});
    EXPECT_EQ(pov.status, 0);
    EXPECT_EQ(pov.err, std::string(text::kPovLeftOfAxis) + "\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "dip.inc"));
    const Outcome vrml = Batch({"--export-vrml", Out("dip.wrl"), dipping});
    EXPECT_EQ(vrml.status, 0);
    EXPECT_EQ(vrml.err, std::string(text::kVrmlLeftOfAxis) + "\n");
    // The open vase makes the STL export ask about the unclosed surface; again the answer is yes,
    // with the warning.
    const Outcome stl = Batch({"--export-stl", Out("open.stl"), Profile(kVase)});
    EXPECT_EQ(stl.status, 0);
    EXPECT_EQ(stl.err, std::string(text::kStlNotClosed) + "\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "open.stl"));
}

TEST_F(BatchTest, VrmlExportTakesEveryOptionOfTheDialog) {
    const std::string vase = Profile(kVase);
    const Outcome r = Batch({"--export-vrml",
                             Out("vase.wrl"),
                             vase,
                             "--sections",
                             "8",
                             "--steps",
                             "3",
                             "--smoothing-angle",
                             "45",
                             "--hole-radius",
                             "90",
                             "--flip-normals",
                             "--shininess",
                             "0.5",
                             "--transparency",
                             "0.25",
                             "--diffuse",
                             "FF8000",
                             "--emissive",
                             "000010",
                             "--specular",
                             "808080"});
    ASSERT_EQ(r.status, 0) << r.err;
    DocFixture g;
    AddPoints(*g, kVase);
    // The expected text comes from VrmlFileText with the same options, so each flag lands on one
    // VrmlOptions field; the hex FF8000 becomes Rgb(255, 128, 0).
    VrmlOptions o;
    o.nSections = 8, o.nSteps = 3, o.nSmoothingAngle = 45, o.nHoleRadius = 90;
    o.bFlipNormals = true, o.fShininess = 0.5f, o.fTransparency = 0.25f;
    o.clrDiffuse = Rgb(255, 128, 0), o.clrEmissive = Rgb(0, 0, 16),
    o.clrSpecular = Rgb(128, 128, 128);
    EXPECT_EQ(Read("vase.wrl"), VrmlFileText(*g, "vase", o).text);
}

TEST_F(BatchTest, ValuesOutOfRangeAreRefusedWithTheDialogsMessageAndNothingIsWritten) {
    const std::string vase = Profile(kVase);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Values past an int, such as 2147483648 or 99999999999, or past a float, such as 1e39, get
    // the range message, not the format one; a comma decimal like 0,5 is not a number.
    const Case cases[] = {
        {{"--export-vrml", "--sections", "501"}, "Enter an integer between 3 and 500."},
        {{"--export-vrml", "--sections", "2147483648"}, "Enter an integer between 3 and 500."},
        {{"--export-vrml", "--hole-radius", "-2147483649"}, "Enter an integer between 0 and 1000."},
        {{"--export-vrml", "--shininess", "1e39"}, "Enter a number between 0 and 1."},
        {{"--export-vrml", "--steps", "0"}, "Enter an integer between 1 and 50."},
        {{"--export-vrml", "--smoothing-angle", "91"}, "Enter an integer between 0 and 90."},
        {{"--export-vrml", "--hole-radius", "1001"}, "Enter an integer between 0 and 1000."},
        {{"--export-vrml", "--shininess", "1.5"}, "Enter a number between 0 and 1."},
        {{"--export-vrml", "--transparency", "-1"}, "Enter a number between 0 and 1."},
        {{"--export-vrml", "--steps", "six"}, "Enter an integer."},
        {{"--export-vrml", "--shininess", "0,5"}, "Enter a number."},
        {{"--export-vrml", "--diffuse", "red"}, "Please enter a colour as RRGGBB."},
        {{"--export-stl", "--sections", "2"}, "Enter an integer between 3 and 1440."},
        {{"--export-stl", "--sections", "1441"}, "Enter an integer between 3 and 1440."},
        {{"--export-stl", "--steps", "101"}, "Enter an integer between 1 and 100."},
        {{"--export-stl", "--sections", "99999999999"}, "Enter an integer between 3 and 1440."},
        {{"--export-pov", "--proportional-factor", "0"},
         "Enter an integer between 1 and 2147483647."},
    };
    for (const Case& c : cases) {
        // Each case runs as command, output, profile, then its own options, and the output must
        // never appear.
        std::vector<std::string> args = {c.args[0], Out("refused"), vase};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const Outcome r = Batch(args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(r.err, c.message + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "refused"));
    }
}

TEST_F(BatchTest, AnExportNeverReplacesItsProfileAndForceReplacesAReadOnlyFile) {
    // Closed, so that the STL export asks nothing about the surface.
    const std::string vase = Profile(kVase, true);
    // Kept to show that the refused export leaves the profile's bytes as they were.
    const std::string profile = Read("profile1.lum");
    const Outcome same = Batch({"--export-stl", vase, vase});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err,
              std::string(text::kErrorSaving) + "\n" + vase + " is the profile being exported\n");
    EXPECT_EQ(Read("profile1.lum"), profile);

    WriteFileBytes(dir / "locked.stl", {'x'});
    ::chmod((dir / "locked.stl").c_str(), 0444);
    const Outcome locked = Batch({"--export-stl", Out("locked.stl"), vase});
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.err,
              std::string(text::kErrorSaving) + "\n" + Out("locked.stl") + " is read-only\n");
    EXPECT_EQ(Read("locked.stl"), "x");
    EXPECT_EQ(Batch({"--export-stl", Out("locked.stl"), vase, "--force"}).status, 0);
    // 84 bytes is only the binary STL header and triangle count, so a larger file holds at least
    // one triangle.
    EXPECT_GT(Read("locked.stl").size(), 84u);
}

TEST_F(BatchTest, StlExportUsesThePreviewValuesUnlessTold) {
    const std::string ring = Profile({{100, 100}, {200, 150}, {120, 220}}, true);
    // The defaults: 24 sections and 5 preview steps, 15 rows apart.
    ASSERT_EQ(Batch({"--export-stl", Out("ring.stl"), ring}).status, 0);
    // Binary STL is an 84-byte header and count, then 50 bytes per triangle, two triangles per
    // cell: 84 + 50 × 2 × 24 × 15 = 36084 bytes.
    EXPECT_EQ(Read("ring.stl").size(), 84u + 50u * 2 * 24 * 15);
    ASSERT_EQ(Batch({"--export-stl", Out("fine.stl"), ring, "--sections", "10", "--steps", "2",
                     "--ascii"})
                  .status,
              0);
    const std::string text = Read("fine.stl");
    // rfind from 0 tests a prefix: the ASCII solid is named after the output's stem.
    EXPECT_EQ(text.rfind("solid fine\n", 0), 0u);
    std::size_t facets = 0;
    for (std::size_t at = text.find("facet normal"); at != std::string::npos;
         at = text.find("facet normal", at + 1)) {
        ++facets;
    }
    // With 2 steps on each of the ring's 3 segments there are 6 rows, so 2 × 10 × 6 = 120 facets.
    EXPECT_EQ(facets, 2u * 10 * 6);
    // Three points on one line give no spline: status 1 with the program's message.
    const Outcome few = Batch({"--export-stl", Out("few.stl"), Profile({{1, 1}, {2, 2}, {3, 3}})});
    EXPECT_EQ(few.status, 1);
    EXPECT_EQ(few.err, std::string(text::kNoSplineToExport) + "\n");
}

TEST_F(BatchTest, CommandLinesThatAreNotUnderstood) {
    const std::string vase = Profile(kVase);
    // Each line lacks a required argument, has one too many, joins --normalised with
    // --proportional-factor, leaves an option without its value or names an unknown option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--info"},
             {"--info", vase, "extra"},
             {"--export-pov", Out("a.inc")},
             {"--export-pov", Out("a.inc"), vase, "--normalised", "--proportional-factor", "5"},
             {"--export-vrml", Out("a.wrl"), vase, "--sections"},
             {"--export-stl", Out("a.stl"), vase, "--binary"},
         }) {
        const Outcome r = Batch(args);
        EXPECT_EQ(r.status, 2) << args.back();
        // Usage errors give status 2, and the usage text starts on the line right after the first
        // line of the error.
        EXPECT_EQ(r.err.find("usage: orvanel [PROFILE.lum]\n"), r.err.find('\n') + 1);
    }
}

// A cup of radius 40 and height 100 with straight walls, every point an anchor.
std::string CylinderCup(const TempDir& dir) {
    DocFixture g;
    AddPoints(*g, {{40, 0}, {40, 0}, {40, 100}, {0, 100}, {0, 100}});
    g->SelectAll();
    g->SetAnchorOnSelected();
    const auto path = dir / "cup.lum";
    // Always saved as cup.lum in the given directory, so each call rewrites the same file.
    EXPECT_TRUE(g->OnSaveDocument(path));
    return path.string();
}

TEST_F(BatchTest, MeasurePrintsTheFiguresAtTheStoredOrTheGivenUnitSize) {
    const std::string cup = CylinderCup(dir);
    // Radius 40 and height 100 give π × 40² × 100 ≈ 502654.8 mm³, 502.65 ml. A 5 mm wall and a 10
    // mm base leave radius 35 over 90 mm, 346.36 ml, and the difference of 156.29 ml weighs 109.4
    // g at density 0.7.
    const Outcome r = Batch({"--measure", cup, "--wall", "5", "--base", "10", "--density", "0.7"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "height_mm: 100.00\nmax_diameter_mm: 80.00\nrim_diameter_mm: 80.00\n"
              "outer_volume_ml: 502.65\ncapacity_ml: 346.36\nmaterial_ml: 156.29\n"
              "weight_g: 109.4\n");
    EXPECT_EQ(r.err, "");

    // A stored unit size of 2 doubles every length: height 200, diameter 160, volume 4021.24 ml.
    // With no wall the capacity is 0, and 20% shrinkage gives throwing sizes 200 / 0.8 = 250 and
    // 160 / 0.8 = 200.
    WriteUnitSystem(stored, {2.0});
    const Outcome big = Batch({"--measure", cup, "--shrinkage", "20"});
    EXPECT_EQ(big.out,
              "height_mm: 200.00\nmax_diameter_mm: 160.00\nrim_diameter_mm: 160.00\n"
              "outer_volume_ml: 4021.24\ncapacity_ml: 0.00\nmaterial_ml: 4021.24\n"
              "weight_g: 2613.8\nthrowing_height_mm: 250.00\nthrowing_max_diameter_mm: 200.00\n");
    // The option outranks the stored size: 0.5 halves the height to 50.
    const Outcome small = Batch({"--measure", cup, "--unit-size", "0.5"});
    EXPECT_EQ(small.out.substr(0, small.out.find('\n')), "height_mm: 50.00");

    // A closed ring profile has no rim, so its capacity is printed as a dash.
    const Outcome ring = Batch({"--measure", Profile({{20, 0}, {50, 0}, {50, 30}}, true)});
    EXPECT_EQ(ring.status, 0);
    EXPECT_NE(ring.out.find("\nrim_diameter_mm: 0.00\n"), std::string::npos) << ring.out;
    EXPECT_NE(ring.out.find("\ncapacity_ml: -\n"), std::string::npos) << ring.out;
}

TEST_F(BatchTest, CutListPrintsTheRingsFromTheFootUp) {
    const std::string cup = CylinderCup(dir);
    // 40 mm rings over a height of 100 give 0–40, 40–80 and a short 80–100. Eight segments give a
    // 22.5° miter, 180 / 8, and an outer length of 86 × tan 22.5° ≈ 35.62.
    const Outcome r = Batch({"--cut-list", cup, "--ring-height", "40", "--wall", "5", "--base",
                             "10", "--kerf", "0.5", "--segments", "8"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "ring,bottom_mm,top_mm,outer_diameter_mm,inner_diameter_mm,segments,miter_deg,"
              "outer_length_mm,inner_length_mm,width_mm,board_length_mm\n"
              "1,0.00,40.00,86.00,0.00,8,22.50,35.62,0.00,43.00,146.49\n"
              "2,40.00,80.00,86.00,64.00,8,22.50,35.62,24.49,13.44,244.46\n"
              "3,80.00,100.00,86.00,64.00,8,22.50,35.62,24.49,13.44,244.46\n");
    // Without a wall there is no hole: every ring is a disc.
    const Outcome discs = Batch({"--cut-list", cup, "--ring-height", "50", "--margin", "0"});
    // With no margin the outer diameter is the cup's own 80; the default 12 segments give 15° and
    // 80 × tan 15° ≈ 21.44. The substring skips the header line.
    EXPECT_EQ(discs.out.substr(discs.out.find('\n') + 1),
              "1,0.00,50.00,80.00,0.00,12,15.00,21.44,0.00,40.00,128.62\n"
              "2,50.00,100.00,80.00,0.00,12,15.00,21.44,0.00,40.00,128.62\n");
}

TEST_F(BatchTest, MeasuresAndCutListsRefuseBadValuesAndPrintNothingElse) {
    const std::string cup = CylinderCup(dir);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::string few = Profile({{1, 1}, {2, 2}, {3, 3}});
    for (const Case& c : {
             Case{{"--measure", cup, "--wall", "-1"}, 1, "Enter a number between 0 and 500.\n"},
             Case{{"--measure", cup, "--base", "500.5"}, 1, "Enter a number between 0 and 500.\n"},
             Case{{"--measure", cup, "--density", "0"}, 1, "Enter a number between 0.01 and 25.\n"},
             Case{{"--measure", cup, "--shrinkage", "50.5"},
                  1,
                  "Enter a number between 0 and 50.\n"},
             Case{{"--measure", cup, "--unit-size", "0"},
                  1,
                  "Enter a number between 0.01 and 100.\n"},
             Case{{"--measure", cup, "--wall", "5mm"}, 1, "Enter a number.\n"},
             Case{{"--cut-list", cup, "--ring-height", "0.4"},
                  1,
                  "Enter a number between 0.5 and 500.\n"},
             Case{{"--cut-list", cup, "--ring-height", "10", "--segments", "101"},
                  1,
                  "Enter an integer between 3 and 100.\n"},
             Case{{"--cut-list", cup, "--ring-height", "10", "--margin", "100.5"},
                  1,
                  "Enter a number between 0 and 100.\n"},
             Case{{"--cut-list", cup, "--ring-height", "10", "--kerf", "21"},
                  1,
                  "Enter a number between 0 and 20.\n"},
             Case{{"--measure", few}, 1, "No spline to measure!\n"},
             Case{{"--cut-list", few, "--ring-height", "10"}, 1, "No spline to measure!\n"},
             Case{{"--measure"}, 2, "orvanel: --measure takes PROFILE.lum\n"},
             Case{{"--measure", "--wall", "5", cup}, 2, "orvanel: --measure takes PROFILE.lum\n"},
             Case{{"--cut-list", cup}, 2, "orvanel: --cut-list needs --ring-height\n"},
             Case{
                 {"--cut-list", cup, "--ring-height"}, 2, "orvanel: --ring-height needs a value\n"},
             Case{{"--measure", cup, "--ring-height", "10"},
                  2,
                  "orvanel: unknown option --ring-height\n"},
             Case{{"--measure", cup, "--force"}, 2, "orvanel: unknown option --force\n"},
         }) {
        // No refusal prints anything on standard output. Range errors must match standard error
        // exactly, usage errors only by prefix, since the usage text follows.
        const Outcome r = Batch(c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        if (c.status == 1) {
            EXPECT_EQ(r.err, c.err);
        } else {
            EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        }
    }
}

TEST_F(BatchTest, SvgDxfAndTemplateExportsAtTheStoredUnitSize) {
    const std::string vase = Profile(kVase);
    // Stored unit size 0.5 shown in centimetres; the expected texts below use the same UnitSystem,
    // so each file must match byte for byte.
    WriteUnitSystem(stored, {0.5, DisplayUnit::Centimetre});
    ASSERT_EQ(Batch({"--export-svg", Out("vase.svg"), vase, "--steps", "7", "--mirror"}).status, 0);
    ASSERT_EQ(Batch({"--export-dxf", Out("vase.dxf"), vase}).status, 0);
    ASSERT_EQ(Batch({"--export-template", Out("vase.pdf"), vase, "--paper", "letter"}).status, 0);
    DocFixture g;
    AddPoints(*g, kVase);
    const UnitSystem units{0.5, DisplayUnit::Centimetre};
    EXPECT_EQ(Read("vase.svg"), SvgFileText(*SampleProfileOutline(*g, 7, units), true));
    // The DXF export got no --steps, and its expected text is sampled at 20; only the SVG asked
    // for --mirror.
    EXPECT_EQ(Read("vase.dxf"), DxfFileText(*SampleProfileOutline(*g, 20, units), false));
    EXPECT_EQ(Read("vase.pdf").rfind("%PDF-", 0), 0u);

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    for (const Case& c : {
             // A step count out of range gives status 1; a bad paper name, or --paper on an export
             // that lacks it, gives status 2.
             Case{{"--export-svg", "--steps", "0"}, 1, "Enter an integer between 1 and 100.\n"},
             Case{{"--export-dxf", "--steps", "101"}, 1, "Enter an integer between 1 and 100.\n"},
             Case{{"--export-template", "--paper", "a3"},
                  2,
                  "orvanel: --paper takes a4 or letter\n"},
             Case{{"--export-dxf", "--paper", "a4"}, 2, "orvanel: unknown option --paper\n"},
         }) {
        std::vector<std::string> args = {c.args[0], Out("refused"), vase};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const Outcome r = Batch(args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        EXPECT_FALSE(std::filesystem::exists(dir / "refused"));
    }
    // Never over the profile itself.
    const std::string profile = Read("profile1.lum");
    // profile1.lum is this test's vase, from its first Profile call.
    for (const char* command : {"--export-svg", "--export-dxf", "--export-template"}) {
        const Outcome r = Batch({command, vase, vase});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(text::kErrorSaving) + "\n" + vase +
                             " is the profile being exported\n");
    }
    EXPECT_EQ(Read("profile1.lum"), profile);
    // Three points on one line, so each of the three exports has no spline to write.
    const std::string few = Profile({{1, 1}, {2, 2}, {3, 3}});
    for (const char* command : {"--export-svg", "--export-dxf", "--export-template"}) {
        const Outcome r = Batch({command, Out("few"), few});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(text::kNoSplineToExport) + "\n");
    }
    EXPECT_EQ(stored.WriteCount(), 2u);  // the two written above, none by the batch
}

}  // namespace
}  // namespace orvanel::test
