// Nortak's 26 writable parameters as one table. A row is the parameter's
// setter row (the area layer's simple setters, setter_rows.h: what it
// accepts and what reaches the design), the shadow value it keeps and the
// value the object starts with; FgWevWrapperImpl::setInteger and setRate
// run a row through the one setter contract: validate, keep the old value,
// store, write, put the old value back when a write fails (writes made
// before the failing one stay).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "nortak/enum_tables.h"
#include "nortak/native_parameters.h"
#include "nortak/registry_table.h"
#include "qoro/area/setter_rows.h"

namespace qoro::nortak {

// The shadow values of the writable parameters. Each starts at its row's
// initial value (set by the constructor from the table).
struct NortakShadows {
    int32_t outputSelect;
    int32_t width;
    int32_t height;
    int32_t dmaPerformanceOutputMode;
    double dmaPerformanceFramerate;
    int32_t cameraLinkCamType;
    int32_t cameraPort;
    int32_t ccSel0;
    int32_t ccSel1;
    int32_t ccSel2;
    int32_t ccSel3;
    int32_t format;
    int32_t enableRam0;
    int32_t enableRam1;
    int32_t enableRam2;
    int32_t enableRam3;
    int32_t injectErrorsRam0;
    int32_t injectErrorsRam1;
    int32_t injectErrorsRam2;
    int32_t injectErrorsRam3;
    int32_t gpo;
    int32_t frontGpo;
    int32_t ledMode;
    int32_t ledPattern;
    int32_t generateTestEvent;
    int32_t timeout;
};

// What the design's event generator takes as a request for one test event
// (the one value the parameter accepts, FG_APPLY).
inline constexpr int32_t kEventRequest = 2;
inline constexpr area::NativeCode kEventRequestCodes[] = {{1, kEventRequest}};

// A writable parameter: its setter row (what it accepts and what reaches
// the design), the shadow value its setter keeps and the value the object
// starts with.
struct WritableParameter {
    area::SetterRow<Native> setter;
    int32_t NortakShadows::*intShadow;    // null for the double row
    double NortakShadows::*doubleShadow;  // the framerate's; null otherwise
    double initial;
};

constexpr WritableParameter withShadow(area::SetterRow<Native> setter, int32_t NortakShadows::*shadow,
                                       int32_t initial) {
    return WritableParameter{setter, shadow, nullptr, static_cast<double>(initial)};
}

constexpr WritableParameter withShadow(area::SetterRow<Native> setter, double NortakShadows::*shadow,
                                       double initial) {
    return WritableParameter{setter, nullptr, shadow, initial};
}

namespace setter_rows {

using S = NortakShadows;
using N = Native;
using area::memberSetter;
using area::rangeSetter;

// clang-format off
inline constexpr WritableParameter kWritableParameters[] = {
    withShadow(memberSetter(FG_OUTPUT_SELECT, kOutputSelectTable, N::OutputSelect), &S::outputSelect, 257),
    withShadow(rangeSetter(qoro::FG_WIDTH, 32, 16384, N::Width).onGrid(32), &S::width, 1024),
    withShadow(rangeSetter(qoro::FG_HEIGHT, 1, 65536, N::Height), &S::height, 1024),
    withShadow(memberSetter(FG_DMA_PERFORMANCE_OUTPUT_MODE, kDmaPerformanceModeTable, N::DmaPerformanceMode), &S::dmaPerformanceOutputMode, 1),
    withShadow(rangeSetter(FG_DMA_PERFORMANCE_FRAMERATE, 0.931323, 125000000.0, N::DmaPerformanceFramerate), &S::dmaPerformanceFramerate, 100.0),
    // The design takes the type's row index.
    withShadow(memberSetter(qoro::FG_CAMERA_LINK_CAMTYPE, kCameraLinkTypeTable, N::PixelFormat).asRowIndex(), &S::cameraLinkCamType, 108),
    withShadow(rangeSetter(FG_CAMERA_PORT, 0, 1, N::CameraPort), &S::cameraPort, 0),
    withShadow(memberSetter(FG_CCSEL0, kOnOffTable, N::TriggerCc1), &S::ccSel0, 1),
    withShadow(memberSetter(FG_CCSEL1, kOnOffTable, N::TriggerCc2), &S::ccSel1, 1),
    withShadow(memberSetter(FG_CCSEL2, kOnOffTable, N::TriggerCc3), &S::ccSel2, 1),
    withShadow(memberSetter(FG_CCSEL3, kOnOffTable, N::TriggerCc4), &S::ccSel3, 1),
    withShadow(area::keptSetter<N>(qoro::FG_FORMAT, kFormatTable), &S::format, 3),
    // Yes and No are 1 and 0: the enable flag as it is.
    withShadow(memberSetter(FG_ENABLE_RAM0, kYesNoTable, N::EnableRam0), &S::enableRam0, 1),
    withShadow(memberSetter(FG_ENABLE_RAM1, kYesNoTable, N::EnableRam1), &S::enableRam1, 1),
    withShadow(memberSetter(FG_ENABLE_RAM2, kYesNoTable, N::EnableRam2), &S::enableRam2, 1),
    withShadow(memberSetter(FG_ENABLE_RAM3, kYesNoTable, N::EnableRam3), &S::enableRam3, 1),
    withShadow(memberSetter(FG_INJECT_ERRORS_RAM0, kYesNoTable, N::InjectErrorRam0), &S::injectErrorsRam0, 0),
    withShadow(memberSetter(FG_INJECT_ERRORS_RAM1, kYesNoTable, N::InjectErrorRam1), &S::injectErrorsRam1, 0),
    withShadow(memberSetter(FG_INJECT_ERRORS_RAM2, kYesNoTable, N::InjectErrorRam2), &S::injectErrorsRam2, 0),
    withShadow(memberSetter(FG_INJECT_ERRORS_RAM3, kYesNoTable, N::InjectErrorRam3), &S::injectErrorsRam3, 0),
    withShadow(rangeSetter(FG_GPO, 0, 255, N::Gpo), &S::gpo, 255),
    withShadow(rangeSetter(FG_FRONT_GPO, 0, 15, N::FrontGpo), &S::frontGpo, 15),
    // One mode for the four LEDs.
    withShadow(memberSetter(FG_LED_MODE, kLedModeTable, N::Led0Source).toNatives(4), &S::ledMode, 0),
    withShadow(rangeSetter(FG_LED_PATTERN, 0, 15, N::LedPattern), &S::ledPattern, 0),
    // Every set asks for one event.
    withShadow(memberSetter(FG_GENERATE_TEST_EVENT, kApplyTable, N::GenerateCallbackEvent).through(kEventRequestCodes), &S::generateTestEvent, 1),
    withShadow(area::runtimeSetter<N>(qoro::FG_TIMEOUT, 2, 2147483646), &S::timeout, 1000000),
};
// clang-format on

} // namespace setter_rows

using setter_rows::kWritableParameters;

inline constexpr std::size_t kWritableCount = std::size(kWritableParameters);
static_assert(kWritableCount == 26, "Nortak has 26 writable parameters");

// The writable parameter of an id; an id without one stops the compilation.
constexpr const WritableParameter& writableOf(int32_t id) {
    for (const WritableParameter& p : kWritableParameters)
        if (p.setter.id == id) return p;
    throw "no writable parameter of this id";
}

// Every setter row in its form, each id once, and every parameter keeps
// exactly one shadow value, a double only with a range written as it is.
constexpr bool writableParametersWellFormed() {
    for (std::size_t i = 0; i < kWritableCount; ++i) {
        const WritableParameter& p = kWritableParameters[i];
        if (!area::setterRowWellFormed(p.setter)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kWritableParameters[j].setter.id == p.setter.id) return false;
        if ((p.intShadow == nullptr) == (p.doubleShadow == nullptr)) return false;
        if (p.doubleShadow && !area::setterRowTakesDouble(p.setter))
            return false;
    }
    return true;
}
static_assert(writableParametersWellFormed());

} // namespace qoro::nortak
