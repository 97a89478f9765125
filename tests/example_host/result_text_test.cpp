// How the example host writes result codes: every code of the interface's
// list with its name, the host runtime's codes too, every name of a shared
// number joined as the header joins them, any other number alone.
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
        {-2072, "-2072 (FG_OUTSIDE_LIMITS)"},
        {-12, "-12 (FG_HOST_FUNCTION_MISSING|FG_PARAMETER_READ_ONLY)"},
        {-1, "-1 (FG_NO_SHADING_OBJECT|FG_COEFFICIENT_FILE_NOT_WRITTEN|FG_CONFIG_KEY_UNREADABLE|FG_LUT_FILE_FAILED)"},
        {-6001, "-6001"},
        {1, "1"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(qoro::host::resultText(c.code), c.text) << c.code;
}
