// The camera simulator through Ambrel's exports: speed conversions and
// their write order per select mode, rate getters, the 8-pixel round-up,
// rate-bound maxima, node access after a mode change, and restores.
#include "ambrel_fixture.h"

#include <cmath>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

using Strings = std::vector<std::string>;

class Simulator : public AmbrelParameters {
protected:
    // Enters a select mode and forgets the calls it made.
    void mode(int32_t m) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, m), 0);
        runtime.clearJournal();
    }
};

constexpr double kReported = 999.9999999999999;

TEST_F(Simulator, StartUpLeavesTheWorkingValuesAndItsDescriptionChanges) {
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_FRAME_GAP), 0);
    EXPECT_EQ(nodeMaximumDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReported);
    EXPECT_EQ(nodeAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE), 1);
    // The pixel-clock limit bounds the rates: L / (1024 + 8).
    mode(1);
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 999999999.9999999 / 1032), 0);
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 999999999.9999999 / 1032 * (1 + 1e-12)), FG_OUT_OF_RANGE);
}

TEST_F(Simulator, PixelFrequencyBecomesActiveTicksOfA2000TickSequence) {
    mode(0);
    const struct {
        double megahertz;
        Strings writes;
        double readBack;
    } cases[] = {
        // The mode runs the start-up's 40 MHz already: nothing differs.
        {40.0, {}, 40.0},
        // The sequence stays 2000 ticks long: the counts that differ.
        {333.3, {"CameraSimulator_PixelFrequency_ActivePixel_Number=667",
                 "CameraSimulator_PixelFrequency_RepeatPat_Divisor=2"}, 333.5},
        // The maximum: every tick of the sequence active.
        {kReported, {"CameraSimulator_PixelFrequency_ActivePixel_Number=2000",
                     "CameraSimulator_PixelFrequency_RepeatPat_Divisor=1"}, kReported},
        {0.25, {"CameraSimulator_PixelFrequency_ActivePixel_Number=1",
                "CameraSimulator_PixelFrequency_RepeatPat_Divisor=2000"}, 0.5},
        {40.0, {"CameraSimulator_PixelFrequency_ActivePixel_Number=80",
                "CameraSimulator_PixelFrequency_RepeatPat_Divisor=25"}, 40.0},
    };
    for (const auto& c : cases) {
        runtime.clearJournal();
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), 0) << c.megahertz;
        EXPECT_EQ(writes(), c.writes) << c.megahertz;
        EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.readBack) << c.megahertz;
    }
    // Refused, nothing written: out of range (past the description's
    // maximum the active count would pass the sequence), NaN, and below
    // 0.25 MHz where no tick would be active and the divisor undefined.
    for (double refused : {-0.1, 1000.0, 4000.0, std::nan(""), 0.2, 0.0}) {
        runtime.clearJournal();
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), FG_OUT_OF_RANGE) << refused;
        EXPECT_EQ(writes(), Strings{}) << refused;
    }
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);

    // Outside pixel-frequency mode the getter reports the largest value.
    for (int32_t m : {1, 2}) {
        mode(m);
        EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReported) << m;
    }
}

TEST_F(Simulator, LineAndFrameRatesBecomeSequenceLengths) {
    // From pixel-frequency mode, the line rate's mode writes its sequence
    // and one active tick; a line rate set then writes the sequence only.
    mode(0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_ControlPixelClock_Mode=1",
                                 "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth=12207",
                                 "CameraSimulator_PixelFrequency_ActivePixel_Number=1"}));
    runtime.clearJournal();
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 5000.0), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_PixelFrequency_SequenceLength_ImageWidth=25000"}));
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 10240.0), 0);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 1.0 / (12207 * 8e-9));
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 1.0 / (12207 * 8e-9) / 1024);
    // Bounds: at least 0.1 Hz, at most L / (width + 8).
    for (double rate : {0.09, 1e9 / 1032 * 1.001, std::nan("")})
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, rate), FG_OUT_OF_RANGE) << rate;

    // The frame rate runs 12207 ticks a line for 10 Hz and is answered as
    // set.
    mode(2);
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), 12207);
    EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 10.0);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 8 / (1024 * 8e-9));

    // Bounds: at least 0.1 Hz, at most L / (H (width + 8)); the line rate,
    // kept for its mode, by its own range.
    for (const auto& [id, rate] : {std::pair{FG_CAMERASIMULATOR_LINERATE, 0.09},
                                   std::pair{FG_CAMERASIMULATOR_FRAMERATE, 0.09},
                                   std::pair{FG_CAMERASIMULATOR_FRAMERATE, 1e9 / 1032 / 1024 * 1.001},
                                   std::pair{FG_CAMERASIMULATOR_FRAMERATE, std::nan("")}}) {
        EXPECT_EQ(setDouble(id, rate), FG_OUT_OF_RANGE) << id << " " << rate;
    }

    // In pixel-frequency mode both follow the pixel frequency.
    mode(0);
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 40e6 / 1024);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 40e6 / (1024.0 * 1024));
}

TEST_F(Simulator, GeometryIsAppliedInUnitsOf8Pixels) {
    mode(0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_Size_ImageWidth=126", "CameraSimulator_LineGap_Number=126"}));
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 1008);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 20), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_Size_ImageWidth=129"}));
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_LINE_GAP), 24);
    EXPECT_EQ(nodeMaximum(FG_CAMERASIMULATOR_WIDTH), 65536u - 24);

    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 100), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_Size_ImageHeight=1124"}));
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 65536), 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 65537), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 0), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 0), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_HEIGHT), 65536);
}

TEST_F(Simulator, GapsAndRatesBoundEachOtherPerMode) {
    // Frame-rate mode has no line gap: one set there is kept for
    // pixel-frequency mode, bounded by that mode's line.
    mode(2);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 64520), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 8), 0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_LINE_GAP), 0);

    // A frame gap set in pixel-frequency mode stays applied in line-rate
    // mode, where a new one is refused.
    mode(0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_LINE_GAP), 8);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 100), 0);
    mode(1);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_FRAME_GAP), 100);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 8), FG_OUT_OF_RANGE);

    // A line rate of 100 kHz leaves L / rate - 8 = 9992 pixels per line.
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 100000.0), 0);
    EXPECT_EQ(nodeMaximum(FG_CAMERASIMULATOR_WIDTH), 9992u);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 9993), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 9992), 0);
    EXPECT_DOUBLE_EQ(nodeMaximumDouble(FG_CAMERASIMULATOR_LINERATE), 999999999.9999999 / (9992 + 8));
}

TEST_F(Simulator, CountersDoNotWrapAndOddRateBoundsSetNoLimit) {
    // A 65536 x 65536 frame: the product of the counters is 2^32.
    mode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 65536), 0);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 40e6 / 65536.0 / 65536.0);

    // A sequence length of 0 in the design gives an infinite line rate:
    // L / rate - 8 is negative and sets no bound on the width.
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    mode(1);
    presetNative("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2000), 0);
    EXPECT_EQ(nodeMaximum(FG_CAMERASIMULATOR_WIDTH), 65536u);
}

// A speed set outside its select mode is kept for the mode that applies
// it and writes nothing; so is a line gap in a mode without one. Each is
// refused by its own rule alone, and applied when its mode is selected.
TEST_F(Simulator, SpeedsAndTheLineGapOutsideTheirModeAreKeptForIt) {
    const struct {
        int32_t mode, id;
        double value, refused;
        int32_t applyingMode;
        const char* native;
        int64_t applied;
    } cases[] = {
        {1, FG_CAMERASIMULATOR_LINE_GAP, 100, 65536, 0, "Device1_Process0_CameraSimulator_Size_ImageWidth", 141},
        {0, FG_CAMERASIMULATOR_LINERATE, 10240.0, 0.09, 1,
         "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 12207},
        {2, FG_CAMERASIMULATOR_LINERATE, 1e300, 0.09, 1,
         "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 129},
        {0, FG_CAMERASIMULATOR_FRAMERATE, 5.0, 0.0, 2,
         "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 24414},
        {1, FG_CAMERASIMULATOR_FRAMERATE, 5.0, -1.0, 2,
         "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 24414},
        {1, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 333.3, 0.2, 0,
         "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", 667},
        {2, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 333.3, 1000.0, 0,
         "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", 667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in mode " << c.mode);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 0), 0);
        mode(c.mode);
        const bool integer = c.id == FG_CAMERASIMULATOR_LINE_GAP;
        const auto set = [&](double v) {
            return integer ? setInt(c.id, static_cast<int32_t>(v)) : setDouble(c.id, v);
        };
        EXPECT_EQ(set(c.refused), FG_OUT_OF_RANGE);
        EXPECT_EQ(set(c.value), 0);
        EXPECT_EQ(writes(), Strings{});
        mode(c.applyingMode);
        EXPECT_EQ(native(c.native), c.applied);
    }
}

TEST_F(Simulator, TheSelectModeSetsNodeAccessAfterSuccessOnly) {
    constexpr int32_t RW = 7, RO = 1;
    const struct {
        int32_t mode;
        int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    } cases[] = {{0, RW, RO, RO, RW, RW}, {1, RO, RW, RO, RO, RW}, {2, RO, RO, RW, RO, RO}};
    for (const auto& c : cases) {
        mode(c.mode);
        EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.pixelFrequency) << c.mode;
        EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_LINERATE), c.lineRate) << c.mode;
        EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_FRAMERATE), c.frameRate) << c.mode;
        EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_LINE_GAP), c.lineGap) << c.mode;
        EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_FRAME_GAP), c.frameGap) << c.mode;
    }
    // Mode 2 now; a failing mode change leaves mode and access alone.
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_ControlPixelClock_Mode", -41);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), -41);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), RO);
    EXPECT_EQ(nodeAccess(FG_CAMERASIMULATOR_FRAMERATE), RW);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 3), FG_OUT_OF_RANGE);
}

TEST_F(Simulator, ModeChangeDrivesTheModesOwnSpeed) {
    // The select mode in effect, set again, changes nothing.
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(writes(), Strings{});
    mode(0);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number"), 80)
        << "the stored 40 MHz reached the design";
    // Back in frame-rate mode the stored 10 Hz runs again: the natives that
    // differ, in the mode's order.
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(writes(), (Strings{"CameraSimulator_ControlPixelClock_Mode=1",
                                 "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth=12207",
                                 "CameraSimulator_PixelFrequency_ActivePixel_Number=1"}));
}

TEST_F(Simulator, AFailedWriteRestoresTheValueAndTheAppliedGeometry) {
    mode(0);
    // The second write refused: the first is put back.
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", -42);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2000), -42);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 1024) << "the applied width is restored too";
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_Size_ImageWidth"), 128);
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", 0);
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_Size_ImageWidth", -42);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 64), -42);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_LINE_GAP), 0);
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_Size_ImageWidth", 0);
    EXPECT_EQ(nodeMaximum(FG_CAMERASIMULATOR_LINE_GAP), 65536u - 1024);
}

TEST_F(Simulator, APutBackTheRuntimeRefusesTooIsReportedInTheSetsAnswer) {
    mode(0);
    // The width's second write is refused, then the write-back of its first.
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", -42);
    runtime.failWriteAt(2, -43);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2000), FG_DESIGN_NOT_RESTORED);
    EXPECT_EQ(lastError(), FG_DESIGN_NOT_RESTORED);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_Size_ImageWidth"), 250) << "the design kept the new width";
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", 0);
    // A write-back the runtime takes is no news: the set answers its refusal.
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", -42);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 2048), -42);
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_LineGap_Number", 0);
}

TEST_F(Simulator, EnumeratedSettingsWriteTheirNatives) {
    const struct {
        int32_t id;
        int32_t value;
        int32_t result;
        Strings writes;
    } cases[] = {
        {FG_CAMERASIMULATOR_ENABLE, 1, 0, {"CameraSimulator_Enable_SelectSource=1"}},
        {FG_CAMERASIMULATOR_ENABLE, 2, FG_OUT_OF_RANGE, {}},
        {FG_CAMERASIMULATOR_PATTERN, 1, 0, {"CameraSimulator_EnableX_Enable_Value=1", "CameraSimulator_Y_Divisor=1"}},
        {FG_CAMERASIMULATOR_PATTERN, 2, 0, {"CameraSimulator_EnableX_Enable_Value=0", "CameraSimulator_Y_Divisor=256"}},
        {FG_CAMERASIMULATOR_PATTERN, 3, 0, {"CameraSimulator_EnableX_Enable_Value=1", "CameraSimulator_Y_Divisor=256"}},
        {FG_CAMERASIMULATOR_PATTERN, 0, FG_OUT_OF_RANGE, {}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 255, 0, {"CameraSimulator_Offset_Value=255"}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, 256, FG_OUT_OF_RANGE, {}},
        {FG_CAMERASIMULATOR_PATTERN_OFFSET, -1, FG_OUT_OF_RANGE, {}},
        {FG_CAMERASIMULATOR_ROLL, 0, 0, {"CameraSimulator_Frame_Divisor=1"}},
        {FG_CAMERASIMULATOR_ROLL, 1, 0, {"CameraSimulator_Frame_Divisor=256"}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE, 8, 0,
         {"CameraSimulator_TriggerValve_FreeRun_Select=0", "CameraSimulator_TriggerValve_TriggerValve_Mode=1"}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE, 9, 0,
         {"CameraSimulator_TriggerValve_FreeRun_Select=0", "CameraSimulator_TriggerValve_TriggerValve_Mode=2"}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE, 0, 0,
         {"CameraSimulator_TriggerValve_FreeRun_Select=1", "CameraSimulator_TriggerValve_TriggerValve_Mode=2"}},
        {FG_CAMERASIMULATOR_TRIGGER_MODE, 1, FG_OUT_OF_RANGE, {}},
    };
    for (const auto& c : cases) {
        const int32_t before = getInt(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.id << " = " << c.value;
        EXPECT_EQ(writes(), c.writes) << c.id << " = " << c.value;
        EXPECT_EQ(getInt(c.id), c.result == 0 ? c.value : before) << c.id << " = " << c.value;
    }
}

TEST_F(Simulator, ActiveAndPassiveCountsInEachMode) {
    mode(0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_ACTIVE), 80);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 1920);
    // Outside pixel-frequency mode the answer is 0, not an unwritten buffer.
    for (int32_t m : {1, 2}) {
        mode(m);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_ACTIVE), 0) << m;
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0) << m;
    }
}

} // namespace
