// What Nortak's writable parameters keep, and the codes one of them
// writes. Each is a setter row of the area layer
// (qoro/area/setter_row_handler.h), run by the applet itself.
#pragma once

#include <cstdint>

#include "qoro/area/setter_rows.h"
#include "qoro/framework/kept_value.h"

namespace qoro::nortak {

// The values the setters keep. The framework's start values of the
// records fill them when the object is made.
struct NortakShadows {
    Kept<int32_t> outputSelect{};
    Kept<int32_t> width{};
    Kept<int32_t> height{};
    Kept<int32_t> dmaPerformanceOutputMode{};
    Kept<double> dmaPerformanceFramerate{};
    Kept<int32_t> cameraLinkCamType{};
    Kept<int32_t> cameraPort{};
    Kept<int32_t> ccSel0{};
    Kept<int32_t> ccSel1{};
    Kept<int32_t> ccSel2{};
    Kept<int32_t> ccSel3{};
    Kept<int32_t> format{};
    Kept<int32_t> enableRam0{};
    Kept<int32_t> enableRam1{};
    Kept<int32_t> enableRam2{};
    Kept<int32_t> enableRam3{};
    Kept<int32_t> injectErrorsRam0{};
    Kept<int32_t> injectErrorsRam1{};
    Kept<int32_t> injectErrorsRam2{};
    Kept<int32_t> injectErrorsRam3{};
    Kept<int32_t> gpo{};
    Kept<int32_t> frontGpo{};
    Kept<int32_t> ledMode{};
    Kept<int32_t> ledPattern{};
    Kept<int32_t> generateTestEvent{};
    Kept<int32_t> timeout{};
};

// What the design's event generator takes as a request for one test event
// (the one value the parameter accepts, FG_APPLY).
inline constexpr int32_t kEventRequest = 2;
inline constexpr area::NativeCode kEventRequestCodes[] = {{1, kEventRequest}};

} // namespace qoro::nortak
