// Teslin's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row names the
// handler of the feature that owns the parameter, a cached shadow value, a
// design reader, a read-only getter, or an id the host runtime answers
// itself. An id without a row answers -2070.
//
// The setters of the line-scan parameters (line trigger and ExSync, shaft
// encoder, image trigger and flash, sensor readout, colour, region and
// outputs) are not bound yet: their rows read as they will, and a set
// answers -2070 like an id without a row.
#pragma once

#include "qoro/area/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/teslin_applet.h"

namespace qoro::teslin {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Sim = area::CameraSimulator;
using Sel = area::ImageSelectStatus;

// A set of a parameter whose setter is not bound yet.
inline void setterNotBound(A&, const DispatchValue&) { throw static_cast<int>(FG_INVALID_ARGUMENT); }

// Copies a shadow value of one of the applet's groups out: 32 bits for an
// integer, 64 for a double.
template <auto Group, auto Member>
void getShadow(A& applet, void* out, int32_t) {
    area::getCached((applet.*Group).*Member, out);
}

// Reads a native's current 32-bit value from the design (DMA 0, type 2).
template <Native N>
void readDesign(A& applet, void* out, int32_t) {
    area::readNative(applet, N, out, 0, FG_VALUE_TYPE_UINT32, true);
}

template <auto Group, auto Member>
constexpr ValueKind kindOfMember() {
    using T = std::remove_reference_t<decltype(std::declval<A&>().*Group.*Member)>;
    return std::is_same_v<T, double> ? ValueKind::Double : ValueKind::Int;
}

// A writable parameter read from its shadow value.
template <auto Group, auto Member>
constexpr DispatchRow<A> shadowRow(int32_t id) {
    return {id, kindOfMember<Group, Member>(), DispatchRoute::Handler, &setterNotBound, &getShadow<Group, Member>};
}

// A writable parameter read by a feature's getter.
template <auto Feature, auto Get>
constexpr DispatchRow<A> getterRow(int32_t id, ValueKind kind) {
    return {id, kind, DispatchRoute::Handler, &setterNotBound, &dispatch_detail::callGetter<A, Feature, Get>};
}

// A parameter read from the design; writable or read only.
template <Native N>
constexpr DispatchRow<A> designRow(int32_t id) {
    return {id, ValueKind::Int, DispatchRoute::Handler, &setterNotBound, &readDesign<N>};
}
template <Native N>
constexpr DispatchRow<A> designReadOnlyRow(int32_t id) {
    return {id, ValueKind::Int, DispatchRoute::ReadOnly, nullptr, &readDesign<N>};
}

constexpr auto kSensor = &A::sensor;
constexpr auto kColour = &A::colour;
constexpr auto kLine = &A::lineTrigger;
constexpr auto kShaft = &A::shaftEncoder;
constexpr auto kImgTrg = &A::imageTrigger;
constexpr auto kOutput = &A::output;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    handlerRow<A, &A::image, &Img::setTimeout, &Img::getTimeout>(FG_TIMEOUT),
    readOnlyRow<A, kAppletItself, &A::getAppletVersion>(FG_APPLET_VERSION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getAppletRevision>(FG_APPLET_REVISION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getAppletId>(FG_APPLET_ID, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getAppletBuildTime>(FG_APPLET_BUILD_TIME, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getHapFile>(FG_HAP_FILE, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getDmaStatus>(FG_DMASTATUS, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatus>(FG_CAMSTATUS, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getCamStatusExtended>(FG_CAMSTATUS_EXTENDED, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64),
    hostAnsweredRow<A>(FG_TRANSFER_LEN),
    hostAnsweredRow<A>(FG_NR_OF_PROCESSES),
    hostAnsweredRow<A>(FG_NR_OF_DMAS),
    hostAnsweredRow<A>(FG_NR_OF_CAMS),
    hostAnsweredRow<A>(FG_DMA_PORT),
    hostAnsweredRow<A>(FG_CAM_PORT),
    hostAnsweredRow<A>(FG_APC_STOP_TIMEOUT),
    handlerRow<A, &A::image, &Img::setCameraLinkCamType, &Img::getCameraLinkCamType>(FG_CAMERA_LINK_CAMTYPE),
    handlerRow<A, &A::image, &Img::setUseDval, &Img::getUseDval>(FG_USEDVAL),
    handlerRow<A, &A::imageSelect, &Sel::setImageSelectPeriod, &Sel::getImageSelectPeriod>(FG_IMG_SELECT_PERIOD),
    handlerRow<A, &A::imageSelect, &Sel::setImageSelect, &Sel::getImageSelect>(FG_IMG_SELECT),
    getterRow<&A::image, &Img::getWidth>(FG_WIDTH, ValueKind::Int),
    getterRow<&A::image, &Img::getHeight>(FG_HEIGHT, ValueKind::Int),
    getterRow<&A::image, &Img::getXOffset>(FG_XOFFSET, ValueKind::Int),
    getterRow<&A::image, &Img::getYOffset>(FG_YOFFSET, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getFillLevel>(FG_FILLLEVEL, ValueKind::Int),
    readOnlyRow<A, &A::imageSelect, &Sel::getOverflow>(FG_OVERFLOW, ValueKind::Int),
    shadowRow<kSensor, &SensorShadows::sensorReadout>(FG_SENSORREADOUT),
    shadowRow<kSensor, &SensorShadows::sensorWidth>(FG_SENSORWIDTH),
    shadowRow<kColour, &ColourShadows::reverseX>(FG_REVERSE_X),
    handlerRow<A, &A::image, &Img::setFormat, &Img::getFormat>(FG_FORMAT),
    handlerRow<A, &A::image, &Img::setBitAlignment, &Img::getBitAlignment>(FG_BITALIGNMENT),
    readOnlyRow<A, &A::image, &Img::getPixelDepth>(FG_PIXELDEPTH, ValueKind::Int),
    handlerRow<A, &A::cameraSimulator, &Sim::setEnable, &Sim::getEnable>(FG_CAMERASIMULATOR_ENABLE),
    handlerRow<A, &A::cameraSimulator, &Sim::setWidth, &Sim::getWidth>(FG_CAMERASIMULATOR_WIDTH),
    handlerRow<A, &A::cameraSimulator, &Sim::setLineGap, &Sim::getLineGap>(FG_CAMERASIMULATOR_LINE_GAP),
    handlerRow<A, &A::cameraSimulator, &Sim::setHeight, &Sim::getHeight>(FG_CAMERASIMULATOR_HEIGHT),
    handlerRow<A, &A::cameraSimulator, &Sim::setFrameGap, &Sim::getFrameGap>(FG_CAMERASIMULATOR_FRAME_GAP),
    handlerRow<A, &A::cameraSimulator, &Sim::setPattern, &Sim::getPattern>(FG_CAMERASIMULATOR_PATTERN),
    handlerRow<A, &A::cameraSimulator, &Sim::setPatternOffset, &Sim::getPatternOffset>(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    handlerRow<A, &A::cameraSimulator, &Sim::setRoll, &Sim::getRoll>(FG_CAMERASIMULATOR_ROLL),
    handlerRow<A, &A::cameraSimulator, &Sim::setSelectMode, &Sim::getSelectMode>(FG_CAMERASIMULATOR_SELECT_MODE),
    handlerRow<A, &A::cameraSimulator, &Sim::setPixelFrequency, &Sim::getPixelFrequency>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    handlerRow<A, &A::cameraSimulator, &Sim::setLineRate, &Sim::getLineRate>(FG_CAMERASIMULATOR_LINERATE),
    handlerRow<A, &A::cameraSimulator, &Sim::setFrameRate, &Sim::getFrameRate>(FG_CAMERASIMULATOR_FRAMERATE),
    handlerRow<A, &A::cameraSimulator, &Sim::setTriggerMode, &Sim::getTriggerMode>(FG_CAMERASIMULATOR_TRIGGER_MODE),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getActive>(FG_CAMERASIMULATOR_ACTIVE, ValueKind::Int),
    readOnlyRow<A, &A::cameraSimulator, &Sim::getPassive>(FG_CAMERASIMULATOR_PASSIVE, ValueKind::Int),
    shadowRow<kColour, &ColourShadows::bayerInit>(FG_BAYERINIT),
    shadowRow<kSensor, &SensorShadows::samplingRate>(FG_SAMPLING_RATE),
    // (the look-up table rows follow with the look-up table feature)
    shadowRow<kColour, &ColourShadows::scalingFactorRed>(FG_SCALINGFACTOR_RED),
    shadowRow<kColour, &ColourShadows::scalingFactorBlue>(FG_SCALINGFACTOR_BLUE),
    shadowRow<kColour, &ColourShadows::scalingFactorGreen>(FG_SCALINGFACTOR_GREEN),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerMode>(FG_LINETRIGGERMODE),
    shadowRow<kLine, &LineTriggerShadows::exSyncOn>(FG_EXSYNCON),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerInSrc>(FG_LINETRIGGERINSRC),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerInPolarity>(FG_LINETRIGGERINPOLARITY),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerDebouncing>(FG_LINETRIGGERDEBOUNCING),
    shadowRow<kLine, &LineTriggerShadows::lineDownscale>(FG_LINE_DOWNSCALE),
    shadowRow<kLine, &LineTriggerShadows::lineDownscaleInit>(FG_LINE_DOWNSCALEINIT),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderOn>(FG_SHAFTENCODERON),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderMode>(FG_SHAFTENCODERMODE),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderInSrc>(FG_SHAFTENCODERINSRC),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderLeading>(FG_SHAFTENCODERLEADING),
    shadowRow<kShaft, &ShaftEncoderShadows::compensationEnable>(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    designRow<Native::TriggerTriggerEncoderCompensationCount>(FG_SHAFTENCODER_COMPENSATION_COUNT),
    shadowRow<kLine, &LineTriggerShadows::linePeriode>(FG_LINEPERIODE),
    shadowRow<kLine, &LineTriggerShadows::lineExposure>(FG_LINEEXPOSURE),
    shadowRow<kLine, &LineTriggerShadows::exSyncPolarity>(FG_EXSYNCPOLARITY),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerDelay>(FG_LINETRIGGERDELAY),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerMode>(FG_IMGTRIGGERMODE),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerOn>(FG_IMGTRIGGERON),
    shadowRow<kImgTrg, &ImageTriggerShadows::flashOn>(FG_FLASHON),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerAsyncHeight>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    designReadOnlyRow<Native::TriggerTriggerImgTrgIsBusy>(FG_IMGTRIGGER_IS_BUSY),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerInSrc>(FG_IMGTRIGGERINSRC),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerInPolarity>(FG_IMGTRIGGERINPOLARITY),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerGateDelay>(FG_IMGTRIGGERGATEDELAY),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerDebouncing>(FG_IMGTRIGGERDEBOUNCING),
    shadowRow<kImgTrg, &ImageTriggerShadows::flashPolarity>(FG_FLASH_POLARITY),
    shadowRow<kImgTrg, &ImageTriggerShadows::strobePulseDelay>(FG_STROBEPULSEDELAY),
    shadowRow<kImgTrg, &ImageTriggerShadows::sendSoftwareTrigger>(FG_SENDSOFTWARETRIGGER),
    shadowRow<kImgTrg, &ImageTriggerShadows::setSoftwareTrigger>(FG_SETSOFTWARETRIGGER),
    shadowRow<kOutput, &OutputShadows::digIoOutput>(FG_DIGIO_OUTPUT),
    designReadOnlyRow<Native::TriggerInputStatusStatus>(FG_DIGIO_INPUT),
    shadowRow<kOutput, &OutputShadows::ccSel0>(FG_CCSEL0),
    shadowRow<kOutput, &OutputShadows::ccSel1>(FG_CCSEL1),
    shadowRow<kOutput, &OutputShadows::ccSel2>(FG_CCSEL2),
    shadowRow<kOutput, &OutputShadows::ccSel3>(FG_CCSEL3),
    descriptionQueryRow<A>(kDescriptionQueryId),
};
// clang-format on

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

} // namespace qoro::teslin
