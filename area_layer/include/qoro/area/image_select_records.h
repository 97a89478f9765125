// The records of the image selector and the digital input
// (ImageSelectStatus).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/image_select_status.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kImageSelectPeriod = record(
    {
        QORO_PARAMETER(FG_IMG_SELECT_PERIOD),
        .description = "Select the length of an image sequence. Only a single image of the sequence is grabbed.",
        .node = {.parent = "Image Selector", .text = "Image select period", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "image", .minimum = 1u,
                 .maximum = ImageSelectStatus::kMaximumPeriod, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    handler<&ImageSelectStatus::setImageSelectPeriod, &ImageSelectStatus::getImageSelectPeriod,
            &ImageSelectStatus::imageSelectPeriodRange, &ImageSelectStatus::imageSelectPeriodRule>,
    keeps<&ImageSelectShadows::imageSelectPeriod>);

// The phase counts from 0, so its largest value is one below the longest period: 256 - 1 = 255.
// That limit holds for the longest period only, since the phase must also stay below the period in
// effect. With a period of 4 the phases 0 to 3 are valid; with the start period of 1 only phase 0
// is, which is why the two start values agree. To choose phase 3 from the start state, raise the
// period to at least 4 first.
inline constexpr auto kImageSelect = record(
    {
        QORO_PARAMETER(FG_IMG_SELECT),
        .description = "Defines which image in a sequence is grabbed.",
        .node = {.parent = "Image Selector", .text = "Image select", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "image", .minimum = 0u,
                 .maximum = ImageSelectStatus::kMaximumPeriod - 1, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&ImageSelectStatus::setImageSelect, &ImageSelectStatus::getImageSelect, &ImageSelectStatus::imageSelectRange,
            &ImageSelectStatus::imageSelectRule>,
    keeps<&ImageSelectShadows::imageSelect>);

// The value is a mask and not a count, so it has no unit: a reading of 5 means bits 0 and 2 are
// set. The maximum 255 is eight set bits. With only a getter and no shadow named, there is no kept
// copy to hold in step with the inputs.
inline constexpr auto kDigIoInput = record(
    {
        QORO_PARAMETER(FG_DIGIO_INPUT),
        .description = "Current input signal levels of all inputs (Bitmask).",
        .node = {.parent = "Trigger > Trigger Input > External", .text = "Digital Input",
                 .type = NodeType::Uint32, .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u,
                 .maximum = 255u, .increment = 1u},
    },
    getter<&ImageSelectStatus::getDigitalInput>);

// clang-format on

} // namespace qoro::area
