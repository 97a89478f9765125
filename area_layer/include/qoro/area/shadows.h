// Shadow values of the standard parameters the area-scan handlers share,
// grouped by feature. A feature's header includes this file (not
// area_scan_applet.h, which composes the features).
#pragma once

#include <cstdint>
#include <string>

#include "qoro/area/area_values.h"

namespace qoro::area {

// Shadow values of the standard parameters the area-scan handlers share,
// grouped by the feature that owns them so that an applet which is not an
// area-scan applet can take the groups it uses. The members the records'
// setters keep start at zero here and take the records' start values when
// the applet object is made (fillKeptMembers,
// qoro/framework/parameter_record.h); the others start at their own.

// Image region, format, Camera Link and timeout.
struct ImageShadows {
    int32_t timeout{};
    int32_t cameraLinkCamType{};
    int32_t useDval{};
    int32_t width{};
    int32_t height{};
    int32_t xOffset{};
    int32_t yOffset{};
    int32_t format{};
    int32_t bitAlignment{};
};

// Camera simulator.
struct SimulatorShadows {
    int32_t simulatorEnable{};
    int32_t simulatorWidth{};
    int32_t simulatorLineGap{};
    int32_t simulatorHeight{};
    int32_t simulatorFrameGap{};
    int32_t simulatorPattern{};
    int32_t simulatorPatternOffset{};
    int32_t simulatorRoll{};
    int32_t simulatorSelectMode{};
    double simulatorPixelFrequency{};  // MHz
    double simulatorLineRate{};        // Hz
    double simulatorFrameRate{};       // Hz
    int32_t simulatorTriggerMode{};
};

// Image selector.
struct ImageSelectShadows {
    int32_t imageSelectPeriod{};
    int32_t imageSelect{};
};

// Gray processing: the median noise filter.
struct GrayShadows {
    int32_t noiseFilter{};
};

// Look-up table processing and files.
struct LutShadows {
    int32_t lutType{};
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset{};
    double processingGain{};
    double processingGamma{};
    int32_t processingInvert{};
};

// Shading correction.
struct ShadingShadows {
    int32_t shadingEnable{};
    std::string shadingBlackFileName;
    std::string shadingGrayFileName;
    int32_t shadingGainCorrectionMode{};
    double shadingGainNormalizationValue{};
    int32_t shadingApplySettings{};
};

// Area trigger system: modes, timing, routing and statistics.
struct TriggerShadows {
    int32_t areaTriggerMode{};
    int32_t triggerState{};
    double triggerFramesPerSecond{};
    int32_t triggerExceededPeriodLimitsClear = kApply;
    double triggerInDebounce{};  // microseconds
    int32_t triggerInSource{};
    int32_t triggerInPolarity{};
    int32_t triggerInDownscale{};
    int32_t triggerInDownscalePhase{};
    int32_t triggerInBypassSource{};
    int32_t sendSoftwareTrigger = 1;
    int32_t triggerInStatsPulseCountClear{};
    int32_t triggerInStatsMinMaxFrequencyClear = kApply;
    int32_t triggerMultiplyPulses{};
    int32_t triggerQueueMode{};

    struct PulseFormGenerator {
        int32_t downscale{};
        int32_t downscalePhase{};
        double delay{};  // microseconds
        double width{};  // microseconds
    };
    PulseFormGenerator pulseFormGenerators[4]{};

    int32_t triggerCcSelect[4]{};
    int32_t triggerOutSelect[8]{};
    int32_t triggerOutStatsSource{};
    int32_t triggerOutStatsPulseCountClear = kApply;
    int32_t missingCameraFrameResponseClear = kApply;
};

struct AreaScanShadows : ImageShadows,
                         SimulatorShadows,
                         ImageSelectShadows,
                         LutShadows,
                         ShadingShadows,
                         TriggerShadows {};

// Working values of the camera simulator, set by the post-initialisation
// before anything reads them.
struct SimulatorWorkingValues {
    int32_t width = 0;
    int32_t lineGap = 0;
    int32_t height = 0;
    int32_t frameGap = 0;
    double pixelClockLimit = 0.0;
    double frameRate = 0.0;
};

} // namespace qoro::area
