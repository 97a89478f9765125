// Wendap's standard parameters in index order (name, id, description)
// and the design event it also publishes under a name of its own.
//
// Wendap shares all but three of its parameters with the line-scan colour
// applet, and with them their description texts: those rows name Teslin's
// constants. The sensor correction switch, the noise filter, the one gray
// table and the overflow flag carry texts of their own; the seven
// parameters the host runtime answers carry the empty text.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "teslin/registry_table.h"

namespace qoro::wendap {

namespace descriptions {

inline constexpr const char kSc[] =
    "Turning on sensor correction(a.k.a. Tap geometry) for 10 zones. By default this value is off and one "
    "single zone is used with N interleaved taps. N is the number of CL taps.";
inline constexpr const char kNoisefilter[] = "Enable or disable the noise filter.";
inline constexpr const char kLutValue[] = "Field with LUT Values.";
inline constexpr const char kOverflow[] = "Signals if the image buffer is in overflow state.";

} // namespace descriptions

namespace own = descriptions;

// clang-format off
inline constexpr StandardParameter kStandardParameters[] = {
    /*  0 */ {"FG_TIMEOUT", 600, teslin::descriptions::kTimeout},
    /*  1 */ {"FG_APPLET_VERSION", 24020, teslin::descriptions::kAppletVersion},
    /*  2 */ {"FG_APPLET_REVISION", 24030, teslin::descriptions::kAppletRevision},
    /*  3 */ {"FG_APPLET_ID", 24010, teslin::descriptions::kAppletId},
    /*  4 */ {"FG_APPLET_BUILD_TIME", 24011, teslin::descriptions::kAppletBuildTime},
    /*  5 */ {"FG_HAP_FILE", 24108, teslin::descriptions::kHapFile},
    /*  6 */ {"FG_DMASTATUS", 24092, teslin::descriptions::kDmastatus},
    /*  7 */ {"FG_CAMSTATUS", 2000, teslin::descriptions::kCamstatus},
    /*  8 */ {"FG_CAMSTATUS_EXTENDED", 2050, teslin::descriptions::kCamstatusExtended},
    /*  9 */ {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, teslin::descriptions::kSystemmonitorFpgaTemperature},
    /* 10 */ {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, teslin::descriptions::kSystemmonitorFpgaVccInt},
    /* 11 */ {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, teslin::descriptions::kSystemmonitorFpgaVccAux},
    /* 12 */ {"FG_SYSTEMMONITOR_BOARD_POWER", 200344, teslin::descriptions::kSystemmonitorBoardPower},
    /* 13 */ {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, teslin::descriptions::kSystemmonitorFpgaDna},
    /* 14 */ {"FG_TRANSFER_LEN", 5210, teslin::descriptions::kHostAnswered},
    /* 15 */ {"FG_NR_OF_PROCESSES", 3070, teslin::descriptions::kHostAnswered},
    /* 16 */ {"FG_NR_OF_DMAS", 3050, teslin::descriptions::kHostAnswered},
    /* 17 */ {"FG_NR_OF_CAMS", 3060, teslin::descriptions::kHostAnswered},
    /* 18 */ {"FG_DMA_PORT", 3080, teslin::descriptions::kHostAnswered},
    /* 19 */ {"FG_CAM_PORT", 3090, teslin::descriptions::kHostAnswered},
    /* 20 */ {"FG_APC_STOP_TIMEOUT", 601, teslin::descriptions::kHostAnswered},
    /* 21 */ {"FG_CAMERA_LINK_CAMTYPE", 11011, teslin::descriptions::kCameraLinkCamtype},
    /* 22 */ {"FG_USEDVAL", 5025, teslin::descriptions::kUsedval},
    /* 23 */ {"FG_SC", 110138, own::kSc},
    /* 24 */ {"FG_IMG_SELECT_PERIOD", 25110, teslin::descriptions::kImgSelectPeriod},
    /* 25 */ {"FG_IMG_SELECT", 25111, teslin::descriptions::kImgSelect},
    /* 26 */ {"FG_WIDTH", 100, teslin::descriptions::kWidth},
    /* 27 */ {"FG_HEIGHT", 200, teslin::descriptions::kHeight},
    /* 28 */ {"FG_XOFFSET", 300, teslin::descriptions::kXoffset},
    /* 29 */ {"FG_YOFFSET", 400, teslin::descriptions::kYoffset},
    /* 30 */ {"FG_FILLLEVEL", 110086, teslin::descriptions::kFilllevel},
    /* 31 */ {"FG_OVERFLOW", 110087, own::kOverflow},
    /* 32 */ {"FG_REVERSE_X", 300110, teslin::descriptions::kReverseX},
    /* 33 */ {"FG_FORMAT", 700, teslin::descriptions::kFormat},
    /* 34 */ {"FG_BITALIGNMENT", 4010, teslin::descriptions::kBitalignment},
    /* 35 */ {"FG_PIXELDEPTH", 4000, teslin::descriptions::kPixeldepth},
    /* 36 */ {"FG_CAMERASIMULATOR_ENABLE", 30099, teslin::descriptions::kCamerasimulatorEnable},
    /* 37 */ {"FG_CAMERASIMULATOR_WIDTH", 30102, teslin::descriptions::kCamerasimulatorWidth},
    /* 38 */ {"FG_CAMERASIMULATOR_LINE_GAP", 30105, teslin::descriptions::kCamerasimulatorLineGap},
    /* 39 */ {"FG_CAMERASIMULATOR_HEIGHT", 200322, teslin::descriptions::kCamerasimulatorHeight},
    /* 40 */ {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, teslin::descriptions::kCamerasimulatorFrameGap},
    /* 41 */ {"FG_CAMERASIMULATOR_PATTERN", 200326, teslin::descriptions::kCamerasimulatorPattern},
    /* 42 */ {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, teslin::descriptions::kCamerasimulatorPatternOffset},
    /* 43 */ {"FG_CAMERASIMULATOR_ROLL", 200327, teslin::descriptions::kCamerasimulatorRoll},
    /* 44 */ {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, teslin::descriptions::kCamerasimulatorSelectMode},
    /* 45 */ {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, teslin::descriptions::kCamerasimulatorPixelFrequency},
    /* 46 */ {"FG_CAMERASIMULATOR_LINERATE", 200329, teslin::descriptions::kCamerasimulatorLinerate},
    /* 47 */ {"FG_CAMERASIMULATOR_FRAMERATE", 200352, teslin::descriptions::kCamerasimulatorFramerate},
    /* 48 */ {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, teslin::descriptions::kCamerasimulatorTriggerMode},
    /* 49 */ {"FG_CAMERASIMULATOR_ACTIVE", 30101, teslin::descriptions::kCamerasimulatorActive},
    /* 50 */ {"FG_CAMERASIMULATOR_PASSIVE", 30100, teslin::descriptions::kCamerasimulatorPassive},
    /* 51 */ {"FG_NOISEFILTER", 110016, own::kNoisefilter},
    /* 52 */ {"FG_LUT_TYPE", 110017, teslin::descriptions::kLutType},
    /* 53 */ {"FG_LUT_IMPLEMENTATION_TYPE", 300006, teslin::descriptions::kLutImplementationType},
    /* 54 */ {"FG_LUT_IN_BITS", 300007, teslin::descriptions::kLutInBits},
    /* 55 */ {"FG_LUT_OUT_BITS", 300008, teslin::descriptions::kLutOutBits},
    /* 56 */ {"FG_LUT_VALUE", 300001, own::kLutValue},
    /* 57 */ {"FG_LUT_CUSTOM_FILE", 300000, teslin::descriptions::kLutCustomFile},
    /* 58 */ {"FG_LUT_SAVE_FILE", 110021, teslin::descriptions::kLutSaveFile},
    /* 59 */ {"FG_PROCESSING_OFFSET", 300004, teslin::descriptions::kProcessingOffset},
    /* 60 */ {"FG_PROCESSING_GAIN", 300002, teslin::descriptions::kProcessingGain},
    /* 61 */ {"FG_PROCESSING_GAMMA", 300003, teslin::descriptions::kProcessingGamma},
    /* 62 */ {"FG_PROCESSING_INVERT", 300005, teslin::descriptions::kProcessingInvert},
    /* 63 */ {"FG_LINETRIGGERMODE", 8102, teslin::descriptions::kLinetriggermode},
    /* 64 */ {"FG_EXSYNCON", 8300, teslin::descriptions::kExsyncon},
    /* 65 */ {"FG_LINETRIGGERINSRC", 8112, teslin::descriptions::kLinetriggerinsrc},
    /* 66 */ {"FG_LINETRIGGERINPOLARITY", 8115, teslin::descriptions::kLinetriggerinpolarity},
    /* 67 */ {"FG_LINETRIGGERDEBOUNCING", 110063, teslin::descriptions::kLinetriggerdebouncing},
    /* 68 */ {"FG_LINE_DOWNSCALE", 24040, teslin::descriptions::kLineDownscale},
    /* 69 */ {"FG_LINE_DOWNSCALEINIT", 24050, teslin::descriptions::kLineDownscaleinit},
    /* 70 */ {"FG_SHAFTENCODERON", 9110, teslin::descriptions::kShaftencoderon},
    /* 71 */ {"FG_SHAFTENCODERMODE", 110065, teslin::descriptions::kShaftencodermode},
    /* 72 */ {"FG_SHAFTENCODERINSRC", 9100, teslin::descriptions::kShaftencoderinsrc},
    /* 73 */ {"FG_SHAFTENCODERLEADING", 9120, teslin::descriptions::kShaftencoderleading},
    /* 74 */ {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, teslin::descriptions::kShaftencoderCompensationEnable},
    /* 75 */ {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, teslin::descriptions::kShaftencoderCompensationCount},
    /* 76 */ {"FG_LINEPERIODE", 96, teslin::descriptions::kLineperiode},
    /* 77 */ {"FG_LINEEXPOSURE", 10030, teslin::descriptions::kLineexposure},
    /* 78 */ {"FG_EXSYNCPOLARITY", 8420, teslin::descriptions::kExsyncpolarity},
    /* 79 */ {"FG_LINETRIGGERDELAY", 8900, teslin::descriptions::kLinetriggerdelay},
    /* 80 */ {"FG_IMGTRIGGERMODE", 8104, teslin::descriptions::kImgtriggermode},
    /* 81 */ {"FG_IMGTRIGGERON", 8106, teslin::descriptions::kImgtriggeron},
    /* 82 */ {"FG_FLASHON", 8600, teslin::descriptions::kFlashon},
    /* 83 */ {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, teslin::descriptions::kImgtriggerAsyncHeight},
    /* 84 */ {"FG_IMGTRIGGER_IS_BUSY", 110066, teslin::descriptions::kImgtriggerIsBusy},
    /* 85 */ {"FG_IMGTRIGGERINSRC", 8113, teslin::descriptions::kImgtriggerinsrc},
    /* 86 */ {"FG_IMGTRIGGERINPOLARITY", 8116, teslin::descriptions::kImgtriggerinpolarity},
    /* 87 */ {"FG_IMGTRIGGERGATEDELAY", 8118, teslin::descriptions::kImgtriggergatedelay},
    /* 88 */ {"FG_IMGTRIGGERDEBOUNCING", 110064, teslin::descriptions::kImgtriggerdebouncing},
    /* 89 */ {"FG_FLASH_POLARITY", 24060, teslin::descriptions::kFlashPolarity},
    /* 90 */ {"FG_STROBEPULSEDELAY", 8700, teslin::descriptions::kStrobepulsedelay},
    /* 91 */ {"FG_SENDSOFTWARETRIGGER", 8800, teslin::descriptions::kSendsoftwaretrigger},
    /* 92 */ {"FG_SETSOFTWARETRIGGER", 8801, teslin::descriptions::kSetsoftwaretrigger},
    /* 93 */ {"FG_DIGIO_OUTPUT", 14020, teslin::descriptions::kDigioOutput},
    /* 94 */ {"FG_DIGIO_INPUT", 14010, teslin::descriptions::kDigioInput},
    /* 95 */ {"FG_CCSEL0", 14001, teslin::descriptions::kCcsel0},
    /* 96 */ {"FG_CCSEL1", 14002, teslin::descriptions::kCcsel1},
    /* 97 */ {"FG_CCSEL2", 14003, teslin::descriptions::kCcsel2},
    /* 98 */ {"FG_CCSEL3", 14004, teslin::descriptions::kCcsel3},
};
// clang-format on

inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

} // namespace qoro::wendap
