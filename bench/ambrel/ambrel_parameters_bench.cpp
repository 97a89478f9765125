// Cost of Ambrel's parameter dispatch through the exports against the
// runtime's own calls: a standard set that writes one native (FG_USEDVAL)
// against the runtime's write of that native, a cached get (FG_WIDTH)
// against the runtime's read, the description query, and a whole start-up
// (Std_entry with the post-initialisation and the defaults) and release of
// the complete applet.
#include <benchmark/benchmark.h>

#include <cstring>

#include "started_applet.h"

using qoro::bench::StartedApplet;

namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kUseDval = 5025;
constexpr int32_t kDescriptionQuery = 24114;

struct Bench {
    StartedApplet ambrel{QORO_AMBREL_APPLET};
    int32_t dvalNative = ambrel.nativeId("Device1_Process0_Camera_DvalMode");
};

Bench& bench() {
    static Bench b;
    return b;
}

void StandardSetUseDval(benchmark::State& state) {
    auto& session = bench().ambrel.session();
    for (auto _ : state) benchmark::DoNotOptimize(session.setInt(kUseDval, 1));
}
BENCHMARK(StandardSetUseDval);

void RuntimeWriteDvalNative(benchmark::State& state) {
    auto& b = bench();
    const int32_t value = 1;
    for (auto _ : state) benchmark::DoNotOptimize(b.ambrel.runtimeSet(b.dvalNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(RuntimeWriteDvalNative);

void CachedGetWidth(benchmark::State& state) {
    auto& session = bench().ambrel.session();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(session.getInt(kWidth, value));
}
BENCHMARK(CachedGetWidth);

void RuntimeReadDvalNative(benchmark::State& state) {
    auto& b = bench();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.ambrel.runtimeGet(b.dvalNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(RuntimeReadDvalNative);

void DescriptionQuery(benchmark::State& state) {
    auto& ambrel = bench().ambrel;
    char buffer[256];
    for (auto _ : state) {
        std::memcpy(buffer, "FG_SYSTEMMONITOR_FPGA_DNA", sizeof "FG_SYSTEMMONITOR_FPGA_DNA");
        benchmark::DoNotOptimize(ambrel.get(kDescriptionQuery, buffer, FG_VALUE_TYPE_STRING));
    }
}
BENCHMARK(DescriptionQuery);

// Std_entry and Fg_FreeGrabber, the runtime's journal off.
void StartAndFreeAmbrel(benchmark::State& state) { qoro::bench::startAndFree(state, bench().ambrel.library()); }
BENCHMARK(StartAndFreeAmbrel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
