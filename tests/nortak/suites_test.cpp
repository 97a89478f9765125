// The suites every applet passes, through Nortak's exports.
#include "applet_suite.h"
#include "nortak/applet_description.h"
#include "nortak/dispatch_table.h"
#include "nortak_fixture.h"

namespace qoro::test {
namespace {

AppletCase nortak() {
    return appletCase(nortakLibrary, qoro::nortak::kNativeNames, qoro::nortak::kDescription,
                      qoro::nortak::kDispatchTable);
}

INSTANTIATE_TEST_SUITE_P(Nortak, AppletTexts, ::testing::Values(nortak()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Nortak, AppletStartup,
                         ::testing::Values(StartupCase{nortak(), "Nortak.hap", 49, 7924058, NORTAK_HAP_SIZE,
                                                       NORTAK_DESIGN_FILE}),
                         StartupCaseName{});

} // namespace
} // namespace qoro::test
