// Tests that need a locale the machine may lack. Without it such a test
// skips and says how to add the locale; with QORO_REQUIRE_LOCALES set (to
// anything but "" or "0") it fails instead, so that a machine meant to have
// the locale, such as CI's, never passes over the test unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qoro::test {

// Whether the C library can make the locale. Neither the process's nor the
// thread's locale changes.
inline bool localeAvailable(const char* name) {
    locale_t made = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (made == static_cast<locale_t>(0)) return false;
    freelocale(made);
    return true;
}

inline bool localesRequired() {
    const char* value = std::getenv("QORO_REQUIRE_LOCALES");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// How to add the locale "<language>.<character set>" (de_DE.UTF-8 say).
inline std::string missingLocaleMessage(const std::string& name) {
    const std::size_t dot = name.find('.');
    const std::string language = name.substr(0, dot);
    const std::string charset = dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
    return "locale " + name + " is not installed; add it with 'localedef -i " + language + " -f " + charset +
           " " + name + "', or on Debian install the locales package, enable " + name +
           " in /etc/locale.gen and run locale-gen. With QORO_REQUIRE_LOCALES=1 its absence is a failure.";
}

} // namespace qoro::test

// In a test body: skips the test (or, with QORO_REQUIRE_LOCALES set, fails
// it) unless the locale is available.
#define QORO_REQUIRE_LOCALE(name)                                          \
    do {                                                                   \
        if (!::qoro::test::localeAvailable(name)) {                         \
            if (::qoro::test::localesRequired()) {                          \
                FAIL() << ::qoro::test::missingLocaleMessage(name);         \
            }                                                              \
            GTEST_SKIP() << ::qoro::test::missingLocaleMessage(name);       \
        }                                                                  \
    } while (false)
