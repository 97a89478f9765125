// How the example host reads numbers: whole, in base 10, none with a plus
// sign in front, within the range of the value's type, the same in every
// locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "required_locale.h"
#include "value_text.h"

namespace {

using qoro::host::readDecimal;
using qoro::host::readInteger;
using E = qoro::host::ValueTextError;

const char* errorName(E e) {
    switch (e) {
    case E::None: return "None";
    case E::NotANumber: return "NotANumber";
    case E::LeadingZero: return "LeadingZero";
    case E::PlusSign: return "PlusSign";
    case E::OutOfRange: return "OutOfRange";
    }
    return "?";
}

// Each case: the text, the error, and the value read (where None).
template <class T>
struct IntegerCase {
    const char* text;
    E error;
    T value;
};

template <class T>
void expectIntegers(std::initializer_list<IntegerCase<T>> cases) {
    for (const auto& c : cases) {
        T value = 123;
        const E error = readInteger(c.text, value);
        EXPECT_STREQ(errorName(error), errorName(c.error)) << '"' << c.text << '"';
        // A refused text leaves the value as it was.
        EXPECT_EQ(value, error == E::None ? c.value : T(123)) << '"' << c.text << '"';
    }
}

TEST(ExampleHostValueText, IntegersAreWholeDecimalNumbersWithinTheirType) {
    expectIntegers<uint32_t>({
        {"1024", E::None, 1024},
        {"0", E::None, 0},
        {"+7", E::PlusSign, 0},
        {"+0", E::PlusSign, 0},
        {"-0", E::None, 0},
        {"4294967295", E::None, 4294967295u},
        {"4294967296", E::OutOfRange, 0},
        {"-1", E::OutOfRange, 0},
        {"99999999999999999999999", E::OutOfRange, 0},
        {"1024abc", E::NotANumber, 0},
        {"abc", E::NotANumber, 0},
        {"0x400", E::NotANumber, 0},
        {"1.5", E::NotANumber, 0},
        {"1,5", E::NotANumber, 0},
        {"1e3", E::NotANumber, 0},
        {" 7", E::NotANumber, 0},
        {"7 ", E::NotANumber, 0},
        {"", E::NotANumber, 0},
        {"-", E::NotANumber, 0},
        {"+-7", E::NotANumber, 0},
        {"+", E::NotANumber, 0},
        {"010", E::LeadingZero, 0},
        {"00", E::LeadingZero, 0},
    });
    expectIntegers<int32_t>({
        {"-2147483648", E::None, INT32_MIN},
        {"2147483647", E::None, INT32_MAX},
        {"-2147483649", E::OutOfRange, 0},
        {"2147483648", E::OutOfRange, 0},
        {"-010", E::LeadingZero, 0},
        {"+2147483647", E::PlusSign, 0},
    });
    expectIntegers<uint64_t>({
        {"18446744073709551615", E::None, UINT64_MAX},
        {"18446744073709551616", E::OutOfRange, 0},
    });
    expectIntegers<int64_t>({
        {"-9223372036854775808", E::None, INT64_MIN},
        {"9223372036854775807", E::None, INT64_MAX},
        {"-9223372036854775809", E::OutOfRange, 0},
        {"9223372036854775808", E::OutOfRange, 0},
    });
}

// Each case: the text, the error, and the value read (where None).
const struct DecimalCase {
    const char* text;
    E error;
    double value;
} kDecimalCases[] = {
    {"12.5", E::None, 12.5},   {"-0.25", E::None, -0.25}, {"+3", E::PlusSign, 0},
    {"+1.5", E::PlusSign, 0},  {"+.5e2", E::PlusSign, 0}, {"+", E::NotANumber, 0},
    {"+-1.5", E::NotANumber, 0}, {"+1.5x", E::NotANumber, 0}, {"1e+20", E::None, 1e20},
    {".5", E::None, 0.5},      {"5.", E::None, 5},        {"1e3", E::None, 1000},
    {"1.5E-2", E::None, 0.015}, {"010", E::None, 10},     {"1,5", E::NotANumber, 0},
    {"1.5x", E::NotANumber, 0}, {"0x10", E::NotANumber, 0}, {"inf", E::NotANumber, 0},
    {"nan", E::NotANumber, 0}, {".", E::NotANumber, 0},   {"1e", E::NotANumber, 0},
    {"e3", E::NotANumber, 0},  {"", E::NotANumber, 0},    {" 1", E::NotANumber, 0},
    {"1e999", E::OutOfRange, 0}, {"-1e999", E::OutOfRange, 0},
};

// Every decimal case read under the locale, which is then put back.
void expectDecimalsUnder(const char* locale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    for (const auto& c : kDecimalCases) {
        double value = 123;
        const E error = readDecimal(c.text, value);
        EXPECT_STREQ(errorName(error), errorName(c.error)) << '"' << c.text << "\" in " << locale;
        if (error == E::None) {
            EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << "\" in " << locale;
        }
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ExampleHostValueText, DecimalNumbersReadWithAPoint) { expectDecimalsUnder("C"); }

// A locale whose decimal separator is the comma reads them alike.
TEST(ExampleHostValueText, DecimalNumbersReadAlikeUnderADecimalCommaLocale) {
    QORO_REQUIRE_LOCALE("de_DE.UTF-8");
    expectDecimalsUnder("de_DE.UTF-8");
}

} // namespace
