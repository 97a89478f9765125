// Sorvik's configuration keys: the port section of its ".mcf" files, in
// file order, 80 in all. The keys it shares come from the framework
// (common::configKey, the timeout) and the area layer (area::configKey,
// where the load modes are explained, the noise filter among them); its
// own are the dead-pixel interpolation's. The interpolation switch is set
// in pass 2 like the other switches (its setter is the only writer of the
// design's replacement switch); its threshold acts through the shading
// computation at the end of the load, as stored.
#pragma once

#include "qoro/area/config_key_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::sorvik {

// clang-format off
inline constexpr ConfigKeyRow kConfigKeys[] = {
    common::configKey(FG_TIMEOUT),
    area::configKey(FG_CAMERA_LINK_CAMTYPE),
    area::configKey(FG_USEDVAL),
    area::configKey(FG_WIDTH),
    area::configKey(FG_HEIGHT),
    area::configKey(FG_XOFFSET),
    area::configKey(FG_YOFFSET),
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
    area::configKey(FG_IMG_SELECT_PERIOD),
    area::configKey(FG_IMG_SELECT),
    area::configKey(FG_NOISEFILTER),
    area::configKey(FG_LUT_TYPE),
    area::configKey(FG_LUT_CUSTOM_FILE),
    area::configKey(FG_PROCESSING_OFFSET),
    area::configKey(FG_PROCESSING_GAIN),
    area::configKey(FG_PROCESSING_GAMMA),
    area::configKey(FG_PROCESSING_INVERT),
    area::configKey(FG_SHADING_ENABLE),
    // Set in pass 2 as well, so that a loaded switch reaches the design.
    QORO_CONFIG_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, Int, StoredThenSet),
    area::configKey(FG_SHADING_BLACK_FILENAME),
    area::configKey(FG_SHADING_GRAY_FILENAME),
    area::configKey(FG_SHADING_GAIN_CORRECTION_MODE),
    area::configKey(FG_SHADING_GAIN_NORMALIZATION_VALUE),
    QORO_CONFIG_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, Int, Stored),
    area::configKey(FG_AREATRIGGERMODE),
    area::configKey(FG_TRIGGERSTATE),
    area::configKey(FG_TRIGGER_FRAMESPERSECOND),
    area::configKey(FG_TRIGGERIN_DEBOUNCE),
    area::configKey(FG_TRIGGERIN_SRC),
    area::configKey(FG_TRIGGERIN_POLARITY),
    area::configKey(FG_TRIGGERIN_DOWNSCALE),
    area::configKey(FG_TRIGGERIN_DOWNSCALE_PHASE),
    area::configKey(FG_TRIGGERIN_BYPASS_SRC),
    area::configKey(FG_TRIGGER_MULTIPLY_PULSES),
    area::configKey(FG_TRIGGERQUEUE_MODE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    area::configKey(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    area::configKey(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    area::configKey(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    area::configKey(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    area::configKey(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    area::configKey(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    area::configKey(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    area::configKey(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
    area::configKey(FG_TRIGGERCC_SELECT0),
    area::configKey(FG_TRIGGERCC_SELECT1),
    area::configKey(FG_TRIGGERCC_SELECT2),
    area::configKey(FG_TRIGGERCC_SELECT3),
    area::configKey(FG_TRIGGEROUT_SELECT0),
    area::configKey(FG_TRIGGEROUT_SELECT1),
    area::configKey(FG_TRIGGEROUT_SELECT2),
    area::configKey(FG_TRIGGEROUT_SELECT3),
    area::configKey(FG_TRIGGEROUT_SELECT4),
    area::configKey(FG_TRIGGEROUT_SELECT5),
    area::configKey(FG_TRIGGEROUT_SELECT6),
    area::configKey(FG_TRIGGEROUT_SELECT7),
    area::configKey(FG_TRIGGEROUT_STATS_SOURCE),
};
// clang-format on

static_assert(std::size(kConfigKeys) == 80, "Sorvik saves 80 keys");

} // namespace qoro::sorvik
