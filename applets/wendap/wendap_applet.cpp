#include "wendap/wendap_applet.h"

#include "qoro/area/native_access.h"
#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/parameter_walkers.h"
#include "qoro/framework/standard_ids.h"
#include "wendap/dispatch_table.h"
#include "wendap/enum_tables.h"

namespace qoro::wendap {

namespace {

// The design names of the image selector's natives where the line-scan
// designs name them differently from the area-scan designs.
constexpr area::NativeBinding<area::ImageSelectNative>::Names kImageSelectNatives = {
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",
    "Device1_Process1_Trigger_InputStatus_Status",
};

// Image-trigger modes (FG_IMGTRIGGERMODE) and what the design's trigger
// makes of them.
constexpr int32_t kFreeRun = enumValue(kImageTriggerModeTable, "FREE_RUN");
constexpr int32_t kAsyncTrigger = enumValue(kImageTriggerModeTable, "ASYNC_TRIGGER");
constexpr int32_t kAsyncTriggerMultiFrame = enumValue(kImageTriggerModeTable, "ASYNC_TRIGGER_MULTIFRAME");
constexpr int32_t kAsyncGated = enumValue(kImageTriggerModeTable, "ASYNC_GATED");
constexpr int32_t kAsyncGatedMultiFrame = enumValue(kImageTriggerModeTable, "ASYNC_GATED_MULTIFRAME");

// The design's trigger modes: free run, one image per trigger, gated.
constexpr uint32_t kDesignFreeRun = 0;
constexpr uint32_t kDesignTriggered = 1;
constexpr uint32_t kDesignGated = 2;

uint32_t designTriggerMode(int32_t mode) {
    if (mode == kAsyncTrigger || mode == kAsyncTriggerMultiFrame) return kDesignTriggered;
    if (mode == kAsyncGated || mode == kAsyncGatedMultiFrame) return kDesignGated;
    return kDesignFreeRun;
}

// The image-trigger input parameters, writable only while a trigger mode
// is selected.
constexpr int32_t kTriggerInputIds[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY,
                                        FG_IMGTRIGGERDEBOUNCING};

constexpr uint32_t asUnsigned(int32_t value) { return static_cast<uint32_t>(value); }

} // namespace

WendapAreaShadows::WendapAreaShadows() {
    format = area::kFormatGray;
    simulatorSelectMode = enumValue(kSimulatorSpeedModeTable, "FG_LINERATE");
}

FgWevWrapperImpl::FgWevWrapperImpl()
    : FgWevWrapperCommon(kDescription),
      image(*this, shadow),
      cameraSimulator(*this, shadow, simulator),
      imageSelect(*this, shadow, shadow),
      lut(*this, shadow, 1),
      gray(*this, shadow.format, shadow, lut),
      lineScan(*this, lineTrigger, shaftEncoder) {
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable, kCameraLinkTypeTable};
    cameraSimulator.rules = area::SimulatorRules{kImageSourceTable, kSimulatorPatternTable, kOnOffTable,
                                                 kSimulatorSpeedModeTable, kSimulatorTriggerModeTable};
}

void FgWevWrapperImpl::resolveNativeParameterIds() {
    FgWevWrapperCommon::resolveNativeParameterIds();
    image.bind();
    cameraSimulator.bind();
    imageSelect.bind(kImageSelectNatives);
    lut.bind(area::kGrayLutNativeNames);
    gray.bind();
    lineScan.bind();
}

void FgWevWrapperImpl::initRuntimeState() {
    try {
        cameraSimulator.initWorkingGeometry(kSimulatorWorkingWidth, kSimulatorWorkingHeight);
        cameraSimulator.initPixelClockLimit();
        cameraSimulator.initPixelFrequencyMaximum();
        cameraSimulator.initCachedFrameRate();
    } catch (...) {
        // Start-up goes on with the defaults.
    }
}

void FgWevWrapperImpl::applyDefaults() { applyDefaultValues(*this, kDispatchTable, kDescription.defaults); }

void FgWevWrapperImpl::dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) {
    dispatchSetParameter(*this, kDispatchTable, id, value, dmaPort, type);
}

void FgWevWrapperImpl::dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) {
    dispatchGetParameter(*this, kDispatchTable, id, value, dmaPort, type);
}

bool FgWevWrapperImpl::loadParameters(Fg_ConfigFileParser& parser) {
    return loadConfigKeys(*this, kDispatchTable, kDescription.configKeys, kDescription.afterLoad, parser);
}

bool FgWevWrapperImpl::saveParameters(Fg_ConfigFileParser& parser) {
    return saveConfigKeys(*this, kDispatchTable, kDescription.configKeys, parser);
}

void FgWevWrapperImpl::write(Native native, uint32_t value) {
    area::writeNative(*this, native, &value, 0, FG_VALUE_TYPE_UINT32, true);
}

// ---- sensor correction ----

void FgWevWrapperImpl::setSc(int32_t on, bool throwOnError) {
    area::applySetter(throwOnError, area::checkMember(kOnOffTable, on), grayLine.sensorCorrection, on,
                      [&] { write(Native::TapSortingEnableSelectSource, asUnsigned(on)); });
}

void FgWevWrapperImpl::getSc(void* out) const { area::getCached(grayLine.sensorCorrection, out); }

// ---- region and tap sorting ----

void FgWevWrapperImpl::updateTapSorting(uint32_t xOffset, uint32_t width) {
    const uint32_t size = width + xOffset;
    write(Native::TapSortingSizeScaleWidthDiv64ScaleFactor, size >> 6);
    write(Native::TapSortingWidthDiv8XLength, size >> 3);
}

// The partner bounds are computed in 64 bits: a partner stored out of range
// by a configuration load makes the bound negative and rejects every value,
// instead of wrapping to a bound that lets a region past the buffer through.
void FgWevWrapperImpl::setWidth(int32_t width, bool throwOnError) {
    const uint32_t w = asUnsigned(width);
    const area::CheckResult check = area::firstFailure({
        area::checkRangeSigned(w, kMinimumWidth, kRegionLimit - shadow.xOffset),
        area::checkStep(w, kRegionStep),
    });
    const bool done = area::applySetter(throwOnError, check, shadow.width, width, [&] {
        updateTapSorting(asUnsigned(shadow.xOffset), w);
        write(Native::Buffer0DramA0XLength, w);
        write(Native::LineMirrorXMemoryMem0XLength, w / 8);
        write(Native::LineMirrorXAddrGenLineWidthMinus1Value, w / 8 - 1);
    });
    if (done) image.updateXOffsetMaximum();
}

void FgWevWrapperImpl::setXOffset(int32_t xOffset, bool throwOnError) {
    const uint32_t x = asUnsigned(xOffset);
    const area::CheckResult check = area::firstFailure({
        area::checkRangeSigned(x, 0, kRegionLimit - shadow.width),
        area::checkStep(x, kRegionStep),
    });
    const bool done = area::applySetter(throwOnError, check, shadow.xOffset, xOffset, [&] {
        updateTapSorting(x, asUnsigned(shadow.width));
        write(Native::Buffer0DramA0XOffset, x);
    });
    if (done) image.updateWidthMaximum();
}

// ---- height, y offset and the image-trigger geometry ----

void FgWevWrapperImpl::updateTriggerHeight(uint32_t yOffset, uint32_t height, int32_t mode) {
    uint32_t length = 0;
    if (mode == kFreeRun || mode == kAsyncTrigger || mode == kAsyncGated)
        length = height;
    else if (mode == kAsyncGatedMultiFrame)
        length = kGatedMultiFrameLength;
    else if (mode == kAsyncTriggerMultiFrame)
        length = asUnsigned(imageTrigger.imgTriggerAsyncHeight);
    else
        throw static_cast<int>(FG_OUT_OF_RANGE);
    write(Native::TriggerTriggerYOffset, 0);
    write(Native::TriggerTriggerYLength, length);
    write(Native::TriggerTriggerYOffset, yOffset);
    write(Native::ImageHeight, height);
}

void FgWevWrapperImpl::setHeight(int32_t height, bool throwOnError) {
    const uint32_t h = asUnsigned(height);
    area::applySetter(throwOnError, area::checkRangeUnsigned(height, kMinimumHeight, kMaximumHeight), shadow.height,
                      height, [&] {
                          write(Native::Buffer0DramA0YLength, h);
                          updateTriggerHeight(asUnsigned(shadow.yOffset), h, imageTrigger.imgTriggerMode);
                      });
}

void FgWevWrapperImpl::setYOffset(int32_t yOffset, bool throwOnError) {
    area::applySetter(throwOnError, area::checkRangeUnsigned(yOffset, 0, kMaximumYOffset), shadow.yOffset, yOffset,
                      [&] {
                          updateTriggerHeight(asUnsigned(yOffset), asUnsigned(shadow.height),
                                              imageTrigger.imgTriggerMode);
                      });
}

void FgWevWrapperImpl::setImgTriggerMode(int32_t mode, bool throwOnError) {
    area::applySetter(throwOnError, area::checkMember(kImageTriggerModeTable, mode), imageTrigger.imgTriggerMode,
                      mode, [&] {
                          const int32_t inputAccess =
                              mode != kFreeRun ? area::kAccessReadWrite : area::kAccessReadOnly;
                          for (int32_t id : kTriggerInputIds) area::setNodeAccess(*this, id, inputAccess);
                          area::setNodeAccess(*this, FG_IMGTRIGGER_ASYNC_HEIGHT,
                                              mode == kAsyncTriggerMultiFrame ? area::kAccessReadWrite
                                                                              : area::kAccessReadOnly);
                          write(Native::TriggerTriggerImgTriggerMode, designTriggerMode(mode));
                          write(Native::TriggerTriggerMaxGatedHeight, mode == kAsyncGatedMultiFrame ? 1u : 0u);
                          updateTriggerHeight(asUnsigned(shadow.yOffset), asUnsigned(shadow.height), mode);
                      });
}

void FgWevWrapperImpl::setImgTriggerAsyncHeight(int32_t height, bool throwOnError) {
    area::applySetter(throwOnError, area::checkRangeUnsigned(height, kMinimumAsyncHeight, kMaximumAsyncHeight),
                      imageTrigger.imgTriggerAsyncHeight, height, [&] {
                          if (imageTrigger.imgTriggerMode != kAsyncTriggerMultiFrame) return;
                          write(Native::TriggerTriggerYOffset, 0);
                          write(Native::TriggerTriggerYLength, asUnsigned(height));
                          write(Native::TriggerTriggerYOffset, asUnsigned(shadow.yOffset));
                      });
}

} // namespace qoro::wendap
