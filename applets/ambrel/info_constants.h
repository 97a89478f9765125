// What Info answers for Ambrel: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/ambrel/ambrel.hap.txt).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ambrel/applet_description.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::ambrel {

// Query 0x1100 knows exactly the symbols of Ambrel's enumerations.
inline constexpr auto kInfoSymbols = enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);

inline constexpr int32_t kInfoNumbers[] = {8};

inline constexpr const char* kFirstGuid = "3e7a1c52-9b04-4d6f-a8e3-5c2b7f10d946";
inline constexpr const char* kSecondGuid = "b81f6d2a-07c4-4e95-9d3a-61e8f2c4a07b";

inline constexpr InfoConstants kInfo{
    "Corvane with 8 bit image processing (per color component), shading correction, dead pixel interpolation, white balance, and lookup table for one Camera Link FULL configuration Bayer area scan camera.",
    "Corvanes:Area",
    "class=standard,family=acquisition,type=single,sensortype=area,color=Bayer,interface=cl-full",
    "Ambrel",
    "3.0.1.3",
    "3.0.1.3.20170807.033544",
    kFirstGuid,
    kSecondGuid,
    1,  // 0x415
    1,  // 0xB00
    1,  // 0xD00
    kInfoNumbers,
    kInfoSymbols,
};

} // namespace qoro::ambrel
