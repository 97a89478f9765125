// The colour plane of a sensor pixel under a Bayer pattern (FG_BAYERINIT):
// 0 blue, 1 green, 2 red. The shading correction picks the sample of a
// three-sample reference pixel, and the line write of the shading access
// the component of a pixel, by this rule.
#pragma once

#include <cstdint>

namespace qoro::area {

// Patterns by FG_BAYERINIT value, each as its 2 x 2 cell (row 0 then row 1,
// left to right): 0 G B / R G, 1 B G / G R, 2 R G / G B, 3 G R / B G.
// A pattern outside 0 to 3 gives 0.
constexpr int32_t bayerColorIndex(uint32_t x, uint32_t y, int32_t pattern) {
    constexpr int32_t kB = 0, kG = 1, kR = 2;
    constexpr int32_t cells[4][4] = {
        {kG, kB, kR, kG},
        {kB, kG, kG, kR},
        {kR, kG, kG, kB},
        {kG, kR, kB, kG},
    };
    if (pattern < 0 || pattern > 3) return 0;
    return cells[pattern][(y & 1u) * 2 + (x & 1u)];
}

static_assert(bayerColorIndex(0, 0, 2) == 2 && bayerColorIndex(1, 0, 2) == 1 &&
                  bayerColorIndex(0, 1, 2) == 1 && bayerColorIndex(1, 1, 2) == 0,
              "pattern 2 is R G / G B");
static_assert(bayerColorIndex(0, 0, 0) == 1 && bayerColorIndex(1, 0, 0) == 0 &&
                  bayerColorIndex(0, 1, 0) == 2 && bayerColorIndex(1, 1, 0) == 1,
              "pattern 0 is G B / R G");

} // namespace qoro::area
