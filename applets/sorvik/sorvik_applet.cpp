#include "sorvik/sorvik_applet.h"

#include "qoro/area/node_limits.h"
#include "qoro/framework/standard_ids.h"
#include "sorvik/dispatch_table.h"
#include "sorvik/enum_tables.h"

namespace qoro::sorvik {

namespace {

// The bound on height + y offset: one line less than the colour applet's.
constexpr uint32_t kHeightPlusYOffsetLimit = 65534;

} // namespace

FgWevWrapperImpl::FgWevWrapperImpl()
    : AreaScanApplet(kDescription), gray(*this, shadow.format, grayShadow) {
    shadow.format = area::kFormatGray;
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable,
                                         kCameraLinkTypeTable, kHeightPlusYOffsetLimit};
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
}

void FgWevWrapperImpl::bindFeatures() {
    AreaScanApplet::bindFeatures();
    gray.bind();
}

void FgWevWrapperImpl::initRuntimeState() {
    try {
        cameraSimulator.initWorkingGeometry();
        cameraSimulator.initPixelClockLimit();
        cameraSimulator.initPixelFrequencyMaximum();
        cameraSimulator.initCachedFrameRate();
        // Described as read only, though a set is still accepted.
        area::setNodeAccess(*this, FG_SHADING_GAIN_NORMALIZATION_VALUE, area::kAccessReadOnly);
    } catch (...) {
        // Start-up goes on with the defaults.
    }
}

void FgWevWrapperImpl::dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) {
    dispatchSetParameter(*this, kDispatchTable, id, value, dmaPort, type);
}

void FgWevWrapperImpl::dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) {
    dispatchGetParameter(*this, kDispatchTable, id, value, dmaPort, type);
}

bool FgWevWrapperImpl::loadParameters(Fg_ConfigFileParser&) { return false; }

bool FgWevWrapperImpl::saveParameters(Fg_ConfigFileParser&) { return false; }

} // namespace qoro::sorvik
