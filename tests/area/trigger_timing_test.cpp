// The area layer's trigger timing through Ambrel's exports: frame rate, pulse-form
// generators, dividers, pulse multiplication and the trigger queue, checked
// against what reached the design in the runtime's journal.
#include <cmath>
#include <limits>

#include "qoro/framework/error_codes.h"
#include "trigger_fixture.h"

using namespace trigger_test;
using qoro::FG_DOWNSCALE_REJECTED;
using qoro::FG_OUT_OF_RANGE;
using qoro::FG_PARAMETER_READ_ONLY;
using qoro::FG_TIMING_REJECTED;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A tick is 8 ns, so this is 125000000 / 2^32, the rate whose period is exactly 2^32 ticks.
constexpr double kMinRate = 0.0291038304567337;

const std::string kMinimumPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";

} // namespace

using TriggerTiming = AmbrelTrigger;

// The native takes the period less 9 ticks. At 249 Hz the period is 502008.03 ticks, cut to
// 502008, and 501999 is written.
TEST_F(TriggerTiming, FrameRateBoundsAndTruncatedPeriod) {
    struct Case {
        double fps;
        int32_t result;
        int64_t written;  // the minimum period, ticks - 9
    } cases[] = {
        {8.0, 0, 15624990},              // 15624999.99... truncates: one tick less than rounding
        {249.0, 0, 502008 - 9},
        {kMinRate, 0, 4294967296 - 9},   // a period of 2^32 ticks
        {0.0291038304567336, FG_OUT_OF_RANGE, 0},
        {12500000.5, FG_OUT_OF_RANGE, 0},
        {kNaN, FG_OUT_OF_RANGE, 0},
        {-8.0, FG_OUT_OF_RANGE, 0},
        // Generator 0's width of 4000 us spans the whole period: the check is strict.
        {250.0, FG_TIMING_REJECTED, 0},
        {12500000.0, FG_TIMING_REJECTED, 0},
    };
    // The cases run on one applet, in order, so the rate left at the end is the last accepted one,
    // kMinRate. 12500000 is within range but fails the timing check, which tells the two errors
    // apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        runtime.clearJournal();
        EXPECT_EQ(setDouble(kFramesPerSecond, c.fps), c.result);
        if (c.result == 0) {
            EXPECT_EQ(triggerWrites(), (std::vector<Write>{{kMinimumPeriod, c.written}}));
            // The rate answered is the one requested, not one worked out from the truncated
            // period, which for 8 Hz would be about 8.0000005.
            EXPECT_DOUBLE_EQ(getDouble(kFramesPerSecond), c.fps);
        } else {
            EXPECT_TRUE(triggerWrites().empty());
        }
    }
    // A rejected rate leaves the last accepted one.
    EXPECT_DOUBLE_EQ(getDouble(kFramesPerSecond), kMinRate);
}

TEST_F(TriggerTiming, HighestFrameRateWhereTheDesignHoldsNoPulses) {
    // Presetting the design is enough to lift the timing check, so the check reads delay and width
    // from the design. With both at 0 the highest rate passes: 10 ticks, written as 10 - 9 = 1.
    for (int n = 0; n < 4; ++n) {
        preset(genNative(n, "Delay_Delay"), 0);
        preset(genNative(n, "Width_Width"), 0);
    }
    EXPECT_EQ(setDouble(kFramesPerSecond, 12500000.0), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{kMinimumPeriod, 1}}));
}

TEST_F(TriggerTiming, FrameRateCheckSpansAllGenerators) {
    // Generator 3's 100000 us fit 8 Hz but not the 100000 us period of 10 Hz.
    ASSERT_EQ(setDouble(genWidth(3), 100000.0), 0);
    EXPECT_EQ(setDouble(kFramesPerSecond, 10.0), FG_TIMING_REJECTED);
    // 9.5 Hz has a period of about 105263 us, more than the 100000 us width.
    EXPECT_EQ(setDouble(kFramesPerSecond, 9.5), 0);
    // Over a downscale of 2 the width counts half.
    ASSERT_EQ(setInt(genDownscale(3), 2), 0);
    // The width now counts as 50000 us. 19 Hz leaves about 52632 us and fits; 20 Hz leaves exactly
    // 50000 and is refused, as equality is not enough.
    EXPECT_EQ(setDouble(kFramesPerSecond, 19.0), 0);
    EXPECT_EQ(setDouble(kFramesPerSecond, 20.0), FG_TIMING_REJECTED);
}

// 1.0049 us is 125.6 ticks of 8 ns, which rounding makes 126 and truncation 125. The same time can
// therefore give different widths on generator 0 and on the others.
TEST_F(TriggerTiming, DelayAndWidthTicksPerGenerator) {
    struct Case {
        int generator;
        bool width;
        double microseconds;
        int64_t ticks;
    } cases[] = {
        {0, true, 1.0049, 126},  // generator 0's width rounds
        {1, true, 1.0049, 125},  // the others truncate
        {2, true, 1.0049, 125},
        {3, true, 1.0049, 125},
        {0, false, 1.0049, 126},  // every delay rounds
        {3, false, 1.0049, 126},
        {2, false, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generator);
        SCOPED_TRACE(c.width ? "width" : "delay");
        runtime.clearJournal();
        const int32_t id = c.width ? genWidth(c.generator) : genDelay(c.generator);
        ASSERT_EQ(setDouble(id, c.microseconds), 0);
        const std::string native = genNative(c.generator, c.width ? "Width_Width" : "Delay_Delay");
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{native, c.ticks}}));
        // The getter gives the time of the whole ticks: 126 ticks read back as 1.008 us, 125 as
        // 1.0 us.
        EXPECT_DOUBLE_EQ(getDouble(id), c.ticks * 8 / 1000.0) << "read back from the design";
    }
    // The getters read the design, not the stored request.
    preset(genNative(1, "Width_Width"), 1000);
    EXPECT_DOUBLE_EQ(getDouble(genWidth(1)), 8.0);
}

TEST_F(TriggerTiming, DelayAndWidthRanges) {
    struct Case {
        int32_t id;
        double value;
        int32_t result;
    } cases[] = {
        {genDelay(0), -0.001, FG_OUT_OF_RANGE}, {genDelay(0), kNaN, FG_OUT_OF_RANGE},
        {genDelay(1), 3.4e7 + 1, FG_OUT_OF_RANGE}, {genWidth(0), 0.999, FG_OUT_OF_RANGE},
        {genWidth(2), kNaN, FG_OUT_OF_RANGE}, {genWidth(3), 6.8e7 + 1, FG_OUT_OF_RANGE},
        {genWidth(0), 1.0, 0},
    };
    // Delays run from 0 to 3.4e7 us, widths from 1 to 6.8e7 us. The values just above the limits
    // also exceed the frame period, yet the answer is the range error, so the range is checked
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setDouble(c.id, c.value), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(triggerWrites().empty());
        }
    }
}

TEST_F(TriggerTiming, WidthsBeyondThirtyTwoBitTicksAreRefused) {
    // The longest period, and a downscale that lets a width exceed it.
    ASSERT_EQ(setDouble(kFramesPerSecond, kMinRate), 0);
    // The period is now 34359738.368 us. A downscale of 7 stretches what the timing check allows
    // to seven times that, so only the tick limit can refuse the widths below.
    ASSERT_EQ(setInt(genDownscale(1), 7), 0);
    ASSERT_EQ(setInt(genDownscale(0), 7), 0);
    runtime.clearJournal();
    EXPECT_EQ(setDouble(genWidth(1), 34359738.368), FG_OUT_OF_RANGE) << "2^32 ticks would be written as 0";
    EXPECT_EQ(setDouble(genWidth(1), 5e7), FG_OUT_OF_RANGE);
    EXPECT_TRUE(triggerWrites().empty());
    EXPECT_DOUBLE_EQ(getDouble(genWidth(1)), 4.0);

    // This is 2^32 - 1 ticks exactly, the largest value 32 bits hold. Just above it the generators
    // part: 34359738.366 us is 4294967295.75 ticks, which generator 0 rounds up to 2^32.
    EXPECT_EQ(setDouble(genWidth(1), 34359738.36), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{genNative(1, "Width_Width"), 4294967295}}));
    // Generator 0 rounds: its last width that fits is a little lower.
    EXPECT_EQ(setDouble(genWidth(0), 34359738.366), FG_OUT_OF_RANGE);
    EXPECT_EQ(setDouble(genWidth(0), 34359738.36), 0);
    // Every delay fits.
    runtime.clearJournal();
    // The highest delay in range is 4250000000 ticks, below 2^32, so delays need no tick check of
    // their own.
    EXPECT_EQ(setDouble(genDelay(2), 3.4e7), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{genNative(2, "Delay_Delay"), 4250000000}}));
}

TEST_F(TriggerTiming, PeriodChecksRestoreAndWriteNothing) {
    // The downscale has to come first: at 400 Hz the period is 2500 us, and the 4000 us width of
    // generator 0 fits only when halved.
    ASSERT_EQ(setInt(genDownscale(0), 2), 0);
    ASSERT_EQ(setDouble(kFramesPerSecond, 400.0), 0);  // 2500 us, generator 0 covers 4000 / 2
    runtime.clearJournal();

    // The downscale is checked with its candidate: 4000 / 1 > 2500.
    EXPECT_EQ(setInt(genDownscale(0), 1), FG_DOWNSCALE_REJECTED);
    EXPECT_EQ(getInt(genDownscale(0)), 2);
    // Larger of width and delay, not their sum: 2000 + 2000 still fits.
    EXPECT_EQ(setDouble(genDelay(0), 4000.0), 0);
    runtime.clearJournal();
    // 5000 / 2 is 2500 us, equal to the period, and equality is refused for delay and width alike.
    // Both keep their last accepted 4000 us.
    EXPECT_EQ(setDouble(genDelay(0), 5000.0), FG_TIMING_REJECTED);
    EXPECT_EQ(setDouble(genWidth(0), 5000.0), FG_TIMING_REJECTED);
    EXPECT_TRUE(triggerWrites().empty());
    EXPECT_DOUBLE_EQ(getDouble(genDelay(0)), 4000.0);
    EXPECT_DOUBLE_EQ(getDouble(genWidth(0)), 4000.0);

    // The generator checks look at their own generator only.
    EXPECT_EQ(setDouble(genWidth(1), 2400.0), 0);
    EXPECT_EQ(setDouble(genWidth(1), 2500.0), FG_TIMING_REJECTED);
}

// A phase counts from 0 and must stay below its downscale, while the native counts the selected
// pulse from 1. Each of the two therefore sets a limit of the other: phase maximum = downscale -
// 1, downscale minimum = phase + 1.
TEST_F(TriggerTiming, DividersWritePhasePlusOneAndMoveTheirPartnerLimits) {
    struct Divider {
        int32_t downscale;
        std::string downscaleNative;
        std::string phaseNative;
        uint32_t maximum;
    } dividers[] = {
        {kTriggerInDownscale, "TriggerCam0_Downscale_Downscale_Downscale",
         "TriggerCam0_Downscale_Downscale_SelectedPulse", 2147483647},
        {genDownscale(0), genNative(0, "Downscale_Downscale"), genNative(0, "Downscale_SelectedPulse"), 7},
        {genDownscale(1), genNative(1, "Downscale_Downscale"), genNative(1, "Downscale_SelectedPulse"), 7},
        {genDownscale(2), genNative(2, "Downscale_Downscale"), genNative(2, "Downscale_SelectedPulse"), 7},
        {genDownscale(3), genNative(3, "Downscale_Downscale"), genNative(3, "Downscale_SelectedPulse"), 7},
    };
    for (const Divider& d : dividers) {
        SCOPED_TRACE(d.downscale);
        // Relies on the phase parameter having the id right after its downscale.
        const int32_t phase = d.downscale + 1;
        runtime.clearJournal();
        // The downscale goes first, as a phase of 3 needs one of at least 4. The pair 5 and 3 then
        // gives the limits 4 and 4.
        ASSERT_EQ(setInt(d.downscale, 5), 0);
        ASSERT_EQ(setInt(phase, 3), 0);
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{d.downscaleNative, 5}, {d.phaseNative, 4}}));
        EXPECT_EQ(node(phase)->u.u32.maximum, 4u);
        EXPECT_EQ(node(d.downscale)->u.u32.minimum, 4u);

        runtime.clearJournal();
        EXPECT_EQ(setInt(d.downscale, 3), FG_OUT_OF_RANGE) << "a downscale equal to the phase";
        EXPECT_EQ(setInt(phase, 5), FG_OUT_OF_RANGE) << "a phase equal to the downscale";
        EXPECT_EQ(setInt(d.downscale, -1), FG_OUT_OF_RANGE) << "compared unsigned";
        // For the trigger input the maximum plus one is 2^31, which arrives as a negative integer.
        // Only an unsigned comparison sees it as too large.
        EXPECT_EQ(setInt(d.downscale, static_cast<int32_t>(d.maximum + 1u)), FG_OUT_OF_RANGE);
        EXPECT_TRUE(triggerWrites().empty());
        EXPECT_EQ(node(phase)->u.u32.maximum, 4u);
        EXPECT_EQ(getInt(d.downscale), 5);
        EXPECT_EQ(getInt(phase), 3);

        // A limit a node shows is a value its rule takes.
        EXPECT_EQ(setInt(phase, static_cast<int32_t>(node(phase)->u.u32.maximum)), 0);
        // The phase has just been raised to its shown maximum of 4, so the downscale's minimum
        // moves to 5.
        EXPECT_EQ(node(d.downscale)->u.u32.minimum, 5u);
        EXPECT_EQ(setInt(d.downscale, static_cast<int32_t>(node(d.downscale)->u.u32.minimum)), 0);
    }
    EXPECT_EQ(setInt(kTriggerInDownscale, 1000000), 0);
    EXPECT_EQ(node(kTriggerInDownscalePhase)->u.u32.maximum, 999999u);
}

TEST_F(TriggerTiming, MultiplyPulsesWriteOrderFollowsTheDirection) {
    const std::string down = "TriggerCam0_Generators_Sequence_Downscale";
    const std::string pulse = "TriggerCam0_Generators_Sequence_SelectedPulse";
    const std::string clear = "TriggerCam0_Generators_ClearDownscale_Mode";
    EXPECT_EQ(setInt(kMultiplyPulses, 0), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(kMultiplyPulses, 65536), FG_OUT_OF_RANGE);
    EXPECT_TRUE(triggerWrites().empty());

    // Going up, the downscale is written before the selected pulse; going down, after it. So the
    // selected pulse stays within the downscale between the two writes: from 5 to 2, writing the
    // downscale first would leave pulse 5 of 2.
    ASSERT_EQ(setInt(kMultiplyPulses, 5), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{down, 5}, {pulse, 5}, {clear, 2}}));
    runtime.clearJournal();
    ASSERT_EQ(setInt(kMultiplyPulses, 2), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{pulse, 2}, {down, 2}, {clear, 2}}));

    // A failing second write puts the first back and restores the stored
    // value.
    runtime.clearJournal();
    failWrite(pulse, -77);
    EXPECT_EQ(setInt(kMultiplyPulses, 9), -77);
    // The third entry is the undo. The clear, which ends a complete change, is missing because the
    // sequence stopped at the failure.
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{down, 9}, {pulse, 9}, {down, 2}}));
    EXPECT_EQ(triggerNative(down), 2);
    EXPECT_EQ(getInt(kMultiplyPulses), 2);
}

TEST_F(TriggerTiming, QueueModeByTriggerMode) {
    const std::string full = "TriggerCam0_Generators_Queue_QueueFullValue_Number";
    const std::string enabled = "TriggerCam0_Generators_Queue_QueueEnabled_Select";
    // In generator mode no native is written; the software trigger's limit moves.
    ASSERT_EQ(setInt(kQueueMode, 1), 0);
    EXPECT_TRUE(triggerWrites().empty());
    EXPECT_EQ(node(kSendSoftwareTrigger)->u.u32.maximum, 2040u);
    ASSERT_EQ(setInt(kQueueMode, 0), 0);
    EXPECT_TRUE(triggerWrites().empty());
    EXPECT_EQ(node(kSendSoftwareTrigger)->u.u32.maximum, 1u);
    EXPECT_EQ(setInt(kQueueMode, 2), FG_OUT_OF_RANGE);

    for (int32_t mode : {kExternal, kSoftware}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(setInt(kAreaTriggerMode, mode), 0);
        // Drops the writes of the mode change, so that only those of the queue setting are
        // compared.
        runtime.clearJournal();
        ASSERT_EQ(setInt(kQueueMode, 1), 0);
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{kMinimumPeriod, kAnyValue}, {full, 2040}, {enabled, 1}}));
        EXPECT_EQ(node(kSendSoftwareTrigger)->u.u32.maximum, 2040u);
        runtime.clearJournal();
        ASSERT_EQ(setInt(kQueueMode, 0), 0);
        // Switching the queue off writes a fixed minimum period of 10, not the one of the frame
        // rate, and lowers the full value to 1.
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{kMinimumPeriod, 10}, {full, 1}, {enabled, 0}}));
        EXPECT_EQ(node(kSendSoftwareTrigger)->u.u32.maximum, 1u);
    }
    // The frame rate re-applied by the queue uses the rate the design runs at.
    runtime.clearJournal();
    ASSERT_EQ(setInt(kQueueMode, 1), 0);
    // 15624990 is the period of 8 Hz, 15624999 ticks after truncation, less 9.
    EXPECT_EQ(triggerWrites().front(), (Write{kMinimumPeriod, 15624990}));
}

TEST_F(TriggerTiming, QueueFillLevelAndExceededFlagFromTheDesign) {
    const std::string status = "Monitoring_ReadQueueStatus_Status";
    const std::string queued = "TriggerCam0_Generators_QueueValue_Status";
    const std::string reached = "TriggerCam0_Generators_Generator_MaximumReached_Status";
    preset(status, 3);
    // Generator mode: 0 whatever the design says, without asking it.
    runtime.clearJournal();
    EXPECT_EQ(getInt(kQueueFillLevel), 0);
    EXPECT_EQ(getInt(kExceededPeriodLimits), 0);
    // Looks at the whole journal, not just the writes, so that reading a status native would fail
    // here too.
    EXPECT_EQ(runtime.journalSize(), 0u);

    ASSERT_EQ(setInt(kAreaTriggerMode, kSoftware), 0);
    ASSERT_EQ(setInt(kTriggerState, kAsyncStop), 0);
    EXPECT_EQ(getInt(kQueueFillLevel), 0) << "stopped asynchronously";
    // After a synchronous stop the design is asked again, so the cases below need not start the
    // trigger.
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);

    // Status bit 2 means full and gives 2040 even with 5 queued. Otherwise the queued number
    // counts, and with none queued a generator that has not reached its maximum counts as 1. The
    // exceeded flag follows bit 1 alone: status 1 sets it, 2 and 4 do not.
    struct Case {
        uint32_t status, queued, reached;
        int32_t fill, exceeded;
    } cases[] = {
        {2, 5, 1, 2040, 0}, {1, 17, 1, 17, 1}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {4, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status * 100 + c.queued * 10 + c.reached);
        preset(status, c.status);
        preset(queued, c.queued);
        preset(reached, c.reached);
        EXPECT_EQ(getInt(kQueueFillLevel), c.fill);
        EXPECT_EQ(getInt(kExceededPeriodLimits), c.exceeded);
    }
    EXPECT_EQ(setInt(kQueueFillLevel, 1), FG_PARAMETER_READ_ONLY);
    EXPECT_EQ(setInt(kExceededPeriodLimits, 1), FG_PARAMETER_READ_ONLY);

    runtime.clearJournal();
    EXPECT_EQ(setInt(kExceededPeriodLimitsClear, 0), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(kExceededPeriodLimitsClear, 1), 0);
    // One write for two calls: the refused 0 left no trace.
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{"Monitoring_ClearOverrideCam0_Mode", 2}}));
}
