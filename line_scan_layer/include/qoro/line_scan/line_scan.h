// The line-scan parameter layer: line trigger and ExSync, shaft encoder,
// image-trigger input, flash and software trigger, mirroring, CC
// selection and digital output. It is bound to an applet's own shadow
// groups and native ids the way the area layer's features are, and is
// shared by the line-scan applets; each applet keeps its own class and
// tables, and its dispatch rows name the setters below.
//
// Most setters only check, store and write through a mapping: they are the
// rows of kMappedSettings. The line trigger mode and the encoder switch
// change description nodes as well and are written out here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/enum_tables.h"
#include "qoro/line_scan/mapped_setting.h"
#include "qoro/line_scan/shadows.h"

namespace qoro::line_scan {

enum class LineScanNative {
    LineTriggerMode,
    ExsyncEnable,
    LineTrgInSourceA,
    LineTrgInPolarity,
    LineTrgDebouncingTime,
    LineTrgDownscaler,
    LineTrgPhase,
    ExsyncPeriod,
    ExsyncExposure,
    ExsyncPolarity,
    Exsync2Delay,
    EncoderABMode,
    LineTrgInSourceB,
    EncoderABLead,
    EncoderCompensation,
    EncoderCompensationCount,
    ImgTriggerEnable,
    FlashEnable,
    ImgTrgInSource,
    ImgTrgInPolarity,
    ImgTrgDelay,
    ImgTrgDebouncingTime,
    FlashPolarity,
    FlashDelay,
    SoftwareTrgPulse,
    SoftwareTrgInput,
    MirrorEnable,
    SetOut3,
    SetOut7,
    Cc1Output,
    Cc2Output,
    Cc3Output,
    Cc4Output,
    ImgTrgIsBusy,
    Count
};

// The design names of the roles (those of the line-scan designs).
inline constexpr NativeRoleNames<LineScanNative> kLineScanNativeNames = {{
    "Device1_Process0_Trigger_Trigger_LineTriggerMode",
    "Device1_Process0_Trigger_Trigger_ExsyncEnable",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceA",
    "Device1_Process0_Trigger_Trigger_LineTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_LineTrgDownscaler",
    "Device1_Process0_Trigger_Trigger_LineTrgPhase",
    "Device1_Process0_Trigger_Trigger_ExsyncPeriod",
    "Device1_Process0_Trigger_Trigger_ExsyncExposure",
    "Device1_Process0_Trigger_Trigger_ExsyncPolarity",
    "Device1_Process0_Trigger_Trigger_Exsync2Delay",
    "Device1_Process0_Trigger_Trigger_EncoderABMode",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceB",
    "Device1_Process0_Trigger_Trigger_EncoderABLead",
    "Device1_Process0_Trigger_Trigger_EncoderCompensation",
    "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    "Device1_Process0_Trigger_Trigger_ImgTriggerEnable",
    "Device1_Process0_Trigger_Trigger_FlashEnable",
    "Device1_Process0_Trigger_Trigger_ImgTrgInSource",
    "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_ImgTrgDelay",
    "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_FlashPolarity",
    "Device1_Process0_Trigger_Trigger_FlashDelay",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgInput",
    "Device1_Process0_LineMirrorX_Enable_SelectSource",
    "Device1_Process1_Trigger_SetOut3_Mode",
    "Device1_Process1_Trigger_SetOut7_Mode",
    "Device1_Process0_Trigger_Trigger_CC1output",
    "Device1_Process0_Trigger_Trigger_CC2output",
    "Device1_Process0_Trigger_Trigger_CC3output",
    "Device1_Process0_Trigger_Trigger_CC4output",
    "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy",
}};

// Time limits, whole multiples of the design's 0.008 us step.
inline constexpr double kTimeStep = 0.008;
inline constexpr double kDebouncingMaximum = 30.0;          // 3750 steps
inline constexpr double kPeriodMinimum = 0.512;             // 2^6 steps
inline constexpr double kPeriodMaximum = 2097.144;          // 2^18 - 1 steps
inline constexpr double kExposureMinimum = 0.512;
inline constexpr double kExposureMaximum = 1048.568;        // 2^17 - 1 steps
inline constexpr double kDelayMaximum = 1048.568;
inline constexpr double kCompensationCountMaximum = 0xFFFFF;

using LineScanSetting = MappedSetting<LineScanNative>;


// clang-format off
inline constexpr LineScanSetting kMappedSettings[] = {
    {FG_EXSYNCON,              kOnOffTable,              0, 0, Mapping::Identity,   LineScanNative::ExsyncEnable, LineScanNative::Count},
    {FG_LINETRIGGERINSRC,      kTriggerInputSourceTable, 0, 0, Mapping::LineSource, LineScanNative::LineTrgInSourceA, LineScanNative::Count},
    {FG_LINETRIGGERINPOLARITY, kInputPolarityTable,      0, 0, Mapping::Identity,   LineScanNative::LineTrgInPolarity, LineScanNative::Count},
    {FG_LINETRIGGERDEBOUNCING, {}, kTimeStep, kDebouncingMaximum, Mapping::Identity, LineScanNative::LineTrgDebouncingTime, LineScanNative::Count},
    {FG_LINE_DOWNSCALE,        {}, 1, 255,               Mapping::Identity,         LineScanNative::LineTrgDownscaler, LineScanNative::Count},
    {FG_LINE_DOWNSCALEINIT,    {}, 1, 255,               Mapping::Identity,         LineScanNative::LineTrgPhase, LineScanNative::Count},
    {FG_EXSYNCPOLARITY,        kLowHighTable,            0, 0, Mapping::Inverted,   LineScanNative::ExsyncPolarity, LineScanNative::Count},
    {FG_LINETRIGGERDELAY,      {}, 0, kDelayMaximum,     Mapping::Identity,         LineScanNative::Exsync2Delay, LineScanNative::Count},
    {FG_SHAFTENCODERINSRC,     kTriggerInputSourceTable, 0, 0, Mapping::LineSource, LineScanNative::LineTrgInSourceB, LineScanNative::Count},
    {FG_SHAFTENCODERLEADING,   kShaftEncoderLeadingTable, 0, 0, Mapping::Identity,  LineScanNative::EncoderABLead, LineScanNative::Count},
    {FG_SHAFTENCODER_COMPENSATION_ENABLE, kOnOffTable,   0, 0, Mapping::Identity,   LineScanNative::EncoderCompensation, LineScanNative::Count},
    {FG_SHAFTENCODER_COMPENSATION_COUNT, {}, 0, kCompensationCountMaximum, Mapping::Identity, LineScanNative::EncoderCompensationCount, LineScanNative::Count},
    {FG_IMGTRIGGERON,          kOnOffTable,              0, 0, Mapping::Identity,   LineScanNative::ImgTriggerEnable, LineScanNative::Count},
    {FG_FLASHON,               kOnOffTable,              0, 0, Mapping::Identity,   LineScanNative::FlashEnable, LineScanNative::Count},
    {FG_IMGTRIGGERINSRC,       kImageTriggerSourceTable, 0, 0, Mapping::ImageSource, LineScanNative::ImgTrgInSource, LineScanNative::Count},
    {FG_IMGTRIGGERINPOLARITY,  kInputPolarityTable,      0, 0, Mapping::Identity,   LineScanNative::ImgTrgInPolarity, LineScanNative::Count},
    {FG_IMGTRIGGERGATEDELAY,   {}, 0, 65535,             Mapping::Identity,         LineScanNative::ImgTrgDelay, LineScanNative::Count},
    {FG_IMGTRIGGERDEBOUNCING,  {}, kTimeStep, kDebouncingMaximum, Mapping::Identity, LineScanNative::ImgTrgDebouncingTime, LineScanNative::Count},
    {FG_FLASH_POLARITY,        kLowHighTable,            0, 0, Mapping::Inverted,   LineScanNative::FlashPolarity, LineScanNative::Count},
    {FG_STROBEPULSEDELAY,      {}, 0, 65535,             Mapping::Identity,         LineScanNative::FlashDelay, LineScanNative::Count},
    // An action: every accepted set writes the pulse again.
    {FG_SENDSOFTWARETRIGGER,   area::kApplyTable,        0, 0, Mapping::Identity,   LineScanNative::SoftwareTrgPulse, LineScanNative::Count},
    // The level is not inverted.
    {FG_SETSOFTWARETRIGGER,    kLowHighTable,            0, 0, Mapping::Identity,   LineScanNative::SoftwareTrgInput, LineScanNative::Count},
    {FG_REVERSE_X,             kFalseTrueTable,          0, 0, Mapping::Identity,   LineScanNative::MirrorEnable, LineScanNative::Count},
    {FG_DIGIO_OUTPUT,          {}, 0, 3,                 Mapping::TwoBits,          LineScanNative::SetOut3, LineScanNative::SetOut7},
    {FG_CCSEL0,                kCcSignalTable,           0, 0, Mapping::CcSignal,   LineScanNative::Cc1Output, LineScanNative::Count},
    {FG_CCSEL1,                kCcSignalTable,           0, 0, Mapping::CcSignal,   LineScanNative::Cc2Output, LineScanNative::Count},
    {FG_CCSEL2,                kCcSignalTable,           0, 0, Mapping::CcSignal,   LineScanNative::Cc3Output, LineScanNative::Count},
    {FG_CCSEL3,                kCcSignalTable,           0, 0, Mapping::CcSignal,   LineScanNative::Cc4Output, LineScanNative::Count},
};
// clang-format on

// Line trigger modes: the native code and the access they give the line
// input (and, with the encoder on, the encoder) parameters.
struct LineTriggerModeRow {
    int32_t mode;
    uint32_t nativeCode;
    int32_t access;
    bool boardGeneratesPeriod;
};
inline constexpr LineTriggerModeRow kLineTriggerModes[] = {
    {1, 0, 1, true},   // GRABBER_CONTROLLED
    {2, 1, 7, false},  // ASYNC_TRIGGER
    {6, 2, 1, true},   // GRABBER_CONTROLLED_GATED
    {5, 3, 7, false},  // ASYNC_GATED
};

// The nodes whose access the line trigger mode sets, in order; the encoder
// nodes follow only while the encoder is on.
inline constexpr int32_t kLineInputNodes[] = {FG_LINETRIGGERINSRC, FG_LINETRIGGERINPOLARITY,
                                              FG_LINETRIGGERDEBOUNCING, FG_LINE_DOWNSCALE,
                                              FG_LINE_DOWNSCALEINIT, FG_SHAFTENCODERON};
inline constexpr int32_t kEncoderNodes[] = {FG_SHAFTENCODERMODE, FG_SHAFTENCODERINSRC, FG_SHAFTENCODERLEADING,
                                            FG_SHAFTENCODER_COMPENSATION_ENABLE,
                                            FG_SHAFTENCODER_COMPENSATION_COUNT};

class LineScan {
public:
    LineScan(FgWevWrapperCommon& applet, LineTriggerShadows& line, ShaftEncoderShadows& encoder)
        : applet_(applet), line_(line), encoder_(encoder) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<LineScanNative>& roles) { natives.bind(applet_, roles); }

    // One row of kMappedSettings over the shadow member it keeps.
    template <class T>
    void setMapped(const LineScanSetting& row, T& shadow, T value, bool throwOnError) {
        applySetting(applet_, row, [this](LineScanNative role) { return natives.id(role); }, shadow, value,
                     throwOnError);
    }

    void setLineTriggerMode(int32_t mode, bool throwOnError);
    void setLinePeriode(double period, bool throwOnError);
    void setLineExposure(double exposure, bool throwOnError);
    // The published maximum of the exposure; never fails.
    void updateLineExposureMaximum() const noexcept;
    // The exposure's upper bound for the stored mode and period.
    double exposureLimit() const noexcept;

    void setShaftEncoderOn(int32_t on, bool throwOnError);
    void setShaftEncoderMode(int32_t mode, bool throwOnError);

    NativeBinding<LineScanNative> natives;

private:
    FgWevWrapperCommon& applet_;
    LineTriggerShadows& line_;
    ShaftEncoderShadows& encoder_;
};

} // namespace qoro::line_scan
