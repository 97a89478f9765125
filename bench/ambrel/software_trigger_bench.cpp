// A full queue of software trigger pulses sent through Ambrel's exports,
// against the same number of direct runtime writes of the pulse native.
// The applet waits 80 ns after each pulse on the monotonic clock; a ratio
// near 1 shows that this wait does not put the thread to sleep.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "started_applet.h"

using qoro::bench::StartedApplet;

namespace {

constexpr int32_t kPulses = 2040;
constexpr const char* kPulseNative = "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode";

// Ambrel in the software mode, running, with the queue on.
struct Started {
    Started() {
        auto& session = ambrel.session();
        if (session.setInt(300200, 4) != 0 || session.setInt(300201, 0) != 0 || session.setInt(300214, 1) != 0)
            throw std::runtime_error("cannot start the software trigger");
    }
    StartedApplet ambrel{QORO_AMBREL_APPLET};
    int32_t pulseNative = ambrel.nativeId(kPulseNative);
};

Started& started() {
    static Started s;
    return s;
}

void SoftwareTriggerThroughExports(benchmark::State& state) {
    auto& session = started().ambrel.session();
    for (auto _ : state)
        if (session.setInt(8800, kPulses) != 0) state.SkipWithError("software trigger refused");
    state.SetItemsProcessed(state.iterations() * kPulses);
}
BENCHMARK(SoftwareTriggerThroughExports);

void DirectRuntimeWrites(benchmark::State& state) {
    auto& s = started();
    const uint32_t pulse = 2;
    for (auto _ : state)
        for (int32_t i = 0; i < kPulses; ++i)
            benchmark::DoNotOptimize(s.ambrel.runtimeSet(s.pulseNative, &pulse, FG_VALUE_TYPE_UINT32));
    state.SetItemsProcessed(state.iterations() * kPulses);
}
BENCHMARK(DirectRuntimeWrites);

} // namespace

BENCHMARK_MAIN();
