// The names of the result codes as the installed header gives them to a
// C++ host: made from the list that defines the codes, every number once,
// all the names of a shared number, none for a number the list lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "qoro/applet_codes.h"

namespace {

std::vector<std::string> split(const char* names) {
    std::vector<std::string> parts;
    std::istringstream in(names);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    return parts;
}

// Usable where a constant is needed.
static_assert(qoro::errorCodeNames(-6001) == nullptr);
static_assert(qoro::kErrorCodeNames[0].code == qoro::FG_OK);

TEST(AppletCodes, EveryListedCodeIsNamedByItsNumber) {
    const struct {
        int32_t code;
        const char* name;
    } listed[] = {
#define QORO_TEST_CODE(name, number) {number, #name},
        QORO_ERROR_CODES(QORO_TEST_CODE)
#undef QORO_TEST_CODE
    };
    for (const auto& entry : listed) {
        const char* names = qoro::errorCodeNames(entry.code);
        ASSERT_NE(names, nullptr) << entry.name;
        const std::vector<std::string> parts = split(names);
        EXPECT_EQ(std::count(parts.begin(), parts.end(), entry.name), 1) << entry.name << " in " << names;
        for (const std::string& part : parts) EXPECT_FALSE(part.empty()) << names;
    }
    // Each number once in the table, with the names of exactly its entries.
    std::set<int32_t> numbers;
    std::size_t names = 0;
    for (const qoro::ErrorCodeNames& entry : qoro::kErrorCodeNames) {
        EXPECT_TRUE(numbers.insert(entry.code).second) << entry.code;
        names += split(entry.names).size();
    }
    EXPECT_EQ(names, std::size(listed));
}

TEST(AppletCodes, SharedNumbersGiveEveryNameInListOrder) {
    EXPECT_STREQ(qoro::errorCodeNames(qoro::FG_PARAMETER_READ_ONLY),
                 "FG_HOST_FUNCTION_MISSING|FG_PARAMETER_READ_ONLY");
    EXPECT_STREQ(qoro::errorCodeNames(-1),
                 "FG_NO_SHADING_OBJECT|FG_COEFFICIENT_FILE_NOT_WRITTEN|FG_CONFIG_KEY_UNREADABLE|FG_LUT_FILE_FAILED");
    EXPECT_STREQ(qoro::errorCodeNames(qoro::FG_OUT_OF_RANGE), "FG_OUT_OF_RANGE");
}

// The host runtime's own codes, which an export passes on as they are.
TEST(AppletCodes, TheHostRuntimesCodesHaveTheirNames) {
    EXPECT_STREQ(qoro::errorCodeNames(-2071), "FG_INVALID_TYPE");
    EXPECT_STREQ(qoro::errorCodeNames(-2072), "FG_OUTSIDE_LIMITS");
    EXPECT_STREQ(qoro::errorCodeNames(-2090), "FG_COEFFICIENT_FILE_UNREADABLE");
}

TEST(AppletCodes, NumbersTheListLacksHaveNoName) {
    for (int32_t code : {1, -2, -6001, INT32_MIN, INT32_MAX}) EXPECT_EQ(qoro::errorCodeNames(code), nullptr) << code;
}

} // namespace
