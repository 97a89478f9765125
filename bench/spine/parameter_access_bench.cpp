// Speed of the parameter front ends through the exports, against a direct
// call of the runtime's own function, and of the name lookups; and of a
// whole start-up and release of Ambrel.
#include <benchmark/benchmark.h>

#include "started_applet.h"

using qoro::bench::StartedApplet;

namespace {

// The probe applet started once, with the host handle the runtime gave it.
struct Started {
    StartedApplet probe{QORO_PROBE_APPLET};
    int32_t widthNative = probe.nativeId("Device1_Process0_Probe_Width");
};

Started& started() {
    static Started s;
    return s;
}

void SetThroughExports(benchmark::State& state) {
    auto& session = started().probe.session();
    int32_t value = 512;
    for (auto _ : state) benchmark::DoNotOptimize(session.setInt(100, value));
}
BENCHMARK(SetThroughExports);

void SetRuntimeDirectly(benchmark::State& state) {
    auto& s = started();
    int32_t value = 512;
    for (auto _ : state) benchmark::DoNotOptimize(s.probe.runtimeSet(s.widthNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(SetRuntimeDirectly);

void GetThroughExports(benchmark::State& state) {
    auto& session = started().probe.session();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(session.getInt(100, value));
}
BENCHMARK(GetThroughExports);

void GetNativeThroughExports(benchmark::State& state) {
    auto& s = started();
    int32_t value = 0;
    const int32_t id = 2000000 + s.widthNative;
    for (auto _ : state) benchmark::DoNotOptimize(s.probe.get(id, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(GetNativeThroughExports);

void GetRuntimeDirectly(benchmark::State& state) {
    auto& s = started();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.probe.runtimeGet(s.widthNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(GetRuntimeDirectly);

void IdByName(benchmark::State& state) {
    auto& session = started().probe.session();
    for (auto _ : state)
        benchmark::DoNotOptimize(session->Fg_getParameterIdByName(session.handle(), "FG_SYSTEMMONITOR_FPGA_DNA"));
}
BENCHMARK(IdByName);

void NameByIndex(benchmark::State& state) {
    auto& session = started().probe.session();
    for (auto _ : state) benchmark::DoNotOptimize(session->Fg_getParameterName(session.handle(), 5));
}
BENCHMARK(NameByIndex);

void EventMaskByName(benchmark::State& state) {
    auto& session = started().probe.session();
    for (auto _ : state) benchmark::DoNotOptimize(session->Fg_getEventMask(session.handle(), "FG_OVERFLOW_CAM0"));
}
BENCHMARK(EventMaskByName);

void AmbrelStartAndFree(benchmark::State& state) {
    qoro::bench::runtime();  // before Ambrel, which loads it by name
    static const qoro::test::AppletLibrary ambrel(QORO_AMBREL_APPLET);
    qoro::bench::startAndFree(state, ambrel);
}
BENCHMARK(AmbrelStartAndFree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
