// The suites every applet of its kind passes, through Wendap's exports.
#include "applet_suite.h"
#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"
#include "wendap/native_parameters.h"
#include "wendap_support.h"

namespace qoro::test {
namespace {

AppletCase wendap() {
    return appletCase(wendapLibrary, qoro::wendap::kNativeNames, qoro::wendap::kDescription,
                      qoro::wendap::kDispatchTable);
}

INSTANTIATE_TEST_SUITE_P(Wendap, AppletRegion, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletCameraSimulator, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletTexts, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, LineScanImageTrigger, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletStartup,
                         ::testing::Values(StartupCase{wendap(), "Wendap.hap", 78, 7462794, WENDAP_HAP_SIZE,
                                                       WENDAP_DESIGN_FILE}),
                         StartupCaseName{});

} // namespace
} // namespace qoro::test
