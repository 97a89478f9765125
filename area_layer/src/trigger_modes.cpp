/*
 * Controls triggering on the applet: mode and run state, the signals routed to the output lines,
 * software pulses, the input stage and the statistics. Setters hand applySetter a check result, a
 * shadow entry and a lambda that does the native writes; getters answer from the shadow or read
 * the hardware. A change of mode or state picks a step sequence by old and new value, runs it and
 * then sets the node access. Line routing depends on the trigger state: during an asynchronous
 * stop selections are not written, and a flag remembers that the lines are still forced to the
 * constant level.
 */
#include "qoro/area/trigger_modes.h"

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/temp_file.h"

namespace qoro::area {

namespace {

// Value of the design's clear and trigger "Mode" natives that fires them.
constexpr uint32_t kPulse = 2;
// Pause after each software pulse.
constexpr TimeSpec kSoftwarePulseGap{0, 80};
constexpr uint64_t kQueueStatusMissingFrame = 1u << 2;

TriggerModesNative lineSelectRole(int line) {
    return static_cast<TriggerModesNative>(static_cast<int>(TriggerModesNative::LineSelect0) + line);
}

TriggerModesNative lineInvertRole(int line) {
    return static_cast<TriggerModesNative>(static_cast<int>(TriggerModesNative::LineInvert0) + line);
}

void putInt32(int32_t value, void* out) { getCached(value, out); }

// Finds the steps for a transition; null means there is nothing to run. When the mode changes, the
// old state plays no part, and a new state other than kTriggerActive, asynchronous stop included,
// takes the stopped sequence.
const TriggerSequence* sequenceFor(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
    if (oldMode != newMode) {
        for (const TriggerModeChange& row : trigger_steps::kModeChanges)
            if (row.from == oldMode && row.to == newMode)
                return newState == kTriggerActive ? &row.active : &row.stopped;
        return nullptr;
    }
    const int column = triggerModeColumn(newMode);
    // A negative column marks a mode the state table does not cover, so it has to be ruled out
    // before it is used as an index.
    if (oldState == newState || column < 0) return nullptr;
    for (const TriggerStateChange& row : trigger_steps::kStateChanges)
        if (row.from == oldState && row.to == newState) return &row.byMode[column];
    return nullptr;
}

} // namespace

// ---- native access ----

void TriggerModes::write(TriggerModesNative role, uint32_t value) { writeUint32(applet, natives, role, value); }

uint64_t TriggerModes::read(TriggerModesNative role) {
    // Starts at zero because the read asks for a 32-bit type while the variable has 64 bits.
    uint64_t value = 0;
    readNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_UINT32);
    return value;
}

// ---- mode and state ----

void TriggerModes::setAreaTriggerMode(int32_t value, bool throwOnError) {
    // Taken before applySetter runs, so the lambda compares against the mode being left, whatever
    // the shadow holds by then. setTriggerState does the same with the state.
    const int32_t oldMode = shadow.areaTriggerMode.inEffect();
    applySetter(throwOnError, areaTriggerModeRange(value), shadow.areaTriggerMode, value, [&] {
        applyTriggerTransition(oldMode, shadow.triggerState.inEffect(), value, shadow.triggerState.inEffect());
    });
}

void TriggerModes::setTriggerState(int32_t value, bool throwOnError) {
    const int32_t oldState = shadow.triggerState.inEffect();
    applySetter(throwOnError, triggerStateRange(value), shadow.triggerState, value, [&] {
        applyTriggerTransition(shadow.areaTriggerMode.inEffect(), oldState, shadow.areaTriggerMode.inEffect(), value);
    });
}

void TriggerModes::getAreaTriggerMode(void* out) { getCached(shadow.areaTriggerMode.answer(), out); }
void TriggerModes::getTriggerState(void* out) { getCached(shadow.triggerState.answer(), out); }

void TriggerModes::applyTriggerTransition(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
    // Steps run in table order, and one that throws ends the transition before the access is
    // changed. With no sequence, as when the same value is set again, the access is still set
    // anew.
    if (const TriggerSequence* sequence = sequenceFor(oldMode, oldState, newMode, newState))
        for (std::size_t i = 0; i < sequence->count; ++i) runStep(sequence->steps[i]);
    if (newMode == kAreaTriggerExternal) setExternalTriggerParameterAccess();
    else setTriggerParameterAccess();
}

void TriggerModes::runStep(TriggerStep step) {
    switch (step) {
    case TriggerStep::Off: enableTriggerOutputs(false); break;
    case TriggerStep::On: enableTriggerOutputs(true); break;
    case TriggerStep::OnIfForced:
        // Restores the lines if an earlier Off, or a restore skipped during an asynchronous stop,
        // left them forced; otherwise their natives are not touched.
        if (outputsForced_) enableTriggerOutputs(true);
        break;
    case TriggerStep::Gen1: timing.setTriggerGeneratorRunning(true); break;
    case TriggerStep::Gen0: timing.setTriggerGeneratorRunning(false); break;
    case TriggerStep::QueueStart:
        // The outputs come last: lines forced by an earlier step stay at the constant level until
        // the generator has started and the downscales are reset.
        timing.clearTriggerInDownscale();
        timing.startTriggerGeneratorWithQueue();
        timing.clearGeneratorsDownscale();
        timing.resetMissingFrameAndPulseFormGeneratorDownscales();
        enableTriggerOutputs(true);
        break;
    case TriggerStep::Reset: timing.resetMissingFrameAndPulseFormGeneratorDownscales(); break;
    case TriggerStep::Ext1: write(TriggerModesNative::SelectExternal, 1); break;
    case TriggerStep::Ext0: write(TriggerModesNative::SelectExternal, 0); break;
    }
}

// Switching off overwrites the select natives but leaves the invert natives and the shadow alone.
// Switching on can therefore rebuild each line from its shadow entry, and needs no saved copy.
void TriggerModes::enableTriggerOutputs(bool enable) {
    if (!enable) {
        // Set before the first write: a failure part-way leaves lines forced.
        outputsForced_ = true;
        for (int line = 0; line < kLines; ++line) write(lineSelectRole(line), kConstantLevelSelect);
        return;
    }
    for (int line = 0; line < kLines; ++line) writeLineSelection(line, lineShadow(line).partner());
    // While stopped asynchronously nothing is written, so the lines stay forced.
    if (shadow.triggerState.inEffect() != kTriggerAsyncStop) outputsForced_ = false;
}

void TriggerModes::holdGeneratorWithOutputsApplied() {
    // The lines are held at the constant level while the generator stops, then get their
    // selections back. If stopping throws, the lines stay forced and outputsForced_ stays set, so
    // a later OnIfForced step can restore them.
    enableTriggerOutputs(false);
    timing.setTriggerGeneratorRunning(false);
    enableTriggerOutputs(true);
}

void TriggerModes::setTriggerParameterAccess() {
    for (int32_t id : kTriggerAccessIds) setNodeAccess(applet, id, kAccessReadWriteFlag2);
}

void TriggerModes::setExternalTriggerParameterAccess() {
    setTriggerParameterAccess();
    // Must follow the general pass, which could otherwise overwrite this narrower access. Leaving
    // external mode needs no undo, as the other modes run the general pass alone.
    setNodeAccess(applet, FG_SENDSOFTWARETRIGGER, kAccessRead);
}

// ---- routing ----

Kept<int32_t>& TriggerModes::lineShadow(int line) {
    // Lines are numbered through both groups, camera control first: line kCameraControlLines is
    // entry 0 of triggerOutSelect. Callers must keep the line within 0 to kLines - 1, as nothing
    // is checked here.
    return line < kCameraControlLines ? shadow.triggerCcSelect[line]
                                      : shadow.triggerOutSelect[line - kCameraControlLines];
}

void TriggerModes::writeLineSelection(int line, int32_t value) {
    // Stopped asynchronously, the line stays at the constant level; the
    // restart writes the selection in effect.
    if (shadow.triggerState.inEffect() == kTriggerAsyncStop) return;
    // One source value carries both the signal and its polarity, so it is split over two natives.
    // Writing just one of them would pair the new signal with the old inversion.
    write(lineSelectRole(line), cameraControlSourceToSelect(value));
    write(lineInvertRole(line), isCameraControlSourceInverted(value) ? 1 : 0);
}

CheckResult TriggerModes::lineSelectionRange(int32_t value) const {
    return findSignalSource(value) ? kAccepted : FG_OUT_OF_RANGE;
}

void TriggerModes::setLineSelection(int line, int32_t value, bool throwOnError) {
    // During an asynchronous stop the lambda succeeds without writing; the new selection then
    // reaches the line when the outputs are next enabled.
    applySetter(throwOnError, lineSelectionRange(value), lineShadow(line), value,
                [&] { writeLineSelection(line, value); });
}

void TriggerModes::getLineSelection(int line, void* out) { getCached(lineShadow(line).answer(), out); }

// ---- software trigger ----

int32_t TriggerModes::softwareTriggerIsBusy() {
    // Outside software mode the answer is 0 without reading the hardware. In software mode both
    // conditions must clear: MaximumReached nonzero with 3 queued is still busy, and so is an
    // empty queue while MaximumReached reads 0.
    if (shadow.areaTriggerMode.inEffect() != kAreaTriggerSoftware) return 0;
    const uint64_t maximumReached = read(TriggerModesNative::MaximumReached);
    const uint64_t queued = read(TriggerModesNative::QueueValue);
    return (maximumReached == 0 || queued != 0) ? 1 : 0;
}

// The limit that holds whatever the queue mode, taken from the queue depth alone. The setter
// applies the rule below instead, whose maximum follows the current queue mode.
CheckResult TriggerModes::sendSoftwareTriggerRange(uint32_t count) const {
    return checkRangeUnsigned(count, 1, kTriggerQueueDepth);
}

CheckResult TriggerModes::sendSoftwareTriggerRule(uint32_t count) const {
    return checkRangeUnsigned(count, 1, softwareTriggerPulsesMaximum(shadow.triggerQueueMode.partner()));
}

void TriggerModes::setSendSoftwareTrigger(uint32_t count, bool throwOnError) {
    applySetter(throwOnError, sendSoftwareTriggerRule(count), shadow.sendSoftwareTrigger,
                static_cast<int32_t>(count), [&] {
                    // The three conditions are tested in the order mode, state, busy, so the first
                    // one that fails decides the code. All come before the pulse loop, so a
                    // refused call fires nothing.
                    if (shadow.areaTriggerMode.inEffect() != kAreaTriggerSoftware)
                        throw static_cast<int>(FG_SOFTWARE_TRIGGER_MODE);
                    if (shadow.triggerState.inEffect() != kTriggerActive)
                        throw static_cast<int>(FG_SOFTWARE_TRIGGER_STATE);
                    // With the queue on, requests may pile up, so the busy test applies just when
                    // it is off.
                    if (shadow.triggerQueueMode.partner() != kOn && softwareTriggerIsBusy())
                        throw static_cast<int>(FG_TRIGGER_BUSY);
                    // Each pulse is a separate write followed by the pause, so the call blocks for
                    // the whole count. If a write throws part-way, the pulses already sent stay
                    // sent.
                    for (uint32_t i = 0; i < count; ++i) {
                        write(TriggerModesNative::SoftwareTrigger, kPulse);
                        preciseSleep(kSoftwarePulseGap);
                    }
                });
}

void TriggerModes::getSendSoftwareTrigger(void* out) { getCached(shadow.sendSoftwareTrigger.answer(), out); }

void TriggerModes::getSoftwareTriggerIsBusy(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    putInt32(softwareTriggerIsBusy(), out);
}

void TriggerModes::getSoftwareTriggerQueueFillLevel(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    if (shadow.areaTriggerMode.inEffect() != kAreaTriggerSoftware) return putInt32(0, out);
    // Queue entries are scaled by the pulse multiplier: 3 entries with a multiplier of 4 report
    // 12. In other modes the answer is 0 and the queue is not read.
    putInt32(shadow.triggerMultiplyPulses.inEffect() * timing.triggerQueueFillLevel(), out);
}

// ---- trigger input ----

void TriggerModes::setTriggerInSrc(int32_t value, bool throwOnError) {
    applySetter(throwOnError, inputSourceRange(value), shadow.triggerInSource, value,
                [&] { write(TriggerModesNative::InputSelect, static_cast<uint32_t>(value)); });
}

void TriggerModes::setTriggerInPolarity(int32_t value, bool throwOnError) {
    applySetter(throwOnError, polarityRange(value), shadow.triggerInPolarity, value,
                [&] { write(TriggerModesNative::InputPolarity, static_cast<uint32_t>(value)); });
}

void TriggerModes::setTriggerInBypassSrc(int32_t value, bool throwOnError) {
    applySetter(throwOnError, inputSourceRange(value), shadow.triggerInBypassSource, value,
                [&] { write(TriggerModesNative::InputBypass, static_cast<uint32_t>(value)); });
}

// Converts microseconds to 24 ns ticks: 1.0 gives 1000 / 24 + 0.5 = 42.17, written as 42. The
// shadow entry is given the requested time, not the rounded one.
void TriggerModes::setTriggerInDebounce(double microseconds, bool throwOnError) {
    applySetter(throwOnError, debounceRange(microseconds), shadow.triggerInDebounce,
                microseconds, [&] {
                    // Ticks of 24 ns, rounded.
                    write(TriggerModesNative::Debounce, static_cast<uint32_t>(static_cast<int32_t>(
                                                            microseconds * 1000 / 24 + 0.5)));
                });
}

void TriggerModes::getTriggerInSrc(void* out) { getCached(shadow.triggerInSource.answer(), out); }
void TriggerModes::getTriggerInPolarity(void* out) { getCached(shadow.triggerInPolarity.answer(), out); }
void TriggerModes::getTriggerInBypassSrc(void* out) { getCached(shadow.triggerInBypassSource.answer(), out); }

void TriggerModes::getTriggerInDebounce(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    // Reads the register instead of the shadow, so the caller sees the time after rounding: 1.0
    // set earlier comes back as 42 * 24 / 1000 = 1.008.
    const uint64_t ticks = read(TriggerModesNative::Debounce);
    getCached(static_cast<double>(ticks) * 8 * 3 / 1000, out);
}

// ---- statistics and monitoring ----

void TriggerModes::setTriggerInStatsPulseCountClear(int32_t value, bool throwOnError) {
    // The value is checked and handed to the shadow but not written; the native gets kPulse
    // instead. The output count and missing frame clears work the same way.
    applySetter(throwOnError, applyRange(value), shadow.triggerInStatsPulseCountClear, value,
                [&] { write(TriggerModesNative::InStatsClearPulses, kPulse); });
}

void TriggerModes::setTriggerInStatsMinMaxFrequencyClear(int32_t value, bool throwOnError) {
    applySetter(throwOnError, applyRange(value), shadow.triggerInStatsMinMaxFrequencyClear, value,
                [&] {
                    // The design clears on every change of the value.
                    const uint64_t current = read(TriggerModesNative::InStatsClearMinMax);
                    // Writes the opposite of what is there, 0 to 1 and anything else to 0, since
                    // repeating the same value would clear nothing. The current value is read from
                    // the hardware, so no toggle state has to be kept here.
                    write(TriggerModesNative::InStatsClearMinMax, current == 0 ? 1 : 0);
                });
}

void TriggerModes::setTriggerOutStatsSource(int32_t value, bool throwOnError) {
    applySetter(throwOnError, outputStatisticsSourceRange(value), shadow.triggerOutStatsSource,
                value, [&] { write(TriggerModesNative::OutStatsSelect, static_cast<uint32_t>(value)); });
}

void TriggerModes::setTriggerOutStatsPulseCountClear(int32_t value, bool throwOnError) {
    applySetter(throwOnError, applyRange(value), shadow.triggerOutStatsPulseCountClear, value,
                [&] { write(TriggerModesNative::OutStatsClearPulses, kPulse); });
}

void TriggerModes::setMissingCameraFrameResponseClear(int32_t value, bool throwOnError) {
    applySetter(throwOnError, applyRange(value), shadow.missingCameraFrameResponseClear, value,
                [&] { write(TriggerModesNative::ClearMissingFrame, kPulse); });
}

void TriggerModes::getTriggerInStatsPulseCountClear(void* out) { getCached(shadow.triggerInStatsPulseCountClear.answer(), out); }
void TriggerModes::getTriggerInStatsMinMaxFrequencyClear(void* out) {
    getCached(shadow.triggerInStatsMinMaxFrequencyClear.answer(), out);
}
void TriggerModes::getTriggerOutStatsSource(void* out) { getCached(shadow.triggerOutStatsSource.answer(), out); }
void TriggerModes::getTriggerOutStatsPulseCountClear(void* out) {
    getCached(shadow.triggerOutStatsPulseCountClear.answer(), out);
}
void TriggerModes::getMissingCameraFrameResponseClear(void* out) {
    getCached(shadow.missingCameraFrameResponseClear.answer(), out);
}

void TriggerModes::getTriggerInStatsPulseCount(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    // The count goes straight from the native into the caller's memory, which must therefore have
    // room for the 32-bit type named here.
    readNativeId(applet, natives.id(TriggerModesNative::InStatsReadPulses), out, FG_VALUE_TYPE_UINT32);
}

void TriggerModes::getTriggerOutStatsPulseCount(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    readNativeId(applet, natives.id(TriggerModesNative::OutStatsReadPulses), out, FG_VALUE_TYPE_UINT32);
}

// Turns a period in 8 ns ticks into hertz: 125000 ticks are 1 ms and give 1000. A period of 0 is
// answered with 0.0, which avoids the division by zero.
double TriggerModes::frequency(TriggerModesNative role) {
    const uint64_t ticks = read(role);
    if (ticks == 0) return 0.0;
    return 1 / (static_cast<double>(ticks) * 8 * 1e-9);
}

void TriggerModes::getTriggerInStatsFrequency(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getCached(frequency(TriggerModesNative::InStatsReadPeriod), out);
}

// The lowest frequency comes from the longest period, the highest from the
// shortest.
void TriggerModes::getTriggerInStatsMinFrequency(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getCached(frequency(TriggerModesNative::InStatsReadMax), out);
}

void TriggerModes::getTriggerInStatsMaxFrequency(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getCached(frequency(TriggerModesNative::InStatsReadMin), out);
}

void TriggerModes::getMissingCameraFrameResponse(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    // Reduces the status word to 0 or 1 by testing bit 2 alone: a status of 6 gives 1, a status of
    // 3 gives 0.
    putInt32((timing.readQueueStatus() & kQueueStatusMissingFrame) ? 1 : 0, out);
}

} // namespace qoro::area
