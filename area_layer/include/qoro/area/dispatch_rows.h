// The dispatch rows of the area layer's records for an applet class A that
// lists rows by id: area::dispatchRow<A>(FG_WIDTH). The homes are A's
// Homes statement, or, for a class without one, the members by their
// names (image, imageSelect, cameraSimulator, lut, triggerModes,
// triggerTiming, shading, and storedValues() for the kept members). A
// record whose feature A has no home for is not A's; an id without a
// record among A's stops the compilation.
#pragma once

#include <tuple>

#include "qoro/area/record_projections.h"

namespace qoro::area {

namespace dispatch_rows {


// The homes of a class by member name.
template <class A>
constexpr auto namedHomes() {
    constexpr auto one = []<class Tag>(Tag) {
        if constexpr (Tag::value == 0 && requires { &A::image; }) return Homes<&A::image>{};
        else if constexpr (Tag::value == 1 && requires { &A::imageSelect; }) return Homes<&A::imageSelect>{};
        else if constexpr (Tag::value == 2 && requires { &A::cameraSimulator; }) return Homes<&A::cameraSimulator>{};
        else if constexpr (Tag::value == 3 && requires { &A::lut; }) return Homes<&A::lut>{};
        else if constexpr (Tag::value == 4 && requires { &A::triggerModes; }) return Homes<&A::triggerModes>{};
        else if constexpr (Tag::value == 5 && requires { &A::triggerTiming; }) return Homes<&A::triggerTiming>{};
        else if constexpr (Tag::value == 6 && requires { &A::shading; }) return Homes<&A::shading>{};
        else if constexpr (Tag::value == 7 && requires { &A::storedValues; }) return Homes<&A::storedValues>{};
        else return Homes<>{};
    };
    constexpr auto join = []<auto... X, auto... Y>(Homes<X...>, Homes<Y...>) { return Homes<X..., Y...>{}; };
    return join(join(join(one(std::integral_constant<int, 0>{}), one(std::integral_constant<int, 1>{})),
                     join(one(std::integral_constant<int, 2>{}), one(std::integral_constant<int, 3>{}))),
                join(join(one(std::integral_constant<int, 4>{}), one(std::integral_constant<int, 5>{})),
                     join(one(std::integral_constant<int, 6>{}), one(std::integral_constant<int, 7>{}))));
}

template <class A>
struct HomesFor {
    using type = decltype(namedHomes<A>());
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
