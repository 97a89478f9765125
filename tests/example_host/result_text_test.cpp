// How the example host writes result codes: every code of the interface's
// list with its name, both names where two meanings share a number, any
// other number alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "result_text.h"

TEST(ExampleHostResultText, NamesListedCodesAndLeavesOtherNumbersBare) {
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {0, "0 (FG_OK)"},
        {-6000, "-6000 (FG_OUT_OF_RANGE)"},
        {-2070, "-2070 (FG_INVALID_ARGUMENT)"},
        {-8000, "-8000 (FG_CONFIG_TEXT_KEY_MISSING)"},
        {-12, "-12 (FG_HOST_FUNCTION_MISSING or FG_PARAMETER_READ_ONLY)"},
        {-6001, "-6001"},
        {1, "1"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(qoro::host::resultText(c.code), c.text) << c.code;
}
