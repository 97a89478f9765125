// Trigger modes and states, the software trigger, the trigger input, the
// routing of the pulse-form generators to the four camera-control lines and
// the eight trigger outputs, the input and output statistics and the
// missing-camera-frame flag.
//
// Every change of the trigger mode or state runs a fixed sequence of steps
// taken from two constant tables (state changes per mode, mode changes per
// state group) and ends with the access update of the trigger parameters'
// description nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/area/signal_sources.h"
#include "qoro/area/trigger_timing.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

// ---- the state machine's data ----

// The steps a transition is made of.
enum class TriggerStep : uint8_t {
    Off,         // every output line forced to the constant level
    On,          // the stored selections applied again
    Gen1,        // generator running freely
    Gen0,        // generator held
    QueueStart,  // input divider cleared, generator started with the queue, dividers reset, On
    Reset,       // missing-frame flag and the pulse-form dividers reset
    Ext1,        // external input selected
    Ext0,        // external input deselected
    OnIfForced,  // On, only while an Off has left the lines forced
};

struct TriggerSequence {
    TriggerStep steps[5];
    std::size_t count;
};

template <class... Steps>
constexpr TriggerSequence triggerSequence(Steps... steps) {
    return TriggerSequence{{steps...}, sizeof...(steps)};
}

// The column of a mode in the state-change table; -1 for no mode.
constexpr int triggerModeColumn(int32_t mode) {
    return mode == kAreaTriggerGenerator ? 0 : mode == kAreaTriggerExternal ? 1 : mode == kAreaTriggerSoftware ? 2 : -1;
}

struct TriggerStateChange {
    int32_t from;
    int32_t to;
    TriggerSequence byMode[3];  // generator, external, software
};

struct TriggerModeChange {
    int32_t from;
    int32_t to;
    TriggerSequence active;   // in TS_ACTIVE
    TriggerSequence stopped;  // in TS_ASYNC_STOP or TS_SYNC_STOP
};

namespace trigger_steps {
using S = TriggerStep;
constexpr auto seq = [](auto... steps) { return triggerSequence(steps...); };

inline constexpr TriggerStateChange kStateChanges[] = {
    {kTriggerActive, kTriggerAsyncStop, {seq(S::Off, S::Gen0), seq(S::Off, S::Ext0), seq(S::Off)}},
    {kTriggerActive, kTriggerSyncStop, {seq(S::Gen0), seq(S::Ext0), seq()}},
    // A synchronous stop leaves the lines as they were, unless an
    // asynchronous stop before it forced them: then they are applied again.
    {kTriggerSyncStop, kTriggerActive,
     {seq(S::Reset, S::OnIfForced, S::Gen1), seq(S::Off, S::QueueStart, S::Ext1), seq(S::Off, S::QueueStart)}},
    {kTriggerAsyncStop, kTriggerActive,
     {seq(S::Reset, S::On, S::Gen1), seq(S::QueueStart, S::Ext1), seq(S::QueueStart)}},
    {kTriggerSyncStop, kTriggerAsyncStop, {seq(S::Off), seq(S::Off), seq(S::Off)}},
    {kTriggerAsyncStop, kTriggerSyncStop, {seq(), seq(), seq()}},
};

inline constexpr TriggerModeChange kModeChanges[] = {
    {kAreaTriggerGenerator, kAreaTriggerExternal, seq(S::Off, S::QueueStart, S::Ext1), seq()},
    {kAreaTriggerGenerator, kAreaTriggerSoftware, seq(S::Off, S::QueueStart), seq()},
    {kAreaTriggerExternal, kAreaTriggerGenerator, seq(S::Ext0, S::Off, S::Reset, S::On, S::Gen1), seq(S::Gen0)},
    {kAreaTriggerExternal, kAreaTriggerSoftware, seq(S::Ext0, S::Off, S::QueueStart), seq()},
    {kAreaTriggerSoftware, kAreaTriggerGenerator, seq(S::Off, S::Reset, S::On, S::Gen1), seq(S::Gen0)},
    {kAreaTriggerSoftware, kAreaTriggerExternal, seq(S::Off, S::QueueStart, S::Ext1), seq()},
};
} // namespace trigger_steps

// Each table holds one row for every change between two different values.
template <class Row, std::size_t N>
constexpr bool coversEveryChange(const Row (&rows)[N], const int32_t (&values)[3]) {
    for (int32_t from : values)
        for (int32_t to : values) {
            int found = 0;
            for (const Row& row : rows) found += row.from == from && row.to == to;
            if (found != (from == to ? 0 : 1)) return false;
        }
    return N == 6;
}
inline constexpr int32_t kTriggerStates[] = {kTriggerActive, kTriggerAsyncStop, kTriggerSyncStop};
inline constexpr int32_t kTriggerModes[] = {kAreaTriggerGenerator, kAreaTriggerExternal, kAreaTriggerSoftware};
static_assert(coversEveryChange(trigger_steps::kStateChanges, kTriggerStates));
static_assert(coversEveryChange(trigger_steps::kModeChanges, kTriggerModes));

// The trigger parameters whose description nodes every transition makes
// read/write (FG_SENDSOFTWARETRIGGER becomes read-only again under
// ATM_EXTERNAL).
inline constexpr int32_t kTriggerAccessIds[] = {
    FG_AREATRIGGERMODE,
    FG_TRIGGERSTATE,
    FG_TRIGGER_FRAMESPERSECOND,
    FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    FG_TRIGGERIN_DEBOUNCE,
    FG_TRIGGERIN_SRC,
    FG_TRIGGERIN_POLARITY,
    FG_SENDSOFTWARETRIGGER,
    FG_TRIGGERIN_DOWNSCALE,
    FG_TRIGGERIN_DOWNSCALE_PHASE,
    FG_TRIGGER_MULTIPLY_PULSES,
    FG_TRIGGERQUEUE_MODE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN0_DELAY,
    FG_TRIGGER_PULSEFORMGEN0_WIDTH,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN1_DELAY,
    FG_TRIGGER_PULSEFORMGEN1_WIDTH,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN2_DELAY,
    FG_TRIGGER_PULSEFORMGEN2_WIDTH,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN3_DELAY,
    FG_TRIGGER_PULSEFORMGEN3_WIDTH,
    FG_TRIGGERCC_SELECT0,
    FG_TRIGGERCC_SELECT1,
    FG_TRIGGERCC_SELECT2,
    FG_TRIGGERCC_SELECT3,
    FG_TRIGGEROUT_SELECT0,
    FG_TRIGGEROUT_SELECT1,
    FG_TRIGGEROUT_SELECT2,
    FG_TRIGGEROUT_SELECT3,
    FG_TRIGGEROUT_SELECT4,
    FG_TRIGGEROUT_SELECT5,
    FG_TRIGGEROUT_SELECT6,
    FG_TRIGGEROUT_SELECT7,
    FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};
static_assert(std::size(kTriggerAccessIds) == 41);

// ---- natives ----

enum class TriggerModesNative {
    // The twelve output lines: camera control 0 to 3, then trigger output 0 to 7.
    LineSelect0, LineSelect1, LineSelect2, LineSelect3, LineSelect4, LineSelect5,
    LineSelect6, LineSelect7, LineSelect8, LineSelect9, LineSelect10, LineSelect11,
    LineInvert0, LineInvert1, LineInvert2, LineInvert3, LineInvert4, LineInvert5,
    LineInvert6, LineInvert7, LineInvert8, LineInvert9, LineInvert10, LineInvert11,
    SelectExternal,
    SoftwareTrigger,
    MaximumReached,
    QueueValue,
    InputSelect,
    InputPolarity,
    InputBypass,
    Debounce,
    InStatsReadPulses,
    InStatsClearPulses,
    InStatsReadPeriod,
    InStatsReadMax,
    InStatsReadMin,
    InStatsClearMinMax,
    OutStatsSelect,
    OutStatsReadPulses,
    OutStatsClearPulses,
    ClearMissingFrame,
    Count
};

#define QORO_CAMERA_CONTROL(n, what) QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_CameraControl_Select" #n what
#define QORO_TRIGGER_OUTPUT(n, what) QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_TriggerOutput_Select" #n what

inline constexpr NativeRoleNames<TriggerModesNative> kTriggerModesNativeNames = {{
    QORO_CAMERA_CONTROL(0, "_Select_Select"), QORO_CAMERA_CONTROL(1, "_Select_Select"),
    QORO_CAMERA_CONTROL(2, "_Select_Select"), QORO_CAMERA_CONTROL(3, "_Select_Select"),
    QORO_TRIGGER_OUTPUT(0, "_Select_Select"), QORO_TRIGGER_OUTPUT(1, "_Select_Select"),
    QORO_TRIGGER_OUTPUT(2, "_Select_Select"), QORO_TRIGGER_OUTPUT(3, "_Select_Select"),
    QORO_TRIGGER_OUTPUT(4, "_Select_Select"), QORO_TRIGGER_OUTPUT(5, "_Select_Select"),
    QORO_TRIGGER_OUTPUT(6, "_Select_Select"), QORO_TRIGGER_OUTPUT(7, "_Select_Select"),
    QORO_CAMERA_CONTROL(0, "_Polarity_Invert"), QORO_CAMERA_CONTROL(1, "_Polarity_Invert"),
    QORO_CAMERA_CONTROL(2, "_Polarity_Invert"), QORO_CAMERA_CONTROL(3, "_Polarity_Invert"),
    QORO_TRIGGER_OUTPUT(0, "_Polarity_Invert"), QORO_TRIGGER_OUTPUT(1, "_Polarity_Invert"),
    QORO_TRIGGER_OUTPUT(2, "_Polarity_Invert"), QORO_TRIGGER_OUTPUT(3, "_Polarity_Invert"),
    QORO_TRIGGER_OUTPUT(4, "_Polarity_Invert"), QORO_TRIGGER_OUTPUT(5, "_Polarity_Invert"),
    QORO_TRIGGER_OUTPUT(6, "_Polarity_Invert"), QORO_TRIGGER_OUTPUT(7, "_Polarity_Invert"),
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_TriggerMode_SelectExternal_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_TriggerMode_SoftwareTrigger_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Generator_MaximumReached_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_QueueValue_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputSelect_Select_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputSelect_Polarity_Invert",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputSelect_BypassSelect_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerInput_Debounce8_Prescale_Period",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ReadPulses_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ClearPulses_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ReadPeriod_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ReadMax_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ReadMin_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_InputStatistics_ClearMinMax_Value",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_OutputStatistics_Select_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_OutputStatistics_ReadPulses_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_OutputStatistics_ClearPulses_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "Monitoring_ClearMissingFrame_Cam0_Mode",
}};

#undef QORO_CAMERA_CONTROL
#undef QORO_TRIGGER_OUTPUT

#define QORO_CAMERA_CONTROL_MEMBERS(n)                                                                     \
    void setTriggerCcSelect##n(int32_t value, bool throwOnError) { setLineSelection(n, value, throwOnError); } \
    void getTriggerCcSelect##n(void* out) { getLineSelection(n, out); }
#define QORO_TRIGGER_OUTPUT_MEMBERS(n)                                                                     \
    void setTriggerOutSelect##n(int32_t value, bool throwOnError) {                                       \
        setLineSelection(kCameraControlLines + n, value, throwOnError);                                    \
    }                                                                                                     \
    void getTriggerOutSelect##n(void* out) { getLineSelection(kCameraControlLines + n, out); }

class TriggerModes {
public:
    // The debounce's limits, which the setter checks and the node shows.
    static constexpr double kMinDebounce = 0.048;  // microseconds, 2 ticks of 24 ns
    static constexpr double kMaxDebounce = 1.512;  // 63 ticks

    static constexpr int kCameraControlLines = 4;
    static constexpr int kTriggerOutputs = 8;
    static constexpr int kLines = kCameraControlLines + kTriggerOutputs;

    TriggerModes(FgWevWrapperCommon& applet, TriggerShadows& shadow, TriggerTiming& timing)
        : applet(applet), shadow(shadow), timing(timing) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<TriggerModesNative>& roles) { natives.bind(applet, roles); }

    // Allowed values of the enumerated parameters, the applet's own tables.
    struct Enumerations {
        EnumTable areaTriggerMode;
        EnumTable triggerState;
        EnumTable inputSource;  // FG_TRIGGERIN_SRC and FG_TRIGGERIN_BYPASS_SRC
        EnumTable polarity;
        EnumTable outputStatisticsSource;
        EnumTable apply;  // the clears
    } tables;

    // ---- mode and state ----
    void setAreaTriggerMode(int32_t value, bool throwOnError);
    void setTriggerState(int32_t value, bool throwOnError);
    void getAreaTriggerMode(void* out);
    void getTriggerState(void* out);
    // Runs the sequence from one mode and state to another, then the access
    // update by the new mode. A throw stops it where it is.
    void applyTriggerTransition(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState);
    // true: the twelve selections in effect written to their lines;
    // false: the twelve lines forced to the constant level.
    void enableTriggerOutputs(bool enable);
    void setTriggerParameterAccess();
    void setExternalTriggerParameterAccess();
    // The trigger's start-up: the lines forced to the constant level, the
    // generator held, then the selections in effect written again.
    void holdGeneratorWithOutputsApplied();

    // ---- software trigger ----
    void setSendSoftwareTrigger(uint32_t count, bool throwOnError);
    void getSendSoftwareTrigger(void* out);
    void getSoftwareTriggerIsBusy(void* out);
    void getSoftwareTriggerQueueFillLevel(void* out);
    int32_t softwareTriggerIsBusy();

    // ---- trigger input ----
    void setTriggerInSrc(int32_t value, bool throwOnError);
    void setTriggerInPolarity(int32_t value, bool throwOnError);
    void setTriggerInDebounce(double microseconds, bool throwOnError);
    void setTriggerInBypassSrc(int32_t value, bool throwOnError);
    void getTriggerInSrc(void* out);
    void getTriggerInPolarity(void* out);
    void getTriggerInDebounce(void* out);
    void getTriggerInBypassSrc(void* out);

    // ---- routing, by line (0 to 3 camera control, 4 to 11 trigger outputs) ----
    // Own ranges (the records name them as their rules): a line's
    // selection, a signal source the lines take; the software trigger's
    // count, at most the queue's depth, and its whole rule, at most 1
    // while the queue mode as it stands is off.
    CheckResult lineSelectionRange(int32_t value) const;
    CheckResult areaTriggerModeRange(int32_t value) const { return checkMember(tables.areaTriggerMode, value); }
    CheckResult triggerStateRange(int32_t value) const { return checkMember(tables.triggerState, value); }
    CheckResult inputSourceRange(int32_t value) const { return checkMember(tables.inputSource, value); }
    CheckResult polarityRange(int32_t value) const { return checkMember(tables.polarity, value); }
    CheckResult debounceRange(double microseconds) const {
        return checkRange(microseconds, kMinDebounce, kMaxDebounce);
    }
    CheckResult applyRange(int32_t value) const { return checkMember(tables.apply, value); }
    CheckResult outputStatisticsSourceRange(int32_t value) const {
        return checkMember(tables.outputStatisticsSource, value);
    }
    CheckResult sendSoftwareTriggerRange(uint32_t count) const;
    CheckResult sendSoftwareTriggerRule(uint32_t count) const;
    void setLineSelection(int line, int32_t value, bool throwOnError);
    void getLineSelection(int line, void* out);
    QORO_CAMERA_CONTROL_MEMBERS(0)
    QORO_CAMERA_CONTROL_MEMBERS(1)
    QORO_CAMERA_CONTROL_MEMBERS(2)
    QORO_CAMERA_CONTROL_MEMBERS(3)
    QORO_TRIGGER_OUTPUT_MEMBERS(0)
    QORO_TRIGGER_OUTPUT_MEMBERS(1)
    QORO_TRIGGER_OUTPUT_MEMBERS(2)
    QORO_TRIGGER_OUTPUT_MEMBERS(3)
    QORO_TRIGGER_OUTPUT_MEMBERS(4)
    QORO_TRIGGER_OUTPUT_MEMBERS(5)
    QORO_TRIGGER_OUTPUT_MEMBERS(6)
    QORO_TRIGGER_OUTPUT_MEMBERS(7)

    // ---- statistics and monitoring ----
    void setTriggerInStatsPulseCountClear(int32_t value, bool throwOnError);
    void setTriggerInStatsMinMaxFrequencyClear(int32_t value, bool throwOnError);
    void setTriggerOutStatsSource(int32_t value, bool throwOnError);
    void setTriggerOutStatsPulseCountClear(int32_t value, bool throwOnError);
    void setMissingCameraFrameResponseClear(int32_t value, bool throwOnError);
    void getTriggerInStatsPulseCountClear(void* out);
    void getTriggerInStatsMinMaxFrequencyClear(void* out);
    void getTriggerOutStatsSource(void* out);
    void getTriggerOutStatsPulseCountClear(void* out);
    void getMissingCameraFrameResponseClear(void* out);
    void getTriggerInStatsPulseCount(void* out);
    void getTriggerInStatsFrequency(void* out);
    void getTriggerInStatsMinFrequency(void* out);
    void getTriggerInStatsMaxFrequency(void* out);
    void getTriggerOutStatsPulseCount(void* out);
    void getMissingCameraFrameResponse(void* out);

private:
    void runStep(TriggerStep step);
    void write(TriggerModesNative role, uint32_t value);
    uint64_t read(TriggerModesNative role);
    // Frequency of a period native; a period of 0 (no pulse yet) gives 0 Hz.
    double frequency(TriggerModesNative role);
    Kept<int32_t>& lineShadow(int line);
    // A line's selection to the design, unless the trigger is stopped
    // asynchronously (the line then stays at the constant level).
    void writeLineSelection(int line, int32_t value);

    FgWevWrapperCommon& applet;
    TriggerShadows& shadow;
    TriggerTiming& timing;
    NativeBinding<TriggerModesNative> natives;
    bool outputsForced_ = false;
};

#undef QORO_CAMERA_CONTROL_MEMBERS
#undef QORO_TRIGGER_OUTPUT_MEMBERS

} // namespace qoro::area
