// Sorvik started on the simulated board through its exports, with the
// runtime's controls and journal: the fixture of its parameter tests.
#pragma once

#include "parameter_fixture.h"
#include "sorvik/native_parameters.h"

namespace qoro::test {

inline const AppletLibrary& sorvikLibrary() {
    static AppletLibrary library(QORO_SORVIK_APPLET);
    return library;
}

class SorvikParameters : public AppletParameterTest {
protected:
    SorvikParameters()
        : AppletParameterTest(sorvikLibrary(), qoro::sorvik::kNativeNames, qoro::sorvik::kNativeCount) {}
};

} // namespace qoro::test
