// AppletRegion: width and x offset share the line (width + x offset <=
// 16384). A partner stored out of range by a configuration load, negative
// or past the line, never widens the other's bound: the load writes no
// region past the line, and a direct set beside such a partner answers
// -6000 with nothing written, until the partner's own set repairs it.
#include <string>

#include "applet_suite.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

constexpr int64_t kLine = 16384;
constexpr const char* kXLength = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
constexpr const char* kXOffset = "Device1_Process0_Buffer_0_DRAM_A_0_XOffset";

std::string withRegion(const std::string& base, const std::string& width, const std::string& xOffset) {
    return withLine(withLine(base, "FG_WIDTH", "FG_WIDTH=" + width + ";"), "FG_XOFFSET",
                    "FG_XOFFSET=" + xOffset + ";");
}

TEST_P(AppletRegion, APartnerStoredOutOfRangeNeverWidensTheBound) {
    const std::string base = save();
    struct Case {
        const char* what;
        const char* width;
        const char* xOffset;
        int32_t id;     // the set the stored partner must not let through
        int32_t value;  // fits the line with the partner's wrapped bound
    };
    const Case cases[] = {
        {"a negative x offset", "17408", "-1024", FG_WIDTH, 17408},
        {"a negative width", "-1024", "17408", FG_XOFFSET, 17408},
        {"an x offset past the line", "16384", "20000", FG_WIDTH, 16384},
        {"a width past the line", "20000", "0", FG_XOFFSET, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        EXPECT_EQ(load(withRegion(base, c.width, c.xOffset)), 0) << "refused values stay stored as read";
        EXPECT_EQ(getInt(FG_WIDTH), std::stoi(c.width));
        EXPECT_EQ(getInt(FG_XOFFSET), std::stoi(c.xOffset));
        for (const std::string& w : writes()) {
            EXPECT_NE(w, "Buffer_0_DRAM_A_0_XLength=" + std::string(c.width));
            EXPECT_NE(w, "Buffer_0_DRAM_A_0_XOffset=" + std::string(c.xOffset));
        }
        EXPECT_LE(native(kXLength) + native(kXOffset), kLine) << "the design's region stays on the line";

        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), FG_OUT_OF_RANGE);
        EXPECT_EQ(setInt(c.id, c.id == FG_WIDTH ? 1024 : 0), FG_OUT_OF_RANGE) << "no value fits beside it";
        EXPECT_EQ(writes(), std::vector<std::string>{});
        EXPECT_EQ(getInt(c.id), std::stoi(c.id == FG_WIDTH ? c.width : c.xOffset));
    }
}

TEST_P(AppletRegion, ThePartnersOwnSetRepairsTheBound) {
    const std::string base = save();
    struct Case {
        const char* what;
        const char* width;
        const char* xOffset;
        int32_t partner, repaired;  // the partner out of range and a valid value for it
        int32_t id, value;          // then taken
    };
    const Case cases[] = {
        {"a negative x offset", "1024", "-1024", FG_XOFFSET, 0, FG_WIDTH, 16384},
        {"a negative width", "-1024", "0", FG_WIDTH, 1024, FG_XOFFSET, 15360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ASSERT_EQ(load(withRegion(base, c.width, c.xOffset)), 0);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), FG_OUT_OF_RANGE);
        EXPECT_EQ(writes(), std::vector<std::string>{});
        ASSERT_EQ(setInt(c.partner, c.repaired), 0);
        ASSERT_EQ(setInt(c.id, c.value), 0);
        EXPECT_EQ(native(c.id == FG_WIDTH ? kXLength : kXOffset), c.value);
        EXPECT_EQ(native(kXLength) + native(kXOffset), kLine);
    }
}

} // namespace
} // namespace qoro::test
