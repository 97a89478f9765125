// Teslin's start-up defaults: the values set through the parameters' own
// setters (throwOnError clear) after the post-initialisation, in this
// order; those it shares with the area-scan applets are the area layer's. Every value is the constructor's shadow value, so the defaults
// carry the object's starting state to the board. The simulator's
// geometry and rates are not listed: the select mode (row 19) applies them
// from the shadow values; nor are the look-up-table values, files and
// processing values (the LUT type, row 23, computes the tables from them),
// nor the software trigger pulse.
#pragma once

#include "qoro/area/default_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/enum_tables.h"

namespace qoro::teslin {

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    /*  1 */ area::defaultValue(FG_TIMEOUT),
    /*  2 */ area::defaultValue(FG_CAMERA_LINK_CAMTYPE),
    /*  3 */ area::defaultValue(FG_USEDVAL),
    /*  4 */ area::defaultValue(FG_IMG_SELECT_PERIOD),
    /*  5 */ area::defaultValue(FG_IMG_SELECT),
    /*  6 */ defaultInt(FG_WIDTH, 8192),
    /*  7 */ area::defaultValue(FG_HEIGHT),
    /*  8 */ area::defaultValue(FG_XOFFSET),
    /*  9 */ area::defaultValue(FG_YOFFSET),
    /* 10 */ defaultInt(FG_SENSORREADOUT, enumValue(kSensorReadoutTable, "SMODE_UNCHANGED")),
    /* 11 */ defaultInt(FG_SENSORWIDTH, 8192),
    /* 12 */ defaultInt(FG_REVERSE_X, enumValue(kFalseTrueTable, "FG_FALSE")),
    /* 13 */ defaultInt(FG_FORMAT, enumValue(kOutputFormatTable, "FG_COL24")),
    /* 14 */ area::defaultValue(FG_BITALIGNMENT),
    /* 15 */ area::defaultValue(FG_CAMERASIMULATOR_ENABLE),
    /* 16 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN),
    /* 17 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    /* 18 */ area::defaultValue(FG_CAMERASIMULATOR_ROLL),
    /* 19 */ defaultInt(FG_CAMERASIMULATOR_SELECT_MODE, enumValue(kSimulatorSpeedModeTable, "FG_LINERATE")),
    /* 20 */ area::defaultValue(FG_CAMERASIMULATOR_TRIGGER_MODE),
    /* 21 */ defaultInt(FG_BAYERINIT, enumValue(kBayerLineOrderTable, "BlueRedLineFollowedByGreenLine")),
    /* 22 */ defaultInt(FG_SAMPLING_RATE, enumValue(kSamplingRateTable, "FG_DOUBLE")),
    /* 23 */ area::defaultValue(FG_LUT_TYPE),
    /* 24 */ defaultDouble(FG_SCALINGFACTOR_RED, 1.0),
    /* 25 */ defaultDouble(FG_SCALINGFACTOR_BLUE, 1.0),
    /* 26 */ defaultDouble(FG_SCALINGFACTOR_GREEN, 1.0),
    /* 27 */ defaultInt(FG_LINETRIGGERMODE, enumValue(kLineTriggerModeTable, "GRABBER_CONTROLLED")),
    /* 28 */ defaultInt(FG_EXSYNCON, enumValue(kOnOffTable, "FG_ON")),
    /* 29 */ defaultInt(FG_LINETRIGGERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_1")),
    /* 30 */ defaultInt(FG_LINETRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    /* 31 */ defaultDouble(FG_LINETRIGGERDEBOUNCING, 0.112),
    /* 32 */ defaultInt(FG_LINE_DOWNSCALE, 1),
    /* 33 */ defaultInt(FG_LINE_DOWNSCALEINIT, 1),
    /* 34 */ defaultInt(FG_SHAFTENCODERON, enumValue(kOnOffTable, "FG_OFF")),
    /* 35 */ defaultInt(FG_SHAFTENCODERMODE, enumValue(kShaftEncoderModeTable, "FILTER_X1")),
    /* 36 */ defaultInt(FG_SHAFTENCODERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_2")),
    /* 37 */ defaultInt(FG_SHAFTENCODERLEADING, enumValue(kShaftEncoderLeadingTable, "SOURCE_A")),
    /* 38 */ defaultInt(FG_SHAFTENCODER_COMPENSATION_ENABLE, enumValue(kOnOffTable, "FG_ON")),
    /* 39 */ defaultInt(FG_SHAFTENCODER_COMPENSATION_COUNT, 0),
    /* 40 */ defaultDouble(FG_LINEPERIODE, 200.0),
    /* 41 */ defaultDouble(FG_LINEEXPOSURE, 19.0),
    /* 42 */ defaultInt(FG_EXSYNCPOLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    /* 43 */ defaultDouble(FG_LINETRIGGERDELAY, 0.0),
    /* 44 */ defaultInt(FG_IMGTRIGGERMODE, enumValue(kImageTriggerModeTable, "FREE_RUN")),
    /* 45 */ defaultInt(FG_IMGTRIGGERON, enumValue(kOnOffTable, "FG_ON")),
    /* 46 */ defaultInt(FG_FLASHON, enumValue(kOnOffTable, "FG_ON")),
    /* 47 */ defaultInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
    /* 48 */ defaultInt(FG_IMGTRIGGERINSRC, enumValue(kImageTriggerSourceTable, "TRGINSRC_0")),
    /* 49 */ defaultInt(FG_IMGTRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    /* 50 */ defaultInt(FG_IMGTRIGGERGATEDELAY, 0),
    /* 51 */ defaultDouble(FG_IMGTRIGGERDEBOUNCING, 0.112),
    /* 52 */ defaultInt(FG_FLASH_POLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    /* 53 */ defaultInt(FG_STROBEPULSEDELAY, 0),
    /* 54 */ defaultInt(FG_SETSOFTWARETRIGGER, enumValue(kLowHighTable, "FG_LOW")),
    /* 55 */ defaultInt(FG_DIGIO_OUTPUT, 3),
    /* 56 */ defaultInt(FG_CCSEL0, enumValue(kCcSignalTable, "CC_EXSYNC")),
    /* 57 */ defaultInt(FG_CCSEL1, enumValue(kCcSignalTable, "CC_VCC")),
    /* 58 */ defaultInt(FG_CCSEL2, enumValue(kCcSignalTable, "CC_VCC")),
    /* 59 */ defaultInt(FG_CCSEL3, enumValue(kCcSignalTable, "CC_VCC")),
};
// clang-format on

} // namespace qoro::teslin
