#include "qoro/area/trigger_timing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/at_limit.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

namespace {

// The generator's minimum period counts 9 ticks of its own.
constexpr uint64_t kPeriodTicksOverhead = 9;
// Minimum period written when the queue is switched off outside the
// generator mode.
constexpr uint32_t kQueueOffMinimumPeriod = 10;
// Value of the design's clear and reset "Mode" natives that fires them.
constexpr uint32_t kPulse = 2;
// The largest tick count a type-2 write carries without wrapping.
constexpr uint64_t kMaxTicks = 0xFFFFFFFFull;

constexpr uint64_t kQueueStatusExceeded = 1u << 0;
constexpr uint64_t kQueueStatusFull = 1u << 1;

// Microseconds to ticks, rounded or truncated as each native wants it.
int64_t delayTicks(double microseconds) {
    return static_cast<int64_t>(microseconds * 1000 * 0.125 + 0.5);
}

uint64_t widthTicks(int n, double microseconds) {
    // Generator 0 rounds; generators 1 to 3 truncate. A width that is the
    // answer of a whole tick count (ticks x 8 / 1000, as the get gives it)
    // is that count, though its product with 125 may fall a hair below it:
    // a width read back and set again keeps its ticks.
    if (n == 0) return static_cast<uint64_t>(microseconds * 1000 * 0.125 + 0.5);
    const uint64_t ticks = static_cast<uint64_t>(microseconds * 1000 * 0.125);
    return static_cast<double>(ticks + 1) * 8 / 1000 <= microseconds ? ticks + 1 : ticks;
}

void putInt32(int32_t value, void* out) { getCached(value, out); }

// The larger of the candidates, starting from 0; a candidate replaces the
// maximum only when strictly greater (so NaN never does).
double largest(std::initializer_list<double> candidates) {
    double maximum = 0.0;
    for (double c : candidates)
        if (c > maximum) maximum = c;
    return maximum;
}

// A pulse-form generator's pulse as the period rule weighs it: delay and
// width in microseconds, and the downscale.
struct Pulse {
    double delay;
    double width;
    double downscale;
};

// The period rule of the pulse-form generators: a trigger period, in
// microseconds, holds pulses when it is strictly longer than the larger of
// each one's delay and width over its downscale (a quotient that is NaN
// counts for nothing). A generator's downscale, delay and width keep it
// for their generator against the period as it stands; the frame rate
// keeps it for all four against the period of the rate it tries.
bool periodHolds(double periodMicroseconds, std::span<const Pulse> pulses) {
    double longest = 0.0;
    for (const Pulse& p : pulses) longest = largest({longest, p.width / p.downscale, p.delay / p.downscale});
    return periodMicroseconds > longest;
}

// A rate taken through its period of 8 ns ticks and back, without rounding
// to whole ticks.
double throughPeriod(double fps) { return 1 / ((1 / (fps * 8 * 1e-9)) * 8 * 1e-9); }

} // namespace

// ---- native access ----

void TriggerTiming::write(TriggerTimingNative role, uint32_t value) { writeUint32(applet, natives, role, value); }

void TriggerTiming::writeTicks(TriggerTimingNative role, uint64_t ticks) {
    writeNativeId(applet, natives.id(role), &ticks, FG_VALUE_TYPE_UINT32);
}

uint64_t TriggerTiming::read(TriggerTimingNative role) const {
    uint64_t value = 0;
    readNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_UINT32);
    return value;
}

double TriggerTiming::readMicroseconds(int n, PulseFormNative native) const {
    const uint64_t ticks = read(pulseFormRole(n, native));
    return static_cast<double>(ticks) * 8 / 1000;
}

// ---- values as the checks take them ----

double TriggerTiming::delayForChecks(int n) const {
    const Kept<double>& delay = shadow.pulseFormGenerators[n].delay;
    if (!delay.pending()) return readMicroseconds(n, PulseFormNative::Delay);
    return static_cast<double>(static_cast<uint64_t>(delayTicks(delay.partner()))) * 8 / 1000;
}

double TriggerTiming::widthForChecks(int n) const {
    const Kept<double>& width = shadow.pulseFormGenerators[n].width;
    if (!width.pending()) return readMicroseconds(n, PulseFormNative::Width);
    return static_cast<double>(widthTicks(n, width.partner())) * 8 / 1000;
}

uint32_t TriggerTiming::downscaleForChecks(int n) const {
    return static_cast<uint32_t>(shadow.pulseFormGenerators[n].downscale.partner());
}

double TriggerTiming::periodMicroseconds() const {
    return 1000000 / throughPeriod(shadow.triggerFramesPerSecond.partner());
}

bool TriggerTiming::pulseFitsPeriod(int n, PulseValue tried, double candidate) const {
    const double width = tried == PulseValue::Width ? candidate : widthForChecks(n);
    const double delay = tried == PulseValue::Delay ? candidate : delayForChecks(n);
    const double downscale = tried == PulseValue::Downscale ? candidate : downscaleForChecks(n);
    const Pulse pulse[] = {{.delay = delay, .width = width, .downscale = downscale}};
    return periodHolds(periodMicroseconds(), pulse);
}

// ---- frame rate ----

double TriggerTiming::triggerFramesPerSecond() const {
    return throughPeriod(shadow.triggerFramesPerSecond.inEffect());
}

void TriggerTiming::writeMinimumPeriod(double fps) {
    // The period truncates to whole ticks.
    const uint64_t ticks = static_cast<uint64_t>(1.0 / (fps * 8 * 1e-9));
    write(TriggerTimingNative::MinimumPeriod, static_cast<uint32_t>(ticks - kPeriodTicksOverhead));
}

void TriggerTiming::reapplyFrameRate() {
    Kept<double>& fps = shadow.triggerFramesPerSecond;
    if (fps.pending()) return writeMinimumPeriod(throughPeriod(fps.partner()));
    // The rate in effect through its whole-tick period can fall a hair
    // outside the range the rate itself was taken in (at the lowest rate):
    // it is re-applied as the range's limit, the same period.
    const double rate = std::clamp(triggerFramesPerSecond(), kMinFramesPerSecond, kMaxFramesPerSecond);
    fps.reapply([&] { setTriggerFramesPerSecond(rate, true); });
}

bool TriggerTiming::isTriggerFramesPerSecondValid(double fps) const {
    Pulse pulses[kGenerators]{};
    for (int g = 0; g < kGenerators; ++g) {
        // Each generator's delay is read before its width.
        const double delay = delayForChecks(g);
        const double width = widthForChecks(g);
        pulses[g] = {.delay = delay, .width = width, .downscale = static_cast<double>(downscaleForChecks(g))};
    }
    return periodHolds(1000000 / fps, pulses);
}

CheckResult TriggerTiming::framesPerSecondRange(double fps) const {
    return checkRange(fps, kMinFramesPerSecond, kMaxFramesPerSecond);
}

CheckResult TriggerTiming::framesPerSecondRule(double fps) const {
    if (const CheckResult range = framesPerSecondRange(fps); range != kAccepted) return range;
    return isTriggerFramesPerSecondValid(fps) ? kAccepted : FG_TIMING_REJECTED;
}

void TriggerTiming::setTriggerFramesPerSecond(double fps, bool throwOnError) {
    applySetter(throwOnError, framesPerSecondRule(fps), shadow.triggerFramesPerSecond, fps,
                [&] { writeMinimumPeriod(fps); });
}

void TriggerTiming::getTriggerFramesPerSecond(void* out) {
    // The answered rate, as a configuration load may have left it. A rate
    // past an eighth of the largest double has no period to go through and
    // is answered as it is, never as infinity. The way through the period
    // can carry a rate at a limit of its range a few units of its last
    // digit past it: a rate that counts as the limit answers the limit,
    // which a set takes.
    const double answered = shadow.triggerFramesPerSecond.answer();
    double rate = throughPeriod(answered);
    if (!std::isfinite(rate)) rate = answered;
    if (rate < kMinFramesPerSecond || rate > kMaxFramesPerSecond)
        rate = asLimit(rate, kMinFramesPerSecond, kMaxFramesPerSecond);
    getCached(rate, out);
}

// ---- pulse-form generators ----

CheckResult TriggerTiming::pulseFormGenDownscaleRange(uint32_t value) const {
    return kPulseFormDivider.downscaleRange(value);
}

CheckResult TriggerTiming::pulseFormGenDownscaleRule(int n, uint32_t value) const {
    const CheckResult range =
        kPulseFormDivider.downscaleRule(value, shadow.pulseFormGenerators[n].downscalePhase.partner());
    if (range != kAccepted) return range;
    return pulseFitsPeriod(n, PulseValue::Downscale, value) ? kAccepted : FG_DOWNSCALE_REJECTED;
}

CheckResult TriggerTiming::pulseFormGenPhaseRange(uint32_t value) const { return kPulseFormDivider.phaseRange(value); }

CheckResult TriggerTiming::pulseFormGenPhaseRule(int n, uint32_t value) const {
    return DividerRules::phaseRule(value, shadow.pulseFormGenerators[n].downscale.partner());
}

CheckResult TriggerTiming::pulseFormGenDelayRange(double value) const { return checkRange(value, 0.0, kMaxDelay); }

CheckResult TriggerTiming::pulseFormGenDelayRule(int n, double value) const {
    if (const CheckResult range = pulseFormGenDelayRange(value); range != kAccepted) return range;
    return pulseFitsPeriod(n, PulseValue::Delay, value) ? kAccepted : FG_TIMING_REJECTED;
}

CheckResult TriggerTiming::pulseFormGenWidthRange(int n, double value) const {
    // A width whose tick count does not fit the 32 bits of the write is
    // refused rather than wrapped.
    const CheckResult range = checkRange(value, kMinWidth, kMaxWidth);
    if (range == kAccepted && widthTicks(n, value) > kMaxTicks) return FG_OUT_OF_RANGE;
    return range;
}

CheckResult TriggerTiming::pulseFormGenWidthRule(int n, double value) const {
    if (const CheckResult range = pulseFormGenWidthRange(n, value); range != kAccepted) return range;
    return pulseFitsPeriod(n, PulseValue::Width, value) ? kAccepted : FG_TIMING_REJECTED;
}

void TriggerTiming::setPulseFormGenDownscale(int n, uint32_t value, bool throwOnError) {
    TriggerShadows::PulseFormGenerator& g = shadow.pulseFormGenerators[n];
    if (!applySetter(throwOnError, pulseFormGenDownscaleRule(n, value), g.downscale, static_cast<int32_t>(value),
                     [&] { write(pulseFormRole(n, PulseFormNative::Downscale), value); }))
        return;
    updatePulseFormGenDownscalePhaseMaximum(n);
}

void TriggerTiming::setPulseFormGenDownscalePhase(int n, uint32_t value, bool throwOnError) {
    TriggerShadows::PulseFormGenerator& g = shadow.pulseFormGenerators[n];
    if (!applySetter(throwOnError, pulseFormGenPhaseRule(n, value), g.downscalePhase, static_cast<int32_t>(value),
                     [&] { write(pulseFormRole(n, PulseFormNative::SelectedPulse), value + 1); }))
        return;
    updatePulseFormGenDownscaleMinimum(n);
}

void TriggerTiming::setPulseFormGenDelay(int n, double microseconds, bool throwOnError) {
    applySetter(throwOnError, pulseFormGenDelayRule(n, microseconds), shadow.pulseFormGenerators[n].delay,
                microseconds, [&] {
                    writeTicks(pulseFormRole(n, PulseFormNative::Delay),
                               static_cast<uint64_t>(delayTicks(microseconds)));
                });
}

void TriggerTiming::setPulseFormGenWidth(int n, double microseconds, bool throwOnError) {
    applySetter(throwOnError, pulseFormGenWidthRule(n, microseconds), shadow.pulseFormGenerators[n].width,
                microseconds,
                [&] { writeTicks(pulseFormRole(n, PulseFormNative::Width), widthTicks(n, microseconds)); });
}

void TriggerTiming::getPulseFormGenDownscale(int n, void* out) {
    getCached(shadow.pulseFormGenerators[n].downscale.answer(), out);
}

void TriggerTiming::getPulseFormGenDownscalePhase(int n, void* out) {
    getCached(shadow.pulseFormGenerators[n].downscalePhase.answer(), out);
}

void TriggerTiming::getPulseFormGenDelay(int n, void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getCached(readMicroseconds(n, PulseFormNative::Delay), out);
}

void TriggerTiming::getPulseFormGenWidth(int n, void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getCached(readMicroseconds(n, PulseFormNative::Width), out);
}

void TriggerTiming::updatePulseFormGenDownscaleMinimum(int n) {
    setNodeMinimum(applet, kPulseFormGenDownscaleIds[n],
                   DividerRules::downscaleMinimum(shadow.pulseFormGenerators[n].downscalePhase.partner()));
}

void TriggerTiming::updatePulseFormGenDownscalePhaseMaximum(int n) {
    setNodeMaximum(applet, kPulseFormGenPhaseIds[n],
                   DividerRules::phaseMaximum(shadow.pulseFormGenerators[n].downscale.partner()));
}

// ---- trigger-input divider ----

CheckResult TriggerTiming::triggerInDownscaleRange(uint32_t value) const {
    return kTriggerInDivider.downscaleRange(value);
}

CheckResult TriggerTiming::triggerInDownscaleRule(uint32_t value) const {
    return kTriggerInDivider.downscaleRule(value, shadow.triggerInDownscalePhase.partner());
}

CheckResult TriggerTiming::triggerInDownscalePhaseRange(uint32_t value) const {
    return kTriggerInDivider.phaseRange(value);
}

CheckResult TriggerTiming::triggerInDownscalePhaseRule(uint32_t value) const {
    return DividerRules::phaseRule(value, shadow.triggerInDownscale.partner());
}

void TriggerTiming::setTriggerInDownscale(uint32_t value, bool throwOnError) {
    if (!applySetter(throwOnError, triggerInDownscaleRule(value), shadow.triggerInDownscale,
                     static_cast<int32_t>(value), [&] { write(TriggerTimingNative::InDownscale, value); }))
        return;
    updateTriggerInDownscalePhaseMaximum();
}

void TriggerTiming::setTriggerInDownscalePhase(uint32_t value, bool throwOnError) {
    if (!applySetter(throwOnError, triggerInDownscalePhaseRule(value), shadow.triggerInDownscalePhase,
                     static_cast<int32_t>(value), [&] { write(TriggerTimingNative::InSelectedPulse, value + 1); }))
        return;
    updateTriggerInDownscaleMinimum();
}

void TriggerTiming::getTriggerInDownscale(void* out) { getCached(shadow.triggerInDownscale.answer(), out); }
void TriggerTiming::getTriggerInDownscalePhase(void* out) { getCached(shadow.triggerInDownscalePhase.answer(), out); }

void TriggerTiming::updateTriggerInDownscaleMinimum() {
    setNodeMinimum(applet, FG_TRIGGERIN_DOWNSCALE,
                   DividerRules::downscaleMinimum(shadow.triggerInDownscalePhase.partner()));
}

void TriggerTiming::updateTriggerInDownscalePhaseMaximum() {
    setNodeMaximum(applet, FG_TRIGGERIN_DOWNSCALE_PHASE,
                   DividerRules::phaseMaximum(shadow.triggerInDownscale.partner()));
}

// ---- multiplication ----

void TriggerTiming::setTriggerMultiplyPulses(uint32_t value, bool throwOnError) {
    const uint32_t previous = static_cast<uint32_t>(shadow.triggerMultiplyPulses.inEffect());
    applySetter(throwOnError, multiplyPulsesRange(value), shadow.triggerMultiplyPulses,
                    static_cast<int32_t>(value), [&] {
                        // The sequence's downscale never drops below its selected
                        // pulse on the way: raise the downscale first, lower it last.
                        if (previous < value) {
                            write(TriggerTimingNative::SequenceDownscale, value);
                            write(TriggerTimingNative::SequenceSelectedPulse, value);
                        } else {
                            write(TriggerTimingNative::SequenceSelectedPulse, value);
                            write(TriggerTimingNative::SequenceDownscale, value);
                        }
                        write(TriggerTimingNative::GeneratorsClearDownscale, kPulse);
                    });
}

void TriggerTiming::getTriggerMultiplyPulses(void* out) { getCached(shadow.triggerMultiplyPulses.answer(), out); }

// ---- queue ----

void TriggerTiming::setTriggerQueueMode(int32_t value, bool throwOnError) {
    if (!applySetter(throwOnError, queueModeRange(value), shadow.triggerQueueMode, value, [&] {
            if (shadow.areaTriggerMode.partner() == kAreaTriggerGenerator) return;
            if (value == kOff) {
                write(TriggerTimingNative::MinimumPeriod, kQueueOffMinimumPeriod);
                write(TriggerTimingNative::QueueFullValue, 1);
                write(TriggerTimingNative::QueueEnabled, 0);
            } else {
                reapplyFrameRate();
                write(TriggerTimingNative::QueueFullValue, kTriggerQueueDepth);
                write(TriggerTimingNative::QueueEnabled, 1);
            }
        }))
        return;
    updateSendSoftwareTriggerMaximum();
}

void TriggerTiming::getTriggerQueueMode(void* out) { getCached(shadow.triggerQueueMode.answer(), out); }

void TriggerTiming::updateSendSoftwareTriggerMaximum() {
    setNodeMaximum(applet, FG_SENDSOFTWARETRIGGER, softwareTriggerPulsesMaximum(shadow.triggerQueueMode.partner()));
}

uint64_t TriggerTiming::readQueueStatus() { return read(TriggerTimingNative::ReadQueueStatus); }

int32_t TriggerTiming::triggerQueueFillLevel() {
    if (shadow.areaTriggerMode.inEffect() == kAreaTriggerGenerator || shadow.triggerState.inEffect() == kTriggerAsyncStop)
        return 0;
    if (readQueueStatus() & kQueueStatusFull) return static_cast<int32_t>(kTriggerQueueDepth);
    const uint64_t queued = read(TriggerTimingNative::QueueValue);
    if (queued != 0) return static_cast<int32_t>(queued);
    // An empty queue still holds the pulse the generator waits to pass.
    return read(TriggerTimingNative::MaximumReached) != 0 ? 0 : 1;
}

void TriggerTiming::getTriggerQueueFillLevel(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    putInt32(triggerQueueFillLevel(), out);
}

// ---- period limits ----

void TriggerTiming::getTriggerExceededPeriodLimits(void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    if (shadow.areaTriggerMode.inEffect() == kAreaTriggerGenerator) return putInt32(0, out);
    putInt32((readQueueStatus() & kQueueStatusExceeded) ? 1 : 0, out);
}

void TriggerTiming::setTriggerExceededPeriodLimitsClear(int32_t value, bool throwOnError) {
    applySetter(throwOnError, exceededPeriodLimitsClearRange(value), shadow.triggerExceededPeriodLimitsClear, value,
                [&] { write(TriggerTimingNative::ClearOverride, kPulse); });
}

void TriggerTiming::getTriggerExceededPeriodLimitsClear(void* out) {
    getCached(shadow.triggerExceededPeriodLimitsClear.answer(), out);
}

// ---- generator control ----

void TriggerTiming::setTriggerGeneratorRunning(bool run) {
    write(TriggerTimingNative::ClearQueuePulse, 1);
    if (!run) return;
    write(TriggerTimingNative::EnableQueue, 0);
    reapplyFrameRate();
    write(TriggerTimingNative::PulseFormGeneratorsEnable, 1);
    write(TriggerTimingNative::ClearQueuePulse, 0);
}

void TriggerTiming::startTriggerGeneratorWithQueue() {
    write(TriggerTimingNative::ClearQueuePulse, 1);
    write(TriggerTimingNative::EnableQueue, 1);
    reapplyFrameRate();
    write(TriggerTimingNative::PulseFormGeneratorsEnable, 1);
    write(TriggerTimingNative::ClearQueuePulse, 0);
}

void TriggerTiming::resetMissingFrameAndPulseFormGeneratorDownscales() {
    write(TriggerTimingNative::ResetMissingFrame, kPulse);
    for (int g = 0; g < kGenerators; ++g) write(pulseFormRole(g, PulseFormNative::ClearDownscale), kPulse);
}

void TriggerTiming::clearTriggerInDownscale() { write(TriggerTimingNative::InDownscaleClear, kPulse); }

void TriggerTiming::clearGeneratorsDownscale() { write(TriggerTimingNative::GeneratorsClearDownscale, kPulse); }

void TriggerTiming::enableExternalTrigger(bool enable) { write(TriggerTimingNative::SelectExternal, enable ? 1 : 0); }

} // namespace qoro::area
