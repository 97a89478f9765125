// Ambrel started on the simulated board through its exports, with the
// runtime's controls and journal: the fixture of its parameter tests and
// of the area layer's, which run through Ambrel's exports.
#pragma once

#include "ambrel/native_parameters.h"
#include "parameter_fixture.h"

namespace qoro::test {

inline const AppletLibrary& ambrelLibrary() {
    static AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

class AmbrelParameters : public AppletParameterTest {
protected:
    AmbrelParameters()
        : AppletParameterTest(ambrelLibrary(), qoro::ambrel::kNativeNames, qoro::ambrel::kNativeCount) {}
};

} // namespace qoro::test
