// The contract every parameter setter follows, written once:
//
//   1. validate by the setter's whole rule; a failure stores nothing,
//      writes nothing and is thrown only with throwOnError;
//   2. keep the old shadow value and store the new one, answered and in
//      effect (qoro/framework/kept_value.h);
//   3. write the design's native parameters in the setter's order;
//   4. on an int code from step 3 put the old shadow value back, run the
//      setter's restore and rethrow only with throwOnError. Since step 1
//      checks the whole rule, such a code comes from the runtime (a native
//      write it refuses) or from a further step a setter runs after its
//      writes (the Bayer pattern's shading step). The set's scope then
//      writes back the plain natives the set wrote, in reverse order
//      (qoro/framework/design_writes.h); the restore puts back the rest:
//      members besides the shadow value, derived values, texts and arrays;
//   5. only after success may the caller change dependent description
//      nodes (limits, access).
//
// A value a configuration load stored and this setter refuses, by its
// check or by a failing write, stays answered and is refused (its state
// says so); one it takes is in effect.
//
// applySetter returns true when the value was taken, so a setter reads
//
//   if (!applySetter(throwOnError, widthRule(w), shadow.width, w, [&] { ...writes... }))
//       return;
//   setNodeMaximum(...);
//
// A setter's check is a rule function of its feature (its own range, and
// the rules between it and its partners), the same one the configuration
// load judges a file's value by before any setter runs (the record's
// handler names it). A node limit that a partner moves comes from the
// function the rule takes that bound from (the region's regionBound, a
// divider's DividerRules), never from a copy of it. Checks and writes read
// a partner's value as kept.partner(), which is the file's value while a
// load has it pending and the value in effect otherwise; getters read
// kept.answer().
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/kept_value.h"

namespace qoro::area {

// Result of a validation: 0 when the value passes, otherwise the code.
using CheckResult = int;
inline constexpr CheckResult kAccepted = 0;

namespace detail {
struct NoRestore {
    void operator()() const noexcept {}
};
} // namespace detail

// Runs steps 1 to 4 of the contract. `write` does the native writes (and
// any check that runs after the store); `restore` undoes further state the
// setter changed besides the shadow value, on failure only.
template <class T, class U, class Write, class Restore = detail::NoRestore>
bool applySetter(bool throwOnError, CheckResult check, Kept<T>& shadow, U&& value, Write&& write,
                 Restore&& restore = Restore{}) {
    if (check != kAccepted) {
        shadow.refuse();
        if (throwOnError) throw static_cast<int>(check);
        return false;
    }
    Kept<T> old = shadow;
    shadow.take(T(std::forward<U>(value)));
    try {
        write();
    } catch (int) {
        shadow = std::move(old);
        shadow.refuse();
        restore();
        if (throwOnError) throw;
        return false;
    }
    return true;
}

// Validation helpers. Limits are inclusive.

// Doubles: NaN fails, since the test is written as "not inside".
constexpr CheckResult checkRange(double x, double lo, double hi,
                                 CheckResult code = FG_OUT_OF_RANGE) {
    return (lo <= x && x <= hi) ? kAccepted : code;
}

// Unsigned parameters compare unsigned, so a negative int fails the upper
// bound.
constexpr CheckResult checkRangeUnsigned(int64_t x, uint64_t lo, uint64_t hi,
                                         CheckResult code = FG_OUT_OF_RANGE) {
    const uint64_t u = static_cast<uint32_t>(x);
    return (lo <= u && u <= hi) ? kAccepted : code;
}

// Signed 64-bit bounds: the form for partner bounds (see partnerBound),
// where a negative upper bound rejects everything.
constexpr CheckResult checkRangeSigned(int64_t x, int64_t lo, int64_t hi,
                                       CheckResult code = FG_OUT_OF_RANGE) {
    return (lo <= x && x <= hi) ? kAccepted : code;
}

// The room a partner leaves below a limit the two share, such as
// width + x offset <= 16384: limit - partner for a partner in [0, limit],
// and -1 (no value fits) for a partner outside it. A partner stored out of
// range (a configuration value taken without validation, negative or past
// the limit) so never widens the bound; the partner's own set repairs it.
constexpr int64_t partnerBound(int64_t limit, int64_t partner) {
    return (partner < 0 || partner > limit) ? -1 : limit - partner;
}

constexpr CheckResult checkStep(int64_t x, int64_t step, CheckResult code = FG_STEP_MISMATCH) {
    return (x % step == 0) ? kAccepted : code;
}

// Membership in an enumeration table, by value.
constexpr CheckResult checkMember(EnumTable table, int32_t value,
                                  CheckResult code = FG_OUT_OF_RANGE) {
    for (const EnumTableRow& row : table)
        if (row.value == value) return kAccepted;
    return code;
}

// The first failing check wins: checks(a, b, c) is a when a fails, else b...
constexpr CheckResult firstFailure(std::initializer_list<CheckResult> results) {
    for (CheckResult r : results)
        if (r != kAccepted) return r;
    return kAccepted;
}

} // namespace qoro::area
