// Wendap's start-up defaults: the values set through the parameters' own
// setters (throwOnError clear) after the post-initialisation, in this
// order. Every value is the constructor's shadow value, so the defaults
// carry the object's starting state to the board. The simulator's geometry
// and rates are not listed: the select mode (row 18) applies them from the
// shadow values; nor are the gray table, its files and the processing
// values (the LUT type, row 21, computes the table from them), nor the
// software trigger pulse.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "wendap/enum_tables.h"

namespace qoro::wendap {

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    /*  1 */ defaultInt(FG_TIMEOUT, 1000000),
    /*  2 */ defaultInt(FG_CAMERA_LINK_CAMTYPE, enumValue(kCameraLinkTypeTable, "FG_CL_FULL_8_TAP_8_BIT")),
    /*  3 */ defaultInt(FG_USEDVAL, enumValue(kYesNoTable, "FG_YES")),
    /*  4 */ defaultInt(FG_SC, enumValue(kOnOffTable, "FG_OFF")),
    /*  5 */ defaultInt(FG_IMG_SELECT_PERIOD, 1),
    /*  6 */ defaultInt(FG_IMG_SELECT, 0),
    /*  7 */ defaultInt(FG_WIDTH, 1024),
    /*  8 */ defaultInt(FG_HEIGHT, 1024),
    /*  9 */ defaultInt(FG_XOFFSET, 0),
    /* 10 */ defaultInt(FG_YOFFSET, 0),
    /* 11 */ defaultInt(FG_REVERSE_X, enumValue(kFalseTrueTable, "FG_FALSE")),
    /* 12 */ defaultInt(FG_FORMAT, enumValue(kOutputFormatTable, "FG_GRAY")),
    /* 13 */ defaultInt(FG_BITALIGNMENT, enumValue(kBitAlignmentTable, "FG_LEFT_ALIGNED")),
    /* 14 */ defaultInt(FG_CAMERASIMULATOR_ENABLE, enumValue(kImageSourceTable, "FG_CAMPORT")),
    /* 15 */ defaultInt(FG_CAMERASIMULATOR_PATTERN, enumValue(kSimulatorPatternTable, "FG_DIAGONAL")),
    /* 16 */ defaultInt(FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
    /* 17 */ defaultInt(FG_CAMERASIMULATOR_ROLL, enumValue(kOnOffTable, "FG_ON")),
    /* 18 */ defaultInt(FG_CAMERASIMULATOR_SELECT_MODE, enumValue(kSimulatorSpeedModeTable, "FG_LINERATE")),
    /* 19 */ defaultInt(FG_CAMERASIMULATOR_TRIGGER_MODE, enumValue(kSimulatorTriggerModeTable, "SIMULATION_FREE_RUN")),
    /* 20 */ defaultInt(FG_NOISEFILTER, enumValue(kOnOffTable, "FG_OFF")),
    /* 21 */ defaultInt(FG_LUT_TYPE, enumValue(kLutTypeTable, "LUT_TYPE_PROCESSING")),
    /* 22 */ defaultInt(FG_LINETRIGGERMODE, enumValue(kLineTriggerModeTable, "GRABBER_CONTROLLED")),
    /* 23 */ defaultInt(FG_EXSYNCON, enumValue(kOnOffTable, "FG_ON")),
    /* 24 */ defaultInt(FG_LINETRIGGERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_1")),
    /* 25 */ defaultInt(FG_LINETRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    /* 26 */ defaultDouble(FG_LINETRIGGERDEBOUNCING, 0.112),
    /* 27 */ defaultInt(FG_LINE_DOWNSCALE, 1),
    /* 28 */ defaultInt(FG_LINE_DOWNSCALEINIT, 1),
    /* 29 */ defaultInt(FG_SHAFTENCODERON, enumValue(kOnOffTable, "FG_OFF")),
    /* 30 */ defaultInt(FG_SHAFTENCODERMODE, enumValue(kShaftEncoderModeTable, "FILTER_X1")),
    /* 31 */ defaultInt(FG_SHAFTENCODERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_2")),
    /* 32 */ defaultInt(FG_SHAFTENCODERLEADING, enumValue(kShaftEncoderLeadingTable, "SOURCE_A")),
    /* 33 */ defaultInt(FG_SHAFTENCODER_COMPENSATION_ENABLE, enumValue(kOnOffTable, "FG_ON")),
    /* 34 */ defaultInt(FG_SHAFTENCODER_COMPENSATION_COUNT, 0),
    /* 35 */ defaultDouble(FG_LINEPERIODE, 200.0),
    /* 36 */ defaultDouble(FG_LINEEXPOSURE, 19.0),
    /* 37 */ defaultInt(FG_EXSYNCPOLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    /* 38 */ defaultDouble(FG_LINETRIGGERDELAY, 0.0),
    /* 39 */ defaultInt(FG_IMGTRIGGERMODE, enumValue(kImageTriggerModeTable, "FREE_RUN")),
    /* 40 */ defaultInt(FG_IMGTRIGGERON, enumValue(kOnOffTable, "FG_ON")),
    /* 41 */ defaultInt(FG_FLASHON, enumValue(kOnOffTable, "FG_ON")),
    /* 42 */ defaultInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
    /* 43 */ defaultInt(FG_IMGTRIGGERINSRC, enumValue(kImageTriggerSourceTable, "TRGINSRC_0")),
    /* 44 */ defaultInt(FG_IMGTRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    /* 45 */ defaultInt(FG_IMGTRIGGERGATEDELAY, 0),
    /* 46 */ defaultDouble(FG_IMGTRIGGERDEBOUNCING, 0.112),
    /* 47 */ defaultInt(FG_FLASH_POLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    /* 48 */ defaultInt(FG_STROBEPULSEDELAY, 0),
    /* 49 */ defaultInt(FG_SETSOFTWARETRIGGER, enumValue(kLowHighTable, "FG_LOW")),
    /* 50 */ defaultInt(FG_DIGIO_OUTPUT, 3),
    /* 51 */ defaultInt(FG_CCSEL0, enumValue(kCcSignalTable, "CC_EXSYNC")),
    /* 52 */ defaultInt(FG_CCSEL1, enumValue(kCcSignalTable, "CC_VCC")),
    /* 53 */ defaultInt(FG_CCSEL2, enumValue(kCcSignalTable, "CC_VCC")),
    /* 54 */ defaultInt(FG_CCSEL3, enumValue(kCcSignalTable, "CC_VCC")),
};
// clang-format on

static_assert(sizeof(kDefaults) / sizeof(kDefaults[0]) == 54, "Wendap sets 54 defaults");

} // namespace qoro::wendap
