// Everything the framework needs to know of Ambrel besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files.
#pragma once

#include "ambrel/catalogue_table.h"
#include "ambrel/config_keys_table.h"
#include "ambrel/defaults_table.h"
#include "ambrel/native_parameters.h"
#include "ambrel/registry_table.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::ambrel {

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
