// Cost of Wendap's sets through the exports against the runtime's own
// write of the native behind them, in the same run: FG_LINEPERIODE against
// the ExsyncPeriod write, and a 256-entry FG_LUT_VALUE block against the
// runtime's block write of the gray table.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kLinePeriode = 96;
constexpr int32_t kLutValue = 300001;

struct Bench {
    Bench() {
        // The runtime by path first, so that the applet's load by name finds
        // this instance.
        runtimeHandle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!runtimeHandle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        set = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(runtimeHandle, "Fg_setParameterWithType"));
        control->reset();
        wendap = std::make_unique<AppletLibrary>(QORO_WENDAP_APPLET);
        session = std::make_unique<AppletSession>(*wendap);
        if (!session->started()) throw std::runtime_error("Wendap did not start");
        for (std::size_t i = 0; i < control->journalSize(); ++i)
            if (control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(control->journalEntry(i)->fgHandle);
        periodNative = control->nativeId("Device1_Process0_Trigger_Trigger_ExsyncPeriod");
        lutNative = control->nativeId("Device1_Process0_LookupTable_LookupTable_LUTcontent");
        control->clearJournal();
        reinterpret_cast<void (*)(int32_t)>(dlsym(runtimeHandle, "simrt_setJournaling"))(0);
        table.resize(256);
        for (uint32_t i = 0; i < 256; ++i) table[i] = 255 - i;
        block.valueType = FG_VALUE_TYPE_UINT32;
        block.firstIndex = 0;
        block.count = 256;
        block.values = table.data();
    }
    void* runtimeHandle = nullptr;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_setParameterWithType_t set = nullptr;
    std::unique_ptr<AppletLibrary> wendap;
    std::unique_ptr<AppletSession> session;
    FgHostHandle* fg = nullptr;
    int32_t periodNative = 0;
    int32_t lutNative = 0;
    std::vector<uint32_t> table;
    ArrayBlock block{};
};

Bench& bench() {
    static Bench b;
    return b;
}

void WendapSetLinePeriode(benchmark::State& state) {
    auto& b = bench();
    const double values[2] = {200.0, 400.0};
    std::size_t i = 0;
    int32_t result = 0;
    for (auto _ : state) {
        result = (*b.session)->Fg_setParameterWithType(b.session->handle(), kLinePeriode, &values[i ^= 1], 0, 5);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the set failed");
}
BENCHMARK(WendapSetLinePeriode);

void RuntimeWriteExsyncPeriod(benchmark::State& state) {
    auto& b = bench();
    const double values[2] = {200.0, 400.0};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.set(b.fg, b.periodNative, &values[i ^= 1], 0, 5));
}
BENCHMARK(RuntimeWriteExsyncPeriod);

void WendapSetLutBlock(benchmark::State& state) {
    auto& b = bench();
    int32_t result = 0;
    for (auto _ : state) {
        result = (*b.session)->Fg_setParameterWithType(b.session->handle(), kLutValue, &b.block, 0, FG_VALUE_TYPE_BLOCK);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the set failed");
}
BENCHMARK(WendapSetLutBlock);

void RuntimeWriteLutBlock(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) benchmark::DoNotOptimize(b.set(b.fg, b.lutNative, &b.block, 0, FG_VALUE_TYPE_BLOCK));
}
BENCHMARK(RuntimeWriteLutBlock);

} // namespace

BENCHMARK_MAIN();
