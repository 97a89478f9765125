// Shadow values of the standard parameters the area-scan handlers share,
// grouped by feature. A feature's header includes this file (not
// area_scan_applet.h, which composes the features).
#pragma once

#include <cstdint>
#include <string>

#include "qoro/area/area_values.h"
#include "qoro/framework/kept_value.h"

namespace qoro::area {

// Shadow values of the standard parameters the area-scan handlers share,
// grouped by the feature that owns them so that an applet which is not an
// area-scan applet can take the groups it uses. Each holds what its get
// answers and the value in effect (qoro/framework/kept_value.h). The
// members the records' setters keep start at zero here and take the
// records' start values when the applet object is made (fillKeptMembers,
// qoro/framework/parameter_record.h); the others start at their own.

// Image region, format, Camera Link and timeout.
struct ImageShadows {
    Kept<int32_t> timeout{};
    Kept<int32_t> cameraLinkCamType{};
    Kept<int32_t> useDval{};
    Kept<int32_t> width{};
    Kept<int32_t> height{};
    Kept<int32_t> xOffset{};
    Kept<int32_t> yOffset{};
    Kept<int32_t> format{};
    Kept<int32_t> bitAlignment{};
};

// Camera simulator.
struct SimulatorShadows {
    Kept<int32_t> simulatorEnable{};
    Kept<int32_t> simulatorWidth{};
    Kept<int32_t> simulatorLineGap{};
    Kept<int32_t> simulatorHeight{};
    Kept<int32_t> simulatorFrameGap{};
    Kept<int32_t> simulatorPattern{};
    Kept<int32_t> simulatorPatternOffset{};
    Kept<int32_t> simulatorRoll{};
    Kept<int32_t> simulatorSelectMode{};
    Kept<double> simulatorPixelFrequency{};  // MHz
    Kept<double> simulatorLineRate{};        // Hz
    Kept<double> simulatorFrameRate{};       // Hz
    Kept<int32_t> simulatorTriggerMode{};
};

// Image selector.
struct ImageSelectShadows {
    Kept<int32_t> imageSelectPeriod{};
    Kept<int32_t> imageSelect{};
};

// Gray processing: the median noise filter.
struct GrayShadows {
    Kept<int32_t> noiseFilter{};
};

// Look-up table processing and files.
struct LutShadows {
    Kept<int32_t> lutType{};
    Kept<std::string> lutCustomFile;
    Kept<std::string> lutSaveFile;
    Kept<double> processingOffset{};
    Kept<double> processingGain{};
    Kept<double> processingGamma{};
    Kept<int32_t> processingInvert{};
};

// Shading correction.
struct ShadingShadows {
    Kept<int32_t> shadingEnable{};
    Kept<std::string> shadingBlackFileName;
    Kept<std::string> shadingGrayFileName;
    Kept<int32_t> shadingGainCorrectionMode{};
    Kept<double> shadingGainNormalizationValue{};
    Kept<int32_t> shadingApplySettings{};
};

// Area trigger system: modes, timing, routing and statistics.
struct TriggerShadows {
    Kept<int32_t> areaTriggerMode{};
    Kept<int32_t> triggerState{};
    Kept<double> triggerFramesPerSecond{};
    Kept<int32_t> triggerExceededPeriodLimitsClear{kApply};
    Kept<double> triggerInDebounce{};  // microseconds
    Kept<int32_t> triggerInSource{};
    Kept<int32_t> triggerInPolarity{};
    Kept<int32_t> triggerInDownscale{};
    Kept<int32_t> triggerInDownscalePhase{};
    Kept<int32_t> triggerInBypassSource{};
    Kept<int32_t> sendSoftwareTrigger{1};
    Kept<int32_t> triggerInStatsPulseCountClear{};
    Kept<int32_t> triggerInStatsMinMaxFrequencyClear{kApply};
    Kept<int32_t> triggerMultiplyPulses{};
    Kept<int32_t> triggerQueueMode{};

    struct PulseFormGenerator {
        Kept<int32_t> downscale{};
        Kept<int32_t> downscalePhase{};
        Kept<double> delay{};  // microseconds
        Kept<double> width{};  // microseconds
    };
    PulseFormGenerator pulseFormGenerators[4]{};

    Kept<int32_t> triggerCcSelect[4]{};
    Kept<int32_t> triggerOutSelect[8]{};
    Kept<int32_t> triggerOutStatsSource{};
    Kept<int32_t> triggerOutStatsPulseCountClear{kApply};
    Kept<int32_t> missingCameraFrameResponseClear{kApply};
};

struct AreaScanShadows : ImageShadows,
                         SimulatorShadows,
                         ImageSelectShadows,
                         LutShadows,
                         ShadingShadows,
                         TriggerShadows {};

// Values of the camera simulator the post-initialisation sets before
// anything reads them: the pixel-clock limit, and the speeds the object
// starts with (the start values of the speeds' kept members).
struct SimulatorWorkingValues {
    double pixelClockLimit = 0.0;
    double startPixelFrequency = 0.0;
    double startLineRate = 0.0;
    double startFrameRate = 0.0;
};

} // namespace qoro::area
