// The checks of the simple setters' rows, for the values the sweeps of the
// golden tests do not hand over (negative integers, bit patterns from
// 2^31 on, doubles that are not finite), and the form every table is held
// to when it compiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "qoro/area/setter_rows.h"
#include "qoro/framework/error_codes.h"

namespace qoro::area {
namespace {

enum class Role { First, Second, Third, Count };

inline constexpr EnumTableRow kLevels[] = {{"Low", 0, "LOW"}, {"High", 1, "HIGH"}};
inline constexpr NativeCode kInverted[] = {{0, 1}, {1, 0}};
inline constexpr NativeCode kLowOnly[] = {{0, 1}};

TEST(SetterRows, IntegersOutsideARangeOrTableAreRefusedWhateverTheirSign) {
    constexpr SetterRow<Role> fromZero = rangeSetter(1, 0, 3, Role::First);
    constexpr SetterRow<Role> fromOne = rangeSetter(2, 1, 255, Role::First);
    constexpr SetterRow<Role> toTheTop = rangeSetter(3, 2, 2147483646, Role::First);
    constexpr SetterRow<Role> onGrid = rangeSetter(4, 32, 16384, Role::First).onGrid(32);
    constexpr SetterRow<Role> levels = memberSetter(5, kLevels, Role::First).through(kInverted);
    constexpr int32_t kHighBit = std::numeric_limits<int32_t>::min();  // 0x80000000 as sent
    const struct {
        const char* what;
        SetterRow<Role> row;
        int32_t value;
        CheckResult expected;
    } cases[] = {
        {"lowest of a range from 0", fromZero, 0, kAccepted},
        {"highest of a range from 0", fromZero, 3, kAccepted},
        {"one past a range from 0", fromZero, 4, FG_OUT_OF_RANGE},
        {"-1 against a range from 0", fromZero, -1, FG_OUT_OF_RANGE},
        {"the high bit against a range from 0", fromZero, kHighBit, FG_OUT_OF_RANGE},
        {"0 against a range from 1", fromOne, 0, FG_OUT_OF_RANGE},
        {"-1 against a range from 1", fromOne, -1, FG_OUT_OF_RANGE},
        {"highest of a range to 2^31 - 2", toTheTop, 2147483646, kAccepted},
        {"2^31 - 1 against a range to 2^31 - 2", toTheTop, 2147483647, FG_OUT_OF_RANGE},
        {"-1 against a range to 2^31 - 2", toTheTop, -1, FG_OUT_OF_RANGE},
        {"on the grid", onGrid, 64, kAccepted},
        {"off the grid", onGrid, 33, FG_STEP_MISMATCH},
        {"off the grid and out of range: the range first", onGrid, 16385, FG_OUT_OF_RANGE},
        {"-32 on the grid, out of range", onGrid, -32, FG_OUT_OF_RANGE},
        {"a member", levels, 1, kAccepted},
        {"no member", levels, 2, FG_OUT_OF_RANGE},
        {"-1, no member", levels, -1, FG_OUT_OF_RANGE},
    };
    for (const auto& c : cases) EXPECT_EQ(checkSetterRow(c.row, c.value), c.expected) << c.what;
}

TEST(SetterRows, DoublesOutsideTheRangeOrNotFiniteAreRefused) {
    constexpr SetterRow<Role> row = rangeSetter(1, 0.008, 30.0, Role::First);
    EXPECT_EQ(checkSetterRow(row, 0.008), kAccepted);
    EXPECT_EQ(checkSetterRow(row, 30.0), kAccepted);
    for (const double refused : {0.0, 30.000001, -0.008, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(checkSetterRow(row, refused), FG_OUT_OF_RANGE) << refused;
}

TEST(SetterRows, ARowOutOfItsFormStopsItsTable) {
    constexpr SetterRow<Role> good = memberSetter(1, kLevels, Role::First);
    const struct {
        const char* what;
        SetterRow<Role> row;
        bool wellFormed;
    } cases[] = {
        {"a table's value to one native", good, true},
        {"the value to the last natives", good.toNatives(3), true},
        {"past the role list", memberSetter(1, kLevels, Role::Second).toNatives(3), false},
        {"a code for each member", good.through(kInverted), true},
        {"a member without a code", good.through(kLowOnly), false},
        {"codes on a range", rangeSetter(1, 0, 1, Role::First).through(kInverted), false},
        {"a row index of members", good.asRowIndex(), true},
        {"a row index of a range", rangeSetter(1, 0, 1, Role::First).asRowIndex(), false},
        {"a grid on members", good.onGrid(2), false},
        {"a range below 0", rangeSetter(1, -1, 3, Role::First), false},
        {"a range past 2^31 - 1", rangeSetter(1, 0, 2147483648.0, Role::First), false},
        {"a range upside down", rangeSetter(1, 3, 1, Role::First), false},
        {"two bits to two natives", rangeSetter(1, 0, 3, Role::Second).asBits(2), true},
        {"kept only", keptSetter<Role>(1, kLevels), true},
        {"to the runtime", runtimeSetter<Role>(1, 2, 2147483646), true},
        {"kept only, with a native", keptSetter<Role>(1, kLevels).toNatives(1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(setterRowWellFormed(c.row), c.wellFormed) << c.what;

    // A double is set only through a range written as it is.
    static_assert(setterRowTakesDouble(rangeSetter(1, 0.0, 4.0, Role::First)));
    static_assert(setterRowTakesDouble(rangeSetter(1, 0.0, 4.0, Role::First).toNatives(2)));
    static_assert(!setterRowTakesDouble(good));
    static_assert(!setterRowTakesDouble(rangeSetter(1, 0, 3, Role::First).asBits(2)));
    static_assert(!setterRowTakesDouble(runtimeSetter<Role>(1, 2, 2147483646)));

    constexpr SetterRow<Role> twice[] = {memberSetter(7, kLevels, Role::First), rangeSetter(7, 0, 1, Role::Second)};
    static_assert(!setterRowsWellFormed(twice), "an id twice");
    constexpr SetterRow<Role> once[] = {memberSetter(7, kLevels, Role::First), rangeSetter(8, 0, 1, Role::Second)};
    static_assert(setterRowsWellFormed(once));
    static_assert(setterRowIn(once, 8).native == Role::Second);
}

} // namespace
} // namespace qoro::area
