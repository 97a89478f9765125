// The white balance's gains, shared by the colour applets (BayerWhiteBalance).
// Each colour applet describes them in a text of its own, so their records
// have no registry row here: an applet gives one with .with({.description}).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/bayer_white_balance.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

// The white balance's gains: each colour applet describes them in a text
// of its own.
inline constexpr auto kScalingFactorGreen = record(
    {
        QORO_PARAMETER(FG_SCALINGFACTOR_GREEN),
        .node = {.parent = "White Balance", .text = "Green Gain", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = 0.0,
                 .maximum = BayerWhiteBalance::kMaximumScalingFactor, .increment = 0x1p-10},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1.0, .written = true},
    },
    handler<&BayerWhiteBalance::setScalingFactorGreen, &BayerWhiteBalance::getScalingFactorGreen,
            &BayerWhiteBalance::scalingFactorRange>,
    keeps<&BayerShadows::scalingFactorGreen>);

inline constexpr auto kScalingFactorRed = record(
    {
        QORO_PARAMETER(FG_SCALINGFACTOR_RED),
        .node = {.parent = "White Balance", .text = "Red Gain", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = 0.0,
                 .maximum = BayerWhiteBalance::kMaximumScalingFactor, .increment = 0x1p-10},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1.0, .written = true},
    },
    handler<&BayerWhiteBalance::setScalingFactorRed, &BayerWhiteBalance::getScalingFactorRed,
            &BayerWhiteBalance::scalingFactorRange>,
    keeps<&BayerShadows::scalingFactorRed>);

inline constexpr auto kScalingFactorBlue = record(
    {
        QORO_PARAMETER(FG_SCALINGFACTOR_BLUE),
        .node = {.parent = "White Balance", .text = "Blue Gain", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = 0.0,
                 .maximum = BayerWhiteBalance::kMaximumScalingFactor, .increment = 0x1p-10},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1.0, .written = true},
    },
    handler<&BayerWhiteBalance::setScalingFactorBlue, &BayerWhiteBalance::getScalingFactorBlue,
            &BayerWhiteBalance::scalingFactorRange>,
    keeps<&BayerShadows::scalingFactorBlue>);

// clang-format on

} // namespace qoro::area
