// The state every area-scan applet shares: the shadow values of the
// standard parameters its handlers work on, the camera simulator's working
// values and the shading coefficient tables. Each area-scan applet derives
// its class from AreaScanApplet and adds its own values (colour or gray
// look-up tables, white balance, noise filter).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qoro/area/camera_simulator.h"
#include "qoro/area/image_format.h"
#include "qoro/area/image_select_status.h"
#include "qoro/area/shadows.h"
#include "qoro/area/trigger_modes.h"
#include "qoro/area/trigger_timing.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro::area {

class AreaScanApplet : public FgWevWrapperCommon {
public:
    explicit AreaScanApplet(const AppletDescription& description)
        : FgWevWrapperCommon(description),
          image(*this, shadow),
          cameraSimulator(*this, shadow, simulator),
          imageSelect(*this, shadow, shadow),
          triggerTiming(*this, shadow),
          triggerModes(*this, shadow, triggerTiming) {}

    const AreaScanShadows& shadows() const { return shadow; }
    bool shadingTablesAllocated() const { return shadingOffsetTable || shadingGainTable; }

    // Resolves the applet's native ids, then binds the features to them.
    void resolveNativeParameterIds() override {
        FgWevWrapperCommon::resolveNativeParameterIds();
        bindFeatures();
    }

protected:
    // Binds each feature's natives by design name from the resolved table
    // (no further runtime look-up). An applet with other names or further
    // features overrides it and calls the base.
    virtual void bindFeatures() {
        image.bind();
        cameraSimulator.bind();
        imageSelect.bind();
        triggerTiming.bind();
        triggerModes.bind();
    }

    AreaScanShadows shadow;
    SimulatorWorkingValues simulator;

public:
    // The features, composed over the shadow groups above; the dispatch
    // table's rows name their setters and getters.
    ImageFormat image;
    CameraSimulator cameraSimulator;
    ImageSelectStatus imageSelect;
    TriggerTiming triggerTiming;
    TriggerModes triggerModes;  // drives triggerTiming's generator control

protected:
    // 8192 x 8192 coefficients each, allocated on first use.
    std::unique_ptr<uint16_t[]> shadingOffsetTable;
    std::unique_ptr<uint16_t[]> shadingGainTable;
};

} // namespace qoro::area
