// Everything the framework needs to know of Sorvik besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up, for its defaults and for its
// configuration files.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "sorvik/catalogue_table.h"
#include "sorvik/config_keys_table.h"
#include "sorvik/defaults_table.h"
#include "sorvik/native_parameters.h"
#include "sorvik/registry_table.h"

namespace qoro::sorvik {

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
