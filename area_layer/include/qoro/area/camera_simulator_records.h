// The records of the camera simulator (CameraSimulator).
// Each record holds every fact of one standard parameter; the texts stand
// exactly as published, spelling slips included.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/camera_simulator.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/shadows.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// clang-format off

inline constexpr auto kCameraSimulatorEnable = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_ENABLE),
        .description = "Use internal frame generator or Camera input.",
        .node = {.parent = "Camera Simulator", .text = "Image Source", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kImageSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kImageSourceTable, "FG_CAMPORT"), .written = true},
    },
    handler<&CameraSimulator::setEnable, &CameraSimulator::getEnable, &CameraSimulator::enableRange>,
    keeps<&SimulatorShadows::simulatorEnable>);

// The third handler argument is the value's own range and the fourth its whole rule, which may
// also depend on other settings, so a width can pass widthRange and still fail widthRule. The
// start of 1024 isn't marked written, and default_rows::kShared takes just the starts that are;
// defaultValue throws for the rest. Adding .written = true here would therefore add a start-up
// write, not merely document the value. The increment of 1 doesn't show the rounding granularity,
// so a caller has to read the width back to learn the value in effect.
inline constexpr auto kCameraSimulatorWidth = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_WIDTH),
        .description = "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.",
        .node = {.parent = "Camera Simulator", .text = "Width", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "pixel", .minimum = 1u,
                 .maximum = 65536u, .increment = 1u},
        .key = KeyLoad::Stored,
        .start = {.value = 1024},
    },
    handler<&CameraSimulator::setWidth, &CameraSimulator::getWidth, &CameraSimulator::widthRange,
            &CameraSimulator::widthRule>,
    keeps<&SimulatorShadows::simulatorWidth>);

// Zero is allowed here, unlike for the width, because lines may follow each other without a gap.
// The maximum of 65536 is inclusive and one more than 16 bits can hold, so whatever carries this
// value must be wider than that.
inline constexpr auto kCameraSimulatorLineGap = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_LINE_GAP),
        .description = "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.",
        .node = {.parent = "Camera Simulator", .text = "Line Gap", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "pixel", .minimum = 0u,
                 .maximum = 65536u, .increment = 1u},
        .key = KeyLoad::Stored,
        .start = {.value = 0},
    },
    handler<&CameraSimulator::setLineGap, &CameraSimulator::getLineGap, &CameraSimulator::lineGapRange,
            &CameraSimulator::lineGapRule>,
    keeps<&SimulatorShadows::simulatorLineGap>);

// The minimum is 1 because a frame needs at least one line. Height and frame gap each have a whole
// rule besides their range, so check heightRule as well as this node when changing the limits. The
// published text promises no rounding, unlike those of the width and the line gap.
inline constexpr auto kCameraSimulatorHeight = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_HEIGHT),
        .description = "Image height of camera simulator.",
        .node = {.parent = "Camera Simulator", .text = "Height", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "pixel", .minimum = 1u,
                 .maximum = 65536u, .increment = 1u},
        .key = KeyLoad::Stored,
        .start = {.value = 1024},
    },
    handler<&CameraSimulator::setHeight, &CameraSimulator::getHeight, &CameraSimulator::heightRange,
            &CameraSimulator::heightRule>,
    keeps<&SimulatorShadows::simulatorHeight>);

// With the start values a frame period is 1024 + 0 = 1024 lines; a gap of 256 would make it 1280.
// The start isn't marked written, as with the other three sizes.
inline constexpr auto kCameraSimulatorFrameGap = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_FRAME_GAP),
        .description = "Line Gap between frames of camera simulator.",
        .node = {.parent = "Camera Simulator", .text = "Frame Gap", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "pixel", .minimum = 0u,
                 .maximum = 65536u, .increment = 1u},
        .key = KeyLoad::Stored,
        .start = {.value = 0},
    },
    handler<&CameraSimulator::setFrameGap, &CameraSimulator::getFrameGap, &CameraSimulator::frameGapRange,
            &CameraSimulator::frameGapRule>,
    keeps<&SimulatorShadows::simulatorFrameGap>);

// The start is looked up by symbolic name while compiling and gives 3, the value in the
// FG_DIAGONAL row, not its position. The table's values run from 1 to 3, so 0 is no pattern and a
// zeroed variable is not a valid choice. Without a fourth handler argument, patternRange serves as
// the whole rule.
inline constexpr auto kCameraSimulatorPattern = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_PATTERN),
        .description = "Camera simulator pattern selector.",
        .node = {.parent = "Camera Simulator", .text = "Pattern", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kSimulatorPatternTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kSimulatorPatternTable, "FG_DIAGONAL"), .written = true},
    },
    handler<&CameraSimulator::setPattern, &CameraSimulator::getPattern, &CameraSimulator::patternRange>,
    keeps<&SimulatorShadows::simulatorPattern>);

// The maximum comes from the CameraSimulator class, so the description tree follows when that
// constant changes; don't replace it with a literal. Unlike the sizes, this number is marked
// written, so defaultValue returns a row for it and its start of 0 is among the start-up defaults.
inline constexpr auto kCameraSimulatorPatternOffset = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_PATTERN_OFFSET),
        .description = "Adds the defined value as an offset to the generated patterns.",
        .node = {.parent = "Camera Simulator", .text = "Pattern Offset", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "pixel value",
                 .minimum = 0u, .maximum = CameraSimulator::kMaximumPatternOffset, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    handler<&CameraSimulator::setPatternOffset, &CameraSimulator::getPatternOffset,
            &CameraSimulator::patternOffsetRange>,
    keeps<&SimulatorShadows::simulatorPatternOffset>);

// Both the entries and the start come from the shared on/off table, so the lookup of FG_ON must
// stay paired with kOnOffTable. Other parameters use the same table, and a change to its rows
// reaches them too.
inline constexpr auto kCameraSimulatorRoll = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_ROLL),
        .description = "Select rolling or static pattern.",
        .node = {.parent = "Camera Simulator", .text = "Roll", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_ON"), .written = true},
    },
    handler<&CameraSimulator::setRoll, &CameraSimulator::getRoll, &CameraSimulator::rollRange>,
    keeps<&SimulatorShadows::simulatorRoll>);

// FG_FRAMERATE gives a start value of 2. This is the one enumerated record of the simulator with a
// rule of its own besides its range: being in the table is not the whole test, and selectModeRule
// must be kept when the handler is edited.
inline constexpr auto kCameraSimulatorSelectMode = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_SELECT_MODE),
        .description = "Select input parameter for speed control.",
        .node = {.parent = "Camera Simulator", .text = "Speed Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kSimulatorSpeedModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kSimulatorSpeedModeTable, "FG_FRAMERATE"), .written = true},
    },
    handler<&CameraSimulator::setSelectMode, &CameraSimulator::getSelectMode, &CameraSimulator::selectModeRange,
            &CameraSimulator::selectModeRule>,
    keeps<&SimulatorShadows::simulatorSelectMode>);

inline constexpr auto kCameraSimulatorPixelFrequency = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
        .description = "Defines the pixel frequency of the camera simulator.",
        .node = {.parent = "Camera Simulator", .text = "Pixel Frequency", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "MHz",
                 .minimum = CameraSimulator::kMinimumPixelFrequency,
                 .maximum = kMaxPixelFrequency, .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 40.0},
    },
    handler<&CameraSimulator::setPixelFrequency, &CameraSimulator::getPixelFrequency,
            &CameraSimulator::pixelFrequencyRange>,
    keeps<&SimulatorShadows::simulatorPixelFrequency>);

// lineRateRange is named twice on purpose: the arguments go by position, and the fourth place must
// be filled before lineRateLimits can take the fifth. The whole rule is thus the range itself. The
// start agrees with the other records: 10.0 frames per second times 1024 lines with no frame gap
// is 10240.0 lines per second. Check these starts together when changing one.
inline constexpr auto kCameraSimulatorLineRate = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_LINERATE),
        .description = "Defines the line rate of the camera simulator.",
        .node = {.parent = "Camera Simulator", .text = "Line Rate", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "Hz",
                 .minimum = CameraSimulator::kMinimumRate,
                 .maximum = 10000000.0, .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 10240.0},
    },
    handler<&CameraSimulator::setLineRate, &CameraSimulator::getLineRate, &CameraSimulator::lineRateRange,
            &CameraSimulator::lineRateRange, &CameraSimulator::lineRateLimits>,
    keeps<&SimulatorShadows::simulatorLineRate>);

// Shares its minimum constant and its maximum of 10000000.0 with the line rate, but has a separate
// whole rule, so a rate inside the node's limits can still be refused by frameRateRule.
inline constexpr auto kCameraSimulatorFrameRate = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_FRAMERATE),
        .description = "Camera simulator framerate.",
        .node = {.parent = "Camera Simulator", .text = "Framerate", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "Hz",
                 .minimum = CameraSimulator::kMinimumRate,
                 .maximum = 10000000.0, .increment = 0x1p-52},
        .key = KeyLoad::Stored,
        .start = {.value = 10.0},
    },
    handler<&CameraSimulator::setFrameRate, &CameraSimulator::getFrameRate, &CameraSimulator::frameRateRange,
            &CameraSimulator::frameRateRule, &CameraSimulator::frameRateLimits>,
    keeps<&SimulatorShadows::simulatorFrameRate>);

// The table's values are 0, 8 and 9, so they can't be used as row indices or checked as a
// continuous range: 1 to 7 lie between valid values but name no mode. The start resolves to 0.
inline constexpr auto kCameraSimulatorTriggerMode = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_TRIGGER_MODE),
        .description = "Select the trigger module to trigger the camera simulator.",
        .node = {.parent = "Camera Simulator", .text = "Trigger Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .entries = kSimulatorTriggerModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kSimulatorTriggerModeTable, "SIMULATION_FREE_RUN"), .written = true},
    },
    handler<&CameraSimulator::setTriggerMode, &CameraSimulator::getTriggerMode, &CameraSimulator::triggerModeRange>,
    keeps<&SimulatorShadows::simulatorTriggerMode>);

// Read-only: it has a getter but no setter, no kept shadow and no start value. NotRead differs
// from None, so config_keys::kShared still lists a key for this record; changing it to None would
// drop that key.
inline constexpr auto kCameraSimulatorActive = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_ACTIVE),
        .description = "Active parts for frequency generation.",
        .node = {.parent = "Camera Simulator", .text = "Active Parts", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel", .minimum = 2u,
                 .maximum = 2000u, .increment = 1u},
        .key = KeyLoad::NotRead,
    },
    getter<&CameraSimulator::getActive>);

// Built like the active part, with the same limits of 2 to 2000 and no shadow, so a read goes
// through getPassive and there is no kept member to restore. Having a node type, it still appears
// in catalogue_rows::kShared.
inline constexpr auto kCameraSimulatorPassive = record(
    {
        QORO_PARAMETER(FG_CAMERASIMULATOR_PASSIVE),
        .description = "Passive part for frequency generation.",
        .node = {.parent = "Camera Simulator", .text = "Passive Parts", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "pixel", .minimum = 2u,
                 .maximum = 2000u, .increment = 1u},
        .key = KeyLoad::NotRead,
    },
    getter<&CameraSimulator::getPassive>);

// clang-format on

} // namespace qoro::area
