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
using area::Lut;
using area::Shading;
} // namespace rows

inline constexpr DispatchRow<FgWevWrapperImpl> kDispatchTable[] = {
    // clang-format off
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
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setLutType, &rows::Lut::getLutType>(FG_LUT_TYPE),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setLutSaveFile, &rows::Lut::getLutSaveFile>(FG_LUT_SAVE_FILE),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getFillLevel>(FG_FILLLEVEL, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::imageSelect, &rows::ImageSelectStatus::getOverflow>(FG_OVERFLOW, ValueKind::Int),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double),
    readOnlyRow<rows::A, kAppletItself, &rows::A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setLutCustomFile, &rows::Lut::getLutCustomFile>(FG_LUT_CUSTOM_FILE),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setProcessingGain, &rows::Lut::getProcessingGain>(FG_PROCESSING_GAIN),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setProcessingGamma, &rows::Lut::getProcessingGamma>(FG_PROCESSING_GAMMA),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setProcessingOffset, &rows::Lut::getProcessingOffset>(FG_PROCESSING_OFFSET),
    handlerRow<rows::A, &rows::A::lut, &rows::Lut::setProcessingInvert, &rows::Lut::getProcessingInvert>(FG_PROCESSING_INVERT),
    readOnlyRow<rows::A, &rows::A::lut, &rows::Lut::getLutImplementationType>(FG_LUT_IMPLEMENTATION_TYPE, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::lut, &rows::Lut::getLutInBits>(FG_LUT_IN_BITS, ValueKind::Int),
    readOnlyRow<rows::A, &rows::A::lut, &rows::Lut::getLutOutBits>(FG_LUT_OUT_BITS, ValueKind::Int),
    elementOrBlockRow<rows::A, &rows::A::lut, &rows::Lut::setLutValueRed, &rows::Lut::setLutValueRedBlock, &rows::Lut::getLutValueRed, &rows::Lut::getLutValueRedBlock>(FG_LUT_VALUE_RED),
    elementOrBlockRow<rows::A, &rows::A::lut, &rows::Lut::setLutValueGreen, &rows::Lut::setLutValueGreenBlock, &rows::Lut::getLutValueGreen, &rows::Lut::getLutValueGreenBlock>(FG_LUT_VALUE_GREEN),
    elementOrBlockRow<rows::A, &rows::A::lut, &rows::Lut::setLutValueBlue, &rows::Lut::setLutValueBlueBlock, &rows::Lut::getLutValueBlue, &rows::Lut::getLutValueBlueBlock>(FG_LUT_VALUE_BLUE),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingGrayFileName, &rows::Shading::getShadingGrayFileName>(FG_SHADING_GRAY_FILENAME),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingBlackFileName, &rows::Shading::getShadingBlackFileName>(FG_SHADING_BLACK_FILENAME),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingGainCorrectionMode, &rows::Shading::getShadingGainCorrectionMode>(FG_SHADING_GAIN_CORRECTION_MODE),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingApplySettings, &rows::Shading::getShadingApplySettings>(FG_SHADING_APPLY_SETTINGS),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingGainNormalizationValue, &rows::Shading::getShadingGainNormalizationValue>(FG_SHADING_GAIN_NORMALIZATION_VALUE),
    handlerRow<rows::A, &rows::A::shading, &rows::Shading::setShadingEnable, &rows::Shading::getShadingEnable>(FG_SHADING_ENABLE),
    // clang-format on
};

static_assert(isSortedById(kDispatchTable), "dispatch rows must be sorted by id, each id once");

} // namespace qoro::ambrel
