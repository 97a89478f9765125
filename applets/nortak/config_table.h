// Nortak's keys in the port section of a configuration file, in file
// order. A key is the parameter's name. The framerate is saved as its get
// reads it, from the design; the outputs and front outputs are saved but
// never read back; width, camera port, format and the test event are not
// saved. Every key read is stored as read first and then given to its
// setter, so a value the setter rejects stays stored. The timeout's key is
// the framework's (common::configKey).
#pragma once

#include "nortak/registry_table.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// The key is the id's own name.
#define NORTAK_CONFIG_KEY(name, form, load) \
    ConfigKeyRow { #name, name, ValueForm::form, KeyLoad::load }

// clang-format off
inline constexpr ConfigKeyRow kConfigKeys[] = {
    NORTAK_CONFIG_KEY(FG_OUTPUT_SELECT, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_HEIGHT, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_DMA_PERFORMANCE_OUTPUT_MODE, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_DMA_PERFORMANCE_FRAMERATE, Double, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_CAMERA_LINK_CAMTYPE, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_CCSEL0, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_CCSEL1, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_CCSEL2, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_CCSEL3, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_ENABLE_RAM0, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_ENABLE_RAM1, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_ENABLE_RAM2, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_ENABLE_RAM3, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_INJECT_ERRORS_RAM0, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_INJECT_ERRORS_RAM1, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_INJECT_ERRORS_RAM2, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_INJECT_ERRORS_RAM3, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_GPO, Int, NotRead),
    NORTAK_CONFIG_KEY(FG_FRONT_GPO, Int, NotRead),
    NORTAK_CONFIG_KEY(FG_LED_MODE, Int, StoredThenSet),
    NORTAK_CONFIG_KEY(FG_LED_PATTERN, Int, StoredThenSet),
    common::configKey(qoro::FG_TIMEOUT),
};
// clang-format on

#undef NORTAK_CONFIG_KEY

static_assert(sizeof(kConfigKeys) / sizeof(kConfigKeys[0]) == 22, "22 keys are saved");

} // namespace qoro::nortak
