#include "qoro/area/camera_simulator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/at_limit.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace {

using N = SimulatorNative;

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
// 0. A guess that is negative or not a number sets no bound: `limit`.
template <class Fits>
uint32_t largestFitting(double guess, uint32_t limit, Fits&& fits) {
    if (!(guess >= 0.0)) return limit;
    uint32_t m = std::min(toCount(guess), limit);
    while (m > 0 && !fits(m)) --m;
    while (m < limit && fits(m + 1)) ++m;
    return m;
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

bool knownMode(int32_t mode) { return mode >= 0 && mode < static_cast<int32_t>(std::size(kModeAccess)); }

// The order each set writes the natives that differ in: its own steps'.
constexpr N kLineOrder[] = {N::SizeImageWidth, N::LineGapNumber};
constexpr N kFrameOrder[] = {N::SizeImageHeight, N::FrameGapNumber};
constexpr N kHeightOrder[] = {N::SizeImageHeight, N::FrameGapNumber, N::SequenceLength, N::ActivePixelNumber};
constexpr N kPixelFrequencyOrder[] = {N::ActivePixelNumber, N::RepeatPatDivisor, N::SequenceLength};
constexpr N kLineRateOrder[] = {N::SequenceLength, N::ActivePixelNumber, N::SizeImageWidth, N::LineGapNumber};
constexpr N kFrameRateOrder[] = {N::SequenceLength,  N::ActivePixelNumber, N::SizeImageWidth,
                                 N::LineGapNumber,   N::SizeImageHeight,   N::FrameGapNumber};
constexpr N kSelectOrders[][8] = {
    {N::ControlPixelClockMode, N::SizeImageWidth, N::LineGapNumber, N::SizeImageHeight, N::FrameGapNumber,
     N::ActivePixelNumber, N::RepeatPatDivisor, N::SequenceLength},
    {N::ControlPixelClockMode, N::SizeImageWidth, N::LineGapNumber, N::SizeImageHeight, N::FrameGapNumber,
     N::SequenceLength, N::ActivePixelNumber, N::RepeatPatDivisor},
    {N::ControlPixelClockMode, N::SizeImageWidth, N::LineGapNumber, N::SizeImageHeight, N::FrameGapNumber,
     N::SequenceLength, N::ActivePixelNumber, N::RepeatPatDivisor},
};

} // namespace

// ---- post-initialisation ----

void CameraSimulator::initRuntimeState() {
    work_.pixelClockLimit = kPixelClockLimit;
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, kMaxPixelFrequency);
    work_.startPixelFrequency = shadow_.simulatorPixelFrequency.inEffect();
    work_.startLineRate = shadow_.simulatorLineRate.inEffect();
    work_.startFrameRate = shadow_.simulatorFrameRate.inEffect();
}

// ---- the state ----

CameraSimulator::State CameraSimulator::inEffect() const {
    State s;
    s.mode = shadow_.simulatorSelectMode.inEffect();
    s.width = static_cast<uint32_t>(shadow_.simulatorWidth.inEffect());
    s.lineGap = static_cast<uint32_t>(shadow_.simulatorLineGap.inEffect());
    s.height = static_cast<uint32_t>(shadow_.simulatorHeight.inEffect());
    s.frameGap = static_cast<uint32_t>(shadow_.simulatorFrameGap.inEffect());
    s.pixelFrequency = shadow_.simulatorPixelFrequency.inEffect();
    s.lineRate = shadow_.simulatorLineRate.inEffect();
    s.frameRate = shadow_.simulatorFrameRate.inEffect();
    return s;
}

CameraSimulator::State CameraSimulator::asStands() const {
    State s;
    s.mode = shadow_.simulatorSelectMode.partner();
    s.width = static_cast<uint32_t>(shadow_.simulatorWidth.partner());
    s.lineGap = static_cast<uint32_t>(shadow_.simulatorLineGap.partner());
    s.height = static_cast<uint32_t>(shadow_.simulatorHeight.partner());
    s.frameGap = static_cast<uint32_t>(shadow_.simulatorFrameGap.partner());
    s.pixelFrequency = shadow_.simulatorPixelFrequency.partner();
    s.lineRate = shadow_.simulatorLineRate.partner();
    s.frameRate = shadow_.simulatorFrameRate.partner();
    return s;
}

// The line gap counts in pixel-frequency mode only, the frame gap in every
// mode but frame-rate mode; the width and the line gap are applied rounded
// up to the 8-pixel unit.
uint32_t CameraSimulator::effectiveWidth(const State& s) {
    return static_cast<uint32_t>(std::min<uint64_t>(roundUpToTick(s.width), UINT32_MAX));
}

uint32_t CameraSimulator::effectiveLineGap(const State& s) {
    return s.mode == kPixelFrequencyMode ? static_cast<uint32_t>(std::min<uint64_t>(roundUpToTick(s.lineGap), UINT32_MAX))
                                         : 0;
}

uint32_t CameraSimulator::effectiveFrameGap(const State& s) { return s.mode == kFrameRateMode ? 0 : s.frameGap; }

double CameraSimulator::lineRateLimit(uint64_t line) const {
    return work_.pixelClockLimit / (static_cast<double>(line) + 8.0);
}

double CameraSimulator::frameRateLimit(uint64_t height, uint64_t line) const {
    return work_.pixelClockLimit / (static_cast<double>(height) * (static_cast<double>(line) + 8.0));
}

// A stored frame rate is kept as set, and a file keeps it to its digits:
// it fits a frame where those digits do, below the frame's bound or
// counting as it (at_limit.h), so that a rate a file gave back fits every
// frame the rate saved fitted. A set of a new rate takes the bound itself.
bool CameraSimulator::frameRateFits(double hertz, uint64_t height, uint64_t line) const {
    const double kept = asSaved(hertz);
    const double limit = frameRateLimit(height, line);
    return hertz >= kMinimumRate && (kept <= limit || countsAsLimit(kept, limit));
}

bool CameraSimulator::lineFits(const State& s) {
    return roundUpToTick(s.width) + effectiveLineGap(s) <= kMaximumLine;
}

bool CameraSimulator::frameFits(const State& s) { return uint64_t{s.height} + effectiveFrameGap(s) <= kMaximumLine; }

uint32_t CameraSimulator::activeTicks(double megahertz) {
    return toCount(megahertz * 1000000.0 * kSequenceTicks * kTickSeconds * 0.125 + 0.5);
}

uint32_t CameraSimulator::lineRateTicks(double hertz) { return toCount(1.0 / (hertz * kTickSeconds) + 0.5); }

uint32_t CameraSimulator::frameRateTicks(double hertz, uint32_t height) {
    return toCount(1.0 / (hertz * kTickSeconds) / height + 0.5);
}

double CameraSimulator::lineRateOfTicks(uint32_t ticks) { return 1.0 / (ticks * kTickSeconds); }

double CameraSimulator::pixelFrequencyOf(uint32_t activeTicks) {
    return activeTicks * 8.0 / kSequenceTicks / kTickSeconds / 1000000.0;
}

// The pixel frequency as its get answers it in its own mode: to half a MHz
// (one active tick of the sequence), the whole sequence as the node's
// maximum.
double CameraSimulator::answeredPixelFrequency(uint32_t activeTicks) {
    return std::min(pixelFrequencyOf(activeTicks), kMaxPixelFrequency);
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

CameraSimulator::Settled CameraSimulator::settle(const State& s) const {
    Settled n{s, {}};
    Design& d = n.design;
    const auto set = [&](N native, uint32_t value) {
        d[native] = value;
        d.runs[static_cast<int>(native)] = true;
    };
    const uint32_t w = effectiveWidth(s);
    const uint64_t line = uint64_t{w} + effectiveLineGap(s);
    set(N::SizeImageWidth, static_cast<uint32_t>(line / kPixelsPerTick));
    set(N::LineGapNumber, w / kPixelsPerTick);
    set(N::SizeImageHeight, static_cast<uint32_t>(uint64_t{s.height} + effectiveFrameGap(s)));
    set(N::FrameGapNumber, s.height);
    set(N::ControlPixelClockMode, s.mode == kPixelFrequencyMode ? 0 : 1);
    switch (s.mode) {
    case kPixelFrequencyMode: {
        const uint32_t active = activeTicks(s.pixelFrequency);
        set(N::ActivePixelNumber, active);
        set(N::RepeatPatDivisor, active ? kSequenceTicks / active : 0);
        set(N::SequenceLength, kSequenceTicks);
        n.state.pixelFrequency = answeredPixelFrequency(active);
        break;
    }
    case kLineRateMode: {
        const uint32_t ticks = lineRateTicks(s.lineRate);
        set(N::SequenceLength, ticks);
        set(N::ActivePixelNumber, 1);
        n.state.lineRate = answeredLineRate(ticks, w);
        break;
    }
    case kFrameRateMode:
        set(N::SequenceLength, frameRateTicks(s.frameRate, s.height));
        set(N::ActivePixelNumber, 1);
        break;
    default:
        break;
    }
    return n;
}

// The rate of the select mode, as the design runs it, lies within its
// limits (the pixel frequency has active ticks within the sequence).
CheckResult CameraSimulator::rateWithinLimits(const Settled& n) const {
    const State& s = n.state;
    const uint32_t w = effectiveWidth(s);
    switch (s.mode) {
    case kPixelFrequencyMode:
        return n.design[N::ActivePixelNumber] >= 1 && n.design[N::ActivePixelNumber] <= kSequenceTicks
                   ? kAccepted
                   : FG_OUT_OF_RANGE;
    case kLineRateMode:
        return checkRange(s.lineRate, kMinimumRate, lineRateLimit(w));
    case kFrameRateMode:
        return frameRateFits(s.frameRate, s.height, w) ? kAccepted : FG_OUT_OF_RANGE;
    default:
        return FG_NO_COUNTERPART;
    }
}

CheckResult CameraSimulator::judge(const Settled& n) const {
    if (!lineFits(n.state) || !frameFits(n.state)) return FG_OUT_OF_RANGE;
    return rateWithinLimits(n);
}

double CameraSimulator::lineRateAnswer(const State& s, const Design& d) const {
    const uint32_t w = effectiveWidth(s);
    switch (s.mode) {
    case kPixelFrequencyMode:
        return pixelFrequencyOf(d[N::ActivePixelNumber]) * 1000000.0 /
               static_cast<double>(uint64_t{w} + effectiveLineGap(s));
    case kLineRateMode:
        return answeredLineRate(d[N::SequenceLength], w);
    case kFrameRateMode:
        return kPixelsPerTick / (w * kTickSeconds);
    default:
        throw static_cast<int>(FG_NO_COUNTERPART);
    }
}

double CameraSimulator::frameRateAnswer(const State& s, const Design& d) const {
    const uint32_t w = effectiveWidth(s);
    const uint64_t frame = uint64_t{s.height} + effectiveFrameGap(s);
    switch (s.mode) {
    case kPixelFrequencyMode: {
        const uint64_t line = uint64_t{w} + effectiveLineGap(s);
        return pixelFrequencyOf(d[N::ActivePixelNumber]) * 1000000.0 / static_cast<double>(line * frame);
    }
    case kLineRateMode:
        return lineRateOfTicks(d[N::SequenceLength]) / static_cast<double>(frame);
    case kFrameRateMode:
        return s.frameRate;
    default:
        throw static_cast<int>(FG_NO_COUNTERPART);
    }
}

CameraSimulator::State CameraSimulator::switched(State s, int32_t mode) const {
    s.mode = mode;
    if (mode == kLineRateMode) s.lineRate = std::min(s.lineRate, lineRateLimit(effectiveWidth(s)));
    // A load's speeds of other modes: the answer a file of this state
    // holds stands for no kept value, so the object keeps the speed it
    // started with; any other value of the file is kept.
    const Settled settled = settle(s);
    const auto resolve = [&](const Kept<double>& kept, int32_t itsMode, double answer, double start, double& speed) {
        if (!kept.pending() || mode == itsMode) return;
        if (asSaved(answer) == asSaved(kept.answer())) speed = start;
    };
    if (knownMode(mode)) {
        resolve(shadow_.simulatorPixelFrequency, kPixelFrequencyMode, kMaxPixelFrequency, work_.startPixelFrequency,
                s.pixelFrequency);
        resolve(shadow_.simulatorLineRate, kLineRateMode, lineRateAnswer(settled.state, settled.design),
                work_.startLineRate, s.lineRate);
        resolve(shadow_.simulatorFrameRate, kFrameRateMode, frameRateAnswer(settled.state, settled.design),
                work_.startFrameRate, s.frameRate);
    }
    return s;
}

CameraSimulator::State CameraSimulator::asLoaded() const {
    const State s = asStands();
    return knownMode(s.mode) ? switched(s, s.mode) : s;
}

// ---- each set's check ----

CheckResult CameraSimulator::checkPixelFrequency(double megahertz) {
    return firstFailure({
        checkRange(megahertz, kMinimumPixelFrequency, kMaxPixelFrequency),
        activeTicks(megahertz) == 0 ? FG_OUT_OF_RANGE : kAccepted,
    });
}

CheckResult CameraSimulator::checkWidth(const State& s, uint32_t width) const {
    if (const CheckResult range = widthRange(width); range != kAccepted) return range;
    State next = s;
    next.width = width;
    return judge(settle(next));
}

// Outside pixel-frequency mode the line has no gap: its answer, 0, changes
// nothing; another gap is kept for that mode, judged by its line.
CheckResult CameraSimulator::checkLineGap(const State& s, uint32_t gap, bool& unchanged) const {
    unchanged = s.mode != kPixelFrequencyMode && gap == 0;
    if (unchanged) return kAccepted;
    if (const CheckResult range = lineGapRange(gap); range != kAccepted) return range;
    return roundUpToTick(s.width) + roundUpToTick(gap) <= kMaximumLine ? kAccepted : FG_OUT_OF_RANGE;
}

// In frame-rate mode the height runs the frame rate again, as stored,
// within the frame-rate setter's bound for the new frame.
CheckResult CameraSimulator::checkHeight(const State& s, uint32_t height) const {
    if (const CheckResult range = heightRange(height); range != kAccepted) return range;
    State next = s;
    next.height = height;
    return judge(settle(next));
}

// Outside pixel-frequency mode a frame gap other than the one applied
// takes 0 only.
CheckResult CameraSimulator::checkFrameGap(const State& s, uint32_t gap, bool& unchanged) const {
    unchanged = gap == effectiveFrameGap(s);
    if (unchanged && s.mode != kPixelFrequencyMode) return kAccepted;
    if (const CheckResult range = frameGapRange(gap); range != kAccepted) return range;
    if (s.mode != kPixelFrequencyMode && gap != 0) return FG_OUT_OF_RANGE;
    State next = s;
    next.frameGap = gap;
    return judge(settle(next));
}

// The frame rate is bound by the frame-rate setter's limits in every mode:
// outside frame-rate mode a switch applies it as it is. The answer changes
// nothing: outside frame-rate mode a file's answer is compared as the file
// keeps it; in it, a set of the rate stored (which a later frame may hold
// just past its bound, within a file's digits) is accepted.
CheckResult CameraSimulator::checkFrameRate(const State& s, double hertz, bool& unchanged, bool fromFile) const {
    unchanged = false;
    if (s.mode != kFrameRateMode && knownMode(s.mode)) {
        const Settled n = settle(s);
        const double answer = frameRateAnswer(n.state, n.design);
        unchanged = fromFile ? asSaved(answer) == asSaved(hertz) : answer == hertz;
    } else if (s.mode == kFrameRateMode && !fromFile) {
        unchanged = hertz == s.frameRate;
    }
    if (unchanged) return kAccepted;
    return checkRange(hertz, kMinimumRate, frameRateLimit(s.height, effectiveWidth(s)));
}

CheckResult CameraSimulator::checkSelectMode(const State& s, int32_t mode) const {
    if (const CheckResult range = selectModeRange(mode); range != kAccepted) return range;
    if (!knownMode(mode)) return FG_NO_COUNTERPART;
    return judge(settle(switched(s, mode)));
}

// ---- writes and the state taken ----

void CameraSimulator::writeDesign(const Design& design, Order order) {
    bool written[static_cast<int>(N::Count)] = {};
    const auto write = [&](N native) {
        const int i = static_cast<int>(native);
        if (written[i] || !design.runs[i]) return;
        written[i] = true;
        writeUint32IfChanged(applet_, natives.id(native), design.value[i]);
    };
    for (N native : order) write(native);
    for (int i = 0; i < static_cast<int>(N::Count); ++i) write(static_cast<N>(i));
}

void CameraSimulator::take(const State& next) {
    const auto takeValue = [](auto& kept, auto value) {
        if (kept.pending() && kept.answer() == value) kept.takeAnswer();
        else if (kept.pending() || !(kept.inEffect() == value)) kept.take(value);
    };
    takeValue(shadow_.simulatorSelectMode, next.mode);
    takeValue(shadow_.simulatorWidth, static_cast<int32_t>(next.width));
    takeValue(shadow_.simulatorLineGap, static_cast<int32_t>(next.lineGap));
    takeValue(shadow_.simulatorHeight, static_cast<int32_t>(next.height));
    takeValue(shadow_.simulatorFrameGap, static_cast<int32_t>(next.frameGap));
    takeValue(shadow_.simulatorPixelFrequency, next.pixelFrequency);
    takeValue(shadow_.simulatorLineRate, next.lineRate);
    takeValue(shadow_.simulatorFrameRate, next.frameRate);
}

template <class T>
bool CameraSimulator::change(bool throwOnError, CheckResult check, Kept<T>& own, const State& next, Order order) {
    if (check != kAccepted) {
        own.refuse();
        if (throwOnError) throw static_cast<int>(check);
        return false;
    }
    const Settled settled = settle(next);
    try {
        writeDesign(settled.design, order);
    } catch (int) {
        own.refuse();
        if (throwOnError) throw;
        return false;
    }
    take(settled.state);
    // The set's own value is answered and in effect, whatever it answered
    // before (a value a load refused, say).
    own.take(T(own.inEffect()));
    showAccess(settled.state.mode);
    showLimits();
    return true;
}

// ---- description limits ----

// In line-rate and frame-rate mode a geometry maximum is the largest value
// the mode's rate, as the design runs it, still fits.
uint32_t CameraSimulator::widthMaximum(const State& s) const {
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - effectiveLineGap(s));
    const auto fits = [&](uint32_t w) {
        State next = s;
        next.width = w;
        return judge(settle(next)) == kAccepted;
    };
    switch (s.mode) {
    case kLineRateMode:
        return largestFitting(work_.pixelClockLimit / s.lineRate - 8, base, fits);
    case kFrameRateMode:
        return largestFitting(work_.pixelClockLimit / (s.height * s.frameRate) - 8, base, fits);
    default:
        return base;
    }
}

// The node shows the line gap the line of pixel-frequency mode takes; in
// line-rate mode no more than the rate in effect would fit with it as part
// of the line, in frame-rate mode none (a set takes more there, kept for
// pixel-frequency mode).
uint32_t CameraSimulator::lineGapMaximum(const State& s) const {
    const uint32_t w = effectiveWidth(s);
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - std::min<uint64_t>(w, kMaximumLine));
    switch (s.mode) {
    case kLineRateMode:
        return largestFitting(work_.pixelClockLimit / s.lineRate - w - 8, base,
                              [&](uint32_t g) { return s.lineRate <= lineRateLimit(w + roundUpToTick(g)); });
    case kFrameRateMode:
        return 0;
    default:
        return base;
    }
}

uint32_t CameraSimulator::heightMaximum(const State& s) const {
    const uint32_t base = static_cast<uint32_t>(kMaximumLine - effectiveFrameGap(s));
    if (s.mode != kFrameRateMode) return base;
    const uint32_t w = effectiveWidth(s);
    return largestFitting(work_.pixelClockLimit / ((w + 8.0) * s.frameRate), base,
                          [&](uint32_t h) { return h > 0 && frameRateFits(s.frameRate, h, w); });
}

uint32_t CameraSimulator::frameGapMaximum(const State& s) {
    if (s.mode != kPixelFrequencyMode) return 0;
    return static_cast<uint32_t>(kMaximumLine - std::min<uint64_t>(s.height, kMaximumLine));
}

void CameraSimulator::showLimits() noexcept {
    const State s = inEffect();
    const uint32_t w = effectiveWidth(s);
    setNodeMaximum(applet_, FG_CAMERASIMULATOR_WIDTH, widthMaximum(s));
    setNodeMaximum(applet_, FG_CAMERASIMULATOR_LINE_GAP, lineGapMaximum(s));
    setNodeMaximum(applet_, FG_CAMERASIMULATOR_HEIGHT, heightMaximum(s));
    setNodeMaximum(applet_, FG_CAMERASIMULATOR_FRAME_GAP, frameGapMaximum(s));
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_LINERATE, std::max(lineRateLimit(w), DBL_MIN));
    setNodeMaximumDouble(applet_, FG_CAMERASIMULATOR_FRAMERATE, std::max(frameRateLimit(s.height, w), DBL_MIN));
}

void CameraSimulator::showAccess(int32_t mode) noexcept {
    if (!knownMode(mode)) return;
    const ModeAccess& access = kModeAccess[mode];
    setNodeAccess(applet_, FG_CAMERASIMULATOR_PIXEL_FREQUENCY, access.pixelFrequency);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_LINERATE, access.lineRate);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_FRAMERATE, access.frameRate);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_LINE_GAP, access.lineGap);
    setNodeAccess(applet_, FG_CAMERASIMULATOR_FRAME_GAP, access.frameGap);
}

// ---- enumerated settings ----

void CameraSimulator::setEnable(int32_t source, bool throwOnError) {
    applySetter(throwOnError, enableRange(source), shadow_.simulatorEnable, source,
                [&] { writeUint32(applet_, natives, N::EnableSelectSource, static_cast<uint32_t>(source)); });
}

void CameraSimulator::setPattern(int32_t pattern, bool throwOnError) {
    applySetter(throwOnError, patternRange(pattern), shadow_.simulatorPattern, pattern, [&] {
        writeUint32(applet_, natives, N::EnableXValue, pattern == kVertical ? 0 : 1);
        writeUint32(applet_, natives, N::YDivisor, pattern == kHorizontal ? 1 : 256);
    });
}

void CameraSimulator::setPatternOffset(uint32_t offset, bool throwOnError) {
    applySetter(throwOnError, patternOffsetRange(offset), shadow_.simulatorPatternOffset, static_cast<int32_t>(offset),
                [&] { writeUint32(applet_, natives, N::OffsetValue, offset); });
}

void CameraSimulator::setRoll(int32_t roll, bool throwOnError) {
    applySetter(throwOnError, rollRange(roll), shadow_.simulatorRoll, roll,
                [&] { writeUint32(applet_, natives, N::FrameDivisor, roll == kOn ? 256 : 1); });
}

void CameraSimulator::setTriggerMode(int32_t mode, bool throwOnError) {
    applySetter(throwOnError, triggerModeRange(mode), shadow_.simulatorTriggerMode, mode, [&] {
        writeUint32(applet_, natives, N::FreeRunSelect, mode == kFreeRun ? 1 : 0);
        writeUint32(applet_, natives, N::TriggerValveMode, mode == kLineTrigger ? 1 : 2);
    });
}

// ---- geometry and speeds ----

void CameraSimulator::setWidth(uint32_t width, bool throwOnError) {
    const State s = asStands();
    State next = s;
    next.width = width;
    change(throwOnError, checkWidth(s, width), shadow_.simulatorWidth, next, kLineOrder);
}

void CameraSimulator::setLineGap(uint32_t gap, bool throwOnError) {
    const State s = asStands();
    bool unchanged = false;
    const CheckResult check = checkLineGap(s, gap, unchanged);
    State next = s;
    if (!unchanged) next.lineGap = gap;
    change(throwOnError, check, shadow_.simulatorLineGap, next, kLineOrder);
}

void CameraSimulator::setHeight(uint32_t height, bool throwOnError) {
    const State s = asStands();
    State next = s;
    next.height = height;
    change(throwOnError, checkHeight(s, height), shadow_.simulatorHeight, next, kHeightOrder);
}

void CameraSimulator::setFrameGap(uint32_t gap, bool throwOnError) {
    const State s = asStands();
    bool unchanged = false;
    const CheckResult check = checkFrameGap(s, gap, unchanged);
    State next = s;
    if (!unchanged) next.frameGap = gap;
    change(throwOnError, check, shadow_.simulatorFrameGap, next, kFrameOrder);
}

void CameraSimulator::setPixelFrequency(double megahertz, bool throwOnError) {
    const State s = asStands();
    State next = s;
    // Outside pixel-frequency mode its answer, the largest value, changes
    // nothing.
    if (s.mode == kPixelFrequencyMode || megahertz != kMaxPixelFrequency) next.pixelFrequency = megahertz;
    const CheckResult check = firstFailure({checkPixelFrequency(megahertz), judge(settle(next))});
    change(throwOnError, check, shadow_.simulatorPixelFrequency, next, kPixelFrequencyOrder);
}

void CameraSimulator::setLineRate(double hertz, bool throwOnError) {
    const State s = asStands();
    State next = s;
    CheckResult check = kAccepted;
    if (s.mode == kLineRateMode) {
        next.lineRate = hertz;
        check = firstFailure({checkRange(hertz, kMinimumRate, lineRateLimit(effectiveWidth(s))), judge(settle(next))});
    } else if (knownMode(s.mode)) {
        // Kept for line-rate mode, which applies it no faster than the
        // width then allows: its own range; its answer changes nothing.
        const Settled n = settle(s);
        if (hertz != lineRateAnswer(n.state, n.design)) next.lineRate = hertz;
        check = lineRateRange(hertz);
    } else {
        check = FG_NO_COUNTERPART;
    }
    change(throwOnError, check, shadow_.simulatorLineRate, next, kLineRateOrder);
}

void CameraSimulator::setFrameRate(double hertz, bool throwOnError) {
    const State s = asStands();
    bool unchanged = false;
    CheckResult check = checkFrameRate(s, hertz, unchanged, false);
    State next = s;
    if (!unchanged) next.frameRate = hertz;
    if (check == kAccepted) check = judge(settle(next));
    change(throwOnError, check, shadow_.simulatorFrameRate, next, kFrameRateOrder);
}

void CameraSimulator::setSelectMode(int32_t mode, bool throwOnError) {
    const State s = asStands();
    const CheckResult check = checkSelectMode(s, mode);
    if (check != kAccepted) {
        change(throwOnError, check, shadow_.simulatorSelectMode, s, kLineOrder);
        return;
    }
    change(throwOnError, check, shadow_.simulatorSelectMode, switched(s, mode), kSelectOrders[mode]);
}

// ---- the rules a load judges the simulator by ----

CheckResult CameraSimulator::widthRange(uint32_t width) const { return checkRangeUnsigned(width, 1, kMaximumLine); }

CheckResult CameraSimulator::widthRule(uint32_t width) const { return checkWidth(asLoaded(), width); }

CheckResult CameraSimulator::lineGapRange(uint32_t gap) const { return checkRangeUnsigned(gap, 0, kMaximumLine); }

CheckResult CameraSimulator::lineGapRule(uint32_t gap) const {
    bool unchanged = false;
    return checkLineGap(asLoaded(), gap, unchanged);
}

CheckResult CameraSimulator::heightRange(uint32_t height) const { return checkRangeUnsigned(height, 1, kMaximumLine); }

CheckResult CameraSimulator::heightRule(uint32_t height) const { return checkHeight(asLoaded(), height); }

CheckResult CameraSimulator::frameGapRange(uint32_t gap) const { return checkRangeUnsigned(gap, 0, kMaximumLine); }

// A file's frame gap is the answer of the file's state: where the file's
// mode applies it, it is judged by the frame; in frame-rate mode the
// answer is 0.
CheckResult CameraSimulator::frameGapRule(uint32_t gap) const {
    if (const CheckResult range = frameGapRange(gap); range != kAccepted) return range;
    const State s = asLoaded();
    if (s.mode == kFrameRateMode) return gap == 0 ? kAccepted : FG_OUT_OF_RANGE;
    return frameFits(s) ? kAccepted : FG_OUT_OF_RANGE;
}

CheckResult CameraSimulator::pixelFrequencyRange(double megahertz) const { return checkPixelFrequency(megahertz); }

CheckResult CameraSimulator::lineRateRange(double hertz) const {
    return checkRange(hertz, kMinimumRate, std::numeric_limits<double>::max());
}

bool CameraSimulator::lineRateLimits(double& minimum, double& maximum) const {
    minimum = kMinimumRate;
    maximum = lineRateLimit(effectiveWidth(asStands()));
    return true;
}

// Any positive rate: outside frame-rate mode a file holds the rate the
// design derives, which may lie below the setter's minimum; the rule
// judges it.
CheckResult CameraSimulator::frameRateRange(double hertz) const {
    return checkRange(hertz, std::numeric_limits<double>::min(), std::numeric_limits<double>::max());
}

CheckResult CameraSimulator::frameRateRule(double hertz) const {
    bool unchanged = false;
    return checkFrameRate(asLoaded(), hertz, unchanged, true);
}

bool CameraSimulator::frameRateLimits(double& minimum, double& maximum) const {
    const State s = asStands();
    minimum = kMinimumRate;
    maximum = frameRateLimit(s.height, effectiveWidth(s));
    return true;
}

CheckResult CameraSimulator::selectModeRange(int32_t mode) const { return checkMember(rules.selectModes, mode); }

CheckResult CameraSimulator::selectModeRule(int32_t mode) const { return checkSelectMode(asStands(), mode); }

void CameraSimulator::applyLoadedSettings() {
    SimulatorShadows& sh = shadow_;
    const bool pending = sh.simulatorWidth.pending() || sh.simulatorLineGap.pending() || sh.simulatorHeight.pending() ||
                         sh.simulatorFrameGap.pending() || sh.simulatorPixelFrequency.pending() ||
                         sh.simulatorLineRate.pending() || sh.simulatorFrameRate.pending();
    if (pending) {
        // The file's select mode was refused, or the file held none: the
        // mode in effect applies the file's values, or they are refused.
        const State s = asStands();
        const int32_t mode = sh.simulatorSelectMode.inEffect();
        if (!change(false, checkSelectMode(s, mode), sh.simulatorSelectMode, knownMode(mode) ? switched(s, mode) : s,
                    knownMode(mode) ? Order(kSelectOrders[mode]) : Order(kLineOrder))) {
            sh.simulatorWidth.refuse();
            sh.simulatorLineGap.refuse();
            sh.simulatorHeight.refuse();
            sh.simulatorFrameGap.refuse();
            sh.simulatorPixelFrequency.refuse();
            sh.simulatorLineRate.refuse();
            sh.simulatorFrameRate.refuse();
        }
    }
    showAccess(sh.simulatorSelectMode.inEffect());
    showLimits();
}

// ---- getters ----

void CameraSimulator::getEnable(void* out) const { getCached(shadow_.simulatorEnable.answer(), out); }
void CameraSimulator::getPattern(void* out) const { getCached(shadow_.simulatorPattern.answer(), out); }
void CameraSimulator::getPatternOffset(void* out) const { getCached(shadow_.simulatorPatternOffset.answer(), out); }
void CameraSimulator::getRoll(void* out) const { getCached(shadow_.simulatorRoll.answer(), out); }
void CameraSimulator::getTriggerMode(void* out) const { getCached(shadow_.simulatorTriggerMode.answer(), out); }
void CameraSimulator::getSelectMode(void* out) const { getCached(shadow_.simulatorSelectMode.answer(), out); }
void CameraSimulator::getHeight(void* out) const { getCached(shadow_.simulatorHeight.answer(), out); }

void CameraSimulator::getWidth(void* out) const {
    getCached(static_cast<int32_t>(effectiveWidth(inEffect())), out);
}

void CameraSimulator::getLineGap(void* out) const {
    getCached(static_cast<int32_t>(effectiveLineGap(inEffect())), out);
}

void CameraSimulator::getFrameGap(void* out) const {
    getCached(static_cast<int32_t>(effectiveFrameGap(inEffect())), out);
}

// The speeds as the design runs them: the counters of the select mode are
// read from the design.
void CameraSimulator::getPixelFrequency(void* out) {
    requireOutput(out);
    if (inEffect().mode != kPixelFrequencyMode) {
        put(out, kMaxPixelFrequency);
        return;
    }
    put(out, answeredPixelFrequency(read(N::ActivePixelNumber)));
}

void CameraSimulator::getLineRate(void* out) {
    requireOutput(out);
    const State s = inEffect();
    Design d;
    if (s.mode == kPixelFrequencyMode) d[N::ActivePixelNumber] = read(N::ActivePixelNumber);
    else if (s.mode == kLineRateMode) d[N::SequenceLength] = read(N::SequenceLength);
    put(out, lineRateAnswer(s, d));
}

void CameraSimulator::getFrameRate(void* out) {
    requireOutput(out);
    const State s = inEffect();
    Design d;
    if (s.mode == kPixelFrequencyMode) d[N::ActivePixelNumber] = read(N::ActivePixelNumber);
    else if (s.mode == kLineRateMode) d[N::SequenceLength] = read(N::SequenceLength);
    put(out, frameRateAnswer(s, d));
}

void CameraSimulator::getActive(void* out) {
    requireOutput(out);
    // The counts mean something in pixel-frequency mode only; elsewhere
    // the answer is 0 rather than an unwritten buffer.
    put(out, inEffect().mode == kPixelFrequencyMode ? read(N::ActivePixelNumber) : uint32_t{0});
}

void CameraSimulator::getPassive(void* out) {
    requireOutput(out);
    put(out, inEffect().mode == kPixelFrequencyMode ? kSequenceTicks - read(N::ActivePixelNumber) : uint32_t{0});
}

} // namespace qoro::area
