// The records of the look-up tables, their files and their processor (Lut):
// the type, the three colour tables, the files, offset, gain, gamma and
// inversion.
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/lut.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kLutType = record(
    {
        QORO_PARAMETER(FG_LUT_TYPE),
        .description = "Enables the LUT to be load with custom values or use the applet's processor.",
        .node = {.parent = "Lookup Table", .text = "Type", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kLutTypeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kLutTypeTable, "LUT_TYPE_PROCESSING"), .written = true},
    },
    handler<&Lut::setLutType, &Lut::getLutType, &Lut::lutTypeRange>,
    keeps<&LutShadows::lutType>);

// The getter reports a constant number and kLutImplementationTable gives it a name, so a new
// answer in getLutImplementationType needs a matching entry in that table.
inline constexpr auto kLutImplementationType = record(
    {
        QORO_PARAMETER(FG_LUT_IMPLEMENTATION_TYPE),
        .description = "Type of LUT implementation.",
        .node = {.parent = "Lookup Table > Applet Properties", .text = "LUT Implementation Type",
                 .type = NodeType::Enumeration, .access = kAccessRead, .attribute = kAttribute1,
                 .entries = kLutImplementationTable},
    },
    getter<&Lut::getLutImplementationType>);

// The limits and the step are all 0, so take the depth from getLutInBits and not from the node.
// Its answer is tied to kLutEntries: 8 bits address 2^8 = 256 entries.
inline constexpr auto kLutInBits = record(
    {
        QORO_PARAMETER(FG_LUT_IN_BITS),
        .description = "Pixel bit depth at LUT input.",
        .node = {.parent = "Lookup Table > Applet Properties", .text = "LUT In Bits", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "bit", .minimum = 0u, .maximum = 0u,
                 .increment = 0u},
    },
    getter<&Lut::getLutInBits>);

// The output depth goes with kLutMaxValue: 8 bits hold at most 255. As for the input depth, the
// zeros in the node do not describe the value.
inline constexpr auto kLutOutBits = record(
    {
        QORO_PARAMETER(FG_LUT_OUT_BITS),
        .description = "Pixel bit depth at LUT output.",
        .node = {.parent = "Lookup Table > Applet Properties", .text = "LUT Out Bits",
                 .type = NodeType::Uint32, .access = kAccessRead, .attribute = kAttribute1, .unit = "bit",
                 .minimum = 0u, .maximum = 0u, .increment = 0u},
    },
    getter<&Lut::getLutOutBits>);

// No shadow is named because the entries live in the tables of Lut itself. The two getters both
// take a void pointer, so their types cannot reveal a swap: the order must stay element, then
// block, or the caller's pointer is cast to the wrong structure. The literal 256 must match
// kLutEntries.
inline constexpr auto kLutValueRed = record(
    {
        QORO_PARAMETER(FG_LUT_VALUE_RED),
        .description = "Field with red LUT Values.",
        .node = {.parent = "Lookup Table", .text = "Red LUT Values", .type = NodeType::IntArray,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .elements = 256},
    },
    elementOrBlock<&Lut::setLutValueRed, &Lut::setLutValueRedBlock, &Lut::getLutValueRed, &Lut::getLutValueRedBlock>);

// This needs a Lut with three channels: a gray applet has no native name for the green role, only
// for the first.
inline constexpr auto kLutValueGreen = record(
    {
        QORO_PARAMETER(FG_LUT_VALUE_GREEN),
        .description = "Field with green LUT Values.",
        .node = {.parent = "Lookup Table", .text = "Green LUT Values", .type = NodeType::IntArray,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .elements = 256},
    },
    elementOrBlock<&Lut::setLutValueGreen, &Lut::setLutValueGreenBlock, &Lut::getLutValueGreen, &Lut::getLutValueGreenBlock>);

// The channel is fixed inside the four named functions, not passed by the record, so all four must
// be the blue ones.
inline constexpr auto kLutValueBlue = record(
    {
        QORO_PARAMETER(FG_LUT_VALUE_BLUE),
        .description = "Field with blue LUT Values.",
        .node = {.parent = "Lookup Table", .text = "Blue LUT Values", .type = NodeType::IntArray,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .elements = 256},
    },
    elementOrBlock<&Lut::setLutValueBlue, &Lut::setLutValueBlueBlock, &Lut::getLutValueBlue, &Lut::getLutValueBlueBlock>);

// The key is only stored, where kLutType's is stored and then set, so a loaded path waits for the
// table type. The range check accepts any text, even an empty one, and answers FG_OUT_OF_RANGE for
// a null pointer.
inline constexpr auto kLutCustomFile = record(
    {
        QORO_PARAMETER(FG_LUT_CUSTOM_FILE),
        .description = "Filename with custom lookup table values.",
        .node = {.parent = "Lookup Table", .text = "Load File", .type = NodeType::String,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .value = "*.lut"},
        .key = KeyLoad::Stored,
    },
    handler<&Lut::setLutCustomFile, &Lut::getLutCustomFile, &Lut::fileNameRange>,
    keeps<&LutShadows::lutCustomFile>);

// Unlike the custom file, this record names no key and no shadow: the path directs an output and
// is not a setting to bring back with a configuration.
inline constexpr auto kLutSaveFile = record(
    {
        QORO_PARAMETER(FG_LUT_SAVE_FILE),
        .description = "Save current LUT configuration.",
        .node = {.parent = "Lookup Table", .text = "Save File", .type = NodeType::String,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .value = "*.lut"},
    },
    handler<&Lut::setLutSaveFile, &Lut::getLutSaveFile, &Lut::fileNameRange>);

// The offset is added to the input scaled to 0..1, before the gain. With 0.5 and the other values
// at their start, entry 0 becomes trunc(0.5 x 255 + 0.5) = 128. The step 2^-52 is the spacing of
// doubles just above 1.0, so the node is practically continuous.
inline constexpr auto kProcessingOffset = record(
    {
        QORO_PARAMETER(FG_PROCESSING_OFFSET),
        .description = "Offset correction value. Available when LUT functionality is enabled.",
        .node = {.parent = "Processing", .text = "Offset", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = Lut::kMinimumProcessingOffset, .maximum = Lut::kMaximumProcessingOffset,
                 .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 0.0},
    },
    handler<&Lut::setProcessingOffset, &Lut::getProcessingOffset, &Lut::processingOffsetRange>,
    keeps<&LutShadows::processingOffset>);

// The gain multiplies after the offset is added. With a gain of 2 and the rest at their start
// values, entry 100 becomes 200, and entry 200 would be 400 and is limited to 255.
inline constexpr auto kProcessingGain = record(
    {
        QORO_PARAMETER(FG_PROCESSING_GAIN),
        .description = "Gain correction value. Available when LUT functionality is enabled.",
        .node = {.parent = "Processing", .text = "Gain", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = Lut::kMinimumProcessingGain, .maximum = Lut::kMaximumProcessingGain,
                 .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 1.0},
    },
    handler<&Lut::setProcessingGain, &Lut::getProcessingGain, &Lut::processingGainRange>,
    keeps<&LutShadows::processingGain>);

// The exponent is 1 / gamma, so values above 1 brighten the middle: with gamma 2, entry 64 becomes
// 128. A negative gamma turns the power round: with -1 and the other start values, entry 0 is
// infinite and counts as above 255, and every entry ends at 255.
inline constexpr auto kProcessingGamma = record(
    {
        QORO_PARAMETER(FG_PROCESSING_GAMMA),
        .description = "Gamma correction value. Available when LUT functionality is enabled.",
        .node = {.parent = "Processing", .text = "Gamma", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .minimum = Lut::kMinimumProcessingGamma,
                 .maximum = Lut::kMaximumProcessingGamma, .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 1.0},
    },
    handler<&Lut::setProcessingGamma, &Lut::getProcessingGamma, &Lut::processingGammaRange>,
    keeps<&LutShadows::processingGamma>);

// Inversion comes before the limiting to 0..255, so a result of 400 gives 255 - 400 = -145 and
// ends at 0. Like the other three processing values, a loaded one is only stored, and
// applyLoadedSettings then computes the curve from all four together.
inline constexpr auto kProcessingInvert = record(
    {
        QORO_PARAMETER(FG_PROCESSING_INVERT),
        .description = "Invert output. Available when LUT functionality is enabled.",
        .node = {.parent = "Processing", .text = "Invert", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::Stored,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF")},
    },
    handler<&Lut::setProcessingInvert, &Lut::getProcessingInvert, &Lut::processingInvertRange>,
    keeps<&LutShadows::processingInvert>);

// clang-format on

} // namespace qoro::area
