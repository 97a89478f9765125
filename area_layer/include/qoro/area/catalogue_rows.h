// The description-tree nodes of the area layer's records, by id and as one
// list; see record_projections.h.
#pragma once

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace catalogue_rows {
inline constexpr auto kShared = projection::rowsOf<[](const ParameterFacts& f) { return f.node.type != NodeType::None; },
                                                   [](const ParameterFacts& f) { return catalogueRowOf(f); }>();
} // namespace catalogue_rows

constexpr CatalogueRow catalogueRow(int32_t id) { return catalogueRowOf(projection::factsOf(id)); }

} // namespace qoro::area
