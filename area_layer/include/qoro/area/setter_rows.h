// Setters that only check a value, keep it and write it to the design by a
// fixed rule, kept as rows of constant data and run by one function
// through the setter contract (setter_contract.h). A row states what it
// accepts and what reaches the design; the caller names the member that
// keeps the value and turns the row's native roles into the applet's ids.
//
//   memberSetter(FG_EXSYNCPOLARITY, kLowHighTable, Native::ExsyncPolarity).through(kInvertedCodes)
//   rangeSetter(FG_XOFFSET, 0, 16352, Native::XOffset).onGrid(16)
//   rangeSetter(FG_DIGIO_OUTPUT, 0, 3, Native::SetOut3).asBits(2)
//   runtimeSetter<Native>(FG_TIMEOUT, 2, 2147483646)
//
// A table's rows are found by id at compile time (setterRowIn) and checked
// for their form when the table compiles (setterRowsWellFormed).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "qoro/area/setter_contract.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/native_names.h"

namespace qoro::area {

// An accepted value and the code the design takes for it.
struct NativeCode {
    int32_t value;
    uint32_t code;
};

// What an accepted value writes to the design. A double is written as it
// is, to each of the row's natives.
enum class DesignWrite : uint8_t {
    Value,         // the value, or its code when the row has codes, to each of the row's natives
    Bits,          // bit i of the value to the row's i-th native
    RowIndex,      // the value's row index in the accepted table
    RuntimeValue,  // to the host runtime's own parameter of the row's id; no native
    Nothing,       // the value is only kept; no native
};

template <class Role>
struct SetterRow {
    int32_t id;
    // What it accepts: a member of `members`; without members, the closed
    // range [minimum, maximum] and then, when `step` is not 0, a multiple
    // of it (-7080). Integers compare as signed numbers: every range lies
    // within 0 to 2^31 - 1 (setterRowsWellFormed), so a negative value
    // fails the lower bound as it would fail the upper one compared as an
    // unsigned number. A double that is not finite is refused.
    EnumTable members;
    double minimum;
    double maximum;
    int32_t step;
    // What reaches the design.
    DesignWrite write;
    Table<NativeCode> codes;  // Value: the code of each member; empty, the value itself
    Role native;              // the first native written
    uint8_t nativeCount;      // natives written, from `native` on in role order

    // The code of each member instead of the value.
    constexpr SetterRow through(Table<NativeCode> memberCodes) const {
        SetterRow row = *this;
        row.codes = memberCodes;
        return row;
    }
    // A range on a grid of `grid`.
    constexpr SetterRow onGrid(int32_t grid) const {
        SetterRow row = *this;
        row.step = grid;
        return row;
    }
    // The value to `count` natives, from the row's native on.
    constexpr SetterRow toNatives(uint8_t count) const {
        SetterRow row = *this;
        row.nativeCount = count;
        return row;
    }
    // Bit i of the value to the i-th of `count` natives.
    constexpr SetterRow asBits(uint8_t count) const {
        SetterRow row = *this;
        row.write = DesignWrite::Bits;
        row.nativeCount = count;
        return row;
    }
    // The member's row index in the accepted table instead of the value.
    constexpr SetterRow asRowIndex() const {
        SetterRow row = *this;
        row.write = DesignWrite::RowIndex;
        return row;
    }
};

// A value of an enumeration table, written to `native`.
template <class Role>
constexpr SetterRow<Role> memberSetter(int32_t id, EnumTable members, Role native) {
    return SetterRow<Role>{id, members, 0.0, 0.0, 0, DesignWrite::Value, {}, native, 1};
}

// A value of a closed range, written to `native`.
template <class Role>
constexpr SetterRow<Role> rangeSetter(int32_t id, double minimum, double maximum, Role native) {
    return SetterRow<Role>{id, {}, minimum, maximum, 0, DesignWrite::Value, {}, native, 1};
}

// A value of an enumeration table that is only kept.
template <class Role>
constexpr SetterRow<Role> keptSetter(int32_t id, EnumTable members) {
    return SetterRow<Role>{id, members, 0.0, 0.0, 0, DesignWrite::Nothing, {}, Role{}, 0};
}

// A value of a closed range that goes to the host runtime's own parameter
// of the same id.
template <class Role>
constexpr SetterRow<Role> runtimeSetter(int32_t id, double minimum, double maximum) {
    return SetterRow<Role>{id, {}, minimum, maximum, 0, DesignWrite::RuntimeValue, {}, Role{}, 0};
}

// The row of an id in a table, found at compile time (keep it in a
// constexpr reference): an id the table lacks stops the compilation.
template <class Role, std::size_t N>
constexpr const SetterRow<Role>& setterRowIn(const SetterRow<Role> (&rows)[N], int32_t id) {
    for (const SetterRow<Role>& row : rows)
        if (row.id == id) return row;
    throw "the table has no setter row of this id";
}

namespace setter_rows_detail {

template <class Role>
constexpr Role roleAfter(Role first, std::size_t steps) {
    return static_cast<Role>(static_cast<std::size_t>(first) + steps);
}

template <class Role>
constexpr bool hasCode(const SetterRow<Role>& row, int32_t value) {
    for (const NativeCode& c : row.codes)
        if (c.value == value) return true;
    return false;
}

// What an accepted integer writes to each native of a Value or RowIndex
// row (a value that passed the row's check is always found).
template <class Role>
uint32_t designValue(const SetterRow<Role>& row, int32_t value) {
    if (row.write == DesignWrite::RowIndex) {
        for (std::size_t i = 0; i < row.members.size(); ++i)
            if (row.members[i].value == value) return static_cast<uint32_t>(i);
        throw static_cast<int>(FG_OUT_OF_RANGE);
    }
    if (row.codes.empty()) return static_cast<uint32_t>(value);
    for (const NativeCode& c : row.codes)
        if (c.value == value) return c.code;
    throw static_cast<int>(FG_OUT_OF_RANGE);
}

} // namespace setter_rows_detail

// A row in its form: natives within the role list for the writes that
// have them and none for the others; codes only for a Value write of
// members, one for each member; a row index only of members; a range
// within 0 to 2^31 - 1, a grid only on a range.
template <class Role>
constexpr bool setterRowWellFormed(const SetterRow<Role>& row) {
    const bool writesNatives = row.write == DesignWrite::Value || row.write == DesignWrite::Bits ||
                               row.write == DesignWrite::RowIndex;
    if (writesNatives != (row.nativeCount != 0)) return false;
    if (static_cast<std::size_t>(row.native) + row.nativeCount > kRoleCount<Role>) return false;
    if (!row.codes.empty()) {
        if (row.write != DesignWrite::Value || row.members.empty()) return false;
        for (const EnumTableRow& member : row.members)
            if (!setter_rows_detail::hasCode(row, member.value)) return false;
    }
    if (row.write == DesignWrite::RowIndex && row.members.empty()) return false;
    if (!row.members.empty()) return row.step == 0;
    return 0.0 <= row.minimum && row.minimum <= row.maximum &&
           row.maximum <= std::numeric_limits<int32_t>::max() && row.step >= 0;
}

// A row a double is set through: a range, the value written as it is
// (to its natives, or kept only).
template <class Role>
constexpr bool setterRowTakesDouble(const SetterRow<Role>& row) {
    return row.members.empty() && (row.write == DesignWrite::Value || row.write == DesignWrite::Nothing);
}

// Every row of a table in its form, each id once.
template <class Role, std::size_t N>
constexpr bool setterRowsWellFormed(const SetterRow<Role> (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!setterRowWellFormed(rows[i])) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].id == rows[i].id) return false;
    }
    return true;
}

template <class Role>
constexpr CheckResult checkSetterRow(const SetterRow<Role>& row, int32_t value) {
    if (!row.members.empty()) return checkMember(row.members, value);
    const CheckResult range =
        checkRangeSigned(value, static_cast<int64_t>(row.minimum), static_cast<int64_t>(row.maximum));
    if (range != kAccepted || row.step == 0) return range;
    return checkStep(value, row.step);
}

template <class Role>
CheckResult checkSetterRow(const SetterRow<Role>& row, double value) {
    if (!std::isfinite(value)) return FG_OUT_OF_RANGE;
    return checkRange(value, row.minimum, row.maximum);
}

// Runs one row through the setter contract: check, keep the value in
// `kept`, write; on a failing write the old value is kept again (natives
// written before it keep theirs). `idOf` turns a role into the applet's
// native id. True when the value was taken.
template <class Role, class T, class IdOf>
bool applySetterRow(FgWevWrapperCommon& applet, const SetterRow<Role>& row, IdOf idOf, T& kept, T value,
                    bool throwOnError) {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>,
                  "a setter row keeps an int32_t or a double");
    using setter_rows_detail::roleAfter;
    return applySetter(throwOnError, checkSetterRow(row, value), kept, value, [&] {
        if constexpr (std::is_same_v<T, double>) {
            for (std::size_t i = 0; i < row.nativeCount; ++i)
                writeDouble(applet, idOf(roleAfter(row.native, i)), value);
        } else {
            switch (row.write) {
            case DesignWrite::Value:
            case DesignWrite::RowIndex: {
                const uint32_t native = setter_rows_detail::designValue(row, value);
                for (std::size_t i = 0; i < row.nativeCount; ++i)
                    writeUint32(applet, idOf(roleAfter(row.native, i)), native);
                return;
            }
            case DesignWrite::Bits:
                for (std::size_t i = 0; i < row.nativeCount; ++i)
                    writeUint32(applet, idOf(roleAfter(row.native, i)), (static_cast<uint32_t>(value) >> i) & 1u);
                return;
            case DesignWrite::RuntimeValue:
                writeNativeId(applet, row.id, &value, FG_VALUE_TYPE_UINT32);
                return;
            case DesignWrite::Nothing:
                return;
            }
        }
    });
}

} // namespace qoro::area
