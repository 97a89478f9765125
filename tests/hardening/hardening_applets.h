// The applets the hardening suites run against: one line each.
#pragma once

#include <vector>

#include "ambrel/applet_description.h"
#include "ambrel/dispatch_table.h"
#include "sorvik/applet_description.h"
#include "sorvik/dispatch_table.h"
#include "hardening_case.h"

namespace qoro::test {

inline const std::vector<HardeningCase>& hardenedApplets() {
    static const std::vector<HardeningCase> cases{
        hardeningCase(ambrel::kDescription, ambrel::kDispatchTable, QORO_AMBREL_APPLET),
        hardeningCase(sorvik::kDescription, sorvik::kDispatchTable, QORO_SORVIK_APPLET),
    };
    return cases;
}

} // namespace qoro::test
