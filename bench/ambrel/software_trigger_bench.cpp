// A full queue of software trigger pulses sent through Ambrel's exports,
// against the same number of direct runtime writes of the pulse native.
// The applet waits 80 ns after each pulse on the monotonic clock; a ratio
// near 1 shows that this wait does not put the thread to sleep.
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

constexpr int32_t kPulses = 2040;
constexpr const char* kPulseNative = "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode";

// The runtime is loaded by path first, so the applet's load by name finds
// this instance.
struct Runtime {
    Runtime() {
        handle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!handle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        set = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(handle, "Fg_setParameterWithType"));
        journaling = reinterpret_cast<void (*)(int32_t)>(dlsym(handle, "simrt_setJournaling"));
        if (!set || !journaling) throw std::runtime_error("runtime lacks a function");
    }
    void* handle;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_setParameterWithType_t set;
    void (*journaling)(int32_t);
};

Runtime& runtime() {
    static Runtime r;
    return r;
}

const AppletLibrary& ambrel() {
    runtime();
    static AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

// Ambrel in the software mode, running, with the queue on.
struct Started {
    Started() : session(ambrel()) {
        if (!session.started()) throw std::runtime_error("Ambrel did not start");
        for (std::size_t i = 0; i < runtime().control->journalSize(); ++i)
            if (runtime().control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(runtime().control->journalEntry(i)->fgHandle);
        pulseNative = runtime().control->nativeId(kPulseNative);
        if (session.setInt(300200, 4) != 0 || session.setInt(300201, 0) != 0 || session.setInt(300214, 1) != 0)
            throw std::runtime_error("cannot start the software trigger");
        runtime().journaling(0);
    }
    AppletSession session;
    FgHostHandle* fg = nullptr;
    int32_t pulseNative = 0;
};

Started& started() {
    static Started s;
    return s;
}

void SoftwareTriggerThroughExports(benchmark::State& state) {
    auto& s = started();
    for (auto _ : state)
        if (s.session.setInt(8800, kPulses) != 0) state.SkipWithError("software trigger refused");
    state.SetItemsProcessed(state.iterations() * kPulses);
}
BENCHMARK(SoftwareTriggerThroughExports);

void DirectRuntimeWrites(benchmark::State& state) {
    auto& s = started();
    const uint32_t pulse = 2;
    for (auto _ : state)
        for (int32_t i = 0; i < kPulses; ++i)
            benchmark::DoNotOptimize(runtime().set(s.fg, s.pulseNative, &pulse, 0, FG_VALUE_TYPE_UINT32));
    state.SetItemsProcessed(state.iterations() * kPulses);
}
BENCHMARK(DirectRuntimeWrites);

} // namespace

BENCHMARK_MAIN();
