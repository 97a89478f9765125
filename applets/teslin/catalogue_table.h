// Teslin's description tree, node by node in creation order: each
// category's children come in the order the tree shows them, sub-categories
// first where they lead. A row's parent is the path of display texts from
// its root category, joined by " > "; a root has none. The unit "\xB5s" is
// the micro sign of code page 1252 followed by 's'; "" is an empty unit,
// not a missing one. "FGPA" stands as published.
//
// Every parameter row is a named constant, so that an applet sharing the
// parameter (the line-scan gray applet shares most of them) takes the same
// node.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/enum_tables.h"

namespace qoro::teslin {

namespace catalogue_rows {

// clang-format off

inline constexpr CatalogueRow kCameraLinkCamtype =
    enumRow("Camera Link", "Input Format",
        "FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, kAccessReadWriteFlag2, kAttribute1, "", kCameraLinkTypeTable);
inline constexpr CatalogueRow kUsedval =
    enumRow("Camera Link", "Use DVAL",
        "FG_USEDVAL", FG_USEDVAL, kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable);
inline constexpr CatalogueRow kWidth =
    uint32Row("ROI", "Width",
        "FG_WIDTH", FG_WIDTH, kAccessReadWrite, kAttribute2, "pixel", 32u, 16384u, 16u);
inline constexpr CatalogueRow kHeight =
    uint32Row("ROI", "Height",
        "FG_HEIGHT", FG_HEIGHT, kAccessReadWrite, kAttribute2, "pixel", 8u, 65535u, 1u);
inline constexpr CatalogueRow kXoffset =
    uint32Row("ROI", "XOffset",
        "FG_XOFFSET", FG_XOFFSET, kAccessReadWrite, kAttribute2, "pixel", 0u, 16352u, 16u);
inline constexpr CatalogueRow kYoffset =
    uint32Row("ROI", "YOffset",
        "FG_YOFFSET", FG_YOFFSET, kAccessReadWrite, kAttribute2, "pixel", 0u, 16777216u, 1u);
inline constexpr CatalogueRow kSensorreadout =
    enumRow("Sensor Readout Correction", "Readout Mode",
        "FG_SENSORREADOUT", FG_SENSORREADOUT, kAccessReadWrite, kAttribute1, "", kSensorReadoutTable);
inline constexpr CatalogueRow kSensorwidth =
    uint32Row("Sensor Readout Correction", "Sensor Width",
        "FG_SENSORWIDTH", FG_SENSORWIDTH, kAccessReadWrite, kAttribute1, "", 32u, 16384u, 1u);
inline constexpr CatalogueRow kReverseX =
    enumRow("Mirroring", "ReverseX",
        "FG_REVERSE_X", FG_REVERSE_X, kAccessReadWriteFlag2, kAttribute1, "", kFalseTrueTable);
inline constexpr CatalogueRow kCcsel0 =
    enumRow("CC Signal Mapping", "CC 1",
        "FG_CCSEL0", FG_CCSEL0, kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel1 =
    enumRow("CC Signal Mapping", "CC 2",
        "FG_CCSEL1", FG_CCSEL1, kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel2 =
    enumRow("CC Signal Mapping", "CC 3",
        "FG_CCSEL2", FG_CCSEL2, kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel3 =
    enumRow("CC Signal Mapping", "CC 4",
        "FG_CCSEL3", FG_CCSEL3, kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kLineDownscale =
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Downscale",
        "FG_LINE_DOWNSCALE", FG_LINE_DOWNSCALE, kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u);
inline constexpr CatalogueRow kLineDownscaleinit =
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Phase",
        "FG_LINE_DOWNSCALEINIT", FG_LINE_DOWNSCALEINIT, kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u);
inline constexpr CatalogueRow kLinetriggerinsrc =
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Source A",
        "FG_LINETRIGGERINSRC", FG_LINETRIGGERINSRC, kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable);
inline constexpr CatalogueRow kLinetriggerinpolarity =
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Input Polarity",
        "FG_LINETRIGGERINPOLARITY", FG_LINETRIGGERINPOLARITY, kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable);
inline constexpr CatalogueRow kLinetriggerdebouncing =
    doubleRow("Line Trigger / ExSync > Line Trigger Input", "Debouncing Time",
        "FG_LINETRIGGERDEBOUNCING", FG_LINETRIGGERDEBOUNCING, kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008);
inline constexpr CatalogueRow kShaftencoderon =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Enable",
        "FG_SHAFTENCODERON", FG_SHAFTENCODERON, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kShaftencodermode =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Shaft Encoder Mode",
        "FG_SHAFTENCODERMODE", FG_SHAFTENCODERMODE, kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderModeTable);
inline constexpr CatalogueRow kShaftencoderinsrc =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Source B",
        "FG_SHAFTENCODERINSRC", FG_SHAFTENCODERINSRC, kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable);
inline constexpr CatalogueRow kShaftencoderleading =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Leading Signal",
        "FG_SHAFTENCODERLEADING", FG_SHAFTENCODERLEADING, kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderLeadingTable);
inline constexpr CatalogueRow kShaftencoderCompensationEnable =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Enable",
        "FG_SHAFTENCODER_COMPENSATION_ENABLE", FG_SHAFTENCODER_COMPENSATION_ENABLE, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kShaftencoderCompensationCount =
    uint32Row("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Count",
        "FG_SHAFTENCODER_COMPENSATION_COUNT", FG_SHAFTENCODER_COMPENSATION_COUNT, kAccessReadWriteFlag2, kAttribute1, "pulses", 0u, 1048575u, 1u);
inline constexpr CatalogueRow kLineperiode =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Period",
        "FG_LINEPERIODE", FG_LINEPERIODE, kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.512, 2097.144, 0.008);
inline constexpr CatalogueRow kLineexposure =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Exposure Time",
        "FG_LINEEXPOSURE", FG_LINEEXPOSURE, kAccessReadWriteFlag2, kAttribute2, "\xB5s", 0.512, 1048.0, 0.008);
inline constexpr CatalogueRow kExsyncpolarity =
    enumRow("Line Trigger / ExSync > ExSync Output", "Polarity",
        "FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
inline constexpr CatalogueRow kLinetriggerdelay =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Delay->ExSync",
        "FG_LINETRIGGERDELAY", FG_LINETRIGGERDELAY, kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.0, 1048.568, 0.008);
inline constexpr CatalogueRow kLinetriggermode =
    enumRow("Line Trigger / ExSync", "Line Trigger Mode",
        "FG_LINETRIGGERMODE", FG_LINETRIGGERMODE, kAccessReadWrite, kAttribute1, "", kLineTriggerModeTable);
inline constexpr CatalogueRow kExsyncon =
    enumRow("Line Trigger / ExSync", "ExSync Enable",
        "FG_EXSYNCON", FG_EXSYNCON, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kFlashPolarity =
    enumRow("Image Trigger / Flash > Image Trigger Input > Flash", "Flash Polarity",
        "FG_FLASH_POLARITY", FG_FLASH_POLARITY, kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
inline constexpr CatalogueRow kSendsoftwaretrigger =
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger Pulse",
        "FG_SENDSOFTWARETRIGGER", FG_SENDSOFTWARETRIGGER, kAccessReadWriteFlag2, kAttribute1, "", kApplyTable);
inline constexpr CatalogueRow kSetsoftwaretrigger =
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger State",
        "FG_SETSOFTWARETRIGGER", FG_SETSOFTWARETRIGGER, kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
inline constexpr CatalogueRow kImgtriggerinsrc =
    enumRow("Image Trigger / Flash > Image Trigger Input", "Source",
        "FG_IMGTRIGGERINSRC", FG_IMGTRIGGERINSRC, kAccessReadWriteFlag2, kAttribute1, "", kImageTriggerSourceTable);
inline constexpr CatalogueRow kImgtriggerinpolarity =
    enumRow("Image Trigger / Flash > Image Trigger Input", "Polarity",
        "FG_IMGTRIGGERINPOLARITY", FG_IMGTRIGGERINPOLARITY, kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable);
inline constexpr CatalogueRow kImgtriggergatedelay =
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Gate Delay",
        "FG_IMGTRIGGERGATEDELAY", FG_IMGTRIGGERGATEDELAY, kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u);
inline constexpr CatalogueRow kImgtriggerdebouncing =
    doubleRow("Image Trigger / Flash > Image Trigger Input", "Debouncing Time",
        "FG_IMGTRIGGERDEBOUNCING", FG_IMGTRIGGERDEBOUNCING, kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008);
inline constexpr CatalogueRow kStrobepulsedelay =
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Flash Delay->Image Trigger",
        "FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u);
inline constexpr CatalogueRow kImgtriggermode =
    enumRow("Image Trigger / Flash", "Mode",
        "FG_IMGTRIGGERMODE", FG_IMGTRIGGERMODE, kAccessReadWrite, kAttribute1, "", kImageTriggerModeTable);
inline constexpr CatalogueRow kImgtriggeron =
    enumRow("Image Trigger / Flash", "Image Trigger Enable",
        "FG_IMGTRIGGERON", FG_IMGTRIGGERON, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kFlashon =
    enumRow("Image Trigger / Flash", "Flash Enable",
        "FG_FLASHON", FG_FLASHON, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kImgtriggerAsyncHeight =
    uint32Row("Image Trigger / Flash", "Async Image Trigger Height",
        "FG_IMGTRIGGER_ASYNC_HEIGHT", FG_IMGTRIGGER_ASYNC_HEIGHT, kAccessReadWrite, kAttribute1, "lines", 8u, 16777216u, 1u);
inline constexpr CatalogueRow kImgtriggerIsBusy =
    enumRow("Image Trigger / Flash", "Image Trigger is Busy",
        "FG_IMGTRIGGER_IS_BUSY", FG_IMGTRIGGER_IS_BUSY, kAccessRead, kAttribute1, "", kBusyFlagTable);
inline constexpr CatalogueRow kDigioOutput =
    uint32Row("Digital I/O", "Digital Output",
        "FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, kAccessReadWriteFlag2, kAttribute1, "", 0u, 3u, 1u);
inline constexpr CatalogueRow kDigioInput =
    uint32Row("Digital I/O", "Digital Input",
        "FG_DIGIO_INPUT", FG_DIGIO_INPUT, kAccessRead, kAttribute1, "", 0u, 255u, 1u);
inline constexpr CatalogueRow kFilllevel =
    uint32Row("Overflow", "Buffer fill level",
        "FG_FILLLEVEL", FG_FILLLEVEL, kAccessRead, kAttribute1, "%", 0u, 100u, 1u);
inline constexpr CatalogueRow kOverflow =
    uint32Row("Overflow", "Buffer overflow",
        "FG_OVERFLOW", FG_OVERFLOW, kAccessRead, kAttribute1, "", 0u, 1u, 1u);
inline constexpr CatalogueRow kImgSelectPeriod =
    uint32Row("Image Selector", "Image select period",
        "FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, kAccessReadWriteFlag2, kAttribute1, "image", 1u, 256u, 1u);
inline constexpr CatalogueRow kImgSelect =
    uint32Row("Image Selector", "Image select",
        "FG_IMG_SELECT", FG_IMG_SELECT, kAccessReadWriteFlag2, kAttribute1, "image", 0u, 255u, 1u);
inline constexpr CatalogueRow kScalingfactorRed =
    doubleRow("White Balance", "Red Gain",
        "FG_SCALINGFACTOR_RED", FG_SCALINGFACTOR_RED, kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kScalingfactorBlue =
    doubleRow("White Balance", "Blue Gain",
        "FG_SCALINGFACTOR_BLUE", FG_SCALINGFACTOR_BLUE, kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kScalingfactorGreen =
    doubleRow("White Balance", "Green Gain",
        "FG_SCALINGFACTOR_GREEN", FG_SCALINGFACTOR_GREEN, kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kBayerinit =
    enumRow("Color Interpolation", "Bayer Init Value",
        "FG_BAYERINIT", FG_BAYERINIT, kAccessReadWriteFlag2, kAttribute1, "", kBayerLineOrderTable);
inline constexpr CatalogueRow kSamplingRate =
    enumRow("Color Interpolation", "Line Sampling Rate",
        "FG_SAMPLING_RATE", FG_SAMPLING_RATE, kAccessReadWrite, kAttribute1, "", kSamplingRateTable);
inline constexpr CatalogueRow kLutImplementationType =
    enumRow("Lookup Table > Applet Properties", "LUT Implementation Type",
        "FG_LUT_IMPLEMENTATION_TYPE", FG_LUT_IMPLEMENTATION_TYPE, kAccessRead, kAttribute1, "", kLutImplementationTable);
inline constexpr CatalogueRow kLutInBits =
    uint32Row("Lookup Table > Applet Properties", "LUT In Bits",
        "FG_LUT_IN_BITS", FG_LUT_IN_BITS, kAccessRead, kAttribute1, "bit", 0u, 0u, 0u);
inline constexpr CatalogueRow kLutOutBits =
    uint32Row("Lookup Table > Applet Properties", "LUT Out Bits",
        "FG_LUT_OUT_BITS", FG_LUT_OUT_BITS, kAccessRead, kAttribute1, "bit", 0u, 0u, 0u);
inline constexpr CatalogueRow kLutType =
    enumRow("Lookup Table", "Type",
        "FG_LUT_TYPE", FG_LUT_TYPE, kAccessReadWriteFlag2, kAttribute1, "", kLutTypeTable);
inline constexpr CatalogueRow kLutValueRed =
    intArrayRow("Lookup Table", "Red LUT Values",
        "FG_LUT_VALUE_RED", FG_LUT_VALUE_RED, kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kLutValueGreen =
    intArrayRow("Lookup Table", "Green LUT Values",
        "FG_LUT_VALUE_GREEN", FG_LUT_VALUE_GREEN, kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kLutValueBlue =
    intArrayRow("Lookup Table", "Blue LUT Values",
        "FG_LUT_VALUE_BLUE", FG_LUT_VALUE_BLUE, kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kLutCustomFile =
    stringRow("Lookup Table", "Load File",
        "FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, kAccessReadWriteFlag2, kAttribute1, "", "*.lut");
inline constexpr CatalogueRow kLutSaveFile =
    stringRow("Lookup Table", "Save File",
        "FG_LUT_SAVE_FILE", FG_LUT_SAVE_FILE, kAccessReadWriteFlag2, kAttribute1, "", "*.lut");
inline constexpr CatalogueRow kProcessingOffset =
    doubleRow("Processing", "Offset",
        "FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, kAccessReadWriteFlag2, kAttribute1, "", -1.0, 1.0, 0x1p-52);
inline constexpr CatalogueRow kProcessingGain =
    doubleRow("Processing", "Gain",
        "FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, kAccessReadWriteFlag2, kAttribute1, "", 0.0, 256.0, 0x1p-52);
inline constexpr CatalogueRow kProcessingGamma =
    doubleRow("Processing", "Gamma",
        "FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, kAccessReadWriteFlag2, kAttribute1, "", -1000.0, 1000.0, 0x1p-52);
inline constexpr CatalogueRow kProcessingInvert =
    enumRow("Processing", "Invert",
        "FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kFormat =
    enumRow("Output Format", "Output Format",
        "FG_FORMAT", FG_FORMAT, kAccessReadWrite, kAttribute1, "", kOutputFormatTable);
inline constexpr CatalogueRow kBitalignment =
    enumRow("Output Format", "Alignment",
        "FG_BITALIGNMENT", FG_BITALIGNMENT, kAccessReadWriteFlag2, kAttribute1, "", kBitAlignmentTable);
inline constexpr CatalogueRow kPixeldepth =
    uint32Row("Output Format", "Pixel Depth",
        "FG_PIXELDEPTH", FG_PIXELDEPTH, kAccessRead, kAttribute1, "bit", 0u, 128u, 1u);
inline constexpr CatalogueRow kCamerasimulatorEnable =
    enumRow("Camera Simulator", "Image Source",
        "FG_CAMERASIMULATOR_ENABLE", FG_CAMERASIMULATOR_ENABLE, kAccessReadWriteFlag2, kAttribute1, "", kImageSourceTable);
inline constexpr CatalogueRow kCamerasimulatorWidth =
    uint32Row("Camera Simulator", "Width",
        "FG_CAMERASIMULATOR_WIDTH", FG_CAMERASIMULATOR_WIDTH, kAccessReadWriteFlag2, kAttribute2, "pixel", 1u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorLineGap =
    uint32Row("Camera Simulator", "Line Gap",
        "FG_CAMERASIMULATOR_LINE_GAP", FG_CAMERASIMULATOR_LINE_GAP, kAccessReadWriteFlag2, kAttribute2, "pixel", 0u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorHeight =
    uint32Row("Camera Simulator", "Height",
        "FG_CAMERASIMULATOR_HEIGHT", FG_CAMERASIMULATOR_HEIGHT, kAccessReadWriteFlag2, kAttribute2, "pixel", 1u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorFrameGap =
    uint32Row("Camera Simulator", "Frame Gap",
        "FG_CAMERASIMULATOR_FRAME_GAP", FG_CAMERASIMULATOR_FRAME_GAP, kAccessReadWriteFlag2, kAttribute2, "pixel", 0u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorPattern =
    enumRow("Camera Simulator", "Pattern",
        "FG_CAMERASIMULATOR_PATTERN", FG_CAMERASIMULATOR_PATTERN, kAccessReadWriteFlag2, kAttribute1, "", kSimulatorPatternTable);
inline constexpr CatalogueRow kCamerasimulatorPatternOffset =
    uint32Row("Camera Simulator", "Pattern Offset",
        "FG_CAMERASIMULATOR_PATTERN_OFFSET", FG_CAMERASIMULATOR_PATTERN_OFFSET, kAccessReadWriteFlag2, kAttribute2, "pixel value", 0u, 255u, 1u);
inline constexpr CatalogueRow kCamerasimulatorRoll =
    enumRow("Camera Simulator", "Roll",
        "FG_CAMERASIMULATOR_ROLL", FG_CAMERASIMULATOR_ROLL, kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kCamerasimulatorSelectMode =
    enumRow("Camera Simulator", "Speed Mode",
        "FG_CAMERASIMULATOR_SELECT_MODE", FG_CAMERASIMULATOR_SELECT_MODE, kAccessReadWriteFlag2, kAttribute1, "", kSimulatorSpeedModeTable);
inline constexpr CatalogueRow kCamerasimulatorPixelFrequency =
    doubleRow("Camera Simulator", "Pixel Frequency",
        "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", FG_CAMERASIMULATOR_PIXEL_FREQUENCY, kAccessReadWriteFlag2, kAttribute2, "MHz", 0.0, 4000.0, 0x1p-52);
inline constexpr CatalogueRow kCamerasimulatorLinerate =
    doubleRow("Camera Simulator", "Line Rate",
        "FG_CAMERASIMULATOR_LINERATE", FG_CAMERASIMULATOR_LINERATE, kAccessReadWriteFlag2, kAttribute2, "Hz", 0.1, 10000000.0, 0x1p-52);
inline constexpr CatalogueRow kCamerasimulatorFramerate =
    doubleRow("Camera Simulator", "Framerate",
        "FG_CAMERASIMULATOR_FRAMERATE", FG_CAMERASIMULATOR_FRAMERATE, kAccessReadWriteFlag2, kAttribute2, "Hz", 0.1, 10000000.0, 0x1p-52);
inline constexpr CatalogueRow kCamerasimulatorTriggerMode =
    enumRow("Camera Simulator", "Trigger Mode",
        "FG_CAMERASIMULATOR_TRIGGER_MODE", FG_CAMERASIMULATOR_TRIGGER_MODE, kAccessReadWriteFlag2, kAttribute1, "", kSimulatorTriggerModeTable);
inline constexpr CatalogueRow kCamerasimulatorActive =
    uint32Row("Camera Simulator", "Active Parts",
        "FG_CAMERASIMULATOR_ACTIVE", FG_CAMERASIMULATOR_ACTIVE, kAccessRead, kAttribute1, "pixel", 8u, 2000u, 1u);
inline constexpr CatalogueRow kCamerasimulatorPassive =
    uint32Row("Camera Simulator", "Passive Parts",
        "FG_CAMERASIMULATOR_PASSIVE", FG_CAMERASIMULATOR_PASSIVE, kAccessRead, kAttribute1, "pixel", 8u, 2000u, 1u);
inline constexpr CatalogueRow kTimeout =
    uint32Row("Miscellaneous", "Timeout",
        "FG_TIMEOUT", FG_TIMEOUT, kAccessReadWriteFlag2, kAttribute1, "seconds", 2u, 2147483646u, 1u);
inline constexpr CatalogueRow kAppletVersion =
    uint32Row("Miscellaneous", "Applet version",
        "FG_APPLET_VERSION", FG_APPLET_VERSION, kAccessRead, kAttribute1, "", 0u, 0u, 0u);
inline constexpr CatalogueRow kAppletRevision =
    uint32Row("Miscellaneous", "Applet revision",
        "FG_APPLET_REVISION", FG_APPLET_REVISION, kAccessRead, kAttribute1, "", 0u, 0u, 0u);
inline constexpr CatalogueRow kAppletId =
    stringRow("Miscellaneous", "Applet Id",
        "FG_APPLET_ID", FG_APPLET_ID, kAccessRead, kAttribute1, "", "");
inline constexpr CatalogueRow kAppletBuildTime =
    stringRow("Miscellaneous", "Build Time",
        "FG_APPLET_BUILD_TIME", FG_APPLET_BUILD_TIME, kAccessRead, kAttribute1, "", "");
inline constexpr CatalogueRow kHapFile =
    stringRow("Miscellaneous", "HAP file",
        "FG_HAP_FILE", FG_HAP_FILE, kAccessRead, kAttribute1, "", "*.hap");
inline constexpr CatalogueRow kDmastatus =
    uint32Row("Miscellaneous", "DMA Status",
        "FG_DMASTATUS", FG_DMASTATUS, kAccessRead, kAttribute1, "", 0u, 0u, 0u);
inline constexpr CatalogueRow kCamstatus =
    uint32Row("Miscellaneous", "Camera Status",
        "FG_CAMSTATUS", FG_CAMSTATUS, kAccessRead, kAttribute1, "", 0u, 1u, 1u);
inline constexpr CatalogueRow kCamstatusExtended =
    uint32Row("Miscellaneous", "Camera Status Extended",
        "FG_CAMSTATUS_EXTENDED", FG_CAMSTATUS_EXTENDED, kAccessRead, kAttribute1, "", 0u, 255u, 1u);
inline constexpr CatalogueRow kSystemmonitorFpgaTemperature =
    doubleRow("Miscellaneous", "FGPA Temperature",
        "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", FG_SYSTEMMONITOR_FPGA_TEMPERATURE, kAccessRead, kAttribute1, "Celsius", 0.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorFpgaVccInt =
    doubleRow("Miscellaneous", "FGPA Vcc Int",
        "FG_SYSTEMMONITOR_FPGA_VCC_INT", FG_SYSTEMMONITOR_FPGA_VCC_INT, kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorFpgaVccAux =
    doubleRow("Miscellaneous", "FGPA Vcc Aux",
        "FG_SYSTEMMONITOR_FPGA_VCC_AUX", FG_SYSTEMMONITOR_FPGA_VCC_AUX, kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorBoardPower =
    doubleRow("Miscellaneous", "Board Power",
        "FG_SYSTEMMONITOR_BOARD_POWER", FG_SYSTEMMONITOR_BOARD_POWER, kAccessRead, kAttribute1, "W", -1000.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorFpgaDna =
    uint64Row("Miscellaneous", "FPGA DNA",
        "FG_SYSTEMMONITOR_FPGA_DNA", FG_SYSTEMMONITOR_FPGA_DNA, kAccessRead, kAttribute1, "", 0ull, 144115188075855871ull, 0ull);
// clang-format on

} // namespace catalogue_rows

inline constexpr CatalogueRow kCatalogue[] = {
    categoryRow(nullptr, "Camera Link"),
    catalogue_rows::kCameraLinkCamtype,
    catalogue_rows::kUsedval,

    categoryRow(nullptr, "ROI"),
    catalogue_rows::kWidth,
    catalogue_rows::kHeight,
    catalogue_rows::kXoffset,
    catalogue_rows::kYoffset,

    categoryRow(nullptr, "Sensor Readout Correction"),
    catalogue_rows::kSensorreadout,
    catalogue_rows::kSensorwidth,

    categoryRow(nullptr, "Mirroring"),
    catalogue_rows::kReverseX,

    categoryRow(nullptr, "CC Signal Mapping"),
    catalogue_rows::kCcsel0,
    catalogue_rows::kCcsel1,
    catalogue_rows::kCcsel2,
    catalogue_rows::kCcsel3,

    categoryRow(nullptr, "Line Trigger / ExSync"),
    categoryRow("Line Trigger / ExSync", "Line Trigger Input"),
    categoryRow("Line Trigger / ExSync > Line Trigger Input", "Downscale"),
    catalogue_rows::kLineDownscale,
    catalogue_rows::kLineDownscaleinit,
    catalogue_rows::kLinetriggerinsrc,
    catalogue_rows::kLinetriggerinpolarity,
    catalogue_rows::kLinetriggerdebouncing,
    categoryRow("Line Trigger / ExSync", "Shaft Encoder A/B Filter"),
    catalogue_rows::kShaftencoderon,
    catalogue_rows::kShaftencodermode,
    catalogue_rows::kShaftencoderinsrc,
    catalogue_rows::kShaftencoderleading,
    catalogue_rows::kShaftencoderCompensationEnable,
    catalogue_rows::kShaftencoderCompensationCount,
    categoryRow("Line Trigger / ExSync", "ExSync Output"),
    catalogue_rows::kLineperiode,
    catalogue_rows::kLineexposure,
    catalogue_rows::kExsyncpolarity,
    catalogue_rows::kLinetriggerdelay,
    catalogue_rows::kLinetriggermode,
    catalogue_rows::kExsyncon,

    categoryRow(nullptr, "Image Trigger / Flash"),
    categoryRow("Image Trigger / Flash", "Image Trigger Input"),
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Flash"),
    catalogue_rows::kFlashPolarity,
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Software Trigger"),
    catalogue_rows::kSendsoftwaretrigger,
    catalogue_rows::kSetsoftwaretrigger,
    catalogue_rows::kImgtriggerinsrc,
    catalogue_rows::kImgtriggerinpolarity,
    catalogue_rows::kImgtriggergatedelay,
    catalogue_rows::kImgtriggerdebouncing,
    catalogue_rows::kStrobepulsedelay,
    catalogue_rows::kImgtriggermode,
    catalogue_rows::kImgtriggeron,
    catalogue_rows::kFlashon,
    catalogue_rows::kImgtriggerAsyncHeight,
    catalogue_rows::kImgtriggerIsBusy,

    categoryRow(nullptr, "Digital I/O"),
    catalogue_rows::kDigioOutput,
    catalogue_rows::kDigioInput,

    categoryRow(nullptr, "Overflow"),
    catalogue_rows::kFilllevel,
    catalogue_rows::kOverflow,

    categoryRow(nullptr, "Image Selector"),
    catalogue_rows::kImgSelectPeriod,
    catalogue_rows::kImgSelect,

    categoryRow(nullptr, "White Balance"),
    catalogue_rows::kScalingfactorRed,
    catalogue_rows::kScalingfactorBlue,
    catalogue_rows::kScalingfactorGreen,

    categoryRow(nullptr, "Color Interpolation"),
    catalogue_rows::kBayerinit,
    catalogue_rows::kSamplingRate,

    categoryRow(nullptr, "Lookup Table"),
    categoryRow("Lookup Table", "Applet Properties"),
    catalogue_rows::kLutImplementationType,
    catalogue_rows::kLutInBits,
    catalogue_rows::kLutOutBits,
    catalogue_rows::kLutType,
    catalogue_rows::kLutValueRed,
    catalogue_rows::kLutValueGreen,
    catalogue_rows::kLutValueBlue,
    catalogue_rows::kLutCustomFile,
    catalogue_rows::kLutSaveFile,

    categoryRow(nullptr, "Processing"),
    catalogue_rows::kProcessingOffset,
    catalogue_rows::kProcessingGain,
    catalogue_rows::kProcessingGamma,
    catalogue_rows::kProcessingInvert,

    categoryRow(nullptr, "Output Format"),
    catalogue_rows::kFormat,
    catalogue_rows::kBitalignment,
    catalogue_rows::kPixeldepth,

    categoryRow(nullptr, "Camera Simulator"),
    catalogue_rows::kCamerasimulatorEnable,
    catalogue_rows::kCamerasimulatorWidth,
    catalogue_rows::kCamerasimulatorLineGap,
    catalogue_rows::kCamerasimulatorHeight,
    catalogue_rows::kCamerasimulatorFrameGap,
    catalogue_rows::kCamerasimulatorPattern,
    catalogue_rows::kCamerasimulatorPatternOffset,
    catalogue_rows::kCamerasimulatorRoll,
    catalogue_rows::kCamerasimulatorSelectMode,
    catalogue_rows::kCamerasimulatorPixelFrequency,
    catalogue_rows::kCamerasimulatorLinerate,
    catalogue_rows::kCamerasimulatorFramerate,
    catalogue_rows::kCamerasimulatorTriggerMode,
    catalogue_rows::kCamerasimulatorActive,
    catalogue_rows::kCamerasimulatorPassive,

    categoryRow(nullptr, "Miscellaneous"),
    catalogue_rows::kTimeout,
    catalogue_rows::kAppletVersion,
    catalogue_rows::kAppletRevision,
    catalogue_rows::kAppletId,
    catalogue_rows::kAppletBuildTime,
    catalogue_rows::kHapFile,
    catalogue_rows::kDmastatus,
    catalogue_rows::kCamstatus,
    catalogue_rows::kCamstatusExtended,
    catalogue_rows::kSystemmonitorFpgaTemperature,
    catalogue_rows::kSystemmonitorFpgaVccInt,
    catalogue_rows::kSystemmonitorFpgaVccAux,
    catalogue_rows::kSystemmonitorBoardPower,
    catalogue_rows::kSystemmonitorFpgaDna,
};

} // namespace qoro::teslin
