// The dispatch rows of the area layer's records for an applet class A that
// lists rows by id: area::dispatchRow<A>(id). The homes are A's
// Homes statement, or, for a class without one, the members by their
// names (image, imageSelect, cameraSimulator, lut, triggerModes,
// triggerTiming, shading, and storedValues() for the kept members). A
// record whose feature A has no home for is not A's; an id without a
// record among A's stops the compilation.
#pragma once

#include <tuple>
#include <utility>

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace dispatch_rows {


// The homes of a class by member name: one per name the class has.
template <class A, int Name>
struct NamedHome {
    using type = Homes<>;
};
template <class A>
    requires requires { &A::image; }
struct NamedHome<A, 0> {
    using type = Homes<&A::image>;
};
template <class A>
    requires requires { &A::imageSelect; }
struct NamedHome<A, 1> {
    using type = Homes<&A::imageSelect>;
};
template <class A>
    requires requires { &A::cameraSimulator; }
struct NamedHome<A, 2> {
    using type = Homes<&A::cameraSimulator>;
};
template <class A>
    requires requires { &A::lut; }
struct NamedHome<A, 3> {
    using type = Homes<&A::lut>;
};
template <class A>
    requires requires { &A::triggerModes; }
struct NamedHome<A, 4> {
    using type = Homes<&A::triggerModes>;
};
template <class A>
    requires requires { &A::triggerTiming; }
struct NamedHome<A, 5> {
    using type = Homes<&A::triggerTiming>;
};
template <class A>
    requires requires { &A::shading; }
struct NamedHome<A, 6> {
    using type = Homes<&A::shading>;
};
template <class A>
    requires requires { &A::storedValues; }
struct NamedHome<A, 7> {
    using type = Homes<&A::storedValues>;
};

template <class... H>
struct JoinHomes;
template <auto... X>
struct JoinHomes<Homes<X...>> {
    using type = Homes<X...>;
};
template <auto... X, auto... Y, class... Rest>
struct JoinHomes<Homes<X...>, Homes<Y...>, Rest...> : JoinHomes<Homes<X..., Y...>, Rest...> {};

template <class A, class Names = std::make_integer_sequence<int, 8>>
struct NamedHomes;
template <class A, int... Name>
struct NamedHomes<A, std::integer_sequence<int, Name...>> {
    using type = typename JoinHomes<typename NamedHome<A, Name>::type...>::type;
};

template <class A>
struct HomesFor {
    using type = typename NamedHomes<A>::type;
};
template <class A>
    requires requires { typename A::Homes; }
struct HomesFor<A> {
    using type = typename A::Homes;
};

// The row of an id among the records of one set that A has homes for.
template <class A, const auto& Set>
constexpr bool rowIn(int32_t id, DispatchRow<A>& out) {
    using H = typename HomesFor<A>::type;
    bool found = false;
    std::apply(
        [&]<class... R>(const R&... r) {
            (
                [&] {
                    if constexpr (record_detail::HandlerHomed<A, H, typename R::HandlerType>::value &&
                                  record_detail::KeptHomed<A, H, typename R::KeptType>::value) {
                        if (!found && r.facts.id == id) {
                            out = dispatchRowOf<A, H>(r);
                            found = true;
                        }
                    }
                }(),
                ...);
        },
        Set.records);
    return found;
}

} // namespace dispatch_rows

// The shared row of an id, found at compile time among A's records.
template <class A>
constexpr DispatchRow<A> dispatchRow(int32_t id) {
    DispatchRow<A> row{};
    if (dispatch_rows::rowIn<A, kRecords>(id, row)) return row;
    if (dispatch_rows::rowIn<A, kColourRecords>(id, row)) return row;
    throw "the area layer shares no dispatch row of this id";
}

} // namespace qoro::area
