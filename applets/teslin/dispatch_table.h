// Teslin's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// area layer shares for the features Teslin composes (area::dispatchRow),
// a cached shadow value of Teslin's own groups, a design reader, or a
// shared getter whose setter is Teslin's own. An id without a row answers
// -2070.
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
    getterRow<kShared, &area::ImageShadows::width, &A::image, &Img::getWidth>(FG_WIDTH),
    getterRow<kShared, &area::ImageShadows::height, &A::image, &Img::getHeight>(FG_HEIGHT),
    getterRow<kShared, &area::ImageShadows::xOffset, &A::image, &Img::getXOffset>(FG_XOFFSET),
    getterRow<kShared, &area::ImageShadows::yOffset, &A::image, &Img::getYOffset>(FG_YOFFSET),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    shadowRow<kSensor, &SensorShadows::sensorReadout>(FG_SENSORREADOUT),
    shadowRow<kSensor, &SensorShadows::sensorWidth>(FG_SENSORWIDTH),
    shadowRow<kColour, &ColourShadows::reverseX>(FG_REVERSE_X),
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
    shadowRow<kColour, &ColourShadows::bayerInit>(FG_BAYERINIT),
    shadowRow<kSensor, &SensorShadows::samplingRate>(FG_SAMPLING_RATE),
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
    area::dispatchRow<A>(FG_DIGIO_INPUT),
    shadowRow<kOutput, &OutputShadows::ccSel0>(FG_CCSEL0),
    shadowRow<kOutput, &OutputShadows::ccSel1>(FG_CCSEL1),
    shadowRow<kOutput, &OutputShadows::ccSel2>(FG_CCSEL2),
    shadowRow<kOutput, &OutputShadows::ccSel3>(FG_CCSEL3),
    area::dispatchRow<A>(kDescriptionQueryId),
};
// clang-format on

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

} // namespace qoro::teslin
