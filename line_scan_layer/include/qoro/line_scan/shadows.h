// Shadow values of the line-scan parameters (the ones the area layer does
// not hold), grouped by the feature that owns them, with the values an
// applet object starts with. A line-scan applet keeps one member of each
// group; the layer's features and dispatch rows work on them.
#pragma once

#include <cstdint>

namespace qoro::line_scan {

// Line trigger and ExSync; times in microseconds.
struct LineTriggerShadows {
    int32_t lineTriggerMode = 1;  // GRABBER_CONTROLLED
    int32_t exSyncOn = 1;         // FG_ON
    int32_t lineTriggerInSrc = 1;
    int32_t lineTriggerInPolarity = 0;  // HIGH_ON_ZERO_HIGH
    double lineTriggerDebouncing = 0.112;
    int32_t lineDownscale = 1;
    int32_t lineDownscaleInit = 1;
    double linePeriode = 200.0;
    double lineExposure = 19.0;
    int32_t exSyncPolarity = 1;  // FG_HIGH
    double lineTriggerDelay = 0.0;
};

// Shaft encoder.
struct ShaftEncoderShadows {
    int32_t shaftEncoderOn = 0;  // FG_OFF
    int32_t shaftEncoderMode = 1;  // FILTER_X1
    int32_t shaftEncoderInSrc = 2;
    int32_t shaftEncoderLeading = 0;  // SOURCE_A
    int32_t compensationEnable = 1;   // FG_ON
    // Serves the setter and the configuration load; reads take the
    // design's counter.
    int32_t compensationCount = 0;
};

// Image trigger, flash and software trigger; debouncing in microseconds.
struct ImageTriggerShadows {
    int32_t imgTriggerMode = 0;  // FREE_RUN
    int32_t imgTriggerOn = 1;    // FG_ON
    int32_t flashOn = 1;         // FG_ON
    int32_t imgTriggerAsyncHeight = 1024;
    int32_t imgTriggerInSrc = 0;
    int32_t imgTriggerInPolarity = 0;  // HIGH_ON_ZERO_HIGH
    int32_t imgTriggerGateDelay = 0;
    double imgTriggerDebouncing = 0.112;
    int32_t flashPolarity = 1;  // FG_HIGH
    int32_t strobePulseDelay = 0;
    int32_t sendSoftwareTrigger = 1;  // FG_APPLY
    int32_t setSoftwareTrigger = 0;   // FG_LOW
};

// Mirroring.
struct MirrorShadows {
    int32_t reverseX = 0;  // FG_FALSE
};

// Digital output and camera control signal mapping.
struct OutputShadows {
    int32_t digIoOutput = 3;
    int32_t ccSel0 = 0;  // CC_EXSYNC
    int32_t ccSel1 = 5;  // CC_VCC
    int32_t ccSel2 = 5;
    int32_t ccSel3 = 5;
};

} // namespace qoro::line_scan
