// Nortak's standard parameters in index order (name, id, description) and
// the design events it also publishes under a name of its own. The test
// parameters come first, the common ones last; seven parameters have an
// empty description. Texts are handed out exactly as they stand.
#pragma once

#include <cstdint>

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
    /* 11 */ {"FG_FILLLEVEL", qoro::FG_FILLLEVEL, "Fill level of the buffers."},
    /* 12 */ {"FG_OVERFLOW", qoro::FG_OVERFLOW, "Signals if the image buffer is in overflow state."},
    /* 13 */ {"FG_FORMAT", qoro::FG_FORMAT, "Pixel format of the output image."},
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
    /* 40 */ {"FG_TIMEOUT", qoro::FG_TIMEOUT,
              "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    /* 41 */ {"FG_APPLET_VERSION", qoro::FG_APPLET_VERSION, "Returns the applet version."},
    /* 42 */ {"FG_APPLET_REVISION", qoro::FG_APPLET_REVISION, "Returns the applet revision."},
    /* 43 */ {"FG_APPLET_ID", qoro::FG_APPLET_ID, "Returns the applet id."},
    /* 44 */ {"FG_APPLET_BUILD_TIME", qoro::FG_APPLET_BUILD_TIME,
              "Returns the timestamp, the hardware applet file has been generated."},
    /* 45 */ {"FG_HAP_FILE", qoro::FG_HAP_FILE,
              "The name of the Hardware-Applet (HAP) file on which this Test Applet is based."},
    /* 46 */ {"FG_DMASTATUS", qoro::FG_DMASTATUS, "Returns the status of the DMA transmission."},
    /* 47 */ {"FG_CAMSTATUS", qoro::FG_CAMSTATUS,
              "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    /* 48 */ {"FG_CAMSTATUS_EXTENDED", qoro::FG_CAMSTATUS_EXTENDED,
              "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    /* 49 */ {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE,
              "Returns the current FPGA die temperature."},
    /* 50 */ {"FG_SYSTEMMONITOR_FPGA_VCC_INT", qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT,
              "Returns the current FPGA internal Vcc."},
    /* 51 */ {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX,
              "Returns the current FPGA auxiliary Vcc."},
    /* 52 */ {"FG_SYSTEMMONITOR_BOARD_POWER", qoro::FG_SYSTEMMONITOR_BOARD_POWER,
              "Returns the current board power consumption."},
    /* 53 */ {"FG_SYSTEMMONITOR_FPGA_DNA", qoro::FG_SYSTEMMONITOR_FPGA_DNA, "Returns the FPGA DNA."},
    /* 54 */ {"FG_TRANSFER_LEN", qoro::FG_TRANSFER_LEN, ""},
    /* 55 */ {"FG_NR_OF_PROCESSES", qoro::FG_NR_OF_PROCESSES, ""},
    /* 56 */ {"FG_NR_OF_DMAS", qoro::FG_NR_OF_DMAS, ""},
    /* 57 */ {"FG_NR_OF_CAMS", qoro::FG_NR_OF_CAMS, ""},
    /* 58 */ {"FG_DMA_PORT", qoro::FG_DMA_PORT, ""},
    /* 59 */ {"FG_CAM_PORT", qoro::FG_CAM_PORT, ""},
    /* 60 */ {"FG_APC_STOP_TIMEOUT", qoro::FG_APC_STOP_TIMEOUT, ""},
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
