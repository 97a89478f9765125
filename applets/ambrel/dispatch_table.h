// Ambrel's get and set dispatch: one row per standard id it answers,
// sorted by id. A row names the handler of the feature that owns the
// parameter (the value kind follows from the setter), a read-only getter
// with its value kind, an id the host runtime answers itself, or the
// description query. An id without a row answers -2070.
#pragma once

#include "ambrel/ambrel_applet.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::ambrel {

namespace rows {
using A = FgWevWrapperImpl;
using area::ImageFormat;
using area::ImageSelectStatus;
using area::TriggerModes;
using area::TriggerTiming;
} // namespace rows

inline constexpr DispatchRow<FgWevWrapperImpl> kDispatchTable[] = {
    // clang-format off
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerFramesPerSecond, &rows::TriggerTiming::getTriggerFramesPerSecond>(FG_TRIGGER_FRAMESPERSECOND),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setWidth, &rows::ImageFormat::getWidth>(FG_WIDTH),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setHeight, &rows::ImageFormat::getHeight>(FG_HEIGHT),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setXOffset, &rows::ImageFormat::getXOffset>(FG_XOFFSET),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setYOffset, &rows::ImageFormat::getYOffset>(FG_YOFFSET),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setTimeout, &rows::ImageFormat::getTimeout>(FG_TIMEOUT),
    hostAnsweredRow<rows::A>(FG_APC_STOP_TIMEOUT),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setFormat, &rows::ImageFormat::getFormat>(FG_FORMAT),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getCamStatus>(FG_CAMSTATUS, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getCamStatusExtended>(FG_CAMSTATUS_EXTENDED, ValueKind::Int),
    hostAnsweredRow<rows::A>(FG_NR_OF_DMAS),
    hostAnsweredRow<rows::A>(FG_NR_OF_CAMS),
    hostAnsweredRow<rows::A>(FG_NR_OF_PROCESSES),
    hostAnsweredRow<rows::A>(FG_DMA_PORT),
    hostAnsweredRow<rows::A>(FG_CAM_PORT),
    readOnlyRow<rows::A, &rows::A::image, &rows::ImageFormat::getPixelDepth>(FG_PIXELDEPTH, ValueKind::Int),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setBitAlignment, &rows::ImageFormat::getBitAlignment>(FG_BITALIGNMENT),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setUseDval, &rows::ImageFormat::getUseDval>(FG_USEDVAL),
    hostAnsweredRow<rows::A>(FG_TRANSFER_LEN),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInSrc, &rows::TriggerModes::getTriggerInSrc>(FG_TRIGGERIN_SRC),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInPolarity, &rows::TriggerModes::getTriggerInPolarity>(FG_TRIGGERIN_POLARITY),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setSendSoftwareTrigger, &rows::TriggerModes::getSendSoftwareTrigger>(FG_SENDSOFTWARETRIGGER),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getSoftwareTriggerQueueFillLevel>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, ValueKind::Int),
    handlerRow<rows::A, &rows::A::image, &rows::ImageFormat::setCameraLinkCamType, &rows::ImageFormat::getCameraLinkCamType>(FG_CAMERA_LINK_CAMTYPE),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getDigitalInput>(FG_DIGIO_INPUT, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getAppletId>(FG_APPLET_ID, ValueKind::Text),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getAppletBuildTime>(FG_APPLET_BUILD_TIME, ValueKind::Text),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getAppletVersion>(FG_APPLET_VERSION, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getAppletRevision>(FG_APPLET_REVISION, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getDmaStatus>(FG_DMASTATUS, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getHapFile>(FG_HAP_FILE, ValueKind::Text),
    descriptionQueryRow<rows::A>(kDescriptionQueryId),
    handlerRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::setImageSelectPeriod, &rows::ImageSelectStatus::getImageSelectPeriod>(FG_IMG_SELECT_PERIOD),
    handlerRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::setImageSelect, &rows::ImageSelectStatus::getImageSelect>(FG_IMG_SELECT),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getSoftwareTriggerIsBusy>(FG_SOFTWARETRIGGER_IS_BUSY, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getFillLevel>(FG_FILLLEVEL, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getOverflow>(FG_OVERFLOW, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setAreaTriggerMode, &rows::TriggerModes::getAreaTriggerMode>(FG_AREATRIGGERMODE),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerState, &rows::TriggerModes::getTriggerState>(FG_TRIGGERSTATE),
    readOnlyRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::getTriggerExceededPeriodLimits>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, ValueKind::Int),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerExceededPeriodLimitsClear, &rows::TriggerTiming::getTriggerExceededPeriodLimitsClear>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInDebounce, &rows::TriggerModes::getTriggerInDebounce>(FG_TRIGGERIN_DEBOUNCE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerInDownscale, &rows::TriggerTiming::getTriggerInDownscale>(FG_TRIGGERIN_DOWNSCALE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerInDownscalePhase, &rows::TriggerTiming::getTriggerInDownscalePhase>(FG_TRIGGERIN_DOWNSCALE_PHASE),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getTriggerInStatsPulseCount>(FG_TRIGGERIN_STATS_PULSECOUNT, ValueKind::Int),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInStatsPulseCountClear, &rows::TriggerModes::getTriggerInStatsPulseCountClear>(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getTriggerInStatsFrequency>(FG_TRIGGERIN_STATS_FREQUENCY, ValueKind::Double),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getTriggerInStatsMinFrequency>(FG_TRIGGERIN_STATS_MINFREQUENCY, ValueKind::Double),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getTriggerInStatsMaxFrequency>(FG_TRIGGERIN_STATS_MAXFREQUENCY, ValueKind::Double),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInStatsMinMaxFrequencyClear, &rows::TriggerModes::getTriggerInStatsMinMaxFrequencyClear>(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerMultiplyPulses, &rows::TriggerTiming::getTriggerMultiplyPulses>(FG_TRIGGER_MULTIPLY_PULSES),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerQueueMode, &rows::TriggerTiming::getTriggerQueueMode>(FG_TRIGGERQUEUE_MODE),
    readOnlyRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::getTriggerQueueFillLevel>(FG_TRIGGERQUEUE_FILLLEVEL, ValueKind::Int),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen0Downscale, &rows::TriggerTiming::getTriggerPulseFormGen0Downscale>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen0DownscalePhase, &rows::TriggerTiming::getTriggerPulseFormGen0DownscalePhase>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen0Delay, &rows::TriggerTiming::getTriggerPulseFormGen0Delay>(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen0Width, &rows::TriggerTiming::getTriggerPulseFormGen0Width>(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen1Downscale, &rows::TriggerTiming::getTriggerPulseFormGen1Downscale>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen1DownscalePhase, &rows::TriggerTiming::getTriggerPulseFormGen1DownscalePhase>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen1Delay, &rows::TriggerTiming::getTriggerPulseFormGen1Delay>(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen1Width, &rows::TriggerTiming::getTriggerPulseFormGen1Width>(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen2Downscale, &rows::TriggerTiming::getTriggerPulseFormGen2Downscale>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen2DownscalePhase, &rows::TriggerTiming::getTriggerPulseFormGen2DownscalePhase>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen2Delay, &rows::TriggerTiming::getTriggerPulseFormGen2Delay>(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen2Width, &rows::TriggerTiming::getTriggerPulseFormGen2Width>(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen3Downscale, &rows::TriggerTiming::getTriggerPulseFormGen3Downscale>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen3DownscalePhase, &rows::TriggerTiming::getTriggerPulseFormGen3DownscalePhase>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen3Delay, &rows::TriggerTiming::getTriggerPulseFormGen3Delay>(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    handlerRow<rows::A, &rows::A::triggerTiming, &rows::TriggerTiming::setTriggerPulseFormGen3Width, &rows::TriggerTiming::getTriggerPulseFormGen3Width>(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect0, &rows::TriggerModes::getTriggerOutSelect0>(FG_TRIGGEROUT_SELECT0),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect1, &rows::TriggerModes::getTriggerOutSelect1>(FG_TRIGGEROUT_SELECT1),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect2, &rows::TriggerModes::getTriggerOutSelect2>(FG_TRIGGEROUT_SELECT2),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect3, &rows::TriggerModes::getTriggerOutSelect3>(FG_TRIGGEROUT_SELECT3),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutStatsSource, &rows::TriggerModes::getTriggerOutStatsSource>(FG_TRIGGEROUT_STATS_SOURCE),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getTriggerOutStatsPulseCount>(FG_TRIGGEROUT_STATS_PULSECOUNT, ValueKind::Int),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutStatsPulseCountClear, &rows::TriggerModes::getTriggerOutStatsPulseCountClear>(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerInBypassSrc, &rows::TriggerModes::getTriggerInBypassSrc>(FG_TRIGGERIN_BYPASS_SRC),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect4, &rows::TriggerModes::getTriggerOutSelect4>(FG_TRIGGEROUT_SELECT4),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect5, &rows::TriggerModes::getTriggerOutSelect5>(FG_TRIGGEROUT_SELECT5),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect6, &rows::TriggerModes::getTriggerOutSelect6>(FG_TRIGGEROUT_SELECT6),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerOutSelect7, &rows::TriggerModes::getTriggerOutSelect7>(FG_TRIGGEROUT_SELECT7),
    readOnlyRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::getMissingCameraFrameResponse>(FG_MISSING_CAMERA_FRAME_RESPONSE, ValueKind::Int),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setMissingCameraFrameResponseClear, &rows::TriggerModes::getMissingCameraFrameResponseClear>(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerCcSelect0, &rows::TriggerModes::getTriggerCcSelect0>(FG_TRIGGERCC_SELECT0),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerCcSelect1, &rows::TriggerModes::getTriggerCcSelect1>(FG_TRIGGERCC_SELECT1),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerCcSelect2, &rows::TriggerModes::getTriggerCcSelect2>(FG_TRIGGERCC_SELECT2),
    handlerRow<rows::A, &rows::A::triggerModes, &rows::TriggerModes::setTriggerCcSelect3, &rows::TriggerModes::getTriggerCcSelect3>(FG_TRIGGERCC_SELECT3),
    // clang-format on
};

static_assert(isSortedById(kDispatchTable), "dispatch rows must be sorted by id, each id once");

} // namespace qoro::ambrel
