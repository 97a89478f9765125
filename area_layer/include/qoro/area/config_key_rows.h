// The configuration keys the area-scan applets share, each defined once:
// the key (the parameter's name), how its value is written and read, and
// what a load does with it:
//   StoredThenSet  pass 1 stores the value unvalidated into the member the
//                  setter keeps, pass 2 gives it to the setter, so that a
//                  setter that checks a partner sees the file's partner;
//   Stored         pass 1 only: the value acts through a later setter (the
//                  simulator's geometry and rates through its select mode,
//                  the LUT file and processing values through the LUT type,
//                  the shading files, mode and normalization when the load
//                  applies the shading settings at its end);
//   Set            pass 2 only: the trigger's mode and state change only
//                  through their setters;
//   NotRead        saved, never loaded.
// An applet's key list names the shared keys it has, in its file order,
// next to the framework's keys (qoro/common/config_key_rows.h) and its own:
// area::configKey(FG_WIDTH). An id without a shared key stops the
// compilation.
#pragma once

#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace config_keys {

// clang-format off
inline constexpr ConfigKeyRow kShared[] = {
    QORO_CONFIG_KEY(FG_CAMERA_LINK_CAMTYPE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_USEDVAL, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_WIDTH, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_HEIGHT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_XOFFSET, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_YOFFSET, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_FORMAT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_BITALIGNMENT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_ENABLE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_WIDTH, Int, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_LINE_GAP, Int, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_HEIGHT, Int, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_FRAME_GAP, Int, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_PATTERN, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_PATTERN_OFFSET, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_ROLL, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_SELECT_MODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, Double, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_LINERATE, Double, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_FRAMERATE, Double, Stored),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_TRIGGER_MODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_ACTIVE, Int, NotRead),
    QORO_CONFIG_KEY(FG_CAMERASIMULATOR_PASSIVE, Int, NotRead),
    QORO_CONFIG_KEY(FG_IMG_SELECT_PERIOD, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_IMG_SELECT, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_NOISEFILTER, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LUT_TYPE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_LUT_CUSTOM_FILE, Text, Stored),
    QORO_CONFIG_KEY(FG_PROCESSING_OFFSET, Double, Stored),
    QORO_CONFIG_KEY(FG_PROCESSING_GAIN, Double, Stored),
    QORO_CONFIG_KEY(FG_PROCESSING_GAMMA, Double, Stored),
    QORO_CONFIG_KEY(FG_PROCESSING_INVERT, Int, Stored),
    QORO_CONFIG_KEY(FG_SCALINGFACTOR_GREEN, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_SCALINGFACTOR_RED, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_SCALINGFACTOR_BLUE, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHADING_ENABLE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_SHADING_BLACK_FILENAME, Text, Stored),
    QORO_CONFIG_KEY(FG_SHADING_GRAY_FILENAME, Text, Stored),
    QORO_CONFIG_KEY(FG_SHADING_GAIN_CORRECTION_MODE, Int, Stored),
    QORO_CONFIG_KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE, Double, Stored),
    QORO_CONFIG_KEY(FG_AREATRIGGERMODE, Int, Set),
    QORO_CONFIG_KEY(FG_TRIGGERSTATE, Int, Set),
    QORO_CONFIG_KEY(FG_TRIGGER_FRAMESPERSECOND, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_DEBOUNCE, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_SRC, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_POLARITY, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_DOWNSCALE_PHASE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERIN_BYPASS_SRC, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_MULTIPLY_PULSES, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERQUEUE_MODE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN0_DELAY, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN0_WIDTH, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN1_DELAY, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN1_WIDTH, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN2_DELAY, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN2_WIDTH, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN3_DELAY, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGER_PULSEFORMGEN3_WIDTH, Double, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERCC_SELECT0, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERCC_SELECT1, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERCC_SELECT2, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGERCC_SELECT3, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT0, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT1, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT2, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT3, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT4, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT5, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT6, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_SELECT7, Int, StoredThenSet),
    QORO_CONFIG_KEY(FG_TRIGGEROUT_STATS_SOURCE, Int, StoredThenSet),
};
// clang-format on

} // namespace config_keys

// The shared key of an id, found at compile time.
constexpr ConfigKeyRow configKey(int32_t id) { return rowWithId(config_keys::kShared, id); }

} // namespace qoro::area
