// Everything the framework needs to know of Nortak besides its class: the
// fixed applet name and HAP file, the version string, the load id, the
// design events it also publishes under a name of its own and the
// projections of its records in its orders, which it walks at start-up.
#pragma once

#include "nortak/native_parameters.h"
#include "nortak/parameter_orders.h"
#include "nortak/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::nortak {

inline constexpr auto kStandardParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
// The settings start-up brings the design to, each through its setter
// without reporting failures; the camera port, the outputs and the front
// outputs are not among them.
inline constexpr auto kDefaults = defaultsOf<Records, kRegistryOrder>();
// The port section of a configuration file, in file order; a key is the
// parameter's name.
inline constexpr auto kConfigKeys = configKeysOf<Records, kRegistryOrder>();

static_assert(kDefaults.size() == 23, "23 start-up settings");
static_assert(kConfigKeys.size() == 22, "22 keys are saved");

// The design's overflow and test events under Nortak's names. The test
// event's design name begins with "Device0_": that is its name in the design.
inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Camera_Overflow_Overflow", "FG_EVENT_OVERFLOW"},
    {"Device0_Process1_Event_Event_Event0", "FG_EVENT_TEST"},
};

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
    kAfterLoad,
};

} // namespace qoro::nortak
