// What Info answers for Sorvik: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/sorvik/sorvik.hap.txt).
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/applet_tables.h"

namespace qoro::sorvik {

inline constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_CL_FULL_8_TAP_8_BIT", 308},
    {"FG_CL_FULL_10_TAP_8_BIT", 310},
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_GRAY", 3},
    {"FG_LEFT_ALIGNED", 1},
    {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1},
    {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2},
    {"FG_DIAGONAL", 3},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_PIXEL_FREQUENCY", 0},
    {"FG_LINERATE", 1},
    {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8},
    {"RISING_EDGE_TRIGGERS_FRAME", 9},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0},
    {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"FG_MAX_VALUE", 0},
    {"FG_MEAN_VALUE", 1},
    {"FG_MAX_RANGE", 2},
    {"FG_CUSTOM_VALUE", 3},
    {"FG_APPLY", 1},
    {"ATM_GENERATOR", 1},
    {"ATM_EXTERNAL", 2},
    {"ATM_SOFTWARE", 4},
    {"TS_ACTIVE", 0},
    {"TS_ASYNC_STOP", 1},
    {"TS_SYNC_STOP", 2},
    {"TRGINSRC_0", 0},
    {"TRGINSRC_1", 1},
    {"TRGINSRC_2", 2},
    {"TRGINSRC_3", 3},
    {"TRGINSRC_4", 4},
    {"TRGINSRC_5", 5},
    {"TRGINSRC_6", 6},
    {"TRGINSRC_7", 7},
    {"LOW_ACTIVE", 1},
    {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"CC_PULSEGEN0", 0},
    {"CC_PULSEGEN1", 1},
    {"CC_PULSEGEN2", 2},
    {"CC_PULSEGEN3", 3},
    {"CC_GND", 4},
    {"CC_VCC", 5},
    {"CC_NOT_PULSEGEN0", 6},
    {"CC_NOT_PULSEGEN1", 7},
    {"CC_NOT_PULSEGEN2", 8},
    {"CC_NOT_PULSEGEN3", 9},
    {"CC_INPUT_BYPASS", 10},
    {"CC_NOT_INPUT_BYPASS", 11},
    {"PULSEGEN0", 0},
    {"PULSEGEN1", 1},
    {"PULSEGEN2", 2},
    {"PULSEGEN3", 3},
    {"GND", 4},
    {"VCC", 5},
    {"NOT_PULSEGEN0", 6},
    {"NOT_PULSEGEN1", 7},
    {"NOT_PULSEGEN2", 8},
    {"NOT_PULSEGEN3", 9},
    {"INPUT_BYPASS", 10},
    {"NOT_INPUT_BYPASS", 11},
};

inline constexpr int32_t kInfoNumbers[] = {2};

inline constexpr const char* kFirstGuid = "5d2e8f14-6a3b-4c97-b1e0-29f4a7c36d58";
inline constexpr const char* kSecondGuid = "c40b93e7-1f5d-4a26-8e7c-d3a61b9f0e24";

inline constexpr InfoConstants kInfo{
    "Corvane with 8 bit image processing, shading correction, median noise filter, dead pixel interpolation and lookup table for one Camera Link FULL configuration grayscale area scan camera.",
    "Corvanes:Area",
    "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full",
    "Sorvik",
    "3.0.1.3",
    "3.0.1.3.20170807.033703",
    kFirstGuid,
    kSecondGuid,
    1,  // 0x415
    1,  // 0xB00
    1,  // 0xD00
    kInfoNumbers,
    kInfoSymbols,
};

// Sizes of the embedded design image and of the icon, in bytes.
inline constexpr std::size_t kHapImageSize = 7229674;
inline constexpr std::size_t kIconSize = 2857;

} // namespace qoro::sorvik
