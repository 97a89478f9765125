// Wendap's applet class: the line-scan gray applet. It is not an area-scan
// applet; it composes the area layer's features it shares (Camera Link,
// timeout, camera simulator, image selector and status, the gray format,
// noise filter and one gray look-up table) over its own shadow groups,
// composes the line-scan layer's features over the layer's groups, and
// keeps its own handlers: the sensor correction switch, the region with its
// tap sorting, and the height and y offset, which rewrite the shared image
// trigger's geometry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/camera_simulator.h"
#include "qoro/area/gray_processing.h"
#include "qoro/area/image_format.h"
#include "qoro/area/image_select_status.h"
#include "qoro/area/lut.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/kept_value.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/tabled_applet.h"
#include "qoro/line_scan/image_trigger.h"
#include "qoro/line_scan/line_scan.h"
#include "qoro/line_scan/shadows.h"
#include "wendap/native_parameters.h"

namespace qoro::wendap {

// The area layer's shadow groups Wendap takes; their start values are the records'.
struct WendapAreaShadows : area::ImageShadows,
                           area::SimulatorShadows,
                           area::ImageSelectShadows,
                           area::LutShadows,
                           area::GrayShadows {};

// Wendap's own value: the sensor correction switch.
struct GrayLineShadows {
    Kept<int32_t> sensorCorrection{};
};

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl> {
public:
    // Width and x offset keep the area layer's region rules
    // (area::kRegionLimit, kRegionStep, kMinimumWidth), whose description
    // maxima Wendap's region uses; the y offset the image trigger's bound
    // (line_scan::kYOffsetMaximum).
    static constexpr uint32_t kMinimumHeight = 2;
    static constexpr uint32_t kMaximumHeight = 0xFFFE;
    // The trigger length of the gated multi-buffer mode: the largest height.
    static constexpr uint32_t kGatedMultiFrameLength = kMaximumHeight;

    FgWevWrapperImpl();

    // Resolves the native ids, then binds the shared features to them by
    // the roles matched in the native table at compile time.
    void resolveNativeParameterIds() override;
    // The simulator's pixel-clock limit and start-up speeds, and the pixel
    // frequency's description maximum.
    void initRuntimeState() override;
    void applyLoadedValues() override {
        cameraSimulator.applyLoadedSettings();
        lut.applyLoadedSettings();
    }

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }
    // The shared features' shadow values, for the stored-value bindings of
    // the shared dispatch rows.
    WendapAreaShadows& storedValues() { return shadow; }

    // ---- Wendap's own handlers (value, throwOnError) ----
    void setSc(int32_t on, bool throwOnError);
    void setWidth(int32_t width, bool throwOnError);
    void setXOffset(int32_t xOffset, bool throwOnError);
    void setHeight(int32_t height, bool throwOnError);
    void setYOffset(int32_t yOffset, bool throwOnError);
    // The region's rules (the records name them): the area layer's for the
    // width and the x offset (qoro/area/image_format.h), with the partner
    // as it stands (Kept::partner); the height's and the y offset's own
    // ranges.
    area::CheckResult widthRange(int32_t width) const { return area::regionWidthRange(static_cast<uint32_t>(width)); }
    area::CheckResult widthRule(int32_t width) const;
    area::CheckResult xOffsetRange(int32_t xOffset) const { return area::regionXOffsetRange(static_cast<uint32_t>(xOffset)); }
    area::CheckResult xOffsetRule(int32_t xOffset) const;
    area::CheckResult heightRange(int32_t height) const;
    area::CheckResult yOffsetRange(int32_t yOffset) const;
    area::CheckResult scRange(int32_t on) const;
    void getSc(void* out) const;

    // Shadow values, by group.
    WendapAreaShadows shadow;
    GrayLineShadows grayLine;
    line_scan::LineTriggerShadows lineTrigger;
    line_scan::ShaftEncoderShadows shaftEncoder;
    line_scan::ImageTriggerShadows imageTrigger;
    line_scan::MirrorShadows mirror;
    line_scan::OutputShadows output;
    area::SimulatorWorkingValues simulator;

    // The shared features, over the groups above; the dispatch table's
    // rows name their setters and getters.
    area::ImageFormat image;
    area::CameraSimulator cameraSimulator;
    area::ImageSelectStatus imageSelect;
    // One gray table.
    area::Lut lut;
    area::GrayProcessing gray;
    // The shared line-scan layer and image trigger over the line-scan
    // groups.
    line_scan::LineScan lineScan;
    line_scan::ImageTrigger imgTrigger;

    // Where the records' handlers and kept members are (parameter_record.h).
    using Homes = homes<&FgWevWrapperImpl::image, &FgWevWrapperImpl::cameraSimulator, &FgWevWrapperImpl::lut,
                        &FgWevWrapperImpl::storedValues, &FgWevWrapperImpl::gray, &FgWevWrapperImpl::lineScan,
                        &FgWevWrapperImpl::imgTrigger, &FgWevWrapperImpl::imageSelect,
                        &FgWevWrapperImpl::lineTrigger, &FgWevWrapperImpl::shaftEncoder,
                        &FgWevWrapperImpl::imageTrigger, &FgWevWrapperImpl::mirror, &FgWevWrapperImpl::output,
                        &FgWevWrapperImpl::grayLine>;

private:
    // The tap sorting's two sizes for the region x offset + width.
    void updateTapSorting(uint32_t xOffset, uint32_t width);
    // Writes a 32-bit value to a native (DMA 0); a runtime failure is thrown.
    void write(Native native, uint32_t value);
};

} // namespace qoro::wendap
