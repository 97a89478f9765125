// What a design file holds, counted as an applet publishes it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "design.h"

namespace qoro::test {

// The design's native parameters that are not arrays: the "DPXA_"
// parameters an applet publishes with QORO_ENABLE_DPXA on. A file that
// does not load counts -1, which no registry shows.
inline int32_t scalarParametersOf(const char* designFile) {
    qoro::sim::Design design;
    std::string error;
    if (!qoro::sim::loadDesignFile(designFile, design, error)) return -1;
    return static_cast<int32_t>(std::count_if(design.parameters.begin(), design.parameters.end(),
                                              [](const qoro::sim::Parameter& p) { return !p.isArray(); }));
}

} // namespace qoro::test
