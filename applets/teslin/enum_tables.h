// Teslin's enumeration tables: the allowed values of its enumerated
// parameters (display text, value, symbolic name); those it shares with
// the area-scan applets are the area layer's. The description tree copies
// them into its enumeration nodes, the setters that accept a value by
// membership check against the same rows, and Info's symbol query knows
// exactly their symbols.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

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
inline constexpr EnumTableRow kFalseTrueTable[] = {
    {"False", 0, "FG_FALSE"},
    {"True", 1, "FG_TRUE"},
};

// Camera control signal source: FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3
inline constexpr EnumTableRow kCcSignalTable[] = {
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Exsync2", 1, "CC_EXSYNC2"},
    {"!Exsync2", 7, "CC_NOT_EXSYNC2"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
};

// Line trigger mode: FG_LINETRIGGERMODE
inline constexpr EnumTableRow kLineTriggerModeTable[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

// On/Off: FG_EXSYNCON, FG_SHAFTENCODERON, FG_SHAFTENCODER_COMPENSATION_ENABLE,
// FG_IMGTRIGGERON, FG_FLASHON, FG_PROCESSING_INVERT, FG_CAMERASIMULATOR_ROLL
using area::kOnOffTable;

// Trigger input source: FG_LINETRIGGERINSRC, FG_SHAFTENCODERINSRC
using area::kTriggerInputSourceTable;

// Trigger input polarity: FG_LINETRIGGERINPOLARITY, FG_IMGTRIGGERINPOLARITY
inline constexpr EnumTableRow kInputPolarityTable[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

// Shaft encoder filter mode: FG_SHAFTENCODERMODE
inline constexpr EnumTableRow kShaftEncoderModeTable[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

// Shaft encoder leading signal: FG_SHAFTENCODERLEADING
inline constexpr EnumTableRow kShaftEncoderLeadingTable[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

// Low/High active: FG_EXSYNCPOLARITY, FG_FLASH_POLARITY, FG_SETSOFTWARETRIGGER
inline constexpr EnumTableRow kLowHighTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Image trigger mode: FG_IMGTRIGGERMODE
inline constexpr EnumTableRow kImageTriggerModeTable[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};

// Busy flag: FG_IMGTRIGGER_IS_BUSY
using area::kBusyFlagTable;

// Image trigger source: the trigger inputs and the software trigger: FG_IMGTRIGGERINSRC
inline constexpr EnumTableRow kImageTriggerSourceTable[] = {
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
    {"Software Trigger", -1, "TRGINSOFTWARE"},
};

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
