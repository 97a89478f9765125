// Teslin's start-up defaults: the values set through the parameters' own
// setters (throwOnError clear) after the post-initialisation, in this
// order; the timeout's is the framework's, those it shares with the
// area-scan applets are the area layer's (the colour format among them),
// those of the line-scan parameters the line-scan layer's; it states its
// own width (8192), and its records (teslin/records.h) the sensor readout,
// Bayer line order, sampling rate, gains and async image trigger height.
// Every value is the constructor's shadow value, so the defaults carry the
// object's starting state to the board. The simulator's geometry and rates
// are not listed: the select mode (row 19) applies them from the shadow
// values; nor are the look-up-table values, files and processing values
// (the LUT type, row 23, computes the tables from them), nor the software
// trigger pulse.
#pragma once

#include "qoro/area/default_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "teslin/records.h"
#include "teslin/enum_tables.h"

namespace qoro::teslin {

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    /*  1 */ common::defaultValue(FG_TIMEOUT),
    /*  2 */ area::defaultValue(FG_CAMERA_LINK_CAMTYPE),
    /*  3 */ area::defaultValue(FG_USEDVAL),
    /*  4 */ area::defaultValue(FG_IMG_SELECT_PERIOD),
    /*  5 */ area::defaultValue(FG_IMG_SELECT),
    /*  6 */ defaultInt(FG_WIDTH, 8192),
    /*  7 */ area::defaultValue(FG_HEIGHT),
    /*  8 */ area::defaultValue(FG_XOFFSET),
    /*  9 */ area::defaultValue(FG_YOFFSET),
    /* 10 */ defaultValue(FG_SENSORREADOUT),
    /* 11 */ defaultValue(FG_SENSORWIDTH),
    /* 12 */ line_scan::defaultValue(FG_REVERSE_X),
    /* 13 */ area::defaultValue(FG_FORMAT),
    /* 14 */ area::defaultValue(FG_BITALIGNMENT),
    /* 15 */ area::defaultValue(FG_CAMERASIMULATOR_ENABLE),
    /* 16 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN),
    /* 17 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    /* 18 */ area::defaultValue(FG_CAMERASIMULATOR_ROLL),
    /* 19 */ line_scan::defaultValue(FG_CAMERASIMULATOR_SELECT_MODE),
    /* 20 */ area::defaultValue(FG_CAMERASIMULATOR_TRIGGER_MODE),
    /* 21 */ defaultValue(FG_BAYERINIT),
    /* 22 */ defaultValue(FG_SAMPLING_RATE),
    /* 23 */ area::defaultValue(FG_LUT_TYPE),
    /* 24 */ defaultValue(FG_SCALINGFACTOR_RED),
    /* 25 */ defaultValue(FG_SCALINGFACTOR_BLUE),
    /* 26 */ defaultValue(FG_SCALINGFACTOR_GREEN),
    /* 27 */ line_scan::defaultValue(FG_LINETRIGGERMODE),
    /* 28 */ line_scan::defaultValue(FG_EXSYNCON),
    /* 29 */ line_scan::defaultValue(FG_LINETRIGGERINSRC),
    /* 30 */ line_scan::defaultValue(FG_LINETRIGGERINPOLARITY),
    /* 31 */ line_scan::defaultValue(FG_LINETRIGGERDEBOUNCING),
    /* 32 */ line_scan::defaultValue(FG_LINE_DOWNSCALE),
    /* 33 */ line_scan::defaultValue(FG_LINE_DOWNSCALEINIT),
    /* 34 */ line_scan::defaultValue(FG_SHAFTENCODERON),
    /* 35 */ line_scan::defaultValue(FG_SHAFTENCODERMODE),
    /* 36 */ line_scan::defaultValue(FG_SHAFTENCODERINSRC),
    /* 37 */ line_scan::defaultValue(FG_SHAFTENCODERLEADING),
    /* 38 */ line_scan::defaultValue(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    /* 39 */ line_scan::defaultValue(FG_SHAFTENCODER_COMPENSATION_COUNT),
    /* 40 */ line_scan::defaultValue(FG_LINEPERIODE),
    /* 41 */ line_scan::defaultValue(FG_LINEEXPOSURE),
    /* 42 */ line_scan::defaultValue(FG_EXSYNCPOLARITY),
    /* 43 */ line_scan::defaultValue(FG_LINETRIGGERDELAY),
    /* 44 */ line_scan::defaultValue(FG_IMGTRIGGERMODE),
    /* 45 */ line_scan::defaultValue(FG_IMGTRIGGERON),
    /* 46 */ line_scan::defaultValue(FG_FLASHON),
    /* 47 */ defaultValue(FG_IMGTRIGGER_ASYNC_HEIGHT),
    /* 48 */ line_scan::defaultValue(FG_IMGTRIGGERINSRC),
    /* 49 */ line_scan::defaultValue(FG_IMGTRIGGERINPOLARITY),
    /* 50 */ line_scan::defaultValue(FG_IMGTRIGGERGATEDELAY),
    /* 51 */ line_scan::defaultValue(FG_IMGTRIGGERDEBOUNCING),
    /* 52 */ line_scan::defaultValue(FG_FLASH_POLARITY),
    /* 53 */ line_scan::defaultValue(FG_STROBEPULSEDELAY),
    /* 54 */ line_scan::defaultValue(FG_SETSOFTWARETRIGGER),
    /* 55 */ line_scan::defaultValue(FG_DIGIO_OUTPUT),
    /* 56 */ line_scan::defaultValue(FG_CCSEL0),
    /* 57 */ line_scan::defaultValue(FG_CCSEL1),
    /* 58 */ line_scan::defaultValue(FG_CCSEL2),
    /* 59 */ line_scan::defaultValue(FG_CCSEL3),
};
// clang-format on

} // namespace qoro::teslin
