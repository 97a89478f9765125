// Nortak's standard parameters in index order (name, id, description) and
// the design events it also publishes under a name of its own. The test
// parameters come first, the common ones last: those every applet has are
// the framework's rows (qoro/common/registry_rows.h), the HAP file's with
// Nortak's own text, and seven of them have an empty description. Nortak's
// own texts are handed out exactly as they stand.
#pragma once

#include <cstdint>

#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::nortak {

// Ids of Nortak's own parameters. Several take numbers that other applets
// give to other parameters, so they are meaningful only within Nortak; the
// ids it shares with the other applets come from the common list.
enum NortakParameterId : int32_t {
    FG_OUTPUT_SELECT = 100000,
    FG_GPI = 140100,
    FG_ENABLE_RAM0 = 200390,
    FG_ENABLE_RAM1 = 200391,
    FG_ENABLE_RAM2 = 200392,
    FG_ENABLE_RAM3 = 200393,
    FG_FPS = 200394,
    FG_ERROR_COUNT_RAM0 = 300010,
    FG_ERROR_COUNT_RAM1 = 300011,
    FG_ERROR_COUNT_RAM2 = 300012,
    FG_ERROR_COUNT_RAM3 = 300013,
    FG_ERROR_OCCURRED = 300014,
    FG_INJECT_ERRORS_RAM0 = 300100,
    FG_INJECT_ERRORS_RAM1 = 300101,
    FG_INJECT_ERRORS_RAM2 = 300102,
    FG_INJECT_ERRORS_RAM3 = 300103,
    FG_IMAGE_COUNT_RAM0 = 300200,
    FG_IMAGE_COUNT_RAM1 = 300201,
    FG_IMAGE_COUNT_RAM2 = 300202,
    FG_IMAGE_COUNT_RAM3 = 300203,
    FG_GPO = 400001,
    FG_FRONT_GPO = 400002,
    FG_LED_PATTERN = 400003,
    FG_LED_MODE = 400004,
    FG_CAMERA_PORT = 400005,
    FG_NUMBER_OF_RAMS = 400006,
    FG_RAM_SIZE = 400007,
    FG_GENERATE_TEST_EVENT = 400008,
    FG_DMA_PERFORMANCE_FRAMERATE = 400009,
    FG_DMA_PERFORMANCE_OUTPUT_MODE = 400010,
};

inline constexpr StandardParameter kStandardParameters[] = {
    /*  0 */ {"FG_OUTPUT_SELECT", FG_OUTPUT_SELECT, "Select RAM test, DMA performance or camera output."},
    /*  1 */ {"FG_WIDTH", qoro::FG_WIDTH, "Image width of output and ROI for camera."},
    /*  2 */ {"FG_HEIGHT", qoro::FG_HEIGHT, "Image height of output and ROI for camera."},
    /*  3 */ {"FG_DMA_PERFORMANCE_OUTPUT_MODE", FG_DMA_PERFORMANCE_OUTPUT_MODE,
              "Select the DMA performance output mode to off, maximum possible bandwidth or controlled framerate."},
    /*  4 */ {"FG_DMA_PERFORMANCE_FRAMERATE", FG_DMA_PERFORMANCE_FRAMERATE,
              "Define the framerate. Only available if output mode set to custom framerate."},
    /*  5 */ {"FG_CAMERA_LINK_CAMTYPE", qoro::FG_CAMERA_LINK_CAMTYPE, "Select the Camera Link Mode."},
    /*  6 */ {"FG_CAMERA_PORT", FG_CAMERA_PORT, "Camera Port Index"},
    /*  7 */ {"FG_CCSEL0", qoro::FG_CCSEL0, "FG_CCSEL0"},
    /*  8 */ {"FG_CCSEL1", qoro::FG_CCSEL1, "FG_CCSEL1"},
    /*  9 */ {"FG_CCSEL2", qoro::FG_CCSEL2, "FG_CCSEL2"},
    /* 10 */ {"FG_CCSEL3", qoro::FG_CCSEL3, "FG_CCSEL3"},
    /* 11 */ common::registryRow(qoro::FG_FILLLEVEL),
    /* 12 */ common::registryRow(qoro::FG_OVERFLOW),
    /* 13 */ common::registryRow(qoro::FG_FORMAT),
    /* 14 */ {"FG_FPS", FG_FPS, "Frames per Second"},
    /* 15 */ {"FG_NUMBER_OF_RAMS", FG_NUMBER_OF_RAMS, "Number of RAM modules used in the applet."},
    /* 16 */ {"FG_RAM_SIZE", FG_RAM_SIZE, "Memory size of one RAM module in Mebibyte"},
    /* 17 */ {"FG_ERROR_OCCURRED", FG_ERROR_OCCURRED, "Yes if an error was detected."},
    /* 18 */ {"FG_ENABLE_RAM0", FG_ENABLE_RAM0, "Enable Data on RAM 0"},
    /* 19 */ {"FG_ENABLE_RAM1", FG_ENABLE_RAM1, "Enable Data on RAM 1"},
    /* 20 */ {"FG_ENABLE_RAM2", FG_ENABLE_RAM2, "Enable Data on RAM 2"},
    /* 21 */ {"FG_ENABLE_RAM3", FG_ENABLE_RAM3, "Enable Data on RAM 3"},
    /* 22 */ {"FG_ERROR_COUNT_RAM0", FG_ERROR_COUNT_RAM0, "Error Count RAM 0"},
    /* 23 */ {"FG_ERROR_COUNT_RAM1", FG_ERROR_COUNT_RAM1, "Error Count RAM 1"},
    /* 24 */ {"FG_ERROR_COUNT_RAM2", FG_ERROR_COUNT_RAM2, "Error Count RAM 2"},
    /* 25 */ {"FG_ERROR_COUNT_RAM3", FG_ERROR_COUNT_RAM3, "Error Count RAM 3"},
    /* 26 */ {"FG_IMAGE_COUNT_RAM0", FG_IMAGE_COUNT_RAM0, "Image Count RAM 0"},
    /* 27 */ {"FG_IMAGE_COUNT_RAM1", FG_IMAGE_COUNT_RAM1, "Image Count RAM 1"},
    /* 28 */ {"FG_IMAGE_COUNT_RAM2", FG_IMAGE_COUNT_RAM2, "Image Count RAM 2"},
    /* 29 */ {"FG_IMAGE_COUNT_RAM3", FG_IMAGE_COUNT_RAM3, "Image Count RAM 3"},
    /* 30 */ {"FG_INJECT_ERRORS_RAM0", FG_INJECT_ERRORS_RAM0, "Inject Errors on RAM 0."},
    /* 31 */ {"FG_INJECT_ERRORS_RAM1", FG_INJECT_ERRORS_RAM1, "Inject Errors on RAM 1."},
    /* 32 */ {"FG_INJECT_ERRORS_RAM2", FG_INJECT_ERRORS_RAM2, "Inject Errors on RAM 2."},
    /* 33 */ {"FG_INJECT_ERRORS_RAM3", FG_INJECT_ERRORS_RAM3, "Inject Errors on RAM 3."},
    /* 34 */ {"FG_GPI", FG_GPI, "Returns the status of all inputs."},
    /* 35 */ {"FG_GPO", FG_GPO, "Set the status for all outputs."},
    /* 36 */ {"FG_FRONT_GPO", FG_FRONT_GPO, "Set the status for all front outputs."},
    /* 37 */ {"FG_LED_MODE", FG_LED_MODE, "Set the LED Mode"},
    /* 38 */ {"FG_LED_PATTERN", FG_LED_PATTERN, "Set the user LED to on or off using a bitmask."},
    /* 39 */ {"FG_GENERATE_TEST_EVENT", FG_GENERATE_TEST_EVENT, "Generate a Test Event"},
    /* 40 */ common::registryRow(qoro::FG_TIMEOUT),
    /* 41 */ common::registryRow(qoro::FG_APPLET_VERSION),
    /* 42 */ common::registryRow(qoro::FG_APPLET_REVISION),
    /* 43 */ common::registryRow(qoro::FG_APPLET_ID),
    /* 44 */ common::registryRow(qoro::FG_APPLET_BUILD_TIME),
    /* 45 */ withDescription(common::registryRow(qoro::FG_HAP_FILE),
                             "The name of the Hardware-Applet (HAP) file on which this Test Applet is based."),
    /* 46 */ common::registryRow(qoro::FG_DMASTATUS),
    /* 47 */ common::registryRow(qoro::FG_CAMSTATUS),
    /* 48 */ common::registryRow(qoro::FG_CAMSTATUS_EXTENDED),
    /* 49 */ common::registryRow(qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    /* 50 */ common::registryRow(qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT),
    /* 51 */ common::registryRow(qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    /* 52 */ common::registryRow(qoro::FG_SYSTEMMONITOR_BOARD_POWER),
    /* 53 */ common::registryRow(qoro::FG_SYSTEMMONITOR_FPGA_DNA),
    /* 54 */ common::registryRow(qoro::FG_TRANSFER_LEN),
    /* 55 */ common::registryRow(qoro::FG_NR_OF_PROCESSES),
    /* 56 */ common::registryRow(qoro::FG_NR_OF_DMAS),
    /* 57 */ common::registryRow(qoro::FG_NR_OF_CAMS),
    /* 58 */ common::registryRow(qoro::FG_DMA_PORT),
    /* 59 */ common::registryRow(qoro::FG_CAM_PORT),
    /* 60 */ common::registryRow(qoro::FG_APC_STOP_TIMEOUT),
};

static_assert(sizeof(kStandardParameters) / sizeof(kStandardParameters[0]) == 61,
              "Nortak publishes 61 standard parameters");

// The design's overflow and test events under Nortak's names. The test
// event's design name begins with "Device0_": that is its name in the design.
inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Camera_Overflow_Overflow", "FG_EVENT_OVERFLOW"},
    {"Device0_Process1_Event_Event_Event0", "FG_EVENT_TEST"},
};

} // namespace qoro::nortak
