// Wendap's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// area layer shares for the features Wendap composes (area::dispatchRow),
// a gray row (format, noise filter, the gray table's values), one of
// Wendap's own handlers, a cached shadow value of the line-scan groups, or
// a design reader. An id without a row answers -2070.
//
// The line-scan parameters Wendap shares with Teslin (line trigger and
// ExSync, shaft encoder, image trigger inputs and flash, mirroring and
// outputs) are set by the shared line-scan layer: its mapped settings, or
// its line trigger mode, period, exposure and encoder handlers.
#pragma once

#include <iterator>
#include <type_traits>
#include <utility>

#include "qoro/area/dispatch_rows.h"
#include "qoro/area/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/line_scan.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Gray = area::GrayProcessing;
using Shd = WendapAreaShadows;

using LS = teslin::LineScan;

template <auto Group, auto Member>
using ShadowOf = std::remove_reference_t<decltype(std::declval<A&>().*Group.*Member)>;

// A row of the line-scan layer's mapped settings, over the member it keeps.
template <int32_t Id, auto Group, auto Member>
void setMappedLineScan(A& applet, const DispatchValue& v, bool throwOnError) {
    constexpr std::size_t index = teslin::indexOfSetting(teslin::kMappedSettings, Id);
    static_assert(index < std::size(teslin::kMappedSettings), "the id has a mapped setting");
    using T = ShadowOf<Group, Member>;
    applet.lineScan.setMapped<T>(teslin::kMappedSettings[index], (applet.*Group).*Member,
                                 dispatch_detail::readAs<T>(v.buffer), throwOnError);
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

// A mapped setting of the line-scan layer, read from its shadow value.
template <int32_t Id, auto Group, auto Member>
constexpr DispatchRow<A> mappedRow() {
    return storedIn<Group, Member>(DispatchRow<A>{Id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setMappedLineScan<Id, Group, Member>, &getShadow<Group, Member>});
}

// A handler of the line-scan layer, read from its shadow value.
template <auto Group, auto Member, auto Set>
constexpr DispatchRow<A> lineScanRow(int32_t id) {
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, &A::lineScan, Set>,
                                                  &getShadow<Group, Member>});
}

// A read-only parameter read from the design.
template <Native N>
constexpr DispatchRow<A> designReadOnlyRow(int32_t id) {
    return {id, ValueKind::Int, DispatchRoute::ReadOnly, nullptr, &readDesign<N>};
}

// One of Wendap's own setters, read by a getter of a feature (or of the
// applet itself), keeping the shadow member Group.*Member.
template <auto Set, auto Feature, auto Get, auto Group, auto Member>
constexpr DispatchRow<A> ownRow(int32_t id) {
    using T = typename dispatch_detail::SetterValue<decltype(Set)>::type;
    return storedIn<Group, Member>(DispatchRow<A>{id, dispatch_detail::kindOf<T>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, kAppletItself, Set>,
                                                  &dispatch_detail::callGetter<A, Feature, Get>});
}

// One of Wendap's own setters, read from its shadow value.
template <auto Set, auto Group, auto Member>
constexpr DispatchRow<A> ownShadowRow(int32_t id) {
    using T = typename dispatch_detail::SetterValue<decltype(Set)>::type;
    return storedIn<Group, Member>(DispatchRow<A>{id, dispatch_detail::kindOf<T>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, kAppletItself, Set>,
                                                  &getShadow<Group, Member>});
}

constexpr auto kShared = &A::shadow;
constexpr auto kGrayLine = &A::grayLine;
constexpr auto kLine = &A::lineTrigger;
constexpr auto kShaft = &A::shaftEncoder;
constexpr auto kImgTrg = &A::imageTrigger;
constexpr auto kOutput = &A::output;
using LineT = teslin::LineTriggerShadows;
using ShaftT = teslin::ShaftEncoderShadows;
using ImgTrgT = teslin::ImageTriggerShadows;
using OutputT = teslin::OutputShadows;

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
    ownRow<&A::setSc, kAppletItself, &A::getSc, kGrayLine, &GrayLineShadows::sensorCorrection>(FG_SC),
    area::dispatchRow<A>(FG_IMG_SELECT_PERIOD),
    area::dispatchRow<A>(FG_IMG_SELECT),
    ownRow<&A::setWidth, &A::image, &Img::getWidth, kShared, &Shd::width>(FG_WIDTH),
    ownRow<&A::setHeight, &A::image, &Img::getHeight, kShared, &Shd::height>(FG_HEIGHT),
    ownRow<&A::setXOffset, &A::image, &Img::getXOffset, kShared, &Shd::xOffset>(FG_XOFFSET),
    ownRow<&A::setYOffset, &A::image, &Img::getYOffset, kShared, &Shd::yOffset>(FG_YOFFSET),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    mappedRow<FG_REVERSE_X, kGrayLine, &GrayLineShadows::reverseX>(),
    storedIn<&A::storedValues, &Shd::format>(handlerRow<A, &A::gray, &Gray::setFormat, &Gray::getFormat>(FG_FORMAT)),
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
    storedIn<&A::storedValues, &Shd::noiseFilter>(handlerRow<A, &A::gray, &Gray::setNoiseFilter, &Gray::getNoiseFilter>(FG_NOISEFILTER)),
    area::dispatchRow<A>(FG_LUT_TYPE),
    area::dispatchRow<A>(FG_LUT_IMPLEMENTATION_TYPE),
    area::dispatchRow<A>(FG_LUT_IN_BITS),
    area::dispatchRow<A>(FG_LUT_OUT_BITS),
    elementOrBlockRow<A, &A::gray, &Gray::setLutValueEntry, &Gray::setLutValueBlock, &Gray::getLutValueEntry, &Gray::getLutValueBlock>(FG_LUT_VALUE),
    area::dispatchRow<A>(FG_LUT_CUSTOM_FILE),
    area::dispatchRow<A>(FG_LUT_SAVE_FILE),
    area::dispatchRow<A>(FG_PROCESSING_OFFSET),
    area::dispatchRow<A>(FG_PROCESSING_GAIN),
    area::dispatchRow<A>(FG_PROCESSING_GAMMA),
    area::dispatchRow<A>(FG_PROCESSING_INVERT),
    lineScanRow<kLine, &LineT::lineTriggerMode, &LS::setLineTriggerMode>(FG_LINETRIGGERMODE),
    mappedRow<FG_EXSYNCON, kLine, &LineT::exSyncOn>(),
    mappedRow<FG_LINETRIGGERINSRC, kLine, &LineT::lineTriggerInSrc>(),
    mappedRow<FG_LINETRIGGERINPOLARITY, kLine, &LineT::lineTriggerInPolarity>(),
    mappedRow<FG_LINETRIGGERDEBOUNCING, kLine, &LineT::lineTriggerDebouncing>(),
    mappedRow<FG_LINE_DOWNSCALE, kLine, &LineT::lineDownscale>(),
    mappedRow<FG_LINE_DOWNSCALEINIT, kLine, &LineT::lineDownscaleInit>(),
    lineScanRow<kShaft, &ShaftT::shaftEncoderOn, &LS::setShaftEncoderOn>(FG_SHAFTENCODERON),
    lineScanRow<kShaft, &ShaftT::shaftEncoderMode, &LS::setShaftEncoderMode>(FG_SHAFTENCODERMODE),
    mappedRow<FG_SHAFTENCODERINSRC, kShaft, &ShaftT::shaftEncoderInSrc>(),
    mappedRow<FG_SHAFTENCODERLEADING, kShaft, &ShaftT::shaftEncoderLeading>(),
    mappedRow<FG_SHAFTENCODER_COMPENSATION_ENABLE, kShaft, &ShaftT::compensationEnable>(),
    storedIn<kShaft, &ShaftT::compensationCount>(DispatchRow<A>{FG_SHAFTENCODER_COMPENSATION_COUNT, ValueKind::Int, DispatchRoute::Handler, &setMappedLineScan<FG_SHAFTENCODER_COMPENSATION_COUNT, kShaft, &ShaftT::compensationCount>, &readDesign<Native::TriggerTriggerEncoderCompensationCount>}),
    lineScanRow<kLine, &LineT::linePeriode, &LS::setLinePeriode>(FG_LINEPERIODE),
    lineScanRow<kLine, &LineT::lineExposure, &LS::setLineExposure>(FG_LINEEXPOSURE),
    mappedRow<FG_EXSYNCPOLARITY, kLine, &LineT::exSyncPolarity>(),
    mappedRow<FG_LINETRIGGERDELAY, kLine, &LineT::lineTriggerDelay>(),
    ownShadowRow<&A::setImgTriggerMode, kImgTrg, &ImgTrgT::imgTriggerMode>(FG_IMGTRIGGERMODE),
    mappedRow<FG_IMGTRIGGERON, kImgTrg, &ImgTrgT::imgTriggerOn>(),
    mappedRow<FG_FLASHON, kImgTrg, &ImgTrgT::flashOn>(),
    ownShadowRow<&A::setImgTriggerAsyncHeight, kImgTrg, &ImgTrgT::imgTriggerAsyncHeight>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    designReadOnlyRow<Native::TriggerTriggerImgTrgIsBusy>(FG_IMGTRIGGER_IS_BUSY),
    mappedRow<FG_IMGTRIGGERINSRC, kImgTrg, &ImgTrgT::imgTriggerInSrc>(),
    mappedRow<FG_IMGTRIGGERINPOLARITY, kImgTrg, &ImgTrgT::imgTriggerInPolarity>(),
    mappedRow<FG_IMGTRIGGERGATEDELAY, kImgTrg, &ImgTrgT::imgTriggerGateDelay>(),
    mappedRow<FG_IMGTRIGGERDEBOUNCING, kImgTrg, &ImgTrgT::imgTriggerDebouncing>(),
    mappedRow<FG_FLASH_POLARITY, kImgTrg, &ImgTrgT::flashPolarity>(),
    mappedRow<FG_STROBEPULSEDELAY, kImgTrg, &ImgTrgT::strobePulseDelay>(),
    mappedRow<FG_SENDSOFTWARETRIGGER, kImgTrg, &ImgTrgT::sendSoftwareTrigger>(),
    mappedRow<FG_SETSOFTWARETRIGGER, kImgTrg, &ImgTrgT::setSoftwareTrigger>(),
    mappedRow<FG_DIGIO_OUTPUT, kOutput, &OutputT::digIoOutput>(),
    area::dispatchRow<A>(FG_DIGIO_INPUT),
    mappedRow<FG_CCSEL0, kOutput, &OutputT::ccSel0>(),
    mappedRow<FG_CCSEL1, kOutput, &OutputT::ccSel1>(),
    mappedRow<FG_CCSEL2, kOutput, &OutputT::ccSel2>(),
    mappedRow<FG_CCSEL3, kOutput, &OutputT::ccSel3>(),
    area::dispatchRow<A>(kDescriptionQueryId),
};
// clang-format on

static_assert(std::size(kRows) == 100, "99 standard parameters and the description query");

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

} // namespace qoro::wendap
