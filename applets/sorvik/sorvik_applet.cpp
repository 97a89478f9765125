#include "sorvik/sorvik_applet.h"

#include "sorvik/dispatch_table.h"
#include "sorvik/enum_tables.h"

namespace qoro::sorvik {

namespace {

// The bound on height + y offset: one line less than the colour applet's.
constexpr uint32_t kHeightPlusYOffsetLimit = 65534;

// Where the features' roles stand in Sorvik's native table; its one look-up
// table takes the gray table's names.
constexpr area::AreaScanRoles kAreaScanRoles = area::areaScanRolesIn(kNativeNames);
constexpr NativeRoles<area::LutNative> kLutRoles = nativeRolesIn(kNativeNames, area::kGrayLutNativeNames);
constexpr NativeRoles<area::GrayNative> kGrayRoles = nativeRolesIn(kNativeNames, area::kGrayNativeNames);
constexpr NativeRoles<DeadPixelNative> kDeadPixelRoles = nativeRolesIn(kNativeNames, kDeadPixelNativeNames);

} // namespace

FgWevWrapperImpl::FgWevWrapperImpl() : TabledApplet(kDescription, kAreaScanRoles) {
    // The members the records' setters keep start at the records' start values.
    fillKeptMembers<Records, kRegistryOrder>(*this, kDispatchTable);
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable,
                                         kCameraLinkTypeTable, kHeightPlusYOffsetLimit};
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
    triggerTiming.onOffTable = kOnOffTable;
    triggerTiming.applyTable = kApplyTable;
    triggerModes.tables = area::TriggerModes::Enumerations{kAreaTriggerModeTable, kTriggerStateTable,
                                                           kTriggerInputSourceTable, kPolarityTable,
                                                           kOutputStatisticsSourceTable, kApplyTable};
    // Reference images of one sample, offsets capped below the mark, dead
    // pixels marked.
    shading.hooks = &deadPixels;
}

void FgWevWrapperImpl::bindFeatures() {
    AreaScanApplet::bindFeatures();
    lut.bind(kLutRoles);
    gray.bind(kGrayRoles);
    deadPixels.bind(kDeadPixelRoles);
}

} // namespace qoro::sorvik
