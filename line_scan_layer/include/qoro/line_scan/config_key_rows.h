// The configuration keys the line-scan applets share, each defined once:
// the key (the parameter's name), how its value is written and read, and
// what a load does with it (the load modes are the area layer's, explained
// in qoro/area/config_key_rows.h). An applet's key list names the shared
// keys it has, in its file order, next to the area layer's keys and its
// own: line_scan::configKey(FG_LINETRIGGERMODE). The keys of the area layer
// that the line-scan applets take as they are stand there. An id without a
// shared key stops the compilation.
#pragma once

#include "qoro/area/config_key_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::line_scan {

namespace config_keys {

// clang-format off
inline constexpr ConfigKeyRow kShared[] = {
    QORO_CONFIG_KEY(FG_REVERSE_X, Int, StoredThenSet),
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
    // Id 8116, as the area layer's FG_TRIGGERIN_POLARITY: this key is the
    // image trigger's.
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

} // namespace config_keys

// The shared key of an id, found at compile time.
constexpr ConfigKeyRow configKey(int32_t id) { return rowWithId(config_keys::kShared, id); }

} // namespace qoro::line_scan
