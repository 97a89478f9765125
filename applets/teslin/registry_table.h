// Teslin's standard parameters in index order (name, id, description)
// and the design event it also publishes under a name of its own.
//
// Most rows are shared: the framework's, which every applet lists, the
// area layer's, which the area-scan applets list too (the three colour
// look-up tables with the area-scan colour applet), and the line-scan
// layer's, which the line-scan gray applet lists too. Teslin's own are its
// records (teslin/records.h): the sensor readout correction, the Bayer
// line order and sampling rate, and the white balance's texts.
#pragma once

#include "qoro/area/registry_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "teslin/records.h"

namespace qoro::teslin {

// clang-format off
inline constexpr StandardParameter kStandardParameters[] = {
    /*   0 */ common::registryRow(FG_TIMEOUT),
    /*   1 */ common::registryRow(FG_APPLET_VERSION),
    /*   2 */ common::registryRow(FG_APPLET_REVISION),
    /*   3 */ common::registryRow(FG_APPLET_ID),
    /*   4 */ common::registryRow(FG_APPLET_BUILD_TIME),
    /*   5 */ common::registryRow(FG_HAP_FILE),
    /*   6 */ common::registryRow(FG_DMASTATUS),
    /*   7 */ common::registryRow(FG_CAMSTATUS),
    /*   8 */ common::registryRow(FG_CAMSTATUS_EXTENDED),
    /*   9 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    /*  10 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    /*  11 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    /*  12 */ common::registryRow(FG_SYSTEMMONITOR_BOARD_POWER),
    /*  13 */ common::registryRow(FG_SYSTEMMONITOR_FPGA_DNA),
    /*  14 */ common::registryRow(FG_TRANSFER_LEN),
    /*  15 */ common::registryRow(FG_NR_OF_PROCESSES),
    /*  16 */ common::registryRow(FG_NR_OF_DMAS),
    /*  17 */ common::registryRow(FG_NR_OF_CAMS),
    /*  18 */ common::registryRow(FG_DMA_PORT),
    /*  19 */ common::registryRow(FG_CAM_PORT),
    /*  20 */ common::registryRow(FG_APC_STOP_TIMEOUT),
    /*  21 */ area::registryRow(FG_CAMERA_LINK_CAMTYPE),
    /*  22 */ area::registryRow(FG_USEDVAL),
    /*  23 */ area::registryRow(FG_IMG_SELECT_PERIOD),
    /*  24 */ area::registryRow(FG_IMG_SELECT),
    /*  25 */ area::registryRow(FG_WIDTH),
    /*  26 */ area::registryRow(FG_HEIGHT),
    /*  27 */ area::registryRow(FG_XOFFSET),
    /*  28 */ area::registryRow(FG_YOFFSET),
    /*  29 */ common::registryRow(FG_FILLLEVEL),
    /*  30 */ common::registryRow(FG_OVERFLOW),
    /*  31 */ registryRow(FG_SENSORREADOUT),
    /*  32 */ registryRow(FG_SENSORWIDTH),
    /*  33 */ line_scan::registryRow(FG_REVERSE_X),
    /*  34 */ common::registryRow(FG_FORMAT),
    /*  35 */ area::registryRow(FG_BITALIGNMENT),
    /*  36 */ area::registryRow(FG_PIXELDEPTH),
    /*  37 */ area::registryRow(FG_CAMERASIMULATOR_ENABLE),
    /*  38 */ area::registryRow(FG_CAMERASIMULATOR_WIDTH),
    /*  39 */ area::registryRow(FG_CAMERASIMULATOR_LINE_GAP),
    /*  40 */ area::registryRow(FG_CAMERASIMULATOR_HEIGHT),
    /*  41 */ area::registryRow(FG_CAMERASIMULATOR_FRAME_GAP),
    /*  42 */ area::registryRow(FG_CAMERASIMULATOR_PATTERN),
    /*  43 */ area::registryRow(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    /*  44 */ area::registryRow(FG_CAMERASIMULATOR_ROLL),
    /*  45 */ line_scan::registryRow(FG_CAMERASIMULATOR_SELECT_MODE),
    /*  46 */ area::registryRow(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    /*  47 */ area::registryRow(FG_CAMERASIMULATOR_LINERATE),
    /*  48 */ area::registryRow(FG_CAMERASIMULATOR_FRAMERATE),
    /*  49 */ area::registryRow(FG_CAMERASIMULATOR_TRIGGER_MODE),
    /*  50 */ registryRow(FG_CAMERASIMULATOR_ACTIVE),
    /*  51 */ registryRow(FG_CAMERASIMULATOR_PASSIVE),
    /*  52 */ registryRow(FG_BAYERINIT),
    /*  53 */ registryRow(FG_SAMPLING_RATE),
    /*  54 */ area::registryRow(FG_LUT_TYPE),
    /*  55 */ area::registryRow(FG_LUT_IMPLEMENTATION_TYPE),
    /*  56 */ area::registryRow(FG_LUT_IN_BITS),
    /*  57 */ area::registryRow(FG_LUT_OUT_BITS),
    /*  58 */ area::registryRow(FG_LUT_VALUE_RED),
    /*  59 */ area::registryRow(FG_LUT_VALUE_GREEN),
    /*  60 */ area::registryRow(FG_LUT_VALUE_BLUE),
    /*  61 */ area::registryRow(FG_LUT_CUSTOM_FILE),
    /*  62 */ area::registryRow(FG_LUT_SAVE_FILE),
    /*  63 */ area::registryRow(FG_PROCESSING_OFFSET),
    /*  64 */ area::registryRow(FG_PROCESSING_GAIN),
    /*  65 */ area::registryRow(FG_PROCESSING_GAMMA),
    /*  66 */ area::registryRow(FG_PROCESSING_INVERT),
    /*  67 */ registryRow(FG_SCALINGFACTOR_RED),
    /*  68 */ registryRow(FG_SCALINGFACTOR_BLUE),
    /*  69 */ registryRow(FG_SCALINGFACTOR_GREEN),
    /*  70 */ line_scan::registryRow(FG_LINETRIGGERMODE),
    /*  71 */ line_scan::registryRow(FG_EXSYNCON),
    /*  72 */ line_scan::registryRow(FG_LINETRIGGERINSRC),
    /*  73 */ line_scan::registryRow(FG_LINETRIGGERINPOLARITY),
    /*  74 */ line_scan::registryRow(FG_LINETRIGGERDEBOUNCING),
    /*  75 */ line_scan::registryRow(FG_LINE_DOWNSCALE),
    /*  76 */ line_scan::registryRow(FG_LINE_DOWNSCALEINIT),
    /*  77 */ line_scan::registryRow(FG_SHAFTENCODERON),
    /*  78 */ line_scan::registryRow(FG_SHAFTENCODERMODE),
    /*  79 */ line_scan::registryRow(FG_SHAFTENCODERINSRC),
    /*  80 */ line_scan::registryRow(FG_SHAFTENCODERLEADING),
    /*  81 */ line_scan::registryRow(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    /*  82 */ line_scan::registryRow(FG_SHAFTENCODER_COMPENSATION_COUNT),
    /*  83 */ line_scan::registryRow(FG_LINEPERIODE),
    /*  84 */ line_scan::registryRow(FG_LINEEXPOSURE),
    /*  85 */ line_scan::registryRow(FG_EXSYNCPOLARITY),
    /*  86 */ line_scan::registryRow(FG_LINETRIGGERDELAY),
    /*  87 */ line_scan::registryRow(FG_IMGTRIGGERMODE),
    /*  88 */ line_scan::registryRow(FG_IMGTRIGGERON),
    /*  89 */ line_scan::registryRow(FG_FLASHON),
    /*  90 */ line_scan::registryRow(FG_IMGTRIGGER_ASYNC_HEIGHT),
    /*  91 */ line_scan::registryRow(FG_IMGTRIGGER_IS_BUSY),
    /*  92 */ line_scan::registryRow(FG_IMGTRIGGERINSRC),
    /*  93 */ line_scan::registryRow(FG_IMGTRIGGERINPOLARITY),
    /*  94 */ line_scan::registryRow(FG_IMGTRIGGERGATEDELAY),
    /*  95 */ line_scan::registryRow(FG_IMGTRIGGERDEBOUNCING),
    /*  96 */ line_scan::registryRow(FG_FLASH_POLARITY),
    /*  97 */ line_scan::registryRow(FG_STROBEPULSEDELAY),
    /*  98 */ line_scan::registryRow(FG_SENDSOFTWARETRIGGER),
    /*  99 */ line_scan::registryRow(FG_SETSOFTWARETRIGGER),
    /* 100 */ line_scan::registryRow(FG_DIGIO_OUTPUT),
    /* 101 */ line_scan::registryRow(FG_DIGIO_INPUT),
    /* 102 */ line_scan::registryRow(FG_CCSEL0),
    /* 103 */ line_scan::registryRow(FG_CCSEL1),
    /* 104 */ line_scan::registryRow(FG_CCSEL2),
    /* 105 */ line_scan::registryRow(FG_CCSEL3),
};
// clang-format on

inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

} // namespace qoro::teslin
