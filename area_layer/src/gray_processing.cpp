/*
 * Validates, stores and reports a format code and a noise filter switch. Setters pass their range
 * verdict and target field to applySetter, the noise filter adding a native write, and getters
 * answer from the stored fields.
 */
#include "qoro/area/gray_processing.h"

#include "qoro/area/setter_contract.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

CheckResult GrayProcessing::formatRange(int32_t format) const { return checkMember(kGrayFormatTable, format); }

// FG_OFF, FG_ON.
CheckResult GrayProcessing::noiseFilterRange(int32_t on) const {
    return (on == 0 || on == 1) ? kAccepted : FG_OUT_OF_RANGE;
}

void GrayProcessing::setFormat(int32_t format, bool throwOnError) {
    // The empty action means that a format change involves no native write here.
    applySetter(throwOnError, formatRange(format), format_, format, [] {});
}

void GrayProcessing::setNoiseFilter(int32_t on, bool throwOnError) {
    applySetter(throwOnError, noiseFilterRange(on), shadow_.noiseFilter, on, [&] {
        writeUint32(applet_, natives, GrayNative::NoiseFilterSelect, static_cast<uint32_t>(on));
    });
}

void GrayProcessing::getFormat(void* out) const { getCached(format_.answer(), out); }
void GrayProcessing::getNoiseFilter(void* out) const { getCached(shadow_.noiseFilter.answer(), out); }

} // namespace qoro::area
