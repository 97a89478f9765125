// The get and set dispatch of standard parameters, walked over an applet's
// constant table.
//
// An applet's dispatch rows are the projections of its parameter records
// for its class (dispatchRowsOf, parameter_record.h): one DispatchRow per
// id of its registry order and the description query, sorted by id.
// makeDispatchTable checks that order and adds the index the dispatch
// finds rows by; the applet's dispatchTableOf names the table, and the
// dispatchSet/dispatchGet of its class (TabledApplet, tabled_applet.h)
// hand it to dispatchSetParameter and dispatchGetParameter. A row holds
//   - the parameter id,
//   - the value kind: how the caller's buffer is read on set and written on
//     get, whatever type code the caller passed,
//   - the route: a handler (setter and getter, or getter only for read-only
//     parameters), an id the host runtime answers itself, or the
//     description query,
//   - the setter and getter, as plain function pointers made from member
//     pointers by the row builders below.
//
// The row builders, one for each handler form of a record. A is the
// applet class; the second argument is the member of A that holds the
// handler's class (its home in A's Homes statement), or kAppletItself:
//   handlerRow<A, &A::feature, &Feature::setX, &Feature::getX>(id)
//   readOnlyRow<A, &A::feature, &Feature::getX>(id, ValueKind::Int)
//   readOnlyRow<A, kAppletItself, &A::getY>(id, ValueKind::Text)
//   elementOrBlockRow<A, &A::lut, &Lut::setX, &Lut::setXBlock,
//                     &Lut::getX, &Lut::getXBlock>(id)
//   hostAnsweredRow<A>(id)
//   descriptionQueryRow<A>(kDescriptionQueryId)
// A handler row's value kind follows from its setter's value parameter
// (int32_t or uint32_t: Int, double: Double, uint64_t: Uint64, const char*:
// Text).
//
// A row of a parameter whose value a configuration load stores as read
// (without its setter) also names the member its setter keeps, a Kept<T>
// (kept_value.h), as a path from the applet through members and array
// indices (a record's keeps<>):
//   storedIn<&A::storedValues, &Shadows::height>(handlerRow<...>(id))
//   storedIn<&A::storedValues, &Shadows::generators, 2, &Generator::delay>(...)
// The member's value type must match the row's value kind (checked at
// compile time): int32_t or uint32_t for Int, double for Double,
// std::string for Text. The setter binding takes throwOnError: the
// dispatch passes it set, the defaults clear; the configuration load
// passes it set and catches the refusal (parameter_walkers.h).
//
// Texts enter through the Text rows' setter and store bindings only, and
// both refuse a text that isAcceptableText (text_values.h) refuses, with
// -6000 and nothing changed, before the handler or the store: the setter
// binding throws only with throwOnError, the store binding always, so
// that a load reads such a value as unreadable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/kept_value.h"
#include "qoro/framework/text_values.h"

namespace qoro {

enum class ValueKind : uint8_t {
    Int,         // one 32-bit integer
    Double,      // one 64-bit IEEE double
    Uint64,      // one 64-bit unsigned integer
    Text,        // a zero-terminated text
    CallerType,  // the host runtime reads and writes by the caller's type code
    Lut,         // a block descriptor for type code 4096, else one element record
};

enum class DispatchRoute : uint8_t {
    Handler,           // setter and getter
    ReadOnly,          // getter only: a set answers -12, the buffer unread
    HostAnswered,      // the host runtime answers the same id; a set answers -12
    DescriptionQuery,  // the buffer's name gets its description; a set answers -12
};

// The caller's value, read by the row's kind.
struct DispatchValue {
    const void* buffer;
    int32_t type;  // the caller's type code
};

template <class Applet>
struct DispatchRow {
    using Setter = void (*)(Applet&, const DispatchValue&, bool throwOnError);
    using Getter = void (*)(Applet&, void* buffer, int32_t type);
    // The member the setter keeps: store the caller's value into it as it
    // is, as a configuration load's first pass does (no validation, no
    // design write, pending); copy its answered value out (a text as its
    // const char*); give it a start value, answered and in effect.
    using Store = void (*)(Applet&, const DispatchValue&);
    using Stored = void (*)(Applet&, void* out);
    using Start = void (*)(Applet&, const DispatchValue&);
    using Refuse = void (*)(Applet&);
    using State = KeptState (*)(Applet&);
    // The setter's rules for a value, as a configuration load judges it
    // before any setter runs (0 or the code the setter would answer):
    // `range` the parameter's own rule, which needs no other parameter;
    // `rule` the whole rule the setter applies, its own range and the
    // rules between it and its partners, which read the partners as they
    // stand in the load (Kept::partner). `limits` gives the limits a
    // double's rule compares it with in that state (minimum, maximum),
    // false where it has none beyond its description node's.
    using Check = int32_t (*)(Applet&, const DispatchValue&);
    using Limits = bool (*)(Applet&, double& minimum, double& maximum);

    int32_t id;
    ValueKind kind;
    DispatchRoute route;
    Setter set;
    Getter get;
    Store store = nullptr;
    Stored stored = nullptr;
    Start start = nullptr;
    // A pending value is refused, or waits for the setter that applies it
    // (its state, not its value, changes; kept_value.h).
    Refuse refuse = nullptr;
    Refuse wait = nullptr;
    // The member's state (in effect, pending, waiting or refused).
    State state = nullptr;
    Check range = nullptr;
    Check rule = nullptr;
    Limits limits = nullptr;
};

// Marks a handler that is a member of the applet class itself rather than
// of one of its features.
inline constexpr std::nullptr_t kAppletItself = nullptr;

namespace dispatch_detail {

template <class T>
T readAs(const void* buffer) {
    T value;
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

// The value a setter takes, read from the buffer by the setter's own
// parameter type (which the row's kind was checked against).
template <class T>
T valueOf(const DispatchValue& v) {
    if constexpr (std::is_same_v<T, const char*>)
        return static_cast<const char*>(v.buffer);
    else
        return readAs<T>(v.buffer);
}

template <class>
struct SetterValue;
template <class C, class T>
struct SetterValue<void (C::*)(T, bool)> {
    using type = std::decay_t<T>;
};

template <class T>
constexpr ValueKind kindOf() {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                      std::is_same_v<T, double> || std::is_same_v<T, uint64_t> ||
                      std::is_same_v<T, const char*>,
                  "a setter takes an int32_t, uint32_t, double, uint64_t or const char*");
    if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, uint64_t>) return ValueKind::Uint64;
    else if constexpr (std::is_same_v<T, const char*>) return ValueKind::Text;
    else return ValueKind::Int;
}

// The object a handler is a member of: a feature of the applet or the
// applet itself.
template <auto Feature, class Applet>
decltype(auto) owner(Applet& applet) {
    if constexpr (std::is_null_pointer_v<decltype(Feature)>)
        return (applet);
    else
        return (applet.*Feature);
}

template <class Applet, auto Feature, auto Set>
void callSetter(Applet& applet, const DispatchValue& v, bool throwOnError) {
    using T = typename SetterValue<decltype(Set)>::type;
    if constexpr (std::is_same_v<T, const char*>) {
        if (!isAcceptableText(valueOf<T>(v))) {
            if (throwOnError) throw static_cast<int>(FG_OUT_OF_RANGE);
            return;
        }
    }
    (owner<Feature>(applet).*Set)(valueOf<T>(v), throwOnError);
}

// A getter takes the buffer, or the buffer and the caller's type code
// (for values whose form the code chooses).
template <class Applet, auto Feature, auto Get>
void callGetter(Applet& applet, void* buffer, int32_t type) {
    auto& object = owner<Feature>(applet);
    if constexpr (std::is_invocable_v<decltype(Get), decltype(object), void*, int32_t>)
        (object.*Get)(buffer, type);
    else
        (object.*Get)(buffer);
}

// The object a member path leads to from the applet: a member function
// step calls the accessor, a data member step takes the member, an integer
// step indexes an array.
template <auto Step, auto... Rest, class Object>
auto& reach(Object& object) {
    using S = decltype(Step);
    auto& next = [&]() -> auto& {
        if constexpr (std::is_member_function_pointer_v<S>) return (object.*Step)();
        else if constexpr (std::is_member_object_pointer_v<S>) return object.*Step;
        else return object[Step];
    }();
    if constexpr (sizeof...(Rest) == 0) return next;
    else return reach<Rest...>(next);
}

template <class Applet, auto... Path>
using KeptMember = std::remove_reference_t<decltype(reach<Path...>(std::declval<Applet&>()))>;

// The value type of the Kept<T> member a path leads to.
template <class Applet, auto... Path>
using StoredMember = typename KeptMember<Applet, Path...>::Value;

template <class T>
constexpr ValueKind kindOfMember() {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string>,
                  "a stored member is an int32_t, uint32_t, double or std::string");
    if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return ValueKind::Text;
    else return ValueKind::Int;
}

// The caller's value in the member's value type; a text that
// isAcceptableText refuses is refused with -6000.
template <class T>
T keptValueOf(const DispatchValue& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        const char* text = static_cast<const char*>(v.buffer);
        if (!isAcceptableText(text)) throw static_cast<int>(FG_OUT_OF_RANGE);
        return T(text);
    } else {
        return readAs<T>(v.buffer);
    }
}

template <class Applet, auto... Path>
void storeMember(Applet& applet, const DispatchValue& v) {
    auto& member = reach<Path...>(applet);
    member.storeFromFile(keptValueOf<StoredMember<Applet, Path...>>(v));
}

template <class Applet, auto... Path>
void startMember(Applet& applet, const DispatchValue& v) {
    auto& member = reach<Path...>(applet);
    member.take(keptValueOf<StoredMember<Applet, Path...>>(v));
}

template <class Applet, auto... Path>
void refuseMember(Applet& applet) {
    reach<Path...>(applet).refuse();
}

template <class Applet, auto... Path>
void waitMember(Applet& applet) {
    reach<Path...>(applet).wait();
}

template <class Applet, auto... Path>
KeptState stateOfMember(Applet& applet) {
    return reach<Path...>(applet).state();
}

template <class Applet, auto... Path>
void copyMember(Applet& applet, void* out) {
    const auto& member = reach<Path...>(applet).answer();
    using T = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
    if constexpr (std::is_same_v<T, std::string>) {
        const char* text = member.c_str();
        std::memcpy(out, &text, sizeof text);
    } else {
        std::memcpy(out, &member, sizeof member);
    }
}

// A rule of a setter's value: a member function (T) const of the setter's
// class that answers 0 or the code, T the setter's own value type.
template <class>
struct RuleValue;
template <class C, class T>
struct RuleValue<int (C::*)(T) const> {
    using type = std::decay_t<T>;
};

template <class Applet, auto Feature, auto Rule>
int32_t callRule(Applet& applet, const DispatchValue& v) {
    using T = typename RuleValue<decltype(Rule)>::type;
    if constexpr (std::is_same_v<T, const char*>) {
        if (!isAcceptableText(valueOf<T>(v))) return FG_OUT_OF_RANGE;
    }
    return (owner<Feature>(applet).*Rule)(valueOf<T>(v));
}

template <class Applet, auto Feature, auto Limits>
bool callLimits(Applet& applet, double& minimum, double& maximum) {
    return (owner<Feature>(applet).*Limits)(minimum, maximum);
}

// Array values: exactly type code 4096 passes a block descriptor, any other
// code (4098 included) one element record.
template <class Applet, auto Feature, auto SetElement, auto SetBlock>
void callElementOrBlockSetter(Applet& applet, const DispatchValue& v, bool throwOnError) {
    if (v.type == FG_VALUE_TYPE_BLOCK)
        (owner<Feature>(applet).*SetBlock)(static_cast<const ArrayBlock*>(v.buffer), throwOnError);
    else
        (owner<Feature>(applet).*SetElement)(static_cast<const ArrayElement32*>(v.buffer), throwOnError);
}

template <class Applet, auto Feature, auto GetElement, auto GetBlock>
void callElementOrBlockGetter(Applet& applet, void* buffer, int32_t type) {
    if (type == FG_VALUE_TYPE_BLOCK)
        (owner<Feature>(applet).*GetBlock)(buffer);
    else
        (owner<Feature>(applet).*GetElement)(buffer);
}

} // namespace dispatch_detail

// A row that also names the member its setter keeps (see the top).
template <auto... Path, class Applet>
constexpr DispatchRow<Applet> storedIn(DispatchRow<Applet> row) {
    using T = dispatch_detail::StoredMember<Applet, Path...>;
    if (row.route != DispatchRoute::Handler || row.kind != dispatch_detail::kindOfMember<T>())
        throw "a stored member needs a handler row of its own value kind";
    row.store = &dispatch_detail::storeMember<Applet, Path...>;
    row.stored = &dispatch_detail::copyMember<Applet, Path...>;
    row.start = &dispatch_detail::startMember<Applet, Path...>;
    row.refuse = &dispatch_detail::refuseMember<Applet, Path...>;
    row.wait = &dispatch_detail::waitMember<Applet, Path...>;
    row.state = &dispatch_detail::stateOfMember<Applet, Path...>;
    return row;
}

// A row that also names its setter's rules (see DispatchRow): its own
// range and its whole rule, members of the class in the home Feature, and
// for a double whose limits follow its partners, the limits its rule
// compares it with. A rule left out is the range.
template <auto Feature, auto Range, auto Rule = Range, auto Limits = nullptr, class Applet>
constexpr DispatchRow<Applet> withRules(DispatchRow<Applet> row) {
    if (row.route != DispatchRoute::Handler) throw "rules belong to a handler row";
    row.range = &dispatch_detail::callRule<Applet, Feature, Range>;
    row.rule = &dispatch_detail::callRule<Applet, Feature, Rule>;
    if constexpr (!std::is_null_pointer_v<decltype(Limits)>) {
        if (row.kind != ValueKind::Double) throw "limits belong to a double";
        row.limits = &dispatch_detail::callLimits<Applet, Feature, Limits>;
    }
    return row;
}

template <class Applet, auto Feature, auto SetElement, auto SetBlock, auto GetElement, auto GetBlock>
constexpr DispatchRow<Applet> elementOrBlockRow(int32_t id) {
    return {id, ValueKind::Lut, DispatchRoute::Handler,
            &dispatch_detail::callElementOrBlockSetter<Applet, Feature, SetElement, SetBlock>,
            &dispatch_detail::callElementOrBlockGetter<Applet, Feature, GetElement, GetBlock>};
}

template <class Applet, auto Feature, auto Set, auto Get>
constexpr DispatchRow<Applet> handlerRow(int32_t id) {
    using T = typename dispatch_detail::SetterValue<decltype(Set)>::type;
    return {id, dispatch_detail::kindOf<T>(), DispatchRoute::Handler, &dispatch_detail::callSetter<Applet, Feature, Set>,
            &dispatch_detail::callGetter<Applet, Feature, Get>};
}

template <class Applet, auto Feature, auto Get>
constexpr DispatchRow<Applet> readOnlyRow(int32_t id, ValueKind kind) {
    return {id, kind, DispatchRoute::ReadOnly, nullptr,
            &dispatch_detail::callGetter<Applet, Feature, Get>};
}

template <class Applet>
constexpr DispatchRow<Applet> hostAnsweredRow(int32_t id) {
    return {id, ValueKind::CallerType, DispatchRoute::HostAnswered, nullptr, nullptr};
}

template <class Applet>
constexpr DispatchRow<Applet> descriptionQueryRow(int32_t id) {
    return {id, ValueKind::Text, DispatchRoute::DescriptionQuery, nullptr, nullptr};
}

// The rows of an applet with an index that finds an id's row in constant
// time: a multiplicative hash whose multiplier is searched at compile time
// so that no two ids share a slot. Built from the sorted rows with
// makeDispatchTable; the index holds row numbers only, the rows hold the
// rest.
template <class Applet, std::size_t N>
struct DispatchTable {
    static_assert(N > 0 && N < 255, "a slot holds a row number below 255");
    static constexpr unsigned kSlotBits = 12;
    static constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;

    static constexpr uint32_t slotOf(int32_t id, uint32_t multiplier) {
        return (static_cast<uint32_t>(id) * multiplier) >> (32 - kSlotBits);
    }

    // The row of an id, or null; no allocation.
    const DispatchRow<Applet>* find(int32_t id) const {
        const uint8_t slot = slots[slotOf(id, multiplier)];
        if (slot == 0) return nullptr;
        const DispatchRow<Applet>* row = &rows[slot - 1];
        return row->id == id ? row : nullptr;
    }

    const DispatchRow<Applet>* rows;
    uint32_t multiplier;             // 0 when no multiplier was found
    uint8_t slots[kSlotCount];       // row number + 1, 0 for an empty slot
};

// The table of an applet's rows (dispatchRowsOf, parameter_record.h):
// their order is checked, then the multiplier searched. A table whose
// multiplier is 0 has none; the applet's table header fails the build on it.
template <class Applet, std::size_t N>
constexpr DispatchTable<Applet, N> makeDispatchTable(const std::array<DispatchRow<Applet>, N>& rows) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(rows[i - 1].id < rows[i].id)) throw "dispatch rows sorted by id, each id once";
    using T = DispatchTable<Applet, N>;
    T table{rows.data(), 0, {}};
    for (uint32_t multiplier = 0x9E3779B1u, tries = 0; tries < 4096; multiplier += 2, ++tries) {
        for (uint8_t& slot : table.slots) slot = 0;
        bool distinct = true;
        for (std::size_t i = 0; i < N && distinct; ++i) {
            uint8_t& slot = table.slots[T::slotOf(rows[i].id, multiplier)];
            if (slot != 0) distinct = false;
            else slot = static_cast<uint8_t>(i + 1);
        }
        if (distinct) {
            table.multiplier = multiplier;
            return table;
        }
    }
    return table;
}

namespace dispatch_detail {

// Port first: a port the registry lacks, or one that feeds another
// process, answers -2070 before the id is looked at.
inline void checkPort(const FgWevWrapperCommon& applet, uint32_t dmaPort) {
    if (applet.lookupDmaPort(static_cast<int32_t>(dmaPort)) != 0)
        throw static_cast<int>(FG_INVALID_ARGUMENT);
}

template <class Applet, std::size_t N>
const DispatchRow<Applet>& rowOf(const DispatchTable<Applet, N>& table, int32_t id) {
    const DispatchRow<Applet>* row = table.find(id);
    if (!row) throw static_cast<int>(FG_INVALID_ARGUMENT);
    return *row;
}

} // namespace dispatch_detail

// Set: port, row, read-only refusal, then the setter with throwOnError set,
// in a scope that puts the design back when the set fails
// (design_writes.h).
template <class Applet, std::size_t N>
void dispatchSetParameter(Applet& applet, const DispatchTable<Applet, N>& table, int32_t id,
                          const void* value, uint32_t dmaPort, int32_t type) {
    dispatch_detail::checkPort(applet, dmaPort);
    const DispatchRow<Applet>& row = dispatch_detail::rowOf(table, id);
    if (row.route != DispatchRoute::Handler) throw static_cast<int>(FG_PARAMETER_READ_ONLY);
    DesignWrites::SetScope scope(applet);
    try {
        row.set(applet, DispatchValue{value, type}, true);
    } catch (int code) {
        throw static_cast<int>(scope.putBack(code));
    }
    if (const int32_t refused = scope.refusal()) throw static_cast<int>(scope.putBack(refused));
}

// Get: port, row, then the getter, the host runtime or the description.
template <class Applet, std::size_t N>
void dispatchGetParameter(Applet& applet, const DispatchTable<Applet, N>& table, int32_t id,
                          void* value, uint32_t dmaPort, int32_t type) {
    dispatch_detail::checkPort(applet, dmaPort);
    const DispatchRow<Applet>& row = dispatch_detail::rowOf(table, id);
    switch (row.route) {
    case DispatchRoute::Handler:
    case DispatchRoute::ReadOnly:
        row.get(applet, value, type);
        return;
    case DispatchRoute::HostAnswered: {
        const int32_t result = applet.hostGetParameterWithType(id, value, dmaPort, type);
        if (result != 0) throw static_cast<int>(result);
        return;
    }
    case DispatchRoute::DescriptionQuery: {
        const char* name = static_cast<const char*>(value);
        const std::string* text = applet.findParameterDescription(std::string_view(name));
        if (!text) throw static_cast<int>(FG_INVALID_ARGUMENT);
        std::memcpy(value, text->c_str(), text->size() + 1);
        return;
    }
    }
}

} // namespace qoro
