// The suites every applet of its kind passes, through Teslin's exports.
#include <iterator>

#include "applet_suite.h"
#include "design_counts.h"
#include "teslin/info_constants.h"
#include "teslin/native_parameters.h"
#include "teslin_support.h"

namespace qoro::test {
namespace {

// Collects what the shared suites need to know about this applet: how to get its library, its
// native names and its tables. teslinLibrary is handed over as a function and not called here, so
// the suites decide when to call it.
AppletCase teslin() {
    return appletCase(teslinLibrary, qoro::teslin::kNativeNames, teslinTables());
}

// The counts of Teslin's tables, which tables_test.cpp writes out, and of
// its design: the suites check that the exports show them.
const int32_t kStandardCount = static_cast<int32_t>(teslinTables().description->parameters.size());

// These suites need nothing beyond the common case. The same prefix can serve them all because
// googletest builds the full test name from the prefix, the suite and the name that AppletCaseName
// gives.
INSTANTIATE_TEST_SUITE_P(Teslin, AppletRegion, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletCameraSimulator, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletTexts, ::testing::Values(teslin()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, LineScanImageTrigger, ::testing::Values(teslin()), AppletCaseName{});
// Start-up is checked against the design as well, so the common case is wrapped together with the
// applet's file name, its native count, its size and its design file. These have to agree with the
// same design when it is exchanged.
INSTANTIATE_TEST_SUITE_P(Teslin, AppletStartup,
                         ::testing::Values(StartupCase{teslin(), "Teslin.hap", qoro::teslin::kNativeCount, 8005461, TESLIN_HAP_SIZE,
                                                       TESLIN_DESIGN_FILE}),
                         StartupCaseName{});

// Each numeric row ends with the expected answer, which can be an error code. An id that exists
// but gets a bad index or argument answers FG_INVALID_ARGUMENT, as 0x1210 does for index 1 while
// index 0 answers 1. An unknown id answers FG_NOT_SUPPORTED; 0x1234 lies between the known 0x1230
// and 0x1240, so a check of the id's range would not find it. In the symbol rows -1 is the proper
// value of TRGINSOFTWARE and must not be taken for a failed lookup.
INSTANTIATE_TEST_SUITE_P(
    Teslin, AppletInfo,
    ::testing::Values(infoCase(
        "Teslin", teslinLibrary,
        {{0x350, 0, 0, 0},      {0x410, 0, 0, 0},      {0x415, 0, 0, 1},       {0x700, 0, 0, 1},
         {0x750, 0, 0, 1},      {0x760, 0, 0, 1},      {0x800, 0, 0, 0x30000}, {0x870, 0, 0, 0},
         {0x880, 0, 0, 2648},   {0x890, 0, 0, 0},      {0xA00, 0, 0, 0},       {0xB00, 0, 0, 0},
         {0xC00, 0, 0, 0},      {0xD00, 0, 0, 1},      {0x1200, 0, 0, 1},      {0x1210, 0, 0, 1},
         {0x1210, 1, 0, FG_INVALID_ARGUMENT}, {0x1220, 0, 9, 1}, {0x1250, 2, 0, FG_INVALID_ARGUMENT}, {0x1230, 0, 0, 0},
         {0x1230, 0, 1, FG_INVALID_ARGUMENT}, {0x1240, 1, 0, FG_INVALID_ARGUMENT}, {0x1260, 0, 5, 9},
         {0x1260, 1, 0, FG_INVALID_ARGUMENT}, {0x1, 0, 0, FG_NOT_SUPPORTED}, {0x1234, 0, 0, FG_NOT_SUPPORTED}},
        {{0x1000, "Corvane with 8 bit image processing (per color component), white balance, and lookup table for "
                  "one Camera Link FULL configuration Bayer line scan camera (red/blue and green lines)."},
         {0x1010, "Corvanes:Line"},
         {0x1020, "class=standard,family=acquisition,type=single,sensortype=line,color=Bayer,interface=cl-full"},
         {0x1050, "Teslin"},
         {0x1060, "3.0.1.3"},
         {0x1070, "3.0.1.3.20170807.033818"},
         {0x413, qoro::teslin::kInfo.firstGuid},
         {0x414, qoro::teslin::kInfo.secondGuid}},
        qoro::teslin::kInfoSymbols, std::size(qoro::teslin::kInfoSymbols),
        {{"TRGINSOFTWARE", -1},
         {"BlueRedLineFollowedByGreenLine", 11},
         {"trginsrc_0", FG_INVALID_ARGUMENT},
         {"FG_GRAY", FG_INVALID_ARGUMENT},              // not a symbol of Teslin
         {"GreenFollowedByRed", FG_INVALID_ARGUMENT}})),  // Ambrel's, not Teslin's
    AppletNamed<InfoCase>{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletIcon,
                         ::testing::Values(IconCase{"Teslin", teslinLibrary, 2551, TESLIN_ICON_SIZE, false, true}),
                         AppletNamed<IconCase>{});

// The registry, its events and the GenICam description.
RegistryCase registry() {
    // kStandardCount - 1 is the index of the last standard parameter. The number in brackets in a
    // register's text is its width in bits and gives the maximum: 12 bits end at 4095, and 33 bits
    // at 8589934591, which already needs the 64-bit type. The ids follow the register's index,
    // 1000040 for index 0 and 1000044 for index 4. Event values are single bits: the overflow
    // event and its alias share 1, the event of kind 0 answers 0, mask 2 has no name, and
    // LineStart has 4.
    return {
        teslin(), kStandardCount,
        {{kStandardCount - 1, "FG_CCSEL3"}},
        {{"fg_lineperiode", FG_INVALID_ARGUMENT}},
        // Five design registers and the design parameters that are not arrays.
        {"YES", "On", 5, scalarParametersOf(TESLIN_DESIGN_FILE), "DRA_Device1_Process0_Control_Enable", 1000040,
         {{"DRA_Device1_Process0_Status_Timestamp", 1000044}},
         "DPXA_Device1_Process0_AppletProperties_AppletUid",
         {{0, "Device1_Process0_Control_Enable (1)", PARAMETER_INFO_UINT32, 1, 7},
          {1, "Device1_Process0_Status_Revision (12)", PARAMETER_INFO_UINT32, 4095, 1},
          {2, "Device1_Process0_Control_Mode (32)", PARAMETER_INFO_UINT32, 4294967295u, 7},
          {3, "Device1_Process0_Status_WideCounter (33)", PARAMETER_INFO_UINT64, 8589934591u, 7},
          {4, "Device1_Process0_Status_Timestamp (64)", PARAMETER_INFO_UINT64, 18446744073709551615u, 1}},
         {{"Device1_Process0_Debug_Mode", true},
          {"Device1_Process0_Debug_Offset", true},
          {"Device1_Process0_Debug_Profile", false}}},
        {{"Device1_Process0_Overflow_Overflow", 1},
         {"FG_OVERFLOW_CAM0", 1},
         {"Device1_Process0_Trigger_ImageTriggerLost", 0},  // kind 0
         {"Device1_Process0_Acquisition_LineStart", 4}},
        {{1, "FG_OVERFLOW_CAM0"}, {2, nullptr}, {4, "Device1_Process0_Acquisition_LineStart"}},
        {}};
}

// The three suites get the same description, each from its own call of registry(), so a changed
// value there affects all of them. The scalar parameter count is taken from the design file and
// not written out, and therefore follows that file.
INSTANTIATE_TEST_SUITE_P(Teslin, AppletRegistry, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletEvents, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Teslin, AppletGenICam, ::testing::Values(registry()), RegistryCaseName{});

// An overflow event of another kind is published under the alias alone;
// only the first 64 events are registered.
INSTANTIATE_TEST_SUITE_P(
    Teslin, AppletEventDesign,
    ::testing::Values(
        EventDesignCase{"Teslin", "OverflowOfAnotherKind", teslinLibrary, "Teslin.hap",
                        [] { return fileText(variantDesign("overflow_other_kind.hap.txt")); },
                        {{"FG_OVERFLOW_CAM0", 2},
                         {"Device1_Process0_Overflow_Overflow", 0},
                         {"Device1_Process0_Acquisition_LineStart", 1}},
                        {{2, "FG_OVERFLOW_CAM0"}}},
        EventDesignCase{"Teslin", "First64Events", teslinLibrary, "Teslin.hap",
                        [] { return fileText(variantDesign("many_events.hap.txt")); },
                        {{"Device1_Process0_Events_Event63", uint64_t{1} << 63},
                         {"Device1_Process0_Events_Event64", 0},
                         {"FG_OVERFLOW_CAM0", 1}},
                        {{uint64_t{1} << 63, "Device1_Process0_Events_Event63"}}}),
    EventDesignCaseName{});

} // namespace
} // namespace qoro::test
