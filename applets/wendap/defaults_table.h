// Wendap's start-up defaults: the values set through the parameters' own
// setters (throwOnError clear) after the post-initialisation, in this
// order; the timeout's and the gray format's are the framework's, those it
// shares with the area-scan applets the area layer's (the noise filter
// among them), those of the line-scan parameters the line-scan layer's,
// and its own records' (wendap/records.h) the sensor correction switch. Every value is the
// constructor's shadow value, so the defaults carry the object's starting
// state to the board. The simulator's geometry and rates are not listed:
// the select mode (row 18) applies them from the shadow values; nor are the
// gray table, its files and the processing values (the LUT type, row 21,
// computes the table from them), nor the software trigger pulse.
#pragma once

#include "qoro/area/default_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "wendap/records.h"
#include "wendap/enum_tables.h"

namespace qoro::wendap {

// clang-format off
inline constexpr DefaultRow kDefaults[] = {
    /*  1 */ common::defaultValue(FG_TIMEOUT),
    /*  2 */ area::defaultValue(FG_CAMERA_LINK_CAMTYPE),
    /*  3 */ area::defaultValue(FG_USEDVAL),
    /*  4 */ defaultValue(FG_SC),
    /*  5 */ area::defaultValue(FG_IMG_SELECT_PERIOD),
    /*  6 */ area::defaultValue(FG_IMG_SELECT),
    /*  7 */ area::defaultValue(FG_WIDTH),
    /*  8 */ area::defaultValue(FG_HEIGHT),
    /*  9 */ area::defaultValue(FG_XOFFSET),
    /* 10 */ area::defaultValue(FG_YOFFSET),
    /* 11 */ line_scan::defaultValue(FG_REVERSE_X),
    /* 12 */ common::defaultValue(FG_FORMAT),
    /* 13 */ area::defaultValue(FG_BITALIGNMENT),
    /* 14 */ area::defaultValue(FG_CAMERASIMULATOR_ENABLE),
    /* 15 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN),
    /* 16 */ area::defaultValue(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    /* 17 */ area::defaultValue(FG_CAMERASIMULATOR_ROLL),
    /* 18 */ line_scan::defaultValue(FG_CAMERASIMULATOR_SELECT_MODE),
    /* 19 */ area::defaultValue(FG_CAMERASIMULATOR_TRIGGER_MODE),
    /* 20 */ area::defaultValue(FG_NOISEFILTER),
    /* 21 */ area::defaultValue(FG_LUT_TYPE),
    /* 22 */ line_scan::defaultValue(FG_LINETRIGGERMODE),
    /* 23 */ line_scan::defaultValue(FG_EXSYNCON),
    /* 24 */ line_scan::defaultValue(FG_LINETRIGGERINSRC),
    /* 25 */ line_scan::defaultValue(FG_LINETRIGGERINPOLARITY),
    /* 26 */ line_scan::defaultValue(FG_LINETRIGGERDEBOUNCING),
    /* 27 */ line_scan::defaultValue(FG_LINE_DOWNSCALE),
    /* 28 */ line_scan::defaultValue(FG_LINE_DOWNSCALEINIT),
    /* 29 */ line_scan::defaultValue(FG_SHAFTENCODERON),
    /* 30 */ line_scan::defaultValue(FG_SHAFTENCODERMODE),
    /* 31 */ line_scan::defaultValue(FG_SHAFTENCODERINSRC),
    /* 32 */ line_scan::defaultValue(FG_SHAFTENCODERLEADING),
    /* 33 */ line_scan::defaultValue(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    /* 34 */ line_scan::defaultValue(FG_SHAFTENCODER_COMPENSATION_COUNT),
    /* 35 */ line_scan::defaultValue(FG_LINEPERIODE),
    /* 36 */ line_scan::defaultValue(FG_LINEEXPOSURE),
    /* 37 */ line_scan::defaultValue(FG_EXSYNCPOLARITY),
    /* 38 */ line_scan::defaultValue(FG_LINETRIGGERDELAY),
    /* 39 */ line_scan::defaultValue(FG_IMGTRIGGERMODE),
    /* 40 */ line_scan::defaultValue(FG_IMGTRIGGERON),
    /* 41 */ line_scan::defaultValue(FG_FLASHON),
    /* 42 */ defaultValue(FG_IMGTRIGGER_ASYNC_HEIGHT),
    /* 43 */ line_scan::defaultValue(FG_IMGTRIGGERINSRC),
    /* 44 */ line_scan::defaultValue(FG_IMGTRIGGERINPOLARITY),
    /* 45 */ line_scan::defaultValue(FG_IMGTRIGGERGATEDELAY),
    /* 46 */ line_scan::defaultValue(FG_IMGTRIGGERDEBOUNCING),
    /* 47 */ line_scan::defaultValue(FG_FLASH_POLARITY),
    /* 48 */ line_scan::defaultValue(FG_STROBEPULSEDELAY),
    /* 49 */ line_scan::defaultValue(FG_SETSOFTWARETRIGGER),
    /* 50 */ line_scan::defaultValue(FG_DIGIO_OUTPUT),
    /* 51 */ line_scan::defaultValue(FG_CCSEL0),
    /* 52 */ line_scan::defaultValue(FG_CCSEL1),
    /* 53 */ line_scan::defaultValue(FG_CCSEL2),
    /* 54 */ line_scan::defaultValue(FG_CCSEL3),
};
// clang-format on

static_assert(sizeof(kDefaults) / sizeof(kDefaults[0]) == 54, "Wendap sets 54 defaults");

} // namespace qoro::wendap
