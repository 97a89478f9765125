// A handler form of the records: a plain setting, run as a row of the area
// layer's simple setters (qoro/area/setter_rows.h). The record states only
// what reaches the design (the first native, the codes, the bits); what the
// setter accepts is the record's node: its entries, or its minimum and
// maximum. So the limit the node shows and the limit the setter enforces
// are one constant.
//
//   setting<LineScan, N::ExsyncEnable>
//   setting<LineScan, N::LineTrgInSourceA, kLineSourceCodes>
//   setting<LineScan, N::SetOut3, kValueAsIs, area::DesignWrite::Bits, 2>
//   setting<LineScan, N::EncoderCompensationCount, kValueAsIs,
//           area::DesignWrite::Value, 1, &LineScan::getCompensationCount>
//
// The setting keeps its value in the record's kept member, and reads it
// from there unless it names a getter. The feature (LineScan) runs the row
// (setByRow<T>(row, kept, value, throwOnError)) and finds the record that
// keeps a member (settingFacts<Keeps<...>>()).
#pragma once

#include <cstdint>
#include <type_traits>

#include "qoro/area/setter_rows.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::line_scan {

// No codes: the value reaches the design as it is.
inline constexpr area::NativeCode kValueAsIs[1] = {{0, 0}};

template <class Feature, auto Native, const auto& Codes, area::DesignWrite Write, uint8_t Count, auto Get>
struct SettingHandler {};

template <class Feature, auto Native, const auto& Codes = kValueAsIs,
          area::DesignWrite Write = area::DesignWrite::Value, uint8_t Count = 1, auto Get = nullptr>
inline constexpr SettingHandler<Feature, Native, Codes, Write, Count, Get> setting{};

// The facts of the record in a set that keeps a member (Keeps<...>).
template <const auto& Set, class Kept>
constexpr ParameterFacts factsKeeping() {
    ParameterFacts found{};
    int count = 0;
    std::apply(
        [&](const auto&... r) {
            ((std::is_same_v<typename std::remove_cvref_t<decltype(r)>::KeptType, Kept> ? (found = r.facts, ++count)
                                                                                          : 0),
             ...);
        },
        Set.records);
    if (count != 1) throw "one record keeps a setting's member";
    return found;
}

// The setter row of a setting: the node's entries or range, the write.
template <class Role>
constexpr area::SetterRow<Role> settingRow(const ParameterFacts& f, Role native, Table<area::NativeCode> codes,
                                           area::DesignWrite write, uint8_t count) {
    area::SetterRow<Role> row{f.id, {}, 0.0, 0.0, 0, write, codes, native, count};
    const NodeFacts& n = f.node;
    if (n.type == NodeType::Enumeration) {
        row.members = n.entries;
    } else if (n.type == NodeType::Uint32) {
        row.minimum = static_cast<double>(n.minimum.integer);
        row.maximum = static_cast<double>(n.maximum.integer);
    } else if (n.type == NodeType::Double) {
        row.minimum = n.minimum.real;
        row.maximum = n.maximum.real;
    } else {
        throw "a setting's node is an enumeration, an unsigned or a double";
    }
    if (!area::setterRowWellFormed(row)) throw "the setting's row is not in its form";
    return row;
}

namespace setting_detail {

template <const auto& Codes>
constexpr Table<area::NativeCode> codesOf() {
    if constexpr (static_cast<const void*>(&Codes) == static_cast<const void*>(&kValueAsIs)) return {};
    else return Table<area::NativeCode>(Codes);
}

template <class Applet, class Feature, class Kept, auto Native, const auto& Codes, area::DesignWrite Write,
          uint8_t Count, auto FeatureHome, auto KeptHome, auto... Path>
void set(Applet& applet, const DispatchValue& v, bool throwOnError) {
    static constexpr area::SetterRow<decltype(Native)> row =
        settingRow(Feature::template settingFacts<Kept>(), Native, codesOf<Codes>(), Write, Count);
    auto& kept = dispatch_detail::reach<KeptHome, Path...>(applet);
    using T = std::remove_reference_t<decltype(kept)>;
    static_assert(!std::is_same_v<T, double> || area::setterRowTakesDouble(row),
                  "a double is set through a range written as it is");
    dispatch_detail::owner<FeatureHome>(applet).template setByRow<T>(row, kept, dispatch_detail::readAs<T>(v.buffer),
                                                                     throwOnError);
}

template <class Applet, auto KeptHome, auto... Path>
void getKept(Applet& applet, void* out, int32_t) {
    getCached(dispatch_detail::reach<KeptHome, Path...>(applet), out);
}

} // namespace setting_detail

// The dispatch row of a setting: the row above over the kept member, read
// from it or by the named getter.
template <class Applet, auto First, auto... Rest, class Feature, auto Native, const auto& Codes,
          area::DesignWrite Write, uint8_t Count, auto Get>
constexpr DispatchRow<Applet> dispatchRowOf(
    const Record<SettingHandler<Feature, Native, Codes, Write, Count, Get>, Keeps<First, Rest...>>& r) {
    using Kept = Keeps<First, Rest...>;
    constexpr auto featureHome = record_detail::homeOf<Applet, Feature>;
    constexpr auto keptHome = record_detail::homeOf<Applet, record_detail::ClassOf<First>>;
    using T = dispatch_detail::StoredMember<Applet, keptHome, First, Rest...>;
    constexpr ValueKind kind = dispatch_detail::kindOfMember<T>();
    if (kind != valueKindOf(r.facts)) throw "the kept member's type is not the record's value kind";
    typename DispatchRow<Applet>::Getter get = nullptr;
    if constexpr (std::is_null_pointer_v<decltype(Get)>)
        get = &setting_detail::getKept<Applet, keptHome, First, Rest...>;
    else
        get = &dispatch_detail::callGetter<Applet, featureHome, Get>;
    const DispatchRow<Applet> row{
        r.facts.id, kind, DispatchRoute::Handler,
        &setting_detail::set<Applet, Feature, Kept, Native, Codes, Write, Count, featureHome, keptHome, First, Rest...>,
        get};
    return record_detail::withKept<Applet>(row, Kept{});
}

} // namespace qoro::line_scan
