// The suites every applet of its kind passes, through Wendap's exports.
#include <iterator>

#include "applet_suite.h"
#include "design_counts.h"
#include "wendap/info_constants.h"
#include "wendap/native_parameters.h"
#include "wendap_support.h"

namespace qoro::test {
namespace {

// Fills in the shared parameterised GoogleTest suites with Wendap's expected values; the test
// bodies live in the suites, so only data stands here. wendap() bundles the library, the native
// names and the compiled tables into the case that the region, simulator, text and trigger suites
// take directly, and that the start-up and registry cases wrap. registry() serves three suites,
// which therefore judge the exports by one set of expectations. Most expectations are literals, so
// a changed table fails here until its literal is changed too.
AppletCase wendap() {
    return appletCase(wendapLibrary, qoro::wendap::kNativeNames, wendapTables());
}

// The count of Wendap's registry, which line_scan/shared_rows_test.cpp
// spells out as Teslin's with its differences: the suites check that the
// exports show it.
const int32_t kStandardCount = static_cast<int32_t>(wendapTables().description->parameters.size());

INSTANTIATE_TEST_SUITE_P(Wendap, AppletRegion, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletCameraSimulator, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletTexts, ::testing::Values(wendap()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, LineScanImageTrigger, ::testing::Values(wendap()), AppletCaseName{});
// The GoogleTest generator expressions run when the tests are registered, in InitGoogleTest, not
// during static initialisation, so the accessors they call find this file's constants ready.
INSTANTIATE_TEST_SUITE_P(Wendap, AppletStartup,
                         ::testing::Values(StartupCase{wendap(), "Wendap.hap", qoro::wendap::kNativeCount, 7462794, WENDAP_HAP_SIZE,
                                                       WENDAP_DESIGN_FILE}),
                         StartupCaseName{});

// Each numeric row ends with the expected answer, and the two numbers before it vary the query.
// Some ids come twice to show both sides of a check: 0x1210 answers 1 for 0, 0 but
// FG_INVALID_ARGUMENT for 1, 0. The GUID rows and the symbol table come from the compiled
// constants, so they check that the export agrees with them. "fg_gray" must be refused although
// "FG_GRAY" gives 3: the lookup is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Wendap, AppletInfo,
    ::testing::Values(infoCase(
        "Wendap", wendapLibrary,
        {{0x350, 0, 0, 0},      {0x410, 0, 0, 0},      {0x415, 0, 0, 1},       {0x700, 0, 0, 1},
         {0x750, 0, 0, 1},      {0x760, 0, 0, 1},      {0x800, 0, 0, 0x30000}, {0x870, 0, 0, 0},
         {0x880, 0, 0, 2648},   {0x890, 0, 0, 0},      {0xA00, 0, 0, 0},       {0xB00, 0, 0, 0},
         {0xC00, 0, 0, 0},      {0xD00, 0, 0, 1},      {0x1200, 0, 0, 1},      {0x1210, 0, 0, 1},
         {0x1210, 1, 0, FG_INVALID_ARGUMENT}, {0x1220, 0, 9, 1}, {0x1250, 2, 0, FG_INVALID_ARGUMENT}, {0x1230, 0, 0, 0},
         {0x1230, 0, 1, FG_INVALID_ARGUMENT}, {0x1240, 1, 0, FG_INVALID_ARGUMENT}, {0x1260, 0, 5, 2},
         {0x1260, 1, 0, FG_INVALID_ARGUMENT}, {0x1080, 0, 0, FG_NOT_SUPPORTED}, {0x1101, 0, 0, FG_NOT_SUPPORTED}},
        {{0x1000, "Corvane with 8 bit image processing, shading correction, median noise filter, dead pixel "
                  "interpolation and lookup table for one Camera Link FULL configuration grayscale line scan camera."},
         {0x1010, "Corvanes:Line"},
         {0x1020, "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl-full"},
         {0x1050, "Wendap"},
         {0x1060, "3.0.2.3"},
         {0x1070, "3.0.2.3.20170807.033927"},
         {0x413, qoro::wendap::kInfo.firstGuid},
         {0x414, qoro::wendap::kInfo.secondGuid}},
        qoro::wendap::kInfoSymbols, std::size(qoro::wendap::kInfoSymbols),
        {{"FG_GRAY", 3},
         {"TRGINSOFTWARE", -1},
         {"fg_gray", FG_INVALID_ARGUMENT},
         {"FG_COL24", FG_INVALID_ARGUMENT}})),  // Teslin's, not Wendap's
    AppletNamed<InfoCase>{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletIcon,
                         ::testing::Values(IconCase{"Wendap", wendapLibrary, 2514, WENDAP_ICON_SIZE, true, true}),
                         AppletNamed<IconCase>{});

// The registry, its events and the GenICam description.
RegistryCase registry() {
    // Event masks are one bit at the event's index, so Line06 gives 1 << 6 = 64. The overflow mask
    // needs uint64_t{1}, since shifting a plain int by 33 is undefined. The design name and the
    // alias FG_OVERFLOW_CAM0 share this mask, and the way back from mask to name must yield the
    // alias.
    return {
        wendap(), kStandardCount,
        {{23, "FG_SC"}, {kStandardCount - 1, "FG_CCSEL3"}},
        {{"FG_SENSORWIDTH", FG_INVALID_ARGUMENT}},
        // Four design registers; the design's parameters that are not arrays
        // (all but the gray table and the debug profile).
        {"1", "TRUE", 4, scalarParametersOf(WENDAP_DESIGN_FILE), "DRA_Device1_Process0_Control_Enable", 1000040,
         {{"DRA_Device1_Process0_Status_Timestamp", 1000044}},
         "DPXA_Device1_Process0_AppletProperties_AppletUid",
         {{3, nullptr, 0, 0, 1}},  // the read-only register
         {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", false}}},
        // The overflow event above index 31.
        {{"Device1_Process0_Overflow_Overflow", uint64_t{1} << 33},
         {"FG_OVERFLOW_CAM0", uint64_t{1} << 33},
         {"Device1_Process0_Trigger_ImageTriggerLost", 0},  // kind 0
         {"Device1_Process0_Acquisition_Line06", uint64_t{1} << 6}},
        {{uint64_t{1} << 33, "FG_OVERFLOW_CAM0"}},
        {"FG_SC"}};
}

INSTANTIATE_TEST_SUITE_P(Wendap, AppletRegistry, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletEvents, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Wendap, AppletGenICam, ::testing::Values(registry()), RegistryCaseName{});

} // namespace
} // namespace qoro::test
