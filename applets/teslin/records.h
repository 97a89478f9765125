// Teslin's own parameters, each one record (qoro/framework/parameter_record.h):
// the sensor readout correction, the Bayer line order and sampling rate,
// the white balance's gains (Teslin's texts and setter over the area
// layer's nodes, keys and start values, which the area-scan colour applet
// shows too), its smallest asynchronous image trigger height, an override
// of the line-scan layer's record, and its simulator parts from 8 and
// simulator width from 16384, overrides of the area layer's records. The
// handlers are Teslin's LineScanColour and the shadow members it keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/area_values.h"
#include "qoro/area/records.h"
#include "qoro/area/setter_row_handler.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/dispatch_rows.h"
#include "qoro/line_scan/records.h"
#include "teslin/enum_tables.h"
#include "teslin/native_parameters.h"
#include "teslin/own_handlers.h"

namespace qoro::teslin {

namespace records {

using Own = LineScanColour;

// clang-format off

inline constexpr auto kSensorReadout = record({
        QORO_PARAMETER(FG_SENSORREADOUT),
        .description = "Select the sensor readout strategy matching your camera.",
        .node = {.parent = "Sensor Readout Correction", .text = "Readout Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kSensorReadoutTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kSensorReadoutTable, "SMODE_UNCHANGED"), .written = true},
    },
    handler<&Own::setSensorReadout, &Own::getSensorReadout, &Own::sensorReadoutRange>,
    keeps<&SensorShadows::sensorReadout>);

inline constexpr auto kSensorWidth = record({
        QORO_PARAMETER(FG_SENSORWIDTH),
        .description = "Sensor width. Set the actual transferred value here.",
        .node = {.parent = "Sensor Readout Correction", .text = "Sensor Width", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1,
                 .minimum = area::kMinimumWidth, .maximum = area::kRegionLimit, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 8192, .written = true},
    },
    handler<&Own::setSensorWidth, &Own::getSensorWidth, &Own::sensorWidthRange>,
    keeps<&SensorShadows::sensorWidth>);

inline constexpr auto kBayerInit = record({
        QORO_PARAMETER(FG_BAYERINIT),
        .description = "Select the order of the colour lines: which line of the red/blue and green line pair comes first.",
        .node = {.parent = "Color Interpolation", .text = "Bayer Init Value", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kBayerLineOrderTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kBayerLineOrderTable, "BlueRedLineFollowedByGreenLine"), .written = true},
    },
    handler<&Own::setBayerInit, &Own::getBayerInit, &Own::bayerInitRange>,
    keeps<&ColourShadows::bayerInit>);

inline constexpr auto kSamplingRate = record({
        QORO_PARAMETER(FG_SAMPLING_RATE),
        .description = "Define the sampling rate of the object. Select 'Single' if the object is sampled once by the camera or 'Double' if the object is sampled twice. In 'Single' mode, the line feed speed is twice than in 'Double' mode. Note that this parameter influences the range of parameter FG_HEIGHT.",
        .node = {.parent = "Color Interpolation", .text = "Line Sampling Rate", .type = NodeType::Enumeration,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kSamplingRateTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kSamplingRateTable, "FG_DOUBLE"), .written = true},
    },
    handler<&Own::setSamplingRate, &Own::getSamplingRate, &Own::samplingRateRange, &Own::samplingRateRule>,
    keeps<&SensorShadows::samplingRate>);

// The gains: the area layer's records with Teslin's texts, set through
// Teslin's coefficients.
inline constexpr auto kScalingFactorRed =
    area::kScalingFactorRed.with({.description = "Red gain of the Rgb white balancing."})
        .withHandler(area::writes<Native::WhiteBalanceWhiteRedCoefficient, Own>,
                     keeps<&ColourShadows::scalingFactorRed>);
inline constexpr auto kScalingFactorBlue =
    area::kScalingFactorBlue.with({.description = "Blue gain of the Rgb white balancing."})
        .withHandler(area::writes<Native::WhiteBalanceWhiteBlueCoefficient, Own>,
                     keeps<&ColourShadows::scalingFactorBlue>);
inline constexpr auto kScalingFactorGreen =
    area::kScalingFactorGreen.with({.description = "Green gain of the Rgb white balancing."})
        .withHandler(area::writes<Native::WhiteBalanceWhiteGreenCoefficient, Own>,
                     keeps<&ColourShadows::scalingFactorGreen>);

// The smallest multi-buffer height is Teslin's smallest design height.
inline constexpr auto kImgTriggerAsyncHeight =
    line_scan::kImgTriggerAsyncHeight.with({.node = {.minimum = kHeightMinimum}});

// The simulator's active and passive parts show Teslin's smallest part.
inline constexpr int64_t kSimulatorPartMinimum = 8;
inline constexpr auto kCameraSimulatorActive =
    area::kCameraSimulatorActive.with({.node = {.minimum = kSimulatorPartMinimum}});
inline constexpr auto kCameraSimulatorPassive =
    area::kCameraSimulatorPassive.with({.node = {.minimum = kSimulatorPartMinimum}});
// The simulator's width starts at Teslin's largest line, the working width
// of its post-initialisation.
inline constexpr auto kCameraSimulatorWidth = area::kCameraSimulatorWidth.with({.start = {.value = 16384}});

// The region: Teslin's setters over the area layer's record data, read by
// the area layer's image format (line_scan::dispatch_rows::ReadElsewhere).
// The width starts at Teslin's largest sensor width; the height shows
// Teslin's smallest height and its largest line count.
using line_scan::dispatch_rows::ReadElsewhere;
inline constexpr auto kWidth = area::kWidth.with({.start = {.value = 8192}}).withHandler(
    ReadElsewhere<&Own::setWidth, &area::ImageFormat::getWidth, &area::ImageShadows::width, &Own::widthRange,
                  &Own::widthRule>{});
inline constexpr auto kHeight = area::kHeight.with({.node = {.minimum = kHeightMinimum, .maximum = kHeightLimit}})
    .withHandler(ReadElsewhere<&Own::setHeight, &area::ImageFormat::getHeight, &area::ImageShadows::height, &Own::heightRange,
                  &Own::heightRule>{});
inline constexpr auto kXOffset = area::kXOffset.withHandler(
    ReadElsewhere<&Own::setXOffset, &area::ImageFormat::getXOffset, &area::ImageShadows::xOffset, &Own::xOffsetRange,
                  &Own::xOffsetRule>{});
inline constexpr auto kYOffset = area::kYOffset.withHandler(
    ReadElsewhere<&Own::setYOffset, &area::ImageFormat::getYOffset, &area::ImageShadows::yOffset, &Own::yOffsetRange>{});

// clang-format on

} // namespace records

// Teslin's own records; it takes its region, gains, async image trigger
// height, simulator parts and simulator width from here rather than the
// layers' sets.
inline constexpr auto kOwnRecords =
    recordSet(records::kSensorReadout, records::kSensorWidth, records::kBayerInit, records::kSamplingRate,
              records::kScalingFactorRed, records::kScalingFactorBlue, records::kScalingFactorGreen,
              records::kImgTriggerAsyncHeight, records::kCameraSimulatorActive, records::kCameraSimulatorPassive,
              records::kCameraSimulatorWidth, records::kWidth, records::kHeight, records::kXOffset,
              records::kYOffset);

} // namespace qoro::teslin
