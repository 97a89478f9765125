// Sorvik's get and set dispatch: one row per standard id it answers and the
// description query, sorted by id, each the projection of the id's record
// for Sorvik's class (its Homes statement says where it keeps each feature
// and shadow group). An id without a row answers -2070.
#pragma once

#include <iterator>

#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"
#include "sorvik/parameter_orders.h"
#include "sorvik/sorvik_applet.h"

namespace qoro::sorvik {

namespace dispatch_rows {
inline constexpr auto kRows = dispatchRowsOf<FgWevWrapperImpl, Records, kRegistryOrder>();
} // namespace dispatch_rows

static_assert(std::size(dispatch_rows::kRows) == 127, "Sorvik answers 126 standard ids and the description query");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::sorvik
