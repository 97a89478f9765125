// Ambrel's start-up defaults: the values set through the parameters' own
// setters (throwOnError clear) after the post-initialisation, in this
// order. The order decides which limits are in force when the next value
// is checked: width and height before the offsets, the frame rate before
// the pulse-form generators, each downscale before its phase. Every value
// is the constructor's shadow value, so the defaults carry the object's
// starting state to the board. The writable parameters not listed keep the
// constructor's values without their setters running. The defaults it
// shares come from the framework (common::defaultValue, the timeout) and
// the area layer (area::defaultValue, the colour format and the white
// balance among them); its own is the Bayer pattern.
#pragma once

#include "ambrel/enum_tables.h"
#include "qoro/area/default_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::ambrel {

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    common::defaultValue(FG_TIMEOUT),
    area::defaultValue(FG_CAMERA_LINK_CAMTYPE),
    area::defaultValue(FG_USEDVAL),
    area::defaultValue(FG_WIDTH),
    area::defaultValue(FG_HEIGHT),
    area::defaultValue(FG_XOFFSET),
    area::defaultValue(FG_YOFFSET),
    area::defaultValue(FG_FORMAT),
    area::defaultValue(FG_BITALIGNMENT),
    area::defaultValue(FG_CAMERASIMULATOR_ENABLE),
    area::defaultValue(FG_CAMERASIMULATOR_PATTERN),
    area::defaultValue(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::defaultValue(FG_CAMERASIMULATOR_ROLL),
    area::defaultValue(FG_CAMERASIMULATOR_SELECT_MODE),
    area::defaultValue(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::defaultValue(FG_IMG_SELECT_PERIOD),
    area::defaultValue(FG_IMG_SELECT),
    area::defaultValue(FG_LUT_TYPE),
    defaultInt(FG_BAYERINIT, enumValue(kBayerPatternTable, "RedFollowedByGreen")),
    area::defaultValue(FG_SCALINGFACTOR_GREEN),
    area::defaultValue(FG_SCALINGFACTOR_RED),
    area::defaultValue(FG_SCALINGFACTOR_BLUE),
    area::defaultValue(FG_SHADING_ENABLE),
    area::defaultValue(FG_SHADING_APPLY_SETTINGS),
    area::defaultValue(FG_AREATRIGGERMODE),
    area::defaultValue(FG_TRIGGERSTATE),
    area::defaultValue(FG_TRIGGER_FRAMESPERSECOND),
    area::defaultValue(FG_TRIGGERIN_DEBOUNCE),
    area::defaultValue(FG_TRIGGERIN_SRC),
    area::defaultValue(FG_TRIGGERIN_POLARITY),
    area::defaultValue(FG_TRIGGERIN_DOWNSCALE),
    area::defaultValue(FG_TRIGGERIN_DOWNSCALE_PHASE),
    area::defaultValue(FG_TRIGGERIN_BYPASS_SRC),
    area::defaultValue(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
    area::defaultValue(FG_TRIGGER_MULTIPLY_PULSES),
    area::defaultValue(FG_TRIGGERQUEUE_MODE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    area::defaultValue(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
    area::defaultValue(FG_TRIGGERCC_SELECT0),
    area::defaultValue(FG_TRIGGERCC_SELECT1),
    area::defaultValue(FG_TRIGGERCC_SELECT2),
    area::defaultValue(FG_TRIGGERCC_SELECT3),
    area::defaultValue(FG_TRIGGEROUT_SELECT0),
    area::defaultValue(FG_TRIGGEROUT_SELECT1),
    area::defaultValue(FG_TRIGGEROUT_SELECT2),
    area::defaultValue(FG_TRIGGEROUT_SELECT3),
    area::defaultValue(FG_TRIGGEROUT_SELECT4),
    area::defaultValue(FG_TRIGGEROUT_SELECT5),
    area::defaultValue(FG_TRIGGEROUT_SELECT6),
    area::defaultValue(FG_TRIGGEROUT_SELECT7),
    area::defaultValue(FG_TRIGGEROUT_STATS_SOURCE),
};
// clang-format on

// What a configuration load sets once it has read every key: the shading
// tables computed from the stored file names, mode and normalization.
inline constexpr DefaultRow kAfterLoad[] = {
    area::defaultValue(FG_SHADING_APPLY_SETTINGS),
};

} // namespace qoro::ambrel
