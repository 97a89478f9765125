// Teslin's configuration keys: the port section of its ".mcf" files, in
// file order (74 keys; a load stores 71 and sets 59, in this order). The
// timeout's key is the framework's (common::configKey); the keys it shares
// with the area-scan applets come from the area layer (area::configKey,
// where the load modes are explained), those of the line-scan parameters
// from the line-scan layer (line_scan::configKey); its own records'
// (teslin/records.h) are the sensor readout, the Bayer line order, the
// sampling rate, the white balance and the async image trigger height.
#pragma once

#include "qoro/area/config_key_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "teslin/records.h"

namespace qoro::teslin {

// clang-format off
inline constexpr ConfigKeyRow kConfigKeys[] = {
    common::configKey(FG_TIMEOUT),
    area::configKey(FG_CAMERA_LINK_CAMTYPE),
    area::configKey(FG_USEDVAL),
    area::configKey(FG_IMG_SELECT_PERIOD),
    area::configKey(FG_IMG_SELECT),
    area::configKey(FG_WIDTH),
    area::configKey(FG_HEIGHT),
    area::configKey(FG_XOFFSET),
    area::configKey(FG_YOFFSET),
    configKey(FG_SENSORREADOUT),
    configKey(FG_SENSORWIDTH),
    line_scan::configKey(FG_REVERSE_X),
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
    line_scan::configKey(FG_CAMERASIMULATOR_SELECT_MODE),
    area::configKey(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    area::configKey(FG_CAMERASIMULATOR_LINERATE),
    area::configKey(FG_CAMERASIMULATOR_FRAMERATE),
    area::configKey(FG_CAMERASIMULATOR_TRIGGER_MODE),
    configKey(FG_CAMERASIMULATOR_ACTIVE),
    configKey(FG_CAMERASIMULATOR_PASSIVE),
    configKey(FG_BAYERINIT),
    configKey(FG_SAMPLING_RATE),
    area::configKey(FG_LUT_TYPE),
    area::configKey(FG_LUT_CUSTOM_FILE),
    area::configKey(FG_PROCESSING_OFFSET),
    area::configKey(FG_PROCESSING_GAIN),
    area::configKey(FG_PROCESSING_GAMMA),
    area::configKey(FG_PROCESSING_INVERT),
    configKey(FG_SCALINGFACTOR_RED),
    configKey(FG_SCALINGFACTOR_BLUE),
    configKey(FG_SCALINGFACTOR_GREEN),
    line_scan::configKey(FG_LINETRIGGERMODE),
    line_scan::configKey(FG_EXSYNCON),
    line_scan::configKey(FG_LINETRIGGERINSRC),
    line_scan::configKey(FG_LINETRIGGERINPOLARITY),
    line_scan::configKey(FG_LINETRIGGERDEBOUNCING),
    line_scan::configKey(FG_LINE_DOWNSCALE),
    line_scan::configKey(FG_LINE_DOWNSCALEINIT),
    line_scan::configKey(FG_SHAFTENCODERON),
    line_scan::configKey(FG_SHAFTENCODERMODE),
    line_scan::configKey(FG_SHAFTENCODERINSRC),
    line_scan::configKey(FG_SHAFTENCODERLEADING),
    line_scan::configKey(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    line_scan::configKey(FG_SHAFTENCODER_COMPENSATION_COUNT),
    line_scan::configKey(FG_LINEPERIODE),
    line_scan::configKey(FG_LINEEXPOSURE),
    line_scan::configKey(FG_EXSYNCPOLARITY),
    line_scan::configKey(FG_LINETRIGGERDELAY),
    line_scan::configKey(FG_IMGTRIGGERMODE),
    line_scan::configKey(FG_IMGTRIGGERON),
    line_scan::configKey(FG_FLASHON),
    configKey(FG_IMGTRIGGER_ASYNC_HEIGHT),
    line_scan::configKey(FG_IMGTRIGGERINSRC),
    line_scan::configKey(FG_IMGTRIGGERINPOLARITY),
    line_scan::configKey(FG_IMGTRIGGERGATEDELAY),
    line_scan::configKey(FG_IMGTRIGGERDEBOUNCING),
    line_scan::configKey(FG_FLASH_POLARITY),
    line_scan::configKey(FG_STROBEPULSEDELAY),
    line_scan::configKey(FG_SETSOFTWARETRIGGER),
    line_scan::configKey(FG_DIGIO_OUTPUT),
    line_scan::configKey(FG_DIGIO_INPUT),
    line_scan::configKey(FG_CCSEL0),
    line_scan::configKey(FG_CCSEL1),
    line_scan::configKey(FG_CCSEL2),
    line_scan::configKey(FG_CCSEL3),
};
// clang-format on

} // namespace qoro::teslin
