// The STL export: watertight, outward, axis quads as single triangles, nothing
// degenerate, z up in millimetres, binary and text alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <sstream>

#include "bench/bench_profiles.h"
#include "export/stl_writer.h"
#include "resources/strings.h"
#include "tests/support/test_doubles.h"
#include "tests/unit/comma_locale.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

// P3 is three floats, one STL vector of 12 bytes. Key compares their bit patterns rather than
// their values, so 0 and -0 differ.
struct P3 {
    float x, y, z;
    // Readers match corners by their bytes: 0 and -0 are two corners.
    auto Key() const {
        return std::tuple(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y),
                          std::bit_cast<std::uint32_t>(z));
    }
};
// Tri is one normal and three corners, 48 bytes. It is copied straight from each 50-byte record,
// which skips the 2 attribute bytes.
struct Tri {
    P3 n, v[3];
};

// The layout is an 80-byte header, a 4-byte count at offset 80 read in host byte order, and then
// 50 bytes per triangle. For example, 96 triangles make 84 + 4800 = 4884 bytes. The size is
// checked, and the loop also stops at the end of a short file, so a bad count cannot read past the
// buffer.
std::vector<Tri> ReadBinary(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    EXPECT_EQ(bytes.size(), 84u + 50u * count);
    std::vector<Tri> tris(count);
    for (std::uint32_t i = 0; i < count && 84 + 50 * (i + 1) <= bytes.size(); ++i) {
        std::memcpy(&tris[i], bytes.data() + 84 + 50 * i, sizeof(Tri));
    }
    return tris;
}

std::vector<Tri> ReadAscii(const std::string& text) {
    std::istringstream in(text);
    // The classic locale reads '.' as the decimal point, whatever the global locale is.
    in.imbue(std::locale::classic());
    std::vector<Tri> tris;
    int corner = 0;
    for (std::string word; in >> word;) {
        // Each "normal" word starts a new triangle and resets the corner count. Up to three
        // following "vertex" words fill its corners. Other words, such as solid, facet, outer,
        // loop and the end words, are skipped.
        if (word == "normal") {
            tris.emplace_back();
            in >> tris.back().n.x >> tris.back().n.y >> tris.back().n.z;
            corner = 0;
        } else if (word == "vertex" && corner < 3) {
            P3& v = tris.back().v[corner++];
            in >> v.x >> v.y >> v.z;
        }
    }
    return tris;
}

struct Checked {
    bool watertight = true;  // every edge shared by exactly two faces, run both ways
    double volume = 0;       // signed: positive when the faces point outwards
    bool unitNormals = true;
    bool degenerate = false;
    float zMin = 1e30f, zMax = -1e30f;
};

// Each directed edge a→b is counted. A corner repeated within a triangle, by bytes, marks it
// degenerate. The z range comes from every corner.
Checked Check(const std::vector<Tri>& tris) {
    Checked c;
    std::map<std::pair<decltype(P3{}.Key()), decltype(P3{}.Key())>, int> edges;
    for (const Tri& t : tris) {
        for (int i = 0; i < 3; ++i) {
            const P3& a = t.v[i];
            const P3& b = t.v[(i + 1) % 3];
            ++edges[{a.Key(), b.Key()}];
            if (a.Key() == b.Key()) c.degenerate = true;
            c.zMin = std::min(c.zMin, a.z);
            c.zMax = std::max(c.zMax, a.z);
        }
        const P3 &a = t.v[0], &b = t.v[1], &d = t.v[2];
        // This adds the signed volume of the tetrahedron from the origin to the face, a·(b×d)/6.
        // Over a closed mesh these sum to the enclosed volume, positive when the faces wind
        // outwards.
        c.volume += (double(a.x) * (double(b.y) * d.z - double(b.z) * d.y) -
                     double(a.y) * (double(b.x) * d.z - double(b.z) * d.x) +
                     double(a.z) * (double(b.x) * d.y - double(b.y) * d.x)) /
                    6.0;
        const double length =
            std::sqrt(double(t.n.x) * t.n.x + double(t.n.y) * t.n.y + double(t.n.z) * t.n.z);
        // Written as !(… < 1e-5) so that a NaN length also fails.
        if (!(std::fabs(length - 1.0) < 1e-5)) c.unitNormals = false;
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // The mesh is watertight and consistently wound only if each directed edge occurs once and
        // its reverse b→a also occurs once.
        if (count != 1 || back == edges.end() || back->second != 1) c.watertight = false;
    }
    return c;
}

class StlWriterTest : public ::testing::Test {
protected:
    std::vector<Tri> Write(CTavrinEditorDoc& doc, StlOptions options = {},
                           ExportOutcome expected = ExportOutcome::Written) {
        const auto path = dir / "out.stl";
        std::uint64_t count = 0;
        // The writer reports its triangle count through the pointer, and for binary output this
        // must match what was parsed.
        EXPECT_EQ(WriteStlFile(doc, path, options, prompter, &count), expected);
        // A refused or failed export is not read back, and the result is empty.
        if (expected != ExportOutcome::Written) return {};
        const auto bytes = ReadFileBytes(path);
        if (options.bAscii) return ReadAscii(std::string(bytes.begin(), bytes.end()));
        auto tris = ReadBinary(bytes);
        EXPECT_EQ(tris.size(), count);
        return tris;
    }
    TempDir dir;
    RecordingPrompter prompter;
};

// A cylinder of radius 50 and height 100: chords from the axis out, up and back.
void Cylinder(CTavrinEditorDoc& doc) {
    AddPoints(doc, {{0, 0}, {0, 200}, {50, 200}, {50, 100}, {0, 100}, {0, 0}});
    // Anchoring the four middle points makes each span a straight chord. The result is radius 50
    // from x, and height 100 from y 100 to 200.
    for (int i : {1, 2, 3, 4}) doc.ToggleAnchor(PointAt(doc, i));
}

TEST_F(StlWriterTest, ACylinderIsAWatertightOutwardSolidWithAxisQuadsAsTriangles) {
    DocFixture g;
    Cylinder(*g);
    // The solid must come out watertight and outward whether m_bFlipNormals is set or not.
    for (bool flip : {false, true}) {
        g->m_bFlipNormals = flip;
        const auto tris = Write(*g, {24, 5, false, "cylinder"});
        // Bottom and top fans of 24 triangles, the wall of 24 quads.
        EXPECT_EQ(tris.size(), 4u * 24);
        const Checked c = Check(tris);
        EXPECT_TRUE(c.watertight);
        EXPECT_FALSE(c.degenerate);
        EXPECT_TRUE(c.unitNormals);
        // With 24 sections the cross-section is an inscribed 24-gon of area 12 r² sin(π/12). That
        // is 12 × 2500 × 0.2588 ≈ 7764.6 mm², times height 100 ≈ 776,457 mm³.
        const double prism = 12 * 2500 * std::sin(std::numbers::pi / 12) * 100;
        EXPECT_NEAR(c.volume, prism, prism * 1e-5);
        // The bottom and top land exactly on z 0 and 100, not merely near them.
        EXPECT_EQ(c.zMin, 0.0f);
        EXPECT_EQ(c.zMax, 100.0f);
    }
}

TEST_F(StlWriterTest, CoordinatesAreMillimetresThroughTheUnitSize) {
    DocFixture g;
    Cylinder(*g);
    g->m_units.unitSize = 0.5;
    // StlOptions::Of takes the document's unit size. At 0.5, radius 50 becomes 25 and height 100
    // becomes 50. The volume becomes 12 × 625 × sin(π/12) × 50 ≈ 97,057 mm³.
    const StlOptions options = StlOptions::Of(*g);
    EXPECT_EQ(options.dUnitSize, 0.5);
    const Checked c = Check(Write(*g, options));
    EXPECT_TRUE(c.watertight);
    EXPECT_EQ(c.zMax, 50.0f);
    const double prism = 12 * 625 * std::sin(std::numbers::pi / 12) * 50;
    EXPECT_NEAR(c.volume, prism, prism * 1e-5);
}

TEST_F(StlWriterTest, AProfileDrawnEitherWayRoundFacesOutwards) {
    for (bool reversed : {false, true}) {
        DocFixture g;
        std::vector<XY> points = {{0, 10},   {0, 40},  {60, 60}, {80, 150},
                                  {30, 230}, {0, 250}, {0, 300}};
        // The same egg given from bottom up or top down must still enclose a positive volume.
        if (reversed) std::reverse(points.begin(), points.end());
        for (const XY& p : points) g->AppendPoint(p.x, p.y);
        const Checked c = Check(Write(*g, {36, 8, false, "egg"}));
        EXPECT_TRUE(c.watertight);
        EXPECT_FALSE(c.degenerate);
        EXPECT_GT(c.volume, 0.0);
    }
}

TEST_F(StlWriterTest, AClosedProfileIsAWatertightRing) {
    DocFixture g;
    AddPoints(*g, {{100, 100}, {200, 150}, {120, 220}, {90, 160}}, true);
    g->ToggleAnchor(PointAt(*g, 2));
    const auto tris = Write(*g, {30, 6, false, "ring"});
    const Checked c = Check(tris);
    EXPECT_TRUE(c.watertight);
    EXPECT_GT(c.volume, 0.0);
    EXPECT_FALSE(c.degenerate);
    // Two anchored segments of one step, two of six: 14 rows apart, no axis.
    EXPECT_EQ(tris.size(), 2u * 30 * 14);
}

TEST_F(StlWriterTest, AnOpenWallFacesAwayFromTheAxis) {
    DocFixture g;
    AddPoints(*g, {{40, 0}, {50, 20}, {80, 100}, {60, 180}, {70, 200}});
    const auto tris = Write(*g, {24, 5, false, "wall"});
    const Checked c = Check(tris);
    EXPECT_FALSE(c.watertight);
    EXPECT_FALSE(c.degenerate);
    // This sums each normal's component along the direction from the z axis to the face centre. A
    // positive total means the wall faces outwards on balance.
    double outwards = 0;
    for (const Tri& t : tris) {
        const double cx = (t.v[0].x + t.v[1].x + t.v[2].x) / 3.0;
        const double cy = (t.v[0].y + t.v[1].y + t.v[2].y) / 3.0;
        outwards += t.n.x * cx + t.n.y * cy;
    }
    EXPECT_GT(outwards, 0.0);
}

TEST_F(StlWriterTest, TextHoldsTheSameTrianglesAsBinaryWhateverTheLocale) {
    DocFixture g;
    AddPoints(*g, {{0, 10}, {0, 40}, {60, 60}, {80, 150}, {30, 230}, {0, 250}, {0, 300}});
    const auto binary = Write(*g, {12, 3, false, "egg"});
    // Under a comma-decimal locale the text must still use '.'. Failed is fatal. Unavailable means
    // the locale could not be set, so the file is written in the current locale instead.
    const CommaLocaleRun run = RunInCommaLocale([&] {
        return WriteStlFile(*g, dir / "text.stl", {12, 3, true, "egg"}, prompter) ==
               ExportOutcome::Written;
    });
    ASSERT_NE(run, CommaLocaleRun::Failed);
    if (run == CommaLocaleRun::Unavailable) {
        ASSERT_EQ(WriteStlFile(*g, dir / "text.stl", {12, 3, true, "egg"}, prompter),
                  ExportOutcome::Written);
    }
    const auto bytes = ReadFileBytes(dir / "text.stl");
    const std::string file(bytes.begin(), bytes.end());
    EXPECT_EQ(file.rfind("solid egg\n", 0), 0u);
    // "endsolid egg\n" is 13 characters, so this is exactly the last line.
    EXPECT_EQ(file.substr(file.size() - 13), "endsolid egg\n");
    EXPECT_EQ(file.find(','), std::string::npos);
    const std::vector<Tri> text = ReadAscii(file);
    ASSERT_EQ(text.size(), binary.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every corner and normal must be bit-identical to the binary file, so the text prints
        // enough digits to restore each float exactly.
        for (int k = 0; k < 3; ++k) ASSERT_EQ(text[i].v[k].Key(), binary[i].v[k].Key());
        ASSERT_EQ(text[i].n.Key(), binary[i].n.Key());
    }
}

TEST_F(StlWriterTest, ASurfaceThatIsNoSolidIsWrittenOnlyAfterAYes) {
    const struct {
        const char* what;
        std::initializer_list<XY> points;
        bool closed;
        bool asked;
    } cases[] = {
        {"an open wall", {{40, 0}, {50, 20}, {80, 100}, {60, 180}, {70, 200}}, false, true},
        {"a curve ending off the axis", {{0, 0}, {0, 20}, {80, 100}, {60, 180}}, false, true},
        {"a curve on the axis at both ends",
         {{0, 0}, {0, 20}, {80, 100}, {0, 180}, {0, 200}},
         false,
         false},
        {"a closed profile", {{100, 100}, {200, 150}, {120, 220}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DocFixture g;
        AddPoints(*g, c.points, c.closed);
        for (const bool answer : {false, true}) {
            prompter.Clear();
            prompter.SetAnswer(answer);
            // The file is removed first, so its existence reflects only this write.
            std::filesystem::remove(dir / "out.stl");
            // The file is written if the answer is yes, or if no question is asked.
            const bool written = answer || !c.asked;
            Write(*g, {}, written ? ExportOutcome::Written : ExportOutcome::Refused);
            EXPECT_EQ(std::filesystem::exists(dir / "out.stl"), written);
            const auto shown = c.asked ? std::vector<std::string>{std::string(text::kStlNotClosed)}
                                       : std::vector<std::string>{};
            EXPECT_EQ(prompter.Texts(), shown);
            if (c.asked) {
                EXPECT_TRUE(prompter.Entries()[0].question);
            }
        }
    }
}

TEST_F(StlWriterTest, RefusalsAndProfilesWithoutArea) {
    {
        DocFixture g;
        AddPoints(*g, {{10, 10}, {20, 20}, {30, 30}});
        // Three points give no curve to export: the export is refused with the no-spline message.
        Write(*g, {}, ExportOutcome::Refused);
        EXPECT_EQ(prompter.Texts().back(), text::kNoSplineToExport);
    }
    {
        // Everything on the axis: a valid file without a triangle.
        DocFixture g;
        AddPoints(*g, {{0, 10}, {0, 40}, {0, 90}, {0, 100}});
        // A binary file holding a count of 0 is 84 bytes, and it still passes ReadBinary's size
        // check.
        EXPECT_TRUE(Write(*g).empty());
    }
    {
        DocFixture g;
        AddPoints(*g, {{10, 10}, {20, 20}, {30, 30}, {40, 40}});
        // A missing directory makes the write fail, and the error-saving message is shown.
        EXPECT_EQ(WriteStlFile(*g, dir / "none" / "x.stl", {}, prompter), ExportOutcome::Failed);
        EXPECT_EQ(prompter.Texts().back(), text::kErrorSaving);
    }
}

// FNV-1a: a file's bytes in one number.
std::uint64_t Fingerprint(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    // Each byte is xored in, then the value is multiplied, wrapping modulo 2^64.
    for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The writer's bytes are pinned: slicers and mesh tools compare exports made
// months apart, so a faster writer must write the very same file. The large
// ring is split between threads; an odd number of sections and a unit size
// other than 1 go through the other roads of the arithmetic.
TEST_F(StlWriterTest, TheBytesWrittenStayTheSame) {
    const struct {
        const char* profile;  // an example, or "" for the 100-point ring
        int sections, steps;
        bool ascii;
        double unitSize;
        std::uint64_t size, fingerprint;
    } cases[] = {
        {"vase", 0, 0, false, 1.0, 189684, 0xb88ee50cd665d066ull},
        {"bowl", 0, 0, false, 1.0, 117684, 0xcf147930a8703534ull},
        {"ring", 0, 0, false, 1.0, 96084, 0xac44c508aa7f1a26ull},
        {"vase", 0, 0, true, 1.0, 792466, 0xc26f9f9702137f67ull},
        {"vase", 1439, 7, false, 1.0, 15972984, 0xa9228e220f5c200cull},
        {"bowl", 3, 1, false, 1.0, 2784, 0x8a638db52e02facbull},
        {"ring", 37, 3, false, 0.254, 88884, 0xac8d02b81edd91bull},
        {"", 200, 40, false, 1.0, 80000084, 0x9071afa5528339faull},
        {"", 37, 3, true, 1.0, 4633185, 0xcd187299604625b5ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.sections) + "x" +
                     std::to_string(c.steps) + (c.ascii ? " text" : ""));
        DocFixture g;
        // An empty name loads the bench's 100-point profile instead of an example file.
        if (*c.profile) {
            ASSERT_TRUE(g->OnOpenDocument(std::filesystem::path(ORVANEL_FIXTURES_DIR) /
                                          "../../examples" / (std::string(c.profile) + ".lum")));
        } else {
            bench::LoadProfile(*g, 100, true);
        }
        StlOptions options = StlOptions::Of(*g);
        // Zero sections keeps the document's own sections and steps. Otherwise the comma operator
        // sets both.
        if (c.sections != 0) options.nSections = c.sections, options.nSteps = c.steps;
        options.bAscii = c.ascii;
        options.dUnitSize = c.unitSize;
        // A fixed solid name keeps the header and text bytes the same for every profile.
        options.strSolidName = "pinned";
        ASSERT_EQ(WriteStlFile(*g, dir / "pinned.stl", options, prompter), ExportOutcome::Written);
        const auto bytes = ReadFileBytes(dir / "pinned.stl");
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(Fingerprint(bytes), c.fingerprint);
    }
}

// A device that takes no byte: the export fails and says so.
TEST_F(StlWriterTest, AFailedWriteOfALargeSolidIsReported) {
    // Every write to /dev/full fails for lack of space. The test is skipped where that device is
    // absent.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    DocFixture g;
    bench::LoadProfile(*g, 100, true);
    EXPECT_EQ(WriteStlFile(*g, "/dev/full", {200, 40, false, "full"}, prompter),
              ExportOutcome::Failed);
    // The failure is reported once, with no other message.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{std::string(text::kErrorSaving)});
}

}  // namespace
}  // namespace orvanel::test
