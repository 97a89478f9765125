// Ambrel's get and set dispatch: one row per standard id it answers,
// sorted by id. A row names the handler of the feature that owns the
// parameter (a handler row's value kind follows from its setter), a
// read-only getter with its value kind, an id the host runtime answers
// itself, or the description query. An id without a row answers -2070.
#pragma once

#include "ambrel/ambrel_applet.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::ambrel {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Sim = area::CameraSimulator;
using Bay = area::BayerWhiteBalance;
using Sel = area::ImageSelectStatus;
using Tim = area::TriggerTiming;
using Mod = area::TriggerModes;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerFramesPerSecond, &Tim::getTriggerFramesPerSecond>(FG_TRIGGER_FRAMESPERSECOND),
    handlerRow<A, &A::image, &Img::setWidth, &Img::getWidth>(FG_WIDTH),
    handlerRow<A, &A::image, &Img::setHeight, &Img::getHeight>(FG_HEIGHT),
    handlerRow<A, &A::image, &Img::setXOffset, &Img::getXOffset>(FG_XOFFSET),
    handlerRow<A, &A::image, &Img::setYOffset, &Img::getYOffset>(FG_YOFFSET),
    handlerRow<A, &A::image, &Img::setTimeout, &Img::getTimeout>(FG_TIMEOUT),
    hostAnsweredRow<A>(FG_APC_STOP_TIMEOUT),
    handlerRow<A, &A::image, &Img::setFormat, &Img::getFormat>(FG_FORMAT),
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatus>(FG_CAMSTATUS, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatusExtended>(FG_CAMSTATUS_EXTENDED, ValueKind::Int),
    hostAnsweredRow<A>(FG_NR_OF_DMAS),
    hostAnsweredRow<A>(FG_NR_OF_CAMS),
    hostAnsweredRow<A>(FG_NR_OF_PROCESSES),
    hostAnsweredRow<A>(FG_DMA_PORT),
    hostAnsweredRow<A>(FG_CAM_PORT),
    readOnlyRow<A, &A::image, &Img::getPixelDepth>(FG_PIXELDEPTH, ValueKind::Int),
    handlerRow<A, &A::image, &Img::setBitAlignment, &Img::getBitAlignment>(FG_BITALIGNMENT),
    handlerRow<A, &A::image, &Img::setUseDval, &Img::getUseDval>(FG_USEDVAL),
    hostAnsweredRow<A>(FG_TRANSFER_LEN),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInSrc, &Mod::getTriggerInSrc>(FG_TRIGGERIN_SRC),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInPolarity, &Mod::getTriggerInPolarity>(FG_TRIGGERIN_POLARITY),
    handlerRow<A, &A::triggerModes, &Mod::setSendSoftwareTrigger, &Mod::getSendSoftwareTrigger>(FG_SENDSOFTWARETRIGGER),
    readOnlyRow<A, &A::triggerModes, &Mod::getSoftwareTriggerQueueFillLevel>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, ValueKind::Int),
    handlerRow<A, &A::image, &Img::setCameraLinkCamType, &Img::getCameraLinkCamType>(FG_CAMERA_LINK_CAMTYPE),
    handlerRow<A, &A::bayer, &Bay::setScalingFactorRed, &Bay::getScalingFactorRed>(FG_SCALINGFACTOR_RED),
    handlerRow<A, &A::bayer, &Bay::setScalingFactorBlue, &Bay::getScalingFactorBlue>(FG_SCALINGFACTOR_BLUE),
    handlerRow<A, &A::bayer, &Bay::setBayerInit, &Bay::getBayerInit>(FG_BAYERINIT),
    handlerRow<A, &A::bayer, &Bay::setScalingFactorGreen, &Bay::getScalingFactorGreen>(FG_SCALINGFACTOR_GREEN),
    readOnlyRow<A, &A::imageSelect, &Sel::getDigitalInput>(FG_DIGIO_INPUT, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getAppletId>(FG_APPLET_ID, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getAppletBuildTime>(FG_APPLET_BUILD_TIME, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getAppletVersion>(FG_APPLET_VERSION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getAppletRevision>(FG_APPLET_REVISION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getDmaStatus>(FG_DMASTATUS, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getHapFile>(FG_HAP_FILE, ValueKind::Text),
    descriptionQueryRow<A>(kDescriptionQueryId),
    handlerRow<A, &A::imageSelect, &Sel::setImageSelectPeriod, &Sel::getImageSelectPeriod>(FG_IMG_SELECT_PERIOD),
    handlerRow<A, &A::imageSelect, &Sel::setImageSelect, &Sel::getImageSelect>(FG_IMG_SELECT),
    handlerRow<A, &A::cameraSimulator, &Sim::setEnable, &Sim::getEnable>(FG_CAMERASIMULATOR_ENABLE),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getPassive>(FG_CAMERASIMULATOR_PASSIVE, ValueKind::Int),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getActive>(FG_CAMERASIMULATOR_ACTIVE, ValueKind::Int),
    handlerRow<A, &A::cameraSimulator, &Sim::setWidth, &Sim::getWidth>(FG_CAMERASIMULATOR_WIDTH),
    handlerRow<A, &A::cameraSimulator, &Sim::setLineGap, &Sim::getLineGap>(FG_CAMERASIMULATOR_LINE_GAP),
    handlerRow<A, &A::cameraSimulator, &Sim::setPixelFrequency, &Sim::getPixelFrequency>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    readOnlyRow<A, &A::triggerModes, &Mod::getSoftwareTriggerIsBusy>(FG_SOFTWARETRIGGER_IS_BUSY, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getFillLevel>(FG_FILLLEVEL, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getOverflow>(FG_OVERFLOW, ValueKind::Int),
    handlerRow<A, &A::cameraSimulator, &Sim::setHeight, &Sim::getHeight>(FG_CAMERASIMULATOR_HEIGHT),
    handlerRow<A, &A::cameraSimulator, &Sim::setFrameGap, &Sim::getFrameGap>(FG_CAMERASIMULATOR_FRAME_GAP),
    handlerRow<A, &A::cameraSimulator, &Sim::setPattern, &Sim::getPattern>(FG_CAMERASIMULATOR_PATTERN),
    handlerRow<A, &A::cameraSimulator, &Sim::setRoll, &Sim::getRoll>(FG_CAMERASIMULATOR_ROLL),
    handlerRow<A, &A::cameraSimulator, &Sim::setSelectMode, &Sim::getSelectMode>(FG_CAMERASIMULATOR_SELECT_MODE),
    handlerRow<A, &A::cameraSimulator, &Sim::setLineRate, &Sim::getLineRate>(FG_CAMERASIMULATOR_LINERATE),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64),
    handlerRow<A, &A::cameraSimulator, &Sim::setFrameRate, &Sim::getFrameRate>(FG_CAMERASIMULATOR_FRAMERATE),
    handlerRow<A, &A::cameraSimulator, &Sim::setTriggerMode, &Sim::getTriggerMode>(FG_CAMERASIMULATOR_TRIGGER_MODE),
    handlerRow<A, &A::cameraSimulator, &Sim::setPatternOffset, &Sim::getPatternOffset>(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    handlerRow<A, &A::triggerModes, &Mod::setAreaTriggerMode, &Mod::getAreaTriggerMode>(FG_AREATRIGGERMODE),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerState, &Mod::getTriggerState>(FG_TRIGGERSTATE),
    readOnlyRow<A, &A::triggerTiming, &Tim::getTriggerExceededPeriodLimits>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, ValueKind::Int),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerExceededPeriodLimitsClear, &Tim::getTriggerExceededPeriodLimitsClear>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInDebounce, &Mod::getTriggerInDebounce>(FG_TRIGGERIN_DEBOUNCE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerInDownscale, &Tim::getTriggerInDownscale>(FG_TRIGGERIN_DOWNSCALE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerInDownscalePhase, &Tim::getTriggerInDownscalePhase>(FG_TRIGGERIN_DOWNSCALE_PHASE),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsPulseCount>(FG_TRIGGERIN_STATS_PULSECOUNT, ValueKind::Int),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInStatsPulseCountClear, &Mod::getTriggerInStatsPulseCountClear>(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsFrequency>(FG_TRIGGERIN_STATS_FREQUENCY, ValueKind::Double),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsMinFrequency>(FG_TRIGGERIN_STATS_MINFREQUENCY, ValueKind::Double),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsMaxFrequency>(FG_TRIGGERIN_STATS_MAXFREQUENCY, ValueKind::Double),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInStatsMinMaxFrequencyClear, &Mod::getTriggerInStatsMinMaxFrequencyClear>(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerMultiplyPulses, &Tim::getTriggerMultiplyPulses>(FG_TRIGGER_MULTIPLY_PULSES),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerQueueMode, &Tim::getTriggerQueueMode>(FG_TRIGGERQUEUE_MODE),
    readOnlyRow<A, &A::triggerTiming, &Tim::getTriggerQueueFillLevel>(FG_TRIGGERQUEUE_FILLLEVEL, ValueKind::Int),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Downscale, &Tim::getTriggerPulseFormGen0Downscale>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0DownscalePhase, &Tim::getTriggerPulseFormGen0DownscalePhase>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Delay, &Tim::getTriggerPulseFormGen0Delay>(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Width, &Tim::getTriggerPulseFormGen0Width>(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Downscale, &Tim::getTriggerPulseFormGen1Downscale>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1DownscalePhase, &Tim::getTriggerPulseFormGen1DownscalePhase>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Delay, &Tim::getTriggerPulseFormGen1Delay>(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Width, &Tim::getTriggerPulseFormGen1Width>(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Downscale, &Tim::getTriggerPulseFormGen2Downscale>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2DownscalePhase, &Tim::getTriggerPulseFormGen2DownscalePhase>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Delay, &Tim::getTriggerPulseFormGen2Delay>(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Width, &Tim::getTriggerPulseFormGen2Width>(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Downscale, &Tim::getTriggerPulseFormGen3Downscale>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3DownscalePhase, &Tim::getTriggerPulseFormGen3DownscalePhase>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Delay, &Tim::getTriggerPulseFormGen3Delay>(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Width, &Tim::getTriggerPulseFormGen3Width>(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect0, &Mod::getTriggerOutSelect0>(FG_TRIGGEROUT_SELECT0),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect1, &Mod::getTriggerOutSelect1>(FG_TRIGGEROUT_SELECT1),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect2, &Mod::getTriggerOutSelect2>(FG_TRIGGEROUT_SELECT2),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect3, &Mod::getTriggerOutSelect3>(FG_TRIGGEROUT_SELECT3),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutStatsSource, &Mod::getTriggerOutStatsSource>(FG_TRIGGEROUT_STATS_SOURCE),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerOutStatsPulseCount>(FG_TRIGGEROUT_STATS_PULSECOUNT, ValueKind::Int),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutStatsPulseCountClear, &Mod::getTriggerOutStatsPulseCountClear>(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInBypassSrc, &Mod::getTriggerInBypassSrc>(FG_TRIGGERIN_BYPASS_SRC),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect4, &Mod::getTriggerOutSelect4>(FG_TRIGGEROUT_SELECT4),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect5, &Mod::getTriggerOutSelect5>(FG_TRIGGEROUT_SELECT5),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect6, &Mod::getTriggerOutSelect6>(FG_TRIGGEROUT_SELECT6),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect7, &Mod::getTriggerOutSelect7>(FG_TRIGGEROUT_SELECT7),
    readOnlyRow<A, &A::triggerModes, &Mod::getMissingCameraFrameResponse>(FG_MISSING_CAMERA_FRAME_RESPONSE, ValueKind::Int),
    handlerRow<A, &A::triggerModes, &Mod::setMissingCameraFrameResponseClear, &Mod::getMissingCameraFrameResponseClear>(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect0, &Mod::getTriggerCcSelect0>(FG_TRIGGERCC_SELECT0),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect1, &Mod::getTriggerCcSelect1>(FG_TRIGGERCC_SELECT1),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect2, &Mod::getTriggerCcSelect2>(FG_TRIGGERCC_SELECT2),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect3, &Mod::getTriggerCcSelect3>(FG_TRIGGERCC_SELECT3),
};
// clang-format on

} // namespace dispatch_rows

static_assert(isSortedById(dispatch_rows::kRows), "dispatch rows must be sorted by id, each id once");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

} // namespace qoro::ambrel
