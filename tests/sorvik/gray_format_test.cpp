// Sorvik's gray output format, its region bounds (height + y offset up to
// 65534, no Bayer value derived from the offsets) and its noise filter,
// through its exports and the runtime's journal.
#include "sorvik_fixture.h"

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::SorvikParameters;

namespace {

using GrayFormat = SorvikParameters;
using Strings = std::vector<std::string>;

// A refused format and the one already held both have to leave the journal empty. It is cleared
// before each attempt, so a count belongs to that attempt alone.
TEST_F(GrayFormat, OnlyGrayIsAcceptedAndNothingIsWritten) {
    EXPECT_EQ(getInt(FG_FORMAT), 3);
    for (int32_t format : {2, 0, 1, 4, -3}) {
        runtime.clearJournal();
        EXPECT_EQ(setInt(FG_FORMAT, format), FG_OUT_OF_RANGE) << format;
        EXPECT_EQ(runtimeCalls(), 0u) << format;
    }
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_FORMAT, 3), 0);
    EXPECT_EQ(runtimeCalls(), 0u);
    EXPECT_EQ(getInt(FG_FORMAT), 3);
}

TEST_F(GrayFormat, NoiseFilterWritesItsSelectAndChangesNoNode) {
    // Sampled before the first write and compared after it, so a change of access caused by the
    // write would show.
    const int32_t access = nodeAccess(FG_NOISEFILTER);
    EXPECT_EQ(getInt(FG_NOISEFILTER), 0);
    EXPECT_EQ(setInt(FG_NOISEFILTER, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_NOISEFILTER, -1), FG_OUT_OF_RANGE);
    // The journal is not cleared in this test, so the fixture has to hand it over empty and
    // neither the read nor the two refusals may call the runtime.
    EXPECT_EQ(runtimeCalls(), 0u);
    EXPECT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    EXPECT_EQ(writes(), (Strings{"NoiseFilter_Select_Value=1"}));
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);
    EXPECT_EQ(nodeAccess(FG_NOISEFILTER), access);

    // Failures are injected under the full native name, while writes() lists names without the
    // "Device1_Process0_" prefix. The injected code has to come back unchanged.
    runtime.failNativeWrite("Device1_Process0_NoiseFilter_Select_Value", -31);
    EXPECT_EQ(setInt(FG_NOISEFILTER, 0), -31);
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1) << "a failed write keeps the old value";
    EXPECT_EQ(native("Device1_Process0_NoiseFilter_Select_Value"), 1);
}

TEST_F(GrayFormat, HeightAndYOffsetShareOneLineLessThanTheColourApplet) {
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 65534u);
    EXPECT_EQ(setInt(FG_HEIGHT, 65535), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_HEIGHT, 65534), 0);
    // The full height leaves 65534 - 65534 = 0 lines for the offset.
    EXPECT_EQ(nodeMaximum(FG_YOFFSET), 0u);
    EXPECT_EQ(setInt(FG_YOFFSET, 1), FG_OUT_OF_RANGE);

    EXPECT_EQ(setInt(FG_HEIGHT, 1024), 0);
    // 65534 - 1024 = 64510; taking all of it limits the height to 1024 in turn.
    EXPECT_EQ(nodeMaximum(FG_YOFFSET), 64510u);
    EXPECT_EQ(setInt(FG_YOFFSET, 64511), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_YOFFSET, 64510), 0);
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 1024u);
    EXPECT_EQ(setInt(FG_HEIGHT, 1025), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_HEIGHT), 1024);
}

TEST_F(GrayFormat, OffsetsWriteNoBayerValue) {
    // With the shading lengths already in the design (as the defaults leave
    // them), an offset inside the shading buffer makes three writes.
    ASSERT_EQ(setInt(FG_WIDTH, 1024), 0);
    ASSERT_EQ(setInt(FG_HEIGHT, 1024), 0);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_XOFFSET, 16), 0);
    // The whole list is compared in order, so one extra write would fail. The shading buffer gets
    // a quarter of the x offset, 16 / 4 = 4, while the y offset below goes in undivided.
    EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_XOffset=16", "Shading_ShadingBuffer_XOffset=4",
                                 "Shading_ShadingBuffer_UpdateROI=1"}));
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_YOFFSET, 3), 0);
    EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_YOffset=3", "Shading_ShadingBuffer_YOffset=3",
                                 "Shading_ShadingBuffer_UpdateROI=1"}));
}

} // namespace
