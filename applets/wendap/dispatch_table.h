// Wendap's get and set dispatch: one row per standard id it answers and the
// description query, sorted by id, each the projection of the id's record
// for Wendap's class (its Homes statement says where it keeps each feature
// and shadow group; the region's records bind Wendap's setters and the
// area layer's getters themselves). An id without a row answers -2070.
#pragma once

#include <iterator>

#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"
#include "wendap/parameter_orders.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {

namespace dispatch_rows {
inline constexpr auto kRows = dispatchRowsOf<FgWevWrapperImpl, Records, kRegistryOrder>();
} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::wendap
