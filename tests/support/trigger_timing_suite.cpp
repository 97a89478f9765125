// AppletTriggerTiming: values of the trigger timing that a configuration
// load stores as read and their setters then refuse (a frame rate past
// the double range or outside the setter's range, a downscale of 0, a
// pulse multiplication past its maximum, a signal selection outside the
// sources) stay stored and a get answers them, finite; the period checks,
// the frame rate's re-application, the lines a start writes and the values
// derived from them take the values in effect instead, so later sets are
// judged by what the design runs, and a save loads back.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "applet_suite.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

constexpr const char* kMinimumPeriod =
    "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number";
constexpr const char* kQueueStatus = "Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status";
constexpr int32_t kTriggerActive = 0;     // TS_ACTIVE
constexpr int32_t kAreaTriggerSoftware = 4;  // ATM_SOFTWARE
constexpr int64_t kQueueFull = 2;
constexpr int32_t kQueueDepth = 2040;

TEST_P(AppletTriggerTiming, AFilesRefusedFrameRateStaysStoredAndTheRateInEffectRuns) {
    const std::string base = save();
    const int64_t period = native(kMinimumPeriod);
    for (const char* rate : {"1e308", "-1e308", "5e7", "0"}) {
        SCOPED_TRACE(rate);
        restart();
        ASSERT_EQ(load(withLine(base, "FG_TRIGGER_FRAMESPERSECOND",
                                std::string("FG_TRIGGER_FRAMESPERSECOND=") + rate + ";")),
                  0);
        const double stored = getDouble(FG_TRIGGER_FRAMESPERSECOND);
        EXPECT_TRUE(std::isfinite(stored)) << stored;
        EXPECT_DOUBLE_EQ(stored, std::strtod(rate, nullptr)) << "stored as read";
        EXPECT_EQ(native(kMinimumPeriod), period);

        const std::string saved = save();
        EXPECT_EQ(saved.find("inf"), std::string::npos);
        restart();
        ASSERT_EQ(load(saved), 0);
        EXPECT_DOUBLE_EQ(getDouble(FG_TRIGGER_FRAMESPERSECOND), stored);

        // Starting the generator applies the rate again, and a delay is
        // checked against its period: both the rate in effect.
        EXPECT_EQ(setInt(FG_TRIGGERSTATE, kTriggerActive), 0);
        EXPECT_EQ(native(kMinimumPeriod), period);
        EXPECT_EQ(setDouble(FG_TRIGGER_PULSEFORMGEN1_DELAY, 10.0), 0);
    }
}

TEST_P(AppletTriggerTiming, AFilesRefusedDownscaleAndMultiplicationAreNeitherDividedByNorMultiplied) {
    const std::string base = save();
    ASSERT_EQ(load(withLine(withLine(base, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE",
                                     "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE=0;"),
                            "FG_TRIGGER_MULTIPLY_PULSES", "FG_TRIGGER_MULTIPLY_PULSES=2000000;")),
              0);
    EXPECT_EQ(getInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE), 0) << "stored as read";
    EXPECT_EQ(getInt(FG_TRIGGER_MULTIPLY_PULSES), 2000000);

    // Generator 0's width over its downscale in effect (1) bounds the period.
    EXPECT_EQ(setDouble(FG_TRIGGER_FRAMESPERSECOND, 20.0), 0);
    EXPECT_EQ(setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100.0), 0);
    EXPECT_EQ(setDouble(FG_TRIGGER_FRAMESPERSECOND, 12000.0), FG_TIMING_REJECTED);

    // The full queue's fill level counts the multiplication in effect.
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, kAreaTriggerSoftware), 0);
    presetNative(kQueueStatus, kQueueFull);
    EXPECT_EQ(getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL), kQueueDepth);

    // Raising the multiplication from the one in effect raises the
    // sequence's downscale first.
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 5), 0);
    const std::vector<std::string> seen = writes();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Trigger_TriggerCam0_Generators_Sequence_Downscale=5");
    EXPECT_EQ(seen[1], "Trigger_TriggerCam0_Generators_Sequence_SelectedPulse=5");
}

// A file's signal selections that their setters refuse stay stored; every
// start and stop of the trigger, in every trigger mode, writes the
// selections in effect to the lines.
TEST_P(AppletTriggerTiming, AFilesRefusedSelectionsLeaveTheLinesToTheSelectionsInEffect) {
    constexpr const char* kLine0 = "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select";
    constexpr const char* kOutput3 = "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select";
    constexpr int32_t kStates[] = {kTriggerActive, 1 /* TS_ASYNC_STOP */, kTriggerActive, 2 /* TS_SYNC_STOP */};
    const std::string base = save();
    const int64_t line0 = native(kLine0), output3 = native(kOutput3);
    for (int32_t mode : {1, 2, kAreaTriggerSoftware}) {
        SCOPED_TRACE(mode);
        restart();
        ASSERT_EQ(load(withLine(withLine(base, "FG_TRIGGERCC_SELECT0", "FG_TRIGGERCC_SELECT0=99;"),
                                "FG_TRIGGEROUT_SELECT3", "FG_TRIGGEROUT_SELECT3=-1;")),
                  0);
        EXPECT_EQ(getInt(FG_TRIGGERCC_SELECT0), 99) << "stored as read";
        EXPECT_EQ(setInt(FG_AREATRIGGERMODE, mode), 0);
        for (int32_t state : kStates) {
            EXPECT_EQ(setInt(FG_TRIGGERSTATE, state), 0) << state;
            if (state == kTriggerActive) {
                EXPECT_EQ(native(kLine0), line0);
                EXPECT_EQ(native(kOutput3), output3);
            }
        }
    }
}

} // namespace
} // namespace qoro::test
