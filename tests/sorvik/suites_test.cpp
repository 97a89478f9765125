// The suites every applet of its kind passes, through Sorvik's exports.
#include "applet_suite.h"
#include "sorvik_fixture.h"

namespace qoro::test {
namespace {

AppletCase sorvik() {
    return appletCase(sorvikLibrary, qoro::sorvik::kNativeNames, sorvikTables());
}

INSTANTIATE_TEST_SUITE_P(Sorvik, AppletRegion, ::testing::Values(sorvik()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletCameraSimulator, ::testing::Values(sorvik()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletTriggerTiming, ::testing::Values(sorvik()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletTexts, ::testing::Values(sorvik()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletStartup,
                         ::testing::Values(StartupCase{sorvik(), "Sorvik.hap", qoro::sorvik::kNativeCount, 7229674, SORVIK_HAP_SIZE,
                                                       SORVIK_DESIGN_FILE}),
                         StartupCaseName{});

// Sorvik's Info answers are its own (tests/sorvik/sorvik_startup_test.cpp);
// the icon is the Info suite's.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AppletInfo);
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletIcon,
                         ::testing::Values(IconCase{"Sorvik", sorvikLibrary, 2857, SORVIK_ICON_SIZE, true, true}),
                         AppletNamed<IconCase>{});

} // namespace
} // namespace qoro::test
