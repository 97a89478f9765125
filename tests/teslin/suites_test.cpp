// The suites every applet of its kind passes, through Teslin's exports.
#include "applet_suite.h"
#include "teslin/applet_description.h"
#include "teslin/dispatch_table.h"
#include "teslin/native_parameters.h"
#include "teslin_support.h"

namespace qoro::test {
namespace {

AppletCase teslin() {
    return appletCase(teslinLibrary, qoro::teslin::kNativeNames, qoro::teslin::kDescription,
                      qoro::teslin::kDispatchTable);
}

INSTANTIATE_TEST_SUITE_P(Teslin, AppletRegion, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletCameraSimulator, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletTexts, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, LineScanImageTrigger, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletStartup,
                         ::testing::Values(StartupCase{teslin(), "Teslin.hap", 97, 8005461, TESLIN_HAP_SIZE,
                                                       TESLIN_DESIGN_FILE}),
                         StartupCaseName{});

} // namespace
} // namespace qoro::test
