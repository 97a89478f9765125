// Everything the framework needs to know of Ambrel besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files. The tables are projections of the records in the
// orders ambrel/parameter_orders.h fixes: the registry in index order, the
// description tree in creation order, the defaults and the keys in
// registry order (the records that write a start value, the records with
// a key), the after-load values at their records' start values.
#pragma once

#include "ambrel/native_parameters.h"
#include "ambrel/parameter_orders.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::ambrel {

inline constexpr auto kStandardParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
inline constexpr auto kDefaults = defaultsOf<Records, kRegistryOrder>();
inline constexpr auto kConfigKeys = configKeysOf<Records, kRegistryOrder>();
inline constexpr auto kAfterLoad = startValuesOf<Records>(kAfterLoadOrder);

// The design events Ambrel also publishes under a name of its own.
inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

inline constexpr AppletDescription kDescription{
    "Ambrel",
    "Ambrel.hap",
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

} // namespace qoro::ambrel
