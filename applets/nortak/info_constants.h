// What Info answers for Nortak: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/nortak/nortak.hap.txt).
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// Exactly the symbols of Nortak's enumerations, in the tree's order.
inline constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_DMA_PERFORMANCE", 257},
    {"FG_CAMERA", 258},
    {"FG_RAM0_DIFFERENCE", 0},
    {"FG_RAM0_ERRORS", 256},
    {"FG_RAM1_DIFFERENCE", 16},
    {"FG_RAM1_ERRORS", 272},
    {"FG_RAM2_DIFFERENCE", 32},
    {"FG_RAM2_ERRORS", 288},
    {"FG_RAM3_DIFFERENCE", 48},
    {"FG_RAM3_ERRORS", 304},
    {"FG_DMA_PERFORMANCE_OFF", 0},
    {"FG_DMA_PERFORMANCE_MAXIMUM", 1},
    {"FG_DMA_PERFORMANCE_CUSTOM_FRAMERATE", 2},
    {"FG_CL_SINGLETAP_8_BIT", 8},
    {"FG_CL_SINGLETAP_10_BIT", 10},
    {"FG_CL_SINGLETAP_12_BIT", 12},
    {"FG_CL_SINGLETAP_14_BIT", 14},
    {"FG_CL_SINGLETAP_16_BIT", 16},
    {"FG_CL_DUALTAP_8_BIT", 108},
    {"FG_CL_DUALTAP_10_BIT", 110},
    {"FG_CL_DUALTAP_12_BIT", 112},
    {"FG_CL_TRIPLETAP_8_BIT", 120},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_GRAY", 3},
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_MANUAL", 0},
    {"FG_COUNTER", 1},
    {"FG_APPLY", 1},
};

inline constexpr int32_t kInfoNumbers[] = {2};

inline constexpr const char* kFirstGuid = "5d2e8b41-c736-4f0a-9e15-7a4c3b9d62f8";
inline constexpr const char* kSecondGuid = "e09a7c63-41b8-4d2e-b5f7-186d0c2a93e4";

inline constexpr InfoConstants kInfo{
    "Nortak Applet: DMA, RAM, Camera Interface, Trigger, IOs, LEDs, Events",
    "Test Applets",
    "class=standard,family=test,type=dual,sensortype=area,color=gray,interface=cl-base",
    "Nortak",
    "3.0.1.1",
    "3.0.1.1.20170807.041824",
    kFirstGuid,
    kSecondGuid,
    0,  // 0x415
    1,  // 0xB00
    0,  // 0xD00
    kInfoNumbers,
    kInfoSymbols,
};

// Sizes of the embedded design image and of the icon, in bytes.
inline constexpr std::size_t kHapImageSize = 7924058;
inline constexpr std::size_t kIconSize = 3220;

} // namespace qoro::nortak
