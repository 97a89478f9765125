#include "nortak/nortak_applet.h"

#include <cstring>

#include "nortak/applet_description.h"
#include "nortak/dispatch_table.h"
#include "qoro/area/image_select_status.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::nortak {

namespace {

// The extended camera status has the area-scan layout: bit 0 the camera's
// pixel clock, bit 5 the overflow, bits 6 and 7 the fill-level band.
using Status = area::ImageSelectStatus;
// The RAM count the test design is built for.
constexpr uint32_t kExpectedRamModules = 4;

void requireOutput(const void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
}

void put(void* out, uint32_t value) { std::memcpy(out, &value, sizeof value); }

} // namespace

FgWevWrapperImpl::FgWevWrapperImpl() : TabledApplet(kDescription) {
    fillKeptMembers<Records, kRegistryOrder>(*this, kDispatchTable);
}

// ---- values computed from the design ----

uint32_t FgWevWrapperImpl::fillLevel() {
    // Any overflow value counts as a full buffer, without asking for the level.
    if (readUint32(*this, nativeIdOf(Native::OverflowOccurred)) != 0) return Status::kOverflowFillLevel;
    return readUint32(*this, nativeIdOf(Native::FillLevel));
}

uint32_t FgWevWrapperImpl::camStatusExtended() {
    const uint32_t level = fillLevel();
    const uint32_t overflow = readUint32(*this, nativeIdOf(Native::OverflowOccurred));
    uint32_t status = 0;
    const int32_t result =
        hostGetParameterWithType(qoro::FG_CAMSTATUS_EXTENDED, &status, 0, FG_VALUE_TYPE_UINT32);
    if (result != 0) throw static_cast<int>(result);
    // Without the camera as the source, the design itself drives the
    // pixel clock.
    if (shadow.outputSelect.inEffect() != kOutputSelectCamera) status |= Status::kPixelClockBit;
    status = (status & ~Status::kFillClassBits) | (Status::fillLevelClass(level) << Status::kFillClassShift);
    // The overflow's own bit only, set for any non-zero value, as the fill
    // level reads it: a value above 1 must not spill into the bits above.
    status = (status & ~Status::kOverflowBit) | (overflow != 0 ? Status::kOverflowBit : 0u);
    return status;
}

void FgWevWrapperImpl::getFillLevel(void* out) {
    requireOutput(out);
    put(out, fillLevel());
}

void FgWevWrapperImpl::getCamStatusExtended(void* out) {
    requireOutput(out);
    put(out, camStatusExtended());
}

void FgWevWrapperImpl::getCamStatus(void* out) {
    requireOutput(out);
    put(out, camStatusExtended() & Status::kPixelClockBit);
}

void FgWevWrapperImpl::getNumberOfRams(void* out) {
    // The count read stays in the caller's buffer also when it is refused.
    readNativeId(*this, nativeIdOf(Native::NumberOfRamModules), out, FG_VALUE_TYPE_UINT32);
    uint32_t count = 0;
    std::memcpy(&count, out, sizeof count);
    if (count != kExpectedRamModules) throw static_cast<int>(FG_HOST_RUNTIME_MISSING);
}

} // namespace qoro::nortak
