// Wendap's standard parameters in index order (name, id, description)
// and the design event it also publishes under a name of its own.
//
// Most rows are shared: the framework's, which every applet lists, the
// area layer's, which the area-scan applets list too (the noise filter and
// the one gray look-up table with the area-scan gray applet), and the
// line-scan layer's, which the line-scan colour applet lists too. Wendap's
// own stands here as written: the sensor correction switch.
#pragma once

#include "qoro/area/registry_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "wendap/records.h"

namespace qoro::wendap {

// clang-format off
inline constexpr StandardParameter kStandardParameters[] = {
    /*  0 */ common::registryRow(FG_TIMEOUT),
    /*  1 */ common::registryRow(FG_APPLET_VERSION),
    /*  2 */ common::registryRow(FG_APPLET_REVISION),
    /*  3 */ common::registryRow(FG_APPLET_ID),
    /*  4 */ common::registryRow(FG_APPLET_BUILD_TIME),
    /*  5 */ common::registryRow(FG_HAP_FILE),
    /*  6 */ common::registryRow(FG_DMASTATUS),
    /*  7 */ common::registryRow(FG_CAMSTATUS),
    /*  8 */ common::registryRow(FG_CAMSTATUS_EXTENDED),
    /*  9 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    /* 10 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    /* 11 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    /* 12 */ common::registryRow(FG_SYSTEMMONITOR_BOARD_POWER),
    /* 13 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_DNA),
    /* 14 */ common::registryRow(FG_TRANSFER_LEN),
    /* 15 */ common::registryRow(FG_NR_OF_PROCESSES),
    /* 16 */ common::registryRow(FG_NR_OF_DMAS),
    /* 17 */ common::registryRow(FG_NR_OF_CAMS),
    /* 18 */ common::registryRow(FG_DMA_PORT),
    /* 19 */ common::registryRow(FG_CAM_PORT),
    /* 20 */ common::registryRow(FG_APC_STOP_TIMEOUT),
    /* 21 */ area::registryRow(FG_CAMERA_LINK_CAMTYPE),
    /* 22 */ area::registryRow(FG_USEDVAL),
    /* 23 */ registryRow(FG_SC),
    /* 24 */ area::registryRow(FG_IMG_SELECT_PERIOD),
    /* 25 */ area::registryRow(FG_IMG_SELECT),
    /* 26 */ area::registryRow(FG_WIDTH),
    /* 27 */ area::registryRow(FG_HEIGHT),
    /* 28 */ area::registryRow(FG_XOFFSET),
    /* 29 */ area::registryRow(FG_YOFFSET),
    /* 30 */ common::registryRow(FG_FILLLEVEL),
    /* 31 */ common::registryRow(FG_OVERFLOW),
    /* 32 */ line_scan::registryRow(FG_REVERSE_X),
    /* 33 */ common::registryRow(FG_FORMAT),
    /* 34 */ area::registryRow(FG_BITALIGNMENT),
    /* 35 */ area::registryRow(FG_PIXELDEPTH),
    /* 36 */ area::registryRow(FG_CAMERASIMULATOR_ENABLE),
    /* 37 */ area::registryRow(FG_CAMERASIMULATOR_WIDTH),
    /* 38 */ area::registryRow(FG_CAMERASIMULATOR_LINE_GAP),
    /* 39 */ area::registryRow(FG_CAMERASIMULATOR_HEIGHT),
    /* 40 */ area::registryRow(FG_CAMERASIMULATOR_FRAME_GAP),
    /* 41 */ area::registryRow(FG_CAMERASIMULATOR_PATTERN),
    /* 42 */ area::registryRow(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    /* 43 */ area::registryRow(FG_CAMERASIMULATOR_ROLL),
    /* 44 */ line_scan::registryRow(FG_CAMERASIMULATOR_SELECT_MODE),
    /* 45 */ area::registryRow(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    /* 46 */ area::registryRow(FG_CAMERASIMULATOR_LINERATE),
    /* 47 */ area::registryRow(FG_CAMERASIMULATOR_FRAMERATE),
    /* 48 */ area::registryRow(FG_CAMERASIMULATOR_TRIGGER_MODE),
    /* 49 */ area::registryRow(FG_CAMERASIMULATOR_ACTIVE),
    /* 50 */ area::registryRow(FG_CAMERASIMULATOR_PASSIVE),
    /* 51 */ area::registryRow(FG_NOISEFILTER),
    /* 52 */ area::registryRow(FG_LUT_TYPE),
    /* 53 */ area::registryRow(FG_LUT_IMPLEMENTATION_TYPE),
    /* 54 */ area::registryRow(FG_LUT_IN_BITS),
    /* 55 */ area::registryRow(FG_LUT_OUT_BITS),
    /* 56 */ area::registryRow(FG_LUT_VALUE),
    /* 57 */ area::registryRow(FG_LUT_CUSTOM_FILE),
    /* 58 */ area::registryRow(FG_LUT_SAVE_FILE),
    /* 59 */ area::registryRow(FG_PROCESSING_OFFSET),
    /* 60 */ area::registryRow(FG_PROCESSING_GAIN),
    /* 61 */ area::registryRow(FG_PROCESSING_GAMMA),
    /* 62 */ area::registryRow(FG_PROCESSING_INVERT),
    /* 63 */ line_scan::registryRow(FG_LINETRIGGERMODE),
    /* 64 */ line_scan::registryRow(FG_EXSYNCON),
    /* 65 */ line_scan::registryRow(FG_LINETRIGGERINSRC),
    /* 66 */ line_scan::registryRow(FG_LINETRIGGERINPOLARITY),
    /* 67 */ line_scan::registryRow(FG_LINETRIGGERDEBOUNCING),
    /* 68 */ line_scan::registryRow(FG_LINE_DOWNSCALE),
    /* 69 */ line_scan::registryRow(FG_LINE_DOWNSCALEINIT),
    /* 70 */ line_scan::registryRow(FG_SHAFTENCODERON),
    /* 71 */ line_scan::registryRow(FG_SHAFTENCODERMODE),
    /* 72 */ line_scan::registryRow(FG_SHAFTENCODERINSRC),
    /* 73 */ line_scan::registryRow(FG_SHAFTENCODERLEADING),
    /* 74 */ line_scan::registryRow(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    /* 75 */ line_scan::registryRow(FG_SHAFTENCODER_COMPENSATION_COUNT),
    /* 76 */ line_scan::registryRow(FG_LINEPERIODE),
    /* 77 */ line_scan::registryRow(FG_LINEEXPOSURE),
    /* 78 */ line_scan::registryRow(FG_EXSYNCPOLARITY),
    /* 79 */ line_scan::registryRow(FG_LINETRIGGERDELAY),
    /* 80 */ line_scan::registryRow(FG_IMGTRIGGERMODE),
    /* 81 */ line_scan::registryRow(FG_IMGTRIGGERON),
    /* 82 */ line_scan::registryRow(FG_FLASHON),
    /* 83 */ registryRow(FG_IMGTRIGGER_ASYNC_HEIGHT),
    /* 84 */ line_scan::registryRow(FG_IMGTRIGGER_IS_BUSY),
    /* 85 */ line_scan::registryRow(FG_IMGTRIGGERINSRC),
    /* 86 */ line_scan::registryRow(FG_IMGTRIGGERINPOLARITY),
    /* 87 */ line_scan::registryRow(FG_IMGTRIGGERGATEDELAY),
    /* 88 */ line_scan::registryRow(FG_IMGTRIGGERDEBOUNCING),
    /* 89 */ line_scan::registryRow(FG_FLASH_POLARITY),
    /* 90 */ line_scan::registryRow(FG_STROBEPULSEDELAY),
    /* 91 */ line_scan::registryRow(FG_SENDSOFTWARETRIGGER),
    /* 92 */ line_scan::registryRow(FG_SETSOFTWARETRIGGER),
    /* 93 */ line_scan::registryRow(FG_DIGIO_OUTPUT),
    /* 94 */ line_scan::registryRow(FG_DIGIO_INPUT),
    /* 95 */ line_scan::registryRow(FG_CCSEL0),
    /* 96 */ line_scan::registryRow(FG_CCSEL1),
    /* 97 */ line_scan::registryRow(FG_CCSEL2),
    /* 98 */ line_scan::registryRow(FG_CCSEL3),
};
// clang-format on

inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

} // namespace qoro::wendap
