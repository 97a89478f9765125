// The suites every applet of its kind passes, through Ambrel's exports.
#include <iterator>

#include "ambrel/info_constants.h"
#include "ambrel_fixture.h"
#include "applet_suite.h"
#include "design_counts.h"

namespace qoro::test {
namespace {

// ambrelLibrary is handed over as a function, not as its result. Each instantiation below calls
// ambrel() again, so no two suites share one case object.
AppletCase ambrel() {
    return appletCase(ambrelLibrary, qoro::ambrel::kNativeNames, ambrelTables());
}

// The counts of Ambrel's tables, which tables_test.cpp writes out, and of
// its design: the suites check that the exports show them.
const int32_t kStandardCount = static_cast<int32_t>(ambrelTables().description->parameters.size());

// The first argument prefixes the test names, as in Ambrel/AppletRegion, and keeps them apart from
// other applets that instantiate the same suite. The tests themselves are written with the suite;
// dropping a line here drops that suite's tests for Ambrel.
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletRegion, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletCameraSimulator, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletTriggerTiming, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletTexts, ::testing::Values(ambrel()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletStartup,
                         ::testing::Values(StartupCase{ambrel(), "Ambrel.hap", qoro::ambrel::kNativeCount, 7094263, AMBREL_HAP_SIZE,
                                                       AMBREL_DESIGN_FILE}),
                         StartupCaseName{});

// In the number rows the last column is the expected answer and the two before it go with the
// query: 0x1210 answers 1 for 0, 0 but FG_INVALID_ARGUMENT for 1, 0. The last list shows that
// symbol names are matched by case: FG_COL24 gives 2, fg_col24 is refused.
INSTANTIATE_TEST_SUITE_P(
    Ambrel, AppletInfo,
    ::testing::Values(infoCase(
        "Ambrel", ambrelLibrary,
        {{0x350, 0, 0, 0},      {0x410, 0, 0, 0},      {0x415, 0, 0, 1},       {0x700, 0, 0, 1},
         {0x750, 0, 0, 1},      {0x760, 0, 0, 1},      {0x800, 0, 0, 0x30000}, {0x870, 0, 0, 0},
         {0x880, 0, 0, 2648},   {0x890, 0, 0, 0},      {0xA00, 0, 0, 0},       {0xB00, 0, 0, 1},
         {0xC00, 0, 0, 0},      {0xD00, 0, 0, 1},      {0x1200, 0, 0, 1},      {0x1210, 0, 0, 1},
         {0x1210, 1, 0, FG_INVALID_ARGUMENT}, {0x1220, 0, 9, 1}, {0x1250, 2, 0, FG_INVALID_ARGUMENT}, {0x1230, 0, 0, 0},
         {0x1230, 0, 1, FG_INVALID_ARGUMENT}, {0x1240, 1, 0, FG_INVALID_ARGUMENT}, {0x1260, 0, 5, 8},
         {0x1260, 1, 0, FG_INVALID_ARGUMENT}, {0x1234, 0, 0, FG_NOT_SUPPORTED}, {0x1100 + 1, 0, 0, FG_NOT_SUPPORTED}},
        {{0x1000, qoro::ambrel::kInfo.description},
         {0x1010, "Corvanes:Area"},
         {0x1020, "class=standard,family=acquisition,type=single,sensortype=area,color=Bayer,interface=cl-full"},
         {0x1050, "Ambrel"},
         {0x1060, "3.0.1.3"},
         {0x1070, "3.0.1.3.20170807.033544"},
         {0x413, qoro::ambrel::kInfo.firstGuid},
         {0x414, qoro::ambrel::kInfo.secondGuid}},
        qoro::ambrel::kInfoSymbols, std::size(qoro::ambrel::kInfoSymbols),
        {{"FG_COL24", 2}, {"GreenFollowedByRed", 3}, {"NOT_INPUT_BYPASS", 11}, {"fg_col24", FG_INVALID_ARGUMENT}})),
    AppletNamed<InfoCase>{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletIcon,
                         ::testing::Values(IconCase{"Ambrel", ambrelLibrary, 2972, AMBREL_ICON_SIZE, true, true}),
                         AppletNamed<IconCase>{});

// The registry, its events and the GenICam description.
RegistryCase registry() {
    // The last index is derived from the table: 129 parameters make it 128, the row
    // tables_test.cpp pins under the same name. 8589934591 is 2^33 - 1, which 32 bits cannot hold,
    // so a value cut to 32 bits would show. The overflow event is expected at 4 under both its
    // design name and its alias, while index 4 leads back to the alias.
    return {
        ambrel(), kStandardCount,
        {{kStandardCount - 1, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR"}},
        {{"fg_width", FG_INVALID_ARGUMENT}},
        // Five design registers and the design parameters that are not arrays.
        {"yes", "on", 5, scalarParametersOf(AMBREL_DESIGN_FILE), "DRA_Device1_Process0_Control_Reset", 1000016,
         {{"DRA_Device1_Process0_Status_Timestamp", 1000020}}, nullptr,
         {{2, nullptr, 0, 0, 1},
          {3, "Device1_Process0_Status_WideCounter (33)", PARAMETER_INFO_UINT64, 8589934591u, -1}},
         {{"Device1_Process0_CameraSimulator_Size_ImageWidth", true}}},
        {{"Device1_Process0_Overflow_Overflow", 4},
         {"FG_OVERFLOW_CAM0", 4},
         {"Device1_Process0_Acquisition_Debug", 0}},
        {{4, "FG_OVERFLOW_CAM0"}},
        {}};
}

// Three suites take the same expectations, so a changed count or event index in registry() must
// hold for all of them.
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletRegistry, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletEvents, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletGenICam, ::testing::Values(registry()), RegistryCaseName{});

} // namespace
} // namespace qoro::test
