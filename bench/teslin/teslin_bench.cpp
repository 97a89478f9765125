// Cost of Teslin's cached get and of its exposure set through the exports
// against the runtime's own read and write of the native in the same run,
// of a start-up with its release (Std_entry and Fg_FreeGrabber), and of a
// configuration save and load, for Teslin beside Ambrel.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <stdexcept>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kLinePeriode = 96;
constexpr int32_t kLineExposure = 10030;

struct Bench {
    Bench() {
        // The runtime by path first, so that the applets' loads by name
        // find this instance.
        runtimeHandle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!runtimeHandle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        get = reinterpret_cast<Fg_getParameterWithType_t>(dlsym(runtimeHandle, "Fg_getParameterWithType"));
        set = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(runtimeHandle, "Fg_setParameterWithType"));
        control->reset();
        teslin = std::make_unique<AppletLibrary>(QORO_TESLIN_APPLET);
        ambrel = std::make_unique<AppletLibrary>(QORO_AMBREL_APPLET);
        session = std::make_unique<AppletSession>(*teslin);
        if (!session->started()) throw std::runtime_error("Teslin did not start");
        for (std::size_t i = 0; i < control->journalSize(); ++i)
            if (control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(control->journalEntry(i)->fgHandle);
        periodNative = control->nativeId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
        exposureNative = control->nativeId("Device1_Process0_Trigger_Trigger_ExsyncExposure");
        ambrelSession = std::make_unique<AppletSession>(*ambrel);
        if (!ambrelSession->started()) throw std::runtime_error("Ambrel did not start");
        control->clearJournal();
        reinterpret_cast<void (*)(int32_t)>(dlsym(runtimeHandle, "simrt_setJournaling"))(0);
    }
    void* runtimeHandle = nullptr;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_getParameterWithType_t get = nullptr;
    Fg_setParameterWithType_t set = nullptr;
    std::unique_ptr<AppletLibrary> teslin;
    std::unique_ptr<AppletLibrary> ambrel;
    std::unique_ptr<AppletSession> session;
    std::unique_ptr<AppletSession> ambrelSession;
    FgHostHandle* fg = nullptr;
    int32_t periodNative = 0;
    int32_t exposureNative = 0;
};

Bench& bench() {
    static Bench b;
    return b;
}

void TeslinCachedGetLinePeriode(benchmark::State& state) {
    auto& b = bench();
    double value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize((*b.session)->Fg_getParameterWithType(b.session->handle(), kLinePeriode, &value, 0, 5));
}
BENCHMARK(TeslinCachedGetLinePeriode);

void RuntimeReadPeriodNative(benchmark::State& state) {
    auto& b = bench();
    double value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.get(b.fg, b.periodNative, &value, 0, 5));
}
BENCHMARK(RuntimeReadPeriodNative);

// The exposure set through the export (check, store, write, limit update)
// against the runtime's own write of the exposure native.
void TeslinSetLineExposure(benchmark::State& state) {
    auto& b = bench();
    double value = 19.0;
    for (auto _ : state)
        benchmark::DoNotOptimize((*b.session)->Fg_setParameterWithType(b.session->handle(), kLineExposure, &value, 0, 5));
}
BENCHMARK(TeslinSetLineExposure);

void RuntimeWriteExposureNative(benchmark::State& state) {
    auto& b = bench();
    double value = 19.0;
    for (auto _ : state) benchmark::DoNotOptimize(b.set(b.fg, b.exposureNative, &value, 0, 5));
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

void TeslinSaveConfig(benchmark::State& state) { SaveConfig(state, *bench().session, "_teslin.mcf"); }
BENCHMARK(TeslinSaveConfig)->Unit(benchmark::kMicrosecond);
void AmbrelSaveConfig(benchmark::State& state) { SaveConfig(state, *bench().ambrelSession, "_ambrel.mcf"); }
BENCHMARK(AmbrelSaveConfig)->Unit(benchmark::kMicrosecond);
void TeslinLoadConfig(benchmark::State& state) { LoadConfig(state, *bench().session, "_teslin.mcf"); }
BENCHMARK(TeslinLoadConfig)->Unit(benchmark::kMicrosecond);
void AmbrelLoadConfig(benchmark::State& state) { LoadConfig(state, *bench().ambrelSession, "_ambrel.mcf"); }
BENCHMARK(AmbrelLoadConfig)->Unit(benchmark::kMicrosecond);

void StartAndFree(benchmark::State& state, const AppletLibrary& library) {
    for (auto _ : state) {
        int32_t error = 0;
        FgApplet* applet = library->Std_entry(qoro::test::fakeBoard(), &error, 0);
        if (!applet) {
            state.SkipWithError("start-up failed");
            break;
        }
        benchmark::DoNotOptimize(library->Fg_FreeGrabber(&applet));
    }
}

void TeslinStartAndFree(benchmark::State& state) { StartAndFree(state, *bench().teslin); }
BENCHMARK(TeslinStartAndFree)->Unit(benchmark::kMicrosecond);

void AmbrelStartAndFree(benchmark::State& state) { StartAndFree(state, *bench().ambrel); }
BENCHMARK(AmbrelStartAndFree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
