// Trigger timing: the frame rate of the trigger generator, the four
// pulse-form generators (downscale, phase, delay, width), the trigger-input
// divider, pulse multiplication, the trigger queue and its status values,
// and the operations that hold, start and clear the generator, which the
// trigger state machine (trigger_modes.h) calls.
//
// Time crosses the design boundary as counts of 8 ns ticks (125 MHz):
// microseconds x 1000 x 0.125 = ticks, ticks x 8 / 1000 = microseconds.
// Every trigger native is written with type code 2, DMA 0, failures thrown.
#pragma once

#include <cstdint>

#include "qoro/area/area_values.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

// Depth of the design's trigger queue, in pulses.
inline constexpr uint32_t kTriggerQueueDepth = 2040;

// The most pulses one software trigger sends, by the queue mode: the
// queue's depth while the queue is on, else one. The send's rule and its
// node's maximum both take it.
constexpr uint32_t softwareTriggerPulsesMaximum(int32_t queueMode) {
    return queueMode == kOn ? kTriggerQueueDepth : 1;
}

// The description nodes of each pulse-form generator's downscale and phase.
inline constexpr int32_t kPulseFormGenDownscaleIds[4] = {
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE};
inline constexpr int32_t kPulseFormGenPhaseIds[4] = {
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE};

enum class TriggerTimingNative {
    MinimumPeriod,
    MaximumReached,
    SequenceDownscale,
    SequenceSelectedPulse,
    GeneratorsClearDownscale,
    ClearQueuePulse,
    EnableQueue,
    QueueFullValue,
    QueueEnabled,
    QueueValue,
    SelectExternal,
    PulseFormGeneratorsEnable,
    ReadQueueStatus,
    ClearOverride,
    ResetMissingFrame,
    InDownscale,
    InSelectedPulse,
    InDownscaleClear,
    // Five per pulse-form generator, generator 0 first (see pulseFormRole).
    Gen0Downscale,
    Gen0SelectedPulse,
    Gen0Delay,
    Gen0Width,
    Gen0ClearDownscale,
    Gen1Downscale,
    Gen1SelectedPulse,
    Gen1Delay,
    Gen1Width,
    Gen1ClearDownscale,
    Gen2Downscale,
    Gen2SelectedPulse,
    Gen2Delay,
    Gen2Width,
    Gen2ClearDownscale,
    Gen3Downscale,
    Gen3SelectedPulse,
    Gen3Delay,
    Gen3Width,
    Gen3ClearDownscale,
    Count
};

// The natives of one pulse-form generator, in the order of their roles.
enum class PulseFormNative { Downscale, SelectedPulse, Delay, Width, ClearDownscale, Count };

constexpr TriggerTimingNative pulseFormRole(int generator, PulseFormNative native) {
    return static_cast<TriggerTimingNative>(static_cast<int>(TriggerTimingNative::Gen0Downscale) +
                                            generator * static_cast<int>(PulseFormNative::Count) +
                                            static_cast<int>(native));
}

// Every trigger native's design name begins with this prefix.
#define QORO_TRIGGER_NATIVE_PREFIX "Device1_Process1_Trigger_"
#define QORO_PULSE_FORM_GENERATOR(n)                                                             \
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_PulseFormGenerator" #n "_Downscale_Downscale",  \
        QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_PulseFormGenerator" #n                      \
                     "_Downscale_SelectedPulse",                                                   \
        QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_PulseFormGenerator" #n "_Delay_Delay",      \
        QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_PulseFormGenerator" #n "_Width_Width",      \
        QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_PulseFormGenerator" #n "_ClearDownscale_Mode"

// Design names of the roles, in role order.
inline constexpr NativeRoleNames<TriggerTimingNative> kTriggerTimingNativeNames = {{
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Generator_MinimumPeriod_Number",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Generator_MaximumReached_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Sequence_Downscale",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Sequence_SelectedPulse",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_ClearDownscale_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_ClearQueuePulse_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_EnableQueue_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Queue_QueueFullValue_Number",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_Queue_QueueEnabled_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Generators_QueueValue_Status",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_TriggerMode_SelectExternal_Select",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_PulseFormGenerators_Enable_Select",
    QORO_TRIGGER_NATIVE_PREFIX "Monitoring_ReadQueueStatus_Status",
    QORO_TRIGGER_NATIVE_PREFIX "Monitoring_ClearOverrideCam0_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Downscale_Downscale_Downscale",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Downscale_Downscale_SelectedPulse",
    QORO_TRIGGER_NATIVE_PREFIX "TriggerCam0_Downscale_Clear_Mode",
    QORO_PULSE_FORM_GENERATOR(0),
    QORO_PULSE_FORM_GENERATOR(1),
    QORO_PULSE_FORM_GENERATOR(2),
    QORO_PULSE_FORM_GENERATOR(3),
}};

#undef QORO_PULSE_FORM_GENERATOR

// The rules of a divider, a downscale and the phase that picks one pulse of
// each of its series: written once for the trigger-input divider and the
// four pulse-form generators' downscales, which differ in their largest
// downscale. Own ranges: a downscale of 1 to the largest, a phase of 0 to
// one less. Whole rules, each against its partner as kept (read unsigned,
// so a negative partner is a large one): a downscale at least the
// phase + 1, a phase at most the downscale - 1. The bound a partner gives
// (downscaleMinimum, phaseMaximum) is also the value's description limit,
// which the limit updaters set from these same functions.
struct DividerRules {
    uint32_t largestDownscale;

    constexpr uint32_t largestPhase() const { return largestDownscale - 1; }
    static constexpr uint64_t downscaleMinimum(int32_t phase) { return uint64_t{static_cast<uint32_t>(phase)} + 1; }
    static constexpr uint64_t phaseMaximum(int32_t downscale) {
        return uint64_t{static_cast<uint32_t>(downscale)} - 1;
    }

    constexpr CheckResult downscaleRange(uint32_t downscale) const {
        return checkRangeUnsigned(downscale, 1, largestDownscale);
    }
    constexpr CheckResult phaseRange(uint32_t phase) const { return checkRangeUnsigned(phase, 0, largestPhase()); }
    constexpr CheckResult downscaleRule(uint32_t downscale, int32_t phase) const {
        return checkRangeUnsigned(downscale, downscaleMinimum(phase), largestDownscale);
    }
    static constexpr CheckResult phaseRule(uint32_t phase, int32_t downscale) {
        return checkRangeUnsigned(phase, 0, phaseMaximum(downscale));
    }
};

// Per-generator members named with the generator's digit, each a thin
// wrapper of the member that takes the generator's index.
#define QORO_PULSE_FORM_GENERATOR_MEMBERS(n)                                                              \
    void setTriggerPulseFormGen##n##Downscale(uint32_t value, bool throwOnError) {                        \
        setPulseFormGenDownscale(n, value, throwOnError);                                                  \
    }                                                                                                     \
    void setTriggerPulseFormGen##n##DownscalePhase(uint32_t value, bool throwOnError) {                   \
        setPulseFormGenDownscalePhase(n, value, throwOnError);                                             \
    }                                                                                                     \
    void setTriggerPulseFormGen##n##Delay(double value, bool throwOnError) {                              \
        setPulseFormGenDelay(n, value, throwOnError);                                                      \
    }                                                                                                     \
    void setTriggerPulseFormGen##n##Width(double value, bool throwOnError) {                              \
        setPulseFormGenWidth(n, value, throwOnError);                                                      \
    }                                                                                                     \
    void getTriggerPulseFormGen##n##Downscale(void* out) { getPulseFormGenDownscale(n, out); }             \
    void getTriggerPulseFormGen##n##DownscalePhase(void* out) { getPulseFormGenDownscalePhase(n, out); }   \
    void getTriggerPulseFormGen##n##Delay(void* out) { getPulseFormGenDelay(n, out); }                     \
    void getTriggerPulseFormGen##n##Width(void* out) { getPulseFormGenWidth(n, out); }                     \
    CheckResult pulseFormGen##n##DownscaleRange(uint32_t value) const { return pulseFormGenDownscaleRange(value); } \
    CheckResult pulseFormGen##n##DownscaleRule(uint32_t value) const { return pulseFormGenDownscaleRule(n, value); } \
    CheckResult pulseFormGen##n##PhaseRange(uint32_t value) const { return pulseFormGenPhaseRange(value); }    \
    CheckResult pulseFormGen##n##PhaseRule(uint32_t value) const { return pulseFormGenPhaseRule(n, value); }   \
    CheckResult pulseFormGen##n##DelayRange(double value) const { return pulseFormGenDelayRange(value); }      \
    CheckResult pulseFormGen##n##DelayRule(double value) const { return pulseFormGenDelayRule(n, value); }     \
    CheckResult pulseFormGen##n##WidthRange(double value) const { return pulseFormGenWidthRange(n, value); }   \
    CheckResult pulseFormGen##n##WidthRule(double value) const { return pulseFormGenWidthRule(n, value); }     \
    void updateTriggerPulseFormGen##n##DownscaleMinimum() { updatePulseFormGenDownscaleMinimum(n); }       \
    void updateTriggerPulseFormGen##n##DownscalePhaseMaximum() { updatePulseFormGenDownscalePhaseMaximum(n); }

class TriggerTiming {
public:
    // The limits the setters check and the nodes show.
    static constexpr double kMaxDelay = 3.4e7;  // microseconds
    static constexpr double kMinWidth = 1.0;
    static constexpr double kMaxWidth = 6.8e7;
    static constexpr uint32_t kMaxPulseFormDownscale = 7;
    static constexpr uint32_t kMaxTriggerInDownscale = 2147483647;
    static constexpr uint32_t kMaxMultiplyPulses = 65535;
    static constexpr DividerRules kPulseFormDivider{kMaxPulseFormDownscale};
    static constexpr DividerRules kTriggerInDivider{kMaxTriggerInDownscale};

    static constexpr int kGenerators = 4;

    TriggerTiming(FgWevWrapperCommon& applet, TriggerShadows& shadow) : applet(applet), shadow(shadow) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<TriggerTimingNative>& roles) { natives.bind(applet, roles); }

    // Allowed values of the enumerated parameters, the applet's own tables.
    EnumTable onOffTable;  // FG_TRIGGERQUEUE_MODE
    EnumTable applyTable;  // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR

    // ---- frame rate ----
    void setTriggerFramesPerSecond(double fps, bool throwOnError);
    void getTriggerFramesPerSecond(void* out);
    // The rate the design runs at: the rate in effect through its period.
    double triggerFramesPerSecond() const;
    // The period rule for a rate's period and all four generators.
    bool isTriggerFramesPerSecondValid(double fps) const;

    // ---- pulse-form generators, by index 0 to 3 ----
    void setPulseFormGenDownscale(int n, uint32_t value, bool throwOnError);
    void setPulseFormGenDownscalePhase(int n, uint32_t value, bool throwOnError);
    void setPulseFormGenDelay(int n, double microseconds, bool throwOnError);
    void setPulseFormGenWidth(int n, double microseconds, bool throwOnError);
    void getPulseFormGenDownscale(int n, void* out);
    void getPulseFormGenDownscalePhase(int n, void* out);
    void getPulseFormGenDelay(int n, void* out);
    void getPulseFormGenWidth(int n, void* out);

    // ---- the rules (the records name them) ----
    // Each value's own range, and its whole rule: the range against its
    // partners as they stand (Kept::partner; a downscale's and a phase's
    // are the divider's, DividerRules), then the period rule (a
    // generator's downscale, delay and width for their generator,
    // pulseFitsPeriod; the frame rate for all four). A check of a delay or
    // a width takes the partner's as the design holds it: the file's value
    // a load has pending through the ticks its setter writes, else the
    // design's read-back.
    CheckResult framesPerSecondRange(double fps) const;
    CheckResult framesPerSecondRule(double fps) const;
    CheckResult pulseFormGenDownscaleRange(uint32_t value) const;
    CheckResult pulseFormGenDownscaleRule(int n, uint32_t value) const;
    CheckResult pulseFormGenPhaseRange(uint32_t value) const;
    CheckResult pulseFormGenPhaseRule(int n, uint32_t value) const;
    CheckResult pulseFormGenDelayRange(double value) const;
    CheckResult pulseFormGenDelayRule(int n, double value) const;
    CheckResult pulseFormGenWidthRange(int n, double value) const;
    CheckResult pulseFormGenWidthRule(int n, double value) const;
    CheckResult triggerInDownscaleRange(uint32_t value) const;
    CheckResult triggerInDownscaleRule(uint32_t value) const;
    CheckResult triggerInDownscalePhaseRange(uint32_t value) const;
    CheckResult triggerInDownscalePhaseRule(uint32_t value) const;
    CheckResult multiplyPulsesRange(uint32_t value) const { return checkRangeUnsigned(value, 1, kMaxMultiplyPulses); }
    CheckResult queueModeRange(int32_t value) const { return checkMember(onOffTable, value); }
    CheckResult exceededPeriodLimitsClearRange(int32_t value) const { return checkMember(applyTable, value); }
    void updatePulseFormGenDownscaleMinimum(int n);
    void updatePulseFormGenDownscalePhaseMaximum(int n);

    QORO_PULSE_FORM_GENERATOR_MEMBERS(0)
    QORO_PULSE_FORM_GENERATOR_MEMBERS(1)
    QORO_PULSE_FORM_GENERATOR_MEMBERS(2)
    QORO_PULSE_FORM_GENERATOR_MEMBERS(3)

    // ---- trigger-input divider, multiplication, queue ----
    void setTriggerInDownscale(uint32_t value, bool throwOnError);
    void setTriggerInDownscalePhase(uint32_t value, bool throwOnError);
    void setTriggerMultiplyPulses(uint32_t value, bool throwOnError);
    void setTriggerQueueMode(int32_t value, bool throwOnError);
    void setTriggerExceededPeriodLimitsClear(int32_t value, bool throwOnError);
    void getTriggerInDownscale(void* out);
    void getTriggerInDownscalePhase(void* out);
    void getTriggerMultiplyPulses(void* out);
    void getTriggerQueueMode(void* out);
    void getTriggerExceededPeriodLimitsClear(void* out);
    void getTriggerQueueFillLevel(void* out);
    void getTriggerExceededPeriodLimits(void* out);
    // The queue's fill level as the getter reports it.
    int32_t triggerQueueFillLevel();
    // The design's queue status word: bit 0 exceeded period limits, bit 1
    // queue full, bit 2 missing camera frame.
    uint64_t readQueueStatus();

    // ---- generator control, used by the trigger state machine ----
    void setTriggerGeneratorRunning(bool run);
    void startTriggerGeneratorWithQueue();
    void resetMissingFrameAndPulseFormGeneratorDownscales();
    void clearTriggerInDownscale();
    void clearGeneratorsDownscale();
    // Switches the generator's source to the external input; nothing calls it.
    void enableExternalTrigger(bool enable);

    // ---- limit updaters ----
    void updateTriggerInDownscaleMinimum();
    void updateTriggerInDownscalePhaseMaximum();
    void updateSendSoftwareTriggerMaximum();

private:
    void write(TriggerTimingNative role, uint32_t value);
    // A 64-bit tick count with type code 2.
    void writeTicks(TriggerTimingNative role, uint64_t ticks);
    // A native read with type code 2 into a zeroed 64-bit buffer.
    uint64_t read(TriggerTimingNative role) const;
    // Delay or width read back from the design, in microseconds.
    double readMicroseconds(int n, PulseFormNative native) const;
    // A generator's delay and width as the period checks take them (see
    // the rules), its downscale and the period as they stand.
    double delayForChecks(int n) const;
    double widthForChecks(int n) const;
    uint32_t downscaleForChecks(int n) const;
    double periodMicroseconds() const;
    // The value of a generator a period check tries.
    enum class PulseValue { Delay, Width, Downscale };
    // The period rule for generator n against the period as it stands,
    // with `candidate` in place of its `tried` value and the others as the
    // checks take them (the width read before the delay).
    bool pulseFitsPeriod(int n, PulseValue tried, double candidate) const;
    // The generator's minimum period for a rate.
    void writeMinimumPeriod(double fps);
    // Re-applies the frame rate, throwing: while a load has the file's
    // rate pending, that rate, judged already, is written without being
    // judged again; otherwise the rate in effect goes through its setter
    // (a rate answered but not in effect stays answered).
    void reapplyFrameRate();

    FgWevWrapperCommon& applet;
    TriggerShadows& shadow;
    NativeBinding<TriggerTimingNative> natives;
};

#undef QORO_PULSE_FORM_GENERATOR_MEMBERS

} // namespace qoro::area
