/*
 * Wires the shared area and line-scan features to shadow groups held in the same applet object, so
 * that they work on common state. The constructor hands out the groups, enumeration tables and
 * trigger rules. Binding to native ids is a separate, later step, and a failing simulator start-up
 * does not stop the applet.
 */
#include "teslin/teslin_applet.h"

#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "qoro/line_scan/line_scan_roles.h"
#include "teslin/dispatch_table.h"
#include "teslin/enum_tables.h"

namespace qoro::teslin {

namespace {

// The image trigger at Teslin's sampling rate: design heights of 8 to
// 65535 lines, 65535 in the gated multi-buffer mode.
constexpr line_scan::ImageTriggerRules kImageTriggerRules{0xFFFF, kHeightMinimum, kHeightLimit};

// Where the features' roles stand in Teslin's native table.
constexpr line_scan::LineScanRoles kLineScanRoles = line_scan::lineScanRolesIn(kNativeNames);
constexpr NativeRoles<area::LutNative> kLutRoles = nativeRolesIn(kNativeNames, area::kLutNativeNames);

} // namespace

// Members are built in the header's declaration order, not this list's order. The groups must stay
// declared before the features that take them, and own after imgTrigger.
FgWevWrapperImpl::FgWevWrapperImpl()
    : TabledApplet(kDescription),
      image(*this, shadow),
      cameraSimulator(*this, shadow, simulator),
      imageSelect(*this, shadow, shadow),
      lut(*this, shadow, 3),
      lineScan(*this, lineTrigger, shaftEncoder),
      imgTrigger(*this, shadow, imageTrigger, &sensor.samplingRate, kImageTriggerRules),
      own(*this, shadow, sensor, colour, imgTrigger) {
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable,
                                         kCameraLinkTypeTable};
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
    // Stands in the body because it works on the whole object, after each feature and group is
    // constructed.
    fillKeptMembers<Records, kRegistryOrder>(*this, kDispatchTable);
}

void FgWevWrapperImpl::resolveNativeParameterIds() {
    // Must run first: the roles below are only positions in the native table, and the base call
    // resolves the ids behind them.
    FgWevWrapperCommon::resolveNativeParameterIds();
    image.bind(kLineScanRoles.image);
    cameraSimulator.bind(kLineScanRoles.cameraSimulator);
    imageSelect.bind(kLineScanRoles.imageSelect);
    lut.bind(kLutRoles);
    lineScan.bind(kLineScanRoles.lineScan);
    imgTrigger.bind(kLineScanRoles.imageTrigger);
}

void FgWevWrapperImpl::initRuntimeState() {
    try {
        cameraSimulator.initRuntimeState();
    } catch (...) {
        // Start-up goes on with the defaults.
    }
}

} // namespace qoro::teslin
