// Cost of Wendap's sets through the exports against the runtime's own
// write of the native behind them, in the same run: FG_LINEPERIODE against
// the ExsyncPeriod write, and a 256-entry FG_LUT_VALUE block against the
// runtime's block write of the gray table; and a whole start-up and release
// of Wendap (Std_entry with the defaults, then Fg_FreeGrabber).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "started_applet.h"

using qoro::bench::StartedApplet;

namespace {

constexpr int32_t kLinePeriode = 96;
constexpr int32_t kLutValue = 300001;

struct Bench {
    Bench() {
        for (uint32_t i = 0; i < 256; ++i) table[i] = 255 - i;
        block.valueType = FG_VALUE_TYPE_UINT32;
        block.firstIndex = 0;
        block.count = 256;
        block.values = table;
    }
    StartedApplet wendap{QORO_WENDAP_APPLET};
    int32_t periodNative = wendap.nativeId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
    int32_t lutNative = wendap.nativeId("Device1_Process0_LookupTable_LookupTable_LUTcontent");
    uint32_t table[256] = {};
    ArrayBlock block{};
};

Bench& bench() {
    static Bench b;
    return b;
}

void WendapSetLinePeriode(benchmark::State& state) {
    auto& wendap = bench().wendap;
    const double values[2] = {200.0, 400.0};
    std::size_t i = 0;
    int32_t result = 0;
    for (auto _ : state) {
        result = wendap.set(kLinePeriode, &values[i ^= 1], FG_VALUE_TYPE_DOUBLE);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the set failed");
}
BENCHMARK(WendapSetLinePeriode);

void RuntimeWriteExsyncPeriod(benchmark::State& state) {
    auto& b = bench();
    const double values[2] = {200.0, 400.0};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.wendap.runtimeSet(b.periodNative, &values[i ^= 1], FG_VALUE_TYPE_DOUBLE));
}
BENCHMARK(RuntimeWriteExsyncPeriod);

void WendapSetLutBlock(benchmark::State& state) {
    auto& b = bench();
    int32_t result = 0;
    for (auto _ : state) {
        result = b.wendap.set(kLutValue, &b.block, FG_VALUE_TYPE_BLOCK);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the set failed");
}
BENCHMARK(WendapSetLutBlock);

void RuntimeWriteLutBlock(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) benchmark::DoNotOptimize(b.wendap.runtimeSet(b.lutNative, &b.block, FG_VALUE_TYPE_BLOCK));
}
BENCHMARK(RuntimeWriteLutBlock);

// Std_entry and Fg_FreeGrabber, the runtime's journal off.
void StartAndFreeWendap(benchmark::State& state) { qoro::bench::startAndFree(state, bench().wendap.library()); }
BENCHMARK(StartAndFreeWendap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
