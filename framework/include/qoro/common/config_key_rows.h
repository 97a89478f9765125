// The configuration keys every applet shares, each defined once: the key
// (the parameter's name), how its value is written and read, and what a
// load does with it (KeyLoad; the area layer's keys explain each mode by
// its uses, qoro/area/config_key_rows.h). An applet's key list names the shared keys it has, in its file order,
// next to its layers' keys and its own: common::configKey(FG_TIMEOUT). An
// id without a shared key stops the compilation.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

// A key row whose key is the id's own name.
#define QORO_CONFIG_KEY(name, form, load) \
    ::qoro::ConfigKeyRow { #name, ::qoro::name, ::qoro::ValueForm::form, ::qoro::KeyLoad::load }

namespace qoro::common {

namespace config_keys {

// clang-format off
inline constexpr ConfigKeyRow kShared[] = {
    QORO_CONFIG_KEY(FG_TIMEOUT, Int, StoredThenSet),
};
// clang-format on

} // namespace config_keys

// The shared key of an id, found at compile time.
constexpr ConfigKeyRow configKey(int32_t id) { return rowWithId(config_keys::kShared, id); }

} // namespace qoro::common
