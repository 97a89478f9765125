// Nortak's standard parameters, one record each: name and id, description,
// tree node, configuration key, start value and handler. Nortak takes the
// framework's shared records (qoro/common/records.h) and none of the area
// layer's: its image size, Camera Link type and CC lines are parameters of
// its own under names and ids the other applets give other parameters, and
// its own ids reuse numbers of area parameters. The timeout is the shared
// record bound to Nortak's setter; the HAP file's text is Nortak's own.
//
// A writable parameter's handler is the setter row its record states
// (writable_parameters.h): what it accepts is the record's node. A
// read-only parameter reads one native with its own type code or a value
// the class computes. Nortak's own texts stand exactly as published, slips
// included ("Erorr Occured").
#pragma once

#include <cstdint>

#include "nortak/enum_tables.h"
#include "nortak/native_parameters.h"
#include "nortak/nortak_applet.h"
#include "nortak/parameter_ids.h"
#include "nortak/writable_parameters.h"
#include "qoro/area/setter_row_handler.h"
#include "qoro/common/records.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::nortak {

namespace records {

using A = FgWevWrapperImpl;
using S = NortakShadows;
using N = Native;
using area::writes;
using area::writesAndReadsBack;
using area::writesCodes;
using area::writesEach;
using area::writesRowIndex;

// The largest 32-bit value, 2^32 - 1, as the upper bound of the error and image counters, so that
// their nodes exclude no number the design can answer. It is unsigned like the other bounds of the
// Uint32 nodes; a signed 32-bit constant could not hold it.
inline constexpr uint32_t kUint32Maximum = 4294967295u;
// The type code readsNative hands to every read it makes. In spite of the short name it is the
// unsigned 32-bit code, so the caller's buffer needs room for four bytes and a counter above
// 2147483647 must be taken as unsigned. A native of another type needs a getter with its own code.
inline constexpr int32_t kInt = FG_VALUE_TYPE_UINT32;

// A native read with its own type code.
template <Native Read>
inline constexpr auto readsNative = getter<&A::getNative<Read, kInt>>;

// clang-format off

// ----- test mode and image dimension -------------------------------------

inline constexpr auto kOutputSelect = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_OUTPUT_SELECT),
        .description = "Select RAM test, DMA performance or camera output.",
        .node = {.parent = "Test Mode", .text = "Output Select", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOutputSelectTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 257, .written = true},
    },
    writes<N::OutputSelect>, keeps<&S::outputSelect>);

// The accepted widths start at 32 and go up in steps of 32: 992 (31 * 32) and 1024 (32 * 32) lie
// on the grid, 1000 does not. The setter takes its limits from this node, so a changed start value
// has to lie on the grid too, as the defaults write it to the design at start-up.
inline constexpr auto kWidth = record({
        QORO_PARAMETER(FG_WIDTH),
        .description = "Image width of output and ROI for camera.",
        .node = {.parent = "Image Dimension", .text = "Width", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "pixel",
                 .minimum = 32u, .maximum = 16384u, .increment = 32u},
        .start = {.value = 1024, .written = true},
    },
    writes<N::Width>, keeps<&S::width>);

// Every line count from 1 to 65536 is allowed, without the width's step of 32. The maximum is
// 65536 and not 65535, so a height does not fit into 16 bits and code that carries one needs a
// wider type. With the width's start value, the image after start-up has 1024 * 1024 = 1048576
// pixels.
inline constexpr auto kHeight = record({
        QORO_PARAMETER(FG_HEIGHT),
        .description = "Image height of output and ROI for camera.",
        .node = {.parent = "Image Dimension", .text = "Height", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "pixel",
                 .minimum = 1u, .maximum = 65536u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1024, .written = true},
    },
    writes<N::Height>, keeps<&S::height>);

// ----- DMA performance ----------------------------------------------------

inline constexpr auto kDmaPerformanceOutputMode = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_DMA_PERFORMANCE_OUTPUT_MODE),
        .description = "Select the DMA performance output mode to off, maximum possible bandwidth or controlled framerate.",
        .node = {.parent = "DMA Performance", .text = "DMA Performance Output Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kDmaPerformanceModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::DmaPerformanceMode>, keeps<&S::dmaPerformanceOutputMode>);

// Its get reads what the design holds.
inline constexpr auto kDmaPerformanceFramerate = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_DMA_PERFORMANCE_FRAMERATE),
        .description = "Define the framerate. Only available if output mode set to custom framerate.",
        .node = {.parent = "DMA Performance", .text = "DMA Performance Framerate", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "fps",
                 .minimum = 0.931323, .maximum = 125000000.0, .increment = 8e-09},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 100.0, .written = true},
    },
    writesAndReadsBack<N::DmaPerformanceFramerate>, keeps<&S::dmaPerformanceFramerate>);

// ----- camera ----------------------------------------------------------------

// The design takes the type's row index.
inline constexpr auto kCameraLinkCamType = record({
        QORO_PARAMETER(FG_CAMERA_LINK_CAMTYPE),
        .description = "Select the Camera Link Mode.",
        .node = {.parent = "Camera", .text = "Camera Input Format", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCameraLinkTypeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 108, .written = true},
    },
    writesRowIndex<N::PixelFormat>, keeps<&S::cameraLinkCamType>);

// Nothing reaches its native at start-up.
inline constexpr auto kCameraPort = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_CAMERA_PORT),
        .description = "Camera Port Index",
        .node = {.parent = "Camera", .text = "Camera Port", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 1u, .increment = 1u},
        .start = {.value = 0},
    },
    writes<N::CameraPort>, keeps<&S::cameraPort>);

// The parameters count the CC lines from 0, the design's natives from 1: FG_CCSEL0 writes
// TriggerCc1 and so on up to FG_CCSEL3 and TriggerCc4. When one of these four records is copied or
// edited, the id, the native and the kept member have to move together, or a set would drive one
// line and be remembered for another.
inline constexpr auto kCcSel0 = record({
        QORO_PARAMETER(FG_CCSEL0),
        .description = "FG_CCSEL0",
        .node = {.parent = "Camera", .text = "FG_CCSEL0", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::TriggerCc1>, keeps<&S::ccSel0>);

// Drives the design's second line. The value reaches the native as it is, so 1 is written as 1,
// unlike the camera type above, whose value is first turned into its row index.
inline constexpr auto kCcSel1 = record({
        QORO_PARAMETER(FG_CCSEL1),
        .description = "FG_CCSEL1",
        .node = {.parent = "Camera", .text = "FG_CCSEL1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::TriggerCc2>, keeps<&S::ccSel1>);

// Drives the design's third line. Each selector has a native and a kept member of its own, so
// setting this one leaves the other three lines and their remembered values alone.
inline constexpr auto kCcSel2 = record({
        QORO_PARAMETER(FG_CCSEL2),
        .description = "FG_CCSEL2",
        .node = {.parent = "Camera", .text = "FG_CCSEL2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::TriggerCc3>, keeps<&S::ccSel2>);

// Drives the fourth and last line. The native after TriggerCc4 is FillLevel, so a fifth selector
// would first need a new row in the native list.
inline constexpr auto kCcSel3 = record({
        QORO_PARAMETER(FG_CCSEL3),
        .description = "FG_CCSEL3",
        .node = {.parent = "Camera", .text = "FG_CCSEL3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::TriggerCc4>, keeps<&S::ccSel3>);

// ----- buffer and output format: the shared records under Nortak's tree ----

inline constexpr auto kFillLevel =
    common::kFillLevel.with({.node = {.parent = "Buffer"}}).withHandler(getter<&A::getFillLevel>);
// Answers the design's value unchanged, without reducing it to 0 or 1. The fill level and the
// extended camera status only ask whether the same native is non-zero: if it holds 2, this
// parameter answers 2, the fill level is kOverflowFillLevel and the status has just its one
// overflow bit set.
inline constexpr auto kOverflow =
    common::kOverflow.with({.node = {.parent = "Buffer"}}).withHandler(readsNative<N::OverflowOccurred>);
// Only kept: the design has one output format.
inline constexpr auto kFormat =
    common::kFormat.with({.node = {.access = kAccessReadWriteFlag2}}).withHandler(area::keptOnly<N>, keeps<&S::format>);

// A measured value and not a setting: it has no start value and no kept member, so each get asks
// the design. It is a whole number, whereas FG_DMA_PERFORMANCE_FRAMERATE is a Double, so a
// requested rate of 100.5 cannot appear here with its fraction. The two share the same upper
// bound, 125000000.
inline constexpr auto kFps = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_FPS),
        .description = "Frames per Second",
        .node = {.parent = "Output Format", .text = "FPS", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 125000000u, .increment = 1u},
    },
    readsNative<N::Fps>);

// ----- RAM test ------------------------------------------------------------

inline constexpr auto kNumberOfRams = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_NUMBER_OF_RAMS),
        .description = "Number of RAM modules used in the applet.",
        .node = {.parent = "RAM Test", .text = "Number of RAMs", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .minimum = 1u, .maximum = 4u, .increment = 1u},
    },
    getter<&A::getNumberOfRams>);

// The size of a single module, so the total is this value times the number of RAMs: four modules
// at the upper bound of 512 make 2048 MiB. The native's value is passed on as read; the check that
// getNumberOfRams makes on the module count has no counterpart here.
inline constexpr auto kRamSize = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_RAM_SIZE),
        .description = "Memory size of one RAM module in Mebibyte",
        .node = {.parent = "RAM Test", .text = "RAM Size", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "MiB",
                 .minimum = 1u, .maximum = 512u, .increment = 1u},
    },
    readsNative<N::MemorySizePerRam>);

// The table only gives names to the values 0 and 1 in the description; the getter does no
// translation and answers whatever the native holds. This is one flag for the whole test, so
// finding the module concerned takes the four error counters below.
inline constexpr auto kErrorOccurred = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ERROR_OCCURRED),
        .description = "Yes if an error was detected.",
        .node = {.parent = "RAM Test", .text = "Erorr Occured", .type = NodeType::Enumeration,
                 .access = kAccessRead, .attribute = kAttribute1, .entries = kYesNoTable},
    },
    readsNative<N::ErrorOccurred>);

// Yes and No are 1 and 0: the enable flag as it is.
inline constexpr auto kEnableRam0 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ENABLE_RAM0),
        .description = "Enable Data on RAM 0",
        .node = {.parent = "RAM Test", .text = "Enable RAM 0", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::EnableRam0>, keeps<&S::enableRam0>);

// The modules are enabled by four separate parameters and not by one bitmask. Setting this one to
// 0 writes EnableRam1 alone and leaves the other three flags as they are.
inline constexpr auto kEnableRam1 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ENABLE_RAM1),
        .description = "Enable Data on RAM 1",
        .node = {.parent = "RAM Test", .text = "Enable RAM 1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::EnableRam1>, keeps<&S::enableRam1>);

// Start-up writes 1, so data is enabled on this module without any call by the user. A value from
// a loaded configuration then replaces that default.
inline constexpr auto kEnableRam2 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ENABLE_RAM2),
        .description = "Enable Data on RAM 2",
        .node = {.parent = "RAM Test", .text = "Enable RAM 2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::EnableRam2>, keeps<&S::enableRam2>);

// The numbering ends at 3 because the design is built for four modules, the same count
// getNumberOfRams insists on. Supporting another count means changing the natives, ids and kept
// members along with these records.
inline constexpr auto kEnableRam3 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ENABLE_RAM3),
        .description = "Enable Data on RAM 3",
        .node = {.parent = "RAM Test", .text = "Enable RAM 3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    writes<N::EnableRam3>, keeps<&S::enableRam3>);
// The first counter's text says "Error", the others "Errors".
inline constexpr auto kErrorCountRam0 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ERROR_COUNT_RAM0),
        .description = "Error Count RAM 0",
        .node = {.parent = "RAM Test", .text = "Error Count RAM 0", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel errors",
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ErrorCountRam0>);

// The unit is single pixel errors, so this number cannot be set against FG_IMAGE_COUNT_RAM1 as a
// share of bad images: one image can contribute many errors. The text says "Errors Count" where
// the description says "Error Count"; both are published strings and must stay as they are.
inline constexpr auto kErrorCountRam1 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ERROR_COUNT_RAM1),
        .description = "Error Count RAM 1",
        .node = {.parent = "RAM Test", .text = "Errors Count RAM 1", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel errors",
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ErrorCountRam1>);

// Without a setter row there is nothing to keep or to write, and this record offers no way to
// reset the counter. Each get is a fresh read of the design, so two gets in a row may differ while
// the test runs.
inline constexpr auto kErrorCountRam2 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ERROR_COUNT_RAM2),
        .description = "Error Count RAM 2",
        .node = {.parent = "RAM Test", .text = "Errors Count RAM 2", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel errors",
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ErrorCountRam2>);

// Each counter is read by its own call, so reading RAM 0 to RAM 3 in turn does not give a snapshot
// of one moment. Differences of a few counts between modules can come from the time between the
// reads.
inline constexpr auto kErrorCountRam3 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_ERROR_COUNT_RAM3),
        .description = "Error Count RAM 3",
        .node = {.parent = "RAM Test", .text = "Errors Count RAM 3", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel errors",
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ErrorCountRam3>);
// Best read together with the error count of the same module: an error count of 0 says nothing
// about the RAM as long as this count is 0 as well. The node has no unit, since the value is a
// plain number of images.
inline constexpr auto kImageCountRam0 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_IMAGE_COUNT_RAM0),
        .description = "Image Count RAM 0",
        .node = {.parent = "RAM Test", .text = "Image Count RAM 0", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ImageCountRam0>);

// The id, the native and the RAM number go in step: 300200 to 300203 stand for ImageCountRam0 to
// ImageCountRam3. A mismatch would still compile and show one module's progress under another's
// name.
inline constexpr auto kImageCountRam1 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_IMAGE_COUNT_RAM1),
        .description = "Image Count RAM 1",
        .node = {.parent = "RAM Test", .text = "Image Count RAM 1", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ImageCountRam1>);

// A failed read is thrown by getNative and not answered as 0, so a count of 0 is what the design
// really reported.
inline constexpr auto kImageCountRam2 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_IMAGE_COUNT_RAM2),
        .description = "Image Count RAM 2",
        .node = {.parent = "RAM Test", .text = "Image Count RAM 2", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ImageCountRam2>);

// The handler has no keeps part, so NortakShadows needs no member for this value. With neither a
// start value nor a key stated here, the start-up defaults have nothing to write for it.
inline constexpr auto kImageCountRam3 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_IMAGE_COUNT_RAM3),
        .description = "Image Count RAM 3",
        .node = {.parent = "RAM Test", .text = "Image Count RAM 3", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kUint32Maximum, .increment = 1u},
    },
    readsNative<N::ImageCountRam3>);
// The 0 is written at start-up and not just assumed, which makes sure that the design is told not
// to inject, whatever state it was in before. Without the written flag, the kept value could say
// No while the design still held something else.
inline constexpr auto kInjectErrorsRam0 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_INJECT_ERRORS_RAM0),
        .description = "Inject Errors on RAM 0.",
        .node = {.parent = "RAM Test", .text = "Inject Errors on RAM0", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writes<N::InjectErrorRam0>, keeps<&S::injectErrorsRam0>);

// A get answers the value last kept and does not ask the design. After a set to Yes it says 1
// until No is set, which tells what was requested and not whether an error has already been
// injected.
inline constexpr auto kInjectErrorsRam1 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_INJECT_ERRORS_RAM1),
        .description = "Inject Errors on RAM 1.",
        .node = {.parent = "RAM Test", .text = "Inject Errors on RAM1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writes<N::InjectErrorRam1>, keeps<&S::injectErrorsRam1>);

// Because the flag takes part in configuration loads, a file saved with injection on switches it
// on again when it is loaded. Errors counted on RAM 2 after such a load may therefore be intended,
// which is worth checking before the memory is blamed.
inline constexpr auto kInjectErrorsRam2 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_INJECT_ERRORS_RAM2),
        .description = "Inject Errors on RAM 2.",
        .node = {.parent = "RAM Test", .text = "Inject Errors on RAM2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writes<N::InjectErrorRam2>, keeps<&S::injectErrorsRam2>);

// The text writes "RAM3" without a space, while the enable flag's text has "RAM 3". Both are
// published strings that users of the description tree may search for, so they should not be
// brought into line.
inline constexpr auto kInjectErrorsRam3 = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_INJECT_ERRORS_RAM3),
        .description = "Inject Errors on RAM 3.",
        .node = {.parent = "RAM Test", .text = "Inject Errors on RAM3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kYesNoTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writes<N::InjectErrorRam3>, keeps<&S::injectErrorsRam3>);
// ----- GPIO, LEDs and events -----------------------------------------------

inline constexpr auto kGpi = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_GPI),
        .description = "Returns the status of all inputs.",
        .node = {.parent = "GPIO", .text = "GPI Status bitmask", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 255u, .increment = 1u},
    },
    readsNative<N::Gpi>);

// The outputs are saved but never read back, and not set at start-up.
inline constexpr auto kGpo = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_GPO),
        .description = "Set the status for all outputs.",
        .node = {.parent = "GPIO", .text = "Output bitmask", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 255u, .increment = 1u},
        .key = KeyLoad::NotRead,
        .start = {.value = 255},
    },
    writes<N::Gpo>, keeps<&S::gpo>);

// Treated like the outputs of kGpo, but with four bits instead of eight: 15 is binary 1111, all
// front outputs set. As the start value lacks the written flag, it only fills the kept member;
// until the first set, a get answers 15 without the design having been given that value. A set
// replaces the whole mask, so changing one output means passing the other three bits along.
inline constexpr auto kFrontGpo = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_FRONT_GPO),
        .description = "Set the status for all front outputs.",
        .node = {.parent = "GPIO", .text = "Front Output bitmask", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 15u, .increment = 1u},
        .key = KeyLoad::NotRead,
        .start = {.value = 15},
    },
    writes<N::FrontGpo>, keeps<&S::frontGpo>);

// One mode for the four LEDs.
inline constexpr auto kLedMode = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_LED_MODE),
        .description = "Set the LED Mode",
        .node = {.parent = "User LED", .text = "LED Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kLedModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writesEach<N::Led0Source, 4>, keeps<&S::ledMode>);

// Bit n of the mask stands for one of the four LEDs: 5 is binary 0101 and sets bits 0 and 2. The
// mask goes to a single native in one write, whereas the mode above is written to four natives,
// one for each LED. Both start at 0, so start-up selects the Manual mode with an empty pattern.
inline constexpr auto kLedPattern = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_LED_PATTERN),
        .description = "Set the user LED to on or off using a bitmask.",
        .node = {.parent = "User LED", .text = "LED pattern bitmask", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 15u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    writes<N::LedPattern>, keeps<&S::ledPattern>);

// Every set asks the design for one event, the start-up's too.
inline constexpr auto kGenerateTestEvent = record({
        QORO_PARAMETER_IN(::qoro::nortak, FG_GENERATE_TEST_EVENT),
        .description = "Generate a Test Event",
        .node = {.parent = "Events", .text = "Generate a Test Event", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kApplyTable},
        .start = {.value = 1, .written = true},
    },
    writesCodes<N::GenerateCallbackEvent, kEventRequestCodes>, keeps<&S::generateTestEvent>);

// ----- the shared records Nortak binds or overrides -------------------------

inline constexpr auto kTimeout = common::kTimeout.withHandler(area::toRuntime<N>, keeps<&S::timeout>);
// Only the description is replaced; the handler and everything else come from the shared record,
// which is why no withHandler follows here.
inline constexpr auto kHapFile = common::kHapFile.with(
    {.description = "The name of the Hardware-Applet (HAP) file on which this Test Applet is based."});
// Takes the extended status and masks out bit 0, so the answer is 0 or 1 and agrees with the
// extended parameter's rule for that bit. As long as the output select is not the camera (258),
// the bit is forced on: after start-up, with 257 selected, the answer is 1 even if no camera is
// connected. The other parts of the extended status are still read, so a failure in one of them
// fails this get too.
inline constexpr auto kCamStatus = common::kCamStatus.withHandler(getter<&A::getCamStatus>);
// Combines the framework's own status with values from the design: bits 6 and 7 are replaced by
// the class of the fill level, and bit 5 by the overflow. An overflow value of 2 sets bit 5 and
// nothing else; shifting the raw value into place would have set bit 6 instead and falsified the
// fill class. The pixel clock bit depends on the kept output select, so this answer changes with
// FG_OUTPUT_SELECT. A null buffer is refused before anything is read.
inline constexpr auto kCamStatusExtended = common::kCamStatusExtended.withHandler(getter<&A::getCamStatusExtended>);

// clang-format on

} // namespace records

// Nortak's own records, and those of the shared ones it binds or overrides.
inline constexpr auto kRecords = recordSet(
    records::kOutputSelect, records::kWidth, records::kHeight, records::kDmaPerformanceOutputMode,
    records::kDmaPerformanceFramerate, records::kCameraLinkCamType, records::kCameraPort, records::kCcSel0,
    records::kCcSel1, records::kCcSel2, records::kCcSel3, records::kFillLevel, records::kOverflow,
    records::kFormat, records::kFps, records::kNumberOfRams, records::kRamSize, records::kErrorOccurred,
    records::kEnableRam0, records::kEnableRam1, records::kEnableRam2, records::kEnableRam3,
    records::kErrorCountRam0, records::kErrorCountRam1, records::kErrorCountRam2, records::kErrorCountRam3,
    records::kImageCountRam0, records::kImageCountRam1, records::kImageCountRam2, records::kImageCountRam3,
    records::kInjectErrorsRam0, records::kInjectErrorsRam1, records::kInjectErrorsRam2,
    records::kInjectErrorsRam3, records::kGpi, records::kGpo, records::kFrontGpo, records::kLedMode,
    records::kLedPattern, records::kGenerateTestEvent, records::kTimeout, records::kHapFile, records::kCamStatus,
    records::kCamStatusExtended);

// Nortak's records first, then the framework's; the HAP file is Nortak's
// override of the shared one.
using Records = RecordSets<Takes<qoro::FG_HAP_FILE>, kRecords, common::kRecords>;

} // namespace qoro::nortak
