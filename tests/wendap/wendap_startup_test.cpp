// Wendap started on the simulated board, seen through its exports and the
// runtime's journal: a design variant at start-up, the description query and
// the description tree. The start-up, the Info answers, the registry, the
// events and the GenICam description every applet shows are the suites'
// (tests/support/startup_suite.cpp, info_suite.cpp, registry_suite.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"
#include "startup_fixture.h"
#include "wendap_support.h"

using qoro::test::AppletSession;
using qoro::test::designWithout;
using qoro::test::ExternalDesign;
using qoro::test::findParameterNode;
using qoro::test::isHostAnswered;
using qoro::test::wendapLibrary;
using qoro::test::wendapTables;
using qoro::FG_PARAMETER_READ_ONLY;

namespace {

// Drives a started Wendap through its exported functions and compares the answers with the
// compiled tables and the runtime's journal. Each test opens its own AppletSession and asserts
// that it started before using the handle. The first swaps in a design lacking one parameter and
// follows a failing set; the second sends names through the description query; the third walks the
// node tree, whose roots are chained through olderRoot.
const auto& wendap() { return wendapLibrary(); }

class Wendap : public qoro::test::AppletStartupTest {};

// Counts categories over all roots, following olderRoot from the one given, with an explicit stack
// in place of recursion. The visiting order does not matter for a count. A root category holding
// two parameters and one empty category gives 2; a null root gives 0.
int32_t countCategories(const ParameterInfoNode* root) {
    int32_t count = 0;
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) {
        std::vector<const ParameterInfoNode*> stack{r};
        while (!stack.empty()) {
            const ParameterInfoNode* n = stack.back();
            stack.pop_back();
            // The type is checked before the children are read because u holds a different member
            // for each kind of node; u.category means something only for a category.
            if (n->type != PARAMETER_INFO_CATEGORY) continue;
            ++count;
            for (int32_t i = 0; i < n->u.category.childCount; ++i) stack.push_back(n->u.category.children[i]);
        }
    }
    return count;
}

// ---- start-up ----

TEST_F(Wendap, ADesignLackingTheSensorCorrectionSwitchStartsAndFailsItsSet) {
    // The design is declared before the session, so it is in place when the session starts and, as
    // locals are destroyed in reverse order, is still there when the session ends.
    ExternalDesign design(designWithout("lacking_tap_sorting.hap.txt", "TapSorting_Enable_SelectSource"));
    AppletSession session(wendap());
    ASSERT_TRUE(session.started());
    // Drops the entries made during start-up, so that the single entry expected below can only
    // come from the set.
    runtime.clearJournal();
    const int32_t on = 1;
    const int32_t result = session->Fg_setParameterWithType(session.handle(), qoro::FG_SC, &on, 0, 2);
    // An assertion, not an expectation, since the next lines read entry 0. One entry also shows
    // that the failed write was not tried again.
    ASSERT_EQ(runtime.journalSize(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->id, 0);
    EXPECT_NE(result, 0);
    EXPECT_EQ(result, runtime.journalEntry(0)->result) << "the runtime's answer is reported";
    // Starts at -1 so that a read which leaves the variable untouched cannot pass for the expected
    // 0.
    int32_t value = -1;
    EXPECT_EQ(session.getInt(qoro::FG_SC, value), 0);
    EXPECT_EQ(value, 0) << "the old value stays";
}

// ---- registry and events ----

// ---- the description query ----

TEST_F(Wendap, DescriptionQueryHandsOutEachTextExactly) {
    AppletSession session(wendap());
    ASSERT_TRUE(session.started());
    for (const qoro::StandardParameter& p : wendapTables().description->parameters) {
        // The buffer works both ways: it carries the parameter's name in and the description out,
        // so it is made afresh for each parameter and must hold the longer of the two.
        char buffer[2048] = {};
        std::strcpy(buffer, p.name);
        ASSERT_EQ(session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, buffer, 0, 6), 0) << p.name;
        EXPECT_STREQ(buffer, p.description) << p.name;
        // The text is empty exactly for the parameters the host runtime answers, the same ones
        // that have no node in the tree.
        EXPECT_EQ(buffer[0] == '\0', isHostAnswered(p.id)) << p.name;
    }
    char sc[2048] = "FG_SC";
    ASSERT_EQ(session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, sc, 0, 6), 0);
    EXPECT_STREQ(sc, "Turning on sensor correction(a.k.a. Tap geometry) for 10 zones. By default this value is off and "
                     "one single zone is used with N interleaved taps. N is the number of CL taps.");
    const int32_t any = 0;
    EXPECT_EQ(session->Fg_setParameterWithType(session.handle(), qoro::kDescriptionQueryId, &any, 0, 2),
              FG_PARAMETER_READ_ONLY);
}

// ---- the description tree and its XML ----

TEST_F(Wendap, TreeCountsRootsAndSpotChecks) {
    AppletSession session(wendap());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    ASSERT_STREQ(root->text, "Miscellaneous");
    EXPECT_EQ(countCategories(root), 23);
    // Every parameter the host runtime does not answer has its node: as
    // many as the catalogue makes.
    int32_t nodes = 0, catalogued = 0;
    for (const qoro::StandardParameter& p : wendapTables().description->parameters) {
        const ParameterInfoNode* node = findParameterNode(root, p.id);
        EXPECT_EQ(node != nullptr, !isHostAnswered(p.id)) << p.name;
        nodes += node != nullptr;
    }
    // The loop above sees only registry ids. Comparing its total with the catalogue's non-category
    // rows also catches a row whose id is not in the registry, or a second row for the same id,
    // since either would make catalogued larger than nodes.
    for (const qoro::CatalogueRow& row : wendapTables().description->catalogue) catalogued += row.type != PARAMETER_INFO_CATEGORY;
    EXPECT_EQ(nodes, catalogued);

    const ParameterInfoNode* source = findParameterNode(root, qoro::FG_IMGTRIGGERINSRC);
    ASSERT_NE(source, nullptr);
    // The count is asserted first because the next line reads the ninth entry, index 8. Its value
    // -1 equals that of the info symbol TRGINSOFTWARE.
    ASSERT_EQ(source->u.enumeration.entryCount, 9);
    EXPECT_EQ(source->u.enumeration.entryValues[8], -1);
    const ParameterInfoNode* exposure = findParameterNode(root, qoro::FG_LINEEXPOSURE);
    ASSERT_NE(exposure, nullptr);
    // The micro sign is the single Latin-1 byte B5, not the two bytes of UTF-8. The escape ends
    // before the s, which is no hexadecimal digit.
    EXPECT_STREQ(exposure->unit, "\xB5s");
    EXPECT_EQ(exposure->u.dbl.maximum, 200.0) << "the defaults' period of 200 us bounds it";
    const ParameterInfoNode* format = findParameterNode(root, qoro::FG_FORMAT);
    ASSERT_NE(format, nullptr);
    ASSERT_EQ(format->u.enumeration.entryCount, 1);
    EXPECT_STREQ(format->u.enumeration.entryNames[0], "FG_GRAY");
    const ParameterInfoNode* height = findParameterNode(root, qoro::FG_HEIGHT);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->u.u32.minimum, 2u);
    EXPECT_EQ(height->u.u32.maximum, 65534u);
    const ParameterInfoNode* lut = findParameterNode(root, qoro::FG_LUT_VALUE);
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(lut->type, PARAMETER_INFO_INT_ARRAY);
    EXPECT_EQ(lut->u.intArray.elementCount, 256);
    EXPECT_STREQ(findParameterNode(root, qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE)->text, "FGPA Temperature");
    const ParameterInfoNode* frequency = findParameterNode(root, qoro::FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    ASSERT_NE(frequency, nullptr);
    // An exact comparison: the maximum is a double just below 1000, and one rounded to 1000.0
    // would fail.
    EXPECT_EQ(frequency->u.dbl.maximum, 999.9999999999999);
}
} // namespace
