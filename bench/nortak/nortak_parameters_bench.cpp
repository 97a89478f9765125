// Cost of Nortak's parameters through the exports against the runtime's
// own calls: a FG_GPO set (one table-walked setter, one native write)
// against the runtime's write of that native, and a FG_CAMSTATUS_EXTENDED
// get (computed from the overflow flag, the fill level and the runtime's
// own status) against those three reads made directly; and a whole
// start-up and release of Nortak (Std_entry with the defaults and the test
// event, then Fg_FreeGrabber).
#include <benchmark/benchmark.h>

#include "started_applet.h"

using qoro::bench::StartedApplet;

namespace {

constexpr int32_t kGpo = 400001;
constexpr int32_t kCamStatusExtended = 2050;

struct Bench {
    StartedApplet nortak{QORO_NORTAK_APPLET};
    int32_t gpoNative = nortak.nativeId("Device1_Process1_Parameters_IO_GPO");
    int32_t overflowNative = nortak.nativeId("Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred");
    int32_t fillLevelNative = nortak.nativeId("Device1_Process0_Parameters_FillLevel");
};

Bench& bench() {
    static Bench b;
    return b;
}

void GpoSetThroughExports(benchmark::State& state) {
    auto& session = bench().nortak.session();
    for (auto _ : state) benchmark::DoNotOptimize(session.setInt(kGpo, 170));
}
BENCHMARK(GpoSetThroughExports);

void RuntimeWriteGpoNative(benchmark::State& state) {
    auto& b = bench();
    const int32_t value = 170;
    for (auto _ : state) benchmark::DoNotOptimize(b.nortak.runtimeSet(b.gpoNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(RuntimeWriteGpoNative);

void CamStatusExtendedThroughExports(benchmark::State& state) {
    auto& session = bench().nortak.session();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(session.getInt(kCamStatusExtended, value));
}
BENCHMARK(CamStatusExtendedThroughExports);

void RuntimeThreeStatusReads(benchmark::State& state) {
    auto& b = bench();
    uint32_t overflow = 0, level = 0, status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.nortak.runtimeGet(b.overflowNative, &overflow, FG_VALUE_TYPE_UINT32));
        benchmark::DoNotOptimize(b.nortak.runtimeGet(b.fillLevelNative, &level, FG_VALUE_TYPE_UINT32));
        benchmark::DoNotOptimize(b.nortak.runtimeGet(kCamStatusExtended, &status, FG_VALUE_TYPE_UINT32));
    }
}
BENCHMARK(RuntimeThreeStatusReads);

// Std_entry and Fg_FreeGrabber, the runtime's journal off.
void StartAndFreeNortak(benchmark::State& state) { qoro::bench::startAndFree(state, bench().nortak.library()); }
BENCHMARK(StartAndFreeNortak)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
