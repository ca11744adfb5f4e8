// The document's commands: enable and check rules, the handlers the core
// runs, the status panes and the Settings flow.
#include "document/commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/edit_tools.h"
#include "preview/camera.h"
#include "resources/ids.h"
#include "tests/support/test_doubles.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

// Stub picture that always reports itself loaded at 800 by 600; assigning one to m_picture is what
// turns the photo commands on in these tests.
class LoadedPhoto final : public PhotoImage {
public:
    bool IsLoaded() const override { return true; }
    int Width() const override { return 800; }
    int Height() const override { return 600; }
};

class CommandsTest : public ::testing::Test {
protected:
    // Run goes through the same dispatcher the application uses; Rule rebuilds the context from
    // the live document and tools each time, so it reflects every change made earlier in the test.
    CommandOutcome Run(Command c) { return RunDocumentCommand(c, *f, tools, host); }
    CommandState Rule(Command c) { return CommandRule(c, CommandContextOf(*f, tools)); }

    DocFixture f;
    NullToolsOwner owner;
    // Members are built in declaration order, so f and owner exist before tools binds to them;
    // moving this line above them would bind it to unconstructed objects.
    EditTools tools{*f, owner};
    RecordingCommandHost host;
};

// --- rules

TEST(CommandRuleTest, EnableAndCheckRules) {
    CommandContext none;
    CommandContext three;
    three.nPoints = 3;
    CommandContext photo;
    photo.bPhotoLoaded = true;
    photo.bPhotoHidden = true;
    photo.nTool = id::kToolIdDragPhoto;
    CommandContext one;
    one.nPoints = 1;
    // A copy of one that differs only in the ruler flag, so the GoldenRatio cases show that the
    // visible ruler, not the point count, both enables and checks it.
    CommandContext ruler = one;
    ruler.bRulerVisible = true;
    CommandContext views;
    views.bGrid = true;
    views.bShowGridPlane = true;
    views.bSmooth = true;
    views.bSiblingFound = true;
    views.bCanUndo = true;
    views.bCanRedo = true;
    // on and off leave the middle flag false, while every tool and toggle case below expects it
    // true, whether enabled or not.
    const CommandState on{true, false, false};
    const CommandState off{false, false, false};
    // Each case holds a reference to one of the contexts above rather than a copy, so the array
    // must not outlive them.
    const struct {
        Command command;
        const CommandContext& context;
        CommandState state;
    } cases[] = {
        {Command::Undo, none, off},
        {Command::Undo, views, on},
        {Command::Redo, none, off},
        {Command::Redo, views, on},
        {Command::Copy, views, off},
        {Command::OpenCloseProfile, one, off},
        {Command::OpenCloseProfile, three, on},
        {Command::ToolPencil, none, {true, true, true}},
        {Command::ToolPencil, photo, {true, true, false}},
        {Command::ToolMove, none, {true, true, false}},
        {Command::ToolInsert, none, {true, true, false}},
        {Command::ToolDragPhoto, none, {false, true, false}},
        {Command::ToolDragPhoto, photo, {true, true, true}},
        {Command::PhotoProperties, none, off},
        {Command::PhotoProperties, photo, on},
        {Command::PhotoRemove, none, off},
        {Command::PhotoRemove, photo, on},
        {Command::PhotoHide, none, {false, true, false}},
        {Command::PhotoHide, photo, {true, true, true}},
        {Command::CalibratePhoto, none, off},
        {Command::CalibratePhoto, photo, on},
        {Command::PrintTemplate, none, off},
        {Command::PrintTemplate, one, on},
        {Command::PhotoAdd, none, on},
        {Command::ToggleGrid, none, {true, true, false}},
        {Command::ToggleGrid, views, {true, true, true}},
        {Command::ViewGridPlane, none, {true, true, false}},
        {Command::ViewGridPlane, views, {true, true, true}},
        {Command::ToggleSmoothing, none, {true, true, false}},
        {Command::ToggleSmoothing, views, {true, true, true}},
        {Command::Transfer, none, off},
        {Command::Transfer, views, on},
        {Command::GoldenRatio, one, {false, true, false}},
        {Command::GoldenRatio, ruler, {true, true, true}},
        {Command::GoldenRatio, three, {true, true, false}},
        {Command::SelectAll, none, on},
        {Command::Settings, none, on},
        {Command::FlipNormals, none, on},
    };
    // The enum is streamed as an integer so that a failing case names its command.
    for (const auto& c : cases) {
        EXPECT_EQ(CommandRule(c.command, c.context), c.state)
            << "command " << static_cast<int>(c.command);
    }
}

TEST_F(CommandsTest, TheRulesFollowTheDocument) {
    EXPECT_FALSE(Rule(Command::Undo).enabled);  // one state after start-up
    AddPoints(*f, {{1, 1}, {2, 2}});
    EXPECT_TRUE(Rule(Command::Undo).enabled);
    // Two points are one short of the three that OpenCloseProfile needs.
    EXPECT_FALSE(Rule(Command::OpenCloseProfile).enabled);
    f->AppendPoint(3, 3);
    EXPECT_TRUE(Rule(Command::OpenCloseProfile).enabled);
    f->ToggleClosed();
    EXPECT_TRUE(Rule(Command::OpenCloseProfile).enabled);  // open or closed
    // DragPhoto depends only on a loaded picture; m_picture starts without one.
    EXPECT_FALSE(Rule(Command::ToolDragPhoto).enabled);
    f->m_picture = std::make_unique<LoadedPhoto>();
    EXPECT_TRUE(Rule(Command::ToolDragPhoto).enabled);
}

// --- handlers

TEST_F(CommandsTest, ADisabledCommandDoesNothing) {
    // A disabled command must leave every observable effect untouched: view updates, the hidden
    // flag and, further down, the undo state count.
    const int updates = f.view.updates;
    EXPECT_EQ(Run(Command::Undo), CommandOutcome::Disabled);
    EXPECT_EQ(Run(Command::Copy), CommandOutcome::Disabled);
    EXPECT_EQ(Run(Command::PhotoHide), CommandOutcome::Disabled);
    EXPECT_EQ(f.view.updates, updates);
    EXPECT_FALSE(f->m_bPhotoHidden);
    // Two points keep OpenCloseProfile disabled, and the unchanged count shows that no undo state
    // was pushed before the refusal.
    AddPoints(*f, {{1, 1}, {2, 2}});
    const auto states = f->UndoStateCount();
    EXPECT_EQ(Run(Command::OpenCloseProfile), CommandOutcome::Disabled);
    EXPECT_EQ(f->UndoStateCount(), states);
}

TEST_F(CommandsTest, TheToolCommandsSetTheEditorsTool) {
    const struct {
        Command command;
        int tool;
    } cases[] = {{Command::ToolMove, id::kToolIdMove},
                 {Command::ToolInsert, id::kToolIdInsert},
                 {Command::ToolPencil, id::kToolIdPencil}};
    // Each tool command sets the editor's tool, and the rule reads that tool back through the
    // context, so it reports the command as checked.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command), CommandOutcome::Done);
        EXPECT_EQ(tools.GetTool(), c.tool);
        EXPECT_TRUE(Rule(c.command).checked);
    }
    // Without a loaded picture the drag tool is refused and the previous tool stays.
    EXPECT_EQ(Run(Command::ToolDragPhoto), CommandOutcome::Disabled);
    f->m_picture = std::make_unique<LoadedPhoto>();
    EXPECT_EQ(Run(Command::ToolDragPhoto), CommandOutcome::Done);
    EXPECT_EQ(tools.GetTool(), id::kToolIdDragPhoto);
}

// Flipping normals changes only how the views draw, so it costs one view update but adds no undo
// state and leaves the document unmodified.
TEST_F(CommandsTest, FlipNormalsUpdatesTheViewsWithoutAnUndoStep) {
    const auto states = f->UndoStateCount();
    const int updates = f.view.updates;
    EXPECT_EQ(Run(Command::FlipNormals), CommandOutcome::Done);
    EXPECT_TRUE(f->m_bFlipNormals);
    EXPECT_EQ(f.view.updates, updates + 1);
    EXPECT_EQ(f->UndoStateCount(), states);
    EXPECT_FALSE(f->IsModified());
}

TEST_F(CommandsTest, HideAndRemoveThePhoto) {
    f->m_picture = std::make_unique<LoadedPhoto>();
    // A rectangle is set so the check below can show that removing the photo leaves it as it was.
    f->m_rcPhoto = {0, 400, 800, 1000};
    EXPECT_EQ(Run(Command::PhotoHide), CommandOutcome::Done);
    EXPECT_TRUE(Rule(Command::PhotoHide).checked);
    // Removal asks the host to switch to the pencil by posting a command, rather than setting the
    // tool itself.
    EXPECT_EQ(Run(Command::PhotoRemove), CommandOutcome::Done);
    EXPECT_EQ(host.posted, (std::vector<Command>{Command::ToolPencil}));
    EXPECT_EQ(f->m_rcPhoto, (IntRect{0, 400, 800, 1000}));
    // Once the picture is gone, every photo command is disabled, hidden or not.
    for (Command c : {Command::ToolDragPhoto, Command::PhotoProperties, Command::PhotoRemove,
                      Command::PhotoHide}) {
        EXPECT_FALSE(Rule(c).enabled) << static_cast<int>(c);
    }
}

// The hit at (50, 50) finds the middle point, and the anchor and delete commands that follow act
// on that point, index 1.
TEST_F(CommandsTest, TheContextMenuPointCommandsActOnTheMenuPoint) {
    AddPoints(*f, {{10, 10}, {50, 50}, {90, 10}});
    ASSERT_NE(f->HitTestMenuPoint(50, 50), nullptr);
    EXPECT_EQ(Run(Command::AnchorMenuPoint), CommandOutcome::Done);
    EXPECT_TRUE(PointAt(*f, 1)->bAnchor);
    EXPECT_EQ(Run(Command::DeleteMenuPoint), CommandOutcome::Done);
    EXPECT_EQ(PointsOf(*f), (std::vector<XY>{{10, 10}, {90, 10}}));
}

// These commands return NotHandled even where their rule would disable them, for example
// PhotoProperties and CalibratePhoto with no photo loaded, so the application decides what to do.
TEST_F(CommandsTest, DialogAndViewCommandsAreLeftToTheApplication) {
    for (Command c : {Command::Settings, Command::PhotoAdd, Command::PhotoProperties,
                      Command::ToggleGrid, Command::ToggleSmoothing, Command::ViewGridPlane,
                      Command::Transfer, Command::ExportPov, Command::GoldenRatio, Command::FileNew,
                      Command::Dimensions, Command::CalibratePhoto, Command::MenuPointProperties,
                      Command::PrintTemplate, Command::ExportSvg, Command::ExportDxf}) {
        EXPECT_EQ(Run(c), CommandOutcome::NotHandled) << static_cast<int>(c);
    }
}

// --- panes

TEST_F(CommandsTest, ThePointsAndPolygonsPanes) {
    // The section and preview step counts are set explicitly so the expected polygon counts do not
    // rest on stored defaults; three points give no polygons and five give 230.
    f->m_nSections = 24;
    f->m_nPreviewSteps = 5;
    AddPoints(*f, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(PointsPaneText(*f), "Points: 3");
    EXPECT_EQ(PolygonsPaneText(*f), "Polygons: 0");
    AddPoints(*f, {{4, 4}, {5, 5}});
    EXPECT_EQ(PointsPaneText(*f), "Points: 5");
    EXPECT_EQ(PolygonsPaneText(*f), "Polygons: 230");
}

// --- the Settings flow

class RecordingViews final : public SettingsFlowViews {
public:
    // Keeps the document so the toggle can record its section count at the moment it is called.
    explicit RecordingViews(const CTavrinEditorDoc& doc) : m_doc(doc) {}
    EditorLook GetEditorLook() const override { return editor; }
    void SetEditorLook(const EditorLook& look) override {
        editor = look;
        calls.push_back("editor");
    }
    PreviewLook GetPreviewLook() const override { return preview; }
    void SetPreviewLook(const PreviewLook& look) override {
        preview = look;
        calls.push_back("preview");
    }
    bool IsPreviewSmooth() const override { return smooth; }
    void TogglePreviewSmoothing() override {
        smooth = !smooth;
        // The document's values are in place before the preview rebuilds.
        calls.push_back("toggle with " + std::to_string(m_doc.m_nSections) + " sections");
    }
    void ResetPreviewGLState() override { calls.push_back("reset"); }

    // These starting looks are the source of the editor and preview values the Settings sheet is
    // expected to show.
    EditorLook editor{
        .background = 0xFFFFFF, .pen = 0x000000, .grid = 0x80FF00, .penSize = 2, .gridSize = 10};
    PreviewLook preview{.background = 0x404040,
                        .gridPlane = 0x00FF00,
                        .object = 0x808080,
                        .frontLight = 0xFFFFFF,
                        .backLight = 0x0000FF,
                        .frontLightPos = 2,
                        .backLightPos = 5};
    bool smooth = false;
    std::vector<std::string> calls;

private:
    // Held by reference, so the document must outlive this object.
    const CTavrinEditorDoc& m_doc;
};

// Stands in for the modal Settings sheet: it records the title and the values it was given,
// applies an optional edit, then returns ok to act as OK or Cancel.
class FakeSheet final : public SettingSheetRunner {
public:
    bool RunModal(std::string_view t, SettingSheetValues& values) override {
        title = t;
        // Copied before the edit runs, so it holds what the flow filled in, not what the user
        // changed.
        shown = values;
        if (edit) edit(values);
        return ok;
    }
    bool ok = true;
    std::function<void(SettingSheetValues&)> edit;
    std::string title;
    SettingSheetValues shown;
};

TEST_F(CommandsTest, TheSheetIsFilledFromTheViewsAndTheDocument) {
    RecordingViews views(*f);
    FakeSheet sheet;
    sheet.ok = false;
    f->m_fExtrusionHeight = 1.25f;
    EXPECT_FALSE(RunSettingsFlow(*f, views, sheet));
    EXPECT_EQ(sheet.title, "Settings...");
    const SettingSheetValues& v = sheet.shown;
    // The editor page takes pen, grid and background colours, grid size 10, editor steps 10, pen
    // size 2 and undo levels 4; the preview page lists the back light before the front light, so
    // 0x0000FF precedes 0xFFFFFF and position 5 precedes 2.
    EXPECT_EQ(v.editor, (EditorSettingPageValues{0x000000, 0x80FF00, 0xFFFFFF, 10, 10, 2, 4}));
    EXPECT_EQ(v.object, (ObjectPageValues{0x808080, 5, 24, 1.25f, false}));
    EXPECT_EQ(v.preview, (PreviewPageValues{0x404040, 0x00FF00, 0x0000FF, 0xFFFFFF, 5, 2}));
}

TEST_F(CommandsTest, CancelChangesNothing) {
    RecordingViews views(*f);
    FakeSheet sheet;
    sheet.ok = false;
    // The edits are made but the sheet returns false, so none of them may reach the views or the
    // document.
    sheet.edit = [](SettingSheetValues& v) {
        v.editor.m_clrPen = 0x0000FF;
        v.object.m_nSections = 100;
        v.object.m_bSmooth = true;
    };
    const int updates = f.view.updates;
    EXPECT_FALSE(RunSettingsFlow(*f, views, sheet));
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(f->m_nSections, 24);
    EXPECT_EQ(views.editor.pen, 0x000000u);
    EXPECT_EQ(f.view.updates, updates);
}

TEST_F(CommandsTest, OkCopiesBackInOrderAndTogglesTheShadingOnlyWhenItChanged) {
    // The views start unsmoothed, so passing true changes the shading and must cause one toggle,
    // while false leaves it as it was and must cause none.
    for (bool changeShading : {true, false}) {
        SCOPED_TRACE(changeShading);
        RecordingViews views(*f);
        FakeSheet sheet;
        sheet.edit = [&](SettingSheetValues& v) {
            v.editor.m_clrPen = 0x0000FF;
            v.editor.m_nPenSize = 4;
            v.editor.m_nEditorSteps = 20;
            v.editor.m_nUndoLevels = 9;
            v.object.m_nSections = 100;
            v.object.m_nPreviewSteps = 40;
            v.object.m_clrObject = 0x123456;
            v.object.m_bSmooth = changeShading;
            v.preview.m_nFrontLightPos = 0;
        };
        const auto states = f->UndoStateCount();
        const int updates = f.view.updates;
        EXPECT_TRUE(RunSettingsFlow(*f, views, sheet));
        if (changeShading) {
            // The editor look is written first, then the toggle runs with the document already
            // holding 100 sections, then the preview look, then the GL state reset.
            EXPECT_EQ(views.calls, (std::vector<std::string>{"editor", "toggle with 100 sections",
                                                             "preview", "reset"}));
        } else {
            EXPECT_EQ(views.calls, (std::vector<std::string>{"editor", "preview", "reset"}));
        }
        EXPECT_EQ(views.smooth, changeShading);
        EXPECT_EQ(views.editor, (EditorLook{.background = 0xFFFFFF,
                                            .pen = 0x0000FF,
                                            .grid = 0x80FF00,
                                            .penSize = 4,
                                            .gridSize = 10}));
        EXPECT_EQ(views.preview.object, 0x123456u);
        EXPECT_EQ(views.preview.frontLightPos, 0);
        EXPECT_EQ(f->m_nEditorSteps, 20);
        EXPECT_EQ(f->GetUndoLevels(), 9);
        EXPECT_EQ(f->m_nPreviewSteps, 40);
        EXPECT_EQ(f->m_nSections, 100);
        // Applying the settings costs one view update but no undo state and does not mark the
        // document modified.
        EXPECT_EQ(f.view.updates, updates + 1);
        EXPECT_EQ(f->UndoStateCount(), states);
        EXPECT_FALSE(f->IsModified());
        f->m_nSections = 24;
    }
}

}  // namespace
}  // namespace orvanel::test
