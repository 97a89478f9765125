// Shadow values of the line-scan parameters (the ones the area layer does
// not hold), grouped by the feature that owns them. A line-scan applet
// keeps one member of each group; the layer's features and dispatch rows
// work on them. Every member is kept by a record's setter: it starts at
// zero here and takes the record's start value when the applet object is
// made (fillKeptMembers, qoro/framework/parameter_record.h).
#pragma once

#include <cstdint>

#include "qoro/framework/kept_value.h"

namespace qoro::line_scan {

// Line trigger and ExSync; times in microseconds.
struct LineTriggerShadows {
    Kept<int32_t> lineTriggerMode{};
    Kept<int32_t> exSyncOn{};
    Kept<int32_t> lineTriggerInSrc{};
    Kept<int32_t> lineTriggerInPolarity{};
    Kept<double> lineTriggerDebouncing{};
    Kept<int32_t> lineDownscale{};
    Kept<int32_t> lineDownscaleInit{};
    Kept<double> linePeriode{};
    Kept<double> lineExposure{};
    Kept<int32_t> exSyncPolarity{};
    Kept<double> lineTriggerDelay{};
};

// Shaft encoder.
struct ShaftEncoderShadows {
    Kept<int32_t> shaftEncoderOn{};
    Kept<int32_t> shaftEncoderMode{};
    Kept<int32_t> shaftEncoderInSrc{};
    Kept<int32_t> shaftEncoderLeading{};
    Kept<int32_t> compensationEnable{};
    // Serves the setter and the configuration load; reads take the
    // design's counter.
    Kept<int32_t> compensationCount{};
};

// Image trigger, flash and software trigger; debouncing in microseconds.
struct ImageTriggerShadows {
    Kept<int32_t> imgTriggerMode{};
    Kept<int32_t> imgTriggerOn{};
    Kept<int32_t> flashOn{};
    Kept<int32_t> imgTriggerAsyncHeight{};
    Kept<int32_t> imgTriggerInSrc{};
    Kept<int32_t> imgTriggerInPolarity{};
    Kept<int32_t> imgTriggerGateDelay{};
    Kept<double> imgTriggerDebouncing{};
    Kept<int32_t> flashPolarity{};
    Kept<int32_t> strobePulseDelay{};
    Kept<int32_t> sendSoftwareTrigger{};
    Kept<int32_t> setSoftwareTrigger{};
};

// Mirroring.
struct MirrorShadows {
    Kept<int32_t> reverseX{};
};

// Digital output and camera control signal mapping.
struct OutputShadows {
    Kept<int32_t> digIoOutput{};
    Kept<int32_t> ccSel0{};
    Kept<int32_t> ccSel1{};
    Kept<int32_t> ccSel2{};
    Kept<int32_t> ccSel3{};
};

} // namespace qoro::line_scan
