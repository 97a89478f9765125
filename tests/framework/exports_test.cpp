// The exports of an applet library, seen as a host and a board see them:
// through the probe applet's exports and the simulated runtime's journal.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "applet_library.h"
#include "qoro/framework/error_codes.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;
using qoro::test::fakeBoard;
using qoro::FG_INVALID_ARGUMENT;
using qoro::FG_NOT_SUPPORTED;
using qoro::FG_NO_APPLET;
using qoro::FG_NO_SHADING_OBJECT;
using qoro::FG_PARAMETER_READ_ONLY;

namespace {

// The static is built on the first call and lives until the process ends, so the tests share one
// library object; what differs per test is reset by the fixture.
const AppletLibrary& probe() {
    static AppletLibrary library(QORO_PROBE_APPLET);
    return library;
}

// Ids below 1000000 go through the applet's own dispatch. From 1000000 they can name a register
// and from 2000000 a native id, which the tests below build by adding an offset.
constexpr int32_t kWidth = 100;
constexpr int32_t kScale = 13000;
constexpr int32_t kCamStatus = 2000;
constexpr int32_t kDna = 200349;

class Exports : public ::testing::Test {
protected:
    // Both simulators are cleared because tests compare absolute figures, such as an empty journal
    // or a write count of 0, which entries from an earlier test would spoil.
    void SetUp() override {
        runtime.reset();
        qorohw_sim_reset();
    }
    // The environment belongs to the whole process, so a variable left set would turn direct
    // register access on for later tests that rely on it being off.
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        runtime.reset();
    }
    // Searches from the newest entry back, so repeated calls yield the latest one. The index is
    // unsigned and is tested before it is decremented, which ends the loop after entry 0. The
    // result is null if the function was never journaled.
    const SimJournalEntry* lastCall(const char* function) {
        for (std::size_t i = runtime.journalSize(); i-- > 0;) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, function) == 0) return e;
        }
        return nullptr;
    }
    qoro::sim::RuntimeControl runtime;
};

} // namespace

TEST_F(Exports, NullHandlesAnswerWithoutTouchingAnything) {
    FgApplet* nothing = nullptr;
    // A handle can be null in two ways: no pointer at all, or a valid pointer to an empty slot, as
    // Fg_FreeGrabber leaves it. Both must give the same answers.
    for (FgApplet** handle : {static_cast<FgApplet**>(nullptr), &nothing}) {
        const auto& x = *probe();
        int32_t value = 0;
        uint64_t size = 0;
        // The results are widened to int64_t so that 32-bit codes and 64-bit picture numbers fit
        // one table; the text names the export in a failure message.
        const std::vector<std::pair<const char*, int64_t>> results = {
            {"set", x.Fg_setParameterWithType(handle, kWidth, &value, 0, 2)},
            {"get", x.Fg_getParameterWithType(handle, kWidth, &value, 0, 2)},
            {"count", x.Fg_getNrOfParameter(handle)},
            {"id", x.Fg_getParameterId(handle, 0)},
            {"id by name", x.Fg_getParameterIdByName(handle, "FG_WIDTH")},
            {"xml", x.Fg_getParameterInfoXML(handle, 0, nullptr, &size)},
            {"save", x.Fg_saveConfig(handle, "x.mcf")},
            {"load", x.Fg_loadConfig(handle, "x.mcf")},
            {"acquire", x.Fg_AcquireEx(handle, 0, 1, 0, nullptr)},
            {"stop", x.Fg_stopAcquireEx(handle, 0, nullptr, 0)},
            {"last picture", x.Fg_getLastPicNumberEx(handle, 0, nullptr)},
            {"blocking", x.Fg_getLastPicNumberBlockingEx(handle, 1, 0, 1, nullptr)},
            {"status", x.Fg_getStatusEx(handle, 0, 0, 0, nullptr)},
            {"applet id", x.Fg_getAppletId(handle, nullptr)},
            {"last error", x.Fg_getLastErrorNumber(handle)},
            {"free", x.Fg_FreeGrabber(handle)},
            {"free shading", x.Fg_FreeShading(handle, nullptr)},
            {"sub", x.Shad_SetSubValueLine(handle, nullptr, 0, 0, 1.0f)},
            {"mult", x.Shad_SetMultValueLine(handle, nullptr, 0, 0, 1.0f)},
            {"fpn", x.Shad_SetFixedPatternNoiseLine(handle, nullptr, 0, 0, 1)},
            {"max line", x.Shad_GetMaxLine(handle, nullptr)},
            {"access", x.Shad_GetAccess(handle, nullptr)},
            {"free access", x.Shad_FreeAccess(handle, nullptr)},
            {"write line", x.Shad_WriteActLine(handle, nullptr, 0)},
        };
        for (const auto& [what, result] : results) EXPECT_EQ(result, FG_NO_APPLET) << what;
        // These exports return a pointer or a mask and cannot carry a code, so null or 0 stands
        // for the failure.
        EXPECT_EQ(x.Fg_getParameterName(handle, 0), nullptr);
        EXPECT_EQ(x.Fg_getParameterInfo(handle, 0), nullptr);
        EXPECT_EQ(x.Fg_getEventMask(handle, "FG_OVERFLOW_CAM0"), 0u);
        EXPECT_EQ(x.Fg_getEventName(handle, 4), nullptr);
        EXPECT_EQ(x.Fg_AllocShading(handle, 0, 0), nullptr);
    }
    // Checked after both passes: none of the calls above was passed on to the runtime.
    EXPECT_EQ(runtime.journalSize(), 0u);
}

TEST_F(Exports, SixtyFourBitGetOfA32BitParameterClearsTheHighHalf) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // Starting with all bits set exposes a 4-byte store: 1024 is 0x400, and an untouched high half
    // would give 0xFFFFFFFF00000400 instead.
    uint64_t value = ~uint64_t{0};
    EXPECT_EQ(session->Fg_getParameterWithType(session.handle(), kWidth, &value, 0, 4), 0);
    EXPECT_EQ(value, 1024u);
}

TEST_F(Exports, NullValuePointerIsRefusedBeforeAnythingElse) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // Drops whatever opening the session journaled, so that the final count covers only the two
    // refused calls.
    runtime.clearJournal();
    // The id lies in the native range, whose calls are normally forwarded to the runtime, so an
    // empty journal shows that the pointer is checked before the id is routed.
    EXPECT_EQ(session->Fg_setParameterWithType(session.handle(), 2000001, nullptr, 0, 2), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session->Fg_getParameterWithType(session.handle(), kWidth, nullptr, 0, 2), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
    EXPECT_EQ(runtime.journalSize(), 0u);
}

TEST_F(Exports, NativeIdsFromTwoMillionReachTheRuntimeUnchanged) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    const int32_t scaleId = runtime.nativeId("Device1_Process0_Probe_Scale");
    ASSERT_NE(scaleId, 0);
    const double scale = 2.5;
    // The export subtracts 2000000 and forwards the rest: the journal must show the bare native id
    // with type code and value as given.
    EXPECT_EQ(session->Fg_setParameterWithType(session.handle(), 2000000 + scaleId, &scale, 0, 5), 0);
    const SimJournalEntry* set = lastCall("Fg_setParameterWithType");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->id, scaleId);
    EXPECT_EQ(set->type, 5);
    EXPECT_EQ(set->doubleValue, 2.5);
    double back = 0;
    EXPECT_EQ(session->Fg_getParameterWithType(session.handle(), 2000000 + scaleId, &back, 0, 5), 0);
    EXPECT_EQ(back, 2.5);
    // An id no name publishes still goes to the runtime, which decides.
    int32_t v = 1;
    // Port 3 reaches the runtime too, whereas the dispatch refuses ports other than 0. The
    // runtime's refusal comes back as both the result and the last error.
    EXPECT_EQ(session->Fg_setParameterWithType(session.handle(), 2000000 + 77, &v, 3, 2), FG_INVALID_ARGUMENT);
    EXPECT_EQ(lastCall("Fg_setParameterWithType")->id, 77);
    EXPECT_EQ(lastCall("Fg_setParameterWithType")->dmaPort, 3u);
    EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
}

TEST_F(Exports, RegisterIdsGoToTheDispatchWhileDirectRegisterAccessIsOff) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    int32_t v = 1;
    // Without the environment variable, 1000009 is just an id the dispatch does not know, so it is
    // refused and no register is written.
    EXPECT_EQ(session.setInt(1000000 + 9, v), FG_INVALID_ARGUMENT);
    EXPECT_EQ(qorohw_sim_writeCount(), 0);
    EXPECT_EQ(session->Fg_getParameterIdByName(session.handle(), "DRA_WIDE"), FG_INVALID_ARGUMENT);
}

TEST_F(Exports, DirectRegisterAccessMovesThirtyTwoOrSixtyFourBits) {
    ::setenv("QORO_ENABLE_DRA", "On", 1);
    // The session is opened on a chosen fake board so that the test can look at the same board's
    // registers from behind the library.
    AppletSession session(probe(), fakeBoard(5));
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    void* board = fakeBoard(5);

    // Bit 32 is set, so a write cut to 32 bits would store 0x23456789. Port 2 and type code 99 do
    // not stop the access, because here the register's width decides how much moves.
    const uint64_t wide = 0x1'2345'6789ull;  // register WIDE is 33 bits wide
    EXPECT_EQ(session->Fg_setParameterWithType(h, 1000009, &wide, 2, 99), 0);
    uint64_t stored = 0;
    ASSERT_TRUE(qorohw_sim_peek(board, 9, &stored));
    EXPECT_EQ(stored, wide);

    // Only the low half fits the register, so 0xAAAABBBB is dropped and 0x12345678 remains.
    const uint64_t narrow = 0xAAAA'BBBB'1234'5678ull;  // STATUS is 32 bits wide
    EXPECT_EQ(session->Fg_setParameterWithType(h, 1000007, &narrow, 0, 2), 0);
    ASSERT_TRUE(qorohw_sim_peek(board, 7, &stored));
    EXPECT_EQ(stored, 0x1234'5678u);

    // The highest and the lowest bit are set, so losing either half of the value would show.
    qorohw_sim_poke(board, 12, 0x8000'0000'0000'0001ull);  // COUNTER, 64 bits
    uint64_t counter = 0;
    EXPECT_EQ(session->Fg_getParameterWithType(h, 1000012, &counter, 0, FG_VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(counter, 0x8000'0000'0000'0001ull);

    qorohw_sim_poke(board, 7, 0xFFFF'FFFF'0000'0042ull);
    // The second word is a guard just past the 4 bytes that a 32-bit read may fill.
    uint32_t words[2] = {0xDEAD, 0xBEEF};
    EXPECT_EQ(session->Fg_getParameterWithType(h, 1000007, words, 0, 2), 0);
    EXPECT_EQ(words[0], 0x42u);
    EXPECT_EQ(words[1], 0xBEEFu) << "a 32-bit register writes 32 bits";

    qorohw_sim_failRead(board, 7, -55);
    // The marker is put back because the previous read replaced it with 0x42; without it, an
    // untouched buffer could not be told from a rewritten one.
    words[0] = 0xDEAD;
    EXPECT_EQ(session->Fg_getParameterWithType(h, 1000007, words, 0, 2), -55);
    EXPECT_EQ(words[0], 0xDEADu) << "a failed read leaves the buffer alone";
    EXPECT_EQ(session.lastError(), -55);
}

// A caller who names a 32-bit value type on a register wider than 32 bits
// has a 4-byte buffer: the access is refused and nothing moves either way.
TEST_F(Exports, WideRegistersRefuseThirtyTwoBitTypeCodes) {
    ::setenv("QORO_ENABLE_DRA", "On", 1);
    AppletSession session(probe(), fakeBoard(6));
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    void* board = fakeBoard(6);
    for (const int32_t reg : {9, 12}) {  // WIDE (33 bits) and COUNTER (64 bits)
        for (const int32_t type : {FG_VALUE_TYPE_INT32, FG_VALUE_TYPE_UINT32}) {
            SCOPED_TRACE("register " + std::to_string(reg) + ", type " + std::to_string(type));
            // The old value has bit 32 set and differs from 5 in its low half, so a partial write
            // and a zero-extended write would both be noticed.
            qorohw_sim_poke(board, reg, 0x1'0000'0007ull);
            // The count is taken after the poke and in each pass, so the comparison covers just
            // the refused set.
            const int32_t writes = qorohw_sim_writeCount();
            const uint32_t four = 5;
            EXPECT_EQ(session->Fg_setParameterWithType(h, 1000000 + reg, &four, 0, type), FG_INVALID_ARGUMENT);
            EXPECT_EQ(qorohw_sim_writeCount(), writes);
            uint64_t stored = 0;
            ASSERT_TRUE(qorohw_sim_peek(board, reg, &stored));
            EXPECT_EQ(stored, 0x1'0000'0007ull);

            // Had the read gone ahead with 8 bytes, it would have overwritten both markers.
            uint32_t words[2] = {0xDEAD, 0xBEEF};
            EXPECT_EQ(session->Fg_getParameterWithType(h, 1000000 + reg, words, 0, type), FG_INVALID_ARGUMENT);
            EXPECT_EQ(words[0], 0xDEADu);
            EXPECT_EQ(words[1], 0xBEEFu);
            EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
        }
    }
    // Narrow registers take any code and move 4 bytes.
    const uint32_t narrow = 0x55;
    EXPECT_EQ(session->Fg_setParameterWithType(h, 1000007, &narrow, 0, FG_VALUE_TYPE_INT32), 0);
    uint64_t stored = 0;
    ASSERT_TRUE(qorohw_sim_peek(board, 7, &stored));
    EXPECT_EQ(stored, 0x55u);
}

// Sets of texts on several threads while another thread saves: the save
// holds the applet lock, so each file is whole and loads again.
TEST_F(Exports, SavesRunSafelyBesideConcurrentSets) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    // mkdtemp replaces the trailing X characters in place, so the template must be a writable
    // array and not a string literal.
    char dirTemplate[] = "/tmp/qoro_save_XXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;

    std::atomic<bool> done{false};
    std::vector<std::thread> setters;
    for (int t = 0; t < 8; ++t) {
        // The thread number is captured by value because the loop variable changes and ends while
        // the thread runs; everything else is shared by reference and outlives the join.
        setters.emplace_back([&, t] {
            for (int i = 0; !done; ++i) {
                // Texts of changing lengths, so each set frees the previous one.
                const std::string text = "file_" + std::to_string(t) + std::string(i % 97, 'x') + ".txt";
                session->Fg_setParameterWithType(h, 300000, text.c_str(), 0, FG_VALUE_TYPE_STRING);
            }
        });
    }
    std::vector<std::string> files;
    for (int i = 0; i < 40; ++i) {
        files.push_back(dir + "/run" + std::to_string(i) + ".mcf");
        // EXPECT rather than ASSERT matters while the setters run: an early return would destroy
        // joinable threads, which ends the process through std::terminate.
        EXPECT_EQ(session->Fg_saveConfig(h, files.back().c_str()), 0);
    }
    // The flag must be set before the joins, since the setters loop until they see it.
    done = true;
    for (std::thread& t : setters) t.join();

    for (const std::string& file : files) {
        // Loading starts only after the setters have finished, so a failure points to the file's
        // content and not to a competing set. Each file is removed at once because rmdir needs an
        // empty directory.
        EXPECT_EQ(session->Fg_loadConfig(h, file.c_str()), 0) << file;
        std::remove(file.c_str());
    }
    ::rmdir(dir.c_str());
}

TEST_F(Exports, DispatchAcceptsOnlyDmaPortZero) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    int32_t v = 64;
    EXPECT_EQ(session.setInt(kWidth, v, 1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session.getInt(kCamStatus, v, 1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session.setInt(kWidth, v, 0), 0);
    // A successful call resets the last error, here from the two refusals before it.
    EXPECT_EQ(session.lastError(), 0);
}

TEST_F(Exports, HandlerFailuresBecomeTheResultAndLastError) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // Setting the width writes this native parameter, so the injected code must travel through the
    // handler to the host unchanged.
    runtime.failNativeWrite("Device1_Process0_Probe_Width", -4711);
    int32_t v = 64;
    EXPECT_EQ(session.setInt(kWidth, v), -4711);
    EXPECT_EQ(session.lastError(), -4711);
    EXPECT_EQ(session.setInt(kCamStatus, v), FG_PARAMETER_READ_ONLY) << "read-only";
    uint64_t dna = 0;
    // The value is 0x0123456789ABCDEF, so both halves must arrive for the comparison to hold.
    EXPECT_EQ(session->Fg_getParameterWithType(session.handle(), kDna, &dna, 0, 4), 0);
    EXPECT_EQ(dna, 81985529216486895u);
}

TEST_F(Exports, PassThroughResultsAndLastErrors) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    // The result and the handle's error number are given different values to show their separate
    // sources: the host gets -5 as the result, while the last error is the runtime's -77.
    runtime.setResult("Fg_AcquireEx", -5);
    runtime.setHandleErrorNumber(-77);
    EXPECT_EQ(session->Fg_AcquireEx(h, 0, 10, 0, nullptr), -5);
    EXPECT_EQ(session.lastError(), -77);
    // 2 to the power of 40 does not fit 32 bits, so any narrowing on the way would show. A good
    // result also sets the last error to 0, though the test does not change the runtime's error
    // number in between.
    runtime.setResult("Fg_getLastPicNumberEx", int64_t{1} << 40);
    EXPECT_EQ(session->Fg_getLastPicNumberEx(h, 0, nullptr), int64_t{1} << 40);
    EXPECT_EQ(session.lastError(), 0);
    const SimJournalEntry* acquire = lastCall("Fg_AcquireEx");
    ASSERT_NE(acquire, nullptr);
    EXPECT_EQ(acquire->intValue, 10);
}

TEST_F(Exports, LookupsByIndexNameAndId) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    EXPECT_EQ(session->Fg_getNrOfParameter(h), 7);
    EXPECT_STREQ(session->Fg_getParameterName(h, 0), "FG_WIDTH");
    EXPECT_STREQ(session->Fg_getParameterName(h, 6), "FG_MODE");
    EXPECT_EQ(session->Fg_getParameterId(h, 1), kScale);
    // With seven parameters the valid indexes are 0 to 6, so 7 is the first one past the end.
    EXPECT_EQ(session->Fg_getParameterName(h, 7), nullptr);
    EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session->Fg_getNrOfParameter(h), 7);
    EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT) << "counting leaves the last error alone";
    EXPECT_EQ(session->Fg_getParameterId(h, -1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session->Fg_getParameterIdByName(h, "FG_SCALE"), kScale);
    EXPECT_EQ(session.lastError(), 0);
    // Names match by exact case, and empty or null names are refused. The cast gives the list one
    // element type, as a bare nullptr would not deduce.
    for (const char* bad : {"fg_scale", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(session->Fg_getParameterIdByName(h, bad), FG_INVALID_ARGUMENT);
}

TEST_F(Exports, EventsByNameAndMaskWithTheAlias) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    // Design events: 0 Done (kind 1), 1 Debug (kind 0), 2 Overflow (kind 1), 3 Tick (kind 1).
    EXPECT_EQ(session->Fg_getEventMask(h, "Device1_Process0_Probe_Done"), 1u);
    // A mask is 1 shifted by the event's index: Overflow has index 2, hence 4. Its alias and its
    // design name both find it, but the reverse lookup answers with the alias.
    EXPECT_EQ(session->Fg_getEventMask(h, "FG_OVERFLOW_CAM0"), 4u);
    EXPECT_EQ(session->Fg_getEventMask(h, "Device1_Process0_Overflow_Overflow"), 4u);
    EXPECT_STREQ(session->Fg_getEventName(h, 4), "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(session->Fg_getEventName(h, 8), "Device1_Process0_Probe_Tick");
    EXPECT_EQ(session.lastError(), 0);
    // The refused masks are no bit at all, bit 1 for the kind 0 event Debug, 5 for two events at
    // once (bits 0 and 2), and a bit beyond the last event.
    for (uint64_t mask : {uint64_t{0}, uint64_t{2}, uint64_t{5}, uint64_t{1} << 63}) {
        EXPECT_EQ(session->Fg_getEventName(h, mask), nullptr) << mask;
        EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
    }
    EXPECT_EQ(session->Fg_getEventMask(h, "Device1_Process0_Probe_Debug"), 0u);
    EXPECT_EQ(session->Fg_getEventMask(h, nullptr), 0u);
    EXPECT_EQ(session.lastError(), FG_INVALID_ARGUMENT);
}

TEST_F(Exports, FreeGrabberReleasesTheBoardAndClearsTheHandle) {
    HapImage* hap = nullptr;
    // Taken as a baseline before the session opens, so handles that already exist do not disturb
    // the comparison at the end.
    const int32_t live = designrt_sim_liveHandles();
    {
        AppletSession session(probe());
        ASSERT_TRUE(session.started());
        (void)hap;
        runtime.setResult("Fg_FreeGrabber", 3);
        FgApplet** h = session.handle();
        // The runtime's result is passed on and the caller's slot is cleared, so the next call
        // through the same handle takes the null path and reports FG_NO_APPLET.
        EXPECT_EQ(session->Fg_FreeGrabber(h), 3);
        EXPECT_EQ(*h, nullptr);
        EXPECT_EQ(session->Fg_getLastErrorNumber(h), FG_NO_APPLET);
        EXPECT_NE(lastCall("Fg_FreeGrabber"), nullptr);
    }
    // Checked after the session's scope has closed, so its destructor has also run, on a handle
    // that was already cleared.
    EXPECT_EQ(designrt_sim_liveHandles(), live);
    EXPECT_EQ(runtime.liveHandles(), 0);
}

TEST_F(Exports, ShadingIsNotSupportedByDefault) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    EXPECT_EQ(session->Fg_AllocShading(h, 0, 0), nullptr);
    // Allocation returns a pointer, so its reason is found only in the last error; the other
    // shading calls return their code directly and record it as well.
    EXPECT_EQ(session.lastError(), FG_NO_SHADING_OBJECT);
    EXPECT_EQ(session->Shad_GetMaxLine(h, nullptr), FG_NOT_SUPPORTED);
    EXPECT_EQ(session.lastError(), FG_NOT_SUPPORTED);
}
