// The start-up defaults the area-scan applets share, each defined once:
// the value a parameter's setter receives (throwOnError clear) after the
// post-initialisation. Every value is the constructor's shadow value, so
// the defaults carry the object's starting state to the board. An
// applet's list names the shared defaults it has, in its setting order,
// next to the framework's (qoro/common/default_rows.h) and its own:
// area::defaultValue(FG_WIDTH). An id without a shared default stops the
// compilation.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace default_rows {

// clang-format off
inline constexpr DefaultRow kShared[] = {
    defaultInt(FG_CAMERA_LINK_CAMTYPE, enumValue(kCameraLinkTypeTable, "FG_CL_FULL_8_TAP_8_BIT")),
    defaultInt(FG_USEDVAL, enumValue(kYesNoTable, "FG_YES")),
    defaultInt(FG_WIDTH, 1024),
    defaultInt(FG_HEIGHT, 1024),
    defaultInt(FG_XOFFSET, 0),
    defaultInt(FG_YOFFSET, 0),
    // The colour applets' format; the gray one is the framework's.
    defaultInt(FG_FORMAT, enumValue(kColourFormatTable, "FG_COL24")),
    defaultInt(FG_BITALIGNMENT, enumValue(kBitAlignmentTable, "FG_LEFT_ALIGNED")),
    defaultInt(FG_CAMERASIMULATOR_ENABLE, enumValue(kImageSourceTable, "FG_CAMPORT")),
    defaultInt(FG_CAMERASIMULATOR_PATTERN, enumValue(kSimulatorPatternTable, "FG_DIAGONAL")),
    defaultInt(FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
    defaultInt(FG_CAMERASIMULATOR_ROLL, enumValue(kOnOffTable, "FG_ON")),
    defaultInt(FG_CAMERASIMULATOR_SELECT_MODE, enumValue(kSimulatorSpeedModeTable, "FG_FRAMERATE")),
    defaultInt(FG_CAMERASIMULATOR_TRIGGER_MODE, enumValue(kSimulatorTriggerModeTable, "SIMULATION_FREE_RUN")),
    defaultInt(FG_IMG_SELECT_PERIOD, 1),
    defaultInt(FG_IMG_SELECT, 0),
    defaultInt(FG_NOISEFILTER, enumValue(kOnOffTable, "FG_OFF")),
    defaultInt(FG_LUT_TYPE, enumValue(kLutTypeTable, "LUT_TYPE_PROCESSING")),
    defaultDouble(FG_SCALINGFACTOR_GREEN, 1.0),
    defaultDouble(FG_SCALINGFACTOR_RED, 1.0),
    defaultDouble(FG_SCALINGFACTOR_BLUE, 1.0),
    defaultInt(FG_SHADING_ENABLE, enumValue(kOnOffTable, "FG_OFF")),
    defaultInt(FG_SHADING_APPLY_SETTINGS, enumValue(kApplyTable, "FG_APPLY")),
    defaultInt(FG_AREATRIGGERMODE, enumValue(kAreaTriggerModeTable, "ATM_GENERATOR")),
    defaultInt(FG_TRIGGERSTATE, enumValue(kTriggerStateTable, "TS_SYNC_STOP")),
    defaultDouble(FG_TRIGGER_FRAMESPERSECOND, 8.0),
    defaultDouble(FG_TRIGGERIN_DEBOUNCE, 1.0),
    defaultInt(FG_TRIGGERIN_SRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_0")),
    defaultInt(FG_TRIGGERIN_POLARITY, enumValue(kPolarityTable, "HIGH_ACTIVE")),
    defaultInt(FG_TRIGGERIN_DOWNSCALE, 1),
    defaultInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
    defaultInt(FG_TRIGGERIN_BYPASS_SRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_0")),
    defaultInt(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, enumValue(kApplyTable, "FG_APPLY")),
    defaultInt(FG_TRIGGER_MULTIPLY_PULSES, 1),
    defaultInt(FG_TRIGGERQUEUE_MODE, enumValue(kOnOffTable, "FG_OFF")),
    defaultInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1),
    defaultInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0),
    defaultInt(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1),
    defaultInt(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0),
    defaultInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1),
    defaultInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0),
    defaultInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1),
    defaultInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0),
    defaultDouble(FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0),
    defaultInt(FG_TRIGGERCC_SELECT0, enumValue(kCcSourceTable, "CC_NOT_PULSEGEN0")),
    defaultInt(FG_TRIGGERCC_SELECT1, enumValue(kCcSourceTable, "CC_VCC")),
    defaultInt(FG_TRIGGERCC_SELECT2, enumValue(kCcSourceTable, "CC_VCC")),
    defaultInt(FG_TRIGGERCC_SELECT3, enumValue(kCcSourceTable, "CC_VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT0, enumValue(kTriggerOutputSourceTable, "NOT_PULSEGEN0")),
    defaultInt(FG_TRIGGEROUT_SELECT1, enumValue(kTriggerOutputSourceTable, "NOT_PULSEGEN1")),
    defaultInt(FG_TRIGGEROUT_SELECT2, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT3, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT4, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT5, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT6, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_SELECT7, enumValue(kTriggerOutputSourceTable, "VCC")),
    defaultInt(FG_TRIGGEROUT_STATS_SOURCE, enumValue(kOutputStatisticsSourceTable, "PULSEGEN0")),
};
// clang-format on

} // namespace default_rows

// The shared default of an id, found at compile time.
constexpr DefaultRow defaultValue(int32_t id) { return rowWithId(default_rows::kShared, id); }

} // namespace qoro::area
