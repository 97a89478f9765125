// Teslin's applet class: the line-scan Bayer colour applet. It is not an
// area-scan applet (no shading, no area trigger); it composes the area
// layer's features it shares (region and format values, Camera Link,
// timeout, camera simulator, image selector and status, colour look-up
// tables) over its own shadow groups, composes the line-scan layer's
// features over the layer's groups, and keeps its own handlers beside them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/camera_simulator.h"
#include "qoro/area/image_format.h"
#include "qoro/area/image_select_status.h"
#include "qoro/area/lut.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/tabled_applet.h"
#include "qoro/line_scan/image_trigger.h"
#include "qoro/line_scan/line_scan.h"
#include "qoro/line_scan/shadows.h"
#include "teslin/applet_description.h"
#include "teslin/native_parameters.h"
#include "teslin/own_handlers.h"

namespace qoro::teslin {

// The area layer's shadow groups Teslin takes; their start values are the records'.
struct TeslinAreaShadows : area::ImageShadows,
                           area::SimulatorShadows,
                           area::ImageSelectShadows,
                           area::LutShadows {};

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl> {
public:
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
    TeslinAreaShadows& storedValues() { return shadow; }

    // Shadow values, by group.
    TeslinAreaShadows shadow;
    SensorShadows sensor;
    ColourShadows colour;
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
    // Red, green and blue tables.
    area::Lut lut;
    // The shared line-scan layer and image trigger, and Teslin's own
    // handlers.
    line_scan::LineScan lineScan;
    line_scan::ImageTrigger imgTrigger;
    LineScanColour own;

    // Where the records' handlers and kept members are (parameter_record.h).
    using Homes = homes<&FgWevWrapperImpl::image, &FgWevWrapperImpl::cameraSimulator, &FgWevWrapperImpl::lut,
                        &FgWevWrapperImpl::storedValues, &FgWevWrapperImpl::lineScan, &FgWevWrapperImpl::imgTrigger,
                        &FgWevWrapperImpl::imageSelect,
                        &FgWevWrapperImpl::lineTrigger, &FgWevWrapperImpl::shaftEncoder,
                        &FgWevWrapperImpl::imageTrigger, &FgWevWrapperImpl::mirror, &FgWevWrapperImpl::output,
                        &FgWevWrapperImpl::own, &FgWevWrapperImpl::sensor, &FgWevWrapperImpl::colour>;
};

} // namespace qoro::teslin
