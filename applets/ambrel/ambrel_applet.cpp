#include "ambrel/ambrel_applet.h"

#include "ambrel/dispatch_table.h"
#include "ambrel/enum_tables.h"
#include "qoro/area/node_limits.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::ambrel {

namespace {

// The bound on height + y offset.
constexpr uint32_t kHeightPlusYOffsetLimit = 65535;
// The Bayer pattern the design starts from: RedFollowedByGreen.
constexpr int32_t kInitialAppliedPattern = 2;

} // namespace

FgWevWrapperImpl::FgWevWrapperImpl()
    : AreaScanApplet(kDescription), bayer(*this, bayerShadow, shadow, shadow) {
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable,
                                         kCameraLinkTypeTable, kHeightPlusYOffsetLimit};
    image.offsetObserver = &bayer;
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
    bayer.patterns = kBayerPatternTable;
    triggerTiming.onOffTable = kOnOffTable;
    triggerTiming.applyTable = kApplyTable;
    triggerModes.tables = area::TriggerModes::Enumerations{kAreaTriggerModeTable, kTriggerStateTable,
                                                           kTriggerInputSourceTable, kPolarityTable,
                                                           kOutputStatisticsSourceTable, kApplyTable};
}

void FgWevWrapperImpl::bindFeatures() {
    AreaScanApplet::bindFeatures();
    bayer.bind();
}

// Post-initialisation. Every step runs inside one guard: a failing step
// skips the steps after it, and start-up goes on with the defaults.
void FgWevWrapperImpl::initRuntimeState() {
    try {
        cameraSimulator.initWorkingGeometry();
        cameraSimulator.initPixelClockLimit();
        cameraSimulator.initPixelFrequencyMaximum();
        cameraSimulator.initCachedFrameRate();
        bayer.appliedPattern = kInitialAppliedPattern;
        // Described as read only, though a set is still accepted.
        area::setNodeAccess(*this, FG_SHADING_GAIN_NORMALIZATION_VALUE, area::kAccessReadOnly);
        // The trigger: lines forced to the constant level, generator held,
        // stored selections applied again.
        triggerModes.holdGeneratorWithOutputsApplied();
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

} // namespace qoro::ambrel
