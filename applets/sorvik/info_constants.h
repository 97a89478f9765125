// What Info answers for Sorvik: its texts, fixed numbers and the symbols
// of its enumerations. The two GUIDs also stand in the embedded design
// image (resources/sorvik/sorvik.hap.txt).
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/applet_tables.h"
#include "sorvik/applet_description.h"

namespace qoro::sorvik {

// Query 0x1100 knows exactly the symbols of Sorvik's enumerations.
inline constexpr auto kInfoSymbols = enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);
static_assert(kInfoSymbols.size() == 71, "Sorvik's enumerations name 71 symbols");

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

} // namespace qoro::sorvik
