// Everything the framework needs to know of Teslin besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files. The tables are projections of the records in the
// orders teslin/parameter_orders.h fixes: the registry in index order, the
// description tree in creation order, the defaults and the keys in
// registry order (the records that write a start value, the records with
// a key). A configuration load sets nothing once it has read every key.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "teslin/native_parameters.h"
#include "teslin/parameter_orders.h"

namespace qoro::teslin {

inline constexpr auto kStandardParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
inline constexpr auto kDefaults = defaultsOf<Records, kRegistryOrder>();
inline constexpr auto kConfigKeys = configKeysOf<Records, kRegistryOrder>();

// The design event Teslin also publishes under a name of its own.
inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

inline constexpr AppletDescription kDescription{
    "Teslin",
    "Teslin.hap",
    "1.3",
    0,
    kStandardParameters,
    kNativeNames,
    kCatalogue,
    kEventAliases,
    kDefaults,
    kConfigKeys,
};

} // namespace qoro::teslin
