// Everything the framework needs to know of Wendap besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "wendap/catalogue_table.h"
#include "wendap/config_keys_table.h"
#include "wendap/defaults_table.h"
#include "wendap/native_parameters.h"
#include "wendap/registry_table.h"

namespace qoro::wendap {

inline constexpr AppletDescription kDescription{
    "Wendap",
    "Wendap.hap",
    "2.3",
    0,
    kStandardParameters,
    kNativeNames,
    kCatalogue,
    kEventAliases,
    kDefaults,
    kConfigKeys,
};

} // namespace qoro::wendap
