// Sorvik's enumeration tables: its one output format, and the tables it
// shares with the other area-scan applets.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::sorvik {

// Output format table: FG_FORMAT, the gray format alone.
inline constexpr EnumTable kOutputFormatTable{area::kGrayFormatTable};

// The tables Sorvik shares with the other area-scan applets.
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

} // namespace qoro::sorvik
