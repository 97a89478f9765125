// Setters that only check a value, store it and write it through a fixed
// mapping to one or two natives, kept as rows of constant data and run by
// one function. A row names what it accepts (an enumeration table, or a
// closed range), the mapping and the natives it writes (by role: the
// caller resolves a role to its native id).
#pragma once

#include <cstddef>
#include <cstdint>

#include <type_traits>

#include "qoro/area/setter_contract.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"

namespace qoro::line_scan {

// How a value becomes the native value.
enum class Mapping : uint8_t {
    Identity,
    Inverted,     // 0 -> 1, 1 -> 0 (the polarities of ExSync and flash)
    LineSource,   // trigger inputs 0-3 -> 0-3, 4-7 -> 5-8 (4 is the software trigger)
    ImageSource,  // as LineSource, and the software trigger -1 -> 4
    CcSignal,     // the CC signal codes -> the output codes of kCcNativeCodes
    TwoBits,      // bit 0 to the first native, bit 1 to the second
};

template <class Role>
struct MappedSetting {
    int32_t id;
    EnumTable accepted;  // when empty, the closed range [lo, hi]
    double lo;
    double hi;
    Mapping mapping;
    Role native;
    Role second;  // TwoBits only
};

// CC signal value -> native output code; code 6 is never written.
inline constexpr int32_t kCcNativeCodes[][2] = {
    {0, 0}, {6, 1}, {1, 2}, {7, 3}, {2, 4}, {8, 5}, {4, 7}, {5, 8},
};

constexpr uint32_t sourceCode(int32_t value) {
    if (value < 0) return 4;  // the software trigger
    return static_cast<uint32_t>(value < 4 ? value : value + 1);
}

constexpr uint32_t mappedValue(Mapping mapping, int32_t value) {
    switch (mapping) {
    case Mapping::Inverted:
        return value == 0 ? 1u : 0u;
    case Mapping::LineSource:
    case Mapping::ImageSource:
        return sourceCode(value);
    case Mapping::CcSignal:
        for (const auto& code : kCcNativeCodes)
            if (code[0] == value) return static_cast<uint32_t>(code[1]);
        return 0;
    case Mapping::TwoBits:
        return static_cast<uint32_t>(value) & 1u;
    case Mapping::Identity:
        break;
    }
    return static_cast<uint32_t>(value);
}

template <class Role>
constexpr area::CheckResult checkSetting(const MappedSetting<Role>& s, int32_t value) {
    if (s.accepted.size() != 0) return area::checkMember(s.accepted, value);
    return area::checkRangeUnsigned(value, static_cast<uint64_t>(s.lo), static_cast<uint64_t>(s.hi));
}

template <class Role>
constexpr area::CheckResult checkSetting(const MappedSetting<Role>& s, double value) {
    return area::checkRange(value, s.lo, s.hi);  // NaN fails
}

// The row of an id in a table; the table's size when it has none.
template <class Role, std::size_t N>
constexpr std::size_t indexOfSetting(const MappedSetting<Role> (&rows)[N], int32_t id) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].id == id) return i;
    return N;
}

// Runs one row through the setter contract: check, store, write.
// `idOf` turns a role into the applet's native id.
template <class Role, class T, class IdOf>
void applySetting(FgWevWrapperCommon& applet, const MappedSetting<Role>& s, IdOf idOf, T& shadow, T value,
                  bool throwOnError) {
    area::applySetter(throwOnError, checkSetting(s, value), shadow, value, [&] {
        if constexpr (std::is_same_v<T, double>) {
            writeNativeId(applet, idOf(s.native), &value, FG_VALUE_TYPE_DOUBLE);
        } else {
            uint32_t native = mappedValue(s.mapping, value);
            writeNativeId(applet, idOf(s.native), &native, FG_VALUE_TYPE_UINT32);
            if (s.mapping == Mapping::TwoBits) {
                native = (static_cast<uint32_t>(value) >> 1) & 1u;
                writeNativeId(applet, idOf(s.second), &native, FG_VALUE_TYPE_UINT32);
            }
        }
    });
}

} // namespace qoro::line_scan
