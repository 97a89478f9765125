// The records of the shading correction (Shading).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/shading.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kShadingEnable = record(
    {
        QORO_PARAMETER(FG_SHADING_ENABLE),
        .description = "Enables the shading correction.",
        .node = {.parent = "Shading Correction", .text = "Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&Shading::setShadingEnable, &Shading::getShadingEnable, &Shading::enableRange>,
    keeps<&ShadingShadows::shadingEnable>);

// The range check refuses only a null name, so an empty string passes and stands for no black
// image. The pattern in .value belongs to the node; the record gives no .start, so the kept name
// begins empty. Without a black image the offset table is filled with 0.
inline constexpr auto kShadingBlackFileName = record(
    {
        QORO_PARAMETER(FG_SHADING_BLACK_FILENAME),
        .description = "Filename with black image for auto offset correction.",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Black Image",
                 .type = NodeType::String, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .value = "*.tif *.tiff"},
        .key = KeyLoad::Stored,
    },
    handler<&Shading::setShadingBlackFileName, &Shading::getShadingBlackFileName, &Shading::fileNameRange>,
    keeps<&ShadingShadows::shadingBlackFileName>);

// Inside the gray image a gain entry is n / d x 4096 + 0.5, truncated: n = 1.0 and d = 0.5 give
// 8192, a factor of 2. A pixel with d = 0 divides by zero and ends at 65535, the largest gain.
inline constexpr auto kShadingGrayFileName = record(
    {
        QORO_PARAMETER(FG_SHADING_GRAY_FILENAME),
        .description = "Filename with gray image for auto gain correction.",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Gray Image",
                 .type = NodeType::String, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .value = "*.tif *.tiff"},
        .key = KeyLoad::Stored,
    },
    handler<&Shading::setShadingGrayFileName, &Shading::getShadingGrayFileName, &Shading::fileNameRange>,
    keeps<&ShadingShadows::shadingGrayFileName>);

// The mode picks the n that the gains divide by d. With the largest difference as n, the brightest
// pixel gets 4096 (1.0) and darker ones more; with the mean, pixels above it get less than 4096.
// The mode also decides the access of the normalization value's node, which is why a configuration
// load has to run applyLoadedSettings after storing it.
inline constexpr auto kShadingGainCorrectionMode = record(
    {
        QORO_PARAMETER(FG_SHADING_GAIN_CORRECTION_MODE),
        .description = "Select the mode to determine the automatic gain correction values. ",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Gain Correction Mode ",
                 .type = NodeType::Enumeration, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kGainCorrectionModeTable},
        .key = KeyLoad::Stored,
        .start = {.value = kGainCorrectionMaxValue},
    },
    handler<&Shading::setShadingGainCorrectionMode, &Shading::getShadingGainCorrectionMode,
            &Shading::gainCorrectionModeRange>,
    keeps<&ShadingShadows::shadingGainCorrectionMode>);

inline constexpr auto kShadingGainNormalizationValue = record(
    {
        QORO_PARAMETER(FG_SHADING_GAIN_NORMALIZATION_VALUE),
        .description = "The value to which pixels will be normalized.",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Gain Normalization Value",
                 .type = NodeType::Double, .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0.0, .maximum = Shading::kMaximumGainNormalizationValue, .increment = 0x1p-12},
        .key = KeyLoad::Stored,
        .start = {.value = 255.0},
    },
    handler<&Shading::setShadingGainNormalizationValue, &Shading::getShadingGainNormalizationValue,
            &Shading::gainNormalizationValueRange>,
    keeps<&ShadingShadows::shadingGainNormalizationValue>);

// Only kApply is accepted. The file names, mode and normalization value should be set before this
// one, because the shading step reads them when it runs; with both names empty it computes nothing
// and leaves the tables alone.
inline constexpr auto kShadingApplySettings = record(
    {
        QORO_PARAMETER(FG_SHADING_APPLY_SETTINGS),
        .description = "Load files and determine values for auto correction.",
        .node = {.parent = "Shading Correction > Auto Shading Correction", .text = "Apply Settings ",
                 .type = NodeType::Enumeration, .access = kAccessReadWrite, .attribute = kAttribute1,
                 .entries = kApplyTable},
        .start = {.value = enumValue(kApplyTable, "FG_APPLY"), .written = true},
    },
    handler<&Shading::setShadingApplySettings, &Shading::getShadingApplySettings, &Shading::applySettingsRange>,
    keeps<&ShadingShadows::shadingApplySettings>);

// clang-format on

} // namespace qoro::area
