// The records only the gray applets share: the noise filter and the gray
// look-up table (GrayProcessing).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/gray_processing.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kNoiseFilter = record(
    {
        QORO_PARAMETER(FG_NOISEFILTER),
        .description = "Enable or disable the noise filter.",
        .node = {.parent = "Noise Filter", .text = "Noise Filter", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&GrayProcessing::setNoiseFilter, &GrayProcessing::getNoiseFilter, &GrayProcessing::noiseFilterRange>,
    keeps<&GrayShadows::noiseFilter>);

inline constexpr auto kLutValue = record(
    {
        QORO_PARAMETER(FG_LUT_VALUE),
        .description = "Field with LUT Values.",
        .node = {.parent = "Lookup Table", .text = "LUT Values", .type = NodeType::IntArray,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .elements = 256},
    },
    elementOrBlock<&GrayProcessing::setLutValueEntry, &GrayProcessing::setLutValueBlock, &GrayProcessing::getLutValueEntry, &GrayProcessing::getLutValueBlock>);

// clang-format on

} // namespace qoro::area
