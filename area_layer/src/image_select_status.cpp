/*
 * Controls which image of a repeating period is selected and reports buffer and camera status. The
 * selector's period and phase are shadowed values that constrain each other, so their setters
 * check against the partner's shadow and their getters answer from the cache. Status getters
 * instead read the applet on each call, after rejecting a null output pointer. The extended status
 * merges the runtime's word with fill level, overflow and simulator state, and the plain camera
 * status is one bit of it.
 */
#include "qoro/area/image_select_status.h"

#include <cstring>

#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace {

void requireOutput(const void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
}

// Copies four bytes with memcpy, so the caller's buffer needs room for a uint32_t but no
// particular alignment.
void put(void* out, uint32_t value) { std::memcpy(out, &value, sizeof value); }

} // namespace

// ---- image selector ----

CheckResult ImageSelectStatus::imageSelectPeriodRange(int32_t period) const {
    return checkRangeSigned(period, 1, kMaximumPeriod);
}

// The stored phase must stay below the new period: with phase 3, a period of 3 is refused. To
// shrink the period past the phase, lower the phase first; to raise both, set the period first.
CheckResult ImageSelectStatus::imageSelectPeriodRule(int32_t period) const {
    return firstFailure({imageSelectPeriodRange(period),
                         shadow_.imageSelect.partner() < period ? kAccepted : FG_OUT_OF_RANGE});
}

CheckResult ImageSelectStatus::imageSelectRange(int32_t phase) const {
    return checkRangeUnsigned(phase, 0, kMaximumPeriod - 1);
}

CheckResult ImageSelectStatus::imageSelectRule(int32_t phase) const {
    return firstFailure({imageSelectRange(phase),
                         phase < shadow_.imageSelectPeriod.partner() ? kAccepted : FG_OUT_OF_RANGE});
}

void ImageSelectStatus::setImageSelectPeriod(int32_t period, bool throwOnError) {
    applySetter(throwOnError, imageSelectPeriodRule(period), shadow_.imageSelectPeriod, period, [&] {
        writeUint32(applet_, natives, ImageSelectNative::PeriodDivisor, static_cast<uint32_t>(period));
    });
}

void ImageSelectStatus::setImageSelect(int32_t phase, bool throwOnError) {
    applySetter(throwOnError, imageSelectRule(phase), shadow_.imageSelect, phase, [&] {
        writeUint32(applet_, natives, ImageSelectNative::PhaseNumber, static_cast<uint32_t>(phase));
    });
}

void ImageSelectStatus::getImageSelectPeriod(void* out) const { getCached(shadow_.imageSelectPeriod.answer(), out); }
void ImageSelectStatus::getImageSelect(void* out) const { getCached(shadow_.imageSelect.answer(), out); }

// ---- status ----

uint32_t ImageSelectStatus::fillLevelClass(uint32_t fillLevel) {
    if (fillLevel < 25) return 0;
    if (fillLevel < 50) return 1;
    if (fillLevel < 75) return 2;
    return 3;
}

void ImageSelectStatus::readInto(ImageSelectNative role, void* out) {
    readNativeId(applet_, natives.id(role), out, FG_VALUE_TYPE_UINT32);
}

uint32_t ImageSelectStatus::fillLevel() {
    // An overflowed buffer counts as full without asking for its level.
    if (readUint32(applet_, natives, ImageSelectNative::OverflowOccurred) == 1) return kOverflowFillLevel;
    return readUint32(applet_, natives, ImageSelectNative::FillLevel);
}

uint32_t ImageSelectStatus::camStatusExtended() {
    const uint32_t level = fillLevel();
    const uint32_t overflow = readUint32(applet_, natives, ImageSelectNative::OverflowOccurred);
    uint32_t status = 0;
    const int32_t result =
        applet_.hostGetParameterWithType(FG_CAMSTATUS_EXTENDED, &status, 0, FG_VALUE_TYPE_UINT32);
    if (result != 0) throw static_cast<int>(result);
    // The simulator can only add this bit; when it is not in effect, the runtime's own value
    // stands.
    if (simulator_.simulatorEnable.inEffect() == 1) status |= kPixelClockBit;
    // The class field is cleared before the new value is merged, so leftover runtime bits cannot
    // mix in. A level of 60 puts class 2 there.
    status = (status & ~kFillClassBits) | (fillLevelClass(level) << kFillClassShift);
    // Only the flag's own bit: any other value the design reports must not
    // spill into the bits above.
    status = (status & ~kOverflowBit) | ((overflow & 1u) << kOverflowShift);
    return status;
}

void ImageSelectStatus::getFillLevel(void* out) {
    requireOutput(out);
    // Makes the same overflow decision as fillLevel, but otherwise reads the level straight into
    // the caller's buffer.
    if (readUint32(applet_, natives, ImageSelectNative::OverflowOccurred) == 1) {
        put(out, kOverflowFillLevel);
        return;
    }
    readInto(ImageSelectNative::FillLevel, out);
}

void ImageSelectStatus::getCamStatusExtended(void* out) {
    requireOutput(out);
    put(out, camStatusExtended());
}

void ImageSelectStatus::getCamStatus(void* out) {
    requireOutput(out);
    // Builds the full extended status first, so the simulator's contribution shows up here too,
    // then drops every other bit.
    put(out, camStatusExtended() & kPixelClockBit);
}

void ImageSelectStatus::getOverflow(void* out) {
    requireOutput(out);
    readInto(ImageSelectNative::OverflowOccurred, out);
}

void ImageSelectStatus::getDigitalInput(void* out) {
    requireOutput(out);
    readInto(ImageSelectNative::TriggerInputStatus, out);
}

} // namespace qoro::area
