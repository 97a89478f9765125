// Teslin started on the simulated board through its exports, with the
// runtime's controls and journal: the fixture of its parameter tests.
#pragma once

#include "parameter_fixture.h"
#include "teslin/native_parameters.h"
#include "teslin_support.h"

namespace qoro::test {

class TeslinParameters : public AppletParameterTest {
protected:
    TeslinParameters()
        : AppletParameterTest(teslinLibrary(), qoro::teslin::kNativeNames, qoro::teslin::kNativeCount) {}
};

} // namespace qoro::test
