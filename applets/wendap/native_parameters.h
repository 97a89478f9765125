// Wendap's native design parameters, in the order in which start-up
// resolves their ids. Each entry is X(Enumerator, "Design_Name", form): the
// enumerator is the name without its device and process prefix, in
// UpperCamel; the form is the value the accessors pass for it (the design
// declares each native with that form). The look-up table content takes a
// block (type code 4096) or one element (4098).
#pragma once

#include <cstddef>

// clang-format off
#define WENDAP_NATIVE_PARAMETERS(X) \
    X(TapSortingSizeScaleWidthDiv64ScaleFactor, "Device1_Process0_TapSorting_Size_ScaleWidthDiv64_ScaleFactor", Uint32) \
    X(TapSortingWidthDiv8XLength, "Device1_Process0_TapSorting_WidthDiv8_XLength", Uint32) \
    X(CameraSimulatorSizeImageWidth, "Device1_Process0_CameraSimulator_Size_ImageWidth", Uint32) \
    X(CameraSimulatorLineGapNumber, "Device1_Process0_CameraSimulator_LineGap_Number", Uint32) \
    X(CameraSimulatorSizeImageHeight, "Device1_Process0_CameraSimulator_Size_ImageHeight", Uint32) \
    X(CameraSimulatorFrameGapNumber, "Device1_Process0_CameraSimulator_FrameGap_Number", Uint32) \
    X(CameraSimulatorPixelFrequencyActivePixelNumber, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", Uint32) \
    X(CameraSimulatorPixelFrequencySequenceLengthImageWidth, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", Uint32) \
    X(LookupTableLookupTableLUTcontent, "Device1_Process0_LookupTable_LookupTable_LUTcontent", Uint32Array256) \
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
    X(TapSortingEnableSelectSource, "Device1_Process0_TapSorting_Enable_SelectSource", Uint32) \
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
    X(NoiseFilterSelectValue, "Device1_Process0_NoiseFilter_Select_Value", Uint32) \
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

namespace qoro::wendap {

// Each enumerator's value is its position in the list, counted from 0:
// TapSortingSizeScaleWidthDiv64ScaleFactor is 0 and TriggerTriggerCC4output is 77. nativeIdOf
// casts that value to std::size_t and passes it to nativeId as the index, so the position has to
// agree with the order in which start-up resolves the ids. Inserting an entry shifts the later
// values; code that names enumerators follows along, a number written out by hand does not. Two
// design names that differ only in Process0 and Process1 would give the same enumerator and fail
// to compile.
enum class Native : std::size_t {
// The list calls its argument macro with three values per entry, so this macro has to accept all
// three although it keeps only the first. The comma is part of the expansion; C++ allows one after
// the last enumerator, so the final entry needs no special case. The tenth entry, for example,
// becomes TriggerTriggerYOffset with the value 9.
#define WENDAP_NATIVE_ENUMERATOR(enumerator, designName, form) enumerator,
    // The macro's name is passed without arguments, and the list then expands it once per entry,
    // in list order. The names and the forms below come from the same list, so a native is added
    // or moved in one place and the three stay aligned by index. Undefining the helper straight
    // after its use keeps it from leaking into files that include this header.
    WENDAP_NATIVE_PARAMETERS(WENDAP_NATIVE_ENUMERATOR)
#undef WENDAP_NATIVE_ENUMERATOR
};

// The design name of a native stands at the index of its enumerator: kNativeNames[8] is the
// look-up table content and belongs to LookupTableLookupTableLUTcontent. The applet's source
// matches the features' roles against this array in constant expressions, so it has to stay
// constexpr. Being inline, it is one array for the whole program, however many sources include the
// header. The bound is left out so that the list alone sets the length.
inline constexpr const char* kNativeNames[] = {
#define WENDAP_NATIVE_NAME(enumerator, designName, form) designName,
    WENDAP_NATIVE_PARAMETERS(WENDAP_NATIVE_NAME)
#undef WENDAP_NATIVE_NAME
};

// The count comes from the array's size in bytes divided by the size of one pointer, so it follows
// the list by itself. With 8-byte pointers, 624 / 8 gives 78. Valid indexes run from 0 to
// kNativeCount - 1.
inline constexpr std::size_t kNativeCount = sizeof(kNativeNames) / sizeof(kNativeNames[0]);
// An entry added or dropped by accident stops the compilation here, and a deliberate change has to
// update the number and the message together. Only the length is compared: two swapped entries or
// a changed name still give 78, so the order needs its own care when the list is edited.
static_assert(kNativeCount == 78, "Wendap binds 78 native parameters");

// The value form of each native, as the accessors write and read it.
enum class NativeForm { Uint32, Uint64, Double, String, Uint32Array256 };

// The third value of each entry is put behind NativeForm::, so a form that the enumeration above
// lacks does not compile. The index is again the enumerator's value: kNativeForms[8] is
// Uint32Array256, kNativeForms[12] is String and kNativeForms[18] is Uint64. The applet's private
// write passes 32-bit values only, so a native written through it has to be listed as Uint32.
inline constexpr NativeForm kNativeForms[] = {
#define WENDAP_NATIVE_FORM(enumerator, designName, form) NativeForm::form,
    WENDAP_NATIVE_PARAMETERS(WENDAP_NATIVE_FORM)
#undef WENDAP_NATIVE_FORM
};

} // namespace qoro::wendap
