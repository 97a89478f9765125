// Sorvik's own records: the dead-pixel interpolation's switch and
// threshold (DeadPixelShading). The switch is set in pass 2 of a load like
// the other switches (its setter is the only writer of the design's
// replacement switch); the threshold acts through the shading computation
// at the end of the load, as stored. Neither is among the start-up
// defaults: the design's switch keeps its own value until it is set.
#pragma once

#include "qoro/framework/parameter_record.h"
#include "sorvik/dead_pixel_shading.h"
#include "sorvik/enum_tables.h"

namespace qoro::sorvik {

// clang-format off
inline constexpr auto kDeadPixelInterpolationEnable = record(
    {
        QORO_PARAMETER(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE),
        .description = "Enables the dead pixel interpolation.",
        .node = {.parent = "Shading Correction", .text = "Dead Pixel Interpolation ", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF")},
    },
    handler<&DeadPixelShading::setShadingDeadPixelInterpolationEnable,
            &DeadPixelShading::getShadingDeadPixelInterpolationEnable, &DeadPixelShading::interpolationEnableRange>,
    keeps<&DeadPixelShadows::interpolationEnable>);

inline constexpr auto kDeadPixelInterpolationThreshold = record(
    {
        QORO_PARAMETER(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD),
        .description = "Threshold for auto dead pixel interpolation.",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Dead Pixel Interpolation Threshold",
                 .type = NodeType::Uint32, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kMaxThreshold, .increment = 1u},
        .key = KeyLoad::Stored,
        .start = {.value = 0},
    },
    handler<&DeadPixelShading::setShadingDeadPixelInterpolationThreshold,
            &DeadPixelShading::getShadingDeadPixelInterpolationThreshold, &DeadPixelShading::interpolationThresholdRange>,
    keeps<&DeadPixelShadows::interpolationThreshold>);
// clang-format on

inline constexpr auto kRecords = recordSet(kDeadPixelInterpolationEnable, kDeadPixelInterpolationThreshold);

} // namespace qoro::sorvik
