// Wendap's enumeration tables: its one output format, the gray format
// alone, and the area layer's tables of the features it composes. The
// tables of the line-scan parameters are the line-scan layer's
// (qoro/line_scan/enum_tables.h); the sensor correction switch and the
// noise filter take the on/off table.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::wendap {

// Output format: FG_FORMAT, the gray format alone.
inline constexpr EnumTable kOutputFormatTable{area::kGrayFormatTable};

// The area layer's tables of the features Wendap composes (Camera Link,
// output format, camera simulator, look-up table).
using area::kBitAlignmentTable;
using area::kCameraLinkTypeTable;
using area::kImageSourceTable;
using area::kOnOffTable;
using area::kSimulatorPatternTable;
using area::kSimulatorSpeedModeTable;
using area::kSimulatorTriggerModeTable;
using area::kYesNoTable;

} // namespace qoro::wendap
