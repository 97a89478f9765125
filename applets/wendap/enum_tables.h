// Wendap's enumeration tables: the line-scan tables are Teslin's, the gray
// output format is the area layer's; Wendap adds no table of its own (its
// sensor correction switch and noise filter take the on/off table).
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"
#include "teslin/enum_tables.h"

namespace qoro::wendap {

// Output format: FG_FORMAT, the gray format alone.
inline constexpr EnumTable kOutputFormatTable{area::kGrayFormatTable};

using teslin::kApplyTable;
using teslin::kBitAlignmentTable;
using teslin::kBusyFlagTable;
using teslin::kCameraLinkTypeTable;
using teslin::kCcSignalTable;
using teslin::kFalseTrueTable;
using teslin::kImageSourceTable;
using teslin::kImageTriggerModeTable;
using teslin::kImageTriggerSourceTable;
using teslin::kInputPolarityTable;
using teslin::kLineTriggerModeTable;
using teslin::kLowHighTable;
using teslin::kLutImplementationTable;
using teslin::kLutTypeTable;
using teslin::kOnOffTable;
using teslin::kShaftEncoderLeadingTable;
using teslin::kShaftEncoderModeTable;
using teslin::kSimulatorPatternTable;
using teslin::kSimulatorSpeedModeTable;
using teslin::kSimulatorTriggerModeTable;
using teslin::kTriggerInputSourceTable;
using teslin::kYesNoTable;

} // namespace qoro::wendap
