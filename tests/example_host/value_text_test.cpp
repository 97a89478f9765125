// How the example host reads numbers: whole, in base 10, none with a plus
// sign in front, within the range of the value's type, the same in every
// locale; and how it writes a double: the fewest digits that read back as
// the same double, laid out as "%.12g" lays them out, in every locale.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "required_locale.h"
#include "value_text.h"

namespace {

using qoro::host::decimalText;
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

// Each case: a double and its text.
const struct WrittenCase {
    double value;
    const char* text;
} kWrittenCases[] = {
    // Past 12 digits "%.12g" rounds: these printed as 1000, 2.22044604925e-16,
    // 0.3 and 38.1469726562, which read back as other doubles.
    {999.9999999999999, "999.9999999999999"},
    {0x1p-52, "2.220446049250313e-16"},
    {0.1 + 0.2, "0.30000000000000004"},
    {38.14697265625, "38.14697265625"},
    {1234567890123.5, "1234567890123.5"},
    {DBL_MAX, "1.7976931348623157e+308"},
    {-DBL_MIN, "-2.2250738585072014e-308"},
    {0x1p-1074, "5e-324"},
    // Up to 12 digits, as "%.12g" prints them.
    {1000, "1000"},
    {2, "2"},
    {12.5, "12.5"},
    {-0.25, "-0.25"},
    {0.512, "0.512"},
    {0.008, "0.008"},
    {0.0001, "0.0001"},
    {0.00001, "1e-05"},
    {62500000, "62500000"},
    {100000000000, "100000000000"},
    {1e12, "1e+12"},
    {1e20, "1e+20"},
    {-1.5e-7, "-1.5e-07"},
    {0.0, "0"},
    {-0.0, "-0"},
    {HUGE_VAL, "inf"},
    {-HUGE_VAL, "-inf"},
    {NAN, "nan"},
};

// Every case written under the locale, and doubles spread over the whole
// range (any 64 bits) read back as themselves; the locale is then put back.
void expectWrittenDecimalsUnder(const char* locale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    for (const auto& c : kWrittenCases) EXPECT_EQ(decimalText(c.value), c.text) << c.text << " in " << locale;
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = rng();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = decimalText(value);
        double back = 0;
        ASSERT_EQ(readDecimal(text, back), E::None) << text << " in " << locale;
        ASSERT_EQ(back, value) << text << " in " << locale;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ExampleHostValueText, DoublesWriteTheFewestDigitsThatReadBack) { expectWrittenDecimalsUnder("C"); }

TEST(ExampleHostValueText, DoublesWriteAlikeUnderADecimalCommaLocale) {
    QORO_REQUIRE_LOCALE("de_DE.UTF-8");
    expectWrittenDecimalsUnder("de_DE.UTF-8");
}

// A double of up to 12 significant digits writes as "%.12g" prints it in
// the C locale: what the host printed before stays as it was.
TEST(ExampleHostValueText, DoublesOfTwelveDigitsWriteAsPrintfDoes) {
    std::mt19937_64 rng(7);
    char printed[64];
    for (int i = 0; i < 20000; ++i) {
        const auto digits = 1 + static_cast<int>(rng() % 12);
        uint64_t limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        const std::string text = std::to_string(rng() % limit) + "e" + std::to_string(static_cast<int>(rng() % 41) - 20);
        double value = 0;
        ASSERT_EQ(readDecimal(text, value), E::None) << text;
        std::snprintf(printed, sizeof printed, "%.12g", value);
        ASSERT_EQ(decimalText(value), printed) << text;
    }
}

} // namespace
