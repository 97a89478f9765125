// Bayer pattern and white balance through Ambrel's exports: the design
// value follows the pattern and the y offset's parity, gains are doubles
// within their bounds, and failures restore.
#include "ambrel_fixture.h"

#include <cmath>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

using Bayer = AmbrelParameters;
using Strings = std::vector<std::string>;

// Sets the pattern, y offset and gains by id and compares the answer, the journalled writes and
// the value read back. The pair built here is what a pattern change writes, White before Bayer
// with the same value, and the order counts because lists are compared element by element. The y
// offset setter writes that pair too, right after its own first write, so the pattern tests look
// for it at positions 1 and 2.
Strings bayerWrites(int value) {
    return {"Bayer_White_BayerInit=" + std::to_string(value), "Bayer_Bayer_BayerInit=" + std::to_string(value)};
}

TEST_F(Bayer, TheDesignValueFollowsPatternAndYOffsetParity) {
    // pattern, y offset, design value: an odd y offset swaps the rows.
    const struct {
        int32_t pattern;
        int32_t yOffset;
        int value;
    } cases[] = {{2, 0, 2}, {2, 7, 0}, {0, 7, 2}, {1, 7, 3}, {3, 7, 1}, {3, 8, 3}, {0, 0, 0}};
    // An odd offset flips bit 1 of the pattern: 2 becomes 0 and 1 becomes 3, while offset 8 leaves
    // 3 alone. The journal is cleared after the offset is set, because that setter writes the same
    // pair.
    for (const auto& c : cases) {
        ASSERT_EQ(setInt(FG_YOFFSET, c.yOffset), 0);
        runtime.clearJournal();
        EXPECT_EQ(setInt(FG_BAYERINIT, c.pattern), 0);
        EXPECT_EQ(writes(), bayerWrites(c.value)) << c.pattern << " at y " << c.yOffset;
        EXPECT_EQ(getInt(FG_BAYERINIT), c.pattern);
    }
    // The offset setter derives the value again from the applied pattern.
    ASSERT_EQ(setInt(FG_BAYERINIT, 2), 0);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_YOFFSET, 1), 0);
    const Strings written = writes();
    // Guards the iterators below, which reach begin() + 3.
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(Strings(written.begin() + 1, written.begin() + 3), bayerWrites(0));

    for (int32_t refused : {4, -1, 5}) EXPECT_EQ(setInt(FG_BAYERINIT, refused), FG_OUT_OF_RANGE) << refused;
    // The getter answers the pattern as set, 2, not the design value 0 that the odd offset gives.
    EXPECT_EQ(getInt(FG_BAYERINIT), 2);
}

TEST_F(Bayer, AFailedPatternRestoresTheValueAndTheAppliedPattern) {
    runtime.failNativeWrite("Device1_Process0_Bayer_Bayer_BayerInit", -5);
    EXPECT_EQ(setInt(FG_BAYERINIT, 1), -5);
    EXPECT_EQ(getInt(FG_BAYERINIT), 2);
    EXPECT_EQ(native("Device1_Process0_Bayer_White_BayerInit"), 2) << "the first write is put back";
    // Lifted first, since the offset setter writes this native too and would fail on it.
    runtime.failNativeWrite("Device1_Process0_Bayer_Bayer_BayerInit", 0);
    // The next offset change derives from pattern 2 again, not from 1.
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_YOFFSET, 1), 0);
    const Strings written = writes();
    ASSERT_GE(written.size(), 3u);
    // Pattern 2 at an odd offset gives 0; a leftover pattern 1 would give 3.
    EXPECT_EQ(Strings(written.begin() + 1, written.begin() + 3), bayerWrites(0));
}

TEST_F(Bayer, WhiteBalanceGainsAreDoublesWithinTheirBounds) {
    const struct {
        int32_t id;
        const char* native;
    } gains[] = {{FG_SCALINGFACTOR_RED, "Device1_Process0_Bayer_White_RedCoefficient"},
                 {FG_SCALINGFACTOR_GREEN, "Device1_Process0_Bayer_White_GreenCoefficient"},
                 {FG_SCALINGFACTOR_BLUE, "Device1_Process0_Bayer_White_BlueCoefficient"}};
    for (const auto& g : gains) {
        // The upper bound is 4095/1024, exact in binary, so the reads can be compared with ==. 1.5
        // comes last because the checks after the refusals expect it.
        for (double accepted : {3.9990234375, 0.0, 1.5}) {
            runtime.clearJournal();
            EXPECT_EQ(setDouble(g.id, accepted), 0) << g.id << " " << accepted;
            ASSERT_EQ(runtimeCalls(), 1u);
            EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_DOUBLE);
            EXPECT_EQ(nativeDouble(g.native), accepted);
            EXPECT_EQ(getDouble(g.id), accepted);
        }
        // NaN compares false against both bounds, so a plain below-or-above test would let it
        // through.
        for (double refused : {3.9990234376, -0.0001, std::nan(""), double{INFINITY}}) {
            runtime.clearJournal();
            EXPECT_EQ(setDouble(g.id, refused), FG_OUT_OF_RANGE) << g.id << " " << refused;
            EXPECT_EQ(runtimeCalls(), 0u);
        }
        EXPECT_EQ(getDouble(g.id), 1.5);

        // Left in force: each gain has its own native, so the next round is not affected.
        runtime.failNativeWrite(g.native, -8);
        EXPECT_EQ(setDouble(g.id, 2.0), -8);
        EXPECT_EQ(getDouble(g.id), 1.5) << "restored";
    }
}

} // namespace
