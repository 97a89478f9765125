// What Info answers for Nortak: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/nortak/nortak.hap.txt).
#pragma once

#include <cstdint>

#include "nortak/applet_description.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// Query 0x1100 knows exactly the symbols of Nortak's enumerations.
inline constexpr auto kInfoSymbols = enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);
static_assert(kInfoSymbols.size() == 30, "Nortak's enumerations name 30 symbols");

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

} // namespace qoro::nortak
