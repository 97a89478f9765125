// Shadow values of the standard parameters the area-scan handlers share,
// grouped by feature. A feature's header includes this file (not
// area_scan_applet.h, which composes the features).
#pragma once

#include <cstdint>
#include <string>

#include "qoro/area/area_values.h"

namespace qoro::area {

// Shadow values of the standard parameters the area-scan handlers share,
// with the values an applet object starts with, grouped by the feature that
// owns them so that an applet which is not an area-scan applet can take the
// groups it uses.

// Image region, format, Camera Link and timeout.
struct ImageShadows {
    int32_t timeout = 1000000;
    int32_t cameraLinkCamType = kCameraLinkFull8Tap8Bit;
    int32_t useDval = kYes;
    int32_t width = 1024;
    int32_t height = 1024;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    int32_t format = kFormatCol24;  // gray applets start at FG_GRAY
    int32_t bitAlignment = kLeftAligned;
};

// Camera simulator.
struct SimulatorShadows {
    int32_t simulatorEnable = kSimulatorFromCameraPort;
    int32_t simulatorWidth = 1024;
    int32_t simulatorLineGap = 0;
    int32_t simulatorHeight = 1024;
    int32_t simulatorFrameGap = 0;
    int32_t simulatorPattern = kPatternDiagonal;
    int32_t simulatorPatternOffset = 0;
    int32_t simulatorRoll = kOn;
    int32_t simulatorSelectMode = kSelectByFrameRate;
    double simulatorPixelFrequency = 40.0;  // MHz
    double simulatorLineRate = 10240.0;     // Hz
    double simulatorFrameRate = 10.0;       // Hz
    int32_t simulatorTriggerMode = kSimulationFreeRun;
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
    int32_t lutType = kLutTypeProcessing;
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset = 0.0;
    double processingGain = 1.0;
    double processingGamma = 1.0;
    int32_t processingInvert = kOff;
};

// Shading correction. The members the records' setters keep start at the
// records' start values (fillKeptMembers, qoro/framework/parameter_record.h).
struct ShadingShadows {
    int32_t shadingEnable;
    std::string shadingBlackFileName;
    std::string shadingGrayFileName;
    int32_t shadingGainCorrectionMode;
    double shadingGainNormalizationValue;
    int32_t shadingApplySettings;
};

// Area trigger system: modes, timing, routing and statistics. The members
// the records' setters keep start at the records' start values; the
// others, which no record keeps, at their own.
struct TriggerShadows {
    int32_t areaTriggerMode;
    int32_t triggerState;
    double triggerFramesPerSecond;
    int32_t triggerExceededPeriodLimitsClear = kApply;
    double triggerInDebounce;  // microseconds
    int32_t triggerInSource;
    int32_t triggerInPolarity;
    int32_t triggerInDownscale;
    int32_t triggerInDownscalePhase;
    int32_t triggerInBypassSource;
    int32_t sendSoftwareTrigger = 1;
    int32_t triggerInStatsPulseCountClear;
    int32_t triggerInStatsMinMaxFrequencyClear = kApply;
    int32_t triggerMultiplyPulses;
    int32_t triggerQueueMode;

    struct PulseFormGenerator {
        int32_t downscale;
        int32_t downscalePhase;
        double delay;  // microseconds
        double width;  // microseconds
    };
    PulseFormGenerator pulseFormGenerators[4];

    int32_t triggerCcSelect[4];
    int32_t triggerOutSelect[8];
    int32_t triggerOutStatsSource;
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
