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
#include "qoro/area/shading.h"
#include "qoro/area/shading_access.h"
#include "qoro/area/shadows.h"
#include "qoro/area/trigger_modes.h"
#include "qoro/area/trigger_timing.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// Where the roles of the features every area-scan applet takes stand in
// its native table.
struct AreaScanRoles {
    NativeRoles<ImageNative> image;
    NativeRoles<SimulatorNative> cameraSimulator;
    NativeRoles<ImageSelectNative> imageSelect;
    NativeRoles<TriggerTimingNative> triggerTiming;
    NativeRoles<TriggerModesNative> triggerModes;
    NativeRoles<ShadingNative> shading;
};

// The roles matched by the features' design names in an applet's table
// (keep the result in a constexpr variable: a role the table lacks stops
// the compilation).
constexpr AreaScanRoles areaScanRolesIn(Table<const char*> nativeNames) {
    return AreaScanRoles{
        nativeRolesIn(nativeNames, kImageNativeNames),
        nativeRolesIn(nativeNames, kSimulatorNativeNames),
        nativeRolesIn(nativeNames, kImageSelectNativeNames),
        nativeRolesIn(nativeNames, kTriggerTimingNativeNames),
        nativeRolesIn(nativeNames, kTriggerModesNativeNames),
        nativeRolesIn(nativeNames, kShadingNativeNames),
    };
}

class AreaScanApplet : public FgWevWrapperCommon {
public:
    // roles: a constant that lives as long as the program.
    AreaScanApplet(const AppletDescription& description, const AreaScanRoles& roles)
        : FgWevWrapperCommon(description),
          featureRoles(roles),
          image(*this, shadow),
          cameraSimulator(*this, shadow, simulator),
          imageSelect(*this, shadow, shadow),
          triggerTiming(*this, shadow),
          triggerModes(*this, shadow, triggerTiming),
          shading(*this, shadow, shadingOffsetTable, shadingGainTable),
          shadingAccess(shading) {}

    const AreaScanShadows& shadows() const { return shadow; }
    // The members the setters keep, for the dispatch rows' stored-value
    // bindings: a configuration load stores the file's values here as read.
    AreaScanShadows& storedValues() { return shadow; }

    // The post-initialisation, run once at start-up after the description
    // tree. Its steps run in order inside one guard that swallows every
    // failure, so a failing step skips the rest and start-up goes on with
    // the defaults.
    void initRuntimeState() override;
    void applyLoadedValues() override {
        cameraSimulator.applyLoadedSettings();
        shading.applyLoadedSettings();
    }
    bool shadingTablesAllocated() const { return shadingOffsetTable || shadingGainTable; }

    // The shading access operations, run under the applet lock that the
    // shading exports hold for each call.
    ShadingHandle* allocShading(int32_t set, int32_t dmaPort) override {
        return shadingAccess.allocShading(set, dmaPort);
    }
    int32_t freeShading(ShadingHandle* handle) override { return shadingAccess.freeShading(handle); }
    int32_t shadGetAccess(ShadingHandle* handle) override { return shadingAccess.getAccess(handle); }
    int32_t shadSetSubValueLine(ShadingHandle* handle, int32_t x, int32_t component, float sub) override {
        return shadingAccess.setSubValueLine(handle, x, component, sub);
    }
    int32_t shadSetMultValueLine(ShadingHandle* handle, int32_t x, int32_t component, float mult) override {
        return shadingAccess.setMultValueLine(handle, x, component, mult);
    }
    int32_t shadSetFixedPatternNoiseLine(ShadingHandle* handle, int32_t x, int32_t component,
                                         int32_t on) override {
        return shadingAccess.setFixedPatternNoiseLine(handle, x, component, on);
    }
    int32_t shadGetMaxLine(ShadingHandle* handle) override { return shadingAccess.getMaxLine(handle); }
    int32_t shadWriteActLine(ShadingHandle* handle, int32_t line) override {
        return shadingAccess.writeActLine(handle, line);
    }
    int32_t shadFreeAccess(ShadingHandle* handle) override { return shadingAccess.freeAccess(handle); }

    // Resolves the applet's native ids, then binds the features to them.
    void resolveNativeParameterIds() override {
        FgWevWrapperCommon::resolveNativeParameterIds();
        bindFeatures();
    }

protected:
    // Step 5 of the post-initialisation: the pattern a colour applet's
    // design starts from; a gray applet has none.
    virtual void initAppliedPattern() {}

    // Binds each feature's roles to the ids resolved for the table (no
    // further runtime look-up). An applet with further features overrides
    // it and calls the base.
    virtual void bindFeatures() {
        image.bind(featureRoles.image);
        cameraSimulator.bind(featureRoles.cameraSimulator);
        imageSelect.bind(featureRoles.imageSelect);
        triggerTiming.bind(featureRoles.triggerTiming);
        triggerModes.bind(featureRoles.triggerModes);
        shading.bind(featureRoles.shading);
    }

    // Where the features' roles stand in the applet's native table.
    const AreaScanRoles& featureRoles;

    AreaScanShadows shadow{};
    SimulatorWorkingValues simulator;

    // 8192 x 8192 coefficients each, allocated on first use.
    std::unique_ptr<uint16_t[]> shadingOffsetTable;
    std::unique_ptr<uint16_t[]> shadingGainTable;

public:
    // The features, composed over the shadow groups above; the dispatch
    // table's rows name their setters and getters.
    ImageFormat image;
    CameraSimulator cameraSimulator;
    ImageSelectStatus imageSelect;
    TriggerTiming triggerTiming;
    TriggerModes triggerModes;  // drives triggerTiming's generator control
    Shading shading;
    ShadingAccess shadingAccess;

    // Where the records' handlers and kept members live: the features and
    // the shadow groups (qoro/framework/parameter_record.h). A derived
    // applet adds its own with Homes::with.
    using Homes = homes<&AreaScanApplet::image, &AreaScanApplet::cameraSimulator, &AreaScanApplet::imageSelect,
                        &AreaScanApplet::triggerTiming, &AreaScanApplet::triggerModes, &AreaScanApplet::shading,
                        &AreaScanApplet::storedValues>;
};

} // namespace qoro::area
