// The accepted values of Nortak's enumerated parameters, each row
// (display text, value, symbolic name) in the order the description tree
// lists them. The setters accept exactly these values.
#pragma once

#include "qoro/common/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// Which image reaches the DMA output: 16 * n the difference image of RAM
// n, 256 + 16 * n its error image. Listed with the generator and the
// camera first, which is not the order of the values.
inline constexpr EnumTableRow kOutputSelectTable[] = {
    {"DMA Performance", 257, "FG_DMA_PERFORMANCE"},
    {"Camera", 258, "FG_CAMERA"},
    {"RAM 0 Difference", 0, "FG_RAM0_DIFFERENCE"},
    {"RAM 0 Errors", 256, "FG_RAM0_ERRORS"},
    {"RAM 1 Difference", 16, "FG_RAM1_DIFFERENCE"},
    {"RAM 1 Errors", 272, "FG_RAM1_ERRORS"},
    {"RAM 2 Difference", 32, "FG_RAM2_DIFFERENCE"},
    {"RAM 2 Errors", 288, "FG_RAM2_ERRORS"},
    {"RAM 3 Difference", 48, "FG_RAM3_DIFFERENCE"},
    {"RAM 3 Errors", 304, "FG_RAM3_ERRORS"},
};

// The output select whose camera status comes from the camera itself.
inline constexpr int32_t kOutputSelectCamera = 258;

inline constexpr EnumTableRow kDmaPerformanceModeTable[] = {
    {"DMA Performance Off", 0, "FG_DMA_PERFORMANCE_OFF"},
    {"DMA Performance Maximum", 1, "FG_DMA_PERFORMANCE_MAXIMUM"},
    {"DMA Performance Custom Framerate", 2, "FG_DMA_PERFORMANCE_CUSTOM_FRAMERATE"},
};

// The design takes a camera type as its row index here (0 to 8).
inline constexpr EnumTableRow kCameraLinkTypeTable[] = {
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
};

// The switches and the gray output format every applet may take.
using common::kApplyTable;
using common::kOnOffTable;
using common::kYesNoTable;
inline constexpr EnumTable kFormatTable{common::kGrayFormatTable};

inline constexpr EnumTableRow kLedModeTable[] = {
    {"Manual", 0, "FG_MANUAL"},
    {"Counter", 1, "FG_COUNTER"},
};

} // namespace qoro::nortak
