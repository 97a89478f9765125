// The applets the hardening suites run against: one line each.
#include "hardening_applets.h"

#include "ambrel/applet_description.h"
#include "ambrel/dispatch_table.h"
#include "nortak/applet_description.h"
#include "nortak/dispatch_table.h"
#include "sorvik/applet_description.h"
#include "sorvik/dispatch_table.h"
#include "teslin/applet_description.h"
#include "teslin/dispatch_table.h"
#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"

namespace qoro::test {

const std::vector<HardeningCase>& hardenedApplets() {
    static const std::vector<HardeningCase> cases{
        hardeningCase(ambrel::kDescription, ambrel::kDispatchTable, QORO_AMBREL_APPLET),
        hardeningCase(sorvik::kDescription, sorvik::kDispatchTable, QORO_SORVIK_APPLET),
        hardeningCase(teslin::kDescription, teslin::kDispatchTable, QORO_TESLIN_APPLET),
        hardeningCase(nortak::kDescription, nortak::kDispatchTable, QORO_NORTAK_APPLET),
        hardeningCase(wendap::kDescription, wendap::kDispatchTable, QORO_WENDAP_APPLET),
    };
    return cases;
}

} // namespace qoro::test
