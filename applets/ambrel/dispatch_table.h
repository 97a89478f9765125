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
using Lut = area::Lut;
using Sha = area::Shading;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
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
    handlerRow<A, &A::lut, &Lut::setLutType, &Lut::getLutType>(FG_LUT_TYPE),
    handlerRow<A, &A::lut, &Lut::setLutSaveFile, &Lut::getLutSaveFile>(FG_LUT_SAVE_FILE),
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
    handlerRow<A, &A::lut, &Lut::setLutCustomFile, &Lut::getLutCustomFile>(FG_LUT_CUSTOM_FILE),
    handlerRow<A, &A::lut, &Lut::setProcessingGain, &Lut::getProcessingGain>(FG_PROCESSING_GAIN),
    handlerRow<A, &A::lut, &Lut::setProcessingGamma, &Lut::getProcessingGamma>(FG_PROCESSING_GAMMA),
    handlerRow<A, &A::lut, &Lut::setProcessingOffset, &Lut::getProcessingOffset>(FG_PROCESSING_OFFSET),
    handlerRow<A, &A::lut, &Lut::setProcessingInvert, &Lut::getProcessingInvert>(FG_PROCESSING_INVERT),
    readOnlyRow<A, &A::lut, &Lut::getLutImplementationType>(FG_LUT_IMPLEMENTATION_TYPE, ValueKind::Int),
    readOnlyRow<A, &A::lut, &Lut::getLutInBits>(FG_LUT_IN_BITS, ValueKind::Int),
    readOnlyRow<A, &A::lut, &Lut::getLutOutBits>(FG_LUT_OUT_BITS, ValueKind::Int),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueRed, &Lut::setLutValueRedBlock, &Lut::getLutValueRed, &Lut::getLutValueRedBlock>(FG_LUT_VALUE_RED),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueGreen, &Lut::setLutValueGreenBlock, &Lut::getLutValueGreen, &Lut::getLutValueGreenBlock>(FG_LUT_VALUE_GREEN),
    elementOrBlockRow<A, &A::lut, &Lut::setLutValueBlue, &Lut::setLutValueBlueBlock, &Lut::getLutValueBlue, &Lut::getLutValueBlueBlock>(FG_LUT_VALUE_BLUE),
    handlerRow<A, &A::shading, &Sha::setShadingGrayFileName, &Sha::getShadingGrayFileName>(FG_SHADING_GRAY_FILENAME),
    handlerRow<A, &A::shading, &Sha::setShadingBlackFileName, &Sha::getShadingBlackFileName>(FG_SHADING_BLACK_FILENAME),
    handlerRow<A, &A::shading, &Sha::setShadingGainCorrectionMode, &Sha::getShadingGainCorrectionMode>(FG_SHADING_GAIN_CORRECTION_MODE),
    handlerRow<A, &A::shading, &Sha::setShadingApplySettings, &Sha::getShadingApplySettings>(FG_SHADING_APPLY_SETTINGS),
    handlerRow<A, &A::shading, &Sha::setShadingGainNormalizationValue, &Sha::getShadingGainNormalizationValue>(FG_SHADING_GAIN_NORMALIZATION_VALUE),
    handlerRow<A, &A::shading, &Sha::setShadingEnable, &Sha::getShadingEnable>(FG_SHADING_ENABLE),
};
// clang-format on

} // namespace dispatch_rows

static_assert(isSortedById(dispatch_rows::kRows), "dispatch rows must be sorted by id, each id once");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

} // namespace qoro::ambrel
