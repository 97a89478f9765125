// Teslin's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// area layer shares for the features Teslin composes (area::dispatchRow),
// a cached shadow value of Teslin's own groups, a design reader, or a
// shared getter whose setter is Teslin's own. An id without a row answers
// -2070.
//
// The line-scan parameters' setters are the shared line-scan layer's
// (mapped rows and the line trigger mode, period, exposure and encoder
// switch) or Teslin's own handlers (sensor readout, sampling rate, Bayer
// order, gains, region, image trigger mode and multi-buffer height).
#pragma once

#include "qoro/area/dispatch_rows.h"
#include "qoro/area/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include <iterator>

#include "teslin/teslin_applet.h"

namespace qoro::teslin {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Own = LineScanColour;
using LS = LineScan;

template <auto Group, auto Member>
using ShadowOf = std::remove_reference_t<decltype(std::declval<A&>().*Group.*Member)>;

// A row of the line-scan layer's mapped settings, over the member it keeps.
template <int32_t Id, auto Group, auto Member>
void setMappedLineScan(A& applet, const DispatchValue& v, bool throwOnError) {
    constexpr std::size_t index = indexOfSetting(kMappedSettings, Id);
    static_assert(index < std::size(kMappedSettings), "the id has a mapped setting");
    using T = ShadowOf<Group, Member>;
    applet.lineScan.setMapped<T>(kMappedSettings[index], (applet.*Group).*Member,
                                 dispatch_detail::readAs<T>(v.buffer), throwOnError);
}

template <int32_t Id, auto Group, auto Member>
void setGain(A& applet, const DispatchValue& v, bool throwOnError) {
    constexpr std::size_t index = indexOfSetting(kColourSettings, Id);
    static_assert(index < std::size(kColourSettings), "the id has a gain setting");
    applet.own.setScalingFactor(kColourSettings[index], (applet.*Group).*Member,
                                dispatch_detail::readAs<double>(v.buffer), throwOnError);
}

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

// Each writable row below also names the shadow member its setter keeps
// (Group, Member), for the defaults' and the configuration load's use.

// A mapped setting of the line-scan layer, read from its shadow value.
template <int32_t Id, auto Group, auto Member>
constexpr DispatchRow<A> mappedRow() {
    return storedIn<Group, Member>(DispatchRow<A>{Id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setMappedLineScan<Id, Group, Member>, &getShadow<Group, Member>});
}

// A white-balance gain, read from its shadow value.
template <int32_t Id, auto Group, auto Member>
constexpr DispatchRow<A> gainRow() {
    return storedIn<Group, Member>(DispatchRow<A>{Id, ValueKind::Double, DispatchRoute::Handler,
                                                  &setGain<Id, Group, Member>, &getShadow<Group, Member>});
}

// A handler of a feature (Set), read from its shadow value.
template <auto Group, auto Member, auto Feature, auto Set>
constexpr DispatchRow<A> shadowRow(int32_t id) {
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, Feature, Set>,
                                                  &getShadow<Group, Member>});
}

// A handler of a feature (Set), read by a feature's getter.
template <auto Group, auto Member, auto Feature, auto Set, auto GetFeature, auto Get>
constexpr DispatchRow<A> getterRow(int32_t id) {
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, Feature, Set>,
                                                  &dispatch_detail::callGetter<A, GetFeature, Get>});
}

// A read-only parameter read from the design.
template <Native N>
constexpr DispatchRow<A> designReadOnlyRow(int32_t id) {
    return {id, ValueKind::Int, DispatchRoute::ReadOnly, nullptr, &readDesign<N>};
}

constexpr auto kShared = &A::shadow;
constexpr auto kSensor = &A::sensor;
constexpr auto kColour = &A::colour;
constexpr auto kLine = &A::lineTrigger;
constexpr auto kShaft = &A::shaftEncoder;
constexpr auto kImgTrg = &A::imageTrigger;
constexpr auto kOutput = &A::output;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    area::dispatchRow<A>(FG_TIMEOUT),
    area::dispatchRow<A>(FG_APPLET_VERSION),
    area::dispatchRow<A>(FG_APPLET_REVISION),
    area::dispatchRow<A>(FG_APPLET_ID),
    area::dispatchRow<A>(FG_APPLET_BUILD_TIME),
    area::dispatchRow<A>(FG_HAP_FILE),
    area::dispatchRow<A>(FG_DMASTATUS),
    area::dispatchRow<A>(FG_CAMSTATUS),
    area::dispatchRow<A>(FG_CAMSTATUS_EXTENDED),
    area::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    area::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    area::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    area::dispatchRow<A>(FG_SYSTEMMONITOR_BOARD_POWER),
    area::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_DNA),
    area::dispatchRow<A>(FG_TRANSFER_LEN),
    area::dispatchRow<A>(FG_NR_OF_PROCESSES),
    area::dispatchRow<A>(FG_NR_OF_DMAS),
    area::dispatchRow<A>(FG_NR_OF_CAMS),
    area::dispatchRow<A>(FG_DMA_PORT),
    area::dispatchRow<A>(FG_CAM_PORT),
    area::dispatchRow<A>(FG_APC_STOP_TIMEOUT),
    area::dispatchRow<A>(FG_CAMERA_LINK_CAMTYPE),
    area::dispatchRow<A>(FG_USEDVAL),
    area::dispatchRow<A>(FG_IMG_SELECT_PERIOD),
    area::dispatchRow<A>(FG_IMG_SELECT),
    getterRow<kShared, &area::ImageShadows::width, &A::own, &Own::setWidth, &A::image, &Img::getWidth>(FG_WIDTH),
    getterRow<kShared, &area::ImageShadows::height, &A::own, &Own::setHeight, &A::image, &Img::getHeight>(FG_HEIGHT),
    getterRow<kShared, &area::ImageShadows::xOffset, &A::own, &Own::setXOffset, &A::image, &Img::getXOffset>(FG_XOFFSET),
    getterRow<kShared, &area::ImageShadows::yOffset, &A::own, &Own::setYOffset, &A::image, &Img::getYOffset>(FG_YOFFSET),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    shadowRow<kSensor, &SensorShadows::sensorReadout, &A::own, &Own::setSensorReadout>(FG_SENSORREADOUT),
    shadowRow<kSensor, &SensorShadows::sensorWidth, &A::own, &Own::setSensorWidth>(FG_SENSORWIDTH),
    mappedRow<FG_REVERSE_X, kColour, &ColourShadows::reverseX>(),
    area::dispatchRow<A>(FG_FORMAT),
    area::dispatchRow<A>(FG_BITALIGNMENT),
    area::dispatchRow<A>(FG_PIXELDEPTH),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ENABLE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_WIDTH),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINE_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_HEIGHT),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAME_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ROLL),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_SELECT_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINERATE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAMERATE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ACTIVE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PASSIVE),
    shadowRow<kColour, &ColourShadows::bayerInit, &A::own, &Own::setBayerInit>(FG_BAYERINIT),
    shadowRow<kSensor, &SensorShadows::samplingRate, &A::own, &Own::setSamplingRate>(FG_SAMPLING_RATE),
    area::dispatchRow<A>(FG_LUT_TYPE),
    area::dispatchRow<A>(FG_LUT_IMPLEMENTATION_TYPE),
    area::dispatchRow<A>(FG_LUT_IN_BITS),
    area::dispatchRow<A>(FG_LUT_OUT_BITS),
    area::dispatchRow<A>(FG_LUT_VALUE_RED),
    area::dispatchRow<A>(FG_LUT_VALUE_GREEN),
    area::dispatchRow<A>(FG_LUT_VALUE_BLUE),
    area::dispatchRow<A>(FG_LUT_CUSTOM_FILE),
    area::dispatchRow<A>(FG_LUT_SAVE_FILE),
    area::dispatchRow<A>(FG_PROCESSING_OFFSET),
    area::dispatchRow<A>(FG_PROCESSING_GAIN),
    area::dispatchRow<A>(FG_PROCESSING_GAMMA),
    area::dispatchRow<A>(FG_PROCESSING_INVERT),
    gainRow<FG_SCALINGFACTOR_RED, kColour, &ColourShadows::scalingFactorRed>(),
    gainRow<FG_SCALINGFACTOR_BLUE, kColour, &ColourShadows::scalingFactorBlue>(),
    gainRow<FG_SCALINGFACTOR_GREEN, kColour, &ColourShadows::scalingFactorGreen>(),
    shadowRow<kLine, &LineTriggerShadows::lineTriggerMode, &A::lineScan, &LS::setLineTriggerMode>(FG_LINETRIGGERMODE),
    mappedRow<FG_EXSYNCON, kLine, &LineTriggerShadows::exSyncOn>(),
    mappedRow<FG_LINETRIGGERINSRC, kLine, &LineTriggerShadows::lineTriggerInSrc>(),
    mappedRow<FG_LINETRIGGERINPOLARITY, kLine, &LineTriggerShadows::lineTriggerInPolarity>(),
    mappedRow<FG_LINETRIGGERDEBOUNCING, kLine, &LineTriggerShadows::lineTriggerDebouncing>(),
    mappedRow<FG_LINE_DOWNSCALE, kLine, &LineTriggerShadows::lineDownscale>(),
    mappedRow<FG_LINE_DOWNSCALEINIT, kLine, &LineTriggerShadows::lineDownscaleInit>(),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderOn, &A::lineScan, &LS::setShaftEncoderOn>(FG_SHAFTENCODERON),
    shadowRow<kShaft, &ShaftEncoderShadows::shaftEncoderMode, &A::lineScan, &LS::setShaftEncoderMode>(FG_SHAFTENCODERMODE),
    mappedRow<FG_SHAFTENCODERINSRC, kShaft, &ShaftEncoderShadows::shaftEncoderInSrc>(),
    mappedRow<FG_SHAFTENCODERLEADING, kShaft, &ShaftEncoderShadows::shaftEncoderLeading>(),
    mappedRow<FG_SHAFTENCODER_COMPENSATION_ENABLE, kShaft, &ShaftEncoderShadows::compensationEnable>(),
    storedIn<kShaft, &ShaftEncoderShadows::compensationCount>(DispatchRow<A>{FG_SHAFTENCODER_COMPENSATION_COUNT, ValueKind::Int, DispatchRoute::Handler, &setMappedLineScan<FG_SHAFTENCODER_COMPENSATION_COUNT, kShaft, &ShaftEncoderShadows::compensationCount>, &readDesign<Native::TriggerTriggerEncoderCompensationCount>}),
    shadowRow<kLine, &LineTriggerShadows::linePeriode, &A::lineScan, &LS::setLinePeriode>(FG_LINEPERIODE),
    shadowRow<kLine, &LineTriggerShadows::lineExposure, &A::lineScan, &LS::setLineExposure>(FG_LINEEXPOSURE),
    mappedRow<FG_EXSYNCPOLARITY, kLine, &LineTriggerShadows::exSyncPolarity>(),
    mappedRow<FG_LINETRIGGERDELAY, kLine, &LineTriggerShadows::lineTriggerDelay>(),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerMode, &A::own, &Own::setImgTriggerMode>(FG_IMGTRIGGERMODE),
    mappedRow<FG_IMGTRIGGERON, kImgTrg, &ImageTriggerShadows::imgTriggerOn>(),
    mappedRow<FG_FLASHON, kImgTrg, &ImageTriggerShadows::flashOn>(),
    shadowRow<kImgTrg, &ImageTriggerShadows::imgTriggerAsyncHeight, &A::own, &Own::setImgTriggerAsyncHeight>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    designReadOnlyRow<Native::TriggerTriggerImgTrgIsBusy>(FG_IMGTRIGGER_IS_BUSY),
    mappedRow<FG_IMGTRIGGERINSRC, kImgTrg, &ImageTriggerShadows::imgTriggerInSrc>(),
    mappedRow<FG_IMGTRIGGERINPOLARITY, kImgTrg, &ImageTriggerShadows::imgTriggerInPolarity>(),
    mappedRow<FG_IMGTRIGGERGATEDELAY, kImgTrg, &ImageTriggerShadows::imgTriggerGateDelay>(),
    mappedRow<FG_IMGTRIGGERDEBOUNCING, kImgTrg, &ImageTriggerShadows::imgTriggerDebouncing>(),
    mappedRow<FG_FLASH_POLARITY, kImgTrg, &ImageTriggerShadows::flashPolarity>(),
    mappedRow<FG_STROBEPULSEDELAY, kImgTrg, &ImageTriggerShadows::strobePulseDelay>(),
    mappedRow<FG_SENDSOFTWARETRIGGER, kImgTrg, &ImageTriggerShadows::sendSoftwareTrigger>(),
    mappedRow<FG_SETSOFTWARETRIGGER, kImgTrg, &ImageTriggerShadows::setSoftwareTrigger>(),
    mappedRow<FG_DIGIO_OUTPUT, kOutput, &OutputShadows::digIoOutput>(),
    area::dispatchRow<A>(FG_DIGIO_INPUT),
    mappedRow<FG_CCSEL0, kOutput, &OutputShadows::ccSel0>(),
    mappedRow<FG_CCSEL1, kOutput, &OutputShadows::ccSel1>(),
    mappedRow<FG_CCSEL2, kOutput, &OutputShadows::ccSel2>(),
    mappedRow<FG_CCSEL3, kOutput, &OutputShadows::ccSel3>(),
    area::dispatchRow<A>(kDescriptionQueryId),
};
// clang-format on

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

} // namespace qoro::teslin
