// When a double counts as a limit: the rule that a configuration load
// reads a file's doubles by, that the camera simulator judges a stored
// frame rate by (as a file would give it back) and that the test suites
// share; and the double a file gives back for a value.
//
// A configuration file keeps a double to kLimitDigits significant digits,
// so a limit written and read back differs from the limit by up to half a
// unit of its last kept digit. A value within that distance of a limit
// counts as the limit; a value any further away is what it is, however
// close (a number a file wrote just inside a limit stays inside it).
#pragma once

#include <charconv>
#include <cmath>

namespace qoro {

// Significant digits a configuration save writes of a double.
inline constexpr int kLimitDigits = 12;

// Whether `value` counts as `limit`: equal, or both finite and within half
// a unit of the last of `value`'s kLimitDigits significant digits.
inline bool countsAsLimit(double value, double limit) {
    if (value == limit) return true;
    if (!std::isfinite(value) || !std::isfinite(limit) || value == 0.0) return false;
    const double lastDigit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (kLimitDigits - 1));
    return std::fabs(value - limit) <= 0.5 * lastDigit;
}

// `value`, or the limit of [minimum, maximum] it counts as.
inline double asLimit(double value, double minimum, double maximum) {
    if (countsAsLimit(value, minimum)) return minimum;
    if (countsAsLimit(value, maximum)) return maximum;
    return value;
}

// The double a configuration file gives back for `value`: its
// kLimitDigits significant digits, as a save writes them, read again.
inline double asSaved(double value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kLimitDigits);
    double read = value;
    std::from_chars(text, written.ptr, read);
    return read;
}

} // namespace qoro
