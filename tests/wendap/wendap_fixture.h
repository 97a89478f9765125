// Wendap started on the simulated board through its exports, with the
// runtime's controls and journal: the fixture of its parameter tests.
#pragma once

#include "parameter_fixture.h"
#include "wendap/native_parameters.h"
#include "wendap_support.h"

namespace qoro::test {

class WendapParameters : public AppletParameterTest {
protected:
    WendapParameters()
        : AppletParameterTest(wendapLibrary(), qoro::wendap::kNativeNames, qoro::wendap::kNativeCount) {}
};

} // namespace qoro::test
