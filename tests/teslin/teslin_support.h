// Teslin's library for the tests, and a design of the test data started as
// the external "Teslin.hap" from a temporary working directory.
#pragma once

#include <string>

#include "applet_library.h"
#include "external_design.h"

namespace qoro::test {

inline const AppletLibrary& teslinLibrary() {
    static AppletLibrary library(QORO_TESLIN_APPLET);
    return library;
}

// While it lives, start-up reads "Teslin.hap": a copy of the given design
// file (or no file at all for an empty path).
class ExternalDesign : public ExternalHap {
public:
    explicit ExternalDesign(const std::string& designFile)
        : ExternalHap("Teslin.hap", designFile.empty() ? "" : fileText(designFile)) {}
};

// A variant design of the test data, by file name.
inline std::string variantDesign(const char* name) { return std::string(TESLIN_TEST_DESIGNS) + "/" + name; }

} // namespace qoro::test
