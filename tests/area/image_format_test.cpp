// Region, format, Camera Link and timeout through Ambrel's exports: the
// order and codes of the checks, what reached the design, the partner
// maxima and the shading buffer's clipped region.
#include "ambrel_fixture.h"

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

using Region = AmbrelParameters;
using Strings = std::vector<std::string>;

// All the rows are refused, so width 1024, height 1024 and offsets 0 stay in force and set the
// limits for later rows. Width plus x offset may reach 16384, height plus y offset 65535: x offset
// 15376 fails because 15376 + 1024 = 16400, y offset 64512 because 64512 + 1024 = 65536.
TEST_F(Region, ChecksRunInOrderAndFailuresKeepTheOldValue) {
    // From width 1024, height 1024 and both offsets 0.
    const struct {
        int32_t id;
        int32_t value;
        // Width 40 passes the range check and fails only on the step, while 16 already fails the
        // minimum.
        int32_t result;
    } cases[] = {
        {FG_WIDTH, 40, FG_STEP_MISMATCH},      {FG_WIDTH, 16, FG_OUT_OF_RANGE},   // minimum before step
        {FG_WIDTH, 16400, FG_OUT_OF_RANGE},   {FG_WIDTH, -16, FG_OUT_OF_RANGE},  // unsigned: negative fails the maximum
        {FG_WIDTH, 0, FG_OUT_OF_RANGE},       {FG_XOFFSET, 15376, FG_OUT_OF_RANGE},
        {FG_XOFFSET, 8, FG_STEP_MISMATCH},     {FG_XOFFSET, -16, FG_OUT_OF_RANGE},
        {FG_HEIGHT, 1, FG_OUT_OF_RANGE},      {FG_HEIGHT, 65536, FG_OUT_OF_RANGE},
        {FG_HEIGHT, -1, FG_OUT_OF_RANGE},     {FG_YOFFSET, 64512, FG_OUT_OF_RANGE},
        {FG_YOFFSET, -1, FG_OUT_OF_RANGE},
    };
    for (const auto& c : cases) {
        // Clearing per row makes runtimeCalls count this set alone; zero means the value was
        // refused before anything reached the runtime.
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.id << " = " << c.value;
        EXPECT_EQ(runtimeCalls(), 0u) << c.id << " = " << c.value;
    }
    EXPECT_EQ(getInt(FG_WIDTH), 1024);
    EXPECT_EQ(getInt(FG_HEIGHT), 1024);
    EXPECT_EQ(getInt(FG_XOFFSET), 0);
    EXPECT_EQ(getInt(FG_YOFFSET), 0);
}

// The two members of a pair share one total, so an accepted set of one moves the maximum of the
// other: x offset 15360 leaves 16384 - 15360 = 1024 for the width.
TEST_F(Region, PartnerMaximaFollowOnlySuccessfulSets) {
    EXPECT_EQ(setInt(FG_XOFFSET, 15360), 0);
    EXPECT_EQ(nodeMaximum(FG_WIDTH), 1024u);
    EXPECT_EQ(setInt(FG_WIDTH, 1040), FG_OUT_OF_RANGE);
    // The offset has to go back to 0 first; with 15360 in force, width 16384 would be refused as
    // 1040 was.
    EXPECT_EQ(setInt(FG_XOFFSET, 0), 0);
    EXPECT_EQ(setInt(FG_WIDTH, 16384), 0);
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 0u);
    EXPECT_EQ(nodeMaximum(FG_WIDTH), 16384u);

    EXPECT_EQ(setInt(FG_HEIGHT, 65535), 0);
    EXPECT_EQ(nodeMaximum(FG_YOFFSET), 0u);
    // Height has to shrink before the y offset can move. 65535 - 1024 = 64511 is then the largest
    // offset.
    EXPECT_EQ(setInt(FG_HEIGHT, 1024), 0);
    EXPECT_EQ(setInt(FG_YOFFSET, 64511), 0);
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 1024u);

    // A failing write leaves the partner's maximum where it was.
    runtime.failNativeWrite("Device1_Process0_Buffer_0_DRAM_A_0_YLength", -99);
    // 512 is within the height's maximum of 1024, so the set gets as far as the failing write. Had
    // it taken effect, the y offset's maximum would be 65535 - 512 = 65023.
    EXPECT_EQ(setInt(FG_HEIGHT, 512), -99);
    EXPECT_EQ(nodeMaximum(FG_YOFFSET), 64511u);
}

// The shading region ends at 8192 and is counted in units of four in x, of one in y. Width 2048
// gives 512; at x offset 7680 only 8192 - 7680 = 512 remain, so 128 is written. The offset is
// clamped to 8160 in x (2040 * 4), which leaves 32 / 4 = 8, and to 8190 in y, which leaves 2.
TEST_F(Region, WritesTheBufferAndTheClippedShadingRegion) {
    const struct {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> before;
        int32_t id;
        int32_t value;
        // Compared in full and in order: the buffer first, a shading length ahead of its offset,
        // UpdateROI last. An offset set also writes BayerInit, 0 for the odd y offset 8191 and 2
        // for the even offsets here.
        Strings writes;
    } cases[] = {
        {"width inside the shading buffer", {}, FG_WIDTH, 2048,
         {"Buffer_0_DRAM_A_0_XLength=2048", "Shading_ShadingBuffer_XLength=512",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"width clipped by the offset", {{FG_XOFFSET, 7680}}, FG_WIDTH, 1024,
         {"Buffer_0_DRAM_A_0_XLength=1024", "Shading_ShadingBuffer_XLength=128",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"x offset past the buffer is clamped", {{FG_WIDTH, 1024}}, FG_XOFFSET, 8176,
         {"Buffer_0_DRAM_A_0_XOffset=8176", "Bayer_White_BayerInit=2", "Bayer_Bayer_BayerInit=2",
          "Shading_ShadingBuffer_XLength=8", "Shading_ShadingBuffer_XOffset=2040",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"y offset shortens the shading height", {{FG_HEIGHT, 1024}}, FG_YOFFSET, 8191,
         {"Buffer_0_DRAM_A_0_YOffset=8191", "Bayer_White_BayerInit=0", "Bayer_Bayer_BayerInit=0",
          "Shading_ShadingBuffer_YLength=2", "Shading_ShadingBuffer_YOffset=8190",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"unchanged shading height is not written again", {{FG_HEIGHT, 1024}}, FG_YOFFSET, 100,
         {"Buffer_0_DRAM_A_0_YOffset=100", "Bayer_White_BayerInit=2", "Bayer_Bayer_BayerInit=2",
          "Shading_ShadingBuffer_YOffset=100", "Shading_ShadingBuffer_UpdateROI=1"}},
        // The offset setters once left the lengths stale: x never
        // rewritten, y only ever shortened.
        {"x length grows back", {{FG_WIDTH, 1024}, {FG_XOFFSET, 7680}}, FG_XOFFSET, 0,
         {"Buffer_0_DRAM_A_0_XOffset=0", "Bayer_White_BayerInit=2", "Bayer_Bayer_BayerInit=2",
          "Shading_ShadingBuffer_XLength=256", "Shading_ShadingBuffer_XOffset=0",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"y length grows back", {{FG_HEIGHT, 1024}, {FG_YOFFSET, 8191}}, FG_YOFFSET, 0,
         {"Buffer_0_DRAM_A_0_YOffset=0", "Bayer_White_BayerInit=2", "Bayer_Bayer_BayerInit=2",
          "Shading_ShadingBuffer_YLength=1024", "Shading_ShadingBuffer_YOffset=0",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        // Width and height with an offset at or past 8192 use the clamped
        // offset too, instead of a wrapped difference.
        {"width with the x offset past the buffer", {{FG_XOFFSET, 9008}}, FG_WIDTH, 2048,
         {"Buffer_0_DRAM_A_0_XLength=2048", "Shading_ShadingBuffer_XLength=8",
          "Shading_ShadingBuffer_UpdateROI=1"}},
        {"height with the y offset past the buffer", {{FG_YOFFSET, 9000}}, FG_HEIGHT, 2048,
         {"Buffer_0_DRAM_A_0_YLength=2048", "Shading_ShadingBuffer_YLength=2",
          "Shading_ShadingBuffer_UpdateROI=1"}},
    };
    for (const auto& c : cases) {
        // GoogleTest runs SetUp before the body and TearDown after it, so stopping first and then
        // starting again keeps the pairs balanced and leaves one applet for the final TearDown.
        TearDown();  // each case on a freshly started applet
        SetUp();
        for (const auto& [id, value] : c.before) ASSERT_EQ(setInt(id, value), 0) << c.what;
        // Drops the writes of the preparing sets, so the comparison sees only the set under test.
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), 0) << c.what;
        EXPECT_EQ(writes(), c.writes) << c.what;
        EXPECT_EQ(getInt(c.id), c.value) << c.what;
    }
}

// Width 2048 writes the buffer length first and then the shading length, which fails here. Finding
// 1024 in the buffer again shows that the completed first write is undone in the design, not only
// in the applet's own value.
TEST_F(Region, AFailingWriteRestoresTheValueAndPutsBackEarlierWrites) {
    runtime.failNativeWrite("Device1_Process0_Shading_ShadingBuffer_XLength", -99);
    EXPECT_EQ(setInt(FG_WIDTH, 2048), -99);
    EXPECT_EQ(lastError(), -99);
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 1024);
    EXPECT_EQ(getInt(FG_WIDTH), 1024);
    // 16384 - 1024 = 15360; a bound already moved to width 2048 would read 14336.
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 15360u) << "the bound of the width in force stays";
}

// The rows share one applet and run in order, so a refused row must read back what the last
// accepted one left, such as 2147483646 after timeout 1. The timeout is written under the number
// 600 and not under a native name; format and bit alignment write nothing.
TEST_F(Region, SettingsOfFormatCameraLinkAndTimeout) {
    const struct {
        int32_t id;
        int32_t value;
        int32_t result;
        Strings writes;
    } cases[] = {
        {FG_TIMEOUT, 2, 0, {"600=2"}},
        {FG_TIMEOUT, 2147483646, 0, {"600=2147483646"}},
        {FG_TIMEOUT, 1, FG_OUT_OF_RANGE, {}},
        {FG_TIMEOUT, 2147483647, FG_OUT_OF_RANGE, {}},
        {FG_TIMEOUT, -5, FG_OUT_OF_RANGE, {}},
        {FG_FORMAT, 2, 0, {}},
        {FG_FORMAT, 3, FG_OUT_OF_RANGE, {}},
        {FG_BITALIGNMENT, 0, 0, {}},
        {FG_BITALIGNMENT, 2, FG_OUT_OF_RANGE, {}},
        {FG_USEDVAL, 0, 0, {"Camera_DvalMode=0"}},
        {FG_USEDVAL, 2, FG_OUT_OF_RANGE, {}},
        {FG_CAMERA_LINK_CAMTYPE, 310, 0, {"Camera_FullMode=1"}},
        {FG_CAMERA_LINK_CAMTYPE, 308, 0, {"Camera_FullMode=0"}},
        {FG_CAMERA_LINK_CAMTYPE, 311, FG_OUT_OF_RANGE, {}},
    };
    for (const auto& c : cases) {
        const int32_t before = getInt(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.id << " = " << c.value;
        EXPECT_EQ(writes(), c.writes) << c.id << " = " << c.value;
        EXPECT_EQ(getInt(c.id), c.result == 0 ? c.value : before) << c.id << " = " << c.value;
    }
    // Format 2 is still in force here, since 3 was refused.
    EXPECT_EQ(getInt(FG_PIXELDEPTH), 8);

    // The runtime refusing the timeout keeps the old one.
    runtime.failIdWrite(FG_TIMEOUT, -33);
    // 500 is in range, so the refusal comes from the runtime, and its code is passed on unchanged.
    EXPECT_EQ(setInt(FG_TIMEOUT, 500), -33);
    EXPECT_EQ(getInt(FG_TIMEOUT), 2147483646);
}

} // namespace
