// Ambrel's enumeration tables: the allowed values of its enumerated
// parameters (display text, value, symbolic name). The description tree
// copies them into its enumeration nodes, and the setters that accept a
// value by membership check against the same rows.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::ambrel {

// Output format table: FG_FORMAT
inline constexpr EnumTable kOutputFormatTable{area::kColourFormatTable};

// Bayer pattern table: FG_BAYERINIT
inline constexpr EnumTableRow kBayerPatternTable[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};

// The tables Ambrel shares with the other area-scan applets.
using area::kCameraLinkTypeTable;
using area::kYesNoTable;
using area::kBitAlignmentTable;
using area::kImageSourceTable;
using area::kSimulatorPatternTable;
using area::kOnOffTable;
using area::kApplyTable;
using area::kSimulatorSpeedModeTable;
using area::kSimulatorTriggerModeTable;
using area::kLutTypeTable;
using area::kLutImplementationTable;
using area::kGainCorrectionModeTable;
using area::kAreaTriggerModeTable;
using area::kTriggerStateTable;
using area::kTriggerInputSourceTable;
using area::kPolarityTable;
using area::kBusyFlagTable;
using area::kCcSourceTable;
using area::kTriggerOutputSourceTable;
using area::kOutputStatisticsSourceTable;

} // namespace qoro::ambrel
