// Shadow values of the line-scan parameters (the ones the area layer does
// not hold), grouped by the feature that owns them. A line-scan applet
// keeps one member of each group; the layer's features and dispatch rows
// work on them. Every member is kept by a record's setter: it starts at
// zero here and takes the record's start value when the applet object is
// made (fillKeptMembers, qoro/framework/parameter_record.h).
#pragma once

#include <cstdint>

namespace qoro::line_scan {

// Line trigger and ExSync; times in microseconds.
struct LineTriggerShadows {
    int32_t lineTriggerMode{};
    int32_t exSyncOn{};
    int32_t lineTriggerInSrc{};
    int32_t lineTriggerInPolarity{};
    double lineTriggerDebouncing{};
    int32_t lineDownscale{};
    int32_t lineDownscaleInit{};
    double linePeriode{};
    double lineExposure{};
    int32_t exSyncPolarity{};
    double lineTriggerDelay{};
};

// Shaft encoder.
struct ShaftEncoderShadows {
    int32_t shaftEncoderOn{};
    int32_t shaftEncoderMode{};
    int32_t shaftEncoderInSrc{};
    int32_t shaftEncoderLeading{};
    int32_t compensationEnable{};
    // Serves the setter and the configuration load; reads take the
    // design's counter.
    int32_t compensationCount{};
};

// Image trigger, flash and software trigger; debouncing in microseconds.
struct ImageTriggerShadows {
    int32_t imgTriggerMode{};
    int32_t imgTriggerOn{};
    int32_t flashOn{};
    int32_t imgTriggerAsyncHeight{};
    int32_t imgTriggerInSrc{};
    int32_t imgTriggerInPolarity{};
    int32_t imgTriggerGateDelay{};
    double imgTriggerDebouncing{};
    int32_t flashPolarity{};
    int32_t strobePulseDelay{};
    int32_t sendSoftwareTrigger{};
    int32_t setSoftwareTrigger{};
};

// Mirroring.
struct MirrorShadows {
    int32_t reverseX{};
};

// Digital output and camera control signal mapping.
struct OutputShadows {
    int32_t digIoOutput{};
    int32_t ccSel0{};
    int32_t ccSel1{};
    int32_t ccSel2{};
    int32_t ccSel3{};
};

} // namespace qoro::line_scan
