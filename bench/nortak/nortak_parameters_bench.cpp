// Cost of Nortak's parameters through the exports against the runtime's
// own calls: a FG_GPO set (one table-walked setter, one native write)
// against the runtime's write of that native, and a FG_CAMSTATUS_EXTENDED
// get (computed from the overflow flag, the fill level and the runtime's
// own status) against those three reads made directly.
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

constexpr int32_t kGpo = 400001;
constexpr int32_t kCamStatusExtended = 2050;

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
        library = std::make_unique<AppletLibrary>(QORO_NORTAK_APPLET);
        session = std::make_unique<AppletSession>(*library);
        if (!session->started()) throw std::runtime_error("Nortak did not start");
        for (std::size_t i = 0; i < control->journalSize(); ++i)
            if (control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(control->journalEntry(i)->fgHandle);
        gpoNative = control->nativeId("Device1_Process1_Parameters_IO_GPO");
        overflowNative = control->nativeId("Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred");
        fillLevelNative = control->nativeId("Device1_Process0_Parameters_FillLevel");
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
    int32_t gpoNative = 0;
    int32_t overflowNative = 0;
    int32_t fillLevelNative = 0;
};

Bench& bench() {
    static Bench b;
    return b;
}

void GpoSetThroughExports(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) benchmark::DoNotOptimize(b.session->setInt(kGpo, 170));
}
BENCHMARK(GpoSetThroughExports);

void RuntimeWriteGpoNative(benchmark::State& state) {
    auto& b = bench();
    const int32_t value = 170;
    for (auto _ : state) benchmark::DoNotOptimize(b.set(b.fg, b.gpoNative, &value, 0, 2));
}
BENCHMARK(RuntimeWriteGpoNative);

void CamStatusExtendedThroughExports(benchmark::State& state) {
    auto& b = bench();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.session->getInt(kCamStatusExtended, value));
}
BENCHMARK(CamStatusExtendedThroughExports);

void RuntimeThreeStatusReads(benchmark::State& state) {
    auto& b = bench();
    uint32_t overflow = 0, level = 0, status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.get(b.fg, b.overflowNative, &overflow, 0, 2));
        benchmark::DoNotOptimize(b.get(b.fg, b.fillLevelNative, &level, 0, 2));
        benchmark::DoNotOptimize(b.get(b.fg, kCamStatusExtended, &status, 0, 2));
    }
}
BENCHMARK(RuntimeThreeStatusReads);

} // namespace

BENCHMARK_MAIN();
