// The dispatch rows the applets share, each defined once: a standard id
// bound to a handler of a feature of the area layer, with the member a
// configuration load stores its value in. An applet's own table lists the
// shared rows it has, in its order, next to the framework's rows (those of
// the common applet part, qoro/common/dispatch_rows.h) and its own rows:
//
//   area::dispatchRow<A>(FG_WIDTH),
//
// The rows come in groups by feature. An applet class A takes the groups of
// the features it composes, found by their member names (image,
// imageSelect, cameraSimulator, lut, triggerModes, shading), and keeps the
// values the rows store in `storedValues()`: an area-scan applet all of
// them, an applet that is not one (the line-scan applets) those it has. An
// id without a shared row among A's groups stops the compilation.
#pragma once

#include <cstddef>
#include <type_traits>

#include "qoro/area/area_scan_applet.h"
#include "qoro/area/lut.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace dispatch_rows {

using Img = ImageFormat;
using Mod = TriggerModes;
using Sel = ImageSelectStatus;
using Sha = Shading;
using Shd = AreaScanShadows;
using Sim = CameraSimulator;
using Tim = TriggerTiming;

// clang-format off
// Region, format (colour), Camera Link and timeout: A::image.
template <class A>
inline constexpr DispatchRow<A> kImageRows[] = {
    storedIn<&A::storedValues, &Shd::width>(handlerRow<A, &A::image, &Img::setWidth, &Img::getWidth>(FG_WIDTH)),
    storedIn<&A::storedValues, &Shd::height>(handlerRow<A, &A::image, &Img::setHeight, &Img::getHeight>(FG_HEIGHT)),
    storedIn<&A::storedValues, &Shd::xOffset>(handlerRow<A, &A::image, &Img::setXOffset, &Img::getXOffset>(FG_XOFFSET)),
    storedIn<&A::storedValues, &Shd::yOffset>(handlerRow<A, &A::image, &Img::setYOffset, &Img::getYOffset>(FG_YOFFSET)),
    storedIn<&A::storedValues, &Shd::timeout>(handlerRow<A, &A::image, &Img::setTimeout, &Img::getTimeout>(FG_TIMEOUT)),
    readOnlyRow<A, &A::image, &Img::getPixelDepth>(FG_PIXELDEPTH, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::bitAlignment>(handlerRow<A, &A::image, &Img::setBitAlignment, &Img::getBitAlignment>(FG_BITALIGNMENT)),
    storedIn<&A::storedValues, &Shd::useDval>(handlerRow<A, &A::image, &Img::setUseDval, &Img::getUseDval>(FG_USEDVAL)),
    storedIn<&A::storedValues, &Shd::cameraLinkCamType>(handlerRow<A, &A::image, &Img::setCameraLinkCamType, &Img::getCameraLinkCamType>(FG_CAMERA_LINK_CAMTYPE)),
    storedIn<&A::storedValues, &Shd::format>(handlerRow<A, &A::image, &Img::setFormat, &Img::getFormat>(FG_FORMAT)),
};

// Image selector and status: A::imageSelect.
template <class A>
inline constexpr DispatchRow<A> kImageSelectRows[] = {
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatus>(FG_CAMSTATUS, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatusExtended>(FG_CAMSTATUS_EXTENDED, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getDigitalInput>(FG_DIGIO_INPUT, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::imageSelectPeriod>(handlerRow<A, &A::imageSelect, &Sel::setImageSelectPeriod, &Sel::getImageSelectPeriod>(FG_IMG_SELECT_PERIOD)),
    storedIn<&A::storedValues, &Shd::imageSelect>(handlerRow<A, &A::imageSelect, &Sel::setImageSelect, &Sel::getImageSelect>(FG_IMG_SELECT)),
    readOnlyRow<A, &A::imageSelect, &Sel::getFillLevel>(FG_FILLLEVEL, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getOverflow>(FG_OVERFLOW, ValueKind::Int),
};

// Camera simulator: A::cameraSimulator.
template <class A>
inline constexpr DispatchRow<A> kSimulatorRows[] = {
    storedIn<&A::storedValues, &Shd::simulatorEnable>(handlerRow<A, &A::cameraSimulator, &Sim::setEnable, &Sim::getEnable>(FG_CAMERASIMULATOR_ENABLE)),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getPassive>(FG_CAMERASIMULATOR_PASSIVE, ValueKind::Int),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getActive>(FG_CAMERASIMULATOR_ACTIVE, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::simulatorWidth>(handlerRow<A, &A::cameraSimulator, &Sim::setWidth, &Sim::getWidth>(FG_CAMERASIMULATOR_WIDTH)),
    storedIn<&A::storedValues, &Shd::simulatorLineGap>(handlerRow<A, &A::cameraSimulator, &Sim::setLineGap, &Sim::getLineGap>(FG_CAMERASIMULATOR_LINE_GAP)),
    storedIn<&A::storedValues, &Shd::simulatorPixelFrequency>(handlerRow<A, &A::cameraSimulator, &Sim::setPixelFrequency, &Sim::getPixelFrequency>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY)),
    storedIn<&A::storedValues, &Shd::simulatorHeight>(handlerRow<A, &A::cameraSimulator, &Sim::setHeight, &Sim::getHeight>(FG_CAMERASIMULATOR_HEIGHT)),
    storedIn<&A::storedValues, &Shd::simulatorFrameGap>(handlerRow<A, &A::cameraSimulator, &Sim::setFrameGap, &Sim::getFrameGap>(FG_CAMERASIMULATOR_FRAME_GAP)),
    storedIn<&A::storedValues, &Shd::simulatorPattern>(handlerRow<A, &A::cameraSimulator, &Sim::setPattern, &Sim::getPattern>(FG_CAMERASIMULATOR_PATTERN)),
    storedIn<&A::storedValues, &Shd::simulatorRoll>(handlerRow<A, &A::cameraSimulator, &Sim::setRoll, &Sim::getRoll>(FG_CAMERASIMULATOR_ROLL)),
    storedIn<&A::storedValues, &Shd::simulatorSelectMode>(handlerRow<A, &A::cameraSimulator, &Sim::setSelectMode, &Sim::getSelectMode>(FG_CAMERASIMULATOR_SELECT_MODE)),
    storedIn<&A::storedValues, &Shd::simulatorLineRate>(handlerRow<A, &A::cameraSimulator, &Sim::setLineRate, &Sim::getLineRate>(FG_CAMERASIMULATOR_LINERATE)),
    storedIn<&A::storedValues, &Shd::simulatorFrameRate>(handlerRow<A, &A::cameraSimulator, &Sim::setFrameRate, &Sim::getFrameRate>(FG_CAMERASIMULATOR_FRAMERATE)),
    storedIn<&A::storedValues, &Shd::simulatorTriggerMode>(handlerRow<A, &A::cameraSimulator, &Sim::setTriggerMode, &Sim::getTriggerMode>(FG_CAMERASIMULATOR_TRIGGER_MODE)),
    storedIn<&A::storedValues, &Shd::simulatorPatternOffset>(handlerRow<A, &A::cameraSimulator, &Sim::setPatternOffset, &Sim::getPatternOffset>(FG_CAMERASIMULATOR_PATTERN_OFFSET)),
};

// Look-up tables, with the values of red, green and blue tables: A::lut.
template <class A>
inline constexpr DispatchRow<A> kLutRows[] = {
    storedIn<&A::storedValues, &Shd::lutType>(handlerRow<A, &A::lut, &Lut::setLutType, &Lut::getLutType>(FG_LUT_TYPE)),
    handlerRow<A, &A::lut, &Lut::setLutSaveFile, &Lut::getLutSaveFile>(FG_LUT_SAVE_FILE),
    storedIn<&A::storedValues, &Shd::lutCustomFile>(handlerRow<A, &A::lut, &Lut::setLutCustomFile, &Lut::getLutCustomFile>(FG_LUT_CUSTOM_FILE)),
    storedIn<&A::storedValues, &Shd::processingGain>(handlerRow<A, &A::lut, &Lut::setProcessingGain, &Lut::getProcessingGain>(FG_PROCESSING_GAIN)),
    storedIn<&A::storedValues, &Shd::processingGamma>(handlerRow<A, &A::lut, &Lut::setProcessingGamma, &Lut::getProcessingGamma>(FG_PROCESSING_GAMMA)),
    storedIn<&A::storedValues, &Shd::processingOffset>(handlerRow<A, &A::lut, &Lut::setProcessingOffset, &Lut::getProcessingOffset>(FG_PROCESSING_OFFSET)),
    storedIn<&A::storedValues, &Shd::processingInvert>(handlerRow<A, &A::lut, &Lut::setProcessingInvert, &Lut::getProcessingInvert>(FG_PROCESSING_INVERT)),
    readOnlyRow<A, &A::lut, &Lut::getLutImplementationType>(FG_LUT_IMPLEMENTATION_TYPE, ValueKind::Int),
    readOnlyRow<A, &A::lut, &Lut::getLutInBits>(FG_LUT_IN_BITS, ValueKind::Int),
    readOnlyRow<A, &A::lut, &Lut::getLutOutBits>(FG_LUT_OUT_BITS, ValueKind::Int),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueRed, &Lut::setLutValueRedBlock, &Lut::getLutValueRed, &Lut::getLutValueRedBlock>(FG_LUT_VALUE_RED),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueGreen, &Lut::setLutValueGreenBlock, &Lut::getLutValueGreen, &Lut::getLutValueGreenBlock>(FG_LUT_VALUE_GREEN),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueBlue, &Lut::setLutValueBlueBlock, &Lut::getLutValueBlue, &Lut::getLutValueBlueBlock>(FG_LUT_VALUE_BLUE),
};

// Area trigger system: A::triggerModes and A::triggerTiming.
template <class A>
inline constexpr DispatchRow<A> kTriggerRows[] = {
    storedIn<&A::storedValues, &Shd::triggerFramesPerSecond>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerFramesPerSecond, &Tim::getTriggerFramesPerSecond>(FG_TRIGGER_FRAMESPERSECOND)),
    storedIn<&A::storedValues, &Shd::triggerInSource>(handlerRow<A, &A::triggerModes, &Mod::setTriggerInSrc, &Mod::getTriggerInSrc>(FG_TRIGGERIN_SRC)),
    storedIn<&A::storedValues, &Shd::triggerInPolarity>(handlerRow<A, &A::triggerModes, &Mod::setTriggerInPolarity, &Mod::getTriggerInPolarity>(FG_TRIGGERIN_POLARITY)),
    handlerRow<A, &A::triggerModes, &Mod::setSendSoftwareTrigger, &Mod::getSendSoftwareTrigger>(FG_SENDSOFTWARETRIGGER),
    readOnlyRow<A, &A::triggerModes, &Mod::getSoftwareTriggerQueueFillLevel>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, ValueKind::Int),
    readOnlyRow<A, &A::triggerModes, &Mod::getSoftwareTriggerIsBusy>(FG_SOFTWARETRIGGER_IS_BUSY, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::areaTriggerMode>(handlerRow<A, &A::triggerModes, &Mod::setAreaTriggerMode, &Mod::getAreaTriggerMode>(FG_AREATRIGGERMODE)),
    storedIn<&A::storedValues, &Shd::triggerState>(handlerRow<A, &A::triggerModes, &Mod::setTriggerState, &Mod::getTriggerState>(FG_TRIGGERSTATE)),
    readOnlyRow<A, &A::triggerTiming, &Tim::getTriggerExceededPeriodLimits>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, ValueKind::Int),
    handlerRow<A, &A::triggerTiming, &Tim::setTriggerExceededPeriodLimitsClear, &Tim::getTriggerExceededPeriodLimitsClear>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR),
    storedIn<&A::storedValues, &Shd::triggerInDebounce>(handlerRow<A, &A::triggerModes, &Mod::setTriggerInDebounce, &Mod::getTriggerInDebounce>(FG_TRIGGERIN_DEBOUNCE)),
    storedIn<&A::storedValues, &Shd::triggerInDownscale>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerInDownscale, &Tim::getTriggerInDownscale>(FG_TRIGGERIN_DOWNSCALE)),
    storedIn<&A::storedValues, &Shd::triggerInDownscalePhase>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerInDownscalePhase, &Tim::getTriggerInDownscalePhase>(FG_TRIGGERIN_DOWNSCALE_PHASE)),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsPulseCount>(FG_TRIGGERIN_STATS_PULSECOUNT, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::triggerInStatsPulseCountClear>(handlerRow<A, &A::triggerModes, &Mod::setTriggerInStatsPulseCountClear, &Mod::getTriggerInStatsPulseCountClear>(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR)),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsFrequency>(FG_TRIGGERIN_STATS_FREQUENCY, ValueKind::Double),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsMinFrequency>(FG_TRIGGERIN_STATS_MINFREQUENCY, ValueKind::Double),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerInStatsMaxFrequency>(FG_TRIGGERIN_STATS_MAXFREQUENCY, ValueKind::Double),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerInStatsMinMaxFrequencyClear, &Mod::getTriggerInStatsMinMaxFrequencyClear>(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR),
    storedIn<&A::storedValues, &Shd::triggerMultiplyPulses>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerMultiplyPulses, &Tim::getTriggerMultiplyPulses>(FG_TRIGGER_MULTIPLY_PULSES)),
    storedIn<&A::storedValues, &Shd::triggerQueueMode>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerQueueMode, &Tim::getTriggerQueueMode>(FG_TRIGGERQUEUE_MODE)),
    readOnlyRow<A, &A::triggerTiming, &Tim::getTriggerQueueFillLevel>(FG_TRIGGERQUEUE_FILLLEVEL, ValueKind::Int),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 0, &Shd::PulseFormGenerator::downscale>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Downscale, &Tim::getTriggerPulseFormGen0Downscale>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 0, &Shd::PulseFormGenerator::downscalePhase>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0DownscalePhase, &Tim::getTriggerPulseFormGen0DownscalePhase>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 0, &Shd::PulseFormGenerator::delay>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Delay, &Tim::getTriggerPulseFormGen0Delay>(FG_TRIGGER_PULSEFORMGEN0_DELAY)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 0, &Shd::PulseFormGenerator::width>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen0Width, &Tim::getTriggerPulseFormGen0Width>(FG_TRIGGER_PULSEFORMGEN0_WIDTH)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 1, &Shd::PulseFormGenerator::downscale>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Downscale, &Tim::getTriggerPulseFormGen1Downscale>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 1, &Shd::PulseFormGenerator::downscalePhase>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1DownscalePhase, &Tim::getTriggerPulseFormGen1DownscalePhase>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 1, &Shd::PulseFormGenerator::delay>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Delay, &Tim::getTriggerPulseFormGen1Delay>(FG_TRIGGER_PULSEFORMGEN1_DELAY)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 1, &Shd::PulseFormGenerator::width>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen1Width, &Tim::getTriggerPulseFormGen1Width>(FG_TRIGGER_PULSEFORMGEN1_WIDTH)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 2, &Shd::PulseFormGenerator::downscale>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Downscale, &Tim::getTriggerPulseFormGen2Downscale>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 2, &Shd::PulseFormGenerator::downscalePhase>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2DownscalePhase, &Tim::getTriggerPulseFormGen2DownscalePhase>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 2, &Shd::PulseFormGenerator::delay>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Delay, &Tim::getTriggerPulseFormGen2Delay>(FG_TRIGGER_PULSEFORMGEN2_DELAY)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 2, &Shd::PulseFormGenerator::width>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen2Width, &Tim::getTriggerPulseFormGen2Width>(FG_TRIGGER_PULSEFORMGEN2_WIDTH)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 3, &Shd::PulseFormGenerator::downscale>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Downscale, &Tim::getTriggerPulseFormGen3Downscale>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 3, &Shd::PulseFormGenerator::downscalePhase>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3DownscalePhase, &Tim::getTriggerPulseFormGen3DownscalePhase>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 3, &Shd::PulseFormGenerator::delay>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Delay, &Tim::getTriggerPulseFormGen3Delay>(FG_TRIGGER_PULSEFORMGEN3_DELAY)),
    storedIn<&A::storedValues, &Shd::pulseFormGenerators, 3, &Shd::PulseFormGenerator::width>(handlerRow<A, &A::triggerTiming, &Tim::setTriggerPulseFormGen3Width, &Tim::getTriggerPulseFormGen3Width>(FG_TRIGGER_PULSEFORMGEN3_WIDTH)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 0>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect0, &Mod::getTriggerOutSelect0>(FG_TRIGGEROUT_SELECT0)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 1>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect1, &Mod::getTriggerOutSelect1>(FG_TRIGGEROUT_SELECT1)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 2>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect2, &Mod::getTriggerOutSelect2>(FG_TRIGGEROUT_SELECT2)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 3>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect3, &Mod::getTriggerOutSelect3>(FG_TRIGGEROUT_SELECT3)),
    storedIn<&A::storedValues, &Shd::triggerOutStatsSource>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutStatsSource, &Mod::getTriggerOutStatsSource>(FG_TRIGGEROUT_STATS_SOURCE)),
    readOnlyRow<A, &A::triggerModes, &Mod::getTriggerOutStatsPulseCount>(FG_TRIGGEROUT_STATS_PULSECOUNT, ValueKind::Int),
    handlerRow<A, &A::triggerModes, &Mod::setTriggerOutStatsPulseCountClear, &Mod::getTriggerOutStatsPulseCountClear>(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR),
    storedIn<&A::storedValues, &Shd::triggerInBypassSource>(handlerRow<A, &A::triggerModes, &Mod::setTriggerInBypassSrc, &Mod::getTriggerInBypassSrc>(FG_TRIGGERIN_BYPASS_SRC)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 4>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect4, &Mod::getTriggerOutSelect4>(FG_TRIGGEROUT_SELECT4)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 5>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect5, &Mod::getTriggerOutSelect5>(FG_TRIGGEROUT_SELECT5)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 6>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect6, &Mod::getTriggerOutSelect6>(FG_TRIGGEROUT_SELECT6)),
    storedIn<&A::storedValues, &Shd::triggerOutSelect, 7>(handlerRow<A, &A::triggerModes, &Mod::setTriggerOutSelect7, &Mod::getTriggerOutSelect7>(FG_TRIGGEROUT_SELECT7)),
    readOnlyRow<A, &A::triggerModes, &Mod::getMissingCameraFrameResponse>(FG_MISSING_CAMERA_FRAME_RESPONSE, ValueKind::Int),
    handlerRow<A, &A::triggerModes, &Mod::setMissingCameraFrameResponseClear, &Mod::getMissingCameraFrameResponseClear>(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR),
    storedIn<&A::storedValues, &Shd::triggerCcSelect, 0>(handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect0, &Mod::getTriggerCcSelect0>(FG_TRIGGERCC_SELECT0)),
    storedIn<&A::storedValues, &Shd::triggerCcSelect, 1>(handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect1, &Mod::getTriggerCcSelect1>(FG_TRIGGERCC_SELECT1)),
    storedIn<&A::storedValues, &Shd::triggerCcSelect, 2>(handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect2, &Mod::getTriggerCcSelect2>(FG_TRIGGERCC_SELECT2)),
    storedIn<&A::storedValues, &Shd::triggerCcSelect, 3>(handlerRow<A, &A::triggerModes, &Mod::setTriggerCcSelect3, &Mod::getTriggerCcSelect3>(FG_TRIGGERCC_SELECT3)),
};

// Shading correction: A::shading.
template <class A>
inline constexpr DispatchRow<A> kShadingRows[] = {
    storedIn<&A::storedValues, &Shd::shadingGrayFileName>(handlerRow<A, &A::shading, &Sha::setShadingGrayFileName, &Sha::getShadingGrayFileName>(FG_SHADING_GRAY_FILENAME)),
    storedIn<&A::storedValues, &Shd::shadingBlackFileName>(handlerRow<A, &A::shading, &Sha::setShadingBlackFileName, &Sha::getShadingBlackFileName>(FG_SHADING_BLACK_FILENAME)),
    storedIn<&A::storedValues, &Shd::shadingGainCorrectionMode>(handlerRow<A, &A::shading, &Sha::setShadingGainCorrectionMode, &Sha::getShadingGainCorrectionMode>(FG_SHADING_GAIN_CORRECTION_MODE)),
    storedIn<&A::storedValues, &Shd::shadingApplySettings>(handlerRow<A, &A::shading, &Sha::setShadingApplySettings, &Sha::getShadingApplySettings>(FG_SHADING_APPLY_SETTINGS)),
    storedIn<&A::storedValues, &Shd::shadingGainNormalizationValue>(handlerRow<A, &A::shading, &Sha::setShadingGainNormalizationValue, &Sha::getShadingGainNormalizationValue>(FG_SHADING_GAIN_NORMALIZATION_VALUE)),
    storedIn<&A::storedValues, &Shd::shadingEnable>(handlerRow<A, &A::shading, &Sha::setShadingEnable, &Sha::getShadingEnable>(FG_SHADING_ENABLE)),
};
// clang-format on

// Which feature groups an applet class composes, by member name.
template <class A, class = void> struct HasImage : std::false_type {};
template <class A> struct HasImage<A, std::void_t<decltype(&A::image)>> : std::true_type {};
template <class A, class = void> struct HasImageSelect : std::false_type {};
template <class A> struct HasImageSelect<A, std::void_t<decltype(&A::imageSelect)>> : std::true_type {};
template <class A, class = void> struct HasSimulator : std::false_type {};
template <class A> struct HasSimulator<A, std::void_t<decltype(&A::cameraSimulator)>> : std::true_type {};
template <class A, class = void> struct HasLut : std::false_type {};
template <class A> struct HasLut<A, std::void_t<decltype(&A::lut)>> : std::true_type {};
template <class A, class = void> struct HasTrigger : std::false_type {};
template <class A> struct HasTrigger<A, std::void_t<decltype(&A::triggerModes)>> : std::true_type {};
template <class A, class = void> struct HasShading : std::false_type {};
template <class A> struct HasShading<A, std::void_t<decltype(&A::shading)>> : std::true_type {};

// The index of an id's row in a group, or -1.
template <class A, std::size_t N>
constexpr int indexIn(const DispatchRow<A> (&rows)[N], int32_t id) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].id == id) return static_cast<int>(i);
    return -1;
}

} // namespace dispatch_rows

// The shared row of an id, found at compile time among the groups of A.
template <class A>
constexpr DispatchRow<A> dispatchRow(int32_t id) {
    using namespace dispatch_rows;
    if constexpr (HasImage<A>::value)
        if (const int i = indexIn(kImageRows<A>, id); i >= 0) return kImageRows<A>[i];
    if constexpr (HasImageSelect<A>::value)
        if (const int i = indexIn(kImageSelectRows<A>, id); i >= 0) return kImageSelectRows<A>[i];
    if constexpr (HasSimulator<A>::value)
        if (const int i = indexIn(kSimulatorRows<A>, id); i >= 0) return kSimulatorRows<A>[i];
    if constexpr (HasLut<A>::value)
        if (const int i = indexIn(kLutRows<A>, id); i >= 0) return kLutRows<A>[i];
    if constexpr (HasTrigger<A>::value)
        if (const int i = indexIn(kTriggerRows<A>, id); i >= 0) return kTriggerRows<A>[i];
    if constexpr (HasShading<A>::value)
        if (const int i = indexIn(kShadingRows<A>, id); i >= 0) return kShadingRows<A>[i];
    throw "the area layer shares no dispatch row of this id";
}

} // namespace qoro::area
