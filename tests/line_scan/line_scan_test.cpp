// The line-scan layer's parameters through the exports of Teslin, an
// applet that takes them all: bounds and check order, the values and order
// of the native writes, node access and maxima, and what a failed write
// leaves behind (Teslin's own parameters are tested in tests/teslin/).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "teslin_fixture.h"

namespace qoro::test {
namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kOk = 0;
// Armed through failNativeWrite and expected back from the setter unchanged, which shows that a
// native error reaches the caller as it is and is not turned into another code.
constexpr int32_t kInjected = -2030;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using LineScan = TeslinParameters;

// Each row sets one value and then checks the result code, the native writes and the value read
// back. The rows run in one fixture, so each starts from what the earlier ones left: FG_EXSYNCON
// must still read 0 after 2 is refused, because the first row set it to 0.
TEST_F(LineScan, IntegerBoundsAndMappings) {
    struct Case {
        int32_t id;
        int32_t value;
        int32_t result;
        const char* native;  // null: nothing written
        // Compared only when native is set; the refused rows just carry 0 here.
        int64_t written;
    };
    // Rows pair accepted edges with the first refused value, as 255 and 256 for the downscale, and
    // pin values that change on the way to the design. Input sources 3 and below 4 differ from
    // those above: 3 is written as 3, but 4 as 5 and 7 as 8, while -1 for the image trigger takes
    // the 4 left free. Polarities are inverted, 0 becoming 1. The CC selections are remapped, 4
    // becoming 7 and 8 becoming 5.
    const Case cases[] = {
        {FG_EXSYNCON, 0, kOk, "Trigger_Trigger_ExsyncEnable", 0},
        {FG_EXSYNCON, 2, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_LINETRIGGERINSRC, 4, kOk, "Trigger_Trigger_LineTrgInSourceA", 5},
        {FG_LINETRIGGERINSRC, 3, kOk, "Trigger_Trigger_LineTrgInSourceA", 3},
        {FG_LINETRIGGERINSRC, 8, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_LINE_DOWNSCALE, 0, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_LINE_DOWNSCALE, 256, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_LINE_DOWNSCALE, 255, kOk, "Trigger_Trigger_LineTrgDownscaler", 255},
        {FG_LINE_DOWNSCALEINIT, 200, kOk, "Trigger_Trigger_LineTrgPhase", 200},  // may exceed the downscale
        {FG_EXSYNCPOLARITY, 0, kOk, "Trigger_Trigger_ExsyncPolarity", 1},
        {FG_EXSYNCPOLARITY, 1, kOk, "Trigger_Trigger_ExsyncPolarity", 0},
        {FG_SHAFTENCODERINSRC, 7, kOk, "Trigger_Trigger_LineTrgInSourceB", 8},
        {FG_SHAFTENCODERLEADING, 1, kOk, "Trigger_Trigger_EncoderABLead", 1},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, 1048575, kOk, "Trigger_Trigger_EncoderCompensationCount", 1048575},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, 1048576, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, -1, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_SHAFTENCODERMODE, 0, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_IMGTRIGGERINSRC, -1, kOk, "Trigger_Trigger_ImgTrgInSource", 4},
        {FG_IMGTRIGGERINSRC, 4, kOk, "Trigger_Trigger_ImgTrgInSource", 5},
        {FG_IMGTRIGGERGATEDELAY, 65535, kOk, "Trigger_Trigger_ImgTrgDelay", 65535},
        {FG_IMGTRIGGERGATEDELAY, 65536, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_STROBEPULSEDELAY, -1, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_FLASH_POLARITY, 0, kOk, "Trigger_Trigger_FlashPolarity", 1},
        {FG_SETSOFTWARETRIGGER, 0, kOk, "Trigger_Trigger_SoftwareTrgInput", 0},
        {FG_SENDSOFTWARETRIGGER, 0, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_REVERSE_X, 1, kOk, "LineMirrorX_Enable_SelectSource", 1},
        {FG_CCSEL2, 4, kOk, "Trigger_Trigger_CC3output", 7},
        {FG_CCSEL0, 8, kOk, "Trigger_Trigger_CC1output", 5},
        {FG_CCSEL2, 3, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_DIGIO_OUTPUT, 4, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 7, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 16777217, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_IMGTRIGGERMODE, 1, FG_OUT_OF_RANGE, nullptr, 0},
        {FG_LINETRIGGERMODE, 3, FG_OUT_OF_RANGE, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Read before the set, since a refused value is checked against whatever the parameter
        // holds at this point and not against a fixed default.
        const int32_t before = getInt(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.id << " = " << c.value;
        const Strings w = writes();
        if (c.native) {
            // An assertion, because w[0] below needs an entry; a failure here ends the whole
            // table, not just this row.
            ASSERT_EQ(w.size(), 1u) << c.id;
            EXPECT_EQ(w[0], std::string(c.native) + "=" + std::to_string(c.written)) << c.id;
            // The compensation count's accepted row checks the native write alone. Its two refused
            // rows still compare the value read back with the one before.
            if (c.id != FG_SHAFTENCODER_COMPENSATION_COUNT) {
                EXPECT_EQ(getInt(c.id), c.value) << c.id;
            }
        } else {
            // A refusal must come before both effects: nothing goes to the design and the stored
            // value stays.
            EXPECT_TRUE(w.empty()) << c.id << " = " << c.value;
            EXPECT_EQ(getInt(c.id), before) << c.id;
        }
    }
}

// Values are compared exactly, without a tolerance, so an accepted double has to reach the design
// unrounded, and its journal entry must have the double type.
TEST_F(LineScan, DoubleBoundsRefuseNaNAndWriteType5) {
    struct Case {
        int32_t id;
        double value;
        int32_t result;
        const char* native;
    };
    // The limits are probed closely: 2097.144 is taken as a period and 2097.145 refused, and an
    // exposure of 0.5119 falls just short of the 0.512 that the period accepts.
    const Case cases[] = {
        {FG_LINETRIGGERDEBOUNCING, 0.008, kOk, "Trigger_Trigger_LineTrgDebouncingTime"},
        {FG_LINETRIGGERDEBOUNCING, 30.0, kOk, "Trigger_Trigger_LineTrgDebouncingTime"},
        {FG_LINETRIGGERDEBOUNCING, 30.001, FG_OUT_OF_RANGE, nullptr},
        {FG_IMGTRIGGERDEBOUNCING, 0.0, FG_OUT_OF_RANGE, nullptr},
        {FG_LINEPERIODE, 0.512, kOk, "Trigger_Trigger_ExsyncPeriod"},
        {FG_LINEPERIODE, 2097.144, kOk, "Trigger_Trigger_ExsyncPeriod"},
        {FG_LINEPERIODE, 2097.145, FG_OUT_OF_RANGE, nullptr},
        {FG_LINEEXPOSURE, 0.5119, FG_OUT_OF_RANGE, nullptr},
        {FG_LINETRIGGERDELAY, 0.0, kOk, "Trigger_Trigger_Exsync2Delay"},
        {FG_LINETRIGGERDELAY, -0.001, FG_OUT_OF_RANGE, nullptr},
    };
    for (const Case& c : cases) {
        runtime.clearJournal();
        EXPECT_EQ(setDouble(c.id, c.value), c.result) << c.id << " = " << c.value;
        if (c.native) {
            ASSERT_EQ(runtime.journalSize(), 1u) << c.id;
            EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_DOUBLE);
            // nativeDouble takes the full design name, while the strings from writes() are matched
            // without the Device1_Process0_ prefix.
            EXPECT_EQ(nativeDouble((std::string("Device1_Process0_") + c.native).c_str()), c.value);
        } else {
            EXPECT_EQ(runtime.journalSize(), 0u) << c.id;
        }
    }
    // NaN reaches no design value through any of the five double setters.
    for (int32_t id : {FG_LINETRIGGERDEBOUNCING, FG_IMGTRIGGERDEBOUNCING, FG_LINEPERIODE, FG_LINEEXPOSURE,
                       FG_LINETRIGGERDELAY}) {
        // Ordered comparisons with NaN are false, so a check that only asks whether a value is
        // below the minimum or above the maximum would let it pass. The value read back is tested
        // with isnan because NaN compares unequal even to itself.
        runtime.clearJournal();
        EXPECT_EQ(setDouble(id, kNaN), FG_OUT_OF_RANGE) << id;
        EXPECT_EQ(runtime.journalSize(), 0u) << id;
        EXPECT_FALSE(std::isnan(getDouble(id))) << id;
    }
}

// In mode 1 the maximum is the smaller of the period and 1048.568: a period of 100 gives 100, one
// of 2000 gives 1048.568. In mode 2 the period plays no part, so 1048.568 holds although the
// period is still 100.
TEST_F(LineScan, ExposureLimitFollowsModeAndPeriod) {
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 1), kOk);
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 100.0), kOk);
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 100.0);
    EXPECT_EQ(setDouble(FG_LINEEXPOSURE, 100.0), kOk);
    EXPECT_EQ(setDouble(FG_LINEEXPOSURE, 100.008), FG_OUT_OF_RANGE);
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 2), kOk);
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 1048.568);
    EXPECT_EQ(setDouble(FG_LINEEXPOSURE, 1048.568), kOk);
    EXPECT_EQ(setDouble(FG_LINEEXPOSURE, 1048.569), FG_OUT_OF_RANGE);
    // The exposure is 1048.568 here and the period 100, yet going back to mode 1 must succeed: a
    // stored exposure above the new limit does not block the mode change.
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 1), kOk);
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 2000.0), kOk);
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 1048.568);
    // A shorter period leaves the exposure alone; only the maximum follows.
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 100.0), kOk);
    ASSERT_EQ(setDouble(FG_LINEEXPOSURE, 80.0), kOk);
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 50.0), kOk);
    EXPECT_EQ(getDouble(FG_LINEEXPOSURE), 80.0);
    EXPECT_EQ(nativeDouble("Device1_Process0_Trigger_Trigger_ExsyncExposure"), 80.0);
    // The exposure of 80 now lies above its own reported maximum of 50, so code that reads the
    // node can't assume that the current value is within its range.
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 50.0);
}

// Nodes whose access follows the line trigger mode alone: 7 in modes 2 and 5, 1 in modes 1 and 6.
// The encoder switch is one of them.
const int32_t kLineInputs[] = {FG_LINETRIGGERINSRC, FG_LINETRIGGERINPOLARITY, FG_LINETRIGGERDEBOUNCING,
                               FG_LINE_DOWNSCALE, FG_LINE_DOWNSCALEINIT, FG_SHAFTENCODERON};
// Nodes that need two conditions to become writable: the encoder switched on, and a mode that
// opens the line inputs.
const int32_t kEncoder[] = {FG_SHAFTENCODERMODE, FG_SHAFTENCODERINSRC, FG_SHAFTENCODERLEADING,
                            FG_SHAFTENCODER_COMPENSATION_ENABLE, FG_SHAFTENCODER_COMPENSATION_COUNT};

TEST_F(LineScan, LineTriggerModeWithTheEncoderOffAndOn) {
    struct Mode {
        int32_t mode;
        int64_t native;
        int32_t access;
    };
    // Mode 1 comes last on purpose: the encoder steps below start from it and expect the encoder
    // nodes to stay at 1 even once the encoder is on.
    for (const Mode& m : {Mode{2, 1, 7}, Mode{6, 2, 1}, Mode{5, 3, 7}, Mode{1, 0, 1}}) {
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_LINETRIGGERMODE, m.mode), kOk);
        EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_LineTriggerMode=" + std::to_string(m.native)}));
        for (int32_t id : kLineInputs) EXPECT_EQ(nodeAccess(id), m.access) << id;
        for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 1) << id;  // the encoder is off
    }
    // Mode remembered while off, written when switched on.
    runtime.clearJournal();
    // The set succeeds although the node's access is 1, so the access shown on a node does not by
    // itself make the setter refuse a value.
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 3), kOk);
    EXPECT_TRUE(writes().empty());
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, 1), kOk);  // grabber controlled: stays read-only
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_EncoderABMode=3"}));
    for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 1) << id;
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 2), kOk);
    for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 7) << id;
    runtime.clearJournal();
    // With the encoder on, a new mode is written at once instead of being kept for the next
    // switch-on.
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 2), kOk);
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_EncoderABMode=2"}));
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, 0), kOk);
    for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 1) << id;
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, 1), kOk);
    for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 7) << id;
}

TEST_F(LineScan, AFailedWriteRestoresTheValueAndTheAccesses) {
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 2), kOk);
    runtime.failNativeWrite("Device1_Process0_Trigger_Trigger_LineTriggerMode", kInjected);
    EXPECT_EQ(setInt(FG_LINETRIGGERMODE, 1), kInjected);
    EXPECT_EQ(getInt(FG_LINETRIGGERMODE), 2);
    for (int32_t id : kLineInputs) EXPECT_EQ(nodeAccess(id), 7) << id;  // accesses as in mode 2
    // Had the maximum been worked out again for mode 1, the period would limit it; 1048.568 shows
    // that the step following a successful write did not run.
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 1048.568);           // no after-step
    runtime.failNativeWrite("Device1_Process0_Trigger_Trigger_LineTriggerMode", 0);
}

// A sampling rate of 2 and a height of 500 make the native height 1000, so a scaled height can't
// be mistaken for the value set. The offset of 7 is written unscaled.
TEST_F(LineScan, ImageTriggerGeometryPerMode) {
    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 2), kOk);
    ASSERT_EQ(setInt(FG_HEIGHT, 500), kOk);
    ASSERT_EQ(setInt(FG_YOFFSET, 7), kOk);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 4096), kOk);  // free run: remembered only
    EXPECT_TRUE(writes().empty());
    struct Mode {
        int32_t mode;
        Strings writes;
        int32_t inputAccess;
        int32_t asyncAccess;
    };
    // YLength is what the modes differ in: 4096, the remembered async height, in mode 8; 65535 in
    // mode 6; the scaled height of 1000 in modes 5 and 0. Modes 6 and 5 share native mode 2 and
    // are told apart by MaxGatedHeight and the length. In each mode the offset drops to 0 before
    // the length is written and returns to 7 afterwards.
    const Mode modes[] = {
        {8, {"Trigger_Trigger_ImgTriggerMode=1", "Trigger_Trigger_MaxGatedHeight=0", "Trigger_Trigger_YOffset=0",
             "Trigger_Trigger_YLength=4096", "Trigger_Trigger_YOffset=7", "ImageHeight_ImageHeight=1000"}, 7, 7},
        {6, {"Trigger_Trigger_ImgTriggerMode=2", "Trigger_Trigger_MaxGatedHeight=1", "Trigger_Trigger_YOffset=0",
             "Trigger_Trigger_YLength=65535", "Trigger_Trigger_YOffset=7", "ImageHeight_ImageHeight=1000"}, 7, 1},
        {5, {"Trigger_Trigger_ImgTriggerMode=2", "Trigger_Trigger_MaxGatedHeight=0", "Trigger_Trigger_YOffset=0",
             "Trigger_Trigger_YLength=1000", "Trigger_Trigger_YOffset=7", "ImageHeight_ImageHeight=1000"}, 7, 1},
        {0, {"Trigger_Trigger_ImgTriggerMode=0", "Trigger_Trigger_MaxGatedHeight=0", "Trigger_Trigger_YOffset=0",
             "Trigger_Trigger_YLength=1000", "Trigger_Trigger_YOffset=7", "ImageHeight_ImageHeight=1000"}, 1, 1},
    };
    for (const Mode& m : modes) {
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, m.mode), kOk);
        // Compares the whole list, so an extra write or a changed order fails as well as a wrong
        // value.
        EXPECT_EQ(writes(), m.writes) << m.mode;
        for (int32_t id : {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING})
            EXPECT_EQ(nodeAccess(id), m.inputAccess) << m.mode;
        EXPECT_EQ(nodeAccess(FG_IMGTRIGGER_ASYNC_HEIGHT), m.asyncAccess) << m.mode;
    }
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 8), kOk);
    runtime.clearJournal();
    // In mode 8 the async height takes effect at once, with the same offset, length, offset
    // sequence but no mode or image height write. 8 and 16777216 are the accepted ends;
    // IntegerBoundsAndMappings refuses 7 and 16777217.
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 8), kOk);
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=8", "Trigger_Trigger_YOffset=7"}));
    EXPECT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 16777216), kOk);
    // A software pulse on every accepted set.
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1), kOk);
    ASSERT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1), kOk);
    // Two equal entries are expected: skipping a set because the value has not changed would lose
    // the second pulse.
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_SoftwareTrgPulse=1", "Trigger_Trigger_SoftwareTrgPulse=1"}));
}

TEST_F(LineScan, DigitalOutput) {
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 2), kOk);
    // The value 2 is binary 10: the low bit goes to SetOut3 as 0 and the high bit to SetOut7 as 1.
    // Both outputs are written on the one set.
    EXPECT_EQ(writes(), (Strings{"Trigger_SetOut3_Mode=0", "Trigger_SetOut7_Mode=1"}));
}

// Sets nothing first, so it pins the state from which the other tests start.
TEST_F(LineScan, StartUpLimitsAndAccess) {
    // Grabber controlled, encoder off, free run.
    for (int32_t id : kLineInputs) EXPECT_EQ(nodeAccess(id), 1) << id;
    for (int32_t id : kEncoder) EXPECT_EQ(nodeAccess(id), 1) << id;
    for (int32_t id : {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING,
                       FG_IMGTRIGGER_ASYNC_HEIGHT})
        EXPECT_EQ(nodeAccess(id), 1) << id;
    EXPECT_EQ(nodeAccess(FG_LINEPERIODE), 7);
    // The start-up maximum is 200, below the fixed 1048.568 that applies in mode 2.
    EXPECT_EQ(nodeMaximumDouble(FG_LINEEXPOSURE), 200.0);
}

} // namespace
} // namespace qoro::test
