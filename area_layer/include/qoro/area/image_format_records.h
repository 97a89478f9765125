// The records of the image region, the output alignment and depth and the
// Camera Link input (ImageFormat).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/image_format.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kCameraLinkCamType = record(
    {
        QORO_PARAMETER(FG_CAMERA_LINK_CAMTYPE),
        .description = "Select the Camera Link Mode.",
        .node = {.parent = "Camera Link", .text = "Input Format", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCameraLinkTypeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCameraLinkTypeTable, "FG_CL_FULL_8_TAP_8_BIT"), .written = true},
    },
    handler<&ImageFormat::setCameraLinkCamType, &ImageFormat::getCameraLinkCamType, &ImageFormat::cameraLinkCamTypeRange>,
    keeps<&ImageShadows::cameraLinkCamType>);

// FG_YES is looked up by name in kYesNoTable, the same table the node lists as its entries, so the
// start value cannot drift from the choices offered. The handler names a setter, a getter and a
// range check but no fourth function, unlike the ROI records below.
inline constexpr auto kUseDval = record(
    {
        QORO_PARAMETER(FG_USEDVAL),
        .description = "Use the Camera Link DVAL signal or ignore it.",
        .node = {.parent = "Camera Link", .text = "Use DVAL", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kYesNoTable, "FG_YES"), .written = true},
    },
    handler<&ImageFormat::setUseDval, &ImageFormat::getUseDval, &ImageFormat::useDvalRange>,
    keeps<&ImageShadows::useDval>);

// Width is kept in AreaScanShadows, as height is, while the two offsets are kept in ImageShadows,
// so code that needs the whole region has to read both. The limits and the step come from shared
// constants, but the start value 1024 is a literal: after a change to kMinimumWidth, kRegionLimit
// or kRegionStep, check by hand that 1024 still fits them.
inline constexpr auto kWidth = record(
    {
        QORO_PARAMETER(FG_WIDTH),
        .description = "Image width of the acquisition ROI.",
        .node = {.parent = "ROI", .text = "Width", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute2, .unit = "pixel", .minimum = kMinimumWidth, .maximum = kRegionLimit,
                 .increment = kRegionStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1024, .written = true},
    },
    handler<&ImageFormat::setWidth, &ImageFormat::getWidth, &ImageFormat::widthRange, &ImageFormat::widthRule>,
    keeps<&AreaScanShadows::width>);

// The gray applets' height; the colour applets' designs reach another maximum.
inline constexpr auto kHeight = record(
    {
        QORO_PARAMETER(FG_HEIGHT),
        .description = "Image height of the acquisition ROI.",
        .node = {.parent = "ROI", .text = "Height", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute2, .unit = "pixel", .minimum = ImageFormat::kMinimumHeight, .maximum = 65534u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1024, .written = true},
    },
    handler<&ImageFormat::setHeight, &ImageFormat::getHeight, &ImageFormat::heightRange, &ImageFormat::heightRule>,
    keeps<&AreaScanShadows::height>);

// The maximum leaves room for the narrowest region: an offset of kRegionLimit - kMinimumWidth plus
// a width of kMinimumWidth ends exactly at kRegionLimit. A wider region leaves less room, for
// example kRegionLimit - 1024 at the start width of 1024. A constant here cannot follow the
// current width, so the declared maximum alone does not show that an offset fits. The step is the
// same kRegionStep as the width's.
inline constexpr auto kXOffset = record(
    {
        QORO_PARAMETER(FG_XOFFSET),
        .description = "X-offset of the acquisition ROI.",
        .node = {.parent = "ROI", .text = "XOffset", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute2, .unit = "pixel", .minimum = 0u,
                 .maximum = kRegionLimit - kMinimumWidth, .increment = kRegionStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&ImageFormat::setXOffset, &ImageFormat::getXOffset, &ImageFormat::xOffsetRange, &ImageFormat::xOffsetRule>,
    keeps<&ImageShadows::xOffset>);

// Unlike the X-offset, this maximum is a plain literal and is not derived from the height limit,
// so changing the height's maximum does not move it. The step is 1, as for the height, because
// kRegionStep is used only for the horizontal values. With both offsets starting at 0, the start
// region is 1024 x 1024 pixels at the origin.
inline constexpr auto kYOffset = record(
    {
        QORO_PARAMETER(FG_YOFFSET),
        .description = "Y-offset of the acquisition ROI.",
        .node = {.parent = "ROI", .text = "YOffset", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute2, .unit = "pixel", .minimum = 0u, .maximum = 16777216u,
                 .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&ImageFormat::setYOffset, &ImageFormat::getYOffset, &ImageFormat::yOffsetRange, &ImageFormat::yOffsetRule>,
    keeps<&ImageShadows::yOffset>);

// The start value is found by its name in kBitAlignmentTable, so renaming that entry in the table
// means changing the name here too. As with kUseDval, only a range check is named, with no
// additional rule function.
inline constexpr auto kBitAlignment = record(
    {
        QORO_PARAMETER(FG_BITALIGNMENT),
        .description = "Defines if the output data are right aligned or left aligned.",
        .node = {.parent = "Output Format", .text = "Alignment", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kBitAlignmentTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kBitAlignmentTable, "FG_LEFT_ALIGNED"), .written = true},
    },
    handler<&ImageFormat::setBitAlignment, &ImageFormat::getBitAlignment, &ImageFormat::bitAlignmentRange>,
    keeps<&ImageShadows::bitAlignment>);

// Read-only: the record names just a getter, with no key, no start value and no shadow, so the
// depth a caller sees is whatever getPixelDepth writes. The limits 0 to 128 describe the node;
// there is no setter here that could check a value against them.
inline constexpr auto kPixelDepth = record(
    {
        QORO_PARAMETER(FG_PIXELDEPTH),
        .description = "Internal processing bit depth of the applet.",
        .node = {.parent = "Output Format", .text = "Pixel Depth", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "bit", .minimum = 0u,
                 .maximum = 128u, .increment = 1u},
    },
    getter<&ImageFormat::getPixelDepth>);

// clang-format on

} // namespace qoro::area
