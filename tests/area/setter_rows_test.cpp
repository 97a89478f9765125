// The checks of the simple setters' rows, made as the applets make them:
// by a record's handler form from the record's node
// (SetterRowHandler::rowOf). The values the sweeps of the golden tests do
// not hand over (negative integers, bit patterns from 2^31 on, doubles
// that are not finite), and the form a row is held to when its record's
// dispatch row is made.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "qoro/area/setter_row_handler.h"
#include "qoro/area/setter_rows.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::area {
namespace {

enum class Role { First, Second, Third, Count };

inline constexpr EnumTableRow kLevels[] = {{"Low", 0, "LOW"}, {"High", 1, "HIGH"}};
inline constexpr NativeCode kInverted[] = {{0, 1}, {1, 0}};
inline constexpr NativeCode kLowOnly[] = {{0, 1}};

// The facts of a record with a node of each kind a setter row takes.
constexpr ParameterFacts uint32Node(int64_t minimum, int64_t maximum, int64_t increment = 1) {
    return {.name = "FG_TEST", .id = 1,
            .node = {.type = NodeType::Uint32, .minimum = minimum, .maximum = maximum, .increment = increment}};
}
constexpr ParameterFacts doubleNode(double minimum, double maximum) {
    return {.name = "FG_TEST", .id = 1, .node = {.type = NodeType::Double, .minimum = minimum, .maximum = maximum}};
}
constexpr ParameterFacts enumerationNode(EnumTable entries) {
    return {.name = "FG_TEST", .id = 1, .node = {.type = NodeType::Enumeration, .entries = entries}};
}

// The row a handler form makes of a record's facts.
template <class Form>
constexpr SetterRow<Role> rowOf(Form, const ParameterFacts& facts) {
    return Form::rowOf(facts);
}

// What a handler form refuses a record's facts for, or null when it makes
// their row (at compile time the refusal stops the build).
template <class Form>
const char* refusalOf(Form form, const ParameterFacts& facts) {
    try {
        rowOf(form, facts);
        return nullptr;
    } catch (const char* refusal) {
        return refusal;
    }
}

TEST(SetterRows, IntegersOutsideARangeOrTableAreRefusedWhateverTheirSign) {
    constexpr SetterRow<Role> fromZero = rowOf(writes<Role::First>, uint32Node(0, 3));
    constexpr SetterRow<Role> fromOne = rowOf(writes<Role::First>, uint32Node(1, 255));
    constexpr SetterRow<Role> toTheTop = rowOf(toRuntime<Role>, uint32Node(2, 2147483646));
    constexpr SetterRow<Role> onGrid = rowOf(writes<Role::First>, uint32Node(32, 16384, 32));
    constexpr SetterRow<Role> levels = rowOf(writesCodes<Role::First, kInverted>, enumerationNode(kLevels));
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
    constexpr SetterRow<Role> row = rowOf(writes<Role::First>, doubleNode(0.008, 30.0));
    EXPECT_EQ(checkSetterRow(row, 0.008), kAccepted);
    EXPECT_EQ(checkSetterRow(row, 30.0), kAccepted);
    for (const double refused : {0.0, 30.000001, -0.008, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(checkSetterRow(row, refused), FG_OUT_OF_RANGE) << refused;
}

TEST(SetterRows, ARecordWhoseRowIsOutOfItsFormIsRefused) {
    constexpr const char* kOutOfForm = "the record's setter row is not in its form";
    constexpr const char* kDoubleForm = "a double is set through a range written as it is";
    constexpr const char* kNodeForm = "a setter row takes an enumeration, a uint32 or a double node";
    const ParameterFacts levels = enumerationNode(kLevels);
    const ParameterFacts range = uint32Node(0, 1);
    const ParameterFacts doubles = doubleNode(0.0, 4.0);
    const struct {
        const char* what;
        const char* refusal;
        const char* expected;  // null: the row is made
    } cases[] = {
        {"a table's value to one native", refusalOf(writes<Role::First>, levels), nullptr},
        {"the value to the last natives", refusalOf(writesEach<Role::First, 3>, levels), nullptr},
        {"past the role list", refusalOf(writesEach<Role::Second, 3>, levels), kOutOfForm},
        {"a code for each member", refusalOf(writesCodes<Role::First, kInverted>, levels), nullptr},
        {"a member without a code", refusalOf(writesCodes<Role::First, kLowOnly>, levels), kOutOfForm},
        {"codes on a range", refusalOf(writesCodes<Role::First, kInverted>, range), kOutOfForm},
        {"a row index of members", refusalOf(writesRowIndex<Role::First>, levels), nullptr},
        {"a row index of a range", refusalOf(writesRowIndex<Role::First>, range), kOutOfForm},
        {"a range below 0", refusalOf(writes<Role::First>, uint32Node(-1, 3)), kOutOfForm},
        {"a range past 2^31 - 1", refusalOf(writes<Role::First>, uint32Node(0, 2147483648)), kOutOfForm},
        {"a range upside down", refusalOf(writes<Role::First>, uint32Node(3, 1)), kOutOfForm},
        {"two bits to two natives", refusalOf(writesBits<Role::Second, 2>, uint32Node(0, 3)), nullptr},
        {"kept only", refusalOf(keptOnly<Role>, levels), nullptr},
        {"to the runtime", refusalOf(toRuntime<Role>, uint32Node(2, 2147483646)), nullptr},
        // A double is set only through a range written as it is.
        {"a double to one native", refusalOf(writes<Role::First>, doubles), nullptr},
        {"a double to two natives", refusalOf(writesEach<Role::First, 2>, doubles), nullptr},
        {"a double kept only", refusalOf(keptOnly<Role>, doubles), nullptr},
        {"a double as bits", refusalOf(writesBits<Role::First, 2>, doubles), kDoubleForm},
        {"a double to the runtime", refusalOf(toRuntime<Role>, doubles), kDoubleForm},
        {"a text node", refusalOf(writes<Role::First>, ParameterFacts{.name = "FG_TEST", .id = 1,
                                                                      .node = {.type = NodeType::String}}),
         kNodeForm},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.refusal, c.expected) << c.what;

    static_assert(!setterRowTakesDouble(rowOf(writes<Role::First>, enumerationNode(kLevels))));
    static_assert(!setterRowTakesDouble(rowOf(writesBits<Role::First, 2>, uint32Node(0, 3))));

    // Fields no handler form sets on its own are held to the form as well.
    SetterRow<Role> gridOnMembers = rowOf(writes<Role::First>, levels);
    gridOnMembers.step = 2;
    EXPECT_FALSE(setterRowWellFormed(gridOnMembers)) << "a grid on members";
    SetterRow<Role> keptWithNative = rowOf(keptOnly<Role>, levels);
    keptWithNative.nativeCount = 1;
    EXPECT_FALSE(setterRowWellFormed(keptWithNative)) << "kept only, with a native";
}

// A setter's row is its record's: found by the record's id, and one set
// never holds an id twice.
inline constexpr auto kSeven = record({.name = "FG_SEVEN", .id = 7,
                                       .node = {.type = NodeType::Enumeration, .entries = kLevels}},
                                      writes<Role::First>);
inline constexpr auto kEight = record({.name = "FG_EIGHT", .id = 8,
                                       .node = {.type = NodeType::Uint32, .minimum = 0u, .maximum = 1u,
                                                .increment = 1u}},
                                      writes<Role::Second>);
inline constexpr auto kSet = recordSet(kSeven, kEight);
using Records = RecordSets<Takes<>, kSet>;

// The row the dispatch row of an id runs: its record's handler form over
// its record's facts.
template <int32_t Id>
constexpr SetterRow<Role> rowOfRecord() {
    using Form = typename std::remove_cvref_t<decltype(Records::recordOf<Id>())>::HandlerType;
    return Form::rowOf(Records::facts(Id));
}

TEST(SetterRows, ARowIsFoundByItsRecordsId) {
    static_assert(rowOfRecord<8>().native == Role::Second);
    static_assert(rowOfRecord<8>().members.empty() && rowOfRecord<8>().maximum == 1.0);
    static_assert(rowOfRecord<7>().native == Role::First && rowOfRecord<7>().members.size() == 2);
    EXPECT_THROW(recordSet(kSeven, kEight, kSeven), const char*) << "an id twice";
}

} // namespace
} // namespace qoro::area
