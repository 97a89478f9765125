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

#include "qoro/area/area_values.h"
#include "qoro/framework/applet_tables.h"
#include "teslin/enum_tables.h"
#include "teslin/registry_table.h"

namespace qoro::teslin {

// A row's parameter by name, its id from the registry table.
constexpr ParameterRef parameter(const char* name) { return parameterIn(kStandardParameters, name); }

namespace catalogue_rows {

// clang-format off

inline constexpr CatalogueRow kCameraLinkCamtype =
    enumRow("Camera Link", "Input Format",
        parameter("FG_CAMERA_LINK_CAMTYPE"), kAccessReadWriteFlag2, kAttribute1, "", kCameraLinkTypeTable);
// An enumeration row carries no numeric limits. Its last argument is the table of entries the node
// offers, so the choices are changed in that table, and with them every row that shares it.
inline constexpr CatalogueRow kUsedval =
    enumRow("Camera Link", "Use DVAL",
        parameter("FG_USEDVAL"), kAccessReadWriteFlag2, kAttribute1, "", kYesNoTable);
// The last three numbers are minimum, maximum and increment. Counting from 32 in steps of 16, the
// maximum is reached exactly: 32 + 1022 * 16 = 16384. A new limit should keep that property, or
// the published maximum would itself be off the grid.
inline constexpr CatalogueRow kWidth =
    uint32Row("ROI", "Width",
        parameter("FG_WIDTH"), kAccessReadWrite, kAttribute2, "pixel", 32u, 16384u, 16u);
// Height moves in single lines, unlike the width's steps of 16. The maximum, 65535, is the largest
// value 16 bits can hold.
inline constexpr CatalogueRow kHeight =
    uint32Row("ROI", "Height",
        parameter("FG_HEIGHT"), kAccessReadWrite, kAttribute2, "pixel", 8u, 65535u, 1u);
// The maximum is the widest width less the narrowest, 16384 - 32 = 16352, so the narrowest window
// still ends at 16384 when pushed fully right. The limits are fixed numbers and do not follow the
// current width: offset 16352 and width 16384 each fit their own row, although their sum is 32736.
inline constexpr CatalogueRow kXoffset =
    uint32Row("ROI", "XOffset",
        parameter("FG_XOFFSET"), kAccessReadWrite, kAttribute2, "pixel", 0u, 16352u, 16u);
// The maximum is 2^24, inclusive, so the top value needs 25 bits. It is far beyond the height's
// 65535, so the two rows cannot be given one shared limit.
inline constexpr CatalogueRow kYoffset =
    uint32Row("ROI", "YOffset",
        parameter("FG_YOFFSET"), kAccessReadWrite, kAttribute2, "pixel", 0u, 16777216u, 1u);
inline constexpr CatalogueRow kSensorreadout =
    enumRow("Sensor Readout Correction", "Readout Mode",
        parameter("FG_SENSORREADOUT"), kAccessReadWrite, kAttribute1, "", kSensorReadoutTable);
// The limits are those of the ROI width, 32 to 16384, but the increment is 1 instead of 16. A
// sensor width of 1000 is on this grid, while an ROI width of 1000 is not, since 968 is no
// multiple of 16.
inline constexpr CatalogueRow kSensorwidth =
    uint32Row("Sensor Readout Correction", "Sensor Width",
        parameter("FG_SENSORWIDTH"), kAccessReadWrite, kAttribute1, "", 32u, 16384u, 1u);
inline constexpr CatalogueRow kReverseX =
    enumRow("Mirroring", "ReverseX",
        parameter("FG_REVERSE_X"), kAccessReadWriteFlag2, kAttribute1, "", kFalseTrueTable);
// The parameter names count the lines from 0 and the display texts from 1, so FG_CCSEL0 is shown
// as "CC 1" and FG_CCSEL3 as "CC 4". The four rows share one entry table, so an entry added there
// appears for all of them.
inline constexpr CatalogueRow kCcsel0 =
    enumRow("CC Signal Mapping", "CC 1",
        parameter("FG_CCSEL0"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel1 =
    enumRow("CC Signal Mapping", "CC 2",
        parameter("FG_CCSEL1"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel2 =
    enumRow("CC Signal Mapping", "CC 3",
        parameter("FG_CCSEL2"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
inline constexpr CatalogueRow kCcsel3 =
    enumRow("CC Signal Mapping", "CC 4",
        parameter("FG_CCSEL3"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable);
// The slash in "Line Trigger / ExSync" belongs to the name of one category. Only " > " separates
// levels, so this path names three categories, and each has its own category row in kCatalogue.
// The minimum of 1 keeps zero out of the range.
inline constexpr CatalogueRow kLineDownscale =
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Downscale",
        parameter("FG_LINE_DOWNSCALE"), kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u);
// The phase has the same fixed range as the downscale, 1 to 255. The row does not tie one to the
// other: a phase of 200 lies inside these limits even when the downscale is 4.
inline constexpr CatalogueRow kLineDownscaleinit =
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Phase",
        parameter("FG_LINE_DOWNSCALEINIT"), kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u);
// This is the first of the two encoder inputs by its text. "Source B" stands under the shaft
// encoder filter, and both take their entries from kTriggerInputSourceTable, so the two lists stay
// alike.
inline constexpr CatalogueRow kLinetriggerinsrc =
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Source A",
        parameter("FG_LINETRIGGERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable);
inline constexpr CatalogueRow kLinetriggerinpolarity =
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Input Polarity",
        parameter("FG_LINETRIGGERINPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable);
inline constexpr CatalogueRow kLinetriggerdebouncing =
    doubleRow("Line Trigger / ExSync > Line Trigger Input", "Debouncing Time",
        parameter("FG_LINETRIGGERDEBOUNCING"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008);
inline constexpr CatalogueRow kShaftencoderon =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Enable",
        parameter("FG_SHAFTENCODERON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kShaftencodermode =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Shaft Encoder Mode",
        parameter("FG_SHAFTENCODERMODE"), kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderModeTable);
// The text says "Source B" because its partner, "Source A", is the line trigger's own input,
// FG_LINETRIGGERINSRC, one category further up the tree.
inline constexpr CatalogueRow kShaftencoderinsrc =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Source B",
        parameter("FG_SHAFTENCODERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable);
inline constexpr CatalogueRow kShaftencoderleading =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Leading Signal",
        parameter("FG_SHAFTENCODERLEADING"), kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderLeadingTable);
inline constexpr CatalogueRow kShaftencoderCompensationEnable =
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Enable",
        parameter("FG_SHAFTENCODER_COMPENSATION_ENABLE"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
// The maximum is 2^20 - 1 = 1048575, the largest 20-bit count. Zero is inside the range, unlike
// for the downscale values, which are also given in pulses.
inline constexpr CatalogueRow kShaftencoderCompensationCount =
    uint32Row("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Count",
        parameter("FG_SHAFTENCODER_COMPENSATION_COUNT"), kAccessReadWriteFlag2, kAttribute1, "pulses", 0u, 1048575u, 1u);
// In steps of 0.008 the range runs from 64 (0.512 / 0.008) to 262143, which is 2^18 - 1. The
// limits are therefore whole step counts, and a changed step would need both worked out again.
inline constexpr CatalogueRow kLineperiode =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Period",
        parameter("FG_LINEPERIODE"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.512, 2097.144, 0.008);
// The minimum equals the period's, 64 steps, but the maximum is 131000 steps (1048.0 / 0.008),
// about half of the longest period. The range is fixed, so an exposure of 1000 fits this row even
// while the period is 500. The attribute also differs from the period's, so the two rows are not
// copies of each other.
inline constexpr CatalogueRow kLineexposure =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Exposure Time",
        parameter("FG_LINEEXPOSURE"), kAccessReadWriteFlag2, kAttribute2, "\xB5s", 0.512, 1048.0, 0.008);
inline constexpr CatalogueRow kExsyncpolarity =
    enumRow("Line Trigger / ExSync > ExSync Output", "Polarity",
        parameter("FG_EXSYNCPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
// The maximum is 131071 steps of 0.008, or 2^17 - 1, and zero stands for no delay. The "->" in the
// text has no spaces around it and so cannot be taken for the " > " that joins path levels.
inline constexpr CatalogueRow kLinetriggerdelay =
    doubleRow("Line Trigger / ExSync > ExSync Output", "Delay->ExSync",
        parameter("FG_LINETRIGGERDELAY"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.0, 1048.568, 0.008);
// The parent is the root category itself, so this node stands beside the sub-categories and not
// within one. In kCatalogue it follows all three of them, which puts it below them in the tree.
inline constexpr CatalogueRow kLinetriggermode =
    enumRow("Line Trigger / ExSync", "Line Trigger Mode",
        parameter("FG_LINETRIGGERMODE"), kAccessReadWrite, kAttribute1, "", kLineTriggerModeTable);
inline constexpr CatalogueRow kExsyncon =
    enumRow("Line Trigger / ExSync", "ExSync Enable",
        parameter("FG_EXSYNCON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
// The "Flash" sub-category holds this one node only. The flash's enable switch is a child of the
// root category and its delay a child of "Image Trigger Input", so a change to the flash touches
// three places in the tree.
inline constexpr CatalogueRow kFlashPolarity =
    enumRow("Image Trigger / Flash > Image Trigger Input > Flash", "Flash Polarity",
        parameter("FG_FLASH_POLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
// The two software trigger rows differ in their entry tables: this one takes kApplyTable, the one
// other nodes cannot borrow for a level, while the state below takes kLowHighTable and offers a
// low and a high.
inline constexpr CatalogueRow kSendsoftwaretrigger =
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger Pulse",
        parameter("FG_SENDSOFTWARETRIGGER"), kAccessReadWriteFlag2, kAttribute1, "", kApplyTable);
inline constexpr CatalogueRow kSetsoftwaretrigger =
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger State",
        parameter("FG_SETSOFTWARETRIGGER"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable);
// The image trigger has a source table of its own. The line trigger's kTriggerInputSourceTable is
// a separate list, so an entry added to one does not reach the other.
inline constexpr CatalogueRow kImgtriggerinsrc =
    enumRow("Image Trigger / Flash > Image Trigger Input", "Source",
        parameter("FG_IMGTRIGGERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kImageTriggerSourceTable);
inline constexpr CatalogueRow kImgtriggerinpolarity =
    enumRow("Image Trigger / Flash > Image Trigger Input", "Polarity",
        parameter("FG_IMGTRIGGERINPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable);
// The delay is counted in lines and not in time, so the same setting lasts longer at a slower line
// rate: 100 lines are 1 ms at a period of 10 microseconds and 2 ms at 20.
inline constexpr CatalogueRow kImgtriggergatedelay =
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Gate Delay",
        parameter("FG_IMGTRIGGERGATEDELAY"), kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u);
// The limits, step and unit repeat those of the line trigger's debouncing time. They are written
// out in both rows, so a change to one has to be made in the other if they are to stay equal.
inline constexpr CatalogueRow kImgtriggerdebouncing =
    doubleRow("Image Trigger / Flash > Image Trigger Input", "Debouncing Time",
        parameter("FG_IMGTRIGGERDEBOUNCING"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008);
// The parameter's name speaks of a strobe and the text of a flash; the id is looked up by the
// name, so the text can be reworded without changing which parameter the node stands for. The
// range is that of the gate delay, 0 to 65535 lines.
inline constexpr CatalogueRow kStrobepulsedelay =
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Flash Delay->Image Trigger",
        parameter("FG_STROBEPULSEDELAY"), kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u);
inline constexpr CatalogueRow kImgtriggermode =
    enumRow("Image Trigger / Flash", "Mode",
        parameter("FG_IMGTRIGGERMODE"), kAccessReadWrite, kAttribute1, "", kImageTriggerModeTable);
inline constexpr CatalogueRow kImgtriggeron =
    enumRow("Image Trigger / Flash", "Image Trigger Enable",
        parameter("FG_IMGTRIGGERON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kFlashon =
    enumRow("Image Trigger / Flash", "Flash Enable",
        parameter("FG_FLASHON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
// The minimum of 8 lines matches the ROI height's, but the maximum is 2^24 lines instead of 65535,
// so this value does not fit wherever a 16-bit height does.
inline constexpr CatalogueRow kImgtriggerAsyncHeight =
    uint32Row("Image Trigger / Flash", "Async Image Trigger Height",
        parameter("FG_IMGTRIGGER_ASYNC_HEIGHT"), kAccessReadWrite, kAttribute1, "lines", 8u, 16777216u, 1u);
// The access is read-only, yet the row is still an enumeration, so a reader finds the text for the
// state in kBusyFlagTable.
inline constexpr CatalogueRow kImgtriggerIsBusy =
    enumRow("Image Trigger / Flash", "Image Trigger is Busy",
        parameter("FG_IMGTRIGGER_IS_BUSY"), kAccessRead, kAttribute1, "", kBusyFlagTable);
// The range 0 to 3 covers the four combinations of two bits, while the input below reads 0 to 255,
// eight bits. A value read from the input therefore cannot in general be written to the output.
inline constexpr CatalogueRow kDigioOutput =
    uint32Row("Digital I/O", "Digital Output",
        parameter("FG_DIGIO_OUTPUT"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 3u, 1u);
inline constexpr CatalogueRow kDigioInput =
    uint32Row("Digital I/O", "Digital Input",
        parameter("FG_DIGIO_INPUT"), kAccessRead, kAttribute1, "", 0u, 255u, 1u);
inline constexpr CatalogueRow kFilllevel =
    uint32Row("Overflow", "Buffer fill level",
        parameter("FG_FILLLEVEL"), kAccessRead, kAttribute1, "%", 0u, 100u, 1u);
// The state is a plain number limited to 0 and 1 and has no entry table, unlike the busy flag, so
// a reader gets no entry text for it.
inline constexpr CatalogueRow kOverflow =
    uint32Row("Overflow", "Buffer overflow",
        parameter("FG_OVERFLOW"), kAccessRead, kAttribute1, "", 0u, 1u, 1u);
// The period starts at 1 and the selected image at 0, so the two ranges line up as a count and an
// index: with the largest period, 256, the indices run from 0 to 255. The limits are fixed, so an
// index of 200 is inside its row's range even while the period is 4.
inline constexpr CatalogueRow kImgSelectPeriod =
    uint32Row("Image Selector", "Image select period",
        parameter("FG_IMG_SELECT_PERIOD"), kAccessReadWriteFlag2, kAttribute1, "image", 1u, 256u, 1u);
inline constexpr CatalogueRow kImgSelect =
    uint32Row("Image Selector", "Image select",
        parameter("FG_IMG_SELECT"), kAccessReadWriteFlag2, kAttribute1, "image", 0u, 255u, 1u);
// The increment is 1/1024 and the maximum 4095/1024, one step short of 4, so a gain is a whole
// number from 0 to 4095 divided by 1024. Unity is step 1024. Both literals are exact in binary, so
// stepping through the range gathers no rounding error. The rows come in the order red, blue,
// green, which is also their order in the tree.
inline constexpr CatalogueRow kScalingfactorRed =
    doubleRow("White Balance", "Red Gain",
        parameter("FG_SCALINGFACTOR_RED"), kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kScalingfactorBlue =
    doubleRow("White Balance", "Blue Gain",
        parameter("FG_SCALINGFACTOR_BLUE"), kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kScalingfactorGreen =
    doubleRow("White Balance", "Green Gain",
        parameter("FG_SCALINGFACTOR_GREEN"), kAccessReadWriteFlag2, kAttribute1, "", 0.0, 3.9990234375, 0.0009765625);
inline constexpr CatalogueRow kBayerinit =
    enumRow("Color Interpolation", "Bayer Init Value",
        parameter("FG_BAYERINIT"), kAccessReadWriteFlag2, kAttribute1, "", kBayerLineOrderTable);
inline constexpr CatalogueRow kSamplingRate =
    enumRow("Color Interpolation", "Line Sampling Rate",
        parameter("FG_SAMPLING_RATE"), kAccessReadWrite, kAttribute1, "", kSamplingRateTable);
inline constexpr CatalogueRow kLutImplementationType =
    enumRow("Lookup Table > Applet Properties", "LUT Implementation Type",
        parameter("FG_LUT_IMPLEMENTATION_TYPE"), kAccessRead, kAttribute1, "", kLutImplementationTable);
// Minimum, maximum and increment are all zero, here and for the output bits. They do not describe
// the values that may be read, so a reader should not check the number against them.
inline constexpr CatalogueRow kLutInBits =
    uint32Row("Lookup Table > Applet Properties", "LUT In Bits",
        parameter("FG_LUT_IN_BITS"), kAccessRead, kAttribute1, "bit", 0u, 0u, 0u);
inline constexpr CatalogueRow kLutOutBits =
    uint32Row("Lookup Table > Applet Properties", "LUT Out Bits",
        parameter("FG_LUT_OUT_BITS"), kAccessRead, kAttribute1, "bit", 0u, 0u, 0u);
inline constexpr CatalogueRow kLutType =
    enumRow("Lookup Table", "Type",
        parameter("FG_LUT_TYPE"), kAccessReadWriteFlag2, kAttribute1, "", kLutTypeTable);
// An array row ends with its length in place of limits: 256 values, indices 0 to 255. The three
// colour rows state the same length separately, so a different table size has to be changed in
// each.
inline constexpr CatalogueRow kLutValueRed =
    intArrayRow("Lookup Table", "Red LUT Values",
        parameter("FG_LUT_VALUE_RED"), kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kLutValueGreen =
    intArrayRow("Lookup Table", "Green LUT Values",
        parameter("FG_LUT_VALUE_GREEN"), kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kLutValueBlue =
    intArrayRow("Lookup Table", "Blue LUT Values",
        parameter("FG_LUT_VALUE_BLUE"), kAccessReadWriteFlag2, kAttribute1, "", 256);
// A string row ends with the unit and then the file pattern. Both are plain strings, so swapping
// them would still compile and would show "*.lut" as a unit.
inline constexpr CatalogueRow kLutCustomFile =
    stringRow("Lookup Table", "Load File",
        parameter("FG_LUT_CUSTOM_FILE"), kAccessReadWriteFlag2, kAttribute1, "", "*.lut");
inline constexpr CatalogueRow kLutSaveFile =
    stringRow("Lookup Table", "Save File",
        parameter("FG_LUT_SAVE_FILE"), kAccessReadWriteFlag2, kAttribute1, "", "*.lut");
// The increment is a hexadecimal floating literal, 2 to the power of -52, which is the gap between
// 1.0 and the next larger double. It makes the range practically continuous, not a grid to count
// steps on.
inline constexpr CatalogueRow kProcessingOffset =
    doubleRow("Processing", "Offset",
        parameter("FG_PROCESSING_OFFSET"), kAccessReadWriteFlag2, kAttribute1, "", -1.0, 1.0, 0x1p-52);
// Near the top of this range the increment is finer than a double can resolve: just below 256
// neighbouring values are 2^-45 apart, so adding one increment there changes nothing. A loop that
// advances by it would not end.
inline constexpr CatalogueRow kProcessingGain =
    doubleRow("Processing", "Gain",
        parameter("FG_PROCESSING_GAIN"), kAccessReadWriteFlag2, kAttribute1, "", 0.0, 256.0, 0x1p-52);
// The range is symmetric and includes zero, so a value within these limits may still be zero or
// negative, and code that divides by the gamma cannot rely on the row to rule that out.
inline constexpr CatalogueRow kProcessingGamma =
    doubleRow("Processing", "Gamma",
        parameter("FG_PROCESSING_GAMMA"), kAccessReadWriteFlag2, kAttribute1, "", -1000.0, 1000.0, 0x1p-52);
inline constexpr CatalogueRow kProcessingInvert =
    enumRow("Processing", "Invert",
        parameter("FG_PROCESSING_INVERT"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
// The format has plain kAccessReadWrite while the alignment below has kAccessReadWriteFlag2, so
// the access constant must be chosen for each row and not copied from its neighbour.
inline constexpr CatalogueRow kFormat =
    enumRow("Output Format", "Output Format",
        parameter("FG_FORMAT"), kAccessReadWrite, kAttribute1, "", kOutputFormatTable);
inline constexpr CatalogueRow kBitalignment =
    enumRow("Output Format", "Alignment",
        parameter("FG_BITALIGNMENT"), kAccessReadWriteFlag2, kAttribute1, "", kBitAlignmentTable);
inline constexpr CatalogueRow kPixeldepth =
    uint32Row("Output Format", "Pixel Depth",
        parameter("FG_PIXELDEPTH"), kAccessRead, kAttribute1, "bit", 0u, 128u, 1u);
inline constexpr CatalogueRow kCamerasimulatorEnable =
    enumRow("Camera Simulator", "Image Source",
        parameter("FG_CAMERASIMULATOR_ENABLE"), kAccessReadWriteFlag2, kAttribute1, "", kImageSourceTable);
// The simulator's sizes go up to 65536, one more than 16 bits can hold, and the largest width is
// four times the ROI's 16384. Sizes start at 1 while the two gaps start at 0: a gap may be absent,
// a line or a frame may not be empty.
inline constexpr CatalogueRow kCamerasimulatorWidth =
    uint32Row("Camera Simulator", "Width",
        parameter("FG_CAMERASIMULATOR_WIDTH"), kAccessReadWriteFlag2, kAttribute2, "pixel", 1u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorLineGap =
    uint32Row("Camera Simulator", "Line Gap",
        parameter("FG_CAMERASIMULATOR_LINE_GAP"), kAccessReadWriteFlag2, kAttribute2, "pixel", 0u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorHeight =
    uint32Row("Camera Simulator", "Height",
        parameter("FG_CAMERASIMULATOR_HEIGHT"), kAccessReadWriteFlag2, kAttribute2, "pixel", 1u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorFrameGap =
    uint32Row("Camera Simulator", "Frame Gap",
        parameter("FG_CAMERASIMULATOR_FRAME_GAP"), kAccessReadWriteFlag2, kAttribute2, "pixel", 0u, 65536u, 1u);
inline constexpr CatalogueRow kCamerasimulatorPattern =
    enumRow("Camera Simulator", "Pattern",
        parameter("FG_CAMERASIMULATOR_PATTERN"), kAccessReadWriteFlag2, kAttribute1, "", kSimulatorPatternTable);
// The value is a brightness and not a position, as the unit "pixel value" tells. Its range of 0 to
// 255 is that of eight bits.
inline constexpr CatalogueRow kCamerasimulatorPatternOffset =
    uint32Row("Camera Simulator", "Pattern Offset",
        parameter("FG_CAMERASIMULATOR_PATTERN_OFFSET"), kAccessReadWriteFlag2, kAttribute2, "pixel value", 0u, 255u, 1u);
inline constexpr CatalogueRow kCamerasimulatorRoll =
    enumRow("Camera Simulator", "Roll",
        parameter("FG_CAMERASIMULATOR_ROLL"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kCamerasimulatorSelectMode =
    enumRow("Camera Simulator", "Speed Mode",
        parameter("FG_CAMERASIMULATOR_SELECT_MODE"), kAccessReadWriteFlag2, kAttribute1, "", kSimulatorSpeedModeTable);
// The upper limit comes from the area layer's constant and not from a literal, so changing it
// there moves this row as well. The lower limit is zero, so being in range does not make the
// frequency usable as a divisor.
inline constexpr CatalogueRow kCamerasimulatorPixelFrequency =
    doubleRow("Camera Simulator", "Pixel Frequency",
        parameter("FG_CAMERASIMULATOR_PIXEL_FREQUENCY"), kAccessReadWriteFlag2, kAttribute2, "MHz", 0.0, area::kMaxPixelFrequency, 0x1p-52);
// The minimum of 0.1 Hz keeps zero out, so a period taken from an in-range rate is at most 10
// seconds. The frame rate below repeats both limits, although a frame holds many lines; the rows
// do not relate the two rates to each other.
inline constexpr CatalogueRow kCamerasimulatorLinerate =
    doubleRow("Camera Simulator", "Line Rate",
        parameter("FG_CAMERASIMULATOR_LINERATE"), kAccessReadWriteFlag2, kAttribute2, "Hz", 0.1, 10000000.0, 0x1p-52);
inline constexpr CatalogueRow kCamerasimulatorFramerate =
    doubleRow("Camera Simulator", "Framerate",
        parameter("FG_CAMERASIMULATOR_FRAMERATE"), kAccessReadWriteFlag2, kAttribute2, "Hz", 0.1, 10000000.0, 0x1p-52);
inline constexpr CatalogueRow kCamerasimulatorTriggerMode =
    enumRow("Camera Simulator", "Trigger Mode",
        parameter("FG_CAMERASIMULATOR_TRIGGER_MODE"), kAccessReadWriteFlag2, kAttribute1, "", kSimulatorTriggerModeTable);
// The active and passive parts are read-only and share the range 8 to 2000 pixels, so they are
// values to be read back and not settings of the simulator.
inline constexpr CatalogueRow kCamerasimulatorActive =
    uint32Row("Camera Simulator", "Active Parts",
        parameter("FG_CAMERASIMULATOR_ACTIVE"), kAccessRead, kAttribute1, "pixel", 8u, 2000u, 1u);
inline constexpr CatalogueRow kCamerasimulatorPassive =
    uint32Row("Camera Simulator", "Passive Parts",
        parameter("FG_CAMERASIMULATOR_PASSIVE"), kAccessRead, kAttribute1, "pixel", 8u, 2000u, 1u);
// The maximum is 2^31 - 2, one below the largest signed 32-bit number, so every value in the range
// fits a signed integer and that largest number itself stays outside. The minimum is 2 seconds, so
// zero and one are outside too.
inline constexpr CatalogueRow kTimeout =
    uint32Row("Miscellaneous", "Timeout",
        parameter("FG_TIMEOUT"), kAccessReadWriteFlag2, kAttribute1, "seconds", 2u, 2147483646u, 1u);
inline constexpr CatalogueRow kAppletVersion =
    uint32Row("Miscellaneous", "Applet version",
        parameter("FG_APPLET_VERSION"), kAccessRead, kAttribute1, "", 0u, 0u, 0u);
inline constexpr CatalogueRow kAppletRevision =
    uint32Row("Miscellaneous", "Applet revision",
        parameter("FG_APPLET_REVISION"), kAccessRead, kAttribute1, "", 0u, 0u, 0u);
// Unit and file pattern are both empty strings here, since the text is neither a quantity nor a
// file name. The HAP file's row further down does give a pattern.
inline constexpr CatalogueRow kAppletId =
    stringRow("Miscellaneous", "Applet Id",
        parameter("FG_APPLET_ID"), kAccessRead, kAttribute1, "", "");
inline constexpr CatalogueRow kAppletBuildTime =
    stringRow("Miscellaneous", "Build Time",
        parameter("FG_APPLET_BUILD_TIME"), kAccessRead, kAttribute1, "", "");
inline constexpr CatalogueRow kHapFile =
    stringRow("Miscellaneous", "HAP file",
        parameter("FG_HAP_FILE"), kAccessRead, kAttribute1, "", "*.hap");
inline constexpr CatalogueRow kDmastatus =
    uint32Row("Miscellaneous", "DMA Status",
        parameter("FG_DMASTATUS"), kAccessRead, kAttribute1, "", 0u, 0u, 0u);
// The status is limited to 0 and 1, while the extended status below has eight bits' range, 0 to
// 255, so the two need different checks.
inline constexpr CatalogueRow kCamstatus =
    uint32Row("Miscellaneous", "Camera Status",
        parameter("FG_CAMSTATUS"), kAccessRead, kAttribute1, "", 0u, 1u, 1u);
inline constexpr CatalogueRow kCamstatusExtended =
    uint32Row("Miscellaneous", "Camera Status Extended",
        parameter("FG_CAMSTATUS_EXTENDED"), kAccessRead, kAttribute1, "", 0u, 255u, 1u);
// The increment of 0.0 marks a measured value without a grid, as in the voltage and power rows
// below, so a reader must not divide by it to count steps. The range starts at 0, whereas the
// other measurements run from -1000 to 1000.
inline constexpr CatalogueRow kSystemmonitorFpgaTemperature =
    doubleRow("Miscellaneous", "FGPA Temperature",
        parameter("FG_SYSTEMMONITOR_FPGA_TEMPERATURE"), kAccessRead, kAttribute1, "Celsius", 0.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorFpgaVccInt =
    doubleRow("Miscellaneous", "FGPA Vcc Int",
        parameter("FG_SYSTEMMONITOR_FPGA_VCC_INT"), kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorFpgaVccAux =
    doubleRow("Miscellaneous", "FGPA Vcc Aux",
        parameter("FG_SYSTEMMONITOR_FPGA_VCC_AUX"), kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0);
inline constexpr CatalogueRow kSystemmonitorBoardPower =
    doubleRow("Miscellaneous", "Board Power",
        parameter("FG_SYSTEMMONITOR_BOARD_POWER"), kAccessRead, kAttribute1, "W", -1000.0, 1000.0, 0.0);
// The maximum is 2^57 - 1, so the number takes up to 57 bits. It needs a 64-bit integer row: a
// double holds only 53 bits exactly and would lose the lowest digits of a large value.
inline constexpr CatalogueRow kSystemmonitorFpgaDna =
    uint64Row("Miscellaneous", "FPGA DNA",
        parameter("FG_SYSTEMMONITOR_FPGA_DNA"), kAccessRead, kAttribute1, "", 0ull, 144115188075855871ull, 0ull);
// clang-format on

} // namespace catalogue_rows

// The order of this array is the tree's order, and each category row stands before the rows that
// name it as parent. Parents are matched by text, so renaming "Downscale" means changing its
// category row and the paths of both its children, and the compiler notices no mismatch. A new
// parameter needs two edits, a constant above and an entry here; a constant that is not listed
// compiles but adds no node.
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
