// Lifetimes, for every applet: a thousand starts and releases of one
// library, and the library loaded and unloaded in a loop with a start and
// a release in between. Every start opens one HAP handle and its release
// gives it back once; no host handle and no file descriptor stays open.
// The leak checker of the sanitizer build sees the bytes.
#include <gtest/gtest.h>

#include <dirent.h>

#include "applet_library.h"
#include "hardening_applets.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

int openFileDescriptors() {
    int count = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++count;
        closedir(d);
    }
    return count;
}

class Lifetimes : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
    }
    void TearDown() override { runtime.reset(); }
    sim::RuntimeControl runtime;
};

TEST_P(Lifetimes, AThousandStartsAndReleases) {
    AppletLibrary library(GetParam().library);
    {
        AppletSession warmUp(library);  // first-use allocations of the process
    }
    const int fds = openFileDescriptors();
    const int liveHaps = designrt_sim_liveHandles();
    designrt_sim_resetCounters();
    for (int i = 0; i < 1000; ++i) {
        int32_t error = 1;
        FgApplet* applet = library->Std_entry(fakeBoard(), &error, 0);
        ASSERT_NE(applet, nullptr) << "start " << i << ": " << error;
        ASSERT_EQ(library->Fg_FreeGrabber(&applet), 0);
        ASSERT_EQ(applet, nullptr);
    }
    EXPECT_EQ(designrt_sim_openCount(), 1000);
    EXPECT_EQ(designrt_sim_releaseCount(), 1000);
    EXPECT_EQ(designrt_sim_badReleaseCount(), 0);
    EXPECT_EQ(designrt_sim_liveHandles(), liveHaps);
    EXPECT_EQ(runtime.liveHandles(), 0);
    EXPECT_EQ(openFileDescriptors(), fds);
}

TEST_P(Lifetimes, LibraryLoadedAndUnloadedInALoop) {
    {
        AppletLibrary warmUp(GetParam().library);
        AppletSession session(warmUp);
    }
    const int fds = openFileDescriptors();
    designrt_sim_resetCounters();
    for (int i = 0; i < 50; ++i) {
        AppletLibrary library(GetParam().library);
        AppletSession session(library);
        ASSERT_TRUE(session.started()) << "load " << i;
        int32_t width = 0;
        EXPECT_EQ(session.getInt(FG_WIDTH, width), 0);
    }
    EXPECT_EQ(designrt_sim_openCount(), 50);
    EXPECT_EQ(designrt_sim_releaseCount(), 50);
    EXPECT_EQ(designrt_sim_badReleaseCount(), 0);
    EXPECT_EQ(runtime.liveHandles(), 0);
    EXPECT_EQ(openFileDescriptors(), fds);
}

INSTANTIATE_TEST_SUITE_P(Applets, Lifetimes, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
