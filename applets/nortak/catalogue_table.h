// Nortak's description tree, node by node in creation order: eleven root
// categories, each parameter at level 1. The nodes every applet has are
// the framework's (qoro/common/catalogue_rows.h): the "Miscellaneous"
// ones as they stand, the buffer's under "Buffer" and the output format
// writable with the stored flag, as overrides. Nortak's own display texts
// stand as the tree has always shown them, slips included ("Erorr
// Occured"). The tree stays as built: no handler changes a node afterwards.
#pragma once

#include "nortak/enum_tables.h"
#include "nortak/registry_table.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::nortak {

// A row's parameter by name, its id from the registry table.
constexpr ParameterRef parameter(const char* name) { return parameterIn(kStandardParameters, name); }

// The largest value a uint32_t can hold, 2^32 - 1. It is the upper limit of the eight RAM test
// counters, the error count and the image count of RAM 0 to 3. With a minimum of 0 and an
// increment of 1 their nodes span the whole type, so no count that fits in 32 bits falls outside
// the published range. Parameters with a real bound state it in their own row instead, such as 255
// for the eight bits of the GPIO masks or 15 for the four bits of the LED pattern.
inline constexpr uint32_t kUint32Maximum = 4294967295u;

// clang-format off
inline constexpr CatalogueRow kCatalogue[] = {
    categoryRow(nullptr, "Test Mode"),
    enumRow("Test Mode", "Output Select",
            parameter("FG_OUTPUT_SELECT"), kAccessReadWriteFlag2, kAttribute1, "", kOutputSelectTable),

    categoryRow(nullptr, "Image Dimension"),
    uint32Row("Image Dimension", "Width",
              parameter("FG_WIDTH"), kAccessReadWrite, kAttribute1, "pixel", 32u, 16384u, 32u),
    uint32Row("Image Dimension", "Height",
              parameter("FG_HEIGHT"), kAccessReadWrite, kAttribute1, "pixel", 1u, 65536u, 1u),

    categoryRow(nullptr, "DMA Performance"),
    enumRow("DMA Performance", "DMA Performance Output Mode",
            parameter("FG_DMA_PERFORMANCE_OUTPUT_MODE"), kAccessReadWriteFlag2, kAttribute1, "", kDmaPerformanceModeTable),
    doubleRow("DMA Performance", "DMA Performance Framerate",
              parameter("FG_DMA_PERFORMANCE_FRAMERATE"), kAccessReadWriteFlag2, kAttribute1, "fps", 0.931323, 125000000.0, 8e-09),

    categoryRow(nullptr, "Camera"),
    enumRow("Camera", "Camera Input Format",
            parameter("FG_CAMERA_LINK_CAMTYPE"), kAccessReadWriteFlag2, kAttribute1, "", kCameraLinkTypeTable),
    uint32Row("Camera", "Camera Port",
              parameter("FG_CAMERA_PORT"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 1u, 1u),
    enumRow("Camera", "FG_CCSEL0", parameter("FG_CCSEL0"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Camera", "FG_CCSEL1", parameter("FG_CCSEL1"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Camera", "FG_CCSEL2", parameter("FG_CCSEL2"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Camera", "FG_CCSEL3", parameter("FG_CCSEL3"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),

    categoryRow(nullptr, "Buffer"),
    withParent(common::catalogueRow(qoro::FG_FILLLEVEL), "Buffer"),
    withParent(common::catalogueRow(qoro::FG_OVERFLOW), "Buffer"),

    categoryRow(nullptr, "Output Format"),
    withAccess(common::catalogueRow(qoro::FG_FORMAT), kAccessReadWriteFlag2),
    uint32Row("Output Format", "FPS",
              parameter("FG_FPS"), kAccessRead, kAttribute1, "", 0u, 125000000u, 1u),

    categoryRow(nullptr, "RAM Test"),
    uint32Row("RAM Test", "Number of RAMs",
              parameter("FG_NUMBER_OF_RAMS"), kAccessRead, kAttribute1, "", 1u, 4u, 1u),
    uint32Row("RAM Test", "RAM Size",
              parameter("FG_RAM_SIZE"), kAccessRead, kAttribute1, "MiB", 1u, 512u, 1u),
    enumRow("RAM Test", "Erorr Occured",
            parameter("FG_ERROR_OCCURRED"), kAccessRead, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Enable RAM 0", parameter("FG_ENABLE_RAM0"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Enable RAM 1", parameter("FG_ENABLE_RAM1"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Enable RAM 2", parameter("FG_ENABLE_RAM2"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Enable RAM 3", parameter("FG_ENABLE_RAM3"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    uint32Row("RAM Test", "Error Count RAM 0",
              parameter("FG_ERROR_COUNT_RAM0"), kAccessRead, kAttribute1, "pixel errors", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Errors Count RAM 1",
              parameter("FG_ERROR_COUNT_RAM1"), kAccessRead, kAttribute1, "pixel errors", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Errors Count RAM 2",
              parameter("FG_ERROR_COUNT_RAM2"), kAccessRead, kAttribute1, "pixel errors", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Errors Count RAM 3",
              parameter("FG_ERROR_COUNT_RAM3"), kAccessRead, kAttribute1, "pixel errors", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Image Count RAM 0",
              parameter("FG_IMAGE_COUNT_RAM0"), kAccessRead, kAttribute1, "", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Image Count RAM 1",
              parameter("FG_IMAGE_COUNT_RAM1"), kAccessRead, kAttribute1, "", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Image Count RAM 2",
              parameter("FG_IMAGE_COUNT_RAM2"), kAccessRead, kAttribute1, "", 0u, kUint32Maximum, 1u),
    uint32Row("RAM Test", "Image Count RAM 3",
              parameter("FG_IMAGE_COUNT_RAM3"), kAccessRead, kAttribute1, "", 0u, kUint32Maximum, 1u),
    enumRow("RAM Test", "Inject Errors on RAM0", parameter("FG_INJECT_ERRORS_RAM0"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Inject Errors on RAM1", parameter("FG_INJECT_ERRORS_RAM1"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Inject Errors on RAM2", parameter("FG_INJECT_ERRORS_RAM2"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),
    enumRow("RAM Test", "Inject Errors on RAM3", parameter("FG_INJECT_ERRORS_RAM3"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable),

    categoryRow(nullptr, "GPIO"),
    uint32Row("GPIO", "GPI Status bitmask",
              parameter("FG_GPI"), kAccessRead, kAttribute1, "", 0u, 255u, 1u),
    uint32Row("GPIO", "Output bitmask",
              parameter("FG_GPO"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 255u, 1u),
    uint32Row("GPIO", "Front Output bitmask",
              parameter("FG_FRONT_GPO"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 15u, 1u),

    categoryRow(nullptr, "User LED"),
    enumRow("User LED", "LED Mode",
            parameter("FG_LED_MODE"), kAccessReadWriteFlag2, kAttribute1, "", kLedModeTable),
    uint32Row("User LED", "LED pattern bitmask",
              parameter("FG_LED_PATTERN"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 15u, 1u),

    categoryRow(nullptr, "Events"),
    enumRow("Events", "Generate a Test Event",
            parameter("FG_GENERATE_TEST_EVENT"), kAccessReadWriteFlag2, kAttribute1, "", kApplyTable),

    categoryRow(nullptr, "Miscellaneous"),
    common::catalogueRow(qoro::FG_TIMEOUT),
    common::catalogueRow(qoro::FG_APPLET_VERSION),
    common::catalogueRow(qoro::FG_APPLET_REVISION),
    common::catalogueRow(qoro::FG_APPLET_ID),
    common::catalogueRow(qoro::FG_APPLET_BUILD_TIME),
    common::catalogueRow(qoro::FG_HAP_FILE),
    common::catalogueRow(qoro::FG_DMASTATUS),
    common::catalogueRow(qoro::FG_CAMSTATUS),
    common::catalogueRow(qoro::FG_CAMSTATUS_EXTENDED),
    common::catalogueRow(qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    common::catalogueRow(qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT),
    common::catalogueRow(qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    common::catalogueRow(qoro::FG_SYSTEMMONITOR_BOARD_POWER),
    common::catalogueRow(qoro::FG_SYSTEMMONITOR_FPGA_DNA),
};
// clang-format on

static_assert(sizeof(kCatalogue) / sizeof(kCatalogue[0]) == 11 + 54,
              "Nortak's tree holds 11 categories and 54 parameter nodes");

} // namespace qoro::nortak
