#include "ambrel/ambrel_applet.h"

#include "ambrel/dispatch_table.h"
#include "ambrel/enum_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::ambrel {

namespace {

// The bound on height + y offset.
constexpr uint32_t kHeightPlusYOffsetLimit = 65535;
// The Bayer pattern the design starts from.
constexpr int32_t kInitialAppliedPattern = enumValue(kBayerPatternTable, "RedFollowedByGreen");

// Where the features' roles stand in Ambrel's native table.
constexpr area::AreaScanRoles kAreaScanRoles = area::areaScanRolesIn(kNativeNames);
constexpr NativeRoles<area::BayerNative> kBayerRoles = nativeRolesIn(kNativeNames, area::kBayerNativeNames);
constexpr NativeRoles<area::LutNative> kLutRoles = nativeRolesIn(kNativeNames, area::kLutNativeNames);

} // namespace

FgWevWrapperImpl::FgWevWrapperImpl()
    : TabledApplet(kDescription, kAreaScanRoles), bayer(*this, bayerShadow, shadow, shadow) {
    // The members the records' setters keep start at the records' start values.
    fillKeptMembers<Records, kRegistryOrder>(*this, kDispatchTable);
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
    // The shading coefficients follow the Bayer pattern: a change recomputes
    // them while shading is on, and three-sample reference images and the
    // line write take each pixel's sample by its colour.
    bayer.shadingCoefficients = &shading;
    shading.bayerPattern = &bayerShadow.bayerInit;
}

void FgWevWrapperImpl::bindFeatures() {
    AreaScanApplet::bindFeatures();
    bayer.bind(kBayerRoles);
    lut.bind(kLutRoles);
}

void FgWevWrapperImpl::initAppliedPattern() { bayer.appliedPattern = kInitialAppliedPattern; }

} // namespace qoro::ambrel
