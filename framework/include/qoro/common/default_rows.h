// The start-up defaults every applet shares, each defined once: the value
// a parameter's setter receives (throwOnError clear) after the
// post-initialisation. Every value is the constructor's value of the member
// the setter keeps, so the defaults carry the object's starting state to
// the board. An applet's list names the shared defaults it has, in its
// setting order, next to its layers' and its own:
// common::defaultValue(FG_TIMEOUT). The output format starts gray here; the
// colour applets' start is the area layer's. An id without a shared default
// stops the compilation.
#pragma once

#include "qoro/common/enum_tables.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::common {

namespace default_rows {

// clang-format off
inline constexpr DefaultRow kShared[] = {
    defaultInt(FG_TIMEOUT, 1000000),
    defaultInt(FG_FORMAT, enumValue(kGrayFormatTable, "FG_GRAY")),
};
// clang-format on

} // namespace default_rows

// The shared default of an id, found at compile time.
constexpr DefaultRow defaultValue(int32_t id) { return rowWithId(default_rows::kShared, id); }

} // namespace qoro::common
