// Cost of Teslin's cached get and of its exposure set through the exports
// against the runtime's own read and write of the native in the same run,
// of a start-up with its release (Std_entry and Fg_FreeGrabber), and of a
// configuration save and load, for Teslin beside Ambrel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "started_applet.h"

using qoro::bench::StartedApplet;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kLinePeriode = 96;
constexpr int32_t kLineExposure = 10030;

// Teslin's natives are looked up before Ambrel starts: the runtime answers
// for the design started last.
struct Bench {
    StartedApplet teslin{QORO_TESLIN_APPLET};
    int32_t periodNative = teslin.nativeId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
    int32_t exposureNative = teslin.nativeId("Device1_Process0_Trigger_Trigger_ExsyncExposure");
    StartedApplet ambrel{QORO_AMBREL_APPLET};
};

Bench& bench() {
    static Bench b;
    return b;
}

void TeslinCachedGetLinePeriode(benchmark::State& state) {
    auto& teslin = bench().teslin;
    double value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(teslin.get(kLinePeriode, &value, FG_VALUE_TYPE_DOUBLE));
}
BENCHMARK(TeslinCachedGetLinePeriode);

void RuntimeReadPeriodNative(benchmark::State& state) {
    auto& b = bench();
    double value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.teslin.runtimeGet(b.periodNative, &value, FG_VALUE_TYPE_DOUBLE));
}
BENCHMARK(RuntimeReadPeriodNative);

// The exposure set through the export (check, store, write, limit update)
// against the runtime's own write of the exposure native.
void TeslinSetLineExposure(benchmark::State& state) {
    auto& teslin = bench().teslin;
    double value = 19.0;
    for (auto _ : state) benchmark::DoNotOptimize(teslin.set(kLineExposure, &value, FG_VALUE_TYPE_DOUBLE));
}
BENCHMARK(TeslinSetLineExposure);

void RuntimeWriteExposureNative(benchmark::State& state) {
    auto& b = bench();
    double value = 19.0;
    for (auto _ : state) benchmark::DoNotOptimize(b.teslin.runtimeSet(b.exposureNative, &value, FG_VALUE_TYPE_DOUBLE));
}
BENCHMARK(RuntimeWriteExposureNative);

std::string configPath(const char* name) { return "/tmp/qoro_bench_" + std::to_string(::getpid()) + name; }

void SaveConfig(benchmark::State& state, AppletSession& session, const char* name) {
    const std::string file = configPath(name);
    for (auto _ : state)
        if (session->Fg_saveConfig(session.handle(), file.c_str()) != 0) state.SkipWithError("save failed");
    std::remove(file.c_str());
}

void LoadConfig(benchmark::State& state, AppletSession& session, const char* name) {
    const std::string file = configPath(name);
    if (session->Fg_saveConfig(session.handle(), file.c_str()) != 0) state.SkipWithError("save failed");
    for (auto _ : state)
        if (session->Fg_loadConfig(session.handle(), file.c_str()) != 0) state.SkipWithError("load failed");
    std::remove(file.c_str());
}

void TeslinSaveConfig(benchmark::State& state) { SaveConfig(state, bench().teslin.session(), "_teslin.mcf"); }
BENCHMARK(TeslinSaveConfig)->Unit(benchmark::kMicrosecond);
void AmbrelSaveConfig(benchmark::State& state) { SaveConfig(state, bench().ambrel.session(), "_ambrel.mcf"); }
BENCHMARK(AmbrelSaveConfig)->Unit(benchmark::kMicrosecond);
void TeslinLoadConfig(benchmark::State& state) { LoadConfig(state, bench().teslin.session(), "_teslin.mcf"); }
BENCHMARK(TeslinLoadConfig)->Unit(benchmark::kMicrosecond);
void AmbrelLoadConfig(benchmark::State& state) { LoadConfig(state, bench().ambrel.session(), "_ambrel.mcf"); }
BENCHMARK(AmbrelLoadConfig)->Unit(benchmark::kMicrosecond);

void TeslinStartAndFree(benchmark::State& state) { qoro::bench::startAndFree(state, bench().teslin.library()); }
BENCHMARK(TeslinStartAndFree)->Unit(benchmark::kMicrosecond);

void AmbrelStartAndFree(benchmark::State& state) { qoro::bench::startAndFree(state, bench().ambrel.library()); }
BENCHMARK(AmbrelStartAndFree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
