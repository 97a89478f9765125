// Wendap's own parameters, each one record (qoro/framework/parameter_record.h):
// the sensor correction switch, kept in Wendap's own group and set by the
// applet class itself, its smallest asynchronous image trigger height, an
// override of the line-scan layer's record, and its region, the area
// layer's records with the applet's setters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/dispatch_rows.h"
#include "qoro/line_scan/records.h"
#include "wendap/enum_tables.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {

namespace records {

using A = FgWevWrapperImpl;

// clang-format off

inline constexpr auto kSc = record({
        QORO_PARAMETER(FG_SC),
        .description = "Turning on sensor correction(a.k.a. Tap geometry) for 10 zones. By default this value is off and one single zone is used with N interleaved taps. N is the number of CL taps.",
        .node = {.parent = "Camera Link", .text = "Enable Sensor Correction", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&A::setSc, &A::getSc, &A::scRange>,
    keeps<&GrayLineShadows::sensorCorrection>);

// The smallest multi-buffer height is Wendap's smallest design height.
inline constexpr auto kImgTriggerAsyncHeight =
    line_scan::kImgTriggerAsyncHeight.with({.node = {.minimum = A::kMinimumHeight}});

// The region: Wendap's setters over the area layer's record data, read by
// the area layer's image format (line_scan::dispatch_rows::ReadElsewhere).
// The height's node shows the limits Wendap's setter enforces.
using line_scan::dispatch_rows::ReadElsewhere;
inline constexpr auto kWidth = area::kWidth.withHandler(
    ReadElsewhere<&A::setWidth, &area::ImageFormat::getWidth, &area::ImageShadows::width, &A::widthRange,
                  &A::widthRule>{});
inline constexpr auto kHeight =
    area::kHeight.with({.node = {.minimum = A::kMinimumHeight, .maximum = A::kMaximumHeight}})
        .withHandler(ReadElsewhere<&A::setHeight, &area::ImageFormat::getHeight, &area::ImageShadows::height, &A::heightRange>{});
inline constexpr auto kXOffset = area::kXOffset.withHandler(
    ReadElsewhere<&A::setXOffset, &area::ImageFormat::getXOffset, &area::ImageShadows::xOffset, &A::xOffsetRange,
                  &A::xOffsetRule>{});
inline constexpr auto kYOffset = area::kYOffset.withHandler(
    ReadElsewhere<&A::setYOffset, &area::ImageFormat::getYOffset, &area::ImageShadows::yOffset, &A::yOffsetRange>{});

// clang-format on

} // namespace records

// Wendap's own records; it takes its region and async image trigger height
// from here rather than the layers' sets.
inline constexpr auto kOwnRecords = recordSet(records::kSc, records::kImgTriggerAsyncHeight, records::kWidth,
                                              records::kHeight, records::kXOffset, records::kYOffset);

} // namespace qoro::wendap
