// Cost of Teslin's cached get through the exports against the runtime's
// own read of a native in the same run, and of a start-up with its release
// (Std_entry and Fg_FreeGrabber) for Teslin beside Ambrel.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <memory>
#include <stdexcept>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kLinePeriode = 96;

struct Bench {
    Bench() {
        // The runtime by path first, so that the applets' loads by name
        // find this instance.
        runtimeHandle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!runtimeHandle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        get = reinterpret_cast<Fg_getParameterWithType_t>(dlsym(runtimeHandle, "Fg_getParameterWithType"));
        control->reset();
        teslin = std::make_unique<AppletLibrary>(QORO_TESLIN_APPLET);
        ambrel = std::make_unique<AppletLibrary>(QORO_AMBREL_APPLET);
        session = std::make_unique<AppletSession>(*teslin);
        if (!session->started()) throw std::runtime_error("Teslin did not start");
        for (std::size_t i = 0; i < control->journalSize(); ++i)
            if (control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(control->journalEntry(i)->fgHandle);
        periodNative = control->nativeId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
        control->clearJournal();
        reinterpret_cast<void (*)(int32_t)>(dlsym(runtimeHandle, "simrt_setJournaling"))(0);
    }
    void* runtimeHandle = nullptr;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_getParameterWithType_t get = nullptr;
    std::unique_ptr<AppletLibrary> teslin;
    std::unique_ptr<AppletLibrary> ambrel;
    std::unique_ptr<AppletSession> session;
    FgHostHandle* fg = nullptr;
    int32_t periodNative = 0;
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
