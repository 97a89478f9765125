// Teslin's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// area-scan applets share (area::rows), a cached shadow value of Teslin's
// own groups, a design reader, or Teslin's form of a shared getter. An id
// without a row answers -2070.
//
// The setters of the line-scan parameters (line trigger and ExSync, shaft
// encoder, image trigger and flash, sensor readout, colour, region and
// outputs) are not bound yet: their rows read as they will, and a set
// answers -2070 like an id without a row.
#pragma once

#include "qoro/area/dispatch_rows.h"
#include "qoro/area/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/teslin_applet.h"

namespace qoro::teslin {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;

// A set of a parameter whose setter is not bound yet: refused like an id
// without a row; silent where setters run quietly (the defaults).
inline void setterNotBound(A&, const DispatchValue&, bool throwOnError) {
    if (throwOnError) throw static_cast<int>(FG_INVALID_ARGUMENT);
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

// A writable parameter read from its shadow value.
template <auto Group, auto Member>
constexpr DispatchRow<A> shadowRow(int32_t id) {
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setterNotBound, &getShadow<Group, Member>});
}

// A writable parameter read by a feature's getter.
template <auto Group, auto Member, auto Feature, auto Get>
constexpr DispatchRow<A> getterRow(int32_t id) {
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setterNotBound, &dispatch_detail::callGetter<A, Feature, Get>});
}

// A writable parameter read from the design.
template <auto Group, auto Member, Native N>
constexpr DispatchRow<A> designRow(int32_t id) {
    return storedIn<Group, Member>(
        DispatchRow<A>{id, ValueKind::Int, DispatchRoute::Handler, &setterNotBound, &readDesign<N>});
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
    storedIn<kShared, &area::ImageShadows::timeout>(area::rows::timeout<A>),
    area::rows::appletVersion<A>,
    area::rows::appletRevision<A>,
    area::rows::appletId<A>,
    area::rows::appletBuildTime<A>,
    area::rows::hapFile<A>,
    area::rows::dmaStatus<A>,
    area::rows::camStatus<A>,
    area::rows::camStatusExtended<A>,
    area::rows::fpgaTemperature<A>,
    area::rows::fpgaVccInt<A>,
    area::rows::fpgaVccAux<A>,
    area::rows::boardPower<A>,
    area::rows::fpgaDna<A>,
    area::rows::transferLen<A>,
    area::rows::nrOfProcesses<A>,
    area::rows::nrOfDmas<A>,
    area::rows::nrOfCams<A>,
    area::rows::dmaPort<A>,
    area::rows::camPort<A>,
    area::rows::apcStopTimeout<A>,
    storedIn<kShared, &area::ImageShadows::cameraLinkCamType>(area::rows::cameraLinkCamType<A>),
    storedIn<kShared, &area::ImageShadows::useDval>(area::rows::useDval<A>),
    storedIn<kShared, &area::ImageSelectShadows::imageSelectPeriod>(area::rows::imageSelectPeriod<A>),
    storedIn<kShared, &area::ImageSelectShadows::imageSelect>(area::rows::imageSelect<A>),
    getterRow<kShared, &area::ImageShadows::width, &A::image, &Img::getWidth>(FG_WIDTH),
    getterRow<kShared, &area::ImageShadows::height, &A::image, &Img::getHeight>(FG_HEIGHT),
    getterRow<kShared, &area::ImageShadows::xOffset, &A::image, &Img::getXOffset>(FG_XOFFSET),
    getterRow<kShared, &area::ImageShadows::yOffset, &A::image, &Img::getYOffset>(FG_YOFFSET),
    area::rows::fillLevel<A>,
    area::rows::overflow<A>,
    shadowRow<kSensor, &SensorShadows::sensorReadout>(FG_SENSORREADOUT),
    shadowRow<kSensor, &SensorShadows::sensorWidth>(FG_SENSORWIDTH),
    shadowRow<kColour, &ColourShadows::reverseX>(FG_REVERSE_X),
    storedIn<kShared, &area::ImageShadows::format>(handlerRow<A, &A::image, &Img::setFormat, &Img::getFormat>(FG_FORMAT)),
    storedIn<kShared, &area::ImageShadows::bitAlignment>(area::rows::bitAlignment<A>),
    area::rows::pixelDepth<A>,
    storedIn<kShared, &area::SimulatorShadows::simulatorEnable>(area::rows::simulatorEnable<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorWidth>(area::rows::simulatorWidth<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorLineGap>(area::rows::simulatorLineGap<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorHeight>(area::rows::simulatorHeight<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorFrameGap>(area::rows::simulatorFrameGap<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorPattern>(area::rows::simulatorPattern<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorPatternOffset>(area::rows::simulatorPatternOffset<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorRoll>(area::rows::simulatorRoll<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorSelectMode>(area::rows::simulatorSelectMode<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorPixelFrequency>(area::rows::simulatorPixelFrequency<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorLineRate>(area::rows::simulatorLineRate<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorFrameRate>(area::rows::simulatorFrameRate<A>),
    storedIn<kShared, &area::SimulatorShadows::simulatorTriggerMode>(area::rows::simulatorTriggerMode<A>),
    area::rows::simulatorActive<A>,
    area::rows::simulatorPassive<A>,
    shadowRow<kColour, &ColourShadows::bayerInit>(FG_BAYERINIT),
    shadowRow<kSensor, &SensorShadows::samplingRate>(FG_SAMPLING_RATE),
    storedIn<kShared, &area::LutShadows::lutType>(area::rows::lutType<A>),
    area::rows::lutImplementationType<A>,
    area::rows::lutInBits<A>,
    area::rows::lutOutBits<A>,
    area::rows::lutValueRed<A>,
    area::rows::lutValueGreen<A>,
    area::rows::lutValueBlue<A>,
    storedIn<kShared, &area::LutShadows::lutCustomFile>(area::rows::lutCustomFile<A>),
    storedIn<kShared, &area::LutShadows::lutSaveFile>(area::rows::lutSaveFile<A>),
    storedIn<kShared, &area::LutShadows::processingOffset>(area::rows::processingOffset<A>),
    storedIn<kShared, &area::LutShadows::processingGain>(area::rows::processingGain<A>),
    storedIn<kShared, &area::LutShadows::processingGamma>(area::rows::processingGamma<A>),
    storedIn<kShared, &area::LutShadows::processingInvert>(area::rows::processingInvert<A>),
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
    designRow<kShaft, &ShaftEncoderShadows::compensationCount, Native::TriggerTriggerEncoderCompensationCount>(FG_SHAFTENCODER_COMPENSATION_COUNT),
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
    area::rows::digitalInput<A>,
    shadowRow<kOutput, &OutputShadows::ccSel0>(FG_CCSEL0),
    shadowRow<kOutput, &OutputShadows::ccSel1>(FG_CCSEL1),
    shadowRow<kOutput, &OutputShadows::ccSel2>(FG_CCSEL2),
    shadowRow<kOutput, &OutputShadows::ccSel3>(FG_CCSEL3),
    area::rows::descriptionQuery<A>,
};
// clang-format on

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

} // namespace qoro::teslin
