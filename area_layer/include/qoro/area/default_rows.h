// The start-up defaults of the area layer's records (the start values the
// defaults write), by id and as one list; see record_projections.h.
#pragma once

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace default_rows {
inline constexpr auto kShared = projection::rowsOf<[](const ParameterFacts& f) { return f.start.written; },
                                                   [](const ParameterFacts& f) { return defaultRowOf(f); }>();
} // namespace default_rows

constexpr DefaultRow defaultValue(int32_t id) {
    const ParameterFacts f = projection::factsOf(id);
    if (!f.start.written) throw "the area layer's record of this id writes no default";
    return defaultRowOf(f);
}

} // namespace qoro::area
