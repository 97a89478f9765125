// The design's shading coefficient loader, as the simulated runtime plays
// it: writing "..._LoadCoefficients" makes the design read the two files
// last named in "..._CoefficientFile 0" (offsets) and "..._CoefficientFile 1"
// (gains). Each must be a 16384 x 8192 image of 8-bit samples, one sample
// per pixel, holding 8192 x 8192 little-endian 16-bit entries. What the
// tests may look at afterwards is kept here (see hostrt5_control.h).
#pragma once

#include <cstdint>
#include <string>

namespace qoro::sim {

inline constexpr const char* kCoefficientFileNames[2] = {
    "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0",
    "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1"};
inline constexpr const char* kLoadCoefficientsName = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";

// Reads both files; 0, or SIMRT_ERR_COEFFICIENT_FILE when one is missing or
// malformed (nothing kept changes then). Called with the runtime's lock
// held.
int32_t loadCoefficients(const std::string& offsetFile, const std::string& gainFile);

// Forgets kept entries, watched positions, the mode and the load count.
void resetCoefficients();

} // namespace qoro::sim
