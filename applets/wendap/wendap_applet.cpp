/*
 * Connects the shared features to Wendap's shadow values and natives, and handles sensor
 * correction and the region itself. Construction hands the features their shadow groups and rules,
 * resolving the ids then binds them to natives, and only after that can a setter write. Each
 * setter gives area::applySetter a check result, the shadow value and a lambda with the native
 * writes. Width and x offset depend on each other through the shadow values, while height and y
 * offset meet in the image trigger's geometry.
 */
#include "wendap/wendap_applet.h"

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "qoro/line_scan/line_scan_roles.h"
#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"
#include "wendap/enum_tables.h"

namespace qoro::wendap {

namespace {

// The image trigger without a sampling rate: heights of 2 to 65534
// lines, 65534 (the largest height) in the gated multi-buffer mode.
constexpr line_scan::ImageTriggerRules kImageTriggerRules{FgWevWrapperImpl::kGatedMultiFrameLength,
                                                          FgWevWrapperImpl::kMinimumHeight,
                                                          FgWevWrapperImpl::kMaximumHeight};

constexpr uint32_t asUnsigned(int32_t value) { return static_cast<uint32_t>(value); }

// Where the features' roles stand in Wendap's native table; its one
// look-up table takes the gray table's names.
constexpr line_scan::LineScanRoles kLineScanRoles = line_scan::lineScanRolesIn(kNativeNames);
constexpr NativeRoles<area::LutNative> kLutRoles = nativeRolesIn(kNativeNames, area::kGrayLutNativeNames);
constexpr NativeRoles<area::GrayNative> kGrayRoles = nativeRolesIn(kNativeNames, area::kGrayNativeNames);

} // namespace

// Members are built in the order the class declares them, not in the order of this list. The
// shadow groups are declared ahead of the features that take them, and lut ahead of gray, which
// takes lut.
FgWevWrapperImpl::FgWevWrapperImpl()
    : TabledApplet(kDescription),
      image(*this, shadow),
      cameraSimulator(*this, shadow, simulator),
      imageSelect(*this, shadow, shadow),
      lut(*this, shadow, 1),
      gray(*this, shadow.format, shadow, lut),
      lineScan(*this, lineTrigger, shaftEncoder),
      imgTrigger(*this, shadow, imageTrigger, nullptr, kImageTriggerRules) {
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable, kCameraLinkTypeTable};
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
    // Stays in the body, where all members already exist.
    fillKeptMembers<Records, kRegistryOrder>(*this, kDispatchTable);
}

void FgWevWrapperImpl::resolveNativeParameterIds() {
    // Has to come first, because the bind calls below work on the ids it resolves.
    FgWevWrapperCommon::resolveNativeParameterIds();
    image.bind(kLineScanRoles.image);
    cameraSimulator.bind(kLineScanRoles.cameraSimulator);
    imageSelect.bind(kLineScanRoles.imageSelect);
    lut.bind(kLutRoles);
    gray.bind(kGrayRoles);
    lineScan.bind(kLineScanRoles.lineScan);
    imgTrigger.bind(kLineScanRoles.imageTrigger);
}

// The catch-all keeps any exception from the simulator's set-up away from the start-up code.
void FgWevWrapperImpl::initRuntimeState() {
    try {
        cameraSimulator.initRuntimeState();
    } catch (...) {
        // Start-up goes on with the defaults.
    }
}

void FgWevWrapperImpl::write(Native native, uint32_t value) {
    writeUint32(*this, nativeIdOf(native), value);
}

// ---- sensor correction ----

area::CheckResult FgWevWrapperImpl::scRange(int32_t on) const { return area::checkMember(kOnOffTable, on); }

void FgWevWrapperImpl::setSc(int32_t on, bool throwOnError) {
    area::applySetter(throwOnError, scRange(on), grayLine.sensorCorrection, on,
                      [&] { write(Native::TapSortingEnableSelectSource, asUnsigned(on)); });
}

void FgWevWrapperImpl::getSc(void* out) const { getCached(grayLine.sensorCorrection.answer(), out); }

// ---- region and tap sorting ----

void FgWevWrapperImpl::updateTapSorting(uint32_t xOffset, uint32_t width) {
    // The size runs from pixel 0 to the region's right edge, so a change of either value needs
    // both natives rewritten. X offset 64 and width 1024 give 1088, written as 17 and 136.
    const uint32_t size = width + xOffset;
    write(Native::TapSortingSizeScaleWidthDiv64ScaleFactor, size >> 6);
    write(Native::TapSortingWidthDiv8XLength, size >> 3);
}

area::CheckResult FgWevWrapperImpl::widthRule(int32_t width) const {
    // The width is judged against the current x offset, so the order in which a caller changes the
    // two matters.
    return area::regionWidthRule(asUnsigned(width), shadow.xOffset.partner());
}

area::CheckResult FgWevWrapperImpl::xOffsetRule(int32_t xOffset) const {
    return area::regionXOffsetRule(asUnsigned(xOffset), shadow.width.partner());
}

area::CheckResult FgWevWrapperImpl::heightRange(int32_t height) const {
    return area::checkRangeUnsigned(height, kMinimumHeight, kMaximumHeight);
}

area::CheckResult FgWevWrapperImpl::yOffsetRange(int32_t yOffset) const {
    return area::checkRangeUnsigned(yOffset, 0, line_scan::kYOffsetMaximum);
}

void FgWevWrapperImpl::setWidth(int32_t width, bool throwOnError) {
    const uint32_t w = asUnsigned(width);
    const bool done = area::applySetter(throwOnError, widthRule(width), shadow.width, width, [&] {
        updateTapSorting(asUnsigned(shadow.xOffset.partner()), w);
        write(Native::Buffer0DramA0XLength, w);
        write(Native::LineMirrorXMemoryMem0XLength, w / 8);
        // The rule has to keep widths below 8 out: w / 8 would be 0 and the unsigned subtraction
        // would wrap. Width 1024 gives 127.
        write(Native::LineMirrorXAddrGenLineWidthMinus1Value, w / 8 - 1);
    });
    // The x offset's limit depends on the width, so it is refreshed only after the setter reports
    // success.
    if (done) image.updateXOffsetMaximum();
}

void FgWevWrapperImpl::setXOffset(int32_t xOffset, bool throwOnError) {
    const uint32_t x = asUnsigned(xOffset);
    const bool done = area::applySetter(throwOnError, xOffsetRule(xOffset), shadow.xOffset, xOffset, [&] {
        updateTapSorting(x, asUnsigned(shadow.width.partner()));
        write(Native::Buffer0DramA0XOffset, x);
    });
    if (done) image.updateWidthMaximum();
}

// ---- height and y offset, with the image-trigger geometry ----

void FgWevWrapperImpl::setHeight(int32_t height, bool throwOnError) {
    const uint32_t h = asUnsigned(height);
    area::applySetter(throwOnError, heightRange(height), shadow.height, height, [&] {
        write(Native::Buffer0DramA0YLength, h);
        // The trigger takes y offset, height and mode together, so the two unchanged ones are
        // passed again.
        imgTrigger.updateTriggerHeight(shadow.yOffset.partner(), h, imgTrigger.mode());
    });
}

void FgWevWrapperImpl::setYOffset(int32_t yOffset, bool throwOnError) {
    // The new offset is passed directly rather than read from the shadow, so the result does not
    // depend on when that is updated.
    area::applySetter(throwOnError, yOffsetRange(yOffset), shadow.yOffset, yOffset,
                      [&] { imgTrigger.updateTriggerHeight(yOffset, shadow.height.partner(), imgTrigger.mode()); });
}

} // namespace qoro::wendap
