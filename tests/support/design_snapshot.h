// What the design holds, as the board sees it: every native value of the
// design of the most recently initialised host handle (each element of an
// array), in the design's order, and the host runtime's own acquisition
// timeout. Read through the simulated runtime's controls alone, so it
// knows nothing of an applet's tables; a difference prints as one line per
// value: its name, the expected value and the actual one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "qoro/value_records.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

// One native's value: its elements (one for a scalar), integers or
// doubles, or its text.
struct DesignValue {
    enum Form { Integer, Double, Text };
    std::string name;  // the native's name, or the timeout's
    Form form = Integer;
    std::vector<int64_t> integers;
    std::vector<double> doubles;
    std::string text;  // a text native's value; "(none)" for a timeout never set
};

struct DesignSnapshot {
    std::vector<DesignValue> values;
};

inline constexpr const char* kRuntimeTimeoutName = "runtime timeout (id 600)";

inline DesignSnapshot designSnapshot(const sim::RuntimeControl& runtime) {
    DesignSnapshot snapshot;
    const std::size_t count = runtime.nativeCount();
    snapshot.values.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const char* name = nullptr;
        int32_t type = 0;
        uint32_t elements = 0;
        if (runtime.nativeAt(i, &name, &type, &elements) != 0) break;
        DesignValue v;
        v.name = name;
        if (type == FG_VALUE_TYPE_STRING) {
            v.form = DesignValue::Text;
            char text[SIMRT_MAX_STRING_LENGTH + 1] = {};
            runtime.getNativeValue(name, text, type);
            v.text = text;
        } else if (type == FG_VALUE_TYPE_DOUBLE) {
            v.form = DesignValue::Double;
            v.doubles.assign(elements, 0.0);
            ArrayBlock block{type, 0, elements, 0, v.doubles.data()};
            runtime.getNativeValue(name, elements == 1 ? static_cast<void*>(v.doubles.data()) : &block,
                                   elements == 1 ? type : FG_VALUE_TYPE_BLOCK);
        } else {
            // Integers are read 64 bits wide by their signedness.
            const int32_t wide = type == FG_VALUE_TYPE_INT32 ? FG_VALUE_TYPE_INT64
                                 : type == FG_VALUE_TYPE_UINT32 ? FG_VALUE_TYPE_UINT64
                                                                : type;
            v.integers.assign(elements, 0);
            ArrayBlock block{wide, 0, elements, 0, v.integers.data()};
            runtime.getNativeValue(name, elements == 1 ? static_cast<void*>(v.integers.data()) : &block,
                                   elements == 1 ? wide : FG_VALUE_TYPE_BLOCK);
        }
        snapshot.values.push_back(std::move(v));
    }
    DesignValue timeout;
    timeout.name = kRuntimeTimeoutName;
    int64_t value = 0;
    if (runtime.standardValue(600, &value) == 0) {
        timeout.integers = {value};
    } else {
        timeout.form = DesignValue::Text;
        timeout.text = "(none)";
    }
    snapshot.values.push_back(std::move(timeout));
    return snapshot;
}

// Two doubles alike to the given number of significant digits (0: exactly).
inline bool sameDouble(double a, double b, int digits) {
    if (digits <= 0 || a == b) return a == b;
    char x[40], y[40];
    std::snprintf(x, sizeof x, "%.*g", digits, a);
    std::snprintf(y, sizeof y, "%.*g", digits, b);
    return std::string(x) == y;
}

inline std::string doubleText(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// One line per native whose value differs, "  name: expected E, actual A";
// for an array the number of elements that differ and the first few, as
// "[i] expected E, actual A". Nothing when both hold the same. Doubles are
// compared to doubleDigits significant digits (0: exactly).
inline std::string designDifferences(const DesignSnapshot& expected, const DesignSnapshot& actual,
                                     int doubleDigits = 0) {
    if (expected.values.size() != actual.values.size())
        return "  the designs differ in their natives: " + std::to_string(expected.values.size()) + " against " +
               std::to_string(actual.values.size()) + "\n";
    std::string lines;
    for (std::size_t i = 0; i < expected.values.size(); ++i) {
        const DesignValue& e = expected.values[i];
        const DesignValue& a = actual.values[i];
        if (e.form == DesignValue::Text || a.form == DesignValue::Text || e.form != a.form) {
            auto text = [](const DesignValue& v) {
                if (v.form == DesignValue::Text) return "'" + v.text + "'";
                return v.form == DesignValue::Double ? doubleText(v.doubles.at(0)) : std::to_string(v.integers.at(0));
            };
            if (e.form != a.form || e.text != a.text)
                lines += "  " + e.name + ": expected " + text(e) + ", actual " + text(a) + "\n";
            continue;
        }
        const bool real = e.form == DesignValue::Double;
        const std::size_t n = real ? e.doubles.size() : e.integers.size();
        std::vector<std::string> differing;
        std::size_t count = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const bool same = real ? sameDouble(e.doubles[k], a.doubles.at(k), doubleDigits)
                                   : e.integers[k] == a.integers.at(k);
            if (same) continue;
            ++count;
            if (differing.size() < 4)
                differing.push_back((n > 1 ? "[" + std::to_string(k) + "] " : std::string()) + "expected " +
                                    (real ? doubleText(e.doubles[k]) : std::to_string(e.integers[k])) + ", actual " +
                                    (real ? doubleText(a.doubles[k]) : std::to_string(a.integers[k])));
        }
        if (count == 0) continue;
        lines += "  " + e.name + ": ";
        if (n > 1) lines += std::to_string(count) + " of " + std::to_string(n) + " elements differ, ";
        for (std::size_t d = 0; d < differing.size(); ++d) lines += (d ? "; " : "") + differing[d];
        lines += count > differing.size() ? "; ...\n" : "\n";
    }
    return lines;
}

} // namespace qoro::test
