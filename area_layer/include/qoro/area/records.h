// The area layer's records, collected by family: every standard parameter
// the area-scan applets share stands once, as a record in the file of its
// feature (qoro/area/<feature>_records.h); here the framework's shared data
// the area features answer (the timeout, the camera status, the buffer fill
// level and overflow, the output format), bound to their handlers, and the
// sets an applet takes:
//   kRecords        the records of the features every area-scan applet has;
//   kColourRecords  the colour applets' format and white balance's gains;
//   kGrayRecords    the gray applets' format, noise filter and gray table.
// An applet searches its own set first, then its family's, then kRecords
// and common::kRecords (RecordSets in qoro/framework/parameter_record.h).
#pragma once

#include "qoro/area/bayer_white_balance_records.h"
#include "qoro/area/camera_simulator_records.h"
#include "qoro/area/gray_processing_records.h"
#include "qoro/area/image_format_records.h"
#include "qoro/area/image_select_records.h"
#include "qoro/area/lut_records.h"
#include "qoro/area/shading_records.h"
#include "qoro/area/trigger_records.h"
#include "qoro/common/records.h"

namespace qoro::area {

// ----- the framework's shared data, bound to the area features ------------

inline constexpr auto kTimeout = common::kTimeout.withHandler(
    handler<&ImageFormat::setTimeout, &ImageFormat::getTimeout, &ImageFormat::timeoutRange>, keeps<&ImageShadows::timeout>);
inline constexpr auto kCamStatus = common::kCamStatus.withHandler(getter<&ImageSelectStatus::getCamStatus>);
inline constexpr auto kCamStatusExtended =
    common::kCamStatusExtended.withHandler(getter<&ImageSelectStatus::getCamStatusExtended>);
inline constexpr auto kFillLevel = common::kFillLevel.withHandler(getter<&ImageSelectStatus::getFillLevel>);
inline constexpr auto kOverflow = common::kOverflow.withHandler(getter<&ImageSelectStatus::getOverflow>);

// The output format: the framework's node, saved and loaded; the colour
// applets' with the colour entries, starting at FG_COL24.
inline constexpr auto kColourFormat =
    common::kFormat
        .with({.node = {.entries = kColourFormatTable},
               .key = KeyLoad::StoredThenSet,
               .start = {.value = enumValue(kColourFormatTable, "FG_COL24")}})
        .withHandler(handler<&ImageFormat::setFormat, &ImageFormat::getFormat, &ImageFormat::formatRange>, keeps<&ImageShadows::format>);
inline constexpr auto kGrayFormat =
    common::kFormat.with({.key = KeyLoad::StoredThenSet})
        .withHandler(handler<&GrayProcessing::setFormat, &GrayProcessing::getFormat, &GrayProcessing::formatRange>, keeps<&ImageShadows::format>);

// ----- the sets -----------------------------------------------------------

inline constexpr auto kRecords = recordSet(
    kCameraLinkCamType, kUseDval, kWidth, kHeight, kXOffset, kYOffset, kBitAlignment, kPixelDepth,
    kImageSelectPeriod, kImageSelect, kDigIoInput, kCameraSimulatorEnable, kCameraSimulatorWidth,
    kCameraSimulatorLineGap, kCameraSimulatorHeight, kCameraSimulatorFrameGap, kCameraSimulatorPattern,
    kCameraSimulatorPatternOffset, kCameraSimulatorRoll, kCameraSimulatorSelectMode,
    kCameraSimulatorPixelFrequency, kCameraSimulatorLineRate, kCameraSimulatorFrameRate,
    kCameraSimulatorTriggerMode, kCameraSimulatorActive, kCameraSimulatorPassive, kLutType,
    kLutImplementationType, kLutInBits, kLutOutBits, kLutValueRed, kLutValueGreen, kLutValueBlue,
    kLutCustomFile, kLutSaveFile, kProcessingOffset, kProcessingGain, kProcessingGamma, kProcessingInvert,
    kAreaTriggerMode, kTriggerState, kTriggerFramesPerSecond, kTriggerExceededPeriodLimits,
    kTriggerExceededPeriodLimitsClear, kTriggerInDebounce, kTriggerInSrc, kTriggerInPolarity,
    kTriggerInDownscale, kTriggerInDownscalePhase, kTriggerInBypassSrc, kSendSoftwareTrigger,
    kSoftwareTriggerIsBusy, kSoftwareTriggerQueueFillLevel, kTriggerInStatsPulseCount,
    kTriggerInStatsPulseCountClear, kTriggerInStatsFrequency, kTriggerInStatsMinFrequency,
    kTriggerInStatsMaxFrequency, kTriggerInStatsMinMaxFrequencyClear, kTriggerMultiplyPulses,
    kTriggerQueueMode, kTriggerQueueFillLevel, kTriggerPulseFormGen0Downscale,
    kTriggerPulseFormGen0DownscalePhase, kTriggerPulseFormGen0Delay, kTriggerPulseFormGen0Width,
    kTriggerPulseFormGen1Downscale, kTriggerPulseFormGen1DownscalePhase, kTriggerPulseFormGen1Delay,
    kTriggerPulseFormGen1Width, kTriggerPulseFormGen2Downscale, kTriggerPulseFormGen2DownscalePhase,
    kTriggerPulseFormGen2Delay, kTriggerPulseFormGen2Width, kTriggerPulseFormGen3Downscale,
    kTriggerPulseFormGen3DownscalePhase, kTriggerPulseFormGen3Delay, kTriggerPulseFormGen3Width,
    kTriggerCcSelect0, kTriggerCcSelect1, kTriggerCcSelect2, kTriggerCcSelect3, kTriggerOutSelect0,
    kTriggerOutSelect1, kTriggerOutSelect2, kTriggerOutSelect3, kTriggerOutSelect4, kTriggerOutSelect5,
    kTriggerOutSelect6, kTriggerOutSelect7, kTriggerOutStatsSource, kTriggerOutStatsPulseCount,
    kTriggerOutStatsPulseCountClear, kMissingCameraFrameResponse, kMissingCameraFrameResponseClear,
    kShadingEnable, kShadingBlackFileName, kShadingGrayFileName, kShadingGainCorrectionMode,
    kShadingGainNormalizationValue, kShadingApplySettings, kTimeout, kCamStatus, kCamStatusExtended,
    kFillLevel, kOverflow);

inline constexpr auto kColourRecords = recordSet(kColourFormat, kScalingFactorGreen, kScalingFactorRed, kScalingFactorBlue);

inline constexpr auto kGrayRecords = recordSet(kGrayFormat, kNoiseFilter, kLutValue);

} // namespace qoro::area
