// Nortak's get and set dispatch: one row per id of its registry order and
// the description query, sorted by id, each formed from the id's record.
// A writable parameter's row runs its record's setter row through the one
// setter (its get the value kept, except the framerate, whose get reads
// what the design holds) and names the member its setter keeps; the other
// records' handlers are the framework's forms. An id without a row answers
// -2070. Also here: the setters and getters of the writable parameters,
// over their records, and the start values the object is made with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "nortak/nortak_applet.h"
#include "nortak/parameter_orders.h"
#include "nortak/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::nortak {

namespace bindings {

using A = FgWevWrapperImpl;

template <int32_t Id>
using RecordType = std::remove_cvref_t<decltype(Records::recordOf<Id>())>;
template <int32_t Id>
using HandlerOf = typename RecordType<Id>::HandlerType;

// The member a record's setter keeps.
template <auto Member>
constexpr auto keptMember(Keeps<Member>) {
    return Member;
}
template <int32_t Id>
inline constexpr auto kKept = keptMember(typename RecordType<Id>::KeptType{});

// The setter row of a writable parameter, from its record.
template <int32_t Id>
inline constexpr area::SetterRow<Native> kSetterRow = HandlerOf<Id>::rowOf(Records::facts(Id));

template <int32_t Id>
constexpr DispatchRow<A> writableRow() {
    using Handler = HandlerOf<Id>;
    constexpr ParameterFacts facts = Records::facts(Id);
    DispatchRow<A> row{};
    if constexpr (Handler::kReadsBack)
        row = handlerRow<A, kAppletItself, &A::setDouble<Id>,
                         &A::getNative<Handler::kFirstNative, FG_VALUE_TYPE_DOUBLE>>(Id);
    else if constexpr (valueKindOf(facts) == ValueKind::Double)
        row = handlerRow<A, kAppletItself, &A::setDouble<Id>, &A::getShadow<Id>>(Id);
    else
        row = handlerRow<A, kAppletItself, &A::set<Id>, &A::getShadow<Id>>(Id);
    if (row.kind != valueKindOf(facts)) throw "the setter's value type is not the record's value kind";
    return record_detail::withKept<A>(row, typename RecordType<Id>::KeptType{});
}

template <int32_t Id>
constexpr DispatchRow<A> rowOf() {
    if constexpr (kIsSetterRowHandler<HandlerOf<Id>>) return writableRow<Id>();
    else return record_detail::dispatchRowFor<A, Records, Id>();
}

using DispatchIds = record_detail::DispatchIds<kRegistryOrder>;

inline constexpr auto kRows = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<DispatchRow<A>, sizeof...(I)>{rowOf<DispatchIds::ids[I]>()...};
}(std::make_index_sequence<DispatchIds::ids.size()>{});

// Each kept member from its record's start value.
template <int32_t Id>
void fillStartValue(NortakShadows& kept) {
    if constexpr (kIsSetterRowHandler<HandlerOf<Id>>) {
        constexpr ParameterFacts facts = Records::facts(Id);
        static_assert(facts.start.value.isSet(), "a writable parameter of Nortak states its start value");
        if constexpr (facts.start.value.isDouble()) kept.*kKept<Id> = facts.start.value.real;
        else kept.*kKept<Id> = static_cast<int32_t>(facts.start.value.integer);
    }
}

} // namespace bindings

static_assert(bindings::kRows.size() == 62, "61 standard parameters and the description query");

inline constexpr auto kDispatchTable = makeDispatchTable(bindings::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

// The members the setters keep, from the records' start values.
inline void fillStartValues(NortakShadows& kept) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (bindings::fillStartValue<kRegistryOrder[I]>(kept), ...);
    }(std::make_index_sequence<std::size(kRegistryOrder)>{});
}

// ---- the writable parameters' setters and getters ----

template <int32_t Id>
void FgWevWrapperImpl::set(int32_t value, bool throwOnError) {
    setInteger(bindings::kSetterRow<Id>, bindings::kKept<Id>, value, throwOnError);
}

template <int32_t Id>
void FgWevWrapperImpl::setDouble(double value, bool throwOnError) {
    setRate(bindings::kSetterRow<Id>, bindings::kKept<Id>, value, throwOnError);
}

template <int32_t Id>
void FgWevWrapperImpl::getShadow(void* out) const {
    getCached(shadow.*bindings::kKept<Id>, out);
}

} // namespace qoro::nortak
