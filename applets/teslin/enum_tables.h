// Teslin's enumeration tables: the allowed values of its own enumerated
// parameters (display text, value, symbolic name), and the area layer's
// tables of the features it composes. The tables of the line-scan
// parameters are the line-scan layer's (qoro/line_scan/enum_tables.h). The
// description tree copies them into its enumeration nodes, the setters that
// accept a value by membership check against the same rows, and Info's
// symbol query knows exactly their symbols.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::teslin {

// Sensor readout strategy: FG_SENSORREADOUT. Each text shows the tap order
// after the symbol, which is padded with blanks to 22 characters (the first
// row excepted).
inline constexpr EnumTableRow kSensorReadoutTable[] = {
    {"SMODE_UNCHANGED|->                    |", 0, "SMODE_UNCHANGED"},
    {"SMODE_TAB8_12         |1> 2> 3> 4> 5> 6> 7> 8>  |", 42, "SMODE_TAB8_12"},
    {"SMODE_TAB10_1         |1> 2> 3> 4> 5> 6> 7> 8> 9> 10> |", 60, "SMODE_TAB10_1"},
    {"SMODE_TAB8_23         |1357> 2468>  |", 53, "SMODE_TAB8_23"},
    {"SMODE_TAB10_4         |13579> 2468A> |", 63, "SMODE_TAB10_4"},
    {"SMODE_TAB8_22         |1> 3> 5> 7> 2> 4> 6> 8>  |", 52, "SMODE_TAB8_22"},
    {"SMODE_TAB10_3         |1> 3> 5> 7> 9> 2> 4> 6> 8> 10> |", 62, "SMODE_TAB10_3"},
};

// Bayer line order: FG_BAYERINIT
inline constexpr EnumTableRow kBayerLineOrderTable[] = {
    {"Green Line Followed by Red Blue Line", 12, "GreenLineFollowedByRedBlueLine"},
    {"Green Line Followed by Blue Red Line", 13, "GreenLineFollowedByBlueRedLine"},
    {"Red Blue Line Followed by Green Line", 10, "RedBlueLineFollowedByGreenLine"},
    {"Blue Red Line Followed by Green Line", 11, "BlueRedLineFollowedByGreenLine"},
};

// Line sampling rate: FG_SAMPLING_RATE
inline constexpr EnumTableRow kSamplingRateTable[] = {
    {"Single", 1, "FG_SINGLE"},
    {"Double", 2, "FG_DOUBLE"},
};

// Output format: FG_FORMAT
inline constexpr EnumTable kOutputFormatTable{area::kColourFormatTable};

// The area layer's tables of the features Teslin composes (Camera Link,
// output format, camera simulator).
using area::kBitAlignmentTable;
using area::kCameraLinkTypeTable;
using area::kImageSourceTable;
using area::kOnOffTable;
using area::kSimulatorPatternTable;
using area::kSimulatorSpeedModeTable;
using area::kSimulatorTriggerModeTable;
using area::kYesNoTable;

} // namespace qoro::teslin
