// Nortak's start-up through Std_entry: the defaults that reach the design,
// and design variants that still start. The refusals and the native
// look-ups every applet shows are the start-up suite's
// (tests/support/startup_suite.cpp).
#include "nortak/records.h"
#include "nortak_fixture.h"
#include "qoro/framework/standard_ids.h"
#include "sim/board_control.h"

namespace qoro::test {
namespace {

using namespace qoro::nortak;

// Each test creates its own session instead of getting a started one from the fixture, because
// injected failures and replaced designs have to be in place before the applet starts.
class NortakStartup : public ::testing::Test {
protected:
    // The runtime is reset before and after each test, so a failure injected here reaches neither
    // the next test in this suite nor one in another.
    void SetUp() override { runtime.reset(); }
    void TearDown() override { runtime.reset(); }

    // Turns the runtime's journal into lines of name=value, in the order the calls were made. Only
    // the typed set calls are kept, so the look-ups and reads of the start-up don't appear.
    std::vector<std::string> startupWrites() {
        std::vector<std::string> out;
        for (size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_setParameterWithType") != 0) continue;
            // The journal records ids only. An id that one of Nortak's native names resolves to is
            // shown by its short name, any other by its number, which is why the timeout appears
            // as 600=1000000.
            std::string name = std::to_string(e->id);
            for (const char* n : kNativeNames)
                if (runtime.nativeId(n) == e->id) name = shortName(n);
            char value[64];
            // The entry's type decides which of its value fields counts. With %g a whole rate
            // prints without decimals, so 100.0 becomes 100, but only six significant digits are
            // kept.
            if (e->type == FG_VALUE_TYPE_DOUBLE)
                std::snprintf(value, sizeof value, "%g", e->doubleValue);
            else
                std::snprintf(value, sizeof value, "%lld", static_cast<long long>(e->intValue));
            out.push_back(name + "=" + value);
        }
        return out;
    }

    qoro::sim::RuntimeControl runtime;
};

TEST_F(NortakStartup, DefaultsReachTheDesignInListOrder) {
    // Creating the session runs the start-up, so the journal already holds its writes when the
    // next lines look at it.
    AppletSession session(nortakLibrary());
    ASSERT_TRUE(session.started());
    // No write to the camera port or the outputs; one test event.
    EXPECT_EQ(startupWrites(), (std::vector<std::string>{
                                   "Implementation_TranslateOutputSelect_Value=257",
                                   "Parameters_Width=1024",
                                   "Parameters_Height=1024",
                                   "Parameters_DMAPerformanceMode=1",
                                   "Parameters_DMAPerformanceFramerate=100",
                                   "Parameters_PixelFormat=5",
                                   "Parameters_Trigger_CC1=1",
                                   "Parameters_Trigger_CC2=1",
                                   "Parameters_Trigger_CC3=1",
                                   "Parameters_Trigger_CC4=1",
                                   "Parameters_RAM_Test_EnableRAM0=1",
                                   "Parameters_RAM_Test_EnableRAM1=1",
                                   "Parameters_RAM_Test_EnableRAM2=1",
                                   "Parameters_RAM_Test_EnableRAM3=1",
                                   "Parameters_RAM_Test_InjectErrorRAM0=0",
                                   "Parameters_RAM_Test_InjectErrorRAM1=0",
                                   "Parameters_RAM_Test_InjectErrorRAM2=0",
                                   "Parameters_RAM_Test_InjectErrorRAM3=0",
                                   "LED_0_Source_Select=0",
                                   "LED_1_Source_Select=0",
                                   "LED_2_Source_Select=0",
                                   "LED_3_Source_Select=0",
                                   "Parameters_IO_LEDPattern=0",
                                   "Parameters_Events_GenerateCallbackEvent=2",
                                   "600=1000000",
                               }));
    int32_t value = -1;
    // These parameters show their start-up values through the applet even where no write carried
    // them to the design. The test event is the exception in the list: it was written, as 2, and
    // still reads 1.
    const std::pair<int32_t, int32_t> unwritten[] = {{FG_CAMERA_PORT, 0}, {FG_GPO, 255}, {FG_FRONT_GPO, 15},
                                                     {FG_GENERATE_TEST_EVENT, 1}};
    for (const auto& [id, expected] : unwritten) {
        EXPECT_EQ(session.getInt(id, value), 0);
        EXPECT_EQ(value, expected) << id;
    }
}

TEST_F(NortakStartup, FailingDefaultsKeepTheStartingValues) {
    // One failure hits a parameter with a single write, the other the second of the four writes
    // that make up the LED mode, so both kinds of setter are covered during start-up.
    runtime.failNativeWrite("Device1_Process0_Parameters_Width", -77);
    runtime.failNativeWrite("Device1_Process1_LED_1_Source_Select", -77);
    AppletSession session(nortakLibrary());
    ASSERT_TRUE(session.started());
    // A default that can't be written doesn't stop the start-up and isn't reported as its error
    // either.
    EXPECT_EQ(session.startError(), 0);
    int32_t value = -1;
    EXPECT_EQ(session.getInt(qoro::FG_WIDTH, value), 0);
    EXPECT_EQ(value, 1024);
    EXPECT_EQ(session.getInt(FG_LED_MODE, value), 0);
    EXPECT_EQ(value, 0);
    // The settings after the failing ones still ran.
    const std::vector<std::string> writes = startupWrites();
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // written.
    ASSERT_FALSE(writes.empty());
    // The timeout is the last default in the list. Finding it at the end shows that the failures
    // at the width and at LED 1 didn't cut the list short.
    EXPECT_EQ(writes.back(), "600=1000000");
}

TEST_F(NortakStartup, DesignWithTwoRamModulesStarts) {
    // The design is declared before the session, so it is in place when the applet starts and, as
    // locals are destroyed in reverse, outlasts the session. The two lines differ only in the
    // module count at the end, 4 against 2.
    ExternalDesign design(replaceLine(
        nortakDesignText(),
        "param|Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules|uint32|1|Device1/Process0/Parameters/RAM_Test|4",
        "param|Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules|uint32|1|Device1/Process0/Parameters/RAM_Test|2"));
    AppletSession session(nortakLibrary());
    ASSERT_TRUE(session.started()) << session.startError();
    int32_t count = -1;
    // The wrong count surfaces only when the parameter is read, with the count still delivered in
    // the buffer; the start-up itself accepts it.
    EXPECT_EQ(session.getInt(FG_NUMBER_OF_RAMS, count), FG_HOST_RUNTIME_MISSING);
    EXPECT_EQ(count, 2);
}

} // namespace
} // namespace qoro::test
