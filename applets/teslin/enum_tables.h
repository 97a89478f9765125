// Teslin's enumeration tables: the allowed values of its enumerated
// parameters (display text, value, symbolic name); those of the line-scan
// parameters are the line-scan layer's, those it shares with the
// area-scan applets the area layer's. The description tree copies
// them into its enumeration nodes, the setters that accept a value by
// membership check against the same rows, and Info's symbol query knows
// exactly their symbols.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/line_scan/enum_tables.h"

namespace qoro::teslin {

// Camera Link type: FG_CAMERA_LINK_CAMTYPE
using area::kCameraLinkTypeTable;

// Yes/No: FG_USEDVAL
using area::kYesNoTable;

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

// False/True: FG_REVERSE_X
using line_scan::kFalseTrueTable;

// Camera control signal source: FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3
using line_scan::kCcSignalTable;

// Line trigger mode: FG_LINETRIGGERMODE
using line_scan::kLineTriggerModeTable;

// On/Off: FG_EXSYNCON, FG_SHAFTENCODERON, FG_SHAFTENCODER_COMPENSATION_ENABLE,
// FG_IMGTRIGGERON, FG_FLASHON, FG_PROCESSING_INVERT, FG_CAMERASIMULATOR_ROLL
using area::kOnOffTable;

// Trigger input source: FG_LINETRIGGERINSRC, FG_SHAFTENCODERINSRC
using area::kTriggerInputSourceTable;

// Trigger input polarity: FG_LINETRIGGERINPOLARITY, FG_IMGTRIGGERINPOLARITY
using line_scan::kInputPolarityTable;

// Shaft encoder filter mode: FG_SHAFTENCODERMODE
using line_scan::kShaftEncoderModeTable;

// Shaft encoder leading signal: FG_SHAFTENCODERLEADING
using line_scan::kShaftEncoderLeadingTable;

// Low/High active: FG_EXSYNCPOLARITY, FG_FLASH_POLARITY, FG_SETSOFTWARETRIGGER
using line_scan::kLowHighTable;

// Image trigger mode: FG_IMGTRIGGERMODE
using line_scan::kImageTriggerModeTable;

// Busy flag: FG_IMGTRIGGER_IS_BUSY
using area::kBusyFlagTable;

// Image trigger source: the trigger inputs and the software trigger: FG_IMGTRIGGERINSRC
using line_scan::kImageTriggerSourceTable;

// Apply: FG_SENDSOFTWARETRIGGER
using area::kApplyTable;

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

// LUT type: FG_LUT_TYPE
using area::kLutTypeTable;

// LUT implementation: FG_LUT_IMPLEMENTATION_TYPE
using area::kLutImplementationTable;

// Output format: FG_FORMAT
inline constexpr EnumTableRow kOutputFormatTable[] = {
    {"Color 24bit", 2, "FG_COL24"},
};

// Bit alignment: FG_BITALIGNMENT
using area::kBitAlignmentTable;

// Image source: FG_CAMERASIMULATOR_ENABLE
using area::kImageSourceTable;

// Simulator pattern: FG_CAMERASIMULATOR_PATTERN
using area::kSimulatorPatternTable;

// Simulator speed mode: FG_CAMERASIMULATOR_SELECT_MODE
using area::kSimulatorSpeedModeTable;

// Simulator trigger mode: FG_CAMERASIMULATOR_TRIGGER_MODE
using area::kSimulatorTriggerModeTable;

} // namespace qoro::teslin
