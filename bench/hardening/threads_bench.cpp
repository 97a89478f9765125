// The thread test's mix of calls on one applet object: operations per
// second with eight threads against one thread, as a ratio in one run.
// The applet lock serialises the calls, so the ratio shows what the lock
// costs under contention, not a speed-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "applet_library.h"
#include "hardening_applets.h"
#include "started_applet.h"
#include "thread_mix.h"

namespace {

using namespace qoro::test;

// Operations per second of `threads` threads running the mix for `seconds`.
double opsPerSecond(AppletSession& session, const std::vector<MixParameter>& mix, int threads, double seconds) {
    std::atomic<bool> stop{false};
    std::vector<uint64_t> counts(static_cast<std::size_t>(threads), 0);
    std::vector<std::thread> pool;
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            uint64_t n = 0;
            while (!stop.load(std::memory_order_relaxed)) {
                mixStep(session, mix, static_cast<uint32_t>(n * threads + t), nullptr);
                ++n;
            }
            counts[static_cast<std::size_t>(t)] = n;
        });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (std::thread& th : pool) th.join();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    uint64_t total = 0;
    for (uint64_t c : counts) total += c;
    return static_cast<double>(total) / elapsed;
}

void BM_EightThreadsAgainstOne(benchmark::State& state, const HardeningCase* applet) {
    qoro::bench::runtime().reset();
    AppletLibrary library(applet->library);
    const std::vector<MixParameter> mix = threadMix(*applet, library);
    AppletSession session(library);
    if (!session.started() || mix.empty()) {
        state.SkipWithError("applet did not start");
        return;
    }
    double one = 0, eight = 0;
    for (auto _ : state) {
        one = opsPerSecond(session, mix, 1, 0.5);
        eight = opsPerSecond(session, mix, 8, 0.5);
    }
    state.counters["ops_per_s_1_thread"] = one;
    state.counters["ops_per_s_8_threads"] = eight;
    state.counters["ratio_8_to_1"] = eight / one;
}

const bool registered = [] {
    for (const HardeningCase& applet : hardenedApplets())
        benchmark::RegisterBenchmark((std::string("EightThreadsAgainstOne/") + applet.description->appletName).c_str(),
                                     BM_EightThreadsAgainstOne, &applet)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace

BENCHMARK_MAIN();
