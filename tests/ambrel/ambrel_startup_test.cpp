// Ambrel started on the simulated board, seen through its exports and the
// runtime's journal: native ids, description tree and Info's handles (every
// query code, the symbols and the icon in tests/support/info_suite.cpp; the
// registry, the events and the GenICam description in registry_suite.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "node_lookup.h"
#include "ambrel/native_parameters.h"
#include "applet_library.h"
#include "qoro/framework/parameter_info_walk.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;
using qoro::test::fakeBoard;
using qoro::test::findParameterNode;

namespace {

// Built on the first call and shared by the tests of this program, so they all go through the same
// AppletLibrary object.
const AppletLibrary& ambrel() {
    static AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

// Resets the runtime on both sides of a test, so journal entries do not carry over. Each session
// is a local of its test body and is therefore gone before TearDown resets the runtime.
class Ambrel : public ::testing::Test {
protected:
    void SetUp() override { runtime.reset(); }
    // Environment variables belong to the whole process, so they are cleared here, which also runs
    // when an ASSERT ends the test body early.
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        runtime.reset();
    }
    qoro::sim::RuntimeControl runtime;
};


} // namespace

// The look-ups' count and order are the start-up suite's
// (tests/support/startup_suite.cpp): one per entry of the native table;
// here the name Ambrel alone has.
TEST_F(Ambrel, StartUpLooksUpTheFirstShadingCoefficientFile) {
    AppletSession session(ambrel());
    ASSERT_TRUE(session.started());
    std::vector<std::string> looked;
    // The journal mixes calls of several functions. Keeping only the name look-ups, in journal
    // order, makes an index into looked the position of that look-up.
    for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
        const SimJournalEntry* e = runtime.journalEntry(i);
        if (std::strcmp(e->function, "Fg_getParameterIdByName") != 0) continue;
        looked.emplace_back(e->text);
    }
    // An ASSERT, because a shorter list must stop the test before looked[11] is read.
    ASSERT_EQ(looked.size(), qoro::ambrel::kNativeCount);
    // Index 11 is the twelfth look-up. The journal's text carries " 0" after the name, so the
    // comparison includes it.
    EXPECT_EQ(looked[11], "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
}

TEST_F(Ambrel, DescriptionTreeRootsAndSpotChecks) {
    AppletSession session(ambrel());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    std::vector<std::string> roots;
    // The returned root is the newest, and olderRoot leads back to the oldest. Inserting each at
    // the front turns the order round: "Miscellaneous" is visited first and ends up last, "Camera
    // Link" is visited last and ends up first.
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) roots.insert(roots.begin(), r->text);
    EXPECT_EQ(roots, (std::vector<std::string>{"Camera Link", "ROI", "Trigger", "Overflow", "Image Selector",
                                               "Shading Correction", "White Balance", "Bayer Filter",
                                               "Lookup Table", "Processing", "Output Format",
                                               "Camera Simulator", "Miscellaneous"}));
    // Roots are chained rather than held in an array, so a missing category leaves trigger null,
    // which the ASSERT catches before its children are read.
    const ParameterInfoNode* trigger = root;
    while (trigger && std::strcmp(trigger->text, "Trigger") != 0) trigger = trigger->olderRoot;
    ASSERT_NE(trigger, nullptr);
    std::vector<std::string> children;
    // Children, unlike roots, are an indexed array already in display order, so they are appended.
    for (int32_t i = 0; i < trigger->u.category.childCount; ++i) children.emplace_back(trigger->u.category.children[i]->text);
    EXPECT_EQ(children, (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                                  "Pulse Form Generator 1", "Pulse Form Generator 2",
                                                  "Pulse Form Generator 3", "CC Signal Mapping", "Digital Output",
                                                  "Area Trigger Mode", "Trigger State", "Frames/Sec"}));

    const ParameterInfoNode* width = findParameterNode(root, 100);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->u.u32.maximum, 16384u);
    EXPECT_EQ(width->u.u32.increment, 16u);
    EXPECT_STREQ(width->unit, "pixel");
    const ParameterInfoNode* debounce = findParameterNode(root, 300204);
    ASSERT_NE(debounce, nullptr);
    // The unit is the single byte B5, the micro sign in Latin-1, followed by "s"; the two-byte
    // UTF-8 form would fail here. The escape ends at "s" because that is not a hex digit.
    EXPECT_STREQ(debounce->unit, "\xB5s");
    // Compared exactly, so the minimum must be the very double that the literal 0.048 gives.
    EXPECT_EQ(debounce->u.dbl.minimum, 0.048);
    const ParameterInfoNode* format = findParameterNode(root, 700);
    ASSERT_NE(format, nullptr);
    // Must hold before entry 0 of the three parallel arrays is read: text, value and name describe
    // the same entry by index.
    ASSERT_EQ(format->u.enumeration.entryCount, 1);
    EXPECT_STREQ(format->u.enumeration.entryTexts[0], "Color 24bit");
    EXPECT_EQ(format->u.enumeration.entryValues[0], 2);
    EXPECT_STREQ(format->u.enumeration.entryNames[0], "FG_COL24");
    const ParameterInfoNode* dna = findParameterNode(root, 200349);
    ASSERT_NE(dna, nullptr);
    EXPECT_EQ(dna->type, PARAMETER_INFO_UINT64);
    EXPECT_EQ(findParameterNode(root, 3050), nullptr) << "FG_NR_OF_DMAS has no node";
}

TEST(AmbrelInfo, HandlesBeforeAnyStartUpAreNull) {
    // Starts out non-null, so the null found afterwards proves that the query wrote its output and
    // did not merely return 0.
    void* board = fakeBoard();
    EXPECT_EQ(ambrel()->Info(0x1030, 0, 0, &board, nullptr), 0);
    EXPECT_EQ(board, nullptr);
    void* hap = fakeBoard();
    EXPECT_EQ(ambrel()->Info(0x1040, 0, 0, &hap, nullptr), 0);
    EXPECT_EQ(hap, nullptr);
}

TEST_F(Ambrel, InfoAfterStartUpGivesItsHandlesAndTheImageItLoaded) {
    // The session gets a board chosen by number, and the check below calls fakeBoard(9) again, so
    // it relies on equal numbers giving the same pointer.
    AppletSession session(ambrel(), fakeBoard(9));
    ASSERT_TRUE(session.started());
    void* board = nullptr;
    EXPECT_EQ(ambrel()->Info(0x1030, 0, 0, &board, nullptr), 0);
    EXPECT_EQ(board, fakeBoard(9));
    uint64_t size = 0;
    void* image = nullptr;
    // This query fills both outputs, the size and the image's address, where the handle queries
    // pass null for the second.
    EXPECT_EQ(ambrel()->Info(0x412, 3, 4, &size, &image), 0);
    EXPECT_EQ(size, AMBREL_HAP_SIZE);
    // Comparing addresses, not contents, shows that the image Info reports is the very memory the
    // simulated runtime was last given.
    EXPECT_EQ(image, designrt_sim_lastImageAddress());
    EXPECT_EQ(designrt_sim_lastImageSize(), AMBREL_HAP_SIZE);
}

