// What Info answers for Teslin: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/teslin/teslin.hap.txt).
#pragma once

#include <cstdint>

#include "qoro/framework/applet_tables.h"
#include "teslin/applet_description.h"

namespace qoro::teslin {

// Query 0x1100 knows exactly the symbols of Teslin's enumerations.
inline constexpr auto kInfoSymbols = enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);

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

} // namespace qoro::teslin
