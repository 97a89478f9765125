// The configuration keys of the area layer's records, by id and as one
// list; see record_projections.h.
#pragma once

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace config_keys {
inline constexpr auto kShared = projection::rowsOf<[](const ParameterFacts& f) { return f.key != KeyLoad::None; },
                                                   [](const ParameterFacts& f) { return configKeyRowOf(f); }>();
} // namespace config_keys

constexpr ConfigKeyRow configKey(int32_t id) { return configKeyRowOf(projection::factsOf(id)); }

} // namespace qoro::area
