// The orders Nortak's interface fixes: the registry's index order, the
// description tree's creation order (eleven root categories, each
// parameter at level 1) and the values a configuration load sets once it
// has read every key (none). The test parameters come first in the
// registry, the common ones last. The rest is derived from these and the
// records: the start-up defaults and the configuration keys are the
// registry order filtered (a start value the defaults write, a key), the
// dispatch ids are the registry's and the description query.
#pragma once

#include <cstdint>
#include <iterator>

#include "nortak/records.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::nortak {

// clang-format off
inline constexpr int32_t kRegistryOrder[] = {
    FG_OUTPUT_SELECT, qoro::FG_WIDTH, qoro::FG_HEIGHT, FG_DMA_PERFORMANCE_OUTPUT_MODE,
    FG_DMA_PERFORMANCE_FRAMERATE, qoro::FG_CAMERA_LINK_CAMTYPE, FG_CAMERA_PORT,
    qoro::FG_CCSEL0, qoro::FG_CCSEL1, qoro::FG_CCSEL2, qoro::FG_CCSEL3,
    qoro::FG_FILLLEVEL, qoro::FG_OVERFLOW, qoro::FG_FORMAT, FG_FPS, FG_NUMBER_OF_RAMS, FG_RAM_SIZE,
    FG_ERROR_OCCURRED, FG_ENABLE_RAM0, FG_ENABLE_RAM1, FG_ENABLE_RAM2, FG_ENABLE_RAM3,
    FG_ERROR_COUNT_RAM0, FG_ERROR_COUNT_RAM1, FG_ERROR_COUNT_RAM2, FG_ERROR_COUNT_RAM3,
    FG_IMAGE_COUNT_RAM0, FG_IMAGE_COUNT_RAM1, FG_IMAGE_COUNT_RAM2, FG_IMAGE_COUNT_RAM3,
    FG_INJECT_ERRORS_RAM0, FG_INJECT_ERRORS_RAM1, FG_INJECT_ERRORS_RAM2, FG_INJECT_ERRORS_RAM3,
    FG_GPI, FG_GPO, FG_FRONT_GPO, FG_LED_MODE, FG_LED_PATTERN, FG_GENERATE_TEST_EVENT,
    qoro::FG_TIMEOUT, qoro::FG_APPLET_VERSION, qoro::FG_APPLET_REVISION, qoro::FG_APPLET_ID,
    qoro::FG_APPLET_BUILD_TIME, qoro::FG_HAP_FILE, qoro::FG_DMASTATUS, qoro::FG_CAMSTATUS,
    qoro::FG_CAMSTATUS_EXTENDED, qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT,
    qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX, qoro::FG_SYSTEMMONITOR_BOARD_POWER, qoro::FG_SYSTEMMONITOR_FPGA_DNA,
    qoro::FG_TRANSFER_LEN, qoro::FG_NR_OF_PROCESSES, qoro::FG_NR_OF_DMAS, qoro::FG_NR_OF_CAMS,
    qoro::FG_DMA_PORT, qoro::FG_CAM_PORT, qoro::FG_APC_STOP_TIMEOUT,
};

inline constexpr TreeEntry kTreeOrder[] = {
    category(nullptr, "Test Mode"),
    FG_OUTPUT_SELECT,
    category(nullptr, "Image Dimension"),
    qoro::FG_WIDTH, qoro::FG_HEIGHT,
    category(nullptr, "DMA Performance"),
    FG_DMA_PERFORMANCE_OUTPUT_MODE, FG_DMA_PERFORMANCE_FRAMERATE,
    category(nullptr, "Camera"),
    qoro::FG_CAMERA_LINK_CAMTYPE, FG_CAMERA_PORT, qoro::FG_CCSEL0, qoro::FG_CCSEL1, qoro::FG_CCSEL2, qoro::FG_CCSEL3,
    category(nullptr, "Buffer"),
    qoro::FG_FILLLEVEL, qoro::FG_OVERFLOW,
    category(nullptr, "Output Format"),
    qoro::FG_FORMAT, FG_FPS,
    category(nullptr, "RAM Test"),
    FG_NUMBER_OF_RAMS, FG_RAM_SIZE, FG_ERROR_OCCURRED,
    FG_ENABLE_RAM0, FG_ENABLE_RAM1, FG_ENABLE_RAM2, FG_ENABLE_RAM3,
    FG_ERROR_COUNT_RAM0, FG_ERROR_COUNT_RAM1, FG_ERROR_COUNT_RAM2, FG_ERROR_COUNT_RAM3,
    FG_IMAGE_COUNT_RAM0, FG_IMAGE_COUNT_RAM1, FG_IMAGE_COUNT_RAM2, FG_IMAGE_COUNT_RAM3,
    FG_INJECT_ERRORS_RAM0, FG_INJECT_ERRORS_RAM1, FG_INJECT_ERRORS_RAM2, FG_INJECT_ERRORS_RAM3,
    category(nullptr, "GPIO"),
    FG_GPI, FG_GPO, FG_FRONT_GPO,
    category(nullptr, "User LED"),
    FG_LED_MODE, FG_LED_PATTERN,
    category(nullptr, "Events"),
    FG_GENERATE_TEST_EVENT,
    category(nullptr, "Miscellaneous"),
    qoro::FG_TIMEOUT, qoro::FG_APPLET_VERSION, qoro::FG_APPLET_REVISION, qoro::FG_APPLET_ID,
    qoro::FG_APPLET_BUILD_TIME, qoro::FG_HAP_FILE, qoro::FG_DMASTATUS, qoro::FG_CAMSTATUS,
    qoro::FG_CAMSTATUS_EXTENDED, qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT,
    qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX, qoro::FG_SYSTEMMONITOR_BOARD_POWER, qoro::FG_SYSTEMMONITOR_FPGA_DNA,
};
// clang-format on

// A configuration load sets nothing after its keys.
inline constexpr Table<DefaultRow> kAfterLoad{};

static_assert(std::size(kRegistryOrder) == 61, "Nortak publishes 61 standard parameters");
static_assert(std::size(kTreeOrder) == 11 + 54, "Nortak's tree holds 11 categories and 54 parameter nodes");

} // namespace qoro::nortak
