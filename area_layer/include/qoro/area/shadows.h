// Shadow values of the standard parameters the area-scan handlers share,
// grouped by feature. A feature's header includes this file (not
// area_scan_applet.h, which composes the features).
#pragma once

#include <cstdint>
#include <string>

namespace qoro::area {

// Shadow values of the standard parameters the area-scan handlers share,
// with the values an applet object starts with, grouped by the feature that
// owns them so that an applet which is not an area-scan applet can take the
// groups it uses.

// Image region, format, Camera Link and timeout.
struct ImageShadows {
    int32_t timeout = 1000000;
    int32_t cameraLinkCamType = 308;  // FG_CL_FULL_8_TAP_8_BIT
    int32_t useDval = 1;              // FG_YES
    int32_t width = 1024;
    int32_t height = 1024;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    int32_t format = 2;        // FG_COL24 (gray applets start at FG_GRAY)
    int32_t bitAlignment = 1;  // FG_LEFT_ALIGNED
};

// Camera simulator.
struct SimulatorShadows {
    int32_t simulatorEnable = 0;  // FG_CAMPORT
    int32_t simulatorWidth = 1024;
    int32_t simulatorLineGap = 0;
    int32_t simulatorHeight = 1024;
    int32_t simulatorFrameGap = 0;
    int32_t simulatorPattern = 3;  // FG_DIAGONAL
    int32_t simulatorPatternOffset = 0;
    int32_t simulatorRoll = 1;        // FG_ON
    int32_t simulatorSelectMode = 2;  // FG_FRAMERATE
    double simulatorPixelFrequency = 40.0;  // MHz
    double simulatorLineRate = 10240.0;     // Hz
    double simulatorFrameRate = 10.0;       // Hz
    int32_t simulatorTriggerMode = 0;       // SIMULATION_FREE_RUN
};

// Image selector.
struct ImageSelectShadows {
    int32_t imageSelectPeriod = 1;
    int32_t imageSelect = 0;
};

// Gray processing: the median noise filter.
struct GrayShadows {
    int32_t noiseFilter = 0;  // FG_OFF
};

// Look-up table processing and files.
struct LutShadows {
    int32_t lutType = 3;  // LUT_TYPE_PROCESSING
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset = 0.0;
    double processingGain = 1.0;
    double processingGamma = 1.0;
    int32_t processingInvert = 0;  // FG_OFF
};

// Shading correction.
struct ShadingShadows {
    int32_t shadingEnable = 0;  // FG_OFF
    std::string shadingBlackFileName;
    std::string shadingGrayFileName;
    int32_t shadingGainCorrectionMode = 0;  // FG_MAX_VALUE
    double shadingGainNormalizationValue = 255.0;
    int32_t shadingApplySettings = 1;  // FG_APPLY
};

// Area trigger system: modes, timing, routing and statistics.
struct TriggerShadows {
    int32_t areaTriggerMode = 1;  // ATM_GENERATOR
    int32_t triggerState = 2;     // TS_SYNC_STOP
    double triggerFramesPerSecond = 8.0;
    int32_t triggerExceededPeriodLimitsClear = 1;
    double triggerInDebounce = 1.0;  // microseconds
    int32_t triggerInSource = 0;     // TRGINSRC_0
    int32_t triggerInPolarity = 0;   // HIGH_ACTIVE
    int32_t triggerInDownscale = 1;
    int32_t triggerInDownscalePhase = 0;
    int32_t triggerInBypassSource = 0;  // TRGINSRC_0
    int32_t sendSoftwareTrigger = 1;
    int32_t triggerInStatsPulseCountClear = 1;
    int32_t triggerInStatsMinMaxFrequencyClear = 1;
    int32_t triggerMultiplyPulses = 1;
    int32_t triggerQueueMode = 0;  // FG_OFF

    struct PulseFormGenerator {
        int32_t downscale;
        int32_t downscalePhase;
        double delay;  // microseconds
        double width;  // microseconds
    };
    PulseFormGenerator pulseFormGenerators[4] = {
        {1, 0, 0.0, 4000.0}, {1, 0, 0.0, 4.0}, {1, 0, 0.0, 4.0}, {1, 0, 0.0, 4.0}};

    int32_t triggerCcSelect[4] = {6, 5, 5, 5};                // CC_NOT_PULSEGEN0, CC_VCC ...
    int32_t triggerOutSelect[8] = {6, 7, 5, 5, 5, 5, 5, 5};   // NOT_PULSEGEN0, NOT_PULSEGEN1, VCC ...
    int32_t triggerOutStatsSource = 0;                        // PULSEGEN0
    int32_t triggerOutStatsPulseCountClear = 1;
    int32_t missingCameraFrameResponseClear = 1;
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
