// Everything the framework needs to know of Nortak besides its class: the
// fixed applet name and HAP file, the version string, the load id and the
// constant tables it walks at start-up.
#pragma once

#include "nortak/catalogue_table.h"
#include "nortak/config_table.h"
#include "nortak/defaults_table.h"
#include "nortak/native_parameters.h"
#include "nortak/registry_table.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

inline constexpr AppletDescription kDescription{
    "Nortak",
    "Nortak.hap",
    "1.1",
    0,
    kStandardParameters,
    kNativeNames,
    kCatalogue,
    kEventAliases,
    kDefaults,
    kConfigKeys,
};

} // namespace qoro::nortak
