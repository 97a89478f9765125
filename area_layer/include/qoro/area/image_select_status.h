// The image selector (FG_IMG_SELECT_PERIOD, FG_IMG_SELECT: one frame of
// every period passes, the phase picks which) and the read-only status
// values FG_CAMSTATUS, FG_CAMSTATUS_EXTENDED, FG_FILLLEVEL, FG_OVERFLOW and
// FG_DIGIO_INPUT, read from the design and the runtime on every call.
#pragma once

#include <cstdint>

#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class ImageSelectNative {
    PeriodDivisor,
    PhaseNumber,
    OverflowOccurred,
    FillLevel,
    TriggerInputStatus,
    Count
};

inline constexpr NativeRoleNames<ImageSelectNative> kImageSelectNativeNames = {{
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",
    "Device1_Process1_Trigger_TriggerInput_InputStatus_Status",
}};

class ImageSelectStatus {
public:
    static constexpr int32_t kMaximumPeriod = 256;
    // Bits of the extended camera status this feature composes.
    static constexpr uint32_t kPixelClockBit = 1u << 0;
    static constexpr unsigned kOverflowShift = 5;
    static constexpr unsigned kFillClassShift = 6;
    static constexpr uint32_t kOverflowBit = 1u << kOverflowShift;
    static constexpr uint32_t kFillClassBits = 3u << kFillClassShift;
    static constexpr uint32_t kOverflowFillLevel = 100;

    ImageSelectStatus(FgWevWrapperCommon& applet, ImageSelectShadows& shadow,
                      const SimulatorShadows& simulator)
        : applet_(applet), shadow_(shadow), simulator_(simulator) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<ImageSelectNative>& roles) { natives.bind(applet_, roles); }

    void setImageSelectPeriod(int32_t period, bool throwOnError);
    void setImageSelect(int32_t phase, bool throwOnError);
    // The selector's rules (the records name them): the period and the
    // phase in their ranges, and the phase below the period as it stands.
    CheckResult imageSelectPeriodRange(int32_t period) const;
    CheckResult imageSelectPeriodRule(int32_t period) const;
    CheckResult imageSelectRange(int32_t phase) const;
    CheckResult imageSelectRule(int32_t phase) const;

    void getImageSelectPeriod(void* out) const;
    void getImageSelect(void* out) const;

    void getFillLevel(void* out);
    void getCamStatusExtended(void* out);
    void getCamStatus(void* out);
    void getOverflow(void* out);
    void getDigitalInput(void* out);

    // The fill-level class (0 to 3) of a fill level in percent.
    static uint32_t fillLevelClass(uint32_t fillLevel);

    NativeBinding<ImageSelectNative> natives;

private:
    uint32_t fillLevel();
    uint32_t camStatusExtended();
    void readInto(ImageSelectNative role, void* out);

    FgWevWrapperCommon& applet_;
    ImageSelectShadows& shadow_;
    const SimulatorShadows& simulator_;
};

} // namespace qoro::area
