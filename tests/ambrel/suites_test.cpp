// The suites every applet of its kind passes, through Ambrel's exports.
#include "ambrel/applet_description.h"
#include "ambrel/dispatch_table.h"
#include "ambrel_fixture.h"
#include "applet_suite.h"

namespace qoro::test {
namespace {

AppletCase ambrel() {
    return appletCase(ambrelLibrary, qoro::ambrel::kNativeNames, qoro::ambrel::kDescription,
                      qoro::ambrel::kDispatchTable);
}

INSTANTIATE_TEST_SUITE_P(Ambrel, AppletRegion, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletCameraSimulator, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletTexts, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletStartup,
                         ::testing::Values(StartupCase{ambrel(), "Ambrel.hap", 128, 7094263, AMBREL_HAP_SIZE,
                                                       AMBREL_DESIGN_FILE}),
                         StartupCaseName{});

} // namespace
} // namespace qoro::test
