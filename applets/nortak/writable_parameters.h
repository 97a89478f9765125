// What Nortak's writable parameters keep, and the codes one of them
// writes. Each is a setter row of the area layer
// (qoro/area/setter_row_handler.h), run by the applet itself.
#pragma once

#include <cstdint>

#include "qoro/area/setter_rows.h"

namespace qoro::nortak {

// The values the setters keep. The framework's start values of the
// records fill them when the object is made.
struct NortakShadows {
    int32_t outputSelect{};
    int32_t width{};
    int32_t height{};
    int32_t dmaPerformanceOutputMode{};
    double dmaPerformanceFramerate{};
    int32_t cameraLinkCamType{};
    int32_t cameraPort{};
    int32_t ccSel0{};
    int32_t ccSel1{};
    int32_t ccSel2{};
    int32_t ccSel3{};
    int32_t format{};
    int32_t enableRam0{};
    int32_t enableRam1{};
    int32_t enableRam2{};
    int32_t enableRam3{};
    int32_t injectErrorsRam0{};
    int32_t injectErrorsRam1{};
    int32_t injectErrorsRam2{};
    int32_t injectErrorsRam3{};
    int32_t gpo{};
    int32_t frontGpo{};
    int32_t ledMode{};
    int32_t ledPattern{};
    int32_t generateTestEvent{};
    int32_t timeout{};
};

// What the design's event generator takes as a request for one test event
// (the one value the parameter accepts, FG_APPLY).
inline constexpr int32_t kEventRequest = 2;
inline constexpr area::NativeCode kEventRequestCodes[] = {{1, kEventRequest}};

} // namespace qoro::nortak
