// The suites every applet passes, through Nortak's exports.
#include <iterator>

#include "applet_suite.h"
#include "design_counts.h"
#include "nortak/info_constants.h"
#include "nortak_fixture.h"

namespace qoro::test {
namespace {

// The library, its native names and its compiled tables are bundled once here, so the suites below
// can't end up comparing one applet's exports with another's tables.
AppletCase nortak() {
    return appletCase(nortakLibrary, qoro::nortak::kNativeNames, nortakTables());
}

// The count of Nortak's registry, which parameter_orders.h pins: the
// suites check that the exports show it.
const int32_t kStandardCount = static_cast<int32_t>(nortakTables().description->parameters.size());

INSTANTIATE_TEST_SUITE_P(Nortak, AppletTexts, ::testing::Values(nortak()), AppletCaseName{});
INSTANTIATE_TEST_SUITE_P(Nortak, AppletStartup,
                         ::testing::Values(StartupCase{nortak(), "Nortak.hap", qoro::nortak::kNativeCount, 7924058, NORTAK_HAP_SIZE,
                                                       NORTAK_DESIGN_FILE}),
                         StartupCaseName{});

// In the numeric rows the last column is the expected answer or the expected error. Query 0x1210
// answers 1 with 0 in its second column and is refused as an invalid argument with 1 there, while
// 0x1234 isn't supported at all. The closing list looks symbols up by name, where case matters:
// FG_COUNTER is 1 and fg_counter is refused.
INSTANTIATE_TEST_SUITE_P(
    Nortak, AppletInfo,
    ::testing::Values(infoCase(
        "Nortak", nortakLibrary,
        {{0x350, 0, 0, 0},      {0x410, 0, 0, 0},      {0x415, 0, 0, 0},       {0x700, 0, 0, 1},
         {0x750, 0, 0, 1},      {0x760, 0, 0, 1},      {0x800, 0, 0, 0x30000}, {0x870, 0, 0, 0},
         {0x880, 0, 0, 2648},   {0x890, 0, 0, 0},      {0xA00, 0, 0, 0},       {0xB00, 0, 0, 1},
         {0xC00, 0, 0, 0},      {0xD00, 0, 0, 0},      {0x1200, 0, 0, 1},      {0x1210, 0, 0, 1},
         {0x1210, 1, 0, FG_INVALID_ARGUMENT}, {0x1220, 0, 7, 1}, {0x1250, 0, 0, 1}, {0x1250, 2, 0, FG_INVALID_ARGUMENT},
         {0x1230, 0, 0, 0}, {0x1230, 0, 1, FG_INVALID_ARGUMENT}, {0x1240, 0, 0, 0}, {0x1240, 1, 0, FG_INVALID_ARGUMENT},
         {0x1260, 0, 0, 2}, {0x1260, 1, 0, FG_INVALID_ARGUMENT}, {0x1080, 0, 0, FG_NOT_SUPPORTED},
         {0x1234, 0, 0, FG_NOT_SUPPORTED}},
        {{0x1000, "Nortak Applet: DMA, RAM, Camera Interface, Trigger, IOs, LEDs, Events"},
         {0x1010, "Test Applets"},
         {0x1020, "class=standard,family=test,type=dual,sensortype=area,color=gray,interface=cl-base"},
         {0x1050, "Nortak"},
         {0x1060, "3.0.1.1"},
         {0x1070, "3.0.1.1.20170807.041824"},
         {0x413, qoro::nortak::kFirstGuid},
         {0x414, qoro::nortak::kSecondGuid}},
        qoro::nortak::kInfoSymbols, std::size(qoro::nortak::kInfoSymbols),
        {{"FG_RAM2_ERRORS", 288}, {"FG_DMA_PERFORMANCE", 257}, {"FG_COUNTER", 1},
         {"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_DMA_PERFORMANCE_CUSTOM_FRAMERATE", 2}, {"FG_GRAY", 3},
         {"FG_APPLY", 1}, {"fg_counter", FG_INVALID_ARGUMENT}, {"TRGINSRC_0", FG_INVALID_ARGUMENT},
         {"FG_COL24", FG_INVALID_ARGUMENT}})),
    AppletNamed<InfoCase>{});
INSTANTIATE_TEST_SUITE_P(Nortak, AppletIcon,
                         ::testing::Values(IconCase{"Nortak", nortakLibrary, 3220, NORTAK_ICON_SIZE, true, true}),
                         AppletNamed<IconCase>{});

// Nortak's design with its test event of kind 0.
std::string testEventOfAnotherKind() {
    // Only the last field changes, the event's kind, from 1 to 0. The index stays 4, so the alias
    // is still expected at 1 << 4 = 16.
    return replaceLine(nortakDesignText(), "event|4|Device0_Process1_Event_Event_Event0|1",
                       "event|4|Device0_Process1_Event_Event_Event0|0");
}

// Nortak's design with 70 events, the test event at index 63 and the
// overflow event past it, at 66.
std::string seventyEvents() {
    std::string text = nortakDesignText();
    // Everything from event 0 up to the closing end line is replaced, so the design's own events
    // have to form one block that starts with index 0. If no such line were found, the replace
    // below would throw std::out_of_range.
    const auto first = text.find("event|0|");
    const auto end = text.find("end\n", first);
    std::string events;
    for (int i = 0; i < 70; ++i) {
        std::string name = "Device1_Process0_Filler_" + std::to_string(i);
        // Index 63 is the last one that has a bit in a 64-bit mask, so the test event lands on the
        // highest bit. Index 66 has none, which makes the overflow event one that can't be
        // reported.
        if (i == 63) name = "Device0_Process1_Event_Event_Event0";
        if (i == 66) name = "Device1_Process0_Camera_Overflow_Overflow";
        // Every generated event gets kind 1, because an event of kind 0 isn't published and would
        // read as 0 whatever its index.
        events += "event|" + std::to_string(i) + "|" + name + "|1\n";
    }
    // The replaced range stops just before the end line, so the design keeps its terminator.
    text.replace(first, end - first, events);
    return text;
}

// The registry, its events and the GenICam description.
RegistryCase registry() {
    // An event's mask is the bit at its index in the design: the test event has index 4 and
    // therefore 16, under its design name and its alias alike. A mask of 0 marks a name that isn't
    // an event here, such as FG_OVERFLOW_CAM0, which is also refused as a parameter. Parameter
    // indices count from 0, so the last one is the count less 1.
    return {
        nortak(), kStandardCount,
        {{0, "FG_OUTPUT_SELECT"}, {kStandardCount - 1, "FG_APC_STOP_TIMEOUT"}},
        {{"FG_IMAGE_COUNT_RAM0", 300200}, {"FG_OVERFLOW_CAM0", FG_INVALID_ARGUMENT}},
        // Five design registers; the design's parameters that are not arrays
        // (the bound natives and three further scalars, the array left out).
        {"yes", "1", 5, scalarParametersOf(NORTAK_DESIGN_FILE), "DRA_Device1_Process0_Control_Reset", 1000016,
         {{"DRA_Device1_Process0_Status_Timestamp", 1000020}}, nullptr, {}, {}},
        {{"Device1_Process0_Camera_Overflow_Overflow", 4},
         {"FG_EVENT_OVERFLOW", 4},
         {"Device0_Process1_Event_Event_Event0", 16},
         {"FG_EVENT_TEST", 16},
         {"Device1_Process0_Acquisition_Debug", 0},  // kind 0 is not published
         {"FG_OVERFLOW_CAM0", 0}},
        {{4, "FG_EVENT_OVERFLOW"}, {16, "FG_EVENT_TEST"}},
        {"FG_OUTPUT_SELECT", "FG_DMA_PERFORMANCE_FRAMERATE"}};
}

// The three suites from here on share one case, so a change to registry() changes what the
// registry, the events and the GenICam description are all checked against.
INSTANTIATE_TEST_SUITE_P(Nortak, AppletRegistry, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Nortak, AppletEvents, ::testing::Values(registry()), RegistryCaseName{});
INSTANTIATE_TEST_SUITE_P(Nortak, AppletGenICam, ::testing::Values(registry()), RegistryCaseName{});

// A test event of another kind keeps only its alias; only the first 64
// events count.
INSTANTIATE_TEST_SUITE_P(
    Nortak, AppletEventDesign,
    ::testing::Values(EventDesignCase{"Nortak", "TestEventOfAnotherKind", nortakLibrary, "Nortak.hap",
                                      testEventOfAnotherKind,
                                      {{"FG_EVENT_TEST", 16},
                                       {"Device0_Process1_Event_Event_Event0", 0},
                                       {"FG_EVENT_OVERFLOW", 4}},
                                      {{16, "FG_EVENT_TEST"}}},
                      EventDesignCase{"Nortak", "First64Events", nortakLibrary, "Nortak.hap", seventyEvents,
                                      {{"FG_EVENT_TEST", uint64_t{1} << 63},
                                       {"Device1_Process0_Filler_62", uint64_t{1} << 62},
                                       {"Device1_Process0_Filler_64", 0},
                                       {"FG_EVENT_OVERFLOW", 0}},  // the overflow event lies past index 63
                                      {{uint64_t{1} << 63, "FG_EVENT_TEST"}}}),
    EventDesignCaseName{});

} // namespace
} // namespace qoro::test
