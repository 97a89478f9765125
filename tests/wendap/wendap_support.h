// Wendap's library for the tests, and a design (its own or a variant) started as
// the external "Wendap.hap" from a temporary working directory.
#pragma once

#include <fstream>
#include <string>

#include "applet_library.h"
#include "external_design.h"

namespace qoro::test {

inline const AppletLibrary& wendapLibrary() {
    static AppletLibrary library(QORO_WENDAP_APPLET);
    return library;
}

// While it lives, start-up reads "Wendap.hap": a copy of the given design
// file (or no file at all for an empty path).
class ExternalDesign : public ExternalHap {
public:
    explicit ExternalDesign(const std::string& designFile)
        : ExternalHap("Wendap.hap", designFile.empty() ? "" : fileText(designFile)) {}
};

// A variant of Wendap's design without the lines that hold `dropped`,
// written to the build folder under `name`; returns its path.
inline std::string designWithout(const char* name, const std::string& dropped) {
    const std::string path = std::string(WENDAP_TEST_DESIGNS) + "/" + name;
    std::ofstream(path, std::ios::binary) << withoutLineHolding(fileText(WENDAP_DESIGN_FILE), dropped);
    return path;
}

} // namespace qoro::test
