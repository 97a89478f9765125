// Setters that only check a value, keep it and write it to the design by a
// fixed rule, kept as rows of constant data and run by one function
// through the setter contract (setter_contract.h). A row states what it
// accepts and what reaches the design; the caller names the member that
// keeps the value and turns the row's native roles into the applet's ids.
//
// A record's handler form makes its row (SetterRowHandler::rowOf,
// setter_row_handler.h): what the row accepts comes from the record's
// node, what it writes from the form. The line-scan digital output, a
// node of 0 to 3 by 1 whose handler is writesBits<N::SetOut3, 2>, has
//   {.id = FG_DIGIO_OUTPUT, .minimum = 0, .maximum = 3, .step = 0,
//    .write = DesignWrite::Bits, .native = N::SetOut3, .nativeCount = 2}
// The row is checked for its form when the record's dispatch row is made
// (setterRowWellFormed), and run by applySetterRow.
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
    // within 0 to 2^31 - 1 (setterRowWellFormed), so a negative value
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
};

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
bool applySetterRow(FgWevWrapperCommon& applet, const SetterRow<Role>& row, IdOf idOf, Kept<T>& kept, T value,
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
