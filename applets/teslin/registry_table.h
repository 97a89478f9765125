// Teslin's standard parameters in index order (name, id, description)
// and the design event it also publishes under a name of its own.
//
// Each description is a named constant, so that an applet sharing a
// parameter (the line-scan gray applet shares most of them) hands out the
// same text. The texts stand exactly as published, spelling slips
// included ("independend", "shadt", "foreward", "genarator", "externaly",
// "the the"); the seven parameters the host runtime answers carry the
// empty text.
#pragma once

#include "qoro/framework/applet_tables.h"

namespace qoro::teslin {

namespace descriptions {

// The parameters the host runtime answers itself.
inline constexpr const char kHostAnswered[] = "";

inline constexpr const char kTimeout[] =
    "Internal framegrabber image timeout. This is independend of the runtime timeout value.";
inline constexpr const char kAppletVersion[] =
    "Returns the applet version.";
inline constexpr const char kAppletRevision[] =
    "Returns the applet revision.";
inline constexpr const char kAppletId[] =
    "Returns the applet id.";
inline constexpr const char kAppletBuildTime[] =
    "Returns the timestamp, the hardware applet file has been generated.";
inline constexpr const char kHapFile[] =
    "The name of the Hardware-Applet (HAP) file on which this Corvanes is based.";
inline constexpr const char kDmastatus[] =
    "Returns the status of the DMA transmission.";
inline constexpr const char kCamstatus[] =
    "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.";
inline constexpr const char kCamstatusExtended[] =
    "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB";
inline constexpr const char kSystemmonitorFpgaTemperature[] =
    "Returns the current FPGA die temperature.";
inline constexpr const char kSystemmonitorFpgaVccInt[] =
    "Returns the current FPGA internal Vcc.";
inline constexpr const char kSystemmonitorFpgaVccAux[] =
    "Returns the current FPGA auxiliary Vcc.";
inline constexpr const char kSystemmonitorBoardPower[] =
    "Returns the current board power consumption.";
inline constexpr const char kSystemmonitorFpgaDna[] =
    "Returns the FPGA DNA.";
inline constexpr const char kCameraLinkCamtype[] =
    "Select the Camera Link Mode.";
inline constexpr const char kUsedval[] =
    "Use the Camera Link DVAL signal or ignore it.";
inline constexpr const char kImgSelectPeriod[] =
    "Select the length of an image sequence. Only a single image of the sequence is grabbed.";
inline constexpr const char kImgSelect[] =
    "Defines which image in a sequence is grabbed.";
inline constexpr const char kWidth[] =
    "Image width of the acquisition ROI.";
inline constexpr const char kHeight[] =
    "Image height of the acquisition ROI.";
inline constexpr const char kXoffset[] =
    "X-offset of the acquisition ROI.";
inline constexpr const char kYoffset[] =
    "Y-offset of the acquisition ROI.";
inline constexpr const char kFilllevel[] =
    "Fill level of the buffers.";
inline constexpr const char kOverflow[] =
    "Signals if the image buffer is in overflow state.";
inline constexpr const char kSensorreadout[] =
    "Select the sensor readout strategy matching your camera.";
inline constexpr const char kSensorwidth[] =
    "Sensor width. Set the actual transferred value here.";
inline constexpr const char kReverseX[] =
    "Set mirroring for ROI in x-direction.";
inline constexpr const char kFormat[] =
    "Pixel format of the output image.";
inline constexpr const char kBitalignment[] =
    "Defines if the output data are right aligned or left aligned.";
inline constexpr const char kPixeldepth[] =
    "Internal processing bit depth of the applet.";
inline constexpr const char kCamerasimulatorEnable[] =
    "Use internal frame generator or Camera input.";
inline constexpr const char kCamerasimulatorWidth[] =
    "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.";
inline constexpr const char kCamerasimulatorLineGap[] =
    "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.";
inline constexpr const char kCamerasimulatorHeight[] =
    "Image height of camera simulator.";
inline constexpr const char kCamerasimulatorFrameGap[] =
    "Line Gap between frames of camera simulator.";
inline constexpr const char kCamerasimulatorPattern[] =
    "Camera simulator pattern selector.";
inline constexpr const char kCamerasimulatorPatternOffset[] =
    "Adds the defined value as an offset to the generated patterns.";
inline constexpr const char kCamerasimulatorRoll[] =
    "Select rolling or static pattern.";
inline constexpr const char kCamerasimulatorSelectMode[] =
    "Select input parameter for speed control.";
inline constexpr const char kCamerasimulatorPixelFrequency[] =
    "Defines the pixel frequency of the camera simulator.";
inline constexpr const char kCamerasimulatorLinerate[] =
    "Defines the line rate of the camera simulator.";
inline constexpr const char kCamerasimulatorFramerate[] =
    "Camera simulator framerate.";
inline constexpr const char kCamerasimulatorTriggerMode[] =
    "Select the trigger module to trigger the camera simulator.";
inline constexpr const char kCamerasimulatorActive[] =
    "Active parts for frequency generation.";
inline constexpr const char kCamerasimulatorPassive[] =
    "Passive part for frequency generation.";
inline constexpr const char kBayerinit[] =
    "Select the order of the colour lines: which line of the red/blue and green line pair comes first.";
inline constexpr const char kSamplingRate[] =
    "Define the sampling rate of the object. Select 'Single' if the object is sampled once by the camera or 'Double' if the object is sampled twice. In 'Single' mode, the line feed speed is twice than in 'Double' mode. Note that this parameter influences the range of parameter FG_HEIGHT.";
inline constexpr const char kLutType[] =
    "Enables the LUT to be load with custom values or use the applet's processor.";
inline constexpr const char kLutImplementationType[] =
    "Type of LUT implementation.";
inline constexpr const char kLutInBits[] =
    "Pixel bit depth at LUT input.";
inline constexpr const char kLutOutBits[] =
    "Pixel bit depth at LUT output.";
inline constexpr const char kLutValueRed[] =
    "Field with red LUT Values.";
inline constexpr const char kLutValueGreen[] =
    "Field with green LUT Values.";
inline constexpr const char kLutValueBlue[] =
    "Field with blue LUT Values.";
inline constexpr const char kLutCustomFile[] =
    "Filename with custom lookup table values.";
inline constexpr const char kLutSaveFile[] =
    "Save current LUT configuration.";
inline constexpr const char kProcessingOffset[] =
    "Offset correction value. Available when LUT functionality is enabled.";
inline constexpr const char kProcessingGain[] =
    "Gain correction value. Available when LUT functionality is enabled.";
inline constexpr const char kProcessingGamma[] =
    "Gamma correction value. Available when LUT functionality is enabled.";
inline constexpr const char kProcessingInvert[] =
    "Invert output. Available when LUT functionality is enabled.";
inline constexpr const char kScalingfactorRed[] =
    "Red gain of the Rgb white balancing.";
inline constexpr const char kScalingfactorBlue[] =
    "Blue gain of the Rgb white balancing.";
inline constexpr const char kScalingfactorGreen[] =
    "Green gain of the Rgb white balancing.";
inline constexpr const char kLinetriggermode[] =
    "This parameter selects the operation mode for the ExSync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: ExSync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: ExSync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only.";
inline constexpr const char kExsyncon[] =
    "Enables or disables the ExSync output to the camera.";
inline constexpr const char kLinetriggerinsrc[] =
    "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.";
inline constexpr const char kLinetriggerinpolarity[] =
    "Defines the polarity of the external input trigger signal SourceA and SourceB. It defines if the the ExSync pulse generation starts on a falling edge or on a rising edge. This is only relevant if the TriggerMode is set to ASync_Trigger.";
inline constexpr const char kLinetriggerdebouncing[] =
    "This parameter specifies the debouncing time of the input line trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.";
inline constexpr const char kLineDownscale[] =
    "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single ExSync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode.";
inline constexpr const char kLineDownscaleinit[] =
    "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first ExSync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated.";
inline constexpr const char kShaftencoderon[] =
    "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the ExSync generation, or the signals A and B (on).";
inline constexpr const char kShaftencodermode[] =
    "Select the shaft encoder mode. Filter_x1: ExSync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: ExSync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: ExSync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB.";
inline constexpr const char kShaftencoderinsrc[] =
    "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.";
inline constexpr const char kShaftencoderleading[] =
    "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A.";
inline constexpr const char kShaftencoderCompensationEnable[] =
    "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals.";
inline constexpr const char kShaftencoderCompensationCount[] =
    "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps.";
inline constexpr const char kLineperiode[] =
    "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay.";
inline constexpr const char kLineexposure[] =
    "Length of the ExSync signal pulse. This parameter specifies the pulse width of the ExSync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing.";
inline constexpr const char kExsyncpolarity[] =
    "Polarity of the ExSync output signal. Adjusts the polarity of the ExSync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive.";
inline constexpr const char kLinetriggerdelay[] =
    "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated ExSync signal, with respect to an external trigger input. The resulting ExSync2 signal is a delayed clone of the ExSync. Polarity, period, etc. are the same as for ExSync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used.";
inline constexpr const char kImgtriggermode[] =
    "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size.";
inline constexpr const char kImgtriggeron[] =
    "Enable or disable the image trigger module. The off state corresponds to FreeRun.";
inline constexpr const char kFlashon[] =
    "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first ExSync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of ExSync's.";
inline constexpr const char kImgtriggerAsyncHeight[] =
    "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used.";
inline constexpr const char kImgtriggerIsBusy[] =
    "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored.";
inline constexpr const char kImgtriggerinsrc[] =
    "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate.";
inline constexpr const char kImgtriggerinpolarity[] =
    "Polarity of the image trigger input.";
inline constexpr const char kImgtriggergatedelay[] =
    "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines.";
inline constexpr const char kImgtriggerdebouncing[] =
    "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.";
inline constexpr const char kFlashPolarity[] =
    "Defines the generated Flash signal polarity.";
inline constexpr const char kStrobepulsedelay[] =
    "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync.";
inline constexpr const char kSendsoftwaretrigger[] =
    "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger.";
inline constexpr const char kSetsoftwaretrigger[] =
    "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode.";
inline constexpr const char kDigioOutput[] =
    "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7.";
inline constexpr const char kDigioInput[] =
    "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on.";
inline constexpr const char kCcsel0[] =
    "CC 1 signal mapping";
inline constexpr const char kCcsel1[] =
    "CC 2 signal mapping";
inline constexpr const char kCcsel2[] =
    "CC 3 signal mapping";
inline constexpr const char kCcsel3[] =
    "CC 4 signal mapping";

} // namespace descriptions

inline constexpr StandardParameter kStandardParameters[] = {
    /*   0 */ {"FG_TIMEOUT", 600, descriptions::kTimeout},
    /*   1 */ {"FG_APPLET_VERSION", 24020, descriptions::kAppletVersion},
    /*   2 */ {"FG_APPLET_REVISION", 24030, descriptions::kAppletRevision},
    /*   3 */ {"FG_APPLET_ID", 24010, descriptions::kAppletId},
    /*   4 */ {"FG_APPLET_BUILD_TIME", 24011, descriptions::kAppletBuildTime},
    /*   5 */ {"FG_HAP_FILE", 24108, descriptions::kHapFile},
    /*   6 */ {"FG_DMASTATUS", 24092, descriptions::kDmastatus},
    /*   7 */ {"FG_CAMSTATUS", 2000, descriptions::kCamstatus},
    /*   8 */ {"FG_CAMSTATUS_EXTENDED", 2050, descriptions::kCamstatusExtended},
    /*   9 */ {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, descriptions::kSystemmonitorFpgaTemperature},
    /*  10 */ {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, descriptions::kSystemmonitorFpgaVccInt},
    /*  11 */ {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, descriptions::kSystemmonitorFpgaVccAux},
    /*  12 */ {"FG_SYSTEMMONITOR_BOARD_POWER", 200344, descriptions::kSystemmonitorBoardPower},
    /*  13 */ {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, descriptions::kSystemmonitorFpgaDna},
    /*  14 */ {"FG_TRANSFER_LEN", 5210, descriptions::kHostAnswered},
    /*  15 */ {"FG_NR_OF_PROCESSES", 3070, descriptions::kHostAnswered},
    /*  16 */ {"FG_NR_OF_DMAS", 3050, descriptions::kHostAnswered},
    /*  17 */ {"FG_NR_OF_CAMS", 3060, descriptions::kHostAnswered},
    /*  18 */ {"FG_DMA_PORT", 3080, descriptions::kHostAnswered},
    /*  19 */ {"FG_CAM_PORT", 3090, descriptions::kHostAnswered},
    /*  20 */ {"FG_APC_STOP_TIMEOUT", 601, descriptions::kHostAnswered},
    /*  21 */ {"FG_CAMERA_LINK_CAMTYPE", 11011, descriptions::kCameraLinkCamtype},
    /*  22 */ {"FG_USEDVAL", 5025, descriptions::kUsedval},
    /*  23 */ {"FG_IMG_SELECT_PERIOD", 25110, descriptions::kImgSelectPeriod},
    /*  24 */ {"FG_IMG_SELECT", 25111, descriptions::kImgSelect},
    /*  25 */ {"FG_WIDTH", 100, descriptions::kWidth},
    /*  26 */ {"FG_HEIGHT", 200, descriptions::kHeight},
    /*  27 */ {"FG_XOFFSET", 300, descriptions::kXoffset},
    /*  28 */ {"FG_YOFFSET", 400, descriptions::kYoffset},
    /*  29 */ {"FG_FILLLEVEL", 110086, descriptions::kFilllevel},
    /*  30 */ {"FG_OVERFLOW", 110087, descriptions::kOverflow},
    /*  31 */ {"FG_SENSORREADOUT", 5050, descriptions::kSensorreadout},
    /*  32 */ {"FG_SENSORWIDTH", 200220, descriptions::kSensorwidth},
    /*  33 */ {"FG_REVERSE_X", 300110, descriptions::kReverseX},
    /*  34 */ {"FG_FORMAT", 700, descriptions::kFormat},
    /*  35 */ {"FG_BITALIGNMENT", 4010, descriptions::kBitalignment},
    /*  36 */ {"FG_PIXELDEPTH", 4000, descriptions::kPixeldepth},
    /*  37 */ {"FG_CAMERASIMULATOR_ENABLE", 30099, descriptions::kCamerasimulatorEnable},
    /*  38 */ {"FG_CAMERASIMULATOR_WIDTH", 30102, descriptions::kCamerasimulatorWidth},
    /*  39 */ {"FG_CAMERASIMULATOR_LINE_GAP", 30105, descriptions::kCamerasimulatorLineGap},
    /*  40 */ {"FG_CAMERASIMULATOR_HEIGHT", 200322, descriptions::kCamerasimulatorHeight},
    /*  41 */ {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, descriptions::kCamerasimulatorFrameGap},
    /*  42 */ {"FG_CAMERASIMULATOR_PATTERN", 200326, descriptions::kCamerasimulatorPattern},
    /*  43 */ {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, descriptions::kCamerasimulatorPatternOffset},
    /*  44 */ {"FG_CAMERASIMULATOR_ROLL", 200327, descriptions::kCamerasimulatorRoll},
    /*  45 */ {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, descriptions::kCamerasimulatorSelectMode},
    /*  46 */ {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, descriptions::kCamerasimulatorPixelFrequency},
    /*  47 */ {"FG_CAMERASIMULATOR_LINERATE", 200329, descriptions::kCamerasimulatorLinerate},
    /*  48 */ {"FG_CAMERASIMULATOR_FRAMERATE", 200352, descriptions::kCamerasimulatorFramerate},
    /*  49 */ {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, descriptions::kCamerasimulatorTriggerMode},
    /*  50 */ {"FG_CAMERASIMULATOR_ACTIVE", 30101, descriptions::kCamerasimulatorActive},
    /*  51 */ {"FG_CAMERASIMULATOR_PASSIVE", 30100, descriptions::kCamerasimulatorPassive},
    /*  52 */ {"FG_BAYERINIT", 13020, descriptions::kBayerinit},
    /*  53 */ {"FG_SAMPLING_RATE", 200365, descriptions::kSamplingRate},
    /*  54 */ {"FG_LUT_TYPE", 110017, descriptions::kLutType},
    /*  55 */ {"FG_LUT_IMPLEMENTATION_TYPE", 300006, descriptions::kLutImplementationType},
    /*  56 */ {"FG_LUT_IN_BITS", 300007, descriptions::kLutInBits},
    /*  57 */ {"FG_LUT_OUT_BITS", 300008, descriptions::kLutOutBits},
    /*  58 */ {"FG_LUT_VALUE_RED", 300009, descriptions::kLutValueRed},
    /*  59 */ {"FG_LUT_VALUE_GREEN", 300010, descriptions::kLutValueGreen},
    /*  60 */ {"FG_LUT_VALUE_BLUE", 300011, descriptions::kLutValueBlue},
    /*  61 */ {"FG_LUT_CUSTOM_FILE", 300000, descriptions::kLutCustomFile},
    /*  62 */ {"FG_LUT_SAVE_FILE", 110021, descriptions::kLutSaveFile},
    /*  63 */ {"FG_PROCESSING_OFFSET", 300004, descriptions::kProcessingOffset},
    /*  64 */ {"FG_PROCESSING_GAIN", 300002, descriptions::kProcessingGain},
    /*  65 */ {"FG_PROCESSING_GAMMA", 300003, descriptions::kProcessingGamma},
    /*  66 */ {"FG_PROCESSING_INVERT", 300005, descriptions::kProcessingInvert},
    /*  67 */ {"FG_SCALINGFACTOR_RED", 13000, descriptions::kScalingfactorRed},
    /*  68 */ {"FG_SCALINGFACTOR_BLUE", 13010, descriptions::kScalingfactorBlue},
    /*  69 */ {"FG_SCALINGFACTOR_GREEN", 13030, descriptions::kScalingfactorGreen},
    /*  70 */ {"FG_LINETRIGGERMODE", 8102, descriptions::kLinetriggermode},
    /*  71 */ {"FG_EXSYNCON", 8300, descriptions::kExsyncon},
    /*  72 */ {"FG_LINETRIGGERINSRC", 8112, descriptions::kLinetriggerinsrc},
    /*  73 */ {"FG_LINETRIGGERINPOLARITY", 8115, descriptions::kLinetriggerinpolarity},
    /*  74 */ {"FG_LINETRIGGERDEBOUNCING", 110063, descriptions::kLinetriggerdebouncing},
    /*  75 */ {"FG_LINE_DOWNSCALE", 24040, descriptions::kLineDownscale},
    /*  76 */ {"FG_LINE_DOWNSCALEINIT", 24050, descriptions::kLineDownscaleinit},
    /*  77 */ {"FG_SHAFTENCODERON", 9110, descriptions::kShaftencoderon},
    /*  78 */ {"FG_SHAFTENCODERMODE", 110065, descriptions::kShaftencodermode},
    /*  79 */ {"FG_SHAFTENCODERINSRC", 9100, descriptions::kShaftencoderinsrc},
    /*  80 */ {"FG_SHAFTENCODERLEADING", 9120, descriptions::kShaftencoderleading},
    /*  81 */ {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, descriptions::kShaftencoderCompensationEnable},
    /*  82 */ {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, descriptions::kShaftencoderCompensationCount},
    /*  83 */ {"FG_LINEPERIODE", 96, descriptions::kLineperiode},
    /*  84 */ {"FG_LINEEXPOSURE", 10030, descriptions::kLineexposure},
    /*  85 */ {"FG_EXSYNCPOLARITY", 8420, descriptions::kExsyncpolarity},
    /*  86 */ {"FG_LINETRIGGERDELAY", 8900, descriptions::kLinetriggerdelay},
    /*  87 */ {"FG_IMGTRIGGERMODE", 8104, descriptions::kImgtriggermode},
    /*  88 */ {"FG_IMGTRIGGERON", 8106, descriptions::kImgtriggeron},
    /*  89 */ {"FG_FLASHON", 8600, descriptions::kFlashon},
    /*  90 */ {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, descriptions::kImgtriggerAsyncHeight},
    /*  91 */ {"FG_IMGTRIGGER_IS_BUSY", 110066, descriptions::kImgtriggerIsBusy},
    /*  92 */ {"FG_IMGTRIGGERINSRC", 8113, descriptions::kImgtriggerinsrc},
    /*  93 */ {"FG_IMGTRIGGERINPOLARITY", 8116, descriptions::kImgtriggerinpolarity},
    /*  94 */ {"FG_IMGTRIGGERGATEDELAY", 8118, descriptions::kImgtriggergatedelay},
    /*  95 */ {"FG_IMGTRIGGERDEBOUNCING", 110064, descriptions::kImgtriggerdebouncing},
    /*  96 */ {"FG_FLASH_POLARITY", 24060, descriptions::kFlashPolarity},
    /*  97 */ {"FG_STROBEPULSEDELAY", 8700, descriptions::kStrobepulsedelay},
    /*  98 */ {"FG_SENDSOFTWARETRIGGER", 8800, descriptions::kSendsoftwaretrigger},
    /*  99 */ {"FG_SETSOFTWARETRIGGER", 8801, descriptions::kSetsoftwaretrigger},
    /* 100 */ {"FG_DIGIO_OUTPUT", 14020, descriptions::kDigioOutput},
    /* 101 */ {"FG_DIGIO_INPUT", 14010, descriptions::kDigioInput},
    /* 102 */ {"FG_CCSEL0", 14001, descriptions::kCcsel0},
    /* 103 */ {"FG_CCSEL1", 14002, descriptions::kCcsel1},
    /* 104 */ {"FG_CCSEL2", 14003, descriptions::kCcsel2},
    /* 105 */ {"FG_CCSEL3", 14004, descriptions::kCcsel3},
};

inline constexpr EventAlias kEventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

} // namespace qoro::teslin
