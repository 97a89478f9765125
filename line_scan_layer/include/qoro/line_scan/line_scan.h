// The line-scan parameter layer: line trigger and ExSync, shaft encoder,
// image-trigger input, flash and software trigger, mirroring, CC
// selection and digital output. It is bound to an applet's own shadow
// groups and native ids the way the area layer's features are, and is
// shared by the line-scan applets; each applet keeps its own class and
// tables, and its dispatch rows name the setters below.
//
// Most setters only check, store and write by a fixed rule: their records
// (records.h) name the area layer's setter-row handler form, whose rows
// this class runs by setByRow. The line trigger mode and the encoder
// switch change description nodes as well and are written out here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/setter_rows.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/enum_tables.h"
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
inline constexpr uint32_t kCompensationCountMaximum = 0xFFFFF;  // a 20-bit counter

// The design's codes of the values that it does not take as they are.
// Polarities of ExSync and flash: inverted.
inline constexpr area::NativeCode kInvertedCodes[] = {{0, 1}, {1, 0}};
// Trigger inputs 0-3 and 4-7: code 4 is the software trigger's, so the
// inputs from 4 on take the codes from 5 on.
inline constexpr area::NativeCode kLineSourceCodes[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8},
};
// The image trigger's inputs as the line trigger's, and the software
// trigger (-1) with its own code 4.
inline constexpr area::NativeCode kImageSourceCodes[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {-1, 4},
};
// CC signal -> output code; code 6 is never written.
inline constexpr area::NativeCode kCcSignalCodes[] = {
    {0, 0}, {6, 1}, {1, 2}, {7, 3}, {2, 4}, {8, 5}, {4, 7}, {5, 8},
};

static_assert(static_cast<int>(LineScanNative::SetOut7) == static_cast<int>(LineScanNative::SetOut3) + 1,
              "the digital output's bits go to outputs 3 and 7 in role order");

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

    // One setting's row over the shadow member it keeps.
    template <class T>
    void setByRow(const area::SetterRow<LineScanNative>& row, Kept<T>& shadow, T value, bool throwOnError) {
        area::applySetterRow(applet_, row, [this](LineScanNative role) { return natives.id(role); }, shadow, value,
                             throwOnError);
    }

    void setLineTriggerMode(int32_t mode, bool throwOnError);
    void setLinePeriode(double period, bool throwOnError);
    void setLineExposure(double exposure, bool throwOnError);
    // The published maximum of the exposure; never fails.
    void updateLineExposureMaximum() const noexcept;
    // The exposure's upper bound for a line trigger mode and period.
    static double exposureLimit(int32_t mode, double period) noexcept;

    void setShaftEncoderOn(int32_t on, bool throwOnError);
    void setShaftEncoderMode(int32_t mode, bool throwOnError);

    // The rules (the records name them): each value's own range; the
    // exposure's whole rule and limits, against the line trigger mode and
    // the period as they stand (Kept::partner).
    area::CheckResult lineTriggerModeRange(int32_t mode) const;
    area::CheckResult linePeriodeRange(double period) const;
    area::CheckResult lineExposureRange(double exposure) const;
    area::CheckResult lineExposureRule(double exposure) const;
    bool lineExposureLimits(double& minimum, double& maximum) const;
    area::CheckResult shaftEncoderOnRange(int32_t on) const;
    area::CheckResult shaftEncoderModeRange(int32_t mode) const;

    // The kept values.
    void getLineTriggerMode(void* out) const { getCached(line_.lineTriggerMode.answer(), out); }
    void getLinePeriode(void* out) const { getCached(line_.linePeriode.answer(), out); }
    void getLineExposure(void* out) const { getCached(line_.lineExposure.answer(), out); }
    void getShaftEncoderOn(void* out) const { getCached(encoder_.shaftEncoderOn.answer(), out); }
    void getShaftEncoderMode(void* out) const { getCached(encoder_.shaftEncoderMode.answer(), out); }
    // The design's current values.
    void getCompensationCount(void* out) const { readDesign(LineScanNative::EncoderCompensationCount, out); }
    void getImgTriggerIsBusy(void* out) const { readDesign(LineScanNative::ImgTrgIsBusy, out); }

    NativeBinding<LineScanNative> natives;

private:
    void readDesign(LineScanNative role, void* out) const {
        if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
        readNativeId(applet_, natives.id(role), out, FG_VALUE_TYPE_UINT32);
    }

    FgWevWrapperCommon& applet_;
    LineTriggerShadows& line_;
    ShaftEncoderShadows& encoder_;
};

} // namespace qoro::line_scan
