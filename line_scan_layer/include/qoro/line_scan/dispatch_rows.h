// The dispatch rows the line-scan applets share, each defined once: a
// standard id bound to a setter of the line-scan layer (its mapped
// settings, its line trigger and encoder handlers) or of the shared image
// trigger, read from the shadow value it keeps or from the design. An
// applet's own table lists them, in its order, next to its own rows:
//
//   line_scan::dispatchRow<A>(FG_EXSYNCON),
//
// An applet class A composes `lineScan` (LineScan) and `imgTrigger`
// (ImageTrigger) and keeps the groups `lineTrigger`, `shaftEncoder`,
// `imageTrigger`, `mirror` and `output` (shadows.h). The row builders below
// serve the applets' own rows too: the applet class is taken from the
// group member pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/image_trigger.h"
#include "qoro/line_scan/line_scan.h"
#include "qoro/line_scan/shadows.h"

namespace qoro::line_scan {

namespace dispatch_rows {

template <class M> struct MemberClass;
template <class T, class C> struct MemberClass<T C::*> { using type = C; };
// The applet class of a group member pointer (&A::lineTrigger).
template <auto Group>
using AppletOf = typename MemberClass<decltype(Group)>::type;

template <auto Group, auto Member>
using ShadowOf = std::remove_reference_t<decltype(std::declval<AppletOf<Group>&>().*Group.*Member)>;

template <auto Group, auto Member>
constexpr ValueKind kindOfMember() {
    return std::is_same_v<ShadowOf<Group, Member>, double> ? ValueKind::Double : ValueKind::Int;
}

// Copies a shadow value of one of the applet's groups out: 32 bits for an
// integer, 64 for a double.
template <auto Group, auto Member>
void getShadow(AppletOf<Group>& applet, void* out, int32_t) {
    getCached((applet.*Group).*Member, out);
}

// A row of the line-scan layer's mapped settings, over the member it keeps.
template <int32_t Id, auto Group, auto Member>
void setMapped(AppletOf<Group>& applet, const DispatchValue& v, bool throwOnError) {
    constexpr std::size_t index = indexOfSetting(kMappedSettings, Id);
    static_assert(index < std::size(kMappedSettings), "the id has a mapped setting");
    using T = ShadowOf<Group, Member>;
    applet.lineScan.template setMapped<T>(kMappedSettings[index], (applet.*Group).*Member,
                                          dispatch_detail::readAs<T>(v.buffer), throwOnError);
}

// Reads a line-scan native's current 32-bit value from the design.
template <class A, LineScanNative Role>
void readDesign(A& applet, void* out, int32_t) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    readNativeId(applet, applet.lineScan.natives.id(Role), out, FG_VALUE_TYPE_UINT32);
}

// Each writable row names the shadow member its setter keeps (Group,
// Member), for the defaults' and the configuration load's use.

// A mapped setting of the line-scan layer, read from its shadow value.
template <int32_t Id, auto Group, auto Member>
constexpr DispatchRow<AppletOf<Group>> mappedRow() {
    using A = AppletOf<Group>;
    return storedIn<Group, Member>(DispatchRow<A>{Id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setMapped<Id, Group, Member>, &getShadow<Group, Member>});
}

// A handler of a feature (Set), read from its shadow value.
template <auto Group, auto Member, auto Feature, auto Set>
constexpr DispatchRow<AppletOf<Group>> shadowRow(int32_t id) {
    using A = AppletOf<Group>;
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, Feature, Set>,
                                                  &getShadow<Group, Member>});
}

// A handler of a feature (Set), read by a feature's getter.
template <auto Group, auto Member, auto Feature, auto Set, auto GetFeature, auto Get>
constexpr DispatchRow<AppletOf<Group>> getterRow(int32_t id) {
    using A = AppletOf<Group>;
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, Feature, Set>,
                                                  &dispatch_detail::callGetter<A, GetFeature, Get>});
}

using LS = LineScan;
using IT = ImageTrigger;
using Line = LineTriggerShadows;
using Shaft = ShaftEncoderShadows;
using Img = ImageTriggerShadows;
using Mirror = MirrorShadows;
using Out = OutputShadows;

// clang-format off
template <class A>
inline constexpr DispatchRow<A> kRows[] = {
    shadowRow<&A::lineTrigger, &Line::lineTriggerMode, &A::lineScan, &LS::setLineTriggerMode>(FG_LINETRIGGERMODE),
    mappedRow<FG_EXSYNCON, &A::lineTrigger, &Line::exSyncOn>(),
    mappedRow<FG_LINETRIGGERINSRC, &A::lineTrigger, &Line::lineTriggerInSrc>(),
    mappedRow<FG_LINETRIGGERINPOLARITY, &A::lineTrigger, &Line::lineTriggerInPolarity>(),
    mappedRow<FG_LINETRIGGERDEBOUNCING, &A::lineTrigger, &Line::lineTriggerDebouncing>(),
    mappedRow<FG_LINE_DOWNSCALE, &A::lineTrigger, &Line::lineDownscale>(),
    mappedRow<FG_LINE_DOWNSCALEINIT, &A::lineTrigger, &Line::lineDownscaleInit>(),
    shadowRow<&A::lineTrigger, &Line::linePeriode, &A::lineScan, &LS::setLinePeriode>(FG_LINEPERIODE),
    shadowRow<&A::lineTrigger, &Line::lineExposure, &A::lineScan, &LS::setLineExposure>(FG_LINEEXPOSURE),
    mappedRow<FG_EXSYNCPOLARITY, &A::lineTrigger, &Line::exSyncPolarity>(),
    mappedRow<FG_LINETRIGGERDELAY, &A::lineTrigger, &Line::lineTriggerDelay>(),
    shadowRow<&A::shaftEncoder, &Shaft::shaftEncoderOn, &A::lineScan, &LS::setShaftEncoderOn>(FG_SHAFTENCODERON),
    shadowRow<&A::shaftEncoder, &Shaft::shaftEncoderMode, &A::lineScan, &LS::setShaftEncoderMode>(FG_SHAFTENCODERMODE),
    mappedRow<FG_SHAFTENCODERINSRC, &A::shaftEncoder, &Shaft::shaftEncoderInSrc>(),
    mappedRow<FG_SHAFTENCODERLEADING, &A::shaftEncoder, &Shaft::shaftEncoderLeading>(),
    mappedRow<FG_SHAFTENCODER_COMPENSATION_ENABLE, &A::shaftEncoder, &Shaft::compensationEnable>(),
    // Set through its mapped setting, read from the design's counter.
    storedIn<&A::shaftEncoder, &Shaft::compensationCount>(DispatchRow<A>{FG_SHAFTENCODER_COMPENSATION_COUNT, ValueKind::Int, DispatchRoute::Handler, &setMapped<FG_SHAFTENCODER_COMPENSATION_COUNT, &A::shaftEncoder, &Shaft::compensationCount>, &readDesign<A, LineScanNative::EncoderCompensationCount>}),
    shadowRow<&A::imageTrigger, &Img::imgTriggerMode, &A::imgTrigger, &IT::setImgTriggerMode>(FG_IMGTRIGGERMODE),
    mappedRow<FG_IMGTRIGGERON, &A::imageTrigger, &Img::imgTriggerOn>(),
    mappedRow<FG_FLASHON, &A::imageTrigger, &Img::flashOn>(),
    shadowRow<&A::imageTrigger, &Img::imgTriggerAsyncHeight, &A::imgTrigger, &IT::setImgTriggerAsyncHeight>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    DispatchRow<A>{FG_IMGTRIGGER_IS_BUSY, ValueKind::Int, DispatchRoute::ReadOnly, nullptr, &readDesign<A, LineScanNative::ImgTrgIsBusy>},
    mappedRow<FG_IMGTRIGGERINSRC, &A::imageTrigger, &Img::imgTriggerInSrc>(),
    mappedRow<FG_IMGTRIGGERINPOLARITY, &A::imageTrigger, &Img::imgTriggerInPolarity>(),
    mappedRow<FG_IMGTRIGGERGATEDELAY, &A::imageTrigger, &Img::imgTriggerGateDelay>(),
    mappedRow<FG_IMGTRIGGERDEBOUNCING, &A::imageTrigger, &Img::imgTriggerDebouncing>(),
    mappedRow<FG_FLASH_POLARITY, &A::imageTrigger, &Img::flashPolarity>(),
    mappedRow<FG_STROBEPULSEDELAY, &A::imageTrigger, &Img::strobePulseDelay>(),
    mappedRow<FG_SENDSOFTWARETRIGGER, &A::imageTrigger, &Img::sendSoftwareTrigger>(),
    mappedRow<FG_SETSOFTWARETRIGGER, &A::imageTrigger, &Img::setSoftwareTrigger>(),
    mappedRow<FG_REVERSE_X, &A::mirror, &Mirror::reverseX>(),
    mappedRow<FG_DIGIO_OUTPUT, &A::output, &Out::digIoOutput>(),
    mappedRow<FG_CCSEL0, &A::output, &Out::ccSel0>(),
    mappedRow<FG_CCSEL1, &A::output, &Out::ccSel1>(),
    mappedRow<FG_CCSEL2, &A::output, &Out::ccSel2>(),
    mappedRow<FG_CCSEL3, &A::output, &Out::ccSel3>(),
};
// clang-format on

} // namespace dispatch_rows

// The shared row of an id, found at compile time.
template <class A>
constexpr DispatchRow<A> dispatchRow(int32_t id) {
    return rowWithId(dispatch_rows::kRows<A>, id);
}

} // namespace qoro::line_scan
