// Nortak's native design parameters, in the order in which start-up
// resolves their ids. Each entry is X(Enumerator, "Design_Name"); the
// numbered families (CC lines, RAM modules, LEDs) are written out one name
// per member.
#pragma once

#include <cstddef>

// clang-format off
#define NORTAK_NATIVE_PARAMETERS(X) \
    X(OutputSelect, "Device1_Process0_Implementation_TranslateOutputSelect_Value") \
    X(Width, "Device1_Process0_Parameters_Width") \
    X(Height, "Device1_Process0_Parameters_Height") \
    X(DmaPerformanceMode, "Device1_Process0_Parameters_DMAPerformanceMode") \
    X(DmaPerformanceFramerate, "Device1_Process0_Parameters_DMAPerformanceFramerate") \
    X(PixelFormat, "Device1_Process0_Parameters_PixelFormat") \
    X(CameraPort, "Device1_Process0_Parameters_CameraPort") \
    X(TriggerCc1, "Device1_Process1_Parameters_Trigger_CC1") \
    X(TriggerCc2, "Device1_Process1_Parameters_Trigger_CC2") \
    X(TriggerCc3, "Device1_Process1_Parameters_Trigger_CC3") \
    X(TriggerCc4, "Device1_Process1_Parameters_Trigger_CC4") \
    X(FillLevel, "Device1_Process0_Parameters_FillLevel") \
    X(OverflowOccurred, "Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred") \
    X(Fps, "Device1_Process0_Parameters_FPS") \
    X(NumberOfRamModules, "Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules") \
    X(MemorySizePerRam, "Device1_Process0_Parameters_RAM_Test_MemorySizePerRAM") \
    X(ErrorOccurred, "Device1_Process0_Parameters_RAM_Test_ErrorOccurred") \
    X(EnableRam0, "Device1_Process0_Parameters_RAM_Test_EnableRAM0") \
    X(EnableRam1, "Device1_Process0_Parameters_RAM_Test_EnableRAM1") \
    X(EnableRam2, "Device1_Process0_Parameters_RAM_Test_EnableRAM2") \
    X(EnableRam3, "Device1_Process0_Parameters_RAM_Test_EnableRAM3") \
    X(ErrorCountRam0, "Device1_Process0_Parameters_RAM_Test_ErrorCountRAM0") \
    X(ErrorCountRam1, "Device1_Process0_Parameters_RAM_Test_ErrorCountRAM1") \
    X(ErrorCountRam2, "Device1_Process0_Parameters_RAM_Test_ErrorCountRAM2") \
    X(ErrorCountRam3, "Device1_Process0_Parameters_RAM_Test_ErrorCountRAM3") \
    X(ImageCountRam0, "Device1_Process0_Parameters_RAM_Test_ImageCountRAM0") \
    X(ImageCountRam1, "Device1_Process0_Parameters_RAM_Test_ImageCountRAM1") \
    X(ImageCountRam2, "Device1_Process0_Parameters_RAM_Test_ImageCountRAM2") \
    X(ImageCountRam3, "Device1_Process0_Parameters_RAM_Test_ImageCountRAM3") \
    X(InjectErrorRam0, "Device1_Process0_Parameters_RAM_Test_InjectErrorRAM0") \
    X(InjectErrorRam1, "Device1_Process0_Parameters_RAM_Test_InjectErrorRAM1") \
    X(InjectErrorRam2, "Device1_Process0_Parameters_RAM_Test_InjectErrorRAM2") \
    X(InjectErrorRam3, "Device1_Process0_Parameters_RAM_Test_InjectErrorRAM3") \
    X(Gpi, "Device1_Process1_Parameters_IO_GPI") \
    X(Gpo, "Device1_Process1_Parameters_IO_GPO") \
    X(FrontGpo, "Device1_Process1_Parameters_IO_FrontGPO") \
    X(Led0Source, "Device1_Process1_LED_0_Source_Select") \
    X(Led1Source, "Device1_Process1_LED_1_Source_Select") \
    X(Led2Source, "Device1_Process1_LED_2_Source_Select") \
    X(Led3Source, "Device1_Process1_LED_3_Source_Select") \
    X(LedPattern, "Device1_Process1_Parameters_IO_LEDPattern") \
    X(GenerateCallbackEvent, "Device1_Process1_Parameters_Events_GenerateCallbackEvent") \
    X(AppletUid, "Device1_Process0_AppletProperties_AppletUid") \
    X(BuildTime, "Device1_Process0_AppletProperties_BuildTime") \
    X(FpgaTemperature, "Device1_Process0_BoardStatus_FpgaTemperature") \
    X(FpgaVccInt, "Device1_Process0_BoardStatus_FpgaVccInt") \
    X(FpgaVccAux, "Device1_Process0_BoardStatus_FpgaVccAux") \
    X(BoardPower, "Device1_Process0_BoardStatus_BoardPower") \
    X(FpgaDna, "Device1_Process0_BoardStatus_FpgaDNA")
// clang-format on

namespace qoro::nortak {

// Each enumerator's value is its row in the list above, counted from 0: OutputSelect is 0, Width
// 1, Led0Source 36 and FpgaDna 48. nativeIdOf passes this number on as an index into the ids
// resolved at start-up, so the order of the rows is part of the contract and not a matter of
// layout.
enum class Native : std::size_t {
// Takes the first half of each X entry and drops the design name. The macro is undefined again
// right after its one use, so it cannot leak into files that include this header.
#define NORTAK_NATIVE_ENUMERATOR(enumerator, designName) enumerator,
    NORTAK_NATIVE_PARAMETERS(NORTAK_NATIVE_ENUMERATOR)
#undef NORTAK_NATIVE_ENUMERATOR
    Count
};

// The second half of the same entries, expanded from the same list, so that kNativeNames[i]
// belongs to the enumerator of value i. A row added, moved or removed in the list changes both
// sides at once; editing either by hand would pair ids with the wrong names.
inline constexpr const char* kNativeNames[] = {
#define NORTAK_NATIVE_NAME(enumerator, designName) designName,
    NORTAK_NATIVE_PARAMETERS(NORTAK_NATIVE_NAME)
#undef NORTAK_NATIVE_NAME
};

// Counted from the array and not from the enum, which gives the assertion below two independent
// numbers to compare.
inline constexpr std::size_t kNativeCount = sizeof(kNativeNames) / sizeof(kNativeNames[0]);
static_assert(kNativeCount == static_cast<std::size_t>(Native::Count));
// Pins the number itself: a row added to or dropped from the list stops the build here until the
// count is changed on purpose.
static_assert(kNativeCount == 49, "Nortak binds 49 native parameters");

// The native that follows another in the table (for the LED sources,
// written as a run of four).
constexpr Native nativeAfter(Native native, std::size_t steps) {
    // Plain arithmetic on the row number, without a check against Count. From Led0Source (36),
    // steps 0 to 3 give Led0Source to Led3Source (39), while step 4 would already name LedPattern
    // (40). The four LED rows must therefore stay adjacent and in order, and the caller must keep
    // its steps within the run.
    return static_cast<Native>(static_cast<std::size_t>(native) + steps);
}

} // namespace qoro::nortak
