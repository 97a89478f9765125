// Eight threads on one applet object of every applet: a long mix of sets,
// gets, look-ups, last errors, description reads and a save each, and two
// of them also fetching the GenICam description and walking the
// description tree while the others' sets change node limits and access.
// Every value read back is one that some thread wrote (or the value the
// object started with), every description is whole, and every saved file
// loads. Then the shading access beside sets and configuration loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "applet_library.h"
#include "hardening_applets.h"
#include "imagert.h"
#include "qoro/framework/standard_ids.h"
#include "shading_suite.h"
#include "sim/hostrt5_control.h"
#include "thread_mix.h"

namespace qoro::test {
namespace {

class Threads : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
    }
    void TearDown() override { runtime.reset(); }
    sim::RuntimeControl runtime;
};

TEST_P(Threads, EightOnOneObject) {
    AppletLibrary library(GetParam().library);
    const std::vector<MixParameter> mix = threadMix(GetParam(), library);
    ASSERT_GE(mix.size(), 3u) << "too few independent parameters for the mix";

    AppletSession session(library);
    ASSERT_TRUE(session.started());
    for (const MixParameter& p : mix)
        EXPECT_NE(findParameterNode(session->Fg_getParameterInfo(session.handle(), 0), p.id), nullptr) << p.name;
    constexpr int kThreads = 8;
    constexpr int kReaders = 2;  // the last threads, which also fetch descriptions
    constexpr uint32_t kSteps = 6000;
    constexpr uint32_t kDescribeEvery = 60;
    std::vector<ThreadLog> logs(kThreads);
    std::vector<std::string> files;
    std::vector<int32_t> saved(kThreads, 1);
    for (int t = 0; t < kThreads; ++t)
        files.push_back(::testing::TempDir() + "threads_" + GetParam().description->appletName + "_" +
                        std::to_string(getpid()) + "_" + std::to_string(t) + ".mcf");
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (uint32_t n = 0; n < kSteps; ++n) {
                mixStep(session, mix, n * kThreads + static_cast<uint32_t>(t), &logs[t]);
                if (t >= kThreads - kReaders && n % kDescribeEvery == 0) describeStep(session, mix, &logs[t]);
                if (n == kSteps / 2) saved[t] = session->Fg_saveConfig(session.handle(), files[t].c_str());
            }
        });
    for (std::thread& th : threads) th.join();

    std::map<int32_t, std::set<int32_t>> possible;
    for (const MixParameter& p : mix) possible[p.id].insert(p.initial);
    for (const ThreadLog& log : logs)
        for (const auto& [id, v] : log.written) possible[id].insert(v);
    std::size_t reads = 0;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(logs[t].errors, 0) << "thread " << t;
        for (const auto& [id, v] : logs[t].read) {
            ++reads;
            EXPECT_TRUE(possible[id].count(v)) << GetParam().name(id) << " read " << v << ", which no thread wrote";
        }
    }
    EXPECT_GT(reads, 1000u);

    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(saved[t], 0) << "thread " << t;
        AppletSession fresh(library);
        EXPECT_EQ(fresh->Fg_loadConfig(fresh.handle(), files[t].c_str()), 0) << files[t];
        std::remove(files[t].c_str());
    }
}

// A scratch directory of the test's own, the temporary directory (TMPDIR)
// while it lives; removed at the end, whatever is left in it.
class ScratchDirectory {
public:
    ScratchDirectory() : path_(makeShadingScratchDirectory()) {
        if (const char* old = std::getenv("TMPDIR")) oldTmpDir_ = old;
        if (!path_.empty()) setenv("TMPDIR", path_.c_str(), 1);
    }
    ~ScratchDirectory() {
        if (oldTmpDir_)
            setenv("TMPDIR", oldTmpDir_->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    // Empty when the directory could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::optional<std::string> oldTmpDir_;
};

// The shading access beside sets and configuration loads on one object:
// two threads run the shading access from allocation to release on handles
// of their own (an allocation resets the tables, a hand-over writes them
// to the temporary directory); two set what recomputes and hands over the
// tables (FG_SHADING_ENABLE and FG_SHADING_APPLY_SETTINGS with reference
// images named) and FG_BAYERINIT, which a three-component line write
// reads; one loads a configuration file, then runs the mix, and three run
// the mix. Every call answers as it would alone. An applet without shading
// answers each shading call "not supported".
TEST_P(Threads, ShadingBesideSetsAndLoads) {
    const HardeningCase& applet = GetParam();
    const bool shading = applet.catalogueRow(FG_SHADING_ENABLE) != nullptr;
    const bool bayer = applet.catalogueRow(FG_BAYERINIT) != nullptr;
    AppletLibrary library(applet.library);
    // The mix without what recomputes the tables: those sets are the
    // setting threads' own, a few of them.
    std::vector<MixParameter> mix = threadMix(applet, library);
    mix.erase(std::remove_if(mix.begin(), mix.end(),
                             [](const MixParameter& p) {
                                 return p.id == FG_SHADING_ENABLE || p.id == FG_SHADING_APPLY_SETTINGS ||
                                        p.id == FG_BAYERINIT;
                             }),
              mix.end());
    ASSERT_GE(mix.size(), 3u) << "too few independent parameters for the mix";

    const ScratchDirectory scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string& dir = scratch.path();
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    if (shading) {
        const std::vector<uint8_t> black(16 * 16, 10), gray(16 * 16, 200);
        const std::string blackFile = dir + "/black.tif", grayFile = dir + "/gray.tif";
        ASSERT_EQ(imageWriteFile(blackFile.c_str(), black.data(), 16, 16, 8, 1), 0);
        ASSERT_EQ(imageWriteFile(grayFile.c_str(), gray.data(), 16, 16, 8, 1), 0);
        ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), FG_SHADING_BLACK_FILENAME, blackFile.c_str(),
                                                   0, FG_VALUE_TYPE_STRING),
                  0);
        ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), FG_SHADING_GRAY_FILENAME, grayFile.c_str(), 0,
                                                   FG_VALUE_TYPE_STRING),
                  0);
    }
    // Shading off in the file; a load ends by applying the shading
    // settings, which recomputes the tables from the images named.
    const std::string file = dir + "/threads.mcf";
    ASSERT_EQ(session->Fg_saveConfig(session.handle(), file.c_str()), 0);

    // What allocates, resets, recomputes or hands over the tables passes
    // over 256 MiB, slowly under the thread sanitizer, so each thread does
    // it once or twice: a shading round, two recomputing sets (a Bayer
    // change recomputes too while shading is on) or a load.
    constexpr int kThreads = 8;
    constexpr uint32_t kMixSteps = 1500;
    const int32_t components = bayer ? 3 : 1;
    std::vector<ThreadLog> logs(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ThreadLog& log = logs[t];
            const auto expectOk = [&log](int32_t result) {
                if (result != 0) ++log.errors;
            };
            switch (t) {
            case 0:
            case 1:
                log.errors += shadingRound(session, shading, components, static_cast<uint32_t>(t));
                break;
            case 2:
                if (!shading) break;
                expectOk(session.setInt(FG_SHADING_ENABLE, 1));
                expectOk(session.setInt(FG_SHADING_ENABLE, 0));
                if (bayer) expectOk(session.setInt(FG_BAYERINIT, 1));
                break;
            case 3:
                if (!shading) break;
                if (bayer) expectOk(session.setInt(FG_BAYERINIT, 0));
                expectOk(session.setInt(FG_SHADING_APPLY_SETTINGS, 1));
                break;
            default:
                if (t == 4) expectOk(session->Fg_loadConfig(session.handle(), file.c_str()));
                for (uint32_t n = 0; n < kMixSteps; ++n)
                    mixStep(session, mix, n * kThreads + static_cast<uint32_t>(t), &log);
                break;
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(logs[t].errors, 0) << "thread " << t;
}

INSTANTIATE_TEST_SUITE_P(Applets, Threads, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
