// Everything the framework needs to know of Sorvik besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files. The tables are projections of the records in the
// orders sorvik/parameter_orders.h fixes: the registry in index order, the
// description tree in creation order, the defaults and the keys in
// registry order (the records that write a start value, the records with
// a key), the after-load values at their records' start values.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "sorvik/native_parameters.h"
#include "sorvik/parameter_orders.h"

namespace qoro::sorvik {

inline constexpr auto kStandardParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
inline constexpr auto kDefaults = defaultsOf<Records, kRegistryOrder>();
inline constexpr auto kConfigKeys = configKeysOf<Records, kRegistryOrder>();
inline constexpr auto kAfterLoad = startValuesOf<Records>(kAfterLoadOrder);

static_assert(kStandardParameters.size() == 126, "Sorvik offers 126 standard parameters");
static_assert(kDefaults.size() == 62, "Sorvik sets 62 defaults");
static_assert(kConfigKeys.size() == 80, "Sorvik saves 80 keys");

// The design events Sorvik also publishes under a name of its own.
inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

inline constexpr AppletDescription kDescription{
    "Sorvik",
    "Sorvik.hap",
    "1.3",
    0,
    kStandardParameters,
    kNativeNames,
    kCatalogue,
    kEventAliases,
    kDefaults,
    kConfigKeys,
    kAfterLoad,
};

} // namespace qoro::sorvik
