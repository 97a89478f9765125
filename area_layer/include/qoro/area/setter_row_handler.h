// The handler form of a record whose setter is a simple setter row
// (setter_rows.h). The record states only what reaches the design (the
// natives written and how) and the member it keeps; what the setter
// accepts is the record's node: the entries of an enumeration node, the
// range of a number node and, for an integer node, its increment as the
// grid when it is above 1. So the limits the tree shows are the limits the
// setter enforces.
//
//   writes<Native::Gpo>                        the value to one native
//   writesEach<Native::Led0Source, 4>          the value to four natives
//   writesBits<Native::SetOut3, 2>             bit i of the value to the i-th native
//   writesRowIndex<Native::PixelFormat>        the member's row index
//   writesCodes<Native::X, kCodes>             each member's code
//   writesAndReadsBack<Native::X>              a double to one native; its get reads the native
//   keptOnly<Native>, toRuntime<Native>       kept only; to the runtime's parameter of its id
//
// The runner is the object that runs the row, the applet itself unless
// named (writes<Native::X, LineScan>): it has
//   template <class T> void setByRow(const SetterRow<Role>&, Kept<T>& kept, T value, bool throwOnError)
// and, for a get that reads back, template <Role N, int32_t Type> void getNative(void*).
// A get is the value kept, the native read back, or a getter of the runner
// (writesAndGets<Native::X, &LineScan::getX>).
//
// The row needs the record's facts at compile time, so the handler binds
// through the framework's hook for such forms (dispatchRowsOf calls
// dispatchRow<Applet, Sets, Id>()).
#pragma once

#include <cstdint>
#include <type_traits>

#include "qoro/area/setter_rows.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {

// The runner of a row that names none: the applet itself.
struct TheApplet {};

// The get of a row: the value kept (nullptr), the native read back as a
// double (kReadBack), or a getter of the runner.
struct ReadBack {};
inline constexpr ReadBack kReadBack{};

inline constexpr Table<NativeCode> kNoCodes{};

template <class Runner, DesignWrite Write, auto First, uint8_t Count, const auto& Codes, auto Get>
struct SetterRowHandler {
    using Role = decltype(First);
    static constexpr bool kReadsBack = std::is_same_v<std::remove_cv_t<decltype(Get)>, ReadBack>;

    // The setter row of a record: what it accepts from the record's node,
    // what reaches the design from this form.
    static constexpr SetterRow<Role> rowOf(const ParameterFacts& f) {
        const NodeFacts& n = f.node;
        SetterRow<Role> row{
            .id = f.id,
            .members = {},
            .minimum = 0.0,
            .maximum = 0.0,
            .step = 0,
            .write = Write,
            .codes = Table<NativeCode>(Codes),
            .native = First,
            .nativeCount = Count,
        };
        if (n.type == NodeType::Enumeration) {
            row.members = n.entries;
        } else if (n.type == NodeType::Double) {
            row.minimum = n.minimum.real;
            row.maximum = n.maximum.real;
        } else if (n.type == NodeType::Uint32) {
            row.minimum = static_cast<double>(n.minimum.integer);
            row.maximum = static_cast<double>(n.maximum.integer);
            if (n.increment.integer > 1) row.step = static_cast<int32_t>(n.increment.integer);
        } else {
            throw "a setter row takes an enumeration, a uint32 or a double node";
        }
        if (!setterRowWellFormed(row)) throw "the record's setter row is not in its form";
        if (n.type == NodeType::Double && !setterRowTakesDouble(row))
            throw "a double is set through a range written as it is";
        if (kReadsBack && (n.type != NodeType::Double || Count != 1))
            throw "a get that reads back reads the one native of a double";
        return row;
    }

    // The dispatch row of the record of `Id` in `Sets`: the row above over
    // the kept member, read from it, from the native or by the getter. The
    // homes are the applet class's Homes statement, or the H given.
    template <class Applet, class Sets, int32_t Id, class H = typename record_detail::HomesOf<Applet>::type>
    static constexpr DispatchRow<Applet> dispatchRow();

private:
    template <class Applet>
    using RunnerOf = std::conditional_t<std::is_same_v<Runner, TheApplet>, Applet, Runner>;

    template <class Applet, class Sets, int32_t Id, auto RunnerHome, auto KeptHome, auto... Path>
    static void set(Applet& applet, const DispatchValue& v, bool throwOnError) {
        static constexpr SetterRow<Role> row = rowOf(Sets::facts(Id));
        auto& kept = dispatch_detail::reach<KeptHome, Path...>(applet);
        using T = typename std::remove_reference_t<decltype(kept)>::Value;
        dispatch_detail::owner<RunnerHome>(applet).template setByRow<T>(row, kept, dispatch_detail::readAs<T>(v.buffer),
                                                                        throwOnError);
    }

    template <class Applet, auto KeptHome, auto... Path>
    static void getKept(Applet& applet, void* out, int32_t) {
        getCached(dispatch_detail::reach<KeptHome, Path...>(applet).answer(), out);
    }

    // The row's check is the setter's whole rule: a row has no partners.
    template <class Applet, class Sets, int32_t Id, class T>
    static int32_t check(Applet&, const DispatchValue& v) {
        static constexpr SetterRow<Role> row = rowOf(Sets::facts(Id));
        return checkSetterRow(row, dispatch_detail::readAs<T>(v.buffer));
    }

    template <class Applet, class Sets, int32_t Id, class H, auto First_, auto... Rest>
    static constexpr DispatchRow<Applet> rowKeeping(Keeps<First_, Rest...> kept) {
        using R = RunnerOf<Applet>;
        constexpr ParameterFacts facts = Sets::facts(Id);
        constexpr auto runnerHome = record_detail::homeOf<Applet, R, H>;
        constexpr auto keptHome = record_detail::homeOf<Applet, record_detail::ClassOf<First_>, H>;
        using T = dispatch_detail::StoredMember<Applet, keptHome, First_, Rest...>;
        constexpr ValueKind kind = dispatch_detail::kindOfMember<T>();
        if (kind != valueKindOf(facts)) throw "the kept member's type is not the record's value kind";
        typename DispatchRow<Applet>::Getter get = nullptr;
        if constexpr (std::is_null_pointer_v<decltype(Get)>)
            get = &getKept<Applet, keptHome, First_, Rest...>;
        else if constexpr (kReadsBack)
            get = &dispatch_detail::callGetter<Applet, runnerHome,
                                               &R::template getNative<First, FG_VALUE_TYPE_DOUBLE>>;
        else
            get = &dispatch_detail::callGetter<Applet, runnerHome, Get>;
        DispatchRow<Applet> out{Id, kind, DispatchRoute::Handler,
                                &set<Applet, Sets, Id, runnerHome, keptHome, First_, Rest...>, get};
        out.range = &check<Applet, Sets, Id, T>;
        out.rule = out.range;
        return record_detail::withKept<Applet, H>(out, kept);
    }
};

template <class Runner, DesignWrite Write, auto First, uint8_t Count, const auto& Codes, auto Get>
template <class Applet, class Sets, int32_t Id, class H>
constexpr DispatchRow<Applet> SetterRowHandler<Runner, Write, First, Count, Codes, Get>::dispatchRow() {
    using Kept = typename std::remove_cvref_t<decltype(Sets::template recordOf<Id>())>::KeptType;
    return rowKeeping<Applet, Sets, Id, H>(Kept{});
}

template <class Handler>
inline constexpr bool kIsSetterRowHandler = false;
template <class Runner, DesignWrite Write, auto First, uint8_t Count, const auto& Codes, auto Get>
inline constexpr bool kIsSetterRowHandler<SetterRowHandler<Runner, Write, First, Count, Codes, Get>> = true;

template <auto N, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Value, N, 1, kNoCodes, nullptr> writes{};
template <auto N, uint8_t Count, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Value, N, Count, kNoCodes, nullptr> writesEach{};
template <auto N, uint8_t Count, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Bits, N, Count, kNoCodes, nullptr> writesBits{};
template <auto N, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::RowIndex, N, 1, kNoCodes, nullptr> writesRowIndex{};
template <auto N, const auto& Codes, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Value, N, 1, Codes, nullptr> writesCodes{};
template <auto N, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Value, N, 1, kNoCodes, kReadBack> writesAndReadsBack{};
template <auto N, auto Get>
inline constexpr SetterRowHandler<record_detail::ClassOf<Get>, DesignWrite::Value, N, 1, kNoCodes, Get> writesAndGets{};
template <class Role, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::Nothing, Role{}, 0, kNoCodes, nullptr> keptOnly{};
template <class Role, class Runner = TheApplet>
inline constexpr SetterRowHandler<Runner, DesignWrite::RuntimeValue, Role{}, 0, kNoCodes, nullptr> toRuntime{};

} // namespace qoro::area
