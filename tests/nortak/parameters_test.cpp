// Nortak's standard parameters through its exports and the runtime's
// journal: every row of the dispatch, the setters' accepted values and
// design writes, and the values Nortak computes from the design.
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "compiled_tables.h"
#include "nortak/parameter_ids.h"
#include "nortak_fixture.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

using namespace qoro::nortak;

// ---- every row ----

// The bytes a get writes into the caller's buffer, by the row's value kind:
// a double or a 64-bit integer takes 8, a text the 64 that hold each of
// Nortak's texts, any other row one 32-bit integer.
size_t rowSize(ValueKind kind) {
    switch (kind) {
    case ValueKind::Double:
    case ValueKind::Uint64: return 8;
    case ValueKind::Text: return 64;
    default: return 4;
    }
}

// One accepted value of each writable parameter, off its start-up value; a
// row of kind Double is set and read as a double, any other as a 32-bit
// integer.
const std::map<int32_t, double> kWritableValues = {
    {FG_OUTPUT_SELECT, 304},      {qoro::FG_WIDTH, 2048},   {qoro::FG_HEIGHT, 512},
    {FG_DMA_PERFORMANCE_OUTPUT_MODE, 2},                     {FG_DMA_PERFORMANCE_FRAMERATE, 50.0},
    {qoro::FG_CAMERA_LINK_CAMTYPE, 110},                     {FG_CAMERA_PORT, 1},
    {FG_CCSEL0, 0},               {FG_CCSEL1, 0},           {FG_CCSEL2, 0},
    {FG_CCSEL3, 0},               {qoro::FG_FORMAT, 3},     {FG_ENABLE_RAM0, 0},
    {FG_ENABLE_RAM1, 0},          {FG_ENABLE_RAM2, 0},      {FG_ENABLE_RAM3, 0},
    {FG_INJECT_ERRORS_RAM0, 1},   {FG_INJECT_ERRORS_RAM1, 1}, {FG_INJECT_ERRORS_RAM2, 1},
    {FG_INJECT_ERRORS_RAM3, 1},   {FG_GPO, 170},            {FG_FRONT_GPO, 5},
    {FG_LED_MODE, 1},             {FG_LED_PATTERN, 9},      {FG_GENERATE_TEST_EVENT, 1},
    {qoro::FG_TIMEOUT, 5000},
};

// The loop walks the description's parameters and looks each one up in the dispatch by id. One
// session serves the whole loop and nothing resets it between rows, so a value set for one
// parameter, such as output select 304, is still in force while the later ones are read and set.
TEST_F(NortakParameters, EveryRowAnswersIntoARowSizedBuffer) {
    // The map keeps pointers into the rows, so the tables have to outlive the loop below.
    std::map<int32_t, const DispatchFacts*> rows;
    for (const DispatchFacts& row : nortakTables().rows) rows.emplace(row.id, &row);
    size_t writable = 0;
    for (const StandardParameter& p : nortakTables().description->parameters) {
        const auto found = rows.find(p.id);
        // This has to be an ASSERT, because the iterator is dereferenced on the next line.
        ASSERT_NE(found, rows.end()) << p.name;
        const DispatchFacts& row = *found->second;
        // Exactly the row's size on the heap, so that a wider write is an
        // overrun the sanitizer build reports.
        std::vector<unsigned char> buffer(rowSize(row.kind));
        // Every parameter has to be readable, the writable ones included. The bytes read here also
        // serve as the set value for a read-only row below.
        EXPECT_EQ(get(p.id, buffer.data()), 0) << p.name;

        const auto value = kWritableValues.find(p.id);
        const bool listed = value != kWritableValues.end();
        // A row without a setter is a read-only parameter. It is handed back the value it just
        // returned, so the refusal can't be blamed on a bad value, and the caller's buffer has to
        // come out unchanged.
        if (!row.set) {
            EXPECT_FALSE(listed) << p.name << " is read-only";
            std::vector<unsigned char> before = buffer;
            EXPECT_EQ(set(p.id, buffer.data()), FG_PARAMETER_READ_ONLY) << p.name << " is read-only";
            EXPECT_EQ(buffer, before);
            continue;
        }
        // A writable parameter without a value fails the test but doesn't end it, so a single run
        // names every entry that is lacking.
        if (!listed) {
            ADD_FAILURE() << p.name << " is writable: it needs a value in kWritableValues";
            continue;
        }
        ++writable;
        // The value table stores doubles for both kinds. A double holds any 32-bit integer
        // exactly, so the cast in the other branch loses nothing: 5000.0 becomes 5000.
        if (row.kind == ValueKind::Double) {
            EXPECT_EQ(setDouble(p.id, value->second), 0) << p.name;
            EXPECT_EQ(getDouble(p.id), value->second) << p.name;
        } else {
            const int32_t integer = static_cast<int32_t>(value->second);
            EXPECT_EQ(setInt(p.id, integer), 0) << p.name;
            EXPECT_EQ(getInt(p.id), integer) << p.name;
        }
    }
    // Each writable parameter that has a value was counted once above. An entry whose id belongs
    // to no parameter of the registry is never reached, so it leaves the map larger than the
    // count.
    EXPECT_EQ(writable, kWritableValues.size()) << "every value's parameter is one of the registry's";
    char name[] = "FG_WIDTH";
    // The description query answers a get, but a set on the same id is refused like one on a
    // read-only row.
    EXPECT_EQ(set(kDescriptionQueryId, name), FG_PARAMETER_READ_ONLY);
}

TEST_F(NortakParameters, PortOneAndUnknownIdsAreRejectedBeforeTheRow) {
    // On port 0 this width would be accepted, as 2048 is in range and a multiple of 32. The
    // refusals below can therefore only come from the port or the id.
    int32_t value = 2048;
    EXPECT_EQ(set(qoro::FG_WIDTH, &value, FG_VALUE_TYPE_UINT32, 1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(get(qoro::FG_WIDTH, &value, FG_VALUE_TYPE_UINT32, 1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(set(FG_GPI, &value, FG_VALUE_TYPE_UINT32, 1), FG_INVALID_ARGUMENT) << "port before read-only";
    EXPECT_EQ(set(qoro::FG_LUT_TYPE, &value), FG_INVALID_ARGUMENT);
    EXPECT_EQ(get(qoro::FG_LUT_TYPE, &value), FG_INVALID_ARGUMENT);
    // This is checked before the getInt below, so that a runtime call made by that read can't
    // enter the count. Zero calls means the refusals came before the runtime was asked for
    // anything.
    EXPECT_EQ(runtimeCalls(), 0u);
    // The width still has its start-up value, so the refused 2048 wasn't stored either.
    EXPECT_EQ(getInt(qoro::FG_WIDTH), 1024);
}

// ---- setters ----

struct SetCase {
    const char* what;
    int32_t id;
    int32_t value;
    // Besides being the expected return code, 0 selects which stored value is expected afterwards:
    // the new one on 0, the earlier one on any error.
    int32_t result;
    // Design parameters appear here without their Device and Process prefix, and a write made by
    // standard id appears under its number, as in 600=2 for the timeout. The list is empty for a
    // refused value and for one that is only stored.
    std::vector<std::string> writes;  // what reached the design, in order
};

// The rows run in order in one session, so a refused row is judged against what the rows before it
// left. The width rows fix the order of the checks: 1000 is 31 steps of 32 plus 8 and gives a step
// mismatch, while 16385 is both off the grid and too large and gives out of range, so the range is
// tested first. 16416 is 513 steps of 32, on the grid, and still too large.
const SetCase kSetCases[] = {
    {"output select off the table", FG_OUTPUT_SELECT, 1, FG_OUT_OF_RANGE, {}},
    {"error image of RAM 3", FG_OUTPUT_SELECT, 304, 0, {"Implementation_TranslateOutputSelect_Value=304"}},
    {"largest width", qoro::FG_WIDTH, 16384, 0, {"Parameters_Width=16384"}},
    {"width above the range", qoro::FG_WIDTH, 16385, FG_OUT_OF_RANGE, {}},
    {"width above the range, on the grid", qoro::FG_WIDTH, 16416, FG_OUT_OF_RANGE, {}},
    {"width off the grid", qoro::FG_WIDTH, 1000, FG_STEP_MISMATCH, {}},
    {"width off the grid at the bottom", qoro::FG_WIDTH, 33, FG_STEP_MISMATCH, {}},
    {"width below the range", qoro::FG_WIDTH, 31, FG_OUT_OF_RANGE, {}},
    {"negative width", qoro::FG_WIDTH, -32, FG_OUT_OF_RANGE, {}},
    {"largest height", qoro::FG_HEIGHT, 65536, 0, {"Parameters_Height=65536"}},
    {"height 0", qoro::FG_HEIGHT, 0, FG_OUT_OF_RANGE, {}},
    {"height above the range", qoro::FG_HEIGHT, 65537, FG_OUT_OF_RANGE, {}},
    {"custom rate mode", FG_DMA_PERFORMANCE_OUTPUT_MODE, 2, 0, {"Parameters_DMAPerformanceMode=2"}},
    {"mode off the table", FG_DMA_PERFORMANCE_OUTPUT_MODE, 3, FG_OUT_OF_RANGE, {}},
    {"dual tap 10 bit as its design code", qoro::FG_CAMERA_LINK_CAMTYPE, 110, 0, {"Parameters_PixelFormat=6"}},
    {"single tap 8 bit as its design code", qoro::FG_CAMERA_LINK_CAMTYPE, 8, 0, {"Parameters_PixelFormat=0"}},
    {"triple tap as its design code", qoro::FG_CAMERA_LINK_CAMTYPE, 120, 0, {"Parameters_PixelFormat=8"}},
    {"camera type off the table", qoro::FG_CAMERA_LINK_CAMTYPE, 20, FG_OUT_OF_RANGE, {}},
    {"second camera port", FG_CAMERA_PORT, 1, 0, {"Parameters_CameraPort=1"}},
    {"camera port 2", FG_CAMERA_PORT, 2, FG_OUT_OF_RANGE, {}},
    {"camera port -1", FG_CAMERA_PORT, -1, FG_OUT_OF_RANGE, {}},
    {"CC line 1 off", FG_CCSEL0, 0, 0, {"Parameters_Trigger_CC1=0"}},
    {"CC line 4 off", FG_CCSEL3, 0, 0, {"Parameters_Trigger_CC4=0"}},
    {"CC line value 2", FG_CCSEL2, 2, FG_OUT_OF_RANGE, {}},
    {"gray format, stored only", qoro::FG_FORMAT, 3, 0, {}},
    {"format off the table", qoro::FG_FORMAT, 0, FG_OUT_OF_RANGE, {}},
    {"RAM 2 disabled", FG_ENABLE_RAM2, 0, 0, {"Parameters_RAM_Test_EnableRAM2=0"}},
    {"RAM enable value 2", FG_ENABLE_RAM0, 2, FG_OUT_OF_RANGE, {}},
    {"errors injected on RAM 1", FG_INJECT_ERRORS_RAM1, 1, 0, {"Parameters_RAM_Test_InjectErrorRAM1=1"}},
    {"injection value -1", FG_INJECT_ERRORS_RAM3, -1, FG_OUT_OF_RANGE, {}},
    {"all outputs", FG_GPO, 255, 0, {"Parameters_IO_GPO=255"}},
    {"outputs above 8 bits", FG_GPO, 256, FG_OUT_OF_RANGE, {}},
    {"all front outputs", FG_FRONT_GPO, 15, 0, {"Parameters_IO_FrontGPO=15"}},
    {"front outputs above 4 bits", FG_FRONT_GPO, 16, FG_OUT_OF_RANGE, {}},
    {"LED pattern", FG_LED_PATTERN, 15, 0, {"Parameters_IO_LEDPattern=15"}},
    {"LED pattern above 4 bits", FG_LED_PATTERN, 16, FG_OUT_OF_RANGE, {}},
    {"LEDs counting", FG_LED_MODE, 1, 0,
     {"LED_0_Source_Select=1", "LED_1_Source_Select=1", "LED_2_Source_Select=1", "LED_3_Source_Select=1"}},
    {"LED mode off the table", FG_LED_MODE, 2, FG_OUT_OF_RANGE, {}},
    {"test event", FG_GENERATE_TEST_EVENT, 1, 0, {"Parameters_Events_GenerateCallbackEvent=2"}},
    {"test event value 0", FG_GENERATE_TEST_EVENT, 0, FG_OUT_OF_RANGE, {}},
    {"shortest timeout", qoro::FG_TIMEOUT, 2, 0, {"600=2"}},
    {"longest timeout", qoro::FG_TIMEOUT, 2147483646, 0, {"600=2147483646"}},
    {"timeout 1", qoro::FG_TIMEOUT, 1, FG_OUT_OF_RANGE, {}},
    {"timeout above the range", qoro::FG_TIMEOUT, 2147483647, FG_OUT_OF_RANGE, {}},
    {"negative timeout", qoro::FG_TIMEOUT, -5, FG_OUT_OF_RANGE, {}},
};

TEST_F(NortakParameters, SettersAcceptTheirValuesAndWriteTheDesign) {
    for (const SetCase& c : kSetCases) {
        // The stored value is fetched before the journal is cleared, which leaves the journal with
        // nothing older than the set under test.
        const int32_t before = getInt(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.what;
        // The whole list is compared, so a refused value that still reached the design, an extra
        // write or a changed order fails the row.
        EXPECT_EQ(writes(), c.writes) << c.what;
        // The value read back is the caller's, not the design's code: camera type 110 reads as 110
        // although 6 was written. After a refusal the earlier value stays, so width 16385 leaves
        // the 16384 accepted just before.
        EXPECT_EQ(getInt(c.id), c.result == 0 ? c.value : before) << c.what << ": stored value";
    }
}

TEST_F(NortakParameters, FramerateRangeIsInclusiveAndRejectsNonFiniteValues) {
    struct RateCase {
        double value;
        int32_t result;
    };
    // Both bounds are accepted and their near neighbours refused. NaN needs its own row because it
    // compares false with everything: a check that only asks whether the value is below the
    // minimum or above the maximum would let it pass.
    const RateCase cases[] = {
        {0.9313, FG_OUT_OF_RANGE},
        {0.931323, 0},
        {125000000.0, 0},
        {125000000.5, FG_OUT_OF_RANGE},
        {-1.0, FG_OUT_OF_RANGE},
        {std::numeric_limits<double>::quiet_NaN(), FG_OUT_OF_RANGE},
        {std::numeric_limits<double>::infinity(), FG_OUT_OF_RANGE},
        {-std::numeric_limits<double>::infinity(), FG_OUT_OF_RANGE},
    };
    const char* const rate = "Device1_Process0_Parameters_DMAPerformanceFramerate";
    for (const RateCase& c : cases) {
        // The comparison value comes from the design, not from the applet, so a refused rate has
        // to leave the design itself untouched. After the two accepted rows that value is
        // 125000000.
        const double before = nativeDouble(rate);
        runtime.clearJournal();
        EXPECT_EQ(setDouble(FG_DMA_PERFORMANCE_FRAMERATE, c.value), c.result) << c.value;
        if (c.result == 0) {
            // Only the number of writes is taken from the journal. The rate itself is compared as
            // a double in the design, free of any rounding from text.
            EXPECT_EQ(writes().size(), 1u) << c.value;
            EXPECT_EQ(nativeDouble(rate), c.value);
        } else {
            EXPECT_TRUE(writes().empty()) << c.value;
            EXPECT_EQ(nativeDouble(rate), before) << c.value;
        }
    }
}

TEST_F(NortakParameters, FramerateGetReadsTheDesign) {
    ASSERT_EQ(setDouble(FG_DMA_PERFORMANCE_FRAMERATE, 50.0), 0);
    // The design's rate is changed without going through the setter. An answer of 47.5 instead of
    // the 50 set before shows that the get reads the design and not a stored copy.
    presetNativeDouble("Device1_Process0_Parameters_DMAPerformanceFramerate", 47.5);
    EXPECT_EQ(getDouble(FG_DMA_PERFORMANCE_FRAMERATE), 47.5);
}

TEST_F(NortakParameters, EveryTestEventSetAsksForOneEvent) {
    ASSERT_EQ(setInt(FG_GENERATE_TEST_EVENT, 1), 0);
    ASSERT_EQ(setInt(FG_GENERATE_TEST_EVENT, 1), 0);
    // The second set repeats the value already stored and still has to write, because each write
    // of 2 asks for another event. Skipping unchanged values would lose it.
    EXPECT_EQ(writes(), (std::vector<std::string>{"Parameters_Events_GenerateCallbackEvent=2",
                                                  "Parameters_Events_GenerateCallbackEvent=2"}));
    // The parameter reads back the 1 that was set, not the 2 that went to the design.
    EXPECT_EQ(getInt(FG_GENERATE_TEST_EVENT), 1);
}

TEST_F(NortakParameters, FailedWriteRestoresTheValueAndPassesTheCodeOn) {
    // The width is written through a native name and the timeout by its standard id, so each path
    // gets a failure of its own. The codes differ so that neither can be mistaken for the other,
    // and both values are valid ones, which leaves the write as the only cause of an error.
    runtime.failNativeWrite("Device1_Process0_Parameters_Width", -77);
    EXPECT_EQ(setInt(qoro::FG_WIDTH, 2048), -77);
    EXPECT_EQ(getInt(qoro::FG_WIDTH), 1024);
    runtime.failIdWrite(qoro::FG_TIMEOUT, -78);
    EXPECT_EQ(setInt(qoro::FG_TIMEOUT, 5000), -78);
    EXPECT_EQ(getInt(qoro::FG_TIMEOUT), 1000000);
}

TEST_F(NortakParameters, LedModePutsBackTheLedsWrittenBeforeAFailure) {
    // The LEDs are written in the order 0 to 3. A failure at LED 2 therefore leaves two LEDs that
    // already took the new mode and must return to 0, and one that must not be written at all.
    runtime.failNativeWrite("Device1_Process1_LED_2_Source_Select", -77);
    EXPECT_EQ(setInt(FG_LED_MODE, 1), -77);
    EXPECT_EQ(getInt(FG_LED_MODE), 0) << "the stored mode returns";
    EXPECT_EQ(native("Device1_Process1_LED_0_Source_Select"), 0);
    EXPECT_EQ(native("Device1_Process1_LED_1_Source_Select"), 0);
    EXPECT_EQ(native("Device1_Process1_LED_2_Source_Select"), 0);
    EXPECT_EQ(native("Device1_Process1_LED_3_Source_Select"), 0) << "no write after the failure";
}

// ---- computed values ----

constexpr const char* kOverflow = "Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred";
constexpr const char* kFillLevel = "Device1_Process0_Parameters_FillLevel";
// Bit 5 of the extended status reports an overflow, and bits 6 and 7 above it hold the fill level
// band. An overflow sets all three: 3 << 6 is 0xC0, and with 0x20 that makes 0xE0.
constexpr uint32_t kBit5 = 1u << 5;

TEST_F(NortakParameters, OverflowReadsAsAFullBufferWithoutAFillLevelRead) {
    presetNative(kOverflow, 1);
    // A level of 10 is far from the 100 expected below, so an answer taken from the fill level
    // register would show.
    presetNative(kFillLevel, 10);
    runtime.clearJournal();
    EXPECT_EQ(getInt(qoro::FG_FILLLEVEL), 100);
    // The overflow flag is the only read in the journal: once it is set, the level is 100 without
    // the register being asked.
    EXPECT_EQ(reads(), std::vector<std::string>{"Implementation_Camera_Overflow_OverflowOccurred=1"});
    const uint32_t status = static_cast<uint32_t>(getInt(qoro::FG_CAMSTATUS_EXTENDED));
    EXPECT_EQ(status & 0xE0u, 0xE0u) << "band 3 and the overflow bit";
    EXPECT_EQ(getInt(qoro::FG_OVERFLOW), 1);
}

TEST_F(NortakParameters, FillLevelBandsOfTheExtendedStatus) {
    // The pairs sit on both sides of each band edge. The band is the level divided by 25, rounded
    // down and held at 3: 49 gives 1, 50 gives 2, and 100 gives 3 although 100 / 25 is 4.
    const std::pair<int64_t, uint32_t> bands[] = {{0, 0},  {24, 0}, {25, 1}, {49, 1},
                                                  {50, 2}, {74, 2}, {75, 3}, {100, 3}};
    for (const auto& [level, band] : bands) {
        presetNative(kFillLevel, level);
        EXPECT_EQ(getInt(qoro::FG_FILLLEVEL), level);
        const uint32_t status = static_cast<uint32_t>(getInt(qoro::FG_CAMSTATUS_EXTENDED));
        EXPECT_EQ((status >> 6) & 3u, band) << "fill level " << level;
        // A level of 100 alone must not look like an overflow; bit 5 follows the overflow flag and
        // not the level.
        EXPECT_EQ(status & kBit5, 0u);
    }
}

TEST_F(NortakParameters, CameraStatusFollowsTheOutputSelect) {
    // The runtime's own status keeps its bits 1 to 4; bit 0 is the camera's
    // only while the camera is the source.
    runtime.setStandardValue(qoro::FG_CAMSTATUS_EXTENDED, 0x1E);
    // Output select 258 makes the camera the source. With 0x1E from the runtime, bit 0 is clear
    // and the camera status is 0; with no fill level or overflow to add, the extended status is
    // 0x1E as it stands.
    ASSERT_EQ(setInt(FG_OUTPUT_SELECT, 258), 0);
    EXPECT_EQ(getInt(qoro::FG_CAMSTATUS), 0);
    EXPECT_EQ(getInt(qoro::FG_CAMSTATUS_EXTENDED), 0x1E);
    runtime.setStandardValue(qoro::FG_CAMSTATUS_EXTENDED, 0x1F);
    EXPECT_EQ(getInt(qoro::FG_CAMSTATUS), 1);
    // With the runtime's status at 0, the 1 read for each select below can't come from the
    // runtime. It is what bit 0 reads when the camera isn't the source.
    runtime.setStandardValue(qoro::FG_CAMSTATUS_EXTENDED, 0);
    for (const int32_t select : {257, 0, 304}) {
        ASSERT_EQ(setInt(FG_OUTPUT_SELECT, select), 0);
        EXPECT_EQ(getInt(qoro::FG_CAMSTATUS), 1) << select;
        EXPECT_EQ(getInt(qoro::FG_CAMSTATUS_EXTENDED), 1) << select;
    }
}

TEST_F(NortakParameters, AnyNonZeroOverflowSetsOnlyTheOverflowBit) {
    // With the camera as the source, bit 0 isn't forced to 1, so the whole status can be compared
    // with 0xE0 and not just its upper bits.
    ASSERT_EQ(setInt(FG_OUTPUT_SELECT, 258), 0);
    // The flag has to be reduced to one bit before it is placed. Shifted in as it is, a 2 would
    // land on bit 6 and leave bit 5 clear, giving 0xC0 instead of 0xE0.
    for (const int64_t overflow : {2, 4, 255}) {
        presetNative(kOverflow, overflow);
        EXPECT_EQ(getInt(qoro::FG_FILLLEVEL), 100) << overflow;
        EXPECT_EQ(static_cast<uint32_t>(getInt(qoro::FG_CAMSTATUS_EXTENDED)), 0xE0u) << overflow;
    }
}

TEST_F(NortakParameters, RamCountOtherThanFourIsRefusedWithTheCountInTheBuffer) {
    EXPECT_EQ(getInt(FG_NUMBER_OF_RAMS), 4);
    presetNative("Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules", 2);
    // The buffer starts at -1, so a 2 found in it afterwards was written by the get. This
    // parameter reports an error and still fills the buffer, unlike the computed values that leave
    // it alone on failure.
    int32_t count = -1;
    EXPECT_EQ(get(FG_NUMBER_OF_RAMS, &count), FG_HOST_RUNTIME_MISSING);
    EXPECT_EQ(count, 2);
}

TEST_F(NortakParameters, ComputedValuesPassRuntimeFailuresOn) {
    // The fill level and the camera status both depend on the overflow flag, so one failing read
    // has to surface in both, with its code unchanged.
    runtime.failNativeRead(kOverflow, -55);
    int32_t value = 1234;
    EXPECT_EQ(get(qoro::FG_FILLLEVEL, &value), -55);
    EXPECT_EQ(get(qoro::FG_CAMSTATUS, &value), -55);
    EXPECT_EQ(value, 1234) << "written only at the end";
    // A code of 0 lifts the first failure. Otherwise the extended status could stop at the
    // overflow flag and never show the error of its own read by id.
    runtime.failNativeRead(kOverflow, 0);
    runtime.failIdRead(qoro::FG_CAMSTATUS_EXTENDED, -56);
    EXPECT_EQ(get(qoro::FG_CAMSTATUS_EXTENDED, &value), -56);
    EXPECT_EQ(value, 1234);
}

// ---- description query ----

TEST_F(NortakParameters, DescriptionQueryAnswersInTheCallersBuffer) {
    struct Case {
        const char* name;
        int32_t result;
        const char* text;
    };
    // The query takes a parameter's name in the buffer and replaces it with the description.
    // FG_CCSEL2 is described by its own name, and a name Nortak doesn't know is refused with the
    // buffer left as it was. The spelling of the expected texts is part of what is compared, so it
    // has to stay.
    const Case cases[] = {
        {"FG_OUTPUT_SELECT", 0, "Select RAM test, DMA performance or camera output."},
        {"FG_CCSEL2", 0, "FG_CCSEL2"},
        {"FG_TIMEOUT", 0, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        {"FG_DMA_PORT", 0, ""},
        {"FG_LUT_TYPE", FG_INVALID_ARGUMENT, "FG_LUT_TYPE"},
        {"FG_OVERFLOW_CAM0", FG_INVALID_ARGUMENT, "FG_OVERFLOW_CAM0"},
    };
    for (const Case& c : cases) {
        // The same buffer carries the name in and the text out, so it has to be sized for the
        // longest description and not for the name.
        char buffer[256] = {};
        std::strcpy(buffer, c.name);
        EXPECT_EQ(get(kDescriptionQueryId, buffer, FG_VALUE_TYPE_STRING), c.result) << c.name;
        EXPECT_STREQ(buffer, c.text);
    }
    char hap[64] = {};
    EXPECT_EQ(get(qoro::FG_HAP_FILE, hap, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(hap, "Nortak.hap");
    EXPECT_EQ(getInt(qoro::FG_NR_OF_DMAS), 1) << "answered by the runtime";
}

} // namespace
} // namespace qoro::test
