// Nortak's keys in the port section of a configuration file, in file
// order. A key is the parameter's name; its kind (integer or double)
// follows from the parameter's setter row. The framerate is saved as the
// design holds it; the outputs and front outputs are saved but never read
// back; width, camera port, format and the test event are not saved.
#pragma once

#include <cstdint>

#include "nortak/registry_table.h"

namespace qoro::nortak {

enum class SavedFrom : uint8_t {
    Shadow,  // the stored value
    Design,  // the design's current value of the parameter's native
};

enum class OnLoad : uint8_t {
    StoreAndApply,  // first pass stores it, second pass calls the setter
    NotRead,
};

struct ConfigKeyRow {
    int32_t id;
    SavedFrom savedFrom;
    OnLoad onLoad;
};

namespace config_rows {

constexpr ConfigKeyRow stored(int32_t id) { return {id, SavedFrom::Shadow, OnLoad::StoreAndApply}; }

// clang-format off
inline constexpr ConfigKeyRow kConfigKeys[] = {
    stored(FG_OUTPUT_SELECT),
    stored(qoro::FG_HEIGHT),
    stored(FG_DMA_PERFORMANCE_OUTPUT_MODE),
    {FG_DMA_PERFORMANCE_FRAMERATE, SavedFrom::Design, OnLoad::StoreAndApply},
    stored(qoro::FG_CAMERA_LINK_CAMTYPE),
    stored(FG_CCSEL0),
    stored(FG_CCSEL1),
    stored(FG_CCSEL2),
    stored(FG_CCSEL3),
    stored(FG_ENABLE_RAM0),
    stored(FG_ENABLE_RAM1),
    stored(FG_ENABLE_RAM2),
    stored(FG_ENABLE_RAM3),
    stored(FG_INJECT_ERRORS_RAM0),
    stored(FG_INJECT_ERRORS_RAM1),
    stored(FG_INJECT_ERRORS_RAM2),
    stored(FG_INJECT_ERRORS_RAM3),
    {FG_GPO, SavedFrom::Shadow, OnLoad::NotRead},
    {FG_FRONT_GPO, SavedFrom::Shadow, OnLoad::NotRead},
    stored(FG_LED_MODE),
    stored(FG_LED_PATTERN),
    stored(qoro::FG_TIMEOUT),
};
// clang-format on

} // namespace config_rows

using config_rows::kConfigKeys;

static_assert(sizeof(kConfigKeys) / sizeof(kConfigKeys[0]) == 22, "22 keys are saved");

} // namespace qoro::nortak
