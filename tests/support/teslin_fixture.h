// Teslin started on the simulated board through its exports, with the
// runtime's controls and journal: the fixture of its parameter tests and
// of the line-scan layer's, which run through Teslin's exports.
#pragma once

#include "parameter_fixture.h"
#include "teslin/native_parameters.h"

namespace qoro::test {

inline const AppletLibrary& teslinLibrary() {
    static AppletLibrary library(QORO_TESLIN_APPLET);
    return library;
}

class TeslinParameters : public AppletParameterTest {
protected:
    TeslinParameters()
        : AppletParameterTest(teslinLibrary(), qoro::teslin::kNativeNames, qoro::teslin::kNativeCount) {}
};

} // namespace qoro::test
