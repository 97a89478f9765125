// Sorvik's native design parameters, in the order in which start-up
// resolves their ids. Each entry is X(Enumerator, "Design_Name"); the
// enumerator is the name without its device and process prefix, in
// UpperCamel. Rows 8 and 9 hold a blank inside the design name.
#pragma once

#include <cstddef>

// clang-format off
#define SORVIK_NATIVE_PARAMETERS(X) \
    X(CameraSimulatorSizeImageWidth, "Device1_Process0_CameraSimulator_Size_ImageWidth") \
    X(CameraSimulatorLineGapNumber, "Device1_Process0_CameraSimulator_LineGap_Number") \
    X(CameraSimulatorSizeImageHeight, "Device1_Process0_CameraSimulator_Size_ImageHeight") \
    X(CameraSimulatorFrameGapNumber, "Device1_Process0_CameraSimulator_FrameGap_Number") \
    X(CameraSimulatorPixelFrequencyActivePixelNumber, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number") \
    X(CameraSimulatorPixelFrequencySequenceLengthImageWidth, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth") \
    X(LookupTableLookupTableLUTcontent, "Device1_Process0_LookupTable_LookupTable_LUTcontent") \
    X(ShadingShadingBufferCoefficientFile0, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0") \
    X(ShadingShadingBufferCoefficientFile1, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1") \
    X(ShadingShadingBufferLoadCoefficients, "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients") \
    X(TriggerTriggerCam0CameraControlSelect0SelectSelect, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select") \
    X(TriggerTriggerCam0CameraControlSelect1SelectSelect, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Select_Select") \
    X(TriggerTriggerCam0CameraControlSelect2SelectSelect, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Select_Select") \
    X(TriggerTriggerCam0CameraControlSelect3SelectSelect, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect0SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect1SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect2SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect3SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect4SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect5SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect6SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select") \
    X(TriggerTriggerCam0TriggerOutputSelect7SelectSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Select_Select") \
    X(TriggerTriggerCam0TriggerModeSelectExternalSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select") \
    X(TriggerTriggerCam0PulseFormGeneratorsEnableSelect, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select") \
    X(TriggerMonitoringCheckForMissingFrameCam0ResetMissingMode, "Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator0ClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator1ClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator2ClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3ClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode") \
    X(TriggerTriggerCam0GeneratorsClearQueuePulseMode, "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode") \
    X(TriggerTriggerCam0GeneratorsEnableQueueSelect, "Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select") \
    X(TriggerTriggerCam0DownscaleClearMode, "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode") \
    X(TriggerTriggerCam0GeneratorsClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode") \
    X(AppletPropertiesAppletUid, "Device1_Process0_AppletProperties_AppletUid") \
    X(AppletPropertiesBuildTime, "Device1_Process0_AppletProperties_BuildTime") \
    X(BoardStatusFpgaTemperature, "Device1_Process0_BoardStatus_FpgaTemperature") \
    X(BoardStatusFpgaVccInt, "Device1_Process0_BoardStatus_FpgaVccInt") \
    X(BoardStatusFpgaVccAux, "Device1_Process0_BoardStatus_FpgaVccAux") \
    X(BoardStatusBoardPower, "Device1_Process0_BoardStatus_BoardPower") \
    X(BoardStatusFpgaDNA, "Device1_Process0_BoardStatus_FpgaDNA") \
    X(CameraFullMode, "Device1_Process0_Camera_FullMode") \
    X(CameraDvalMode, "Device1_Process0_Camera_DvalMode") \
    X(Buffer0DRAMA0XLength, "Device1_Process0_Buffer_0_DRAM_A_0_XLength") \
    X(ShadingShadingBufferXLength, "Device1_Process0_Shading_ShadingBuffer_XLength") \
    X(ShadingShadingBufferUpdateROI, "Device1_Process0_Shading_ShadingBuffer_UpdateROI") \
    X(Buffer0DRAMA0YLength, "Device1_Process0_Buffer_0_DRAM_A_0_YLength") \
    X(ShadingShadingBufferYLength, "Device1_Process0_Shading_ShadingBuffer_YLength") \
    X(Buffer0DRAMA0XOffset, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset") \
    X(ShadingShadingBufferXOffset, "Device1_Process0_Shading_ShadingBuffer_XOffset") \
    X(Buffer0DRAMA0YOffset, "Device1_Process0_Buffer_0_DRAM_A_0_YOffset") \
    X(ShadingShadingBufferYOffset, "Device1_Process0_Shading_ShadingBuffer_YOffset") \
    X(OverflowOverflowOccurred, "Device1_Process0_Overflow_OverflowOccurred") \
    X(Buffer0DRAMA0FillLevel, "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel") \
    X(CameraSimulatorEnableSelectSource, "Device1_Process0_CameraSimulator_Enable_SelectSource") \
    X(CameraSimulatorEnableXEnableValue, "Device1_Process0_CameraSimulator_EnableX_Enable_Value") \
    X(CameraSimulatorYDivisor, "Device1_Process0_CameraSimulator_Y_Divisor") \
    X(CameraSimulatorOffsetValue, "Device1_Process0_CameraSimulator_Offset_Value") \
    X(CameraSimulatorFrameDivisor, "Device1_Process0_CameraSimulator_Frame_Divisor") \
    X(CameraSimulatorControlPixelClockMode, "Device1_Process0_CameraSimulator_ControlPixelClock_Mode") \
    X(CameraSimulatorPixelFrequencyRepeatPatDivisor, "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor") \
    X(CameraSimulatorTriggerValveFreeRunSelect, "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select") \
    X(CameraSimulatorTriggerValveTriggerValveMode, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode") \
    X(ImageSelectorFGIMGSELECTPERIODDivisor, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor") \
    X(ImageSelectorFGIMGSELECTPHASENumber, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number") \
    X(NoiseFilterSelectValue, "Device1_Process0_NoiseFilter_Select_Value") \
    X(ShadingEnableShadingSelectSource, "Device1_Process0_Shading_EnableShading_SelectSource") \
    X(ShadingVirtualTrashEnableValue, "Device1_Process0_Shading_VirtualTrash_Enable_Value") \
    X(NoiseFilterEnableDeadPixelReplacementValue, "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value") \
    X(TriggerTriggerCam0GeneratorsGeneratorMinimumPeriodNumber, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number") \
    X(TriggerMonitoringReadQueueStatusStatus, "Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status") \
    X(TriggerMonitoringClearOverrideCam0Mode, "Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode") \
    X(TriggerTriggerInputDebounce8PrescalePeriod, "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period") \
    X(TriggerTriggerInputInputStatusStatus, "Device1_Process1_Trigger_TriggerInput_InputStatus_Status") \
    X(TriggerTriggerCam0InputSelectSelectSelect, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Select") \
    X(TriggerTriggerCam0InputSelectPolarityInvert, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert") \
    X(TriggerTriggerCam0DownscaleDownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale") \
    X(TriggerTriggerCam0DownscaleDownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse") \
    X(TriggerTriggerCam0InputSelectBypassSelectSelect, "Device1_Process1_Trigger_TriggerCam0_InputSelect_BypassSelect_Select") \
    X(TriggerTriggerCam0TriggerModeSoftwareTriggerMode, "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode") \
    X(TriggerTriggerCam0GeneratorsGeneratorMaximumReachedStatus, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status") \
    X(TriggerTriggerCam0GeneratorsQueueValueStatus, "Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status") \
    X(TriggerTriggerCam0InputStatisticsReadPulsesStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status") \
    X(TriggerTriggerCam0InputStatisticsClearPulsesMode, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode") \
    X(TriggerTriggerCam0InputStatisticsReadPeriodStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status") \
    X(TriggerTriggerCam0InputStatisticsReadMaxStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status") \
    X(TriggerTriggerCam0InputStatisticsReadMinStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status") \
    X(TriggerTriggerCam0InputStatisticsClearMinMaxValue, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value") \
    X(TriggerTriggerCam0GeneratorsSequenceDownscale, "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale") \
    X(TriggerTriggerCam0GeneratorsSequenceSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse") \
    X(TriggerTriggerCam0GeneratorsQueueQueueFullValueNumber, "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number") \
    X(TriggerTriggerCam0GeneratorsQueueQueueEnabledSelect, "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator0DelayDelay, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator0WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator1DelayDelay, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator1WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator2DelayDelay, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator2WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3DelayDelay, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay") \
    X(TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width") \
    X(TriggerTriggerCam0CameraControlSelect0PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert") \
    X(TriggerTriggerCam0CameraControlSelect1PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert") \
    X(TriggerTriggerCam0CameraControlSelect2PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert") \
    X(TriggerTriggerCam0CameraControlSelect3PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect0PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect1PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect2PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect3PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect4PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect5PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect6PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Polarity_Invert") \
    X(TriggerTriggerCam0TriggerOutputSelect7PolarityInvert, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Polarity_Invert") \
    X(TriggerTriggerCam0OutputStatisticsSelectSelect, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select") \
    X(TriggerTriggerCam0OutputStatisticsReadPulsesStatus, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status") \
    X(TriggerTriggerCam0OutputStatisticsClearPulsesMode, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode") \
    X(TriggerMonitoringClearMissingFrameCam0Mode, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode")
// clang-format on

namespace qoro::sorvik {

// Numbers the native parameters from 0 in list order, so an enumerator's value is also the index
// of its design name in kNativeNames. CameraSimulatorSizeImageWidth is 0, and the two names with a
// blank, rows 8 and 9 of the list, are 7 and 8. Inserting or moving a row renumbers all rows it
// passes, so code should use the enumerators and not their numbers. The type underneath is
// std::size_t, which lets a cast value index an array directly. The enumeration is scoped, so that
// cast has to be written out.
enum class Native : std::size_t {
// Keeps the first argument of each row and drops the design name. The comma after the last
// enumerator is allowed in an enumeration, so the list needs no special last row. The macro is
// undefined right after its use, which keeps it out of the files that include this header.
#define SORVIK_NATIVE_ENUMERATOR(enumerator, designName) enumerator,
    // The whole list expands here on one logical line, because every row but the last ends in a
    // backslash. A line comment placed inside the list would therefore swallow all rows after it,
    // and a row added at the end needs a backslash on the row before it. Two rows with the same
    // enumerator fail to compile here, whereas two rows with the same design name would pass
    // unnoticed.
    SORVIK_NATIVE_PARAMETERS(SORVIK_NATIVE_ENUMERATOR)
#undef SORVIK_NATIVE_ENUMERATOR
};

// The second expansion of the same list, this time keeping the design name. Since both come from
// one list, name and enumerator cannot drift apart: entry 67 is the dead-pixel replacement switch,
// matching NoiseFilterEnableDeadPixelReplacementValue. The design name of that switch is also
// spelled out in kDeadPixelNativeNames in dead_pixel_shading.h, so a change to it has to be made
// in both places. The names are plain string literals that live as long as the program, and the
// array takes its length from the list.
inline constexpr const char* kNativeNames[] = {
#define SORVIK_NATIVE_NAME(enumerator, designName) designName,
    SORVIK_NATIVE_PARAMETERS(SORVIK_NATIVE_NAME)
#undef SORVIK_NATIVE_NAME
};

// Taken from the array and not written by hand, so it follows the list. Valid indices run from 0
// to kNativeCount - 1, the last being TriggerMonitoringClearMissingFrameCam0Mode at 122.
inline constexpr std::size_t kNativeCount = sizeof(kNativeNames) / sizeof(kNativeNames[0]);
// Stops the build when a row is added or lost without this number being changed too. It checks the
// count alone: two swapped rows or a misspelt design name still compile, and a swap changes the
// order in which the ids are resolved.
static_assert(kNativeCount == 123, "Sorvik binds 123 native parameters");

} // namespace qoro::sorvik
