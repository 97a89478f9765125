// The applets the golden tests hold: one line each, its name (the folder
// of its expected files is the name in lower case) and its built library.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qoro::test::golden {

struct GoldenApplet {
    const char* name;
    const char* library;
};

inline std::ostream& operator<<(std::ostream& out, const GoldenApplet& a) { return out << a.name; }

inline const std::vector<GoldenApplet>& goldenApplets() {
    static const std::vector<GoldenApplet> applets{
        {"Ambrel", QORO_AMBREL_APPLET},
        {"Sorvik", QORO_SORVIK_APPLET},
        {"Teslin", QORO_TESLIN_APPLET},
        {"Wendap", QORO_WENDAP_APPLET},
        {"Nortak", QORO_NORTAK_APPLET},
    };
    return applets;
}

} // namespace qoro::test::golden
