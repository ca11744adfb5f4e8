// The editor's full repaint: the order of markers, pens and brushes, the grid,
// the background and the print scale.
#include "editor/editor_draw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_doubles.h"
#include "tests/unit/recording_canvas.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

using Calls = std::vector<std::string>;

// Markers have the radius penSize + 2 = 4 with the default look.
std::string MarkerAt(int x, int y) {
    return "ellipse " + std::to_string(x - 4) + " " + std::to_string(y - 4) + " " +
           std::to_string(x + 4) + " " + std::to_string(y + 4);
}

// Builds a fresh document with the given step count and draws it at scale 1 with the default look,
// returning every recorded canvas call.
Calls Drawing(std::initializer_list<XY> points, bool closed = false, int steps = 10) {
    DocFixture f;
    f->m_nEditorSteps = steps;
    AddPoints(*f, points, closed);
    RecordingCanvas canvas;
    DrawEditorProfile(canvas, *f, EditorLook{}, 1.0);
    return canvas.Calls();
}

// Every call but the curve's samples, so that the order of pens, brushes and
// markers reads as a list.
Calls WithoutSamples(const Calls& calls) {
    Calls out;
    // Set while the most recent pen is the curve's two-pixel black pen; lines drawn with it are
    // dropped, but its moves are kept.
    bool curvePen = false;
    for (const auto& c : calls) {
        // rfind with position 0 is a prefix test.
        if (c.rfind("pen", 0) == 0) curvePen = c == "pen solid 2 #000000";
        if (curvePen && c.rfind("line", 0) == 0) continue;
        out.push_back(c);
    }
    return out;
}

TEST(EditorDrawTest, EmptyProfileDrawsNothingButTheBackgroundColour) {
    EXPECT_EQ(Drawing({}), Calls{"bk #FFFFFF"});
}

TEST(EditorDrawTest, OpenProfilesOfOneToFourPoints) {
    // The outline pen rims every marker, the point brush fills ordinary points, the end brush
    // fills the last point, and the dotted pen in the grid colour draws the control lines.
    const std::string outline = "pen solid 1 #000000", pointBrush = "brush #80FF00",
                      endBrush = "brush #32DC32", dotted = "pen dot 0 #80FF00";
    // One point: the end marker covers the point marker.
    EXPECT_EQ(Drawing({{10, 20}}), (Calls{"bk #FFFFFF", "move 10 20", outline, pointBrush,
                                          MarkerAt(10, 20), endBrush, outline, MarkerAt(10, 20)}));
    EXPECT_EQ(Drawing({{10, 20}, {30, 40}}),
              (Calls{"bk #FFFFFF", "move 10 20", outline, pointBrush, MarkerAt(10, 20), dotted,
                     "line 30 40", endBrush, outline, MarkerAt(30, 40)}));
    // With three points the control lines run first to second and last to second, and the middle
    // point gets its marker before the end marker.
    EXPECT_EQ(Drawing({{10, 20}, {30, 40}, {50, 60}}),
              (Calls{"bk #FFFFFF", "move 10 20", outline, pointBrush, MarkerAt(10, 20), dotted,
                     "line 30 40", "move 50 60", "line 30 40", outline, MarkerAt(30, 40), endBrush,
                     outline, MarkerAt(50, 60)}));
    // With four points the curve pen appears and only its moves survive the filter; the end marker
    // still comes last.
    const Calls four = Drawing({{10, 50}, {20, 40}, {30, 30}, {40, 20}}, false, 4);
    EXPECT_EQ(WithoutSamples(four),
              (Calls{"bk #FFFFFF", "move 10 50", outline, pointBrush, MarkerAt(10, 50), dotted,
                     "line 20 40", "move 40 20", "line 30 30", outline, MarkerAt(30, 30),
                     "move 20 40", outline, MarkerAt(20, 40), "pen solid 2 #000000", "move 20 40",
                     endBrush, outline, MarkerAt(40, 20)}));
}

TEST(EditorDrawTest, OpenCurveRunsFromSecondToSecondToLastPoint) {
    // Collinear, evenly spaced points: the samples lie on the line.
    const Calls calls = Drawing({{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}}, false, 2);
    const Calls curve(std::find(calls.begin(), calls.end(), "pen solid 2 #000000") + 1,
                      std::find(calls.begin(), calls.end(), "brush #32DC32"));
    EXPECT_EQ(curve, (Calls{"move 10 10", "line 15 15", "line 20 20", "move 20 20", "line 25 25",
                            "line 30 30"}));
}

TEST(EditorDrawTest, ClosedTriangleHasThreeSegmentsNoDottedLinesNoEndMarker) {
    // Closed, every point gets the ordinary point brush, and the curve wraps around through all
    // three segments.
    const Calls calls = Drawing({{100, 100}, {200, 100}, {150, 200}}, true, 1);
    EXPECT_EQ(calls, (Calls{"bk #FFFFFF", "move 100 100", "pen solid 1 #000000", "brush #80FF00",
                            MarkerAt(100, 100), MarkerAt(200, 100), MarkerAt(150, 200),
                            "pen solid 2 #000000",
                            // P1->P2, P2->P0, P0->P1: with one step each is its chord.
                            "move 200 100", "line 150 200", "move 150 200", "line 100 100",
                            "move 100 100", "line 200 100"}));
}

TEST(EditorDrawTest, SelectedPointsAreRedAndDrawnLast) {
    DocFixture f;
    AddPoints(*f, {{0, 0}, {10, 10}, {20, 20}, {30, 30}});
    // The rectangle from (5, 5) to (15, 15) holds only the point at (10, 10).
    f->SelectInRect(5, 5, 15, 15);
    RecordingCanvas canvas;
    DrawEditorProfile(canvas, *f, EditorLook{}, 1.0);
    const Calls& calls = canvas.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()),
              (Calls{"brush #3232C8", "pen solid 1 #000000", MarkerAt(10, 10)}));
}

TEST(EditorDrawTest, AnchorsTurnTheCurveIntoChords) {
    DocFixture f;
    f->m_nEditorSteps = 10;
    AddPoints(*f, {{0, 0}, {10, 40}, {50, 0}, {60, 40}});
    // Anchoring point 1 makes its segment a straight move from (10, 40) and a single line to (50,
    // 0) instead of ten samples.
    f->ToggleAnchor(PointAt(*f, 1));
    RecordingCanvas canvas;
    DrawEditorProfile(canvas, *f, EditorLook{}, 1.0);
    const Calls calls = canvas.Calls();
    const auto pen = std::find(calls.begin(), calls.end(), "pen solid 2 #000000");
    ASSERT_NE(pen, calls.end());
    EXPECT_EQ(Calls(pen + 1, pen + 3), (Calls{"move 10 40", "line 50 0"}));
}

TEST(EditorDrawTest, MarkerRadiusFollowsThePenSizeAndIgnoresTheScale) {
    DocFixture f;
    AddPoints(*f, {{100, 200}});
    EditorLook look;
    look.penSize = 5;
    RecordingCanvas canvas;
    // Coordinates scale by 2.5, so (100, 200) becomes (250, 500), but the marker radius stays
    // penSize + 2 = 7, giving 243 to 257 and 493 to 507.
    DrawEditorProfile(canvas, *f, look, 2.5);
    EXPECT_EQ(canvas.Only("ellipse").front(), "ellipse 243 493 257 507");
    EXPECT_EQ(canvas.Only("move").front(), "move 250 500");
}

TEST(EditorDrawTest, GridLinesAlternateAndEndAtTheLastMultipleBelowTheExtent) {
    struct Case {
        int size;
        std::size_t lines;
        std::string last;
    };
    // The grid spans 1000 units and each position draws a vertical and a horizontal line: size 10
    // gives positions 0 to 1000, so 101; size 3 stops at 999, so 334; size 500 gives 0, 500 and
    // 1000.
    for (const Case& c : {Case{10, 101, "line 1000 1000"}, Case{3, 334, "line 1000 999"},
                          Case{500, 3, "line 1000 1000"}}) {
        RecordingCanvas canvas;
        DrawEditorGrid(canvas, c.size, 0x123456, 1.0);
        EXPECT_EQ(canvas.Calls().front(), "pen solid 1 #123456");
        EXPECT_EQ(canvas.Only("line").size(), 2 * c.lines) << c.size;
        EXPECT_EQ(canvas.Calls().back(), c.last) << c.size;
    }
    RecordingCanvas canvas;
    DrawEditorGrid(canvas, 10, 0, 1.0);
    // At each position the vertical line is drawn before the horizontal one.
    EXPECT_EQ(Calls(canvas.Calls().begin() + 1, canvas.Calls().begin() + 9),
              (Calls{"move 0 0", "line 0 1000", "move 0 0", "line 1000 0", "move 10 0",
                     "line 10 1000", "move 0 10", "line 1000 10"}));
}

TEST(EditorDrawTest, FullRepaintOnScreenAndOnPaper) {
    DocFixture f;
    AddPoints(*f, {{10, 10}});
    EditorLook look;
    look.background = 0x000000;
    int photos = 0;
    const auto photo = [&photos] { ++photos; };

    RecordingCanvas screen;
    // On screen the clip rectangle is filled with the background; the grid is off and, with no
    // picture loaded, the photo callback is never called.
    PaintEditor(screen, *f, look, EditorPaint{false, false, 1.0, {0, 600, 400, 1000}, nullptr},
                photo);
    EXPECT_EQ(screen.Calls().front(), "fill 0 600 400 1000 #000000");
    EXPECT_TRUE(screen.Only("pen solid 1 #80FF00").empty()) << "grid off";
    EXPECT_EQ(photos, 0) << "no photo loaded";

    RecordingCanvas paper;
    // On paper nothing is filled, the grid comes first, and scale 2 doubles its extent to 2000.
    PaintEditor(paper, *f, look, EditorPaint{true, true, 2.0, {}, nullptr}, photo);
    EXPECT_TRUE(paper.Only("fill").empty());
    EXPECT_EQ(paper.Calls().front(), "pen solid 1 #80FF00");
    EXPECT_EQ(paper.Calls()[2], "line 0 2000");
}

TEST(EditorDrawTest, TheMeasuresMarksLieBetweenTheGridAndTheProfileAtTheScale) {
    DocFixture f;
    AddPoints(*f, {{10, 10}});
    EditorLook look;
    look.penSize = 3;
    // Bands at 100.0 and 60.5 land at y 200 and 121 at scale 2; the wall from (20.6, 30.2) to
    // (20.6, 80.9) truncates to 41, 60 and 41, 161, and is dashed with pen width 3.
    const EditorOverlay overlay{{{{20.6, 30.2}, {20.6, 80.9}}, {{5.0, 5.0}}}, {100.0, 60.5}};
    RecordingCanvas paper;
    PaintEditor(paper, *f, look, EditorPaint{true, true, 2.0, {}, &overlay}, {});
    const std::vector<std::string>& calls = paper.Calls();
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    // Bands across the area, then the wall dashed with the curve's width; a
    // piece of one point draws nothing.
    const std::vector<std::string> marks{
        "pen solid 1 #E8C8C8", "move 0 200",         "line 2000 200", "move 0 121",
        "line 2000 121",       "pen dash 3 #E06000", "move 41 60",    "line 41 161"};
    const auto first = at(marks.front());
    ASSERT_LT(first, static_cast<std::ptrdiff_t>(calls.size()));
    EXPECT_EQ(std::vector<std::string>(calls.begin() + first, calls.begin() + first + 8), marks);
    EXPECT_GT(first, at("pen solid 1 #80FF00")) << "over the grid";
    EXPECT_LE(first + 8, at("bk #FFFFFF")) << "under the profile";

    // Without marks nothing of them is drawn.
    RecordingCanvas screen;
    const EditorOverlay none;
    PaintEditor(screen, *f, look, EditorPaint{false, false, 1.0, {0, 0, 10, 10}, &none}, {});
    EXPECT_TRUE(screen.Only("pen dash").empty());
    EXPECT_TRUE(screen.Only("pen solid 1 #E8C8C8").empty());
}

TEST(EditorDrawTest, PrintScale) {
    struct Case {
        int w, h, maxX, maxY;
        double scale;
    };
    // The cases show the quotients truncated: 4800/500 gives 9 and 6600/250 gives 26, and the
    // smaller, times 0.95, is the scale; 4800/9600 would truncate to 0, so the exact 0.5 is used.
    for (const Case& c :
         {Case{4800, 6600, 500, 250, 0.95 * 9}, Case{4800, 6600, 250, 500, 0.95 * 13},
          Case{4800, 6600, 1, 1, 0.95 * 4800},
          // Larger than the page: shrunk to fit rather than drawn at 0.
          Case{4800, 6600, 9600, 100, 0.95 * 0.5}}) {
        EXPECT_DOUBLE_EQ(EditorPrintScale(c.w, c.h, c.maxX, c.maxY), c.scale)
            << c.w << "x" << c.h << " " << c.maxX << "," << c.maxY;
    }
    DocFixture f;
    AddPoints(*f, {{500, 100}, {200, 250}});
    // The profile's extents are 500 by 250, as in the first case, so the scale is 0.95 * 9.
    const double scale = EditorPrintScale(4800, 6600, f->MaxX(), f->MaxY());
    EXPECT_DOUBLE_EQ(scale, 8.55);
    // 0.95 * 9 lies just below 8.55, so the truncated coordinates do too.
    RecordingCanvas canvas;
    DrawEditorProfile(canvas, *f, EditorLook{}, scale);
    EXPECT_EQ(canvas.Only("ellipse").back(), MarkerAt(1709, 2137));
    // 500 * 8.55 and 100 * 8.55 come out just below 4275 and 855 and truncate to 4274 and 854.
    EXPECT_EQ(canvas.Only("move").front(), "move 4274 854");
}

TEST(EditorDrawTest, StoredLookRoundTripsAndFallsBackOnGarbage) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadEditorLook(store), EditorLook{});
    const EditorLook custom{0x102030, 0x405060, 0x708090, 7, 25};
    WriteEditorLook(store, custom);
    EXPECT_EQ(ReadEditorLook(store), custom);
    // Each garbage value falls back on its own: pen size 0 gives 2, grid size 501 gives 10,
    // background -1 gives white and an unparsable pen colour gives black, while the untouched grid
    // colour keeps its custom value.
    store.WriteString("Settings", "PenSize", "0");
    store.WriteString("Settings", "GridSize", "501");
    store.WriteString("Settings", "BGcolor", "-1");
    store.WriteString("Settings", "PENcolor", "abc");
    const EditorLook read = ReadEditorLook(store);
    EXPECT_EQ(read.penSize, 2);
    EXPECT_EQ(read.gridSize, 10);
    EXPECT_EQ(read.background, 0xFFFFFFu);
    EXPECT_EQ(read.pen, 0u);
    EXPECT_EQ(read.grid, 0x708090u);
}

}  // namespace
}  // namespace orvanel::test
