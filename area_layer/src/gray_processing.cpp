#include "qoro/area/gray_processing.h"

#include "qoro/area/setter_contract.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

namespace {

// FG_OFF, FG_ON.
CheckResult checkOnOff(int32_t value) { return (value == 0 || value == 1) ? kAccepted : FG_OUT_OF_RANGE; }

} // namespace

void GrayProcessing::setFormat(int32_t format, bool throwOnError) {
    applySetter(throwOnError, checkMember(kGrayFormatTable, format), format_, format, [] {});
}

void GrayProcessing::setNoiseFilter(int32_t on, bool throwOnError) {
    applySetter(throwOnError, checkOnOff(on), shadow_.noiseFilter, on, [&] {
        writeUint32(applet_, natives, GrayNative::NoiseFilterSelect, static_cast<uint32_t>(on));
    });
}

void GrayProcessing::getFormat(void* out) const { getCached(format_.stored, out); }
void GrayProcessing::getNoiseFilter(void* out) const { getCached(shadow_.noiseFilter.stored, out); }

} // namespace qoro::area
