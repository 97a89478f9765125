// Ambrel's own records: the Bayer pattern, and the area layer's records it
// shows otherwise: the white balance's gains in its own texts and the ROI
// height up to the design's maximum.
#pragma once

#include "ambrel/enum_tables.h"
#include "qoro/area/bayer_white_balance.h"
#include "qoro/area/records.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::ambrel {

// clang-format off
inline constexpr auto kBayerInit = record(
    {
        QORO_PARAMETER(FG_BAYERINIT),
        .description = "Select the Bayer pattern starting at the top left corner.",
        .node = {.parent = "Bayer Filter", .text = "Bayer Init Value", .type = NodeType::Enumeration,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kBayerPatternTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kBayerPatternTable, "RedFollowedByGreen"), .written = true},
    },
    handler<&area::BayerWhiteBalance::setBayerInit, &area::BayerWhiteBalance::getBayerInit,
            &area::BayerWhiteBalance::bayerInitRange>,
    keeps<&area::BayerShadows::bayerInit>);
// clang-format on

inline constexpr auto kRecords = recordSet(
    kBayerInit,
    area::kHeight.with({.node = {.maximum = 65535u}}),
    area::kScalingFactorGreen.with({.description = "Green gain of the Bayer white balancing."}),
    area::kScalingFactorRed.with({.description = "Red gain of the Bayer white balancing."}),
    area::kScalingFactorBlue.with({.description = "Blue gain of the Bayer white balancing."}));

} // namespace qoro::ambrel
