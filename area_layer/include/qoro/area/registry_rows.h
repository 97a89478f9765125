// The registry rows of the area layer's records (name, id, description),
// by id and as one list; see record_projections.h.
#pragma once

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace registry_rows {
inline constexpr auto kShared = projection::rowsOf<
    [](const ParameterFacts& f) { return f.description != nullptr && !common::kAllRecords.has(f.id); },
    [](const ParameterFacts& f) { return registryRowOf(f); }>();
} // namespace registry_rows

constexpr StandardParameter registryRow(int32_t id) { return registryRowOf(projection::factsOf(id)); }

} // namespace qoro::area
