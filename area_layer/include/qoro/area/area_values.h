// Named values of the area-scan standard parameters that the layer's own
// code uses (the defaults of its shadow values among them). The display
// texts and symbolic names of each value are in the applets' enumeration
// tables; these are the numbers the code compares and stores.
#pragma once

#include <cstdint>

namespace qoro::area {

// The region's rules, which every applet's region keeps: width + x offset
// never exceed a line of 16384 pixels, widths and x offsets keep to a grid
// of 16 pixels, and a width is at least 32 pixels.
inline constexpr uint32_t kRegionLimit = 16384;
inline constexpr uint32_t kRegionStep = 16;
inline constexpr uint32_t kMinimumWidth = 32;

// Switches and yes/no answers (FG_OFF/FG_ON, FG_NO/FG_YES).
inline constexpr int32_t kOff = 0;
inline constexpr int32_t kOn = 1;
inline constexpr int32_t kYes = 1;
// "Apply" value of the clear and apply parameters (FG_APPLY).
inline constexpr int32_t kApply = 1;

inline constexpr int32_t kCameraLinkFull8Tap8Bit = 308;  // FG_CL_FULL_8_TAP_8_BIT
inline constexpr int32_t kFormatCol24 = 2;                // FG_COL24
inline constexpr int32_t kLeftAligned = 1;                // FG_LEFT_ALIGNED

inline constexpr int32_t kSimulatorFromCameraPort = 0;  // FG_CAMPORT
inline constexpr int32_t kPatternDiagonal = 3;          // FG_DIAGONAL
inline constexpr int32_t kSelectByFrameRate = 2;        // FG_FRAMERATE
inline constexpr int32_t kSimulationFreeRun = 0;        // SIMULATION_FREE_RUN

inline constexpr int32_t kLutTypeCustom = 0;           // LUT_TYPE_CUSTOM
inline constexpr int32_t kLutTypeProcessing = 3;       // LUT_TYPE_PROCESSING

// FG_SHADING_GAIN_CORRECTION_MODE.
inline constexpr int32_t kGainCorrectionMaxValue = 0;     // FG_MAX_VALUE
inline constexpr int32_t kGainCorrectionMeanValue = 1;    // FG_MEAN_VALUE
inline constexpr int32_t kGainCorrectionMaxRange = 2;     // FG_MAX_RANGE
inline constexpr int32_t kGainCorrectionCustomValue = 3;  // FG_CUSTOM_VALUE

// Trigger modes and states.
inline constexpr int32_t kAreaTriggerGenerator = 1;  // ATM_GENERATOR
inline constexpr int32_t kAreaTriggerExternal = 2;   // ATM_EXTERNAL
inline constexpr int32_t kAreaTriggerSoftware = 4;   // ATM_SOFTWARE
inline constexpr int32_t kTriggerActive = 0;         // TS_ACTIVE
inline constexpr int32_t kTriggerAsyncStop = 1;      // TS_ASYNC_STOP
inline constexpr int32_t kTriggerSyncStop = 2;       // TS_SYNC_STOP
inline constexpr int32_t kTriggerInput0 = 0;         // TRGINSRC_0
inline constexpr int32_t kHighActive = 0;            // HIGH_ACTIVE
// Frame-rate bounds of the trigger generator: a period of 2^32 ticks of
// 8 ns, and one of 10 ticks.
inline constexpr double kMinFramesPerSecond = 1.0 / (4294967296.0 * 8e-9);
inline constexpr double kMaxFramesPerSecond = 12500000.0;
// The camera simulator's fastest pixel frequency, in MHz: the largest
// value whose active count (twice the frequency, rounded) stays within the
// 2000-tick sequence. The setter's bound, the description's maximum and
// the frequency reported outside pixel-frequency mode.
inline constexpr double kMaxPixelFrequency = 999.9999999999999;

// Sources of the camera control outputs (CC_*) and trigger outputs.
inline constexpr int32_t kCcVcc = 5;            // CC_VCC
inline constexpr int32_t kCcNotPulseGen0 = 6;   // CC_NOT_PULSEGEN0
inline constexpr int32_t kOutPulseGen0 = 0;     // PULSEGEN0
inline constexpr int32_t kOutVcc = 5;           // VCC
inline constexpr int32_t kOutNotPulseGen0 = 6;  // NOT_PULSEGEN0
inline constexpr int32_t kOutNotPulseGen1 = 7;  // NOT_PULSEGEN1

} // namespace qoro::area
