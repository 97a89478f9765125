// The enumeration tables the area-scan applets share: the allowed values
// of their common enumerated parameters (display text, value, symbolic
// name). Each applet's description tree names them next to its own tables,
// and the setters that accept a value by membership check against the same
// rows. The tables every applet may take (on/off, yes/no, apply, the gray
// format) are the framework's, named here as well.
#pragma once

#include "qoro/area/area_values.h"
#include "qoro/area/signal_sources.h"
#include "qoro/common/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::area {

// Output format tables of a gray and of a colour applet: FG_FORMAT
using common::kFormatGray;
using common::kGrayFormatTable;
inline constexpr EnumTableRow kColourFormatTable[] = {
    {"Color 24bit", kFormatCol24, "FG_COL24"},
};

// Camera Link type table: FG_CAMERA_LINK_CAMTYPE
inline constexpr EnumTableRow kCameraLinkTypeTable[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
};

// Yes/No table: FG_USEDVAL, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, FG_MISSING_CAMERA_FRAME_RESPONSE
using common::kYesNoTable;

// Bit alignment table: FG_BITALIGNMENT
inline constexpr EnumTableRow kBitAlignmentTable[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
};

// Image source table: FG_CAMERASIMULATOR_ENABLE
inline constexpr EnumTableRow kImageSourceTable[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

// Simulator pattern table: FG_CAMERASIMULATOR_PATTERN
inline constexpr EnumTableRow kSimulatorPatternTable[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

// On/Off table: FG_TRIGGERQUEUE_MODE, FG_SHADING_ENABLE, FG_PROCESSING_INVERT, FG_CAMERASIMULATOR_ROLL,
// FG_NOISEFILTER, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE
using common::kOnOffTable;

// Apply table: FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, FG_SHADING_APPLY_SETTINGS
using common::kApplyTable;

// Simulator speed mode table: FG_CAMERASIMULATOR_SELECT_MODE
inline constexpr EnumTableRow kSimulatorSpeedModeTable[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

// Simulator trigger mode table: FG_CAMERASIMULATOR_TRIGGER_MODE
inline constexpr EnumTableRow kSimulatorTriggerModeTable[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

// LUT type table: FG_LUT_TYPE
inline constexpr EnumTableRow kLutTypeTable[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

// LUT implementation table: FG_LUT_IMPLEMENTATION_TYPE
inline constexpr EnumTableRow kLutImplementationTable[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// Gain correction mode table: FG_SHADING_GAIN_CORRECTION_MODE
inline constexpr EnumTableRow kGainCorrectionModeTable[] = {
    {"Maximum Value", 0, "FG_MAX_VALUE"},
    {"Mean Value", 1, "FG_MEAN_VALUE"},
    {"Maximum Range", 2, "FG_MAX_RANGE"},
    {"Custom Value", 3, "FG_CUSTOM_VALUE"},
};

// Area trigger mode table: FG_AREATRIGGERMODE
inline constexpr EnumTableRow kAreaTriggerModeTable[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// Trigger state table: FG_TRIGGERSTATE
inline constexpr EnumTableRow kTriggerStateTable[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// Trigger input source table: FG_TRIGGERIN_SRC, FG_TRIGGERIN_BYPASS_SRC
inline constexpr EnumTableRow kTriggerInputSourceTable[] = {
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
};

// Polarity table: FG_TRIGGERIN_POLARITY
inline constexpr EnumTableRow kPolarityTable[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// Busy flag table: FG_SOFTWARETRIGGER_IS_BUSY
inline constexpr EnumTableRow kBusyFlagTable[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

// Source tables of FG_TRIGGERCC_SELECT0 to 3 and FG_TRIGGEROUT_SELECT0 to 7,
// made from the trigger system's signal sources.
inline constexpr auto kCcSourceRows = signalSourceRows(kSignalSources, true);
inline constexpr EnumTable kCcSourceTable{kCcSourceRows.data(), kCcSourceRows.size()};
inline constexpr auto kTriggerOutputSourceRows = signalSourceRows(kSignalSources, false);
inline constexpr EnumTable kTriggerOutputSourceTable{kTriggerOutputSourceRows.data(), kTriggerOutputSourceRows.size()};

// Output statistics source table: FG_TRIGGEROUT_STATS_SOURCE
inline constexpr EnumTableRow kOutputStatisticsSourceTable[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

} // namespace qoro::area
