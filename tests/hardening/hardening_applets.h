// The applets the hardening suites run against. The list is compiled once,
// in hardening_applets.cpp (the library qoro_hardened_applets), from each
// applet's tables compiled once (compiled_tables.h), so a suite that walks
// them compiles none of the applets' headers.
#pragma once

#include <vector>

#include "hardening_case.h"

namespace qoro::test {

// One case per applet of cmake/hardened_applets.cmake, in its order.
const std::vector<HardeningCase>& hardenedApplets();

} // namespace qoro::test
