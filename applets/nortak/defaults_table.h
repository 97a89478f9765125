// The settings start-up brings the design to: the setters of these
// parameters run in this order with the value the object starts with
// (its setter row's initial value) and without reporting failures. The
// camera port, the outputs and the front outputs are not among them:
// nothing reaches their natives at start-up. The test event's setter asks
// the design for one event at every start-up.
#pragma once

#include <cstdint>

#include "nortak/registry_table.h"

namespace qoro::nortak {

inline constexpr int32_t kDefaultOrder[] = {
    FG_OUTPUT_SELECT,
    qoro::FG_WIDTH,
    qoro::FG_HEIGHT,
    FG_DMA_PERFORMANCE_OUTPUT_MODE,
    FG_DMA_PERFORMANCE_FRAMERATE,
    qoro::FG_CAMERA_LINK_CAMTYPE,
    FG_CCSEL0,
    FG_CCSEL1,
    FG_CCSEL2,
    FG_CCSEL3,
    qoro::FG_FORMAT,
    FG_ENABLE_RAM0,
    FG_ENABLE_RAM1,
    FG_ENABLE_RAM2,
    FG_ENABLE_RAM3,
    FG_INJECT_ERRORS_RAM0,
    FG_INJECT_ERRORS_RAM1,
    FG_INJECT_ERRORS_RAM2,
    FG_INJECT_ERRORS_RAM3,
    FG_LED_MODE,
    FG_LED_PATTERN,
    FG_GENERATE_TEST_EVENT,
    qoro::FG_TIMEOUT,
};

static_assert(sizeof(kDefaultOrder) / sizeof(kDefaultOrder[0]) == 23, "23 start-up settings");

} // namespace qoro::nortak
