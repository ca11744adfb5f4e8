// The measures panel, the inner wall and the segmented rings' cut list in the
// real program: figures that follow edits, the dashed wall on screen and on
// paper, the cut list saved as the core writes it.
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/measures_panel.h"
#include "app/rings_dialog.h"
#include "editor/dc_canvas.h"
#include "editor/editor_view.h"
#include "resources/wx_commands.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/modal_driver.h"

namespace orvanel::gui {
namespace {

// Every helper assumes StartWithCup or Start has already run, so that frame, the view, the
// document and the panel exist.
class MeasuresTest : public GuiTest {
protected:
    // The cup of the fixture all in the editor's window.
    void StartWithCup() {
        Start(Fixture("tall_cup.lum"));
        // The waits that follow need a window large enough for the whole cup. Scrolling to the
        // origin lets document positions be mapped to screen pixels through CalcScrolledPosition
        // alone.
        frame->SetSize(wxSize(1200, 900));
        ASSERT_TRUE(WaitFor([this] { return View().GetClientSize().y >= 560; }));
        View().Scroll(0, 0);
        WaitSettled();
    }
    CTavrinEditorView& View() { return *frame->EditorView(); }
    CTavrinEditorDoc& Doc() { return *App().Document(); }
    CMeasuresPanel& Panel() { return *frame->MeasuresPanel(); }
    // Types into a field of the panel and presses Enter.
    void Type(int id, std::string_view text) {
        // The cast assumes the id names a text control. ChangeValue sends no text event, so Enter
        // is sent by hand to make the panel take the value, and Pump lets that event run.
        auto* field = static_cast<wxTextCtrl*>(Panel().FindWindow(id));
        field->ChangeValue(wxString::FromUTF8(text.data(), text.size()));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
        enter.SetEventObject(field);
        field->ProcessWindowEvent(enter);
        Pump();
    }
    // Runs the same measure and text functions the panel uses, on the current document and panel
    // inputs. The pointer to member picks which figure to return.
    std::string Expected(std::string MeasureTexts::*figure) {
        return MeasureTextsOf(MeasureVessel(Doc(), Doc().m_units, Panel().Inputs().measure),
                              Doc().m_units.display).*
               figure;
    }
    // Pixels of the colour in the editor's window on the screen.
    int EditorPixels(Colour colour) {
        const wxImage shot = Screenshot();
        const wxSize size = View().GetClientSize();
        const wxPoint centre = View().ClientToScreen(wxPoint(size.x / 2, size.y / 2));
        // Counts pixels within colour tolerance 24, inside a circle around the view's centre whose
        // radius is half the smaller client side less 2.
        return CountNear(shot, centre, std::min(size.x, size.y) / 2 - 2, ToWx(colour), 24);
    }
};

TEST_F(MeasuresTest, ThePanelsFiguresFollowAnEditAndItsUndo) {
    StartWithCup();
    // Unit size 0.5 with millimetre display, the same as "--unit-size 0.5" in the cut-list test.
    Doc().m_units = {0.5, DisplayUnit::Millimetre};
    UpdateUi();
    EXPECT_FALSE(MenuChecked(WxIdOf(Command::ViewMeasures)));
    // Menu mnemonics taken from the command table: &View, then &Measures.
    ChooseFromMenus("vm");
    ASSERT_TRUE(WaitFor([this] { return Panel().IsShownOnScreen(); }));
    UpdateUi();
    EXPECT_TRUE(MenuChecked(WxIdOf(Command::ViewMeasures)));
    EXPECT_TRUE(Panel().IsShownOnScreen());
    Type(CMeasuresPanel::kWallField, "5");
    Type(CMeasuresPanel::kBaseField, "10");
    EXPECT_EQ(Panel().Inputs().measure.wallMm, 5.0);

    const std::string before = Expected(&MeasureTexts::capacity);
    // Without this check, two "-" texts would match and the test would pass without measuring
    // anything.
    EXPECT_NE(before, "-");
    ASSERT_TRUE(WaitFor([&] { return Panel().Shown().capacity == before; }))
        << Panel().Shown().capacity << " / " << before;
    EXPECT_EQ(Panel().Shown().height, Expected(&MeasureTexts::height));

    // The rim pulled out: a wider cup holds more.
    const ProfilePoint* rim = Doc().GetHead()->Next();
    // The moved point keeps its anchor flag. Expected is then recomputed from the edited document.
    ASSERT_TRUE(Doc().PlacePoint(rim, rim->x + 40, rim->y, rim->bAnchor));
    const std::string wider = Expected(&MeasureTexts::capacity);
    EXPECT_NE(wider, before);
    EXPECT_TRUE(WaitFor([&] { return Panel().Shown().capacity == wider; }))
        << Panel().Shown().capacity << " / " << wider;
    Choose(Command::Undo);
    EXPECT_TRUE(WaitFor([&] { return Panel().Shown().capacity == before; }))
        << Panel().Shown().capacity << " / " << before;

    // A refused value leaves the last good one, and says why.
    Type(CMeasuresPanel::kShrinkageField, "80");
    EXPECT_EQ(App().prompter.Texts(),
              (std::vector<std::string>{"Enter a number between 0 and 50."}));
    EXPECT_EQ(Panel().Inputs().measure.shrinkagePct, 0.0);

    // The inputs and the panel's place are stored.
    const StoredMeasureInputs stored = ReadMeasureInputs(*App().Settings());
    EXPECT_EQ(stored.measure.wallMm, 5.0);
    EXPECT_EQ(stored.measure.baseMm, 10.0);
    EXPECT_EQ(
        App().Settings()->GetInt(measures_panel_keys::kSection, measures_panel_keys::kShown, 0), 1);
}

TEST_F(MeasuresTest, TheInnerWallIsDrawnDashedOnScreenAndOnPaper) {
    StartWithCup();
    // The DC lives in its own block so that it lets go of the bitmap before ConvertToImage reads
    // it.
    const auto printed = [this] {
        wxBitmap page(600, 800, 24);
        {
            wxMemoryDC dc(page);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            View().RenderPrintPage(dc, page.GetSize());
        }
        const wxImage image = page.ConvertToImage();
        return CountNear(image, {300, 400}, 300, ToWx(kInnerWallColour), 24);
    };
    // Before a wall thickness is typed, neither the screen nor the page shows any inner-wall
    // colour.
    EXPECT_EQ(EditorPixels(kInnerWallColour), 0);
    EXPECT_EQ(printed(), 0);

    ChooseFromMenus("vm");
    ASSERT_TRUE(WaitFor([this] { return Panel().IsShownOnScreen(); }));
    Type(CMeasuresPanel::kWallField, "8");
    WaitSettled();
    const int dashed = EditorPixels(kInnerWallColour);
    EXPECT_GT(dashed, 100);
    EXPECT_GT(printed(), 100);

    // Dashed: along the wall the colour comes and goes.
    const auto measures = MeasureVessel(Doc(), Doc().m_units, Panel().Inputs().measure);
    ASSERT_TRUE(measures);
    ASSERT_FALSE(measures->innerWall.empty());
    const std::vector<OutlinePoint>& wall = measures->innerWall.front();
    const wxImage shot = Screenshot();
    // Every pixel's step along the middle of each piece of the wall.
    int along = 0, coloured = 0;
    // Samples the middle half of each wall segment in steps of one editor unit. A segment 40 units
    // long is sampled at k = 10 to 29, which is 20 points.
    for (std::size_t i = 0; i + 1 < wall.size(); ++i) {
        const OutlinePoint a = wall[i], b = wall[i + 1];
        const double length = Doc().m_units.FromMillimetres(std::hypot(b.x - a.x, b.y - a.y));
        for (int k = static_cast<int>(length / 4); k < static_cast<int>(length * 3 / 4); ++k) {
            const double t = k / length;
            const wxPoint at = View().ClientToScreen(View().CalcScrolledPosition(
                wxPoint(static_cast<int>(Doc().m_units.FromMillimetres(a.x + t * (b.x - a.x))),
                        static_cast<int>(Doc().m_units.FromMillimetres(a.y + t * (b.y - a.y))))));
            ++along;
            coloured += CountNear(shot, at, 1, ToWx(kInnerWallColour), 24) > 0;
        }
    }
    // A dashed line colours some of the samples but not all, so a solid line or a missing line
    // both fail.
    EXPECT_GT(coloured, along / 4) << coloured << " of " << along;
    EXPECT_LT(coloured, along) << coloured << " of " << along;

    // A wall thickness of 0 removes the inner wall from the view.
    Type(CMeasuresPanel::kWallField, "0");
    WaitSettled();
    EXPECT_EQ(EditorPixels(kInnerWallColour), 0);
}

std::string TextOf(const std::filesystem::path& path) {
    // Binary mode, so line endings are compared exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the command line prints for the arguments, a line at a time.
std::string CommandLineOutput(const std::vector<std::string>& args) {
    // Each argument is quoted, so a path with spaces stays one argument. A synchronous wxExecute
    // returns the exit code, and 0 is expected.
    wxString command = wxString::FromUTF8(ORVANEL_BINARY_DIR "/orvanel");
    for (const std::string& a : args) command += " \"" + wxString::FromUTF8(a) + "\"";
    wxArrayString output, errors;
    EXPECT_EQ(wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NOEVENTS), 0) << command;
    std::string text;
    // wxExecute splits the output into lines, so each line gets "\n" back before the text is
    // compared with the file.
    for (const wxString& line : output) text += line.utf8_string() + "\n";
    return text;
}

TEST_F(MeasuresTest, TheCutListSavesTheCoresCsvAndShowsTheBandsWhileOpen) {
    StartWithCup();
    Doc().m_units = {0.5, DisplayUnit::Millimetre};
    ChooseFromMenus("vm");
    ASSERT_TRUE(WaitFor([this] { return Panel().IsShownOnScreen(); }));
    Type(CMeasuresPanel::kWallField, "6");
    Type(CMeasuresPanel::kBaseField, "12");
    WaitSettled();
    // No ring bands show before the rings dialog opens.
    EXPECT_EQ(EditorPixels(kRingBandColour), 0);

    const std::filesystem::path out =
        std::filesystem::path(testing::TempDir()) / "orvanel_cut_list.csv";
    std::filesystem::remove(out);
    int bandsWhileOpen = 0;
    bool saved = false;
    RingInputs used;
    // Runs while the rings dialog is modal. It sets the fields, applies them, measures the bands,
    // saves the CSV and closes the dialog.
    ModalDriver<CDlgRings> rings([&](CDlgRings& dialog) {
        auto& height = *static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgRings::kRingHeightField));
        auto& segments = *static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgRings::kSegmentsField));
        height.ChangeValue("25");
        segments.ChangeValue("16");
        EXPECT_TRUE(dialog.ApplyFields());
        used = dialog.Inputs();
        WaitSettled();
        bandsWhileOpen = EditorPixels(kRingBandColour);
        // On the first call the path is set and false is returned; a later call that finds the
        // path in place ends the dialog with OK.
        ModalDriver<wxFileDialog> file([&](wxFileDialog& d) {
            if (d.GetPath() != wxString::FromUTF8(out.string())) {
                d.SetPath(wxString::FromUTF8(out.string()));
                return false;
            }
            d.EndModal(wxID_OK);
            return true;
        });
        saved = dialog.SaveCsv();
        EXPECT_TRUE(file.Done());
        dialog.EndModal(wxID_CLOSE);
        return true;
    });
    // Menu mnemonics: &Tools, then Segmented &Rings.
    ChooseFromMenus("tr");
    EXPECT_TRUE(WaitFor([&] { return rings.Done(); }));
    EXPECT_TRUE(saved);
    EXPECT_GT(bandsWhileOpen, 50);

    EXPECT_EQ(used.ringHeightMm, 25.0);
    EXPECT_EQ(used.segments, 16);
    // Recomputes the cut list from the same inputs, so the saved file must match the core's CSV
    // byte for byte.
    const std::vector<Ring> cut = CutRings(Doc(), Doc().m_units, Panel().Inputs().measure, used);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(TextOf(out), RingsCsv(cut));
    // The command line gives the same list for the same values.
    EXPECT_EQ(TextOf(out), CommandLineOutput({"--cut-list", Fixture("tall_cup.lum").string(),
                                              "--ring-height", "25", "--segments", "16", "--wall",
                                              "6", "--base", "12", "--unit-size", "0.5"}));
    // The dialog's values are kept, and the bands go with it.
    EXPECT_EQ(ReadMeasureInputs(*App().Settings()).rings.ringHeightMm, 25.0);
    EXPECT_EQ(ReadMeasureInputs(*App().Settings()).rings.segments, 16);
    WaitSettled();
    // Once the dialog is closed the bands are gone, and no message was shown during the whole
    // test.
    EXPECT_EQ(EditorPixels(kRingBandColour), 0);
    EXPECT_TRUE(App().prompter.Texts().empty());
}

}  // namespace
}  // namespace orvanel::gui
