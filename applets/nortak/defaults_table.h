// The settings start-up brings the design to: the setters of these
// parameters run in this order, each with the value the object starts with
// (its setter row's initial value) and without reporting failures. The
// timeout's and the output format's rows are the framework's
// (common::defaultValue), which start where those setter rows do. The
// camera port, the outputs and the front outputs are not among them:
// nothing reaches their natives at start-up. The test event's setter asks
// the design for one event at every start-up.
#pragma once

#include <cstdint>

#include "nortak/registry_table.h"
#include "nortak/setter_table.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// The default of a writable parameter: its starting value.
constexpr DefaultRow startingValueOf(int32_t id) {
    const WritableParameter& p = writableOf(id);
    return p.doubleShadow ? defaultDouble(id, p.initial)
                          : defaultInt(id, static_cast<int32_t>(p.initial));
}

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    startingValueOf(FG_OUTPUT_SELECT),
    startingValueOf(qoro::FG_WIDTH),
    startingValueOf(qoro::FG_HEIGHT),
    startingValueOf(FG_DMA_PERFORMANCE_OUTPUT_MODE),
    startingValueOf(FG_DMA_PERFORMANCE_FRAMERATE),
    startingValueOf(qoro::FG_CAMERA_LINK_CAMTYPE),
    startingValueOf(FG_CCSEL0),
    startingValueOf(FG_CCSEL1),
    startingValueOf(FG_CCSEL2),
    startingValueOf(FG_CCSEL3),
    common::defaultValue(qoro::FG_FORMAT),
    startingValueOf(FG_ENABLE_RAM0),
    startingValueOf(FG_ENABLE_RAM1),
    startingValueOf(FG_ENABLE_RAM2),
    startingValueOf(FG_ENABLE_RAM3),
    startingValueOf(FG_INJECT_ERRORS_RAM0),
    startingValueOf(FG_INJECT_ERRORS_RAM1),
    startingValueOf(FG_INJECT_ERRORS_RAM2),
    startingValueOf(FG_INJECT_ERRORS_RAM3),
    startingValueOf(FG_LED_MODE),
    startingValueOf(FG_LED_PATTERN),
    startingValueOf(FG_GENERATE_TEST_EVENT),
    common::defaultValue(qoro::FG_TIMEOUT),
};
// clang-format on

static_assert(sizeof(kDefaults) / sizeof(kDefaults[0]) == 23, "23 start-up settings");

} // namespace qoro::nortak
