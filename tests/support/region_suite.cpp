// AppletRegion: width and x offset share the line (width + x offset <=
// 16384). A partner a configuration load stored out of range, negative or
// past the line, and its setter then refused, stays stored and bounds
// nothing, in the load or after it: the load writes no region past the
// line, the file's other value is taken where its own rule takes it, and
// afterwards the values in effect bound each other.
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

TEST_P(AppletRegion, APartnerTheLoadRefusedBoundsNothing) {
    const std::string base = save();
    struct Case {
        const char* what;
        const char* width;
        const char* xOffset;
        bool widthTaken, xOffsetTaken;  // a value its own rule takes, beside a partner that bounds nothing
    };
    const Case cases[] = {
        {"a negative x offset", "17408", "-1024", false, false},
        {"a negative width", "-1024", "17408", false, false},
        {"an x offset past the line", "16384", "20000", true, false},
        {"a width past the line", "20000", "0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        EXPECT_EQ(load(withRegion(base, c.width, c.xOffset)), 0) << "refused values stay stored as read";
        EXPECT_EQ(getInt(FG_WIDTH), std::stoi(c.width));
        EXPECT_EQ(getInt(FG_XOFFSET), std::stoi(c.xOffset));
        EXPECT_EQ(native(kXLength) == std::stoll(c.width), c.widthTaken);
        EXPECT_EQ(native(kXOffset) == std::stoll(c.xOffset), c.xOffsetTaken);
        for (const std::string& w : writes()) {
            if (!c.widthTaken) {
                EXPECT_NE(w, "Buffer_0_DRAM_A_0_XLength=" + std::string(c.width));
            }
            if (!c.xOffsetTaken) {
                EXPECT_NE(w, "Buffer_0_DRAM_A_0_XOffset=" + std::string(c.xOffset));
            }
        }
        const int64_t width = native(kXLength), xOffset = native(kXOffset);
        EXPECT_LE(width + xOffset, kLine) << "the design's region stays on the line";

        // The values in effect bound each other, as the nodes show.
        runtime.clearJournal();
        EXPECT_EQ(setInt(FG_WIDTH, static_cast<int32_t>(kLine - xOffset + 16)), FG_OUT_OF_RANGE);
        EXPECT_EQ(setInt(FG_XOFFSET, static_cast<int32_t>(kLine - width + 16)), FG_OUT_OF_RANGE);
        EXPECT_EQ(writes(), std::vector<std::string>{});
        EXPECT_EQ(setInt(FG_WIDTH, static_cast<int32_t>(width)), FG_OK);
        EXPECT_EQ(setInt(FG_XOFFSET, static_cast<int32_t>(kLine - width)), FG_OK);
        EXPECT_EQ(native(kXLength) + native(kXOffset), kLine);
    }
}

// A file's width beside its own x offset that the x offset's setter will
// refuse, loaded where the x offset in effect leaves only the start's
// width on the line: the width is judged against the x offset in effect,
// so the design's region never leaves the line; beside a valid x offset
// the file's width is taken.
TEST_P(AppletRegion, AFilesRefusedPartnerNeverLetsTheRegionLeaveTheLine) {
    const std::string base = save();
    const int64_t startWidth = native(kXLength);
    const std::string wide = std::to_string(kLine - 16);
    struct Case {
        std::string width;
        const char* xOffset;
        bool widthTaken;
    };
    const Case cases[] = {{wide, "8", false}, {wide, "-16", false}, {wide, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + " at " + c.xOffset);
        restart();
        ASSERT_EQ(setInt(FG_XOFFSET, static_cast<int32_t>(kLine - startWidth)), FG_OK);
        ASSERT_EQ(load(withRegion(base, c.width, c.xOffset)), 0);
        EXPECT_EQ(native(kXLength), c.widthTaken ? std::stoll(c.width) : startWidth);
        EXPECT_LE(native(kXLength) + native(kXOffset), kLine);
    }
}

} // namespace
} // namespace qoro::test
