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

void put(void* out, uint32_t value) { std::memcpy(out, &value, sizeof value); }

} // namespace

// ---- image selector ----

void ImageSelectStatus::setImageSelectPeriod(int32_t period, bool throwOnError) {
    applySetter(throwOnError, checkRangeSigned(period, 1, kMaximumPeriod), shadow_.imageSelectPeriod,
                period, [&] {
                    // The phase must stay below the period: checked after
                    // the store, so a failure restores the old period.
                    const int32_t phase = shadow_.imageSelect.partner(
                        [](int32_t p) { return checkRangeUnsigned(p, 0, kMaximumPeriod - 1) == kAccepted; });
                    if (phase >= period) throw static_cast<int>(FG_OUT_OF_RANGE);
                    writeUint32(applet_, natives, ImageSelectNative::PeriodDivisor,
                                static_cast<uint32_t>(period));
                });
}

void ImageSelectStatus::setImageSelect(int32_t phase, bool throwOnError) {
    applySetter(throwOnError, checkRangeUnsigned(phase, 0, kMaximumPeriod - 1), shadow_.imageSelect,
                phase, [&] {
                    const int32_t period = shadow_.imageSelectPeriod.partner(
                        [](int32_t p) { return checkRangeSigned(p, 1, kMaximumPeriod) == kAccepted; });
                    if (phase >= period) throw static_cast<int>(FG_OUT_OF_RANGE);
                    writeUint32(applet_, natives, ImageSelectNative::PhaseNumber,
                                static_cast<uint32_t>(phase));
                });
}

void ImageSelectStatus::getImageSelectPeriod(void* out) const { getCached(shadow_.imageSelectPeriod.stored, out); }
void ImageSelectStatus::getImageSelect(void* out) const { getCached(shadow_.imageSelect.stored, out); }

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
    if (simulator_.simulatorEnable.inEffect == 1) status |= kPixelClockBit;
    status = (status & ~kFillClassBits) | (fillLevelClass(level) << kFillClassShift);
    // Only the flag's own bit: any other value the design reports must not
    // spill into the bits above.
    status = (status & ~kOverflowBit) | ((overflow & 1u) << kOverflowShift);
    return status;
}

void ImageSelectStatus::getFillLevel(void* out) {
    requireOutput(out);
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
