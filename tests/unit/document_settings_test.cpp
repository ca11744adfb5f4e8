// The document's stored settings: read once at construction, written once at
// destruction.
#include <gtest/gtest.h>

#include "tests/support/test_doubles.h"
#include "tests/unit/test_support.h"

namespace orvanel::test {
namespace {

using namespace settings_keys;

// The constructor only reads, so no writes happen while the document lives; all seven values are
// written back when it is destroyed.
TEST(DocumentSettingsTest, DefaultsAreReadAndWrittenBack) {
    MemorySettingsStore store;
    RecordingPrompter prompter;
    {
        CTavrinEditorDoc doc(store, prompter);
        EXPECT_EQ(doc.m_nEditorSteps, 10);
        EXPECT_EQ(doc.m_nPreviewSteps, 5);
        EXPECT_EQ(doc.m_nSections, 24);
        EXPECT_FLOAT_EQ(doc.m_fExtrusionHeight, 0.5f);
        EXPECT_TRUE(doc.m_bPropMapping);
        EXPECT_EQ(doc.m_nProportionalFactor, 1);
        EXPECT_EQ(store.WriteCount(), 0u);
    }
    EXPECT_EQ(store.GetInt(kSection, kPropMapping, -1), 1);
    EXPECT_EQ(store.GetInt(kSection, kProportionalFactor, -1), 1);
    EXPECT_EQ(store.GetInt(kSection, kEditorSteps, -1), 10);
    EXPECT_EQ(store.GetInt(kSection, kPreviewSteps, -1), 5);
    EXPECT_EQ(store.GetInt(kSection, kSections, -1), 24);
    // The extrusion height is stored scaled by 100000, so 0.5 is written as 50000.
    EXPECT_EQ(store.GetInt(kSection, kExtrusionHeight, -1), 50000);
    EXPECT_EQ(store.GetInt(kSection, kUndoLevels, -1), 4);
}

TEST(DocumentSettingsTest, ExtrusionHeightConversion) {
    struct Case {
        int stored;
        float height;
        int writtenBack;
    };
    // Zero or negative stored heights fall back to 1.0 and are written back as 100000; 123456
    // reads as 1.23456 and is written back unchanged.
    for (Case c : {Case{50000, 0.5f, 50000}, Case{0, 1.0f, 100000}, Case{-7, 1.0f, 100000},
                   Case{123456, 1.23456f, 123456}, Case{100, 0.001f, 100}}) {
        MemorySettingsStore store;
        RecordingPrompter prompter;
        store.WriteInt(kSection, kExtrusionHeight, c.stored);
        {
            CTavrinEditorDoc doc(store, prompter);
            EXPECT_FLOAT_EQ(doc.m_fExtrusionHeight, c.height) << c.stored;
        }
        EXPECT_EQ(store.GetInt(kSection, kExtrusionHeight, -1), c.writtenBack) << c.stored;
    }
    // Heights of zero or below convert to the 1.0 default, and a height too large for an int is
    // clamped to 2147483647.
    EXPECT_EQ(ExtrusionHeightToStored(0.0f), 100000);
    EXPECT_EQ(ExtrusionHeightToStored(-3.0f), 100000);
    EXPECT_EQ(ExtrusionHeightToStored(1e30f), 2147483647);
}

TEST(DocumentSettingsTest, StoredValuesOutsideTheirRangesFallBackToDefaults) {
    struct Case {
        std::string_view key;
        const char* stored;
        // A pointer to member lets a single loop check a different field of the document in each
        // case.
        int CTavrinEditorDoc::*member;
        int expected;
    };
    // Values inside a setting's range are kept; out-of-range or unparsable values take the
    // default, for example editor steps 0, 21 or "junk" all become 10.
    const Case cases[] = {
        {kEditorSteps, "7", &CTavrinEditorDoc::m_nEditorSteps, 7},
        {kEditorSteps, "0", &CTavrinEditorDoc::m_nEditorSteps, 10},
        {kEditorSteps, "21", &CTavrinEditorDoc::m_nEditorSteps, 10},
        {kEditorSteps, "junk", &CTavrinEditorDoc::m_nEditorSteps, 10},
        {kPreviewSteps, "40", &CTavrinEditorDoc::m_nPreviewSteps, 40},
        {kPreviewSteps, "-3", &CTavrinEditorDoc::m_nPreviewSteps, 5},
        {kSections, "3", &CTavrinEditorDoc::m_nSections, 3},
        {kSections, "2", &CTavrinEditorDoc::m_nSections, 24},
        {kSections, "100000", &CTavrinEditorDoc::m_nSections, 24},
        {kProportionalFactor, "1000", &CTavrinEditorDoc::m_nProportionalFactor, 1000},
        {kProportionalFactor, "0", &CTavrinEditorDoc::m_nProportionalFactor, 1},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        RecordingPrompter prompter;
        store.WriteString(kSection, c.key, c.stored);
        // A fresh store and document per case, so one case's value cannot leak into the next.
        CTavrinEditorDoc doc(store, prompter);
        EXPECT_EQ(doc.*c.member, c.expected) << c.key << "=" << c.stored;
    }
}

TEST(DocumentSettingsTest, TheStepsOfTheLastOpenedFileAreWrittenAtExit) {
    MemorySettingsStore store;
    RecordingPrompter prompter;
    {
        CTavrinEditorDoc doc(store, prompter);
        doc.OnNewDocument();
        // The header built here carries 14 in its third field, and that value, not the default 10,
        // is what gets written at exit.
        ASSERT_TRUE(Load(doc, Bytes().Header(0, 0, 14, 0)));
    }
    EXPECT_EQ(store.GetInt(kSection, kEditorSteps, -1), 14);
}

}  // namespace
}  // namespace orvanel::test
