// The dispatch rows the area-scan applets share: each binds a standard id
// to a handler of a feature of AreaScanApplet (or of the common applet
// part), once. An applet's own sorted table lists them next to its own
// rows:
//
//   inline constexpr DispatchRow<A> kRows[] = {
//       area::rows::width<A>,
//       ...
//   };
//
// A is the applet's class, derived from AreaScanApplet.
#pragma once

#include "qoro/area/area_scan_applet.h"
#include "qoro/area/lut.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area::rows {

using Img = ImageFormat;
using Sim = CameraSimulator;
using Sel = ImageSelectStatus;

// clang-format off

// Region, format, Camera Link, timeout.
template <class A> inline constexpr DispatchRow<A> width = handlerRow<A, &A::image, &Img::setWidth, &Img::getWidth>(FG_WIDTH);
template <class A> inline constexpr DispatchRow<A> height = handlerRow<A, &A::image, &Img::setHeight, &Img::getHeight>(FG_HEIGHT);
template <class A> inline constexpr DispatchRow<A> xOffset = handlerRow<A, &A::image, &Img::setXOffset, &Img::getXOffset>(FG_XOFFSET);
template <class A> inline constexpr DispatchRow<A> yOffset = handlerRow<A, &A::image, &Img::setYOffset, &Img::getYOffset>(FG_YOFFSET);
template <class A> inline constexpr DispatchRow<A> timeout = handlerRow<A, &A::image, &Img::setTimeout, &Img::getTimeout>(FG_TIMEOUT);
template <class A> inline constexpr DispatchRow<A> pixelDepth = readOnlyRow<A, &A::image, &Img::getPixelDepth>(FG_PIXELDEPTH, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> bitAlignment = handlerRow<A, &A::image, &Img::setBitAlignment, &Img::getBitAlignment>(FG_BITALIGNMENT);
template <class A> inline constexpr DispatchRow<A> useDval = handlerRow<A, &A::image, &Img::setUseDval, &Img::getUseDval>(FG_USEDVAL);
template <class A> inline constexpr DispatchRow<A> cameraLinkCamType = handlerRow<A, &A::image, &Img::setCameraLinkCamType, &Img::getCameraLinkCamType>(FG_CAMERA_LINK_CAMTYPE);

// Ids the host runtime answers itself, and the description query.
template <class A> inline constexpr DispatchRow<A> apcStopTimeout = hostAnsweredRow<A>(FG_APC_STOP_TIMEOUT);
template <class A> inline constexpr DispatchRow<A> nrOfDmas = hostAnsweredRow<A>(FG_NR_OF_DMAS);
template <class A> inline constexpr DispatchRow<A> nrOfCams = hostAnsweredRow<A>(FG_NR_OF_CAMS);
template <class A> inline constexpr DispatchRow<A> nrOfProcesses = hostAnsweredRow<A>(FG_NR_OF_PROCESSES);
template <class A> inline constexpr DispatchRow<A> dmaPort = hostAnsweredRow<A>(FG_DMA_PORT);
template <class A> inline constexpr DispatchRow<A> camPort = hostAnsweredRow<A>(FG_CAM_PORT);
template <class A> inline constexpr DispatchRow<A> transferLen = hostAnsweredRow<A>(FG_TRANSFER_LEN);
template <class A> inline constexpr DispatchRow<A> descriptionQuery = descriptionQueryRow<A>(kDescriptionQueryId);

// Identity and monitor values of the common applet part.
template <class A> inline constexpr DispatchRow<A> appletId = readOnlyRow<A, kAppletItself, &A::getAppletId>(FG_APPLET_ID, ValueKind::Text);
template <class A> inline constexpr DispatchRow<A> appletBuildTime = readOnlyRow<A, kAppletItself, &A::getAppletBuildTime>(FG_APPLET_BUILD_TIME, ValueKind::Text);
template <class A> inline constexpr DispatchRow<A> appletVersion = readOnlyRow<A, kAppletItself, &A::getAppletVersion>(FG_APPLET_VERSION, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> appletRevision = readOnlyRow<A, kAppletItself, &A::getAppletRevision>(FG_APPLET_REVISION, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> dmaStatus = readOnlyRow<A, kAppletItself, &A::getDmaStatus>(FG_DMASTATUS, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> hapFile = readOnlyRow<A, kAppletItself, &A::getHapFile>(FG_HAP_FILE, ValueKind::Text);
template <class A> inline constexpr DispatchRow<A> fpgaTemperature = readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double);
template <class A> inline constexpr DispatchRow<A> fpgaVccInt = readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double);
template <class A> inline constexpr DispatchRow<A> fpgaVccAux = readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double);
template <class A> inline constexpr DispatchRow<A> boardPower = readOnlyRow<A, kAppletItself, &A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double);
template <class A> inline constexpr DispatchRow<A> fpgaDna = readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64);

// Image selector and status.
template <class A> inline constexpr DispatchRow<A> camStatus = readOnlyRow<A, &A::imageSelect, &Sel::getCamStatus>(FG_CAMSTATUS, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> camStatusExtended = readOnlyRow<A, &A::imageSelect, &Sel::getCamStatusExtended>(FG_CAMSTATUS_EXTENDED, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> digitalInput = readOnlyRow<A, &A::imageSelect, &Sel::getDigitalInput>(FG_DIGIO_INPUT, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> fillLevel = readOnlyRow<A, &A::imageSelect, &Sel::getFillLevel>(FG_FILLLEVEL, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> overflow = readOnlyRow<A, &A::imageSelect, &Sel::getOverflow>(FG_OVERFLOW, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> imageSelectPeriod = handlerRow<A, &A::imageSelect, &Sel::setImageSelectPeriod, &Sel::getImageSelectPeriod>(FG_IMG_SELECT_PERIOD);
template <class A> inline constexpr DispatchRow<A> imageSelect = handlerRow<A, &A::imageSelect, &Sel::setImageSelect, &Sel::getImageSelect>(FG_IMG_SELECT);

// Camera simulator.
template <class A> inline constexpr DispatchRow<A> simulatorEnable = handlerRow<A, &A::cameraSimulator, &Sim::setEnable, &Sim::getEnable>(FG_CAMERASIMULATOR_ENABLE);
template <class A> inline constexpr DispatchRow<A> simulatorPassive = readOnlyRow<A, &A::cameraSimulator, &Sim::getPassive>(FG_CAMERASIMULATOR_PASSIVE, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> simulatorActive = readOnlyRow<A, &A::cameraSimulator, &Sim::getActive>(FG_CAMERASIMULATOR_ACTIVE, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> simulatorWidth = handlerRow<A, &A::cameraSimulator, &Sim::setWidth, &Sim::getWidth>(FG_CAMERASIMULATOR_WIDTH);
template <class A> inline constexpr DispatchRow<A> simulatorLineGap = handlerRow<A, &A::cameraSimulator, &Sim::setLineGap, &Sim::getLineGap>(FG_CAMERASIMULATOR_LINE_GAP);
template <class A> inline constexpr DispatchRow<A> simulatorPixelFrequency = handlerRow<A, &A::cameraSimulator, &Sim::setPixelFrequency, &Sim::getPixelFrequency>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
template <class A> inline constexpr DispatchRow<A> simulatorHeight = handlerRow<A, &A::cameraSimulator, &Sim::setHeight, &Sim::getHeight>(FG_CAMERASIMULATOR_HEIGHT);
template <class A> inline constexpr DispatchRow<A> simulatorFrameGap = handlerRow<A, &A::cameraSimulator, &Sim::setFrameGap, &Sim::getFrameGap>(FG_CAMERASIMULATOR_FRAME_GAP);
template <class A> inline constexpr DispatchRow<A> simulatorPattern = handlerRow<A, &A::cameraSimulator, &Sim::setPattern, &Sim::getPattern>(FG_CAMERASIMULATOR_PATTERN);
template <class A> inline constexpr DispatchRow<A> simulatorRoll = handlerRow<A, &A::cameraSimulator, &Sim::setRoll, &Sim::getRoll>(FG_CAMERASIMULATOR_ROLL);
template <class A> inline constexpr DispatchRow<A> simulatorSelectMode = handlerRow<A, &A::cameraSimulator, &Sim::setSelectMode, &Sim::getSelectMode>(FG_CAMERASIMULATOR_SELECT_MODE);
template <class A> inline constexpr DispatchRow<A> simulatorLineRate = handlerRow<A, &A::cameraSimulator, &Sim::setLineRate, &Sim::getLineRate>(FG_CAMERASIMULATOR_LINERATE);
template <class A> inline constexpr DispatchRow<A> simulatorFrameRate = handlerRow<A, &A::cameraSimulator, &Sim::setFrameRate, &Sim::getFrameRate>(FG_CAMERASIMULATOR_FRAMERATE);
template <class A> inline constexpr DispatchRow<A> simulatorTriggerMode = handlerRow<A, &A::cameraSimulator, &Sim::setTriggerMode, &Sim::getTriggerMode>(FG_CAMERASIMULATOR_TRIGGER_MODE);
template <class A> inline constexpr DispatchRow<A> simulatorPatternOffset = handlerRow<A, &A::cameraSimulator, &Sim::setPatternOffset, &Sim::getPatternOffset>(FG_CAMERASIMULATOR_PATTERN_OFFSET);

// Look-up tables (an applet with red, green and blue tables; A::lut).
template <class A> inline constexpr DispatchRow<A> lutType = handlerRow<A, &A::lut, &Lut::setLutType, &Lut::getLutType>(FG_LUT_TYPE);
template <class A> inline constexpr DispatchRow<A> lutImplementationType = readOnlyRow<A, &A::lut, &Lut::getLutImplementationType>(FG_LUT_IMPLEMENTATION_TYPE, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> lutInBits = readOnlyRow<A, &A::lut, &Lut::getLutInBits>(FG_LUT_IN_BITS, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> lutOutBits = readOnlyRow<A, &A::lut, &Lut::getLutOutBits>(FG_LUT_OUT_BITS, ValueKind::Int);
template <class A> inline constexpr DispatchRow<A> lutValueRed = elementOrBlockRow<A, &A::lut, &Lut::setLutValueRed, &Lut::setLutValueRedBlock, &Lut::getLutValueRed, &Lut::getLutValueRedBlock>(FG_LUT_VALUE_RED);
template <class A> inline constexpr DispatchRow<A> lutValueGreen = elementOrBlockRow<A, &A::lut, &Lut::setLutValueGreen, &Lut::setLutValueGreenBlock, &Lut::getLutValueGreen, &Lut::getLutValueGreenBlock>(FG_LUT_VALUE_GREEN);
template <class A> inline constexpr DispatchRow<A> lutValueBlue = elementOrBlockRow<A, &A::lut, &Lut::setLutValueBlue, &Lut::setLutValueBlueBlock, &Lut::getLutValueBlue, &Lut::getLutValueBlueBlock>(FG_LUT_VALUE_BLUE);
template <class A> inline constexpr DispatchRow<A> lutCustomFile = handlerRow<A, &A::lut, &Lut::setLutCustomFile, &Lut::getLutCustomFile>(FG_LUT_CUSTOM_FILE);
template <class A> inline constexpr DispatchRow<A> lutSaveFile = handlerRow<A, &A::lut, &Lut::setLutSaveFile, &Lut::getLutSaveFile>(FG_LUT_SAVE_FILE);
template <class A> inline constexpr DispatchRow<A> processingOffset = handlerRow<A, &A::lut, &Lut::setProcessingOffset, &Lut::getProcessingOffset>(FG_PROCESSING_OFFSET);
template <class A> inline constexpr DispatchRow<A> processingGain = handlerRow<A, &A::lut, &Lut::setProcessingGain, &Lut::getProcessingGain>(FG_PROCESSING_GAIN);
template <class A> inline constexpr DispatchRow<A> processingGamma = handlerRow<A, &A::lut, &Lut::setProcessingGamma, &Lut::getProcessingGamma>(FG_PROCESSING_GAMMA);
template <class A> inline constexpr DispatchRow<A> processingInvert = handlerRow<A, &A::lut, &Lut::setProcessingInvert, &Lut::getProcessingInvert>(FG_PROCESSING_INVERT);

// clang-format on

} // namespace qoro::area::rows
