// Everything the framework needs to know of Teslin besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up and for its defaults.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "teslin/catalogue_table.h"
#include "teslin/config_keys_table.h"
#include "teslin/defaults_table.h"
#include "teslin/native_parameters.h"
#include "teslin/registry_table.h"

namespace qoro::teslin {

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
