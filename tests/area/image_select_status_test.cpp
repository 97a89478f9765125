// Image selector and status values through Ambrel's exports, and the
// identity and monitor values every applet answers.
#include "ambrel_fixture.h"

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

using ImageSelect = AmbrelParameters;
using Status = AmbrelParameters;
using Identity = AmbrelParameters;
using Strings = std::vector<std::string>;

constexpr const char* kOverflow = "Device1_Process0_Overflow_OverflowOccurred";
constexpr const char* kFillLevel = "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel";

// The steps build on each other: phase 3 is refused at period 1 and accepted at period 4, after
// which period 2 is refused because phase 3 would no longer lie below it. The period runs from 1
// to 256, so phase 255 needs period 256 to be set first.
TEST_F(ImageSelect, ThePhaseStaysBelowThePeriod) {
    // In order, from period 1 and phase 0.
    const struct {
        int32_t id;
        int32_t value;
        int32_t result;
    } steps[] = {
        {FG_IMG_SELECT, 3, FG_OUT_OF_RANGE},          {FG_IMG_SELECT_PERIOD, 4, 0},
        {FG_IMG_SELECT, 3, 0},              {FG_IMG_SELECT_PERIOD, 2, FG_OUT_OF_RANGE},
        {FG_IMG_SELECT_PERIOD, 257, FG_OUT_OF_RANGE}, {FG_IMG_SELECT_PERIOD, 0, FG_OUT_OF_RANGE},
        {FG_IMG_SELECT_PERIOD, -4, FG_OUT_OF_RANGE},  {FG_IMG_SELECT, -1, FG_OUT_OF_RANGE},
        {FG_IMG_SELECT, 256, FG_OUT_OF_RANGE},        {FG_IMG_SELECT_PERIOD, 256, 0},
        {FG_IMG_SELECT, 255, 0},
    };
    for (const auto& s : steps)
        EXPECT_EQ(setInt(s.id, s.value), s.result) << s.id << " = " << s.value;
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 256);
    EXPECT_EQ(getInt(FG_IMG_SELECT), 255);
    EXPECT_EQ(native("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"), 256);
    EXPECT_EQ(native("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"), 255);

    // A period refused after the store writes nothing.
    runtime.clearJournal();
    // 100 lies within 1 to 256; only the stored phase 255 makes it invalid.
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 100), FG_OUT_OF_RANGE);
    EXPECT_EQ(writes(), Strings{});
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 256);
}

// The extended status combines the fill level's class in bits 6 and 7, the overflow flag in bit 5,
// the simulator in bit 0 and the runtime's own status in the other bits. 0x1FF loses 0xE0 and
// gives 0x11F; an overflow of 1 gives 0x20 + 0xC0 = 0xE0. FG_CAMSTATUS is bit 0 of the result.
TEST_F(Status, ComposesTheExtendedCameraStatus) {
    const struct {
        const char* what;
        int64_t overflow, fillLevel, runtimeStatus;
        int32_t simulator;
        // The fill level becomes 100 only for a flag of exactly 1. Flag 3 sets bit 5 through its
        // lowest bit, yet the preset fill level of 0 is still read and reported.
        int32_t extended, camStatus, fill;
    } cases[] = {
        {"empty buffer", 0, 24, 0, 0, 0x00, 0, 24},
        {"class 1 from 25", 0, 25, 0, 0, 0x40, 0, 25},
        {"class 1 up to 49", 0, 49, 0, 0, 0x40, 0, 49},
        {"class 2 from 50", 0, 50, 0, 0, 0x80, 0, 50},
        {"class 2 up to 74", 0, 74, 0, 0, 0x80, 0, 74},
        {"class 3 from 75", 0, 75, 0, 0, 0xC0, 0, 75},
        {"overflow counts as full", 1, 10, 0, 0, 0xE0, 0, 100},
        {"runtime bits pass, 5 to 7 replaced", 0, 0, 0x1FF, 0, 0x11F, 1, 0},
        {"simulator sets bit 0", 0, 0, 0, 1, 0x01, 1, 0},
        // Only the flag's own bit reaches bit 5.
        {"overflow value 2", 2, 0, 0, 0, 0x00, 0, 0},
        {"overflow value 3", 3, 0, 0, 0, 0x20, 0, 0},
    };
    for (const auto& c : cases) {
        // Each row sets all four inputs, so nothing carries over from the row before; the
        // simulator would otherwise stay on after its row.
        presetNative(kOverflow, c.overflow);
        presetNative(kFillLevel, c.fillLevel);
        runtime.setStandardValue(FG_CAMSTATUS_EXTENDED, c.runtimeStatus);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_ENABLE, c.simulator), 0);
        EXPECT_EQ(getInt(FG_CAMSTATUS_EXTENDED), c.extended) << c.what;
        EXPECT_EQ(getInt(FG_CAMSTATUS), c.camStatus) << c.what;
        // The status gets above need the fill level too, so the journal is cleared to make touched
        // answer for this get alone.
        runtime.clearJournal();
        EXPECT_EQ(getInt(FG_FILLLEVEL), c.fill) << c.what;
        EXPECT_EQ(touched(kFillLevel), c.overflow != 1) << c.what << ": fill level read only without overflow";
        EXPECT_EQ(getInt(FG_OVERFLOW), c.overflow) << c.what;
    }
    presetNative("Device1_Process1_Trigger_TriggerInput_InputStatus_Status", 0x5);
    EXPECT_EQ(getInt(FG_DIGIO_INPUT), 0x5);
}

// All four values depend on the overflow flag, so one failing native fails each of them with its
// own code.
TEST_F(Status, AFailedReadIsTheGetsResult) {
    runtime.failNativeRead(kOverflow, -31);
    for (int32_t id : {FG_CAMSTATUS, FG_CAMSTATUS_EXTENDED, FG_FILLLEVEL, FG_OVERFLOW}) {
        int32_t value = 0;
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_UINT32), -31) << id;
        EXPECT_EQ(lastError(), -31);
    }
    // Code 0 lifts the failure injected above, so that the next get reaches the runtime's status.
    runtime.failNativeRead(kOverflow, 0);
    runtime.failIdRead(FG_CAMSTATUS_EXTENDED, -44);
    int32_t value = 0;
    // FG_CAMSTATUS is taken from the extended status, so it fails when the runtime refuses that
    // id.
    EXPECT_EQ(get(FG_CAMSTATUS, &value, FG_VALUE_TYPE_UINT32), -44);
    EXPECT_EQ(getInt(FG_FILLLEVEL), 0) << "the fill level does not ask the runtime";
}

TEST_F(Identity, ValuesComeWithTheirOwnTypeCodes) {
    // Version and revision: 32 bits, whatever type the caller names.
    uint64_t wide = ~uint64_t{0};
    EXPECT_EQ(get(FG_APPLET_VERSION, &wide, FG_VALUE_TYPE_DOUBLE), 0);
    // Starting from all ones shows how much was written: the low 32 bits become 3 and the upper 32
    // stay set.
    EXPECT_EQ(wide, 0xFFFF'FFFF'0000'0003ull);
    EXPECT_EQ(getInt(FG_APPLET_REVISION), 0);

    char text[256] = {};
    EXPECT_EQ(get(FG_HAP_FILE, text, FG_VALUE_TYPE_UINT32), 0);
    EXPECT_STREQ(text, "Ambrel.hap");

    const struct {
        int32_t id;
        const char* native;
        int32_t type;
    } natives[] = {
        {FG_APPLET_ID, "Device1_Process0_AppletProperties_AppletUid", FG_VALUE_TYPE_STRING},
        {FG_APPLET_BUILD_TIME, "Device1_Process0_AppletProperties_BuildTime", FG_VALUE_TYPE_STRING},
        {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "Device1_Process0_BoardStatus_FpgaTemperature", FG_VALUE_TYPE_DOUBLE},
        {FG_SYSTEMMONITOR_FPGA_VCC_INT, "Device1_Process0_BoardStatus_FpgaVccInt", FG_VALUE_TYPE_DOUBLE},
        {FG_SYSTEMMONITOR_FPGA_VCC_AUX, "Device1_Process0_BoardStatus_FpgaVccAux", FG_VALUE_TYPE_DOUBLE},
        {FG_SYSTEMMONITOR_BOARD_POWER, "Device1_Process0_BoardStatus_BoardPower", FG_VALUE_TYPE_DOUBLE},
        {FG_SYSTEMMONITOR_FPGA_DNA, "Device1_Process0_BoardStatus_FpgaDNA", FG_VALUE_TYPE_UINT64},
    };
    for (const auto& n : natives) {
        char buffer[256] = {};
        char expected[256] = {};
        // The expected bytes come straight from the runtime in the native's own type. This has to
        // precede clearJournal, or it would be counted with the get's call.
        ASSERT_EQ(runtime.getNativeValue(n.native, expected, n.type), 0) << n.native;
        runtime.clearJournal();
        EXPECT_EQ(get(n.id, buffer, FG_VALUE_TYPE_UINT32), 0) << n.id;
        // Both buffers start zeroed, so comparing all 256 bytes also covers what follows the
        // value.
        EXPECT_EQ(std::memcmp(buffer, expected, sizeof buffer), 0) << n.id;
        // An ASSERT, because the entry inspected next exists only if the call was made. The caller
        // named 32 bits, but the entry must carry the native's type.
        ASSERT_EQ(runtimeCalls(), 1u);
        const SimJournalEntry* e = runtime.journalEntry(0);
        EXPECT_EQ(e->id, runtime.nativeId(n.native)) << n.id;
        EXPECT_EQ(e->type, n.type) << n.id;
        EXPECT_EQ(e->dmaPort, 0u) << n.id;

        runtime.failNativeRead(n.native, -9);
        EXPECT_EQ(get(n.id, buffer, FG_VALUE_TYPE_UINT32), -9) << n.id;
    }
}

TEST_F(Identity, DmaStatusIsTheRuntimesAnswerFor24092) {
    runtime.setStandardValue(FG_DMASTATUS, 5);
    // The caller's 64-bit type code: the runtime is still asked for 32 bits.
    uint64_t value = ~uint64_t{0};
    EXPECT_EQ(get(FG_DMASTATUS, &value, FG_VALUE_TYPE_UINT64), 0);
    // A 32-bit answer stored alone would leave the upper half at ones, 0xFFFFFFFF00000005; 5 shows
    // it widened to the caller's 64 bits.
    EXPECT_EQ(value, 5u);
    // No clearJournal precedes the get, so entry 0 is its call only while start-up and
    // setStandardValue leave the journal empty.
    const SimJournalEntry* e = runtime.journalEntry(0);
    EXPECT_EQ(e->id, FG_DMASTATUS);
    EXPECT_EQ(e->type, FG_VALUE_TYPE_UINT32);
    EXPECT_EQ(e->dmaPort, 0u);
    runtime.failIdRead(FG_DMASTATUS, -50);
    EXPECT_EQ(get(FG_DMASTATUS, &value, FG_VALUE_TYPE_UINT32), -50);
    EXPECT_EQ(lastError(), -50);
}

} // namespace
