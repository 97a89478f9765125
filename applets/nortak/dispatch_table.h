// Nortak's get and set dispatch: one row per id of its registry order and
// the description query, sorted by id, each formed from the id's record.
// A writable parameter's row runs its record's setter row through the
// applet's one setter (its get the value kept, except the framerate, whose
// get reads what the design holds) and names the member its setter keeps.
// An id without a row answers -2070.
#pragma once

#include "nortak/nortak_applet.h"
#include "nortak/parameter_orders.h"
#include "nortak/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::nortak {

inline constexpr auto kDispatchRows = dispatchRowsOf<FgWevWrapperImpl, Records, kRegistryOrder>();
static_assert(kDispatchRows.size() == 62, "61 standard parameters and the description query");

inline constexpr auto kDispatchTable = makeDispatchTable(kDispatchRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::nortak
