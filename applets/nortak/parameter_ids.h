// Nortak's parameter ids, apart from its records (records.h), for code
// that names a parameter and needs nothing else of the applet.
#pragma once

#include <cstdint>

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

} // namespace qoro::nortak
