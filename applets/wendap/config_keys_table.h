// Wendap's configuration keys: the port section of its ".mcf" files, in
// file order, 68 in all: 65 read back, 53 of them given to their setters
// in the second pass. The keys it shares with the area-scan applets come
// from the area layer (area::configKey, where the load modes are
// explained). Not in the file: the sensor correction switch, the gray
// table's values, its save file and the software trigger pulse.
#pragma once

#include <iterator>

#include "qoro/area/config_key_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::wendap {

// clang-format off
inline constexpr ConfigKeyRow kConfigKeys[] = {
    area::configKey(FG_TIMEOUT),
    area::configKey(FG_CAMERA_LINK_CAMTYPE),
    area::configKey(FG_USEDVAL),
    area::configKey(FG_IMG_SELECT_PERIOD),
    area::configKey(FG_IMG_SELECT),
    area::configKey(FG_WIDTH),
    area::configKey(FG_HEIGHT),
    area::configKey(FG_XOFFSET),
    area::configKey(FG_YOFFSET),
    QORO_CONFIG_KEY(FG_REVERSE_X, Int, StoredThenSet),
    area::configKey(FG_FORMAT),
    area::configKey(FG_BITALIGNMENT),
    area::configKey(FG_CAMERASIMULATOR_ENABLE),
    area::configKey(FG_CAMERASIMULATOR_WIDTH),
    area::configKey(FG_CAMERASIMULATOR_LINE_GAP),
    area::configKey(FG_CAMERASIMULATOR_HEIGHT),
    area::configKey(FG_CAMERASIMULATOR_FRAME_GAP),
    area::configKey(FG_CAMERASIMULATOR_PATTERN),
    area::configKey(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::configKey(FG_CAMERASIMULATOR_ROLL),
    area::configKey(FG_CAMERASIMULATOR_SELECT_MODE),
    area::configKey(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    area::configKey(FG_CAMERASIMULATOR_LINERATE),
    area::configKey(FG_CAMERASIMULATOR_FRAMERATE),
    area::configKey(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::configKey(FG_CAMERASIMULATOR_ACTIVE),
    area::configKey(FG_CAMERASIMULATOR_PASSIVE),
    QORO_CONFIG_KEY(FG_NOISEFILTER, Int, StoredThenSet),
    area::configKey(FG_LUT_TYPE),
    area::configKey(FG_LUT_CUSTOM_FILE),
    area::configKey(FG_PROCESSING_OFFSET),
    area::configKey(FG_PROCESSING_GAIN),
    area::configKey(FG_PROCESSING_GAMMA),
    area::configKey(FG_PROCESSING_INVERT),
    QORO_CONFIG_KEY(FG_LINETRIGGERMODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_EXSYNCON, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINETRIGGERINSRC, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINETRIGGERINPOLARITY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINETRIGGERDEBOUNCING, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINE_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINE_DOWNSCALEINIT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHAFTENCODERON, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHAFTENCODERMODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHAFTENCODERINSRC, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHAFTENCODERLEADING, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHAFTENCODER_COMPENSATION_ENABLE, Int, StoredThenSet),
    // Saved as the design's counter reads back.
    QORO_CONFIG_KEY(FG_SHAFTENCODER_COMPENSATION_COUNT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINEPERIODE, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINEEXPOSURE, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_EXSYNCPOLARITY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LINETRIGGERDELAY, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERMODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERON, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_FLASHON, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGER_ASYNC_HEIGHT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERINSRC, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERINPOLARITY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERGATEDELAY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMGTRIGGERDEBOUNCING, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_FLASH_POLARITY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_STROBEPULSEDELAY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SETSOFTWARETRIGGER, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_DIGIO_OUTPUT, Int, StoredThenSet),
    // Saved as the design reads it; never loaded.
    QORO_CONFIG_KEY(FG_DIGIO_INPUT, Int, NotRead),
    QORO_CONFIG_KEY(FG_CCSEL0, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CCSEL1, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CCSEL2, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CCSEL3, Int, StoredThenSet),
};
// clang-format on

static_assert(std::size(kConfigKeys) == 68, "Wendap saves 68 keys");

} // namespace qoro::wendap
