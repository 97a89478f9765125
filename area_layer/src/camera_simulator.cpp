#include "qoro/area/camera_simulator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace {

// A count rounded up to the simulator's 8-pixel unit, in 64 bits so that
// the largest counts do not wrap.
uint64_t roundUpToTick(uint32_t pixels) { return (uint64_t{pixels} + 7) & ~uint64_t{7}; }

// A double turned into a 32-bit count: truncated and clamped, NaN and
// negatives giving 0.
uint32_t toCount(double x) {
    if (!(x > 0.0)) return 0;
    if (x >= static_cast<double>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<uint32_t>(x);
}

// The largest count of [0, limit] that `fits` takes, found from a first
// guess a double computed: the guess is moved by whole counts until it is
// the rule's own boundary, so that a maximum never differs from the rule
// by the rounding of the arithmetic that guessed it. With no count fitting,
// 0. A guess that is negative or not a number (a rate the design reads
// back as 0 ticks) sets no bound: `limit`.
template <class Fits>
uint32_t largestFitting(double guess, uint32_t limit, Fits&& fits) {
    if (!(guess >= 0.0)) return limit;
    uint32_t m = std::min(toCount(guess), limit);
    while (m > 0 && !fits(m)) --m;
    while (m < limit && fits(m + 1)) ++m;
    return m;
}

// A rate's answer as the design runs it: a rate derived from whole ticks
// that lies past a limit of the rate by no more than its tick rounding
// (`rounding`, in the rate's unit) answers that limit, so that a value
// within the limits, set and read back, is one the setter takes again and
// runs alike.
double withinLimits(double derived, double minimum, double maximum, double rounding) {
    if (!std::isfinite(derived)) return derived;
    if (derived > maximum && derived - maximum <= rounding) return maximum;
    if (derived < minimum && minimum - derived <= rounding) return minimum;
    return derived;
}

// A check that reads the design's values: a runtime failure while reading
// them fails the validation with the runtime's code.
template <class F>
CheckResult checkedWith(F&& check) {
    try {
        return check();
    } catch (int code) {
        return code;
    }
}

void requireOutput(const void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
}

template <class T>
void put(void* out, T value) {
    requireOutput(out);
    std::memcpy(out, &value, sizeof value);
}

// Access of the speed and gap nodes in each select mode.
struct ModeAccess {
    int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
};
constexpr ModeAccess kModeAccess[] = {
    {kAccessReadWriteFlag2, kAccessRead, kAccessRead, kAccessReadWriteFlag2, kAccessReadWriteFlag2},
    {kAccessRead, kAccessReadWriteFlag2, kAccessRead, kAccessRead, kAccessReadWriteFlag2},
    {kAccessRead, kAccessRead, kAccessReadWriteFlag2, kAccessRead, kAccessRead},
};

} // namespace

// ---- post-initialisation ----

void CameraSimulator::initWorkingGeometry(int32_t width, int32_t height) {
    work_.width = width;
    work_.lineGap = 0;
    work_.height = height;
    work_.frameGap = 0;
}

void CameraSimulator::initPixelClockLimit() { work_.pixelClockLimit = kPixelClockLimit; }

void CameraSimulator::initPixelFrequencyMaximum() const noexcept {
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, kMaxPixelFrequency);
}

void CameraSimulator::initCachedFrameRate() { work_.frameRate = kInitialFrameRate; }

// ---- terms and speeds ----

int32_t CameraSimulator::mode() const { return shadow_.simulatorSelectMode.partner(); }

uint32_t CameraSimulator::effectiveWidth() const {
    const Kept<int32_t>& width = shadow_.simulatorWidth;
    if (width.pending()) return static_cast<uint32_t>(roundUpToTick(static_cast<uint32_t>(width.partner())));
    return static_cast<uint32_t>(work_.width);
}

uint32_t CameraSimulator::effectiveLineGap() const {
    const Kept<int32_t>& gap = shadow_.simulatorLineGap;
    if (gap.pending()) return static_cast<uint32_t>(roundUpToTick(static_cast<uint32_t>(gap.partner())));
    return static_cast<uint32_t>(work_.lineGap);
}

uint32_t CameraSimulator::effectiveHeight() const {
    const Kept<int32_t>& height = shadow_.simulatorHeight;
    return static_cast<uint32_t>(height.pending() ? height.partner() : work_.height);
}

uint32_t CameraSimulator::effectiveFrameGap() const {
    const Kept<int32_t>& gap = shadow_.simulatorFrameGap;
    return static_cast<uint32_t>(gap.pending() ? gap.partner() : work_.frameGap);
}

uint32_t CameraSimulator::lineGapTerm() const { return mode() == kPixelFrequencyMode ? effectiveLineGap() : 0; }

uint32_t CameraSimulator::frameGapTerm() const { return mode() == kFrameRateMode ? 0 : effectiveFrameGap(); }

double CameraSimulator::frameRateToApply() const { return frameRateToApply(effectiveHeight()); }

double CameraSimulator::frameRateToApply(uint32_t height) const {
    const Kept<double>& rate = shadow_.simulatorFrameRate;
    if (rate.pending()) return rate.partner();
    // The cached rate another mode derived from whole ticks comes within
    // the frame's limits where only that rounding put it past one (one
    // tick more or less of each line of the frame and its gap).
    const double cached = work_.frameRate;
    const double lines = static_cast<double>(height) + effectiveFrameGap();
    return withinLimits(cached, kMinimumRate, frameRateLimit(height, effectiveWidth()),
                        cached * cached * lines * kTickSeconds);
}

double CameraSimulator::pixelFrequency(bool maximum) {
    if (maximum) return kMaxPixelFrequency;
    const uint32_t n = read(SimulatorNative::ActivePixelNumber);
    return n * 8.0 / kSequenceTicks / kTickSeconds / 1000000.0;
}

double CameraSimulator::lineRate(int32_t mode) {
    switch (mode) {
    case kPixelFrequencyMode:
        return pixelFrequency(false) * 1000000.0 /
               static_cast<double>(uint64_t{effectiveWidth()} + lineGapTerm());
    case kLineRateMode:
        return 1.0 / (read(SimulatorNative::SequenceLength) * kTickSeconds);
    case kFrameRateMode:
        return kPixelsPerTick / (effectiveWidth() * kTickSeconds);
    default:
        throw static_cast<int>(FG_NO_COUNTERPART);
    }
}

double CameraSimulator::frameRate(int32_t mode) {
    switch (mode) {
    case kPixelFrequencyMode: {
        const uint64_t line = uint64_t{effectiveWidth()} + lineGapTerm();
        const uint64_t frame = uint64_t{effectiveHeight()} + frameGapTerm();
        return pixelFrequency(false) * 1000000.0 / static_cast<double>(line * frame);
    }
    case kLineRateMode:
        return lineRate(kLineRateMode) / static_cast<double>(uint64_t{effectiveHeight()} + frameGapTerm());
    case kFrameRateMode:
        return 1.0 / (static_cast<double>(effectiveHeight()) * read(SimulatorNative::SequenceLength) * kTickSeconds);
    default:
        throw static_cast<int>(FG_NO_COUNTERPART);
    }
}

// ---- geometry ----

void CameraSimulator::applyLineSize(uint32_t width, uint32_t gap) {
    if (!fitsLine(width, gap)) throw static_cast<int>(FG_OUT_OF_RANGE);
    const uint64_t w = roundUpToTick(width);
    const uint64_t g = roundUpToTick(gap);
    work_.width = static_cast<int32_t>(w);
    work_.lineGap = static_cast<int32_t>(g);
    write(SimulatorNative::SizeImageWidth, static_cast<uint32_t>((w + g) / kPixelsPerTick));
    write(SimulatorNative::LineGapNumber, static_cast<uint32_t>(w / kPixelsPerTick));
}

void CameraSimulator::applyFrameSize(uint32_t height, uint32_t gap) {
    if (!fitsFrame(height, gap)) throw static_cast<int>(FG_OUT_OF_RANGE);
    const uint64_t total = uint64_t{height} + gap;
    work_.height = static_cast<int32_t>(height);
    work_.frameGap = static_cast<int32_t>(gap);
    write(SimulatorNative::SizeImageHeight, static_cast<uint32_t>(total));
    write(SimulatorNative::FrameGapNumber, height);
}

void CameraSimulator::restore(const Geometry& g) {
    work_.width = g.width;
    work_.lineGap = g.lineGap;
    work_.height = g.height;
    work_.frameGap = g.frameGap;
}

bool CameraSimulator::fitsLine(uint32_t width, uint32_t gap) {
    return roundUpToTick(width) + roundUpToTick(gap) <= kMaximumLine;
}

bool CameraSimulator::fitsFrame(uint32_t height, uint32_t gap) { return uint64_t{height} + gap <= kMaximumLine; }

double CameraSimulator::lineRateLimit(uint64_t line) const {
    return work_.pixelClockLimit / (static_cast<double>(line) + 8.0);
}

double CameraSimulator::frameRateLimit(uint64_t height, uint64_t line) const {
    return work_.pixelClockLimit / (static_cast<double>(height) * (static_cast<double>(line) + 8.0));
}

// In line-rate and frame-rate mode a geometry maximum is the largest value
// the mode's rate, as it is answered (the rate the design runs, read back),
// still fits.
uint32_t CameraSimulator::widthMaximum() {
    const uint32_t g = lineGapTerm();
    // The requested width is applied rounded up, so a width fits where its
    // rounded-up line does.
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - g);
    const double limit = work_.pixelClockLimit;
    switch (mode()) {
    case kLineRateMode: {
        const uint32_t ticks = read(SimulatorNative::SequenceLength);
        const double rate = lineRateOfTicks(ticks);
        return largestFitting(limit / rate - g - 8, base, [&](uint32_t w) {
            const double answer = answeredLineRate(ticks, static_cast<uint32_t>(roundUpToTick(w) + g));
            return answer <= lineRateLimit(roundUpToTick(w) + g);
        });
    }
    case kFrameRateMode: {
        const uint32_t ticks = read(SimulatorNative::SequenceLength);
        const uint32_t h = effectiveHeight();
        const double rate = frameRateOfTicks(ticks, h);
        return largestFitting(limit / (h * rate) - g - 8, base, [&](uint32_t w) {
            const double answer = answeredFrameRate(ticks, h, static_cast<uint32_t>(roundUpToTick(w) + g));
            return answer <= frameRateLimit(h, roundUpToTick(w) + g);
        });
    }
    default:
        return base;
    }
}

uint32_t CameraSimulator::lineGapMaximum() {
    const uint32_t w = effectiveWidth();
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - w);
    switch (mode()) {
    case kLineRateMode: {
        const double rate = answeredLineRate(read(SimulatorNative::SequenceLength), w);
        return largestFitting(work_.pixelClockLimit / rate - w - 8, base,
                              [&](uint32_t g) { return rate <= lineRateLimit(w + roundUpToTick(g)); });
    }
    case kFrameRateMode:
        return 0;
    default:
        return base;
    }
}

uint32_t CameraSimulator::heightMaximum() {
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - frameGapTerm());
    if (mode() != kFrameRateMode) return base;
    const uint32_t w = effectiveWidth();
    const double rate = answeredFrameRate(read(SimulatorNative::SequenceLength), effectiveHeight(), w);
    return largestFitting(work_.pixelClockLimit / ((w + 8.0) * rate), base,
                          [&](uint32_t h) { return rate <= frameRateLimit(h, w); });
}

uint32_t CameraSimulator::frameGapMaximum() const {
    if (mode() != kPixelFrequencyMode) return 0;
    return static_cast<uint32_t>(kMaximumLine - effectiveHeight());
}

uint32_t CameraSimulator::lineRateTicks(double hertz) { return toCount(1.0 / (hertz * kTickSeconds) + 0.5); }

uint32_t CameraSimulator::frameRateTicks(double hertz, uint32_t height) {
    return toCount(1.0 / (hertz * kTickSeconds) / height + 0.5);
}

double CameraSimulator::lineRateOfTicks(uint32_t ticks) { return 1.0 / (ticks * kTickSeconds); }

double CameraSimulator::frameRateOfTicks(uint32_t ticks, uint32_t height) {
    return 1.0 / (static_cast<double>(height) * ticks * kTickSeconds);
}

// A rate derived from whole ticks past a limit answers that limit only
// where a set of the limit writes the ticks the design holds, so that the
// answer is the rate the design runs and a set of it changes nothing.
double CameraSimulator::answeredLineRate(uint32_t ticks, uint32_t width) const {
    const double derived = lineRateOfTicks(ticks);
    const double maximum = lineRateLimit(width);
    if (derived > maximum && lineRateTicks(maximum) == ticks) return maximum;
    if (derived < kMinimumRate && lineRateTicks(kMinimumRate) == ticks) return kMinimumRate;
    return derived;
}

double CameraSimulator::answeredFrameRate(uint32_t ticks, uint32_t height, uint32_t width) const {
    const double derived = frameRateOfTicks(ticks, height);
    const double maximum = frameRateLimit(height, width);
    if (derived > maximum && frameRateTicks(maximum, height) == ticks) return maximum;
    if (derived < kMinimumRate && frameRateTicks(kMinimumRate, height) == ticks) return kMinimumRate;
    return derived;
}

double CameraSimulator::lineRateMaximum() const { return lineRateLimit(effectiveWidth()); }

double CameraSimulator::frameRateMaximum() const { return frameRateLimit(effectiveHeight(), effectiveWidth()); }

// ---- limit updaters ----

void CameraSimulator::updateWidthMaximum() noexcept {
    try {
        setNodeMaximum(applet_, FG_CAMERASIMULATOR_WIDTH, widthMaximum());
    } catch (...) {
    }
}

void CameraSimulator::updateLineGapMaximum() noexcept {
    try {
        setNodeMaximum(applet_, FG_CAMERASIMULATOR_LINE_GAP, lineGapMaximum());
    } catch (...) {
    }
}

void CameraSimulator::updateHeightMaximum() noexcept {
    try {
        setNodeMaximum(applet_, FG_CAMERASIMULATOR_HEIGHT, heightMaximum());
    } catch (...) {
    }
}

void CameraSimulator::updateFrameGapMaximum() noexcept {
    setNodeMaximum(applet_, FG_CAMERASIMULATOR_FRAME_GAP, frameGapMaximum());
}

void CameraSimulator::updateLineRateMaximum() noexcept {
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_LINERATE, std::max(lineRateMaximum(), DBL_MIN));
}

void CameraSimulator::updateFrameRateMaximum() noexcept {
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_FRAMERATE, std::max(frameRateMaximum(), DBL_MIN));
}

// ---- enumerated settings ----

void CameraSimulator::setEnable(int32_t source, bool throwOnError) {
    applySetter(throwOnError, enableRange(source), shadow_.simulatorEnable, source,
                [&] { write(SimulatorNative::EnableSelectSource, static_cast<uint32_t>(source)); });
}

void CameraSimulator::setPattern(int32_t pattern, bool throwOnError) {
    applySetter(throwOnError, patternRange(pattern), shadow_.simulatorPattern, pattern, [&] {
        write(SimulatorNative::EnableXValue, pattern == kVertical ? 0 : 1);
        write(SimulatorNative::YDivisor, pattern == kHorizontal ? 1 : 256);
    });
}

void CameraSimulator::setPatternOffset(uint32_t offset, bool throwOnError) {
    applySetter(throwOnError, patternOffsetRange(offset), shadow_.simulatorPatternOffset, static_cast<int32_t>(offset),
                [&] { write(SimulatorNative::OffsetValue, offset); });
}

void CameraSimulator::setRoll(int32_t roll, bool throwOnError) {
    applySetter(throwOnError, rollRange(roll), shadow_.simulatorRoll, roll,
                [&] { write(SimulatorNative::FrameDivisor, roll == kOn ? 256 : 1); });
}

void CameraSimulator::setTriggerMode(int32_t mode, bool throwOnError) {
    applySetter(throwOnError, triggerModeRange(mode), shadow_.simulatorTriggerMode, mode, [&] {
        write(SimulatorNative::FreeRunSelect, mode == kFreeRun ? 1 : 0);
        write(SimulatorNative::TriggerValveMode, mode == kLineTrigger ? 1 : 2);
    });
}

// ---- geometry setters ----

void CameraSimulator::setWidth(uint32_t width, bool throwOnError) {
    const CheckResult check = checkedWith([&] {
        return width == 0 ? FG_OUT_OF_RANGE : checkRangeUnsigned(width, 1, widthMaximum());
    });
    const Geometry before = geometry();
    if (!applySetter(throwOnError, check, shadow_.simulatorWidth, static_cast<int32_t>(width),
                     [&] { applyLineSize(width, lineGapTerm()); }, [&] { restore(before); }))
        return;
    updateLineGapMaximum();
    updateHeightMaximum();
    updateLineRateMaximum();
    updateFrameRateMaximum();
}

void CameraSimulator::setLineGap(uint32_t gap, bool throwOnError) {
    const CheckResult check = checkedWith([&] { return checkRangeUnsigned(gap, 0, lineGapMaximum()); });
    // Outside pixel-frequency mode the line has no gap (its term is 0):
    // the gap is kept for that mode, which applies it, and the design's
    // line stays as it runs.
    if (mode() != kPixelFrequencyMode) {
        applySetter(throwOnError, check, shadow_.simulatorLineGap, static_cast<int32_t>(gap), [] {});
        return;
    }
    const Geometry before = geometry();
    if (!applySetter(throwOnError, check, shadow_.simulatorLineGap, static_cast<int32_t>(gap),
                     [&] { applyLineSize(effectiveWidth(), gap); }, [&] { restore(before); }))
        return;
    updateWidthMaximum();
}

void CameraSimulator::setHeight(uint32_t h, bool throwOnError) {
    // In frame-rate mode the height runs the frame rate again, no faster
    // than the new frame allows (the height's maximum holds the rate the
    // design runs, which the rate in effect passes by its tick rounding at
    // most); that rate is judged with the height, before the first write.
    const bool frameRateMode = mode() == kFrameRateMode;
    double hz = 0.0;
    const CheckResult check = checkedWith([&]() -> CheckResult {
        if (h == 0) return FG_OUT_OF_RANGE;
        if (const CheckResult range = checkRangeUnsigned(h, 1, heightMaximum()); range != kAccepted) return range;
        if (!frameRateMode) return kAccepted;
        const double maximum = frameRateLimit(h, effectiveWidth());
        hz = std::min(frameRateToApply(h), maximum);
        return checkRange(hz, kMinimumRate, maximum);
    });
    const Geometry before = geometry();
    if (!applySetter(throwOnError, check, shadow_.simulatorHeight, static_cast<int32_t>(h),
                     [&] {
                         applyFrameSize(h, frameGapTerm());
                         if (frameRateMode) shadow_.simulatorFrameRate.reapply([&] { setFrameRate(hz, true); });
                     },
                     [&] { restore(before); }))
        return;
    updateWidthMaximum();
    updateFrameGapMaximum();
    updateFrameRateMaximum();
}

void CameraSimulator::setFrameGap(uint32_t gap, bool throwOnError) {
    const CheckResult check = checkRangeUnsigned(gap, 0, frameGapMaximum());
    const Geometry before = geometry();
    if (!applySetter(throwOnError, check, shadow_.simulatorFrameGap, static_cast<int32_t>(gap),
                     [&] { applyFrameSize(effectiveHeight(), gap); }, [&] { restore(before); }))
        return;
    updateHeightMaximum();
}

// ---- speed setters ----

uint32_t CameraSimulator::activeTicks(double megahertz) {
    return toCount(megahertz * 1000000.0 * kSequenceTicks * kTickSeconds * 0.125 + 0.5);
}

CheckResult CameraSimulator::checkPixelFrequency(double megahertz) {
    return firstFailure({
        checkRange(megahertz, kMinimumPixelFrequency, kMaxPixelFrequency),
        activeTicks(megahertz) == 0 ? FG_OUT_OF_RANGE : kAccepted,
    });
}

CheckResult CameraSimulator::checkLineRate(double hertz) const {
    return checkRange(hertz, kMinimumRate, lineRateMaximum());
}

CheckResult CameraSimulator::checkFrameRate(double hertz) const {
    return checkRange(hertz, kMinimumRate, frameRateMaximum());
}

void CameraSimulator::setPixelFrequency(double megahertz, bool throwOnError) {
    // Outside pixel-frequency mode the design runs one active tick of a
    // line's or frame's sequence: the frequency is kept for the mode that
    // applies it and nothing is written.
    if (mode() != kPixelFrequencyMode) {
        applySetter(throwOnError, checkPixelFrequency(megahertz), shadow_.simulatorPixelFrequency, megahertz, [] {});
        return;
    }
    // Active ticks of the 2000-tick sequence: twice the frequency, rounded.
    // Below 0.25 MHz (the node's minimum) no tick would be active and the
    // repeat divisor undefined: refused like a value out of range. The
    // description's maximum keeps the count within the sequence, so the
    // passive part never wraps.
    const uint32_t active = activeTicks(megahertz);
    applySetter(throwOnError, checkPixelFrequency(megahertz), shadow_.simulatorPixelFrequency, megahertz, [&] {
        write(SimulatorNative::ActivePixelNumber, active);
        write(SimulatorNative::RepeatPatDivisor, kSequenceTicks / active);
        write(SimulatorNative::SequenceLength, kSequenceTicks);
        work_.frameRate = frameRate(mode());
    });
}

void CameraSimulator::setLineRate(double hertz, bool throwOnError) {
    // Outside line-rate mode the rate is kept for that mode, which applies
    // it no faster than the width then allows, so its own range is its
    // whole rule; nothing is written.
    if (mode() != kLineRateMode) {
        applySetter(throwOnError, lineRateRange(hertz), shadow_.simulatorLineRate, hertz, [] {});
        return;
    }
    const Geometry before = geometry();
    const double cachedFrameRate = work_.frameRate;
    if (!applySetter(throwOnError, checkLineRate(hertz), shadow_.simulatorLineRate, hertz,
                     [&] {
                         write(SimulatorNative::SequenceLength, lineRateTicks(hertz));
                         write(SimulatorNative::ActivePixelNumber, 1);
                         applyLineSize(effectiveWidth(), 0);
                         work_.frameRate = frameRate(mode());
                     },
                     [&] {
                         restore(before);
                         work_.frameRate = cachedFrameRate;
                     }))
        return;
    updateWidthMaximum();
    updateLineGapMaximum();
}

void CameraSimulator::setFrameRate(double hertz, bool throwOnError) {
    const double cachedFrameRate = work_.frameRate;
    // Outside frame-rate mode the rate is kept as the one a later
    // frame-rate select mode applies (whose rule judges it then); nothing
    // is written.
    if (mode() != kFrameRateMode) {
        applySetter(throwOnError, frameRateRange(hertz), shadow_.simulatorFrameRate, hertz,
                    [&] { work_.frameRate = hertz; });
        return;
    }
    const Geometry before = geometry();
    // The rate the simulator runs at from here on is the one a later
    // frame-rate select mode applies again.
    if (!applySetter(throwOnError, checkFrameRate(hertz), shadow_.simulatorFrameRate, hertz,
                     [&] {
                         write(SimulatorNative::SequenceLength, frameRateTicks(hertz, effectiveHeight()));
                         write(SimulatorNative::ActivePixelNumber, 1);
                         applyLineSize(effectiveWidth(), 0);
                         applyFrameSize(effectiveHeight(), 0);
                         work_.frameRate = hertz;
                     },
                     [&] {
                         restore(before);
                         work_.frameRate = cachedFrameRate;
                     }))
        return;
    updateWidthMaximum();
    updateHeightMaximum();
}

void CameraSimulator::applySelectMode(int32_t mode) {
    write(SimulatorNative::ControlPixelClockMode, mode == kPixelFrequencyMode ? 0 : 1);
    // The geometry takes effect: the requested line gap, height and frame
    // gap, and the effective width (the file's width while a load has it
    // pending).
    Kept<int32_t>& width = shadow_.simulatorWidth;
    Kept<int32_t>& lineGap = shadow_.simulatorLineGap;
    Kept<int32_t>& height = shadow_.simulatorHeight;
    Kept<int32_t>& frameGap = shadow_.simulatorFrameGap;
    applyLineSize(effectiveWidth(), static_cast<uint32_t>(lineGap.partner()));
    applyFrameSize(static_cast<uint32_t>(height.partner()), static_cast<uint32_t>(frameGap.partner()));
    // The mode's own speed parameter drives the design (the line rate no
    // faster than the width now allows, the frame rate the cached one or
    // the file's).
    switch (mode) {
    case kPixelFrequencyMode: {
        Kept<double>& frequency = shadow_.simulatorPixelFrequency;
        const double f = frequency.partner();
        frequency.reapply([&] { setPixelFrequency(f, true); });
        break;
    }
    case kLineRateMode: {
        Kept<double>& rate = shadow_.simulatorLineRate;
        const double hz = std::min(rate.partner(), lineRateMaximum());
        rate.reapply([&] { setLineRate(hz, true); });
        break;
    }
    default: {
        Kept<double>& rate = shadow_.simulatorFrameRate;
        const double hz = frameRateToApply();
        rate.reapply([&] { setFrameRate(hz, true); });
        break;
    }
    }
    width.takeAnswer();
    lineGap.takeAnswer();
    height.takeAnswer();
    frameGap.takeAnswer();
}

void CameraSimulator::setSelectMode(int32_t mode, bool throwOnError) {
    const Geometry before = geometry();
    if (!applySetter(throwOnError, selectModeRule(mode), shadow_.simulatorSelectMode, mode,
                     [&] { applySelectMode(mode); }, [&] { restore(before); }))
        return;
    const ModeAccess& access = kModeAccess[mode];
    setNodeAccess(applet_, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, access.pixelFrequency);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_LINERATE, access.lineRate);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_FRAMERATE, access.frameRate);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_LINE_GAP, access.lineGap);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_FRAME_GAP, access.frameGap);
    updateWidthMaximum();
    updateLineGapMaximum();
    updateHeightMaximum();
    updateFrameGapMaximum();
    updateLineRateMaximum();
    updateFrameRateMaximum();
}

// ---- the rules a load judges the simulator by ----

CheckResult CameraSimulator::widthRange(uint32_t width) const {
    return checkRangeUnsigned(width, 1, kMaximumLine);
}

CheckResult CameraSimulator::widthAsSelected(uint32_t width) const {
    return firstFailure({widthRange(width), fitsLine(width, static_cast<uint32_t>(shadow_.simulatorLineGap.partner()))
                                                ? kAccepted
                                                : FG_OUT_OF_RANGE});
}

CheckResult CameraSimulator::lineGapRange(uint32_t gap) const { return checkRangeUnsigned(gap, 0, kMaximumLine); }

CheckResult CameraSimulator::lineGapAsSelected(uint32_t gap) const {
    return firstFailure({lineGapRange(gap), fitsLine(effectiveWidth(), gap) ? kAccepted : FG_OUT_OF_RANGE});
}

CheckResult CameraSimulator::heightRange(uint32_t height) const {
    return checkRangeUnsigned(height, 1, kMaximumLine);
}

CheckResult CameraSimulator::heightAsSelected(uint32_t height) const {
    return firstFailure({heightRange(height),
                         fitsFrame(height, static_cast<uint32_t>(shadow_.simulatorFrameGap.partner())) ? kAccepted
                                                                                                       : FG_OUT_OF_RANGE});
}

CheckResult CameraSimulator::frameGapRange(uint32_t gap) const { return checkRangeUnsigned(gap, 0, kMaximumLine); }

CheckResult CameraSimulator::frameGapAsSelected(uint32_t gap) const {
    return firstFailure({frameGapRange(gap),
                         fitsFrame(static_cast<uint32_t>(shadow_.simulatorHeight.partner()), gap) ? kAccepted
                                                                                                  : FG_OUT_OF_RANGE});
}

CheckResult CameraSimulator::pixelFrequencyRange(double megahertz) const { return checkPixelFrequency(megahertz); }

CheckResult CameraSimulator::lineRateRange(double hertz) const {
    return checkRange(hertz, kMinimumRate, std::numeric_limits<double>::max());
}

CheckResult CameraSimulator::lineRateRule(double hertz) const {
    // A load only stores the rate: the select mode applies it, brought
    // within the width's bound, in any mode.
    return lineRateRange(hertz);
}

bool CameraSimulator::lineRateLimits(double& minimum, double& maximum) const {
    minimum = kMinimumRate;
    maximum = lineRateMaximum();
    return true;
}

CheckResult CameraSimulator::frameRateRange(double hertz) const {
    return checkRange(hertz, std::numeric_limits<double>::min(), std::numeric_limits<double>::max());
}

CheckResult CameraSimulator::frameRateRule(double hertz) const {
    // Outside frame-rate mode the rate is only kept (a line rate or pixel
    // frequency derives a frame rate below the setter's minimum).
    return mode() == kFrameRateMode ? checkFrameRate(hertz) : frameRateRange(hertz);
}

bool CameraSimulator::frameRateLimits(double& minimum, double& maximum) const {
    minimum = kMinimumRate;
    maximum = frameRateMaximum();
    return true;
}

CheckResult CameraSimulator::selectModeRange(int32_t mode) const { return checkMember(rules.selectModes, mode); }

CheckResult CameraSimulator::selectModeRule(int32_t mode) const {
    if (const CheckResult range = selectModeRange(mode); range != kAccepted) return range;
    if (mode < 0 || mode >= static_cast<int32_t>(std::size(kModeAccess))) return FG_NO_COUNTERPART;
    // Everything the mode applies must pass before it writes anything: the
    // requested gaps with the width and height, and the mode's own speed
    // as the mode applies it (the pixel frequency as it stands, the line
    // rate brought within the width's bound, the frame rate to apply).
    if (!fitsLine(effectiveWidth(), static_cast<uint32_t>(shadow_.simulatorLineGap.partner())) ||
        !fitsFrame(static_cast<uint32_t>(shadow_.simulatorHeight.partner()),
                   static_cast<uint32_t>(shadow_.simulatorFrameGap.partner())))
        return FG_OUT_OF_RANGE;
    switch (mode) {
    case kPixelFrequencyMode: return checkPixelFrequency(shadow_.simulatorPixelFrequency.partner());
    case kLineRateMode: return checkLineRate(std::min(shadow_.simulatorLineRate.partner(), lineRateMaximum()));
    default: return checkFrameRate(frameRateToApply());
    }
}

void CameraSimulator::applyLoadedSettings() {
    Kept<int32_t>& width = shadow_.simulatorWidth;
    Kept<int32_t>& lineGap = shadow_.simulatorLineGap;
    Kept<int32_t>& height = shadow_.simulatorHeight;
    Kept<int32_t>& frameGap = shadow_.simulatorFrameGap;
    Kept<double>& frequency = shadow_.simulatorPixelFrequency;
    Kept<double>& lineRate = shadow_.simulatorLineRate;
    Kept<double>& frameRate = shadow_.simulatorFrameRate;
    const int32_t selected = mode();
    Kept<double>& modeSpeed = selected == kPixelFrequencyMode ? frequency
                              : selected == kLineRateMode    ? lineRate
                                                             : frameRate;
    if (width.pending() || lineGap.pending() || height.pending() || frameGap.pending() || modeSpeed.pending()) {
        const Geometry before = geometry();
        try {
            if (selectModeRule(selected) != kAccepted) throw static_cast<int>(FG_OUT_OF_RANGE);
            applySelectMode(selected);
            updateWidthMaximum();
            updateLineGapMaximum();
            updateHeightMaximum();
            updateFrameGapMaximum();
        } catch (int) {
            restore(before);
            for (Kept<int32_t>* kept : {&width, &lineGap, &height, &frameGap}) kept->refuse();
            modeSpeed.refuse();
        }
    }
    // The speeds of the other modes, as the file holds them (the rates the
    // design derived when it was saved), by the rules that keep them.
    const auto takeWhere = [](Kept<double>& kept, CheckResult check) {
        if (!kept.pending()) return;
        if (check == kAccepted) kept.takeAnswer();
        else kept.refuse();
    };
    takeWhere(frequency, checkPixelFrequency(frequency.partner()));
    takeWhere(lineRate, lineRateRule(lineRate.partner()));
    takeWhere(frameRate, frameRateRule(frameRate.partner()));
    // The limits follow the state the load left, whatever the state
    // before it.
    updateLineRateMaximum();
    updateFrameRateMaximum();
}

// ---- getters ----

void CameraSimulator::getEnable(void* out) const { getCached(shadow_.simulatorEnable.answer(), out); }
void CameraSimulator::getPattern(void* out) const { getCached(shadow_.simulatorPattern.answer(), out); }
void CameraSimulator::getPatternOffset(void* out) const { getCached(shadow_.simulatorPatternOffset.answer(), out); }
void CameraSimulator::getRoll(void* out) const { getCached(shadow_.simulatorRoll.answer(), out); }
void CameraSimulator::getTriggerMode(void* out) const { getCached(shadow_.simulatorTriggerMode.answer(), out); }
void CameraSimulator::getSelectMode(void* out) const { getCached(shadow_.simulatorSelectMode.answer(), out); }
void CameraSimulator::getWidth(void* out) const { getCached(work_.width, out); }
void CameraSimulator::getHeight(void* out) const { getCached(shadow_.simulatorHeight.answer(), out); }

void CameraSimulator::getLineGap(void* out) const { getCached(mode() == kPixelFrequencyMode ? work_.lineGap : 0, out); }

void CameraSimulator::getFrameGap(void* out) const { getCached(mode() == kFrameRateMode ? 0 : work_.frameGap, out); }

// The select mode's own speed answers within its limits: the pixel
// frequency to half a MHz (one active tick of the sequence), the line and
// frame rates as answeredLineRate and answeredFrameRate give them.
void CameraSimulator::getPixelFrequency(void* out) {
    requireOutput(out);
    if (mode() != kPixelFrequencyMode) {
        put(out, pixelFrequency(true));
        return;
    }
    put(out, withinLimits(pixelFrequency(false), 0.0, kMaxPixelFrequency, 0.5));
}

void CameraSimulator::getLineRate(void* out) {
    requireOutput(out);
    const int32_t selected = mode();
    put(out, selected == kLineRateMode ? answeredLineRate(read(SimulatorNative::SequenceLength), effectiveWidth())
                                       : lineRate(selected));
}

void CameraSimulator::getFrameRate(void* out) {
    requireOutput(out);
    const int32_t selected = mode();
    put(out, selected == kFrameRateMode
                 ? answeredFrameRate(read(SimulatorNative::SequenceLength), effectiveHeight(), effectiveWidth())
                 : frameRate(selected));
}

void CameraSimulator::getActive(void* out) {
    requireOutput(out);
    // The counts mean something in pixel-frequency mode only; elsewhere
    // the answer is 0 rather than an unwritten buffer.
    put(out, mode() == kPixelFrequencyMode ? read(SimulatorNative::ActivePixelNumber) : uint32_t{0});
}

void CameraSimulator::getPassive(void* out) {
    requireOutput(out);
    put(out, mode() == kPixelFrequencyMode ? kSequenceTicks - read(SimulatorNative::ActivePixelNumber) : uint32_t{0});
}

} // namespace qoro::area
