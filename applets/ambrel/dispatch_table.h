// Ambrel's get and set dispatch: one row per standard id it answers and the
// description query, sorted by id, each the projection of the id's record
// for Ambrel's class (its Homes statement says where it keeps each feature
// and shadow group). An id without a row answers -2070.
#pragma once

#include <iterator>

#include "ambrel/ambrel_applet.h"
#include "ambrel/parameter_orders.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::ambrel {

namespace dispatch_rows {
inline constexpr auto kRows = dispatchRowsOf<FgWevWrapperImpl, Records, kRegistryOrder>();
} // namespace dispatch_rows


inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::ambrel
