// A design of the test data started as the external "Teslin.hap" from a
// temporary working directory, beside Teslin's library (teslin_fixture.h).
#pragma once

#include <string>

#include "external_design.h"
#include "teslin_fixture.h"

namespace qoro::test {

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
