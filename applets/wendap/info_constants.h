// What Info answers for Wendap: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/wendap/wendap.hap.txt). The description names shading
// and dead-pixel interpolation, which the applet does not offer; the text
// stands as published.
#pragma once

#include <cstdint>

#include "qoro/framework/applet_tables.h"
#include "wendap/applet_description.h"

namespace qoro::wendap {

// Query 0x1100 knows exactly the symbols of Wendap's enumerations.
inline constexpr auto kInfoSymbols = enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);
static_assert(kInfoSymbols.size() == 62, "Wendap's enumerations name 62 symbols");

inline constexpr int32_t kInfoNumbers[] = {2};

inline constexpr const char* kFirstGuid = "8a41c0d7-2e95-4f3b-9c68-71d5e2b04a9f";
inline constexpr const char* kSecondGuid = "c36f5b18-d047-4e2a-8b91-0f4a7c6e3d25";

inline constexpr InfoConstants kInfo{
    "Corvane with 8 bit image processing, shading correction, median noise filter, dead pixel interpolation and lookup table for one Camera Link FULL configuration grayscale line scan camera.",
    "Corvanes:Line",
    "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl-full",
    "Wendap",
    "3.0.2.3",
    "3.0.2.3.20170807.033927",
    kFirstGuid,
    kSecondGuid,
    1,  // 0x415
    0,  // 0xB00
    1,  // 0xD00
    kInfoNumbers,
    kInfoSymbols,
};

} // namespace qoro::wendap
