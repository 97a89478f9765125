// Teslin's native design parameters, in the order in which start-up
// resolves their ids. Each entry is X(Enumerator, "Design_Name", type): the
// enumerator is the name without its device and process prefix, in
// UpperCamel; the type is the value form the accessors pass for it (the
// design declares each native with that form).
#pragma once

#include <cstddef>

// clang-format off
#define TESLIN_NATIVE_PARAMETERS(X) \
    X(SensorCorrectionSelectTapsAndSCSelectSource, "Device1_Process0_SensorCorrection_SelectTapsAndSC_SelectSource", Uint32) \
    X(SensorCorrectionBufferTapWidthDiv8Divisor, "Device1_Process0_SensorCorrection_Buffer_TapWidthDiv8_Divisor", Uint32) \
    X(SensorCorrectionBufferTapWidthDiv8Minus1Value, "Device1_Process0_SensorCorrection_Buffer_TapWidthDiv8Minus1_Value", Uint32) \
    X(SensorCorrectionBufferSizeImageWidth, "Device1_Process0_SensorCorrection_Buffer_Size_ImageWidth", Uint32) \
    X(SensorCorrectionBufferMultScaleFactor, "Device1_Process0_SensorCorrection_Buffer_Mult_ScaleFactor", Uint32) \
    X(SensorCorrectionBufferSubSensorOrderLUTcontent, "Device1_Process0_SensorCorrection_Buffer_SubSensorOrder_LUTcontent", Uint32Array10) \
    X(SensorCorrectionRemovePixelNormalizedSubSensorWidthDivisor, "Device1_Process0_SensorCorrection_RemovePixel_NormalizedSubSensorWidth_Divisor", Uint32) \
    X(SensorCorrectionRemovePixelDummyPixelFrom, "Device1_Process0_SensorCorrection_RemovePixel_DummyPixel_from", Uint32) \
    X(SensorCorrectionSplitLineLineLength, "Device1_Process0_SensorCorrection_SplitLine_LineLength", Uint32) \
    X(CameraSimulatorSizeImageWidth, "Device1_Process0_CameraSimulator_Size_ImageWidth", Uint32) \
    X(CameraSimulatorLineGapNumber, "Device1_Process0_CameraSimulator_LineGap_Number", Uint32) \
    X(CameraSimulatorSizeImageHeight, "Device1_Process0_CameraSimulator_Size_ImageHeight", Uint32) \
    X(CameraSimulatorFrameGapNumber, "Device1_Process0_CameraSimulator_FrameGap_Number", Uint32) \
    X(CameraSimulatorPixelFrequencyActivePixelNumber, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", Uint32) \
    X(CameraSimulatorPixelFrequencySequenceLengthImageWidth, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", Uint32) \
    X(LookupTableRLUTcontent, "Device1_Process0_LookupTable_R_LUTcontent", Uint32Array256) \
    X(LookupTableGLUTcontent, "Device1_Process0_LookupTable_G_LUTcontent", Uint32Array256) \
    X(LookupTableBLUTcontent, "Device1_Process0_LookupTable_B_LUTcontent", Uint32Array256) \
    X(TriggerTriggerYOffset, "Device1_Process0_Trigger_Trigger_YOffset", Uint32) \
    X(TriggerTriggerYLength, "Device1_Process0_Trigger_Trigger_YLength", Uint32) \
    X(ImageHeight, "Device1_Process0_ImageHeight_ImageHeight", Uint32) \
    X(AppletPropertiesAppletUid, "Device1_Process0_AppletProperties_AppletUid", String) \
    X(AppletPropertiesBuildTime, "Device1_Process0_AppletProperties_BuildTime", String) \
    X(BoardStatusFpgaTemperature, "Device1_Process0_BoardStatus_FpgaTemperature", Double) \
    X(BoardStatusFpgaVccInt, "Device1_Process0_BoardStatus_FpgaVccInt", Double) \
    X(BoardStatusFpgaVccAux, "Device1_Process0_BoardStatus_FpgaVccAux", Double) \
    X(BoardStatusBoardPower, "Device1_Process0_BoardStatus_BoardPower", Double) \
    X(BoardStatusFpgaDNA, "Device1_Process0_BoardStatus_FpgaDNA", Uint64) \
    X(CameraFullMode, "Device1_Process0_Camera_FullMode", Uint32) \
    X(CameraDvalMode, "Device1_Process0_Camera_DvalMode", Uint32) \
    X(ImageSelectorFgImgSelectPeriodDivisor, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", Uint32) \
    X(ImageSelectorFgImgSelectPhaseNumber, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", Uint32) \
    X(Buffer0DramA0XLength, "Device1_Process0_Buffer_0_DRAM_A_0_XLength", Uint32) \
    X(LineMirrorXMemoryMem0XLength, "Device1_Process0_LineMirrorX_Memory_Mem0_XLength", Uint32) \
    X(LineMirrorXAddrGenLineWidthMinus1Value, "Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", Uint32) \
    X(Buffer0DramA0YLength, "Device1_Process0_Buffer_0_DRAM_A_0_YLength", Uint32) \
    X(Buffer0DramA0XOffset, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset", Uint32) \
    X(OverflowOverflowOccurred, "Device1_Process0_Overflow_OverflowOccurred", Uint32) \
    X(Buffer0DramA0FillLevel, "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", Uint32) \
    X(LineMirrorXEnableSelectSource, "Device1_Process0_LineMirrorX_Enable_SelectSource", Uint32) \
    X(CameraSimulatorEnableSelectSource, "Device1_Process0_CameraSimulator_Enable_SelectSource", Uint32) \
    X(CameraSimulatorEnableXEnableValue, "Device1_Process0_CameraSimulator_EnableX_Enable_Value", Uint32) \
    X(CameraSimulatorYDivisor, "Device1_Process0_CameraSimulator_Y_Divisor", Uint32) \
    X(CameraSimulatorOffsetValue, "Device1_Process0_CameraSimulator_Offset_Value", Uint32) \
    X(CameraSimulatorFrameDivisor, "Device1_Process0_CameraSimulator_Frame_Divisor", Uint32) \
    X(CameraSimulatorControlPixelClockMode, "Device1_Process0_CameraSimulator_ControlPixelClock_Mode", Uint32) \
    X(CameraSimulatorPixelFrequencyRepeatPatDivisor, "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", Uint32) \
    X(CameraSimulatorTriggerValveFreeRunSelect, "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", Uint32) \
    X(CameraSimulatorTriggerValveTriggerValveMode, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", Uint32) \
    X(DeBayerEnhancedInterpolationIsRBNumber, "Device1_Process0_DeBayerEnhanced_Interpolation_IsRB_Number", Uint32) \
    X(WhiteBalanceWhiteWhereAmIColourInvXNumber, "Device1_Process0_WhiteBalance_White_WhereAmI_Colour_InvX_Number", Uint32) \
    X(DeBayerEnhancedSwapIsBRthenGGValue, "Device1_Process0_DeBayerEnhanced_Swap_IsBRthenGG_Value", Uint32) \
    X(WhiteBalanceWhiteWhereAmIColourInvYNumber, "Device1_Process0_WhiteBalance_White_WhereAmI_Colour_InvY_Number", Uint32) \
    X(DeBayerFastInterpolation3x3IsBColFirstRNumber, "Device1_Process0_DeBayerFast_Interpolation3x3_IsBCol_FirstR_Number", Uint32) \
    X(DeBayerFastInterpolation5x5IsBColFirstRNumber, "Device1_Process0_DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number", Uint32) \
    X(DeBayerFastInterpolation3x3GLineFirstGNumber, "Device1_Process0_DeBayerFast_Interpolation3x3_G_Line_FirstG_Number", Uint32) \
    X(DeBayerFastInterpolation5x5GLineFirstGNumber, "Device1_Process0_DeBayerFast_Interpolation5x5_G_Line_FirstG_Number", Uint32) \
    X(SelectFastSelectSource, "Device1_Process0_SelectFast_SelectSource", Uint32) \
    X(WhiteBalanceWhiteRedCoefficient, "Device1_Process0_WhiteBalance_White_RedCoefficient", Double) \
    X(WhiteBalanceWhiteBlueCoefficient, "Device1_Process0_WhiteBalance_White_BlueCoefficient", Double) \
    X(WhiteBalanceWhiteGreenCoefficient, "Device1_Process0_WhiteBalance_White_GreenCoefficient", Double) \
    X(TriggerTriggerLineTriggerMode, "Device1_Process0_Trigger_Trigger_LineTriggerMode", Uint32) \
    X(TriggerTriggerExsyncEnable, "Device1_Process0_Trigger_Trigger_ExsyncEnable", Uint32) \
    X(TriggerTriggerLineTrgInSourceA, "Device1_Process0_Trigger_Trigger_LineTrgInSourceA", Uint32) \
    X(TriggerTriggerLineTrgInPolarity, "Device1_Process0_Trigger_Trigger_LineTrgInPolarity", Uint32) \
    X(TriggerTriggerLineTrgDebouncingTime, "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", Double) \
    X(TriggerTriggerLineTrgDownscaler, "Device1_Process0_Trigger_Trigger_LineTrgDownscaler", Uint32) \
    X(TriggerTriggerLineTrgPhase, "Device1_Process0_Trigger_Trigger_LineTrgPhase", Uint32) \
    X(TriggerTriggerEncoderABMode, "Device1_Process0_Trigger_Trigger_EncoderABMode", Uint32) \
    X(TriggerTriggerLineTrgInSourceB, "Device1_Process0_Trigger_Trigger_LineTrgInSourceB", Uint32) \
    X(TriggerTriggerEncoderABLead, "Device1_Process0_Trigger_Trigger_EncoderABLead", Uint32) \
    X(TriggerTriggerEncoderCompensation, "Device1_Process0_Trigger_Trigger_EncoderCompensation", Uint32) \
    X(TriggerTriggerEncoderCompensationCount, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount", Uint32) \
    X(TriggerTriggerExsyncPeriod, "Device1_Process0_Trigger_Trigger_ExsyncPeriod", Double) \
    X(TriggerTriggerExsyncExposure, "Device1_Process0_Trigger_Trigger_ExsyncExposure", Double) \
    X(TriggerTriggerExsyncPolarity, "Device1_Process0_Trigger_Trigger_ExsyncPolarity", Uint32) \
    X(TriggerTriggerExsync2Delay, "Device1_Process0_Trigger_Trigger_Exsync2Delay", Double) \
    X(TriggerTriggerImgTriggerMode, "Device1_Process0_Trigger_Trigger_ImgTriggerMode", Uint32) \
    X(TriggerTriggerMaxGatedHeight, "Device1_Process0_Trigger_Trigger_MaxGatedHeight", Uint32) \
    X(TriggerTriggerImgTriggerEnable, "Device1_Process0_Trigger_Trigger_ImgTriggerEnable", Uint32) \
    X(TriggerTriggerFlashEnable, "Device1_Process0_Trigger_Trigger_FlashEnable", Uint32) \
    X(TriggerTriggerImgTrgIsBusy, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", Uint32) \
    X(TriggerTriggerImgTrgInSource, "Device1_Process0_Trigger_Trigger_ImgTrgInSource", Uint32) \
    X(TriggerTriggerImgTrgInPolarity, "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", Uint32) \
    X(TriggerTriggerImgTrgDelay, "Device1_Process0_Trigger_Trigger_ImgTrgDelay", Uint32) \
    X(TriggerTriggerImgTrgDebouncingTime, "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", Double) \
    X(TriggerTriggerFlashPolarity, "Device1_Process0_Trigger_Trigger_FlashPolarity", Uint32) \
    X(TriggerTriggerFlashDelay, "Device1_Process0_Trigger_Trigger_FlashDelay", Uint32) \
    X(TriggerTriggerSoftwareTrgPulse, "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", Uint32) \
    X(TriggerTriggerSoftwareTrgInput, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput", Uint32) \
    X(TriggerSetOut3Mode, "Device1_Process1_Trigger_SetOut3_Mode", Uint32) \
    X(TriggerSetOut7Mode, "Device1_Process1_Trigger_SetOut7_Mode", Uint32) \
    X(TriggerInputStatusStatus, "Device1_Process1_Trigger_InputStatus_Status", Uint32) \
    X(TriggerTriggerCC1output, "Device1_Process0_Trigger_Trigger_CC1output", Uint32) \
    X(TriggerTriggerCC2output, "Device1_Process0_Trigger_Trigger_CC2output", Uint32) \
    X(TriggerTriggerCC3output, "Device1_Process0_Trigger_Trigger_CC3output", Uint32) \
    X(TriggerTriggerCC4output, "Device1_Process0_Trigger_Trigger_CC4output", Uint32)
// clang-format on

namespace qoro::teslin {

// The position of each native in the list, used as its index into the tables below. No entry
// states a value, so the values run from 0 without gaps:
// SensorCorrectionSelectTapsAndSCSelectSource is 0 and TriggerTriggerCC4output is 96. Inserting or
// moving an entry renumbers those after it, and with them the order of id resolution, so an index
// must be taken from the enumerator and not written as a number. The enum is scoped, so it needs a
// static_cast to std::size_t before it can subscript an array.
enum class Native : std::size_t {
// Takes only the first of the three fields; the other two are named because each X(...) entry
// passes three arguments. The comma belongs to the macro, since the list itself has no separators,
// and the last one lets Count follow directly. The macro is undefined again after use, which keeps
// the helper out of the files that include this header.
#define TESLIN_NATIVE_ENUMERATOR(enumerator, designName, form) enumerator,
    // Expands to one enumerator per entry, for example CameraFullMode at 28 from
    // "Device1_Process0_Camera_FullMode". The enumerators leave out the process, so two entries
    // whose names differ only in Process0 and Process1 would yield the same enumerator and fail to
    // compile; one of them would need a distinct first field. Count has to stay last, because its
    // value is then the number of natives, 97, and not the index of one.
    TESLIN_NATIVE_PARAMETERS(TESLIN_NATIVE_ENUMERATOR)
#undef TESLIN_NATIVE_ENUMERATOR
    Count
};

// Design names in enumerator order, so kNativeNames[static_cast<std::size_t>(Native::ImageHeight)]
// is entry 20, "Device1_Process0_ImageHeight_ImageHeight". Each string keeps the full prefix, and
// this is where the process of a native is still visible: TriggerSetOut3Mode, TriggerSetOut7Mode
// and TriggerInputStatusStatus belong to Process1, the rest to Process0. The compiler does not
// compare a string with its enumerator, so a misspelt name builds without complaint and has to be
// checked against the design. The elements point to string literals, which live as long as the
// program and need no release.
inline constexpr const char* kNativeNames[] = {
#define TESLIN_NATIVE_NAME(enumerator, designName, form) designName,
    TESLIN_NATIVE_PARAMETERS(TESLIN_NATIVE_NAME)
#undef TESLIN_NATIVE_NAME
};

// Counts the strings really present in the array: its size in bytes divided by that of one
// pointer, with 8-byte pointers 776 / 8 = 97. It is a compile-time constant, so it can size other
// arrays that are indexed by Native. Count is not an element, and the last valid index is
// kNativeCount - 1.
inline constexpr std::size_t kNativeCount = sizeof(kNativeNames) / sizeof(kNativeNames[0]);
// Ties the name table to the enum, which are two separate expansions of the list. It fails if an
// enumerator or a string is added by hand to just one of them, if Count is moved from the end, or
// if the comma is lost from the name macro: adjacent literals would then join into a single string
// and the count would drop to 1. It compares lengths only and says nothing about the order or the
// spelling of the entries.
static_assert(kNativeCount == static_cast<std::size_t>(Native::Count));
// The enum and both tables follow the list by themselves, so the check above still holds when an
// entry is added or dropped by accident. This fixed number is what stops the build in that case; a
// deliberate change must update both the 97 and the message. Replacing one entry by another, or
// swapping two, leaves the count at 97 and passes.
static_assert(kNativeCount == 97, "Teslin binds 97 native parameters");

// The value form of each native, as the accessors write and read it.
enum class NativeForm { Uint32, Uint64, Double, String, Uint32Array10, Uint32Array256 };

// Forms in the same order as kNativeNames, so one index gives both the name and the form of a
// native. The third field is pasted after NativeForm::, so a word that is not in that enum does
// not compile; a valid but wrong one does, and must be checked against the design's declaration.
// Most entries are Uint32. Examples of the others are index 5, the sub-sensor order, as
// Uint32Array10, the three lookup tables at 15 to 17 as Uint32Array256, and BoardStatusFpgaDNA at
// 27, the only Uint64. The array lengths exist only in the form's name, so code that handles a
// form has to supply the 10 or 256 itself.
inline constexpr NativeForm kNativeForms[] = {
#define TESLIN_NATIVE_FORM(enumerator, designName, form) NativeForm::form,
    TESLIN_NATIVE_PARAMETERS(TESLIN_NATIVE_FORM)
#undef TESLIN_NATIVE_FORM
};

} // namespace qoro::teslin
