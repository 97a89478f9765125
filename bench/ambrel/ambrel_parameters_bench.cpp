// Cost of Ambrel's parameter dispatch through the exports against the
// runtime's own calls: a standard set that writes one native (FG_USEDVAL)
// against the runtime's write of that native, a cached get (FG_WIDTH)
// against the runtime's read, the description query, and a whole start-up
// (Std_entry with the post-initialisation and the defaults) and release of
// the complete applet.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kUseDval = 5025;
constexpr int32_t kDescriptionQuery = 24114;

struct Bench {
    Bench() {
        // The runtime by path first, so that the applet's load by name
        // finds this instance.
        runtimeHandle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!runtimeHandle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        set = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(runtimeHandle, "Fg_setParameterWithType"));
        get = reinterpret_cast<Fg_getParameterWithType_t>(dlsym(runtimeHandle, "Fg_getParameterWithType"));
        control->reset();
        library = std::make_unique<AppletLibrary>(QORO_AMBREL_APPLET);
        session = std::make_unique<AppletSession>(*library);
        if (!session->started()) throw std::runtime_error("Ambrel did not start");
        for (std::size_t i = 0; i < control->journalSize(); ++i)
            if (control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(control->journalEntry(i)->fgHandle);
        dvalNative = control->nativeId("Device1_Process0_Camera_DvalMode");
        control->clearJournal();
        reinterpret_cast<void (*)(int32_t)>(dlsym(runtimeHandle, "simrt_setJournaling"))(0);
    }
    void* runtimeHandle = nullptr;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_setParameterWithType_t set = nullptr;
    Fg_getParameterWithType_t get = nullptr;
    std::unique_ptr<AppletLibrary> library;
    std::unique_ptr<AppletSession> session;
    FgHostHandle* fg = nullptr;
    int32_t dvalNative = 0;
};

Bench& bench() {
    static Bench b;
    return b;
}

void StandardSetUseDval(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) benchmark::DoNotOptimize(b.session->setInt(kUseDval, 1));
}
BENCHMARK(StandardSetUseDval);

void RuntimeWriteDvalNative(benchmark::State& state) {
    auto& b = bench();
    const int32_t value = 1;
    for (auto _ : state) benchmark::DoNotOptimize(b.set(b.fg, b.dvalNative, &value, 0, 2));
}
BENCHMARK(RuntimeWriteDvalNative);

void CachedGetWidth(benchmark::State& state) {
    auto& b = bench();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.session->getInt(kWidth, value));
}
BENCHMARK(CachedGetWidth);

void RuntimeReadDvalNative(benchmark::State& state) {
    auto& b = bench();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.get(b.fg, b.dvalNative, &value, 0, 2));
}
BENCHMARK(RuntimeReadDvalNative);

void DescriptionQuery(benchmark::State& state) {
    auto& b = bench();
    char buffer[256];
    for (auto _ : state) {
        std::memcpy(buffer, "FG_SYSTEMMONITOR_FPGA_DNA", sizeof "FG_SYSTEMMONITOR_FPGA_DNA");
        benchmark::DoNotOptimize(
            (*b.session)->Fg_getParameterWithType(b.session->handle(), kDescriptionQuery, buffer, 0, 6));
    }
}
BENCHMARK(DescriptionQuery);

// Std_entry and Fg_FreeGrabber, the runtime's journal off.
void StartAndFreeAmbrel(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) {
        AppletSession session(*b.library);
        if (!session.started()) state.SkipWithError("Ambrel did not start");
    }
}
BENCHMARK(StartAndFreeAmbrel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
