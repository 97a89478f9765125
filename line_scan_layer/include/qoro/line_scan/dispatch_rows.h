// The row builder for the applets' own dispatch rows that are not records
// yet (the region, whose setter is the applet's and whose getter the area
// layer's): a handler of a feature read by a feature's getter (getterRow).
// The applet class is taken from the group member pointer (&A::shadow).
// The line-scan layer's own parameters are records (records.h), and so are
// the applets' own (applets/<name>/records.h).
#pragma once

#include <cstdint>
#include <type_traits>

#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_dispatch.h"

namespace qoro::line_scan {

namespace dispatch_rows {

template <class M> struct MemberClass;
template <class T, class C> struct MemberClass<T C::*> { using type = C; };
// The applet class of a group member pointer (&A::sensor).
template <auto Group>
using AppletOf = typename MemberClass<decltype(Group)>::type;

template <auto Group, auto Member>
using ShadowOf = std::remove_reference_t<decltype(std::declval<AppletOf<Group>&>().*Group.*Member)>;

template <auto Group, auto Member>
constexpr ValueKind kindOfMember() {
    return std::is_same_v<ShadowOf<Group, Member>, double> ? ValueKind::Double : ValueKind::Int;
}

// Each row names the shadow member its setter keeps (Group, Member), for
// the defaults' and the configuration load's use.

// A handler of a feature (Set), read by a feature's getter.
template <auto Group, auto Member, auto Feature, auto Set, auto GetFeature, auto Get>
constexpr DispatchRow<AppletOf<Group>> getterRow(int32_t id) {
    using A = AppletOf<Group>;
    return storedIn<Group, Member>(DispatchRow<A>{id, kindOfMember<Group, Member>(), DispatchRoute::Handler,
                                                  &dispatch_detail::callSetter<A, Feature, Set>,
                                                  &dispatch_detail::callGetter<A, GetFeature, Get>});
}

} // namespace dispatch_rows

} // namespace qoro::line_scan
