// Eight threads on one applet object of every applet: a long mix of sets,
// gets, look-ups, last errors, description reads and a save each, and two
// of them also fetching the GenICam description and walking the
// description tree while the others' sets change node limits and access.
// Every value read back is one that some thread wrote (or the value the
// object started with), every description is whole, and every saved file
// loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "applet_library.h"
#include "hardening_applets.h"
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

INSTANTIATE_TEST_SUITE_P(Applets, Threads, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
