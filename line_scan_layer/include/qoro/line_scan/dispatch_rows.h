// The dispatch rows the line-scan applets share, each defined once: a
// standard id bound to a setter of the line-scan layer (its setter rows,
// its line trigger and encoder handlers) or of the shared image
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

// A row of the line-scan layer's setter rows, over the member it keeps.
template <int32_t Id, auto Group, auto Member>
void setByRow(AppletOf<Group>& applet, const DispatchValue& v, bool throwOnError) {
    constexpr const area::SetterRow<LineScanNative>& row = area::setterRowIn(kSetterRows, Id);
    using T = ShadowOf<Group, Member>;
    static_assert(!std::is_same_v<T, double> || area::setterRowTakesDouble(row),
                  "a double is set through a range written as it is");
    applet.lineScan.template setByRow<T>(row, (applet.*Group).*Member, dispatch_detail::readAs<T>(v.buffer),
                                         throwOnError);
}

// Reads a line-scan native's current 32-bit value from the design.
template <class A, LineScanNative Role>
void readDesign(A& applet, void* out, int32_t) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    readNativeId(applet, applet.lineScan.natives.id(Role), out, FG_VALUE_TYPE_UINT32);
}

// Each writable row names the shadow member its setter keeps (Group,
// Member), for the defaults' and the configuration load's use.

// A setter row of the line-scan layer, read from its shadow value.
template <int32_t Id, auto Group, auto Member>
constexpr DispatchRow<AppletOf<Group>> setterRow() {
    using A = AppletOf<Group>;
    return storedIn<Group, Member>(DispatchRow<A>{Id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &setByRow<Id, Group, Member>, &getShadow<Group, Member>});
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
    setterRow<FG_EXSYNCON, &A::lineTrigger, &Line::exSyncOn>(),
    setterRow<FG_LINETRIGGERINSRC, &A::lineTrigger, &Line::lineTriggerInSrc>(),
    setterRow<FG_LINETRIGGERINPOLARITY, &A::lineTrigger, &Line::lineTriggerInPolarity>(),
    setterRow<FG_LINETRIGGERDEBOUNCING, &A::lineTrigger, &Line::lineTriggerDebouncing>(),
    setterRow<FG_LINE_DOWNSCALE, &A::lineTrigger, &Line::lineDownscale>(),
    setterRow<FG_LINE_DOWNSCALEINIT, &A::lineTrigger, &Line::lineDownscaleInit>(),
    shadowRow<&A::lineTrigger, &Line::linePeriode, &A::lineScan, &LS::setLinePeriode>(FG_LINEPERIODE),
    shadowRow<&A::lineTrigger, &Line::lineExposure, &A::lineScan, &LS::setLineExposure>(FG_LINEEXPOSURE),
    setterRow<FG_EXSYNCPOLARITY, &A::lineTrigger, &Line::exSyncPolarity>(),
    setterRow<FG_LINETRIGGERDELAY, &A::lineTrigger, &Line::lineTriggerDelay>(),
    shadowRow<&A::shaftEncoder, &Shaft::shaftEncoderOn, &A::lineScan, &LS::setShaftEncoderOn>(FG_SHAFTENCODERON),
    shadowRow<&A::shaftEncoder, &Shaft::shaftEncoderMode, &A::lineScan, &LS::setShaftEncoderMode>(FG_SHAFTENCODERMODE),
    setterRow<FG_SHAFTENCODERINSRC, &A::shaftEncoder, &Shaft::shaftEncoderInSrc>(),
    setterRow<FG_SHAFTENCODERLEADING, &A::shaftEncoder, &Shaft::shaftEncoderLeading>(),
    setterRow<FG_SHAFTENCODER_COMPENSATION_ENABLE, &A::shaftEncoder, &Shaft::compensationEnable>(),
    // Set through its setter row, read from the design's counter.
    storedIn<&A::shaftEncoder, &Shaft::compensationCount>(DispatchRow<A>{FG_SHAFTENCODER_COMPENSATION_COUNT, ValueKind::Int, DispatchRoute::Handler, &setByRow<FG_SHAFTENCODER_COMPENSATION_COUNT, &A::shaftEncoder, &Shaft::compensationCount>, &readDesign<A, LineScanNative::EncoderCompensationCount>}),
    shadowRow<&A::imageTrigger, &Img::imgTriggerMode, &A::imgTrigger, &IT::setImgTriggerMode>(FG_IMGTRIGGERMODE),
    setterRow<FG_IMGTRIGGERON, &A::imageTrigger, &Img::imgTriggerOn>(),
    setterRow<FG_FLASHON, &A::imageTrigger, &Img::flashOn>(),
    shadowRow<&A::imageTrigger, &Img::imgTriggerAsyncHeight, &A::imgTrigger, &IT::setImgTriggerAsyncHeight>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    DispatchRow<A>{FG_IMGTRIGGER_IS_BUSY, ValueKind::Int, DispatchRoute::ReadOnly, nullptr, &readDesign<A, LineScanNative::ImgTrgIsBusy>},
    setterRow<FG_IMGTRIGGERINSRC, &A::imageTrigger, &Img::imgTriggerInSrc>(),
    setterRow<FG_IMGTRIGGERINPOLARITY, &A::imageTrigger, &Img::imgTriggerInPolarity>(),
    setterRow<FG_IMGTRIGGERGATEDELAY, &A::imageTrigger, &Img::imgTriggerGateDelay>(),
    setterRow<FG_IMGTRIGGERDEBOUNCING, &A::imageTrigger, &Img::imgTriggerDebouncing>(),
    setterRow<FG_FLASH_POLARITY, &A::imageTrigger, &Img::flashPolarity>(),
    setterRow<FG_STROBEPULSEDELAY, &A::imageTrigger, &Img::strobePulseDelay>(),
    setterRow<FG_SENDSOFTWARETRIGGER, &A::imageTrigger, &Img::sendSoftwareTrigger>(),
    setterRow<FG_SETSOFTWARETRIGGER, &A::imageTrigger, &Img::setSoftwareTrigger>(),
    setterRow<FG_REVERSE_X, &A::mirror, &Mirror::reverseX>(),
    setterRow<FG_DIGIO_OUTPUT, &A::output, &Out::digIoOutput>(),
    setterRow<FG_CCSEL0, &A::output, &Out::ccSel0>(),
    setterRow<FG_CCSEL1, &A::output, &Out::ccSel1>(),
    setterRow<FG_CCSEL2, &A::output, &Out::ccSel2>(),
    setterRow<FG_CCSEL3, &A::output, &Out::ccSel3>(),
};
// clang-format on

} // namespace dispatch_rows

// The shared row of an id, found at compile time.
template <class A>
constexpr DispatchRow<A> dispatchRow(int32_t id) {
    return rowWithId(dispatch_rows::kRows<A>, id);
}

} // namespace qoro::line_scan
