// What Info answers for Teslin: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/teslin/teslin.hap.txt).
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/applet_tables.h"

namespace qoro::teslin {

// Query 0x1100 knows exactly the symbols of Teslin's enumerations.
inline constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_CL_FULL_8_TAP_8_BIT", 308},
    {"FG_CL_FULL_10_TAP_8_BIT", 310},
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"SMODE_UNCHANGED", 0},
    {"SMODE_TAB8_12", 42},
    {"SMODE_TAB10_1", 60},
    {"SMODE_TAB8_23", 53},
    {"SMODE_TAB10_4", 63},
    {"SMODE_TAB8_22", 52},
    {"SMODE_TAB10_3", 62},
    {"FG_FALSE", 0},
    {"FG_TRUE", 1},
    {"CC_EXSYNC", 0},
    {"CC_NOT_EXSYNC", 6},
    {"CC_EXSYNC2", 1},
    {"CC_NOT_EXSYNC2", 7},
    {"CC_STROBEPULSE", 2},
    {"CC_NOT_STROBEPULSE", 8},
    {"CC_GND", 4},
    {"CC_VCC", 5},
    {"TRGINSRC_0", 0},
    {"TRGINSRC_1", 1},
    {"TRGINSRC_2", 2},
    {"TRGINSRC_3", 3},
    {"TRGINSRC_4", 4},
    {"TRGINSRC_5", 5},
    {"TRGINSRC_6", 6},
    {"TRGINSRC_7", 7},
    {"HIGH_ON_ZERO_LOW", 1},
    {"HIGH_ON_ZERO_HIGH", 0},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FILTER_X1", 1},
    {"FILTER_X2", 2},
    {"FILTER_X4", 3},
    {"SOURCE_A", 0},
    {"SOURCE_B", 1},
    {"FG_LOW", 0},
    {"FG_HIGH", 1},
    {"GRABBER_CONTROLLED", 1},
    {"ASYNC_TRIGGER", 2},
    {"GRABBER_CONTROLLED_GATED", 6},
    {"ASYNC_GATED", 5},
    {"FG_APPLY", 1},
    {"TRGINSOFTWARE", -1},
    {"FREE_RUN", 0},
    {"ASYNC_TRIGGER_MULTIFRAME", 8},
    {"ASYNC_GATED_MULTIFRAME", 6},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"GreenLineFollowedByRedBlueLine", 12},
    {"GreenLineFollowedByBlueRedLine", 13},
    {"RedBlueLineFollowedByGreenLine", 10},
    {"BlueRedLineFollowedByGreenLine", 11},
    {"FG_SINGLE", 1},
    {"FG_DOUBLE", 2},
    {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0},
    {"FG_COL24", 2},
    {"FG_LEFT_ALIGNED", 1},
    {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1},
    {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2},
    {"FG_DIAGONAL", 3},
    {"FG_PIXEL_FREQUENCY", 0},
    {"FG_LINERATE", 1},
    {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8},
    {"RISING_EDGE_TRIGGERS_FRAME", 9},
};

inline constexpr int32_t kInfoNumbers[] = {9};

inline constexpr const char* kFirstGuid = "5d2c8e41-3a7f-4b90-b6d1-8e4f0a27c315";
inline constexpr const char* kSecondGuid = "e09b4a73-61d2-4f8c-a5e7-2c9d3b18f640";

inline constexpr InfoConstants kInfo{
    "Corvane with 8 bit image processing (per color component), white balance, and lookup table for one Camera Link FULL configuration Bayer line scan camera (red/blue and green lines).",
    "Corvanes:Line",
    "class=standard,family=acquisition,type=single,sensortype=line,color=Bayer,interface=cl-full",
    "Teslin",
    "3.0.1.3",
    "3.0.1.3.20170807.033818",
    kFirstGuid,
    kSecondGuid,
    1,  // 0x415
    0,  // 0xB00
    1,  // 0xD00
    kInfoNumbers,
    kInfoSymbols,
};

// Sizes of the embedded design image and of the icon, in bytes.
inline constexpr std::size_t kHapImageSize = 8005461;
inline constexpr std::size_t kIconSize = 2551;

} // namespace qoro::teslin
