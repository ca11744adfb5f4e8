// Undo and redo by whole-document snapshots.
#include <gtest/gtest.h>

#include "tests/support/test_doubles.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

// Each test gets a fresh fixture, and doc is bound to the document inside f. This works only
// because f is declared first, so it is built before doc is initialized.
class UndoTest : public ::testing::Test {
protected:
    DocFixture f;
    CTavrinEditorDoc& doc = *f;
    int Points() const { return doc.GetPointCount(); }
};

// With the default depth of four, six appends keep five states: the current one and four to go
// back to. Undo therefore walks 6, 5, 4, 3 and 2 points, and then stops.
TEST_F(UndoTest, KeepsFiveStatesSoFourStepsUndo) {
    for (int i = 0; i < 6; ++i) doc.AppendPoint(i, i);
    EXPECT_EQ(doc.UndoStateCount(), 5u);
    for (int expected : {5, 4, 3, 2}) {
        ASSERT_TRUE(doc.CanUndo());
        doc.OnEditUndo();
        EXPECT_EQ(Points(), expected);
    }
    EXPECT_FALSE(doc.CanUndo());
    const int updates = f.view.updates;
    doc.OnEditUndo();  // nothing left: only the redraw
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(f.view.updates, updates + 1);
    // Redo climbs back through the same four states to all six points, after which nothing is left
    // to redo.
    for (int expected : {3, 4, 5, 6}) {
        doc.OnEditRedo();
        EXPECT_EQ(Points(), expected);
    }
    EXPECT_FALSE(doc.CanRedo());
}

// For depth d, d + 3 appends keep d + 1 states and allow exactly d undos. With d = 1 that is 4
// appends, 2 states and one undo down to 3 points. With d = 50 it is 53 appends, 51 states and 50
// undos, again down to 3.
TEST(UndoDepthTest, EachDepthUndoesThatManyStepsAndNoMore) {
    for (const int levels : {0, 1, 50}) {  // 0: never set, the stored default of four
        SCOPED_TRACE(levels);
        DocFixture f;
        if (levels != 0) f->SetUndoLevels(levels);
        const int depth = levels != 0 ? levels : 4;
        EXPECT_EQ(f->GetUndoLevels(), depth);
        const int edits = depth + 3;
        for (int i = 0; i < edits; ++i) f->AppendPoint(i, i);
        EXPECT_EQ(f->UndoStateCount(), static_cast<std::size_t>(depth + 1));
        for (int i = 0; i < depth; ++i) {
            ASSERT_TRUE(f->CanUndo());
            f->OnEditUndo();
        }
        EXPECT_FALSE(f->CanUndo());
        EXPECT_EQ(f->GetPointCount(), edits - depth);
        for (int i = 0; i < depth; ++i) f->OnEditRedo();
        EXPECT_EQ(f->GetPointCount(), edits);
    }
}

TEST(UndoDepthTest, LoweringTakesEffectAtTheNextStepAndDropsTheOldest) {
    DocFixture f;
    f->SetUndoLevels(50);
    for (int i = 0; i < 10; ++i) f->AppendPoint(i, i);
    f->SetUndoLevels(2);
    EXPECT_EQ(f->UndoStateCount(), 11u);  // nothing is lost before the next step
    f->AppendPoint(10, 10);
    // The append brings the stack down to depth + 1 = 3 states, holding 11, 10 and 9 points, so
    // two undos reach 9.
    EXPECT_EQ(f->UndoStateCount(), 3u);
    f->OnEditUndo();
    f->OnEditUndo();
    EXPECT_FALSE(f->CanUndo());
    EXPECT_EQ(f->GetPointCount(), 9);  // the newest two steps were kept
    f->OnEditRedo();
    f->OnEditRedo();
    EXPECT_EQ(f->GetPointCount(), 11);
    // Raising the depth lets the stack grow again from 3 states. Eight appends take it past the
    // new limit, so it settles at 6 + 1 = 7.
    f->SetUndoLevels(6);
    for (int i = 0; i < 8; ++i) f->AppendPoint(20 + i, 0);
    EXPECT_EQ(f->UndoStateCount(), 7u);
}

// Stored texts 1 and 1000 are kept, while 0, 1001 and junk fall back to four, so the accepted
// range is 1 to 1000. Whatever was read must be in the store again once the inner scope has
// destroyed the document, and a refused text is replaced by the default.
TEST(UndoDepthTest, TheStoredDepthIsReadInItsRangeAndWrittenBack) {
    using namespace settings_keys;
    const struct {
        const char* stored;
        int levels;
    } cases[] = {{"1", 1}, {"1000", 1000}, {"0", 4}, {"1001", 4}, {"junk", 4}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        RecordingPrompter prompter;
        store.WriteString(kSection, kUndoLevels, c.stored);
        {
            CTavrinEditorDoc doc(store, prompter);
            EXPECT_EQ(doc.GetUndoLevels(), c.levels) << c.stored;
        }
        // The -1 default would show here if nothing had been written back.
        EXPECT_EQ(store.GetInt(kSection, kUndoLevels, -1), c.levels) << c.stored;
    }
}

// Two undos from three points leave only {0, 0}. The new append then discards both redo states, so
// the profile is {0, 0} and {9, 9}.
TEST_F(UndoTest, ANewEditForgetsWhatWasUndone) {
    for (int i = 0; i < 3; ++i) doc.AppendPoint(i, i);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_TRUE(doc.CanRedo());
    doc.AppendPoint(9, 9);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(PointsOf(doc), (std::vector<XY>{{0, 0}, {9, 9}}));
}

TEST_F(UndoTest, RedoRestoresTheSelectionOfItsCheckpoint) {
    AddPoints(doc, {{0, 0}, {10, 0}});
    doc.SelectAll();         // no snapshot: the selection is not yet recorded
    doc.AppendPoint(20, 0);  // recorded now, with both selected
    doc.DeselectAll();
    // Undo and redo return to the state recorded by the third append, whose selection had the
    // first two points and not the point it added.
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(doc.CountSelected(), 2);
}

TEST_F(UndoTest, RestoresTheEditorStepsOfTheSnapshot) {
    doc.AppendPoint(1, 1);
    doc.m_nEditorSteps = 4;  // the settings sheet changes it without a snapshot
    doc.m_nPreviewSteps = 9;
    doc.OnEditUndo();
    // 10 is the editor steps held by the snapshot from before the append, so the direct change to
    // 4 is overwritten.
    EXPECT_EQ(doc.m_nEditorSteps, 10);
    EXPECT_EQ(doc.m_nPreviewSteps, 9);  // not part of a snapshot
}

// The modified flag is not part of a snapshot: undo does not clear it, and redo does not set it
// again once it is cleared.
TEST_F(UndoTest, UndoLeavesTheModifiedFlagAlone) {
    doc.AppendPoint(1, 1);
    doc.AppendPoint(2, 2);
    doc.OnEditUndo();
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    doc.OnEditRedo();
    EXPECT_FALSE(doc.IsModified());
}

// New and Open each record the profile they replace, so one undo after either brings back the two
// points. The title still stays that of the newer document.
TEST_F(UndoTest, UndoAfterNewOrOpenReturnsToThePreviousProfile) {
    AddPoints(doc, {{1, 1}, {2, 2}});
    doc.OnNewDocument();
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(doc.CanUndo());
    doc.OnEditUndo();
    EXPECT_EQ(PointsOf(doc), (std::vector<XY>{{1, 1}, {2, 2}}));
    EXPECT_EQ(doc.GetTitle(), "Untitled");  // the title stays with the new document

    ASSERT_TRUE(doc.OnOpenDocument(Fixture("older_three.lum")));
    doc.OnEditUndo();
    EXPECT_EQ(PointsOf(doc), (std::vector<XY>{{1, 1}, {2, 2}}));
    EXPECT_EQ(doc.GetTitle(), "older_three.lum");
}

// Hit-testing sets both a current point and a menu point. Restoring a snapshot clears the two, and
// the view's free count shows something was released through it.
TEST_F(UndoTest, RestoringFreesTheGroupSnapshotAndTheCurrentPoint) {
    AddPoints(doc, {{1, 1}, {2, 2}});
    ASSERT_TRUE(doc.HitTestPoint(2, 2));
    ASSERT_NE(doc.HitTestMenuPoint(2, 2), nullptr);
    const int frees = f.view.frees;
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetCurrent(), nullptr);
    EXPECT_EQ(doc.GetMenuPoint(), nullptr);
    EXPECT_GT(f.view.frees, frees);
}

TEST_F(UndoTest, CheckpointModifiedSnapshotsWithoutRedrawing) {
    AddPoints(doc, {{1, 1}});
    const int updates = f.view.updates;
    // An x of -4 reads back as 0, so the document keeps points off the negative side of the axis.
    doc.SetPointPosition(PointAt(doc, 0), -4, 8);
    // CheckpointModified records the state and marks the document modified without asking the view
    // to update, so undo can still return to (1, 1).
    doc.CheckpointModified();
    EXPECT_EQ(f.view.updates, updates);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(PointsOf(doc), (std::vector<XY>{{0, 8}}));
    doc.OnEditUndo();
    EXPECT_EQ(PointsOf(doc), (std::vector<XY>{{1, 1}}));
}

}  // namespace
}  // namespace orvanel::test
