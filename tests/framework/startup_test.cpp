// Start-up of an applet on each variant of the host runtime. Each suite
// runs with its variant on the loader's search path (see CMakeLists.txt).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "applet_library.h"
#include "qoro/framework/error_codes.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"

using qoro::FG_HAP_NOT_OPENED;
using qoro::FG_HOST_FUNCTION_MISSING;
using qoro::FG_HOST_RUNTIME_MISSING;
using qoro::FG_INVALID_ARGUMENT;

namespace fs = std::filesystem;
using qoro::test::AppletLibrary;
using qoro::test::AppletSession;
using qoro::test::fakeBoard;

namespace {

// Counts of the HAP runtime, to see that every opened image is released
// exactly once.
struct HapBalance {
    // The counts are taken when the object is made, so a test has to create it before the start it
    // measures. Comparing against them keeps sessions of earlier tests in the same process out of
    // the result.
    int32_t opened = designrt_sim_openCount();
    int32_t released = designrt_sim_releaseCount();
    int32_t live = designrt_sim_liveHandles();
    int32_t bad = designrt_sim_badReleaseCount();

    int32_t openedSince() const { return designrt_sim_openCount() - opened; }
    // Three conditions together: no more and no fewer live handles than at the beginning, as many
    // releases as opens since then, and no new release that the simulation counted as bad.
    void expectBalanced() const {
        EXPECT_EQ(designrt_sim_liveHandles(), live);
        EXPECT_EQ(designrt_sim_releaseCount() - released, openedSince());
        EXPECT_EQ(designrt_sim_badReleaseCount(), bad);
    }
};

// Loaded on the first call and then shared, so the process-wide cells of the applet outlast a
// single session.
const AppletLibrary& probe() {
    static AppletLibrary library(QORO_PROBE_APPLET);
    return library;
}

// An applet whose run path holds the full runtime.
const AppletLibrary& runPathApplet() {
    static AppletLibrary library(QORO_RUNPATH_APPLET);
    return library;
}

// The loader's message of the last failed call on this thread, read once.
std::string loaderMessage() {
    // dlerror clears the message as it returns it, and gives null when nothing failed since the
    // last call. Tests that need the text twice keep it in a variable.
    const char* message = dlerror();
    return message ? message : "";
}

// The handle starts as 1, not null, so a null result means that Info wrote null and not that it
// left the argument alone.
void* boardHandleOfInfo() {
    void* handle = reinterpret_cast<void*>(1);
    probe()->Info(0x1030, 0, 0, &handle, nullptr);
    return handle;
}

class StartupFull : public ::testing::Test {
protected:
    void SetUp() override { runtime.reset(); }
    // Reset after the test as well as before it, so an initialisation failure set by one test does
    // not reach the next.
    void TearDown() override { runtime.reset(); }
    qoro::sim::RuntimeControl runtime;
};

// Runs a body in a fresh temporary working directory.
class WorkingDirectory {
public:
    // The old directory is recorded in the initialiser list, before the body changes the current
    // one.
    WorkingDirectory() : previous_(fs::current_path()) {
        path_ = fs::temp_directory_path() / ("qoro-startup-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        fs::current_path(path_);
    }
    ~WorkingDirectory() {
        // Go back first: the process must not be left in a directory that is about to disappear.
        fs::current_path(previous_);
        fs::remove_all(path_);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
};

} // namespace

TEST_F(StartupFull, SetFlagBitZeroCreatesNothing) {
    HapBalance balance;
    int32_t error = 0;
    // Flags 1 and 3 both have bit 0 set. The refusal comes before the HAP is opened and before the
    // runtime is called, so both counts below stay at zero, and a null error pointer is accepted
    // here too.
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 1), nullptr);
    EXPECT_EQ(error, FG_INVALID_ARGUMENT);
    EXPECT_EQ(balance.openedSince(), 0);
    EXPECT_EQ(runtime.journalSize(), 0u);
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), nullptr, 3), nullptr);
}

TEST_F(StartupFull, OtherFlagsReachTheSlaveAwareInitialisation) {
    // 0x6 has bit 0 clear and two other bits set; the value must arrive at the runtime unchanged.
    AppletSession session(probe(), fakeBoard(), 0x6);
    ASSERT_TRUE(session.started());
    EXPECT_EQ(session.startError(), 0);
    // Entry 0 is the first call the runtime saw, so nothing is called ahead of the initialisation.
    const SimJournalEntry* init = runtime.journalEntry(0);
    ASSERT_NE(init, nullptr);
    EXPECT_STREQ(init->function, "Fg_InitHandleSlaveAware");
    EXPECT_EQ(init->flags, 0x6u);
    EXPECT_STREQ(init->text, "Probe.hap");
    EXPECT_EQ(init->boardHandle, fakeBoard());
}

TEST_F(StartupFull, NullErrorPointerStillStarts) {
    FgApplet* applet = probe()->Std_entry(fakeBoard(), nullptr, 0);
    ASSERT_NE(applet, nullptr);
    // The release takes the address of the handle and sets it to null.
    EXPECT_EQ(probe()->Fg_FreeGrabber(&applet), 0);
    EXPECT_EQ(applet, nullptr);
}

TEST_F(StartupFull, InitialisationWithoutHandleFailsWithTheRuntimesNumber) {
    HapBalance balance;
    // The runtime returns no handle and reports -1234 as its error, which must come out of the
    // start as it is.
    runtime.failInit(-1234);
    int32_t error = 0;
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr);
    EXPECT_EQ(error, -1234);
    // The image was opened before the initialisation failed, so the failing path has to release
    // it.
    EXPECT_EQ(balance.openedSince(), 1);
    balance.expectBalanced();
}

TEST_F(StartupFull, ErrorNumberZeroStartsWithoutHostHandle) {
    // A complete session comes first so that the process-wide cell holds a known board. The later
    // start uses board 8, and the test can tell whether that start overwrote it.
    void* earlier = fakeBoard(7);
    {
        AppletSession first(probe(), earlier);
        ASSERT_TRUE(first.started());
    }
    // No handle, but error number 0: the start decides by the number, so it counts as a success
    // and yields an applet object without a runtime handle.
    runtime.failInit(0);
    HapBalance balance;
    {
        AppletSession session(probe(), fakeBoard(8));
        ASSERT_TRUE(session.started());
        EXPECT_EQ(session.startError(), 0);
        // No host handle: the pass-through calls and the description answer
        // without the runtime, and the process-wide cells keep the earlier board.
        EXPECT_EQ(session->Fg_AcquireEx(session.handle(), 0, 1, 0, nullptr), FG_HOST_FUNCTION_MISSING);
        EXPECT_EQ(session.lastError(), FG_HOST_FUNCTION_MISSING);
        EXPECT_EQ(session->Fg_getParameterInfo(session.handle(), 0), nullptr);
        EXPECT_EQ(boardHandleOfInfo(), earlier);
        // Parameters that need the runtime answer -12 without calling it.
        runtime.clearJournal();
        int32_t width = 64;
        EXPECT_EQ(session.setInt(100, width), FG_HOST_FUNCTION_MISSING);
        EXPECT_EQ(runtime.journalSize(), 0u);
        // Release without a host handle destroys the object and answers 0.
        EXPECT_EQ(session->Fg_FreeGrabber(session.handle()), 0);
        EXPECT_EQ(*session.handle(), nullptr);
    }
    // The image opened for this session must be released even though there was never a host
    // handle.
    balance.expectBalanced();
}

TEST_F(StartupFull, ForcedExternalHapIsReadFromTheWorkingDirectory) {
    WorkingDirectory directory;
    ::setenv("__QORO_FORCE_EXTERNAL_HAP", "", 1);
    HapBalance balance;
    {
        int32_t error = 0;
        // The first attempt runs in an empty directory. It fails at opening the image, before the
        // runtime is called, which is why the journal is empty.
        EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr) << "no Probe.hap here";
        EXPECT_EQ(error, FG_HAP_NOT_OPENED);
        EXPECT_EQ(runtime.journalSize(), 0u);
    }
    // The same design under the name the applet looks for; the second attempt then starts and the
    // name recorded as opened is the relative one.
    fs::copy_file(QORO_PROBE_DESIGN, directory.path() / "Probe.hap");
    {
        AppletSession session(probe());
        EXPECT_TRUE(session.started());
        EXPECT_STREQ(designrt_sim_lastFileName(), "Probe.hap");
    }
    ::unsetenv("__QORO_FORCE_EXTERNAL_HAP");
    // Covers both attempts: the one that opened nothing must not release anything either.
    balance.expectBalanced();
}

TEST_F(StartupFull, TheLastSuccessfulStartupOwnsTheProcessWideHandles) {
    // Both sessions are alive at once with different boards, and the cells hold the board of the
    // later one.
    AppletSession first(probe(), fakeBoard(2));
    AppletSession second(probe(), fakeBoard(3));
    ASSERT_TRUE(first.started() && second.started());
    EXPECT_EQ(boardHandleOfInfo(), fakeBoard(3));
    void* hap = nullptr;
    probe()->Info(0x1040, 0, 0, &hap, nullptr);
    EXPECT_NE(hap, nullptr);
    FgApplet** secondHandle = second.handle();
    EXPECT_EQ(probe()->Fg_FreeGrabber(secondHandle), 0);
    // Releasing the second applet neither clears the cell nor brings back board 2 of the first,
    // which is still running.
    EXPECT_EQ(boardHandleOfInfo(), fakeBoard(3));
}

TEST_F(StartupFull, AFailingStartUpStepGivesTheBoardBackAndReturnsNull) {
    struct Case {
        const char* failure;
        int32_t error;
    };
    // A start-up step can fail with a number, which is passed on as the error, or with an
    // exception, which becomes FG_HAP_NOT_OPENED.
    for (const Case& c : {Case{"-4242", -4242}, Case{"exception", FG_HAP_NOT_OPENED}}) {
        ::setenv("PROBE_FAIL_STARTUP", c.failure, 1);
        HapBalance balance;
        int32_t error = 0;
        EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr) << c.failure;
        EXPECT_EQ(error, c.error) << c.failure;
        // At this point the runtime had already given out a handle, so the host handle has to go
        // back as well as the HAP image.
        EXPECT_EQ(runtime.liveHandles(), 0) << "the host handle was given back";
        balance.expectBalanced();
        ::unsetenv("PROBE_FAIL_STARTUP");
    }
}

TEST(StartupNoSlaveAware, FallsBackToTheThreeArgumentInitialisation) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    // The same flags as in the test with the full runtime. The three-argument function has no
    // place for them, so the journal shows 0 and the start succeeds all the same.
    AppletSession session(probe(), fakeBoard(), 0x6);
    ASSERT_TRUE(session.started());
    const SimJournalEntry* init = runtime.journalEntry(0);
    ASSERT_NE(init, nullptr);
    EXPECT_STREQ(init->function, "Fg_InitHandle");
    EXPECT_EQ(init->flags, 0u);
}

TEST(StartupNoInit, RefusesWithoutInitialisationFunctions) {
    HapBalance balance;
    int32_t error = 0;
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr);
    // A missing function and a missing runtime share one error number; the empty loader message is
    // what tells them apart.
    EXPECT_EQ(loaderMessage(), "") << "the runtime loaded";
    EXPECT_EQ(error, FG_HOST_RUNTIME_MISSING);
    // This lack is noticed after the image was opened, so one open and one release are expected.
    EXPECT_EQ(balance.openedSince(), 1);
    balance.expectBalanced();
}

TEST(StartupNoLastError, FailedInitialisationGivesMinus100) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    // The same failure as with the full runtime, which reports -1234; this variant yields the
    // general number instead.
    runtime.failInit(-1234);
    HapBalance balance;
    int32_t error = 0;
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr);
    EXPECT_EQ(error, FG_HAP_NOT_OPENED);
    balance.expectBalanced();
    runtime.reset();
}

TEST(StartupNoPassthrough, PassThroughExportsAnswerMinus12) {
    // The start succeeds without these functions. Their absence shows when they are called, and
    // the error is also kept as the last error of the session.
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    EXPECT_EQ(session->Fg_AcquireEx(h, 0, 1, 0, nullptr), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session->Fg_stopAcquireEx(h, 0, nullptr, 0), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session->Fg_getLastPicNumberEx(h, 0, nullptr), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session->Fg_getLastPicNumberBlockingEx(h, 1, 0, 10, nullptr), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session->Fg_getStatusEx(h, 0, 0, 0, nullptr), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session->Fg_getAppletId(h, nullptr), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(session.lastError(), FG_HOST_FUNCTION_MISSING);
}

TEST(StartupNoParameterAccess, RuntimeWithoutParameterAccessIsRefused) {
    HapBalance balance;
    int32_t error = 0;
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr);
    EXPECT_EQ(loaderMessage(), "") << "the runtime loaded";
    EXPECT_EQ(error, FG_HOST_RUNTIME_MISSING);
    // Unlike the lack of initialisation functions, this is found before the image is opened.
    EXPECT_EQ(balance.openedSince(), 0);
}

TEST(StartupNoRuntime, MissingRuntimeGivesMinus2031) {
    HapBalance balance;
    int32_t error = 0;
    EXPECT_EQ(probe()->Std_entry(fakeBoard(), &error, 0), nullptr);
    // Read right after the start, before another loader call could replace the message.
    const std::string message = loaderMessage();
    EXPECT_EQ(error, FG_HOST_RUNTIME_MISSING);
    EXPECT_NE(message.find("libhostrt5.so: cannot open shared object file"), std::string::npos) << message;
    EXPECT_EQ(balance.openedSince(), 0);
    // Info answers 0 and writes null over the preset 1. The cell is process-wide, so this holds
    // only while no applet has started in the same process.
    void* board = reinterpret_cast<void*>(1);
    EXPECT_EQ(probe()->Info(0x1030, 0, 0, &board, nullptr), 0);
    EXPECT_EQ(board, nullptr) << "no start-up succeeded in this process";
}

TEST(StartupNoRuntime, AnAppletFindsTheRuntimeInItsRunPath) {
    // The search path still has no runtime here; the applet's own run path makes the difference
    // from the test above.
    AppletSession session(runPathApplet());
    EXPECT_TRUE(session.started()) << session.startError();
}

// A runtime found first on the search path that fails to load is the
// answer: the runtime in the applet's run path is not tried, and the
// loader's message for the file found stays for the host to read.
TEST(StartupBrokenRuntime, TheFirstRuntimeFoundDecides) {
    // The text comes from the environment because it depends on how the runtime in front is
    // broken.
    const char* expected = std::getenv("QORO_LOADER_MESSAGE");
    ASSERT_NE(expected, nullptr) << "QORO_LOADER_MESSAGE names what the loader's message holds";
    // Loaded ahead of the start, so the message read below belongs to the start and not to loading
    // the applet.
    const AppletLibrary& applet = runPathApplet();
    HapBalance balance;
    int32_t error = 0;
    EXPECT_EQ(applet->Std_entry(fakeBoard(), &error, 0), nullptr);
    const std::string message = loaderMessage();
    EXPECT_EQ(error, FG_HOST_RUNTIME_MISSING);
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    EXPECT_EQ(balance.openedSince(), 0);
}
