// Nortak's 26 writable parameters as one table that one setter walks
// (FgWevWrapperImpl::setInteger / setRate). A row states the parameter's
// shadow value and the value the object starts with, what it accepts and
// what reaches the design; every setter follows the same contract:
// validate, keep the old value, store, write, put the old value back when
// a write fails (writes made before the failing one stay).
#pragma once

#include <cstddef>
#include <cstdint>

#include "nortak/enum_tables.h"
#include "nortak/native_parameters.h"
#include "nortak/registry_table.h"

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

// What a set writes to the design.
enum class DesignWrite : uint8_t {
    Value,          // the value, to each native of the row in order
    RowIndex,       // the row index of the value in its table (the design's code)
    Flag,           // 1 when the value is 1, else 0
    EventRequest,   // the constant kEventRequest, on every set
    Nothing,        // the value is only stored
    RuntimeValue,   // the runtime's own parameter of the row's id
    Double,         // the value as a double (type code 5)
};

// What the design's event generator takes as a request for one test event.
inline constexpr int32_t kEventRequest = 2;

struct SetterRow {
    int32_t id;
    int32_t NortakShadows::*intShadow;    // null for the double row
    double NortakShadows::*doubleShadow;  // the framerate's; null otherwise
    double initial;                       // the value the object starts with
    EnumTable members;                    // the accepted values, when not empty
    double minimum;                       // else an inclusive range
    double maximum;
    int32_t step;                         // 0, or a grid tested after the range (-7080)
    DesignWrite write;
    Native native;                        // the first native written
    uint8_t nativeCount;                  // natives written, from `native` on
};

constexpr SetterRow memberRow(int32_t id, int32_t NortakShadows::*shadow, int32_t initial,
                              EnumTable members, DesignWrite write, Native native,
                              uint8_t nativeCount = 1) {
    return SetterRow{id, shadow, nullptr, static_cast<double>(initial), members, 0.0, 0.0, 0,
                     write, native, nativeCount};
}

constexpr SetterRow rangeRow(int32_t id, int32_t NortakShadows::*shadow, int32_t initial,
                             int64_t minimum, int64_t maximum, DesignWrite write, Native native,
                             int32_t step = 0) {
    return SetterRow{id, shadow, nullptr, static_cast<double>(initial), EnumTable{},
                     static_cast<double>(minimum), static_cast<double>(maximum), step, write,
                     native, 1};
}

constexpr SetterRow doubleRangeRow(int32_t id, double NortakShadows::*shadow, double initial,
                                   double minimum, double maximum, Native native) {
    return SetterRow{id, nullptr, shadow, initial, EnumTable{}, minimum, maximum, 0,
                     DesignWrite::Double, native, 1};
}

namespace setter_rows {

using S = NortakShadows;
using W = DesignWrite;
using N = Native;

// clang-format off
inline constexpr SetterRow kSetterRows[] = {
    memberRow(FG_OUTPUT_SELECT, &S::outputSelect, 257, kOutputSelectTable, W::Value, N::OutputSelect),
    rangeRow(qoro::FG_WIDTH, &S::width, 1024, 32, 16384, W::Value, N::Width, 32),
    rangeRow(qoro::FG_HEIGHT, &S::height, 1024, 1, 65536, W::Value, N::Height),
    memberRow(FG_DMA_PERFORMANCE_OUTPUT_MODE, &S::dmaPerformanceOutputMode, 1, kDmaPerformanceModeTable, W::Value, N::DmaPerformanceMode),
    doubleRangeRow(FG_DMA_PERFORMANCE_FRAMERATE, &S::dmaPerformanceFramerate, 100.0, 0.931323, 125000000.0, N::DmaPerformanceFramerate),
    memberRow(qoro::FG_CAMERA_LINK_CAMTYPE, &S::cameraLinkCamType, 108, kCameraLinkTypeTable, W::RowIndex, N::PixelFormat),
    rangeRow(FG_CAMERA_PORT, &S::cameraPort, 0, 0, 1, W::Value, N::CameraPort),
    memberRow(FG_CCSEL0, &S::ccSel0, 1, kOnOffTable, W::Value, N::TriggerCc1),
    memberRow(FG_CCSEL1, &S::ccSel1, 1, kOnOffTable, W::Value, N::TriggerCc2),
    memberRow(FG_CCSEL2, &S::ccSel2, 1, kOnOffTable, W::Value, N::TriggerCc3),
    memberRow(FG_CCSEL3, &S::ccSel3, 1, kOnOffTable, W::Value, N::TriggerCc4),
    memberRow(qoro::FG_FORMAT, &S::format, 3, kFormatTable, W::Nothing, N::Count, 0),
    memberRow(FG_ENABLE_RAM0, &S::enableRam0, 1, kYesNoTable, W::Flag, N::EnableRam0),
    memberRow(FG_ENABLE_RAM1, &S::enableRam1, 1, kYesNoTable, W::Flag, N::EnableRam1),
    memberRow(FG_ENABLE_RAM2, &S::enableRam2, 1, kYesNoTable, W::Flag, N::EnableRam2),
    memberRow(FG_ENABLE_RAM3, &S::enableRam3, 1, kYesNoTable, W::Flag, N::EnableRam3),
    memberRow(FG_INJECT_ERRORS_RAM0, &S::injectErrorsRam0, 0, kYesNoTable, W::Value, N::InjectErrorRam0),
    memberRow(FG_INJECT_ERRORS_RAM1, &S::injectErrorsRam1, 0, kYesNoTable, W::Value, N::InjectErrorRam1),
    memberRow(FG_INJECT_ERRORS_RAM2, &S::injectErrorsRam2, 0, kYesNoTable, W::Value, N::InjectErrorRam2),
    memberRow(FG_INJECT_ERRORS_RAM3, &S::injectErrorsRam3, 0, kYesNoTable, W::Value, N::InjectErrorRam3),
    rangeRow(FG_GPO, &S::gpo, 255, 0, 255, W::Value, N::Gpo),
    rangeRow(FG_FRONT_GPO, &S::frontGpo, 15, 0, 15, W::Value, N::FrontGpo),
    memberRow(FG_LED_MODE, &S::ledMode, 0, kLedModeTable, W::Value, N::Led0Source, 4),
    rangeRow(FG_LED_PATTERN, &S::ledPattern, 0, 0, 15, W::Value, N::LedPattern),
    memberRow(FG_GENERATE_TEST_EVENT, &S::generateTestEvent, 1, kApplyTable, W::EventRequest, N::GenerateCallbackEvent),
    rangeRow(qoro::FG_TIMEOUT, &S::timeout, 1000000, 2, 2147483646, W::RuntimeValue, N::Count),
};
// clang-format on

} // namespace setter_rows

using setter_rows::kSetterRows;

inline constexpr std::size_t kSetterCount = sizeof(kSetterRows) / sizeof(kSetterRows[0]);
static_assert(kSetterCount == 26, "Nortak has 26 writable parameters");

// The row of a writable parameter; an id without one stops the compilation.
constexpr const SetterRow& setterRowOf(int32_t id) {
    for (const SetterRow& row : kSetterRows)
        if (row.id == id) return row;
    throw "no setter row for this id";
}

// Every row names exactly one shadow value, and natives within the table.
constexpr bool setterRowsWellFormed() {
    for (const SetterRow& row : kSetterRows) {
        if ((row.intShadow == nullptr) == (row.doubleShadow == nullptr)) return false;
        if ((row.write == DesignWrite::Double) != (row.doubleShadow != nullptr)) return false;
        const bool writesNative = row.write != DesignWrite::Nothing && row.write != DesignWrite::RuntimeValue;
        if (writesNative && (row.nativeCount == 0 ||
                             static_cast<std::size_t>(row.native) + row.nativeCount > kNativeCount))
            return false;
    }
    return true;
}
static_assert(setterRowsWellFormed());

} // namespace qoro::nortak
