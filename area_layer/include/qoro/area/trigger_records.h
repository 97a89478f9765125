// The records of the area trigger system: its modes, inputs, statistics and
// outputs (TriggerModes) and its timing, queue and pulse form generators
// (TriggerTiming). The unit "\xB5s" is the micro sign of code page 1252
// followed by 's'.
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/shadows.h"
#include "qoro/area/trigger_modes.h"
#include "qoro/area/trigger_timing.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kAreaTriggerMode = record(
    {
        QORO_PARAMETER(FG_AREATRIGGERMODE),
        .description = "Trigger mode for the area trigger signal generation.",
        .node = {.parent = "Trigger", .text = "Area Trigger Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kAreaTriggerModeTable},
        .key = KeyLoad::Set,
        .start = {.value = enumValue(kAreaTriggerModeTable, "ATM_GENERATOR"), .written = true},
    },
    handler<&TriggerModes::setAreaTriggerMode, &TriggerModes::getAreaTriggerMode, &TriggerModes::areaTriggerModeRange>,
    keeps<&TriggerShadows::areaTriggerMode>);

// TS_SYNC_STOP with the start mode ATM_GENERATOR picks column 0 of kStateChanges, so a first
// change to TS_ACTIVE runs Reset, OnIfForced, Gen1. If either start value changes, the first start
// of the trigger takes another sequence. The named fields (.description, .node, .key, .start) are
// C++ designated initialisers and must stay in the order in which the struct declares them.
inline constexpr auto kTriggerState = record(
    {
        QORO_PARAMETER(FG_TRIGGERSTATE),
        .description = "State of the trigger system.",
        .node = {.parent = "Trigger", .text = "Trigger State", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kTriggerStateTable},
        .key = KeyLoad::Set,
        .start = {.value = enumValue(kTriggerStateTable, "TS_SYNC_STOP"), .written = true},
    },
    handler<&TriggerModes::setTriggerState, &TriggerModes::getTriggerState, &TriggerModes::triggerStateRange>,
    keeps<&TriggerShadows::triggerState>);

// The slowest rate: one period of 2^32 ticks of 8 ns.
inline constexpr auto kTriggerFramesPerSecond = record(
    {
        QORO_PARAMETER(FG_TRIGGER_FRAMESPERSECOND),
        .description = "Base frequency (=frame rate) of the trigger output.",
        .node = {.parent = "Trigger", .text = "Frames/Sec", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "Hz",
                 .minimum = kMinFramesPerSecond, .maximum = kMaxFramesPerSecond, .increment = 0x1p-52},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 8.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerFramesPerSecond, &TriggerTiming::getTriggerFramesPerSecond,
            &TriggerTiming::framesPerSecondRange, &TriggerTiming::framesPerSecondRule>,
    keeps<&TriggerShadows::triggerFramesPerSecond>);

// A getter alone is bound, which matches kAccessRead on the node. There is no setter, key, start
// value or shadow, because the value is a status that can only be queried. Resetting it goes
// through the separate clear record that follows.
inline constexpr auto kTriggerExceededPeriodLimits = record(
    {
        QORO_PARAMETER(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS),
        .description = "The trigger input signal frequency exceeds the allowed output frequency.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Trigger Exceeded Period Limits",
                 .type = NodeType::Enumeration, .access = kAccessRead, .attribute = kAttribute1,
                 .entries = kYesNoTable},
    },
    getter<&TriggerTiming::getTriggerExceededPeriodLimits>);

// This acts as a command, so it names no key, start value or shadow. The handler still supplies a
// getter because the node is readable as well as writable. Its id is in kTriggerAccessIds, so each
// mode or state transition makes the node read/write again.
inline constexpr auto kTriggerExceededPeriodLimitsClear = record(
    {
        QORO_PARAMETER(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR),
        .description = "Clear the exceeded period limits register.",
        .node = {.parent = "Trigger > Digital Output > Statistics",
                 .text = "Clear Exceeded Period Limits Register", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kApplyTable},
    },
    handler<&TriggerTiming::setTriggerExceededPeriodLimitsClear, &TriggerTiming::getTriggerExceededPeriodLimitsClear,
            &TriggerTiming::exceededPeriodLimitsClearRange>);

// The limits are the same constants that debounceRange checks, so the node and the setter cannot
// drift apart. The increment of 0.024 is one 24 ns tick: 2 ticks give the minimum 0.048 and 63
// ticks the maximum 1.512. The start value of 1.0 lies between 41 ticks (0.984) and 42 ticks
// (1.008), so it is not itself a multiple of the step. In the unit, the hex escape ends at B5 only
// because 's' is not a hex digit; a following letter from a to f would be absorbed into it.
inline constexpr auto kTriggerInDebounce = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_DEBOUNCE),
        .description = "Set the debounce time for trigger input signals.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Input Debounce",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .unit = "\xB5s", .minimum = TriggerModes::kMinDebounce, .maximum = TriggerModes::kMaxDebounce, .increment = 0.024},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1.0, .written = true},
    },
    handler<&TriggerModes::setTriggerInDebounce, &TriggerModes::getTriggerInDebounce, &TriggerModes::debounceRange>,
    keeps<&TriggerShadows::triggerInDebounce>);

// inputSourceRange checks against the applet's own inputSource table, while the node shows
// kTriggerInputSourceTable; both must offer the same sources, or the node would list values the
// setter refuses. Choosing a source does not by itself make the trigger listen to it: the external
// input is selected by the Ext1 step of a transition into ATM_EXTERNAL.
inline constexpr auto kTriggerInSrc = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_SRC),
        .description = "Select the trigger input source for external trigger mode.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Source",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerInputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerInputSourceTable, "TRGINSRC_0"), .written = true},
    },
    handler<&TriggerModes::setTriggerInSrc, &TriggerModes::getTriggerInSrc, &TriggerModes::inputSourceRange>,
    keeps<&TriggerShadows::triggerInSource>);

// The start value is looked up by entry name, so renaming HIGH_ACTIVE in kPolarityTable means
// changing it here as well. The polarity has its own native, InputPolarity, apart from
// InputSelect, so source and polarity can be set independently of each other.
inline constexpr auto kTriggerInPolarity = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_POLARITY),
        .description = "Polarity of the trigger input signal.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Polarity",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kPolarityTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kPolarityTable, "HIGH_ACTIVE"), .written = true},
    },
    handler<&TriggerModes::setTriggerInPolarity, &TriggerModes::getTriggerInPolarity, &TriggerModes::polarityRange>,
    keeps<&TriggerShadows::triggerInPolarity>);

// A downscale of 1 lets every input pulse through. Besides the fixed range, the handler names
// triggerInDownscaleRule as a fourth argument, so the node limits are not the whole check. The
// input divider behind this value is cleared by the QueueStart step, which runs when the trigger
// becomes active in external or software mode, so a series begins anew at each such start.
inline constexpr auto kTriggerInDownscale = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_DOWNSCALE),
        .description = "Downscale of the trigger input signals.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Input Downscale",
                 .type = NodeType::Uint32, .access = kAccessReadWriteFlag2, .attribute = kAttribute2,
                 .minimum = 1u, .maximum = TriggerTiming::kMaxTriggerInDownscale, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerInDownscale, &TriggerTiming::getTriggerInDownscale,
            &TriggerTiming::triggerInDownscaleRange, &TriggerTiming::triggerInDownscaleRule>,
    keeps<&TriggerShadows::triggerInDownscale>);

// The phase picks one pulse out of each downscale series and counts from 0, so with the start
// downscale of 1 the index 0 is the single position there is. The node maximum 4294967294 is 2^32
// - 2, one less than the largest uint32 value. As with the downscale, a separate rule applies on
// top of this wide range, so a value the node accepts may still be refused.
inline constexpr auto kTriggerInDownscalePhase = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_DOWNSCALE_PHASE),
        .description = "Select the pulse index for each downscale series.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Downscale Phase",
                 .type = NodeType::Uint32, .access = kAccessReadWriteFlag2, .attribute = kAttribute2,
                 .minimum = 0u, .maximum = 4294967294u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&TriggerTiming::setTriggerInDownscalePhase, &TriggerTiming::getTriggerInDownscalePhase,
            &TriggerTiming::triggerInDownscalePhaseRange, &TriggerTiming::triggerInDownscalePhaseRule>,
    keeps<&TriggerShadows::triggerInDownscalePhase>);

// The bypass source shares its value table and its range check with kTriggerInSrc, but has its own
// native and its own shadow, so changing one does not change the other. Its description text is
// also the same as that of FG_TRIGGERIN_SRC. Unlike that parameter, it is missing from
// kTriggerAccessIds, so a mode or state transition does not touch the access of its node.
inline constexpr auto kTriggerInBypassSrc = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_BYPASS_SRC),
        .description = "Select the trigger input source for external trigger mode.",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Bypass Source",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerInputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerInputSourceTable, "TRGINSRC_0"), .written = true},
    },
    handler<&TriggerModes::setTriggerInBypassSrc, &TriggerModes::getTriggerInBypassSrc, &TriggerModes::inputSourceRange>,
    keeps<&TriggerShadows::triggerInBypassSource>);

// The node shows a maximum of 1, which is the limit while the queue mode is off, as it is at the
// start. sendSoftwareTriggerRange allows counts up to the queue's depth, and
// sendSoftwareTriggerRule then cuts this to 1 while the queue is off: a count of 2 is refused
// until FG_TRIGGERQUEUE_MODE is switched on. Sending pulses is an action and not a setting, so
// there is no key, start value or shadow to repeat it from. Under ATM_EXTERNAL the node becomes
// read-only.
inline constexpr auto kSendSoftwareTrigger = record(
    {
        QORO_PARAMETER(FG_SENDSOFTWARETRIGGER),
        .description = "Add pulses to trigger queue.",
        .node = {.parent = "Trigger > Trigger Input > Software Trigger", .text = "Send Pulses",
                 .type = NodeType::Uint32, .access = kAccessReadWriteFlag2, .attribute = kAttribute2,
                 .unit = "pulses", .minimum = 1u, .maximum = 1u, .increment = 1u},
    },
    handler<&TriggerModes::setSendSoftwareTrigger, &TriggerModes::getSendSoftwareTrigger,
            &TriggerModes::sendSoftwareTriggerRange, &TriggerModes::sendSoftwareTriggerRule>);

// The busy state is read on demand and never kept, so the record has no shadow. A caller that
// wants to know whether earlier pulses are done has to query it again each time.
inline constexpr auto kSoftwareTriggerIsBusy = record(
    {
        QORO_PARAMETER(FG_SOFTWARETRIGGER_IS_BUSY),
        .description = "Check if the trigger system is still processing software trigger pulses.",
        .node = {.parent = "Trigger > Trigger Input > Software Trigger", .text = "Software Trigger Busy",
                 .type = NodeType::Enumeration, .access = kAccessRead, .attribute = kAttribute1,
                 .entries = kBusyFlagTable},
    },
    getter<&TriggerModes::getSoftwareTriggerIsBusy>);

// The maximum is the literal 2040, whereas kTriggerQueueFillLevel uses kTriggerQueueDepth. A
// change of that constant therefore does not reach this node, and the number here has to be looked
// at separately.
inline constexpr auto kSoftwareTriggerQueueFillLevel = record(
    {
        QORO_PARAMETER(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL),
        .description = "Number of pulses in queue which have to be processed.",
        .node = {.parent = "Trigger > Trigger Input > Software Trigger",
                 .text = "Software Trigger Queue Filllevel", .type = NodeType::Uint32, .access = kAccessRead,
                 .attribute = kAttribute2, .unit = "pulses", .minimum = 0u, .maximum = 2040u, .increment = 1u},
    },
    getter<&TriggerModes::getSoftwareTriggerQueueFillLevel>);

// The limit 65535 is the largest 16-bit value, so the node describes a 16-bit count. For a long
// run, compare readings often enough or clear the counter first; the clear is the next record.
inline constexpr auto kTriggerInStatsPulseCount = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_PULSECOUNT),
        .description = "Pulse count of input.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Input Pulses",
                 .type = NodeType::Uint32, .access = kAccessRead, .attribute = kAttribute1, .unit = "pulses",
                 .minimum = 0u, .maximum = 65535u, .increment = 1u},
    },
    getter<&TriggerModes::getTriggerInStatsPulseCount>);

// Among the clear parameters this is the one with a start value and a shadow: FG_APPLY is marked
// as written at the start, and the last value is kept in triggerInStatsPulseCountClear. The other
// clears name neither. It has no key, so it is not among the settings that are loaded by key.
inline constexpr auto kTriggerInStatsPulseCountClear = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
        .description = "Clear the input signal pulse counter.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Clear Pulse Count",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kApplyTable},
        .start = {.value = enumValue(kApplyTable, "FG_APPLY"), .written = true},
    },
    handler<&TriggerModes::setTriggerInStatsPulseCountClear, &TriggerModes::getTriggerInStatsPulseCountClear,
            &TriggerModes::applyRange>,
    keeps<&TriggerShadows::triggerInStatsPulseCountClear>);

// The frequency is derived from a measured period, and a period of 0, meaning no pulse yet, is
// given as 0 Hz; this is why the minimum is 0.0. The maximum of 62500000 Hz corresponds to a
// period of 16 ns. The increment 0x1p-52 is the spacing of doubles just above 1.0, so in practice
// it puts no grid on the value.
inline constexpr auto kTriggerInStatsFrequency = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_FREQUENCY),
        .description = "Current Frequency of the input pulses.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Current Frequency",
                 .type = NodeType::Double, .access = kAccessRead, .attribute = kAttribute1, .unit = "Hz",
                 .minimum = 0.0, .maximum = 62500000.0, .increment = 0x1p-52},
    },
    getter<&TriggerModes::getTriggerInStatsFrequency>);

// A reading of 0 Hz means that no period has been measured, not that a very slow signal was seen,
// so it should not be compared with real minima. The value holds until the shared min/max clear is
// applied.
inline constexpr auto kTriggerInStatsMinFrequency = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_MINFREQUENCY),
        .description = "The detected minimum input frequency.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Minimum Frequency",
                 .type = NodeType::Double, .access = kAccessRead, .attribute = kAttribute1, .unit = "Hz",
                 .minimum = 0.0, .maximum = 62500000.0, .increment = 0x1p-52},
    },
    getter<&TriggerModes::getTriggerInStatsMinFrequency>);

// The limits are the same as for the current and the minimum frequency, so the three readings can
// be compared directly. A single short disturbance can set this value and it stays until the
// min/max clear, which makes the input debounce relevant to what is seen here.
inline constexpr auto kTriggerInStatsMaxFrequency = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_MAXFREQUENCY),
        .description = "The detected maximum input frequency.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Maximum Frequency",
                 .type = NodeType::Double, .access = kAccessRead, .attribute = kAttribute1, .unit = "Hz",
                 .minimum = 0.0, .maximum = 62500000.0, .increment = 0x1p-52},
    },
    getter<&TriggerModes::getTriggerInStatsMaxFrequency>);

// One clear serves both extremes, since there is a single InStatsClearMinMax native: the minimum
// cannot be reset without the maximum. The pulse count is not part of it and has its own clear. No
// start value, key or shadow is named, so it acts when it is set and is not repeated from a stored
// setting.
inline constexpr auto kTriggerInStatsMinMaxFrequencyClear = record(
    {
        QORO_PARAMETER(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR),
        .description = "Clear minimum and maximum frequency measurement.",
        .node = {.parent = "Trigger > Trigger Input > Statistics", .text = "Clear MinMax Frequency",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kApplyTable},
    },
    handler<&TriggerModes::setTriggerInStatsMinMaxFrequencyClear, &TriggerModes::getTriggerInStatsMinMaxFrequencyClear,
            &TriggerModes::applyRange>);

// A value of 1 adds no pulses. With a larger value the repeated pulses are spaced by the period of
// FG_TRIGGER_FRAMESPERSECOND: at its start value of 8 Hz they are 125 ms apart. The handler names
// a range but no further rule, so the check depends on the value alone and not on other trigger
// settings.
inline constexpr auto kTriggerMultiplyPulses = record(
    {
        QORO_PARAMETER(FG_TRIGGER_MULTIPLY_PULSES),
        .description = "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.",
        .node = {.parent = "Trigger > Sequencer", .text = "Upscale Trigger Pulses", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = 1u, .maximum = TriggerTiming::kMaxMultiplyPulses,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerMultiplyPulses, &TriggerTiming::getTriggerMultiplyPulses,
            &TriggerTiming::multiplyPulsesRange>,
    keeps<&TriggerShadows::triggerMultiplyPulses>);

// Besides the queue itself, this setting decides how many software pulses may be sent at once:
// while it is off, the rule of FG_SENDSOFTWARETRIGGER accepts at most 1. That rule looks at the
// queue mode as it stands at the time of the call, so the queue has to be switched on before a
// larger count is sent. The start value FG_OFF agrees with the maximum of 1 shown on the software
// trigger's node.
inline constexpr auto kTriggerQueueMode = record(
    {
        QORO_PARAMETER(FG_TRIGGERQUEUE_MODE),
        .description = "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.",
        .node = {.parent = "Trigger > Queue", .text = "Queue Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&TriggerTiming::setTriggerQueueMode, &TriggerTiming::getTriggerQueueMode, &TriggerTiming::queueModeRange>,
    keeps<&TriggerShadows::triggerQueueMode>);

// The maximum comes from kTriggerQueueDepth, so the node follows the constant if the depth
// changes. This level is read through TriggerTiming, while the software trigger's fill level goes
// through TriggerModes.
inline constexpr auto kTriggerQueueFillLevel = record(
    {
        QORO_PARAMETER(FG_TRIGGERQUEUE_FILLLEVEL),
        .description = "Filllevel of trigger queue.",
        .node = {.parent = "Trigger > Queue", .text = "Filllevel", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pulses", .minimum = 0u,
                 .maximum = kTriggerQueueDepth, .increment = 1u},
    },
    getter<&TriggerTiming::getTriggerQueueFillLevel>);

// The index 0 in keeps<> selects the element of the pulseFormGenerators array and has to match the
// generator number in the parameter id and in the handler's methods. All four elements have the
// same type, so a wrong index would not show up as a type error; two records would then share one
// stored value. The divider behind the downscale is reset by the Reset and QueueStart steps of a
// transition.
inline constexpr auto kTriggerPulseFormGen0Downscale = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
        .description = "Downscale factor of the pulse form generator input.",
        .node = {.parent = "Trigger > Pulse Form Generator 0", .text = "Downscale", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 1u, .maximum = TriggerTiming::kMaxPulseFormDownscale,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen0Downscale, &TriggerTiming::getTriggerPulseFormGen0Downscale,
            &TriggerTiming::pulseFormGen0DownscaleRange, &TriggerTiming::pulseFormGen0DownscaleRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 0, &TriggerShadows::PulseFormGenerator::downscale>);

// The maximum is taken from kPulseFormDivider.largestPhase(), so it follows the divider's
// definition and is not repeated as a number. The start phase 0 is the one index that exists in a
// series of length 1, which fits the start downscale. Keep the two start values consistent: with a
// downscale of 4, for example, a series has the indices 0 to 3.
inline constexpr auto kTriggerPulseFormGen0DownscalePhase = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
        .description = "Select the pulse index for each downscale series.",
        .node = {.parent = "Trigger > Pulse Form Generator 0", .text = "Phase", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 0u, .maximum = TriggerTiming::kPulseFormDivider.largestPhase(),
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen0DownscalePhase, &TriggerTiming::getTriggerPulseFormGen0DownscalePhase,
            &TriggerTiming::pulseFormGen0PhaseRange, &TriggerTiming::pulseFormGen0PhaseRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 0, &TriggerShadows::PulseFormGenerator::downscalePhase>);

// The increment of 0.016 microseconds is 16 ns. Zero is a permitted delay, unlike the width, which
// has a minimum of its own. A rule is named in addition to the range, so a delay within the node's
// limits can still be refused because of other settings.
inline constexpr auto kTriggerPulseFormGen0Delay = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN0_DELAY),
        .description = "Delay between the input and the output.",
        .node = {.parent = "Trigger > Pulse Form Generator 0", .text = "Delay", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s", .minimum = 0.0,
                 .maximum = TriggerTiming::kMaxDelay, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen0Delay, &TriggerTiming::getTriggerPulseFormGen0Delay,
            &TriggerTiming::pulseFormGen0DelayRange, &TriggerTiming::pulseFormGen0DelayRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 0, &TriggerShadows::PulseFormGenerator::delay>);

// Generator 0 starts with 4000 microseconds, or 4 ms, while the other three start with 4. That is
// 250000 steps of 0.016 against 250. At the start rate of 8 Hz the period is 125 ms, so the 4 ms
// pulse takes about 3 percent of it. Raising the rate shortens the period and leaves the width as
// it is, so both have to be considered together.
inline constexpr auto kTriggerPulseFormGen0Width = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
        .description = "Signal Output Width.",
        .node = {.parent = "Trigger > Pulse Form Generator 0", .text = "Signal Width",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .unit = "\xB5s", .minimum = TriggerTiming::kMinWidth, .maximum = TriggerTiming::kMaxWidth, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 4000.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen0Width, &TriggerTiming::getTriggerPulseFormGen0Width,
            &TriggerTiming::pulseFormGen0WidthRange, &TriggerTiming::pulseFormGen0WidthRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 0, &TriggerShadows::PulseFormGenerator::width>);

// The value is kept in element 1 of pulseFormGenerators, so this generator can divide its input
// differently from generator 0. With a downscale of 2 it would give one pulse for every two that
// enter it, while a neighbour left at 1 passes both.
inline constexpr auto kTriggerPulseFormGen1Downscale = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
        .description = "Downscale factor of the pulse form generator input.",
        .node = {.parent = "Trigger > Pulse Form Generator 1", .text = "Downscale", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 1u, .maximum = TriggerTiming::kMaxPulseFormDownscale,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen1Downscale, &TriggerTiming::getTriggerPulseFormGen1Downscale,
            &TriggerTiming::pulseFormGen1DownscaleRange, &TriggerTiming::pulseFormGen1DownscaleRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 1, &TriggerShadows::PulseFormGenerator::downscale>);

// Two generators with the same downscale but different phases take different pulses of the same
// series. For example, generators 0 and 1 with downscale 2 and phases 0 and 1 take alternate
// pulses. This works because a transition resets the pulse-form dividers in one step, so their
// series start together.
inline constexpr auto kTriggerPulseFormGen1DownscalePhase = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
        .description = "Select the pulse index for each downscale series.",
        .node = {.parent = "Trigger > Pulse Form Generator 1", .text = "Phase", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 0u, .maximum = TriggerTiming::kPulseFormDivider.largestPhase(),
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen1DownscalePhase, &TriggerTiming::getTriggerPulseFormGen1DownscalePhase,
            &TriggerTiming::pulseFormGen1PhaseRange, &TriggerTiming::pulseFormGen1PhaseRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 1, &TriggerShadows::PulseFormGenerator::downscalePhase>);

// The delay is kept per generator, so a signal can be shifted against that of generator 0 in steps
// of 16 ns. A shift of 1 microsecond is 62.5 steps and falls between two of them, while 0.992 (62
// steps) and 1.008 (63 steps) lie on the grid.
inline constexpr auto kTriggerPulseFormGen1Delay = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN1_DELAY),
        .description = "Delay between the input and the output.",
        .node = {.parent = "Trigger > Pulse Form Generator 1", .text = "Delay", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s", .minimum = 0.0,
                 .maximum = TriggerTiming::kMaxDelay, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen1Delay, &TriggerTiming::getTriggerPulseFormGen1Delay,
            &TriggerTiming::pulseFormGen1DelayRange, &TriggerTiming::pulseFormGen1DelayRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 1, &TriggerShadows::PulseFormGenerator::delay>);

// The start width is 4 microseconds, a thousandth of generator 0's. Trigger output 1 starts with
// NOT_PULSEGEN1, so this short pulse is what that output is set to carry until the width or the
// selection is changed.
inline constexpr auto kTriggerPulseFormGen1Width = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
        .description = "Signal Output Width.",
        .node = {.parent = "Trigger > Pulse Form Generator 1", .text = "Signal Width",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .unit = "\xB5s", .minimum = TriggerTiming::kMinWidth, .maximum = TriggerTiming::kMaxWidth, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 4.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen1Width, &TriggerTiming::getTriggerPulseFormGen1Width,
            &TriggerTiming::pulseFormGen1WidthRange, &TriggerTiming::pulseFormGen1WidthRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 1, &TriggerShadows::PulseFormGenerator::width>);

// No output line selects this generator at the start, because CC0 and output 0 name generator 0
// and output 1 names generator 1. Its settings therefore have no visible effect on the lines until
// a selection is changed to it.
inline constexpr auto kTriggerPulseFormGen2Downscale = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
        .description = "Downscale factor of the pulse form generator input.",
        .node = {.parent = "Trigger > Pulse Form Generator 2", .text = "Downscale", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 1u, .maximum = TriggerTiming::kMaxPulseFormDownscale,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen2Downscale, &TriggerTiming::getTriggerPulseFormGen2Downscale,
            &TriggerTiming::pulseFormGen2DownscaleRange, &TriggerTiming::pulseFormGen2DownscaleRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 2, &TriggerShadows::PulseFormGenerator::downscale>);

// The phase has a rule of its own beside the range, as the downscale does. When both are to be
// changed, the order of the two calls can matter, since each rule may look at the value stored at
// that moment and not at the one that is about to follow.
inline constexpr auto kTriggerPulseFormGen2DownscalePhase = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
        .description = "Select the pulse index for each downscale series.",
        .node = {.parent = "Trigger > Pulse Form Generator 2", .text = "Phase", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 0u, .maximum = TriggerTiming::kPulseFormDivider.largestPhase(),
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen2DownscalePhase, &TriggerTiming::getTriggerPulseFormGen2DownscalePhase,
            &TriggerTiming::pulseFormGen2PhaseRange, &TriggerTiming::pulseFormGen2PhaseRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 2, &TriggerShadows::PulseFormGenerator::downscalePhase>);

// The maximum is the shared constant kMaxDelay, used by the nodes of all four generators, so
// changing it moves the limit for every one of them. The value itself is kept separately in
// element 2.
inline constexpr auto kTriggerPulseFormGen2Delay = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN2_DELAY),
        .description = "Delay between the input and the output.",
        .node = {.parent = "Trigger > Pulse Form Generator 2", .text = "Delay", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s", .minimum = 0.0,
                 .maximum = TriggerTiming::kMaxDelay, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen2Delay, &TriggerTiming::getTriggerPulseFormGen2Delay,
            &TriggerTiming::pulseFormGen2DelayRange, &TriggerTiming::pulseFormGen2DelayRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 2, &TriggerShadows::PulseFormGenerator::delay>);

// Both limits come from TriggerTiming (kMinWidth and kMaxWidth), and only the start value is a
// literal. If the minimum is ever raised, check that 4.0 still lies within the limits, or the
// start value would fall outside its own range.
inline constexpr auto kTriggerPulseFormGen2Width = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
        .description = "Signal Output Width.",
        .node = {.parent = "Trigger > Pulse Form Generator 2", .text = "Signal Width",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .unit = "\xB5s", .minimum = TriggerTiming::kMinWidth, .maximum = TriggerTiming::kMaxWidth, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 4.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen2Width, &TriggerTiming::getTriggerPulseFormGen2Width,
            &TriggerTiming::pulseFormGen2WidthRange, &TriggerTiming::pulseFormGen2WidthRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 2, &TriggerShadows::PulseFormGenerator::width>);

// Index 3 is the last of the four generators that have records here. Adding another would need
// records with its own index, handler methods and natives, and also four more ids in
// kTriggerAccessIds, whose size is fixed at 41 by a static_assert.
inline constexpr auto kTriggerPulseFormGen3Downscale = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
        .description = "Downscale factor of the pulse form generator input.",
        .node = {.parent = "Trigger > Pulse Form Generator 3", .text = "Downscale", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 1u, .maximum = TriggerTiming::kMaxPulseFormDownscale,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen3Downscale, &TriggerTiming::getTriggerPulseFormGen3Downscale,
            &TriggerTiming::pulseFormGen3DownscaleRange, &TriggerTiming::pulseFormGen3DownscaleRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 3, &TriggerShadows::PulseFormGenerator::downscale>);

// The type is Uint32, so a negative phase cannot be expressed; a caller that computes phase - 1
// from 0 gets 4294967295, which is the largest uint32 value and not a small step back.
inline constexpr auto kTriggerPulseFormGen3DownscalePhase = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
        .description = "Select the pulse index for each downscale series.",
        .node = {.parent = "Trigger > Pulse Form Generator 3", .text = "Phase", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .minimum = 0u, .maximum = TriggerTiming::kPulseFormDivider.largestPhase(),
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen3DownscalePhase, &TriggerTiming::getTriggerPulseFormGen3DownscalePhase,
            &TriggerTiming::pulseFormGen3PhaseRange, &TriggerTiming::pulseFormGen3PhaseRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 3, &TriggerShadows::PulseFormGenerator::downscalePhase>);

// This delay has the same limits, step and start value as those of the other generators. What
// differs is the array index and the methods bound to it, and these three places have to stay on
// number 3 together: the id, the handler and keeps<>.
inline constexpr auto kTriggerPulseFormGen3Delay = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN3_DELAY),
        .description = "Delay between the input and the output.",
        .node = {.parent = "Trigger > Pulse Form Generator 3", .text = "Delay", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s", .minimum = 0.0,
                 .maximum = TriggerTiming::kMaxDelay, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen3Delay, &TriggerTiming::getTriggerPulseFormGen3Delay,
            &TriggerTiming::pulseFormGen3DelayRange, &TriggerTiming::pulseFormGen3DelayRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 3, &TriggerShadows::PulseFormGenerator::delay>);

// The record needs the width's rule as well as its range: widthRange is the fixed check against
// the limits shown on the node, while the rule is named separately as the handler's fourth
// argument. Calling only the range check does not tell whether the setter will accept a value.
inline constexpr auto kTriggerPulseFormGen3Width = record(
    {
        QORO_PARAMETER(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
        .description = "Signal Output Width.",
        .node = {.parent = "Trigger > Pulse Form Generator 3", .text = "Signal Width",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .unit = "\xB5s", .minimum = TriggerTiming::kMinWidth, .maximum = TriggerTiming::kMaxWidth, .increment = 0.016},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 4.0, .written = true},
    },
    handler<&TriggerTiming::setTriggerPulseFormGen3Width, &TriggerTiming::getTriggerPulseFormGen3Width,
            &TriggerTiming::pulseFormGen3WidthRange, &TriggerTiming::pulseFormGen3WidthRule>,
    keeps<&TriggerShadows::pulseFormGenerators, 3, &TriggerShadows::PulseFormGenerator::width>);

inline constexpr auto kTriggerCcSelect0 = record(
    {
        QORO_PARAMETER(FG_TRIGGERCC_SELECT0),
        .description = "Select the output source.",
        .node = {.parent = "Trigger > CC Signal Mapping", .text = "CC0", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSourceTable, "CC_NOT_PULSEGEN0"), .written = true},
    },
    handler<&TriggerModes::setTriggerCcSelect0, &TriggerModes::getTriggerCcSelect0, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerCcSelect, 0>);

// All twelve lines share lineSelectionRange, which accepts a signal source the lines can take, so
// the check is not specific to kCcSourceTable. That table supplies the entries shown on the node
// and the start value by name.
inline constexpr auto kTriggerCcSelect1 = record(
    {
        QORO_PARAMETER(FG_TRIGGERCC_SELECT1),
        .description = "Select the output source.",
        .node = {.parent = "Trigger > CC Signal Mapping", .text = "CC1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSourceTable, "CC_VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerCcSelect1, &TriggerModes::getTriggerCcSelect1, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerCcSelect, 1>);

inline constexpr auto kTriggerCcSelect2 = record(
    {
        QORO_PARAMETER(FG_TRIGGERCC_SELECT2),
        .description = "Select the output source.",
        .node = {.parent = "Trigger > CC Signal Mapping", .text = "CC2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSourceTable, "CC_VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerCcSelect2, &TriggerModes::getTriggerCcSelect2, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerCcSelect, 2>);

inline constexpr auto kTriggerCcSelect3 = record(
    {
        QORO_PARAMETER(FG_TRIGGERCC_SELECT3),
        .description = "Select the output source.",
        .node = {.parent = "Trigger > CC Signal Mapping", .text = "CC3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSourceTable, "CC_VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerCcSelect3, &TriggerModes::getTriggerCcSelect3, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerCcSelect, 3>);

inline constexpr auto kTriggerOutSelect0 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT0),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 0", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "NOT_PULSEGEN0"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect0, &TriggerModes::getTriggerOutSelect0, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 0>);

inline constexpr auto kTriggerOutSelect1 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT1),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "NOT_PULSEGEN1"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect1, &TriggerModes::getTriggerOutSelect1, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 1>);

inline constexpr auto kTriggerOutSelect2 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT2),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect2, &TriggerModes::getTriggerOutSelect2, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 2>);

inline constexpr auto kTriggerOutSelect3 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT3),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect3, &TriggerModes::getTriggerOutSelect3, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 3>);

inline constexpr auto kTriggerOutSelect4 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT4),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 4", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect4, &TriggerModes::getTriggerOutSelect4, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 4>);

inline constexpr auto kTriggerOutSelect5 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT5),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 5", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect5, &TriggerModes::getTriggerOutSelect5, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 5>);

inline constexpr auto kTriggerOutSelect6 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT6),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 6", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect6, &TriggerModes::getTriggerOutSelect6, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 6>);

inline constexpr auto kTriggerOutSelect7 = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_SELECT7),
        .description = "Select the output source. Note the differing pin allocation for each camera.",
        .node = {.parent = "Trigger > Digital Output", .text = "Output 7", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kTriggerOutputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerOutputSourceTable, "VCC"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutSelect7, &TriggerModes::getTriggerOutSelect7, &TriggerModes::lineSelectionRange>,
    keeps<&TriggerShadows::triggerOutSelect, 7>);

// One selection decides which generator the output statistics look at, so the pulse count has to
// be read with this setting in mind. It chooses a generator and not an output line: a generator
// can be counted even when no line selects it. The id is not in kTriggerAccessIds, so transitions
// leave the access of this node alone.
inline constexpr auto kTriggerOutStatsSource = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_STATS_SOURCE),
        .description = "Select the pulse form generator which has to be analyzed.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Source",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kOutputStatisticsSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOutputStatisticsSourceTable, "PULSEGEN0"), .written = true},
    },
    handler<&TriggerModes::setTriggerOutStatsSource, &TriggerModes::getTriggerOutStatsSource,
            &TriggerModes::outputStatisticsSourceRange>,
    keeps<&TriggerShadows::triggerOutStatsSource>);

// The count belongs to the generator chosen by FG_TRIGGEROUT_STATS_SOURCE, so after changing the
// source, clear the counter before comparing numbers. The node limit of 65535 is the largest
// 16-bit value, as for the input pulse count.
inline constexpr auto kTriggerOutStatsPulseCount = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_STATS_PULSECOUNT),
        .description = "Pulse count.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Pulse Count",
                 .type = NodeType::Uint32, .access = kAccessRead, .attribute = kAttribute1, .unit = "pulses",
                 .minimum = 0u, .maximum = 65535u, .increment = 1u},
    },
    getter<&TriggerModes::getTriggerOutStatsPulseCount>);

// Unlike the clear of the input pulse count, this one has no start value and no shadow, so nothing
// here requests a clear at the start. applyRange checks the value against the applet's apply
// table, which all the clears of TriggerModes share.
inline constexpr auto kTriggerOutStatsPulseCountClear = record(
    {
        QORO_PARAMETER(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR),
        .description = "Clear pulse counter.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Clear pulse counter",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kApplyTable},
    },
    handler<&TriggerModes::setTriggerOutStatsPulseCountClear, &TriggerModes::getTriggerOutStatsPulseCountClear,
            &TriggerModes::applyRange>);

// The flag can also go back without its clear parameter being set: the Reset step of a transition
// resets it, for example when generator mode goes from a stop to TS_ACTIVE. Read it before
// restarting the trigger if the result of the previous run matters.
inline constexpr auto kMissingCameraFrameResponse = record(
    {
        QORO_PARAMETER(FG_MISSING_CAMERA_FRAME_RESPONSE),
        .description = "Frame grabber received no frame for trigger pulse.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Missing Camera Frame Response",
                 .type = NodeType::Enumeration, .access = kAccessRead, .attribute = kAttribute1,
                 .entries = kYesNoTable},
    },
    getter<&TriggerModes::getMissingCameraFrameResponse>);

// This clears the flag without stopping the trigger, which the Reset step of a transition cannot
// do. Its id is the last one in kTriggerAccessIds, so each transition makes the node read/write,
// whereas the two input statistics clears and the output pulse count clear are not in that list.
inline constexpr auto kMissingCameraFrameResponseClear = record(
    {
        QORO_PARAMETER(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR),
        .description = "Clear Missing Camera Frame Response Register.",
        .node = {.parent = "Trigger > Digital Output > Statistics", .text = "Clear Frame Response Register",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kApplyTable},
    },
    handler<&TriggerModes::setMissingCameraFrameResponseClear, &TriggerModes::getMissingCameraFrameResponseClear,
            &TriggerModes::applyRange>);

// clang-format on

} // namespace qoro::area
