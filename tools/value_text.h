// How the example host reads a number from the command line and writes a
// double, the same in every locale. A number is read whole and in base 10.
// No number starts with a plus sign: a minus sign in front where negative,
// nothing where not. An integer is decimal digits without a leading zero
// (so that "010" cannot be taken for octal 8, nor "0x400" for
// hexadecimal), within the range of the value's type; a decimal number is
// digits with an optional fraction after a point and an optional exponent,
// whose sign may be either ("12.5", "-.5", "1e3", "1e+20" as the host
// prints it), finite and representable. Anything else ("1024abc", "1,5",
// " 7", "", "inf", "+7", "+1.5") is refused with the reason.
//
// A double is written with the fewest significant digits that read back as
// the same double (999.9999999999999, not 1000), laid out as printf's
// "%.12g" lays them out: in fixed notation where the exponent is at least
// -4 and below the larger of 12 and the number of digits, else with an
// exponent ("62500000", "0.008", "1e+20", "2.220446049250313e-16"). So a
// double of up to 12 significant digits is written as "%.12g" prints it in
// the C locale.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace qoro::host {

enum class ValueTextError { None, NotANumber, LeadingZero, PlusSign, OutOfRange };

namespace detail {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of digits at the front of text.
inline std::size_t digitRun(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) ++n;
    return n;
}

} // namespace detail

template <class T>
ValueTextError readInteger(std::string_view text, T& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "an integer type");
    const bool negative = !text.empty() && text.front() == '-';
    const bool plus = !text.empty() && text.front() == '+';
    if (negative || plus) text.remove_prefix(1);
    if (text.empty() || detail::digitRun(text) != text.size()) return ValueTextError::NotANumber;
    if (plus) return ValueTextError::PlusSign;
    if (text.size() > 1 && text.front() == '0') return ValueTextError::LeadingZero;
    if (negative && std::is_unsigned_v<T>) {
        if (text != "0") return ValueTextError::OutOfRange;
        value = 0;
        return ValueTextError::None;
    }
    // The magnitude first: the most negative value has no positive twin in T.
    unsigned long long magnitude = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (read.ec == std::errc::result_out_of_range) return ValueTextError::OutOfRange;
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return ValueTextError::NotANumber;
    using Unsigned = std::make_unsigned_t<T>;
    const unsigned long long largest = static_cast<Unsigned>(std::numeric_limits<T>::max());
    const unsigned long long limit = negative ? largest + 1 : largest;
    if (magnitude > limit) return ValueTextError::OutOfRange;
    value = negative ? static_cast<T>(static_cast<Unsigned>(0) - static_cast<Unsigned>(magnitude))
                     : static_cast<T>(magnitude);
    return ValueTextError::None;
}

inline ValueTextError readDecimal(std::string_view text, double& value) {
    const bool plus = !text.empty() && text.front() == '+';
    std::string_view rest = text;
    if (!rest.empty() && (rest.front() == '-' || plus)) rest.remove_prefix(1);
    std::size_t digits = detail::digitRun(rest);
    rest.remove_prefix(digits);
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        const std::size_t fraction = detail::digitRun(rest);
        rest.remove_prefix(fraction);
        digits += fraction;
    }
    if (digits == 0) return ValueTextError::NotANumber;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
        const std::size_t exponent = detail::digitRun(rest);
        if (exponent == 0) return ValueTextError::NotANumber;
        rest.remove_prefix(exponent);
    }
    if (!rest.empty()) return ValueTextError::NotANumber;
    if (plus) return ValueTextError::PlusSign;
    // from_chars reads the same in every locale.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) return ValueTextError::OutOfRange;
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return ValueTextError::NotANumber;
    return ValueTextError::None;
}

// The text of a double, as the header's comment says; "inf", "-inf",
// "nan" or "-nan" for a value that is not finite.
inline std::string decimalText(double value) {
    // The shortest digits that read back as the value, in scientific
    // notation: "-9.999999999999999e+02", "1e+20", "inf", "nan".
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos) return scientific;
    const bool negative = scientific.front() == '-';
    std::string digits = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= std::max(count, 12)) return scientific;
    std::string text = negative ? "-" : "";
    if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

} // namespace qoro::host
