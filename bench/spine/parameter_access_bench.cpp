// Speed of the parameter front ends through the exports, against a direct
// call of the runtime's own function, and of the name lookups; and of a
// whole start-up and release of Ambrel.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

// The runtime is loaded by path first, so the applets' load by name finds
// this instance whatever the loader's search path holds.
struct Runtime {
    Runtime() {
        handle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!handle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        set = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(handle, "Fg_setParameterWithType"));
        get = reinterpret_cast<Fg_getParameterWithType_t>(dlsym(handle, "Fg_getParameterWithType"));
        journaling = reinterpret_cast<void (*)(int32_t)>(dlsym(handle, "simrt_setJournaling"));
    }
    void quiet() {
        if (journaling) journaling(0);
    }
    void* handle;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    Fg_setParameterWithType_t set;
    Fg_getParameterWithType_t get;
    void (*journaling)(int32_t);
};

Runtime& runtime() {
    static Runtime r;
    return r;
}

const AppletLibrary& probe() {
    runtime();
    static AppletLibrary library(QORO_PROBE_APPLET);
    return library;
}

// The probe applet started once, with the host handle the runtime gave it.
struct Started {
    Started() : session(probe()) {
        if (!session.started()) throw std::runtime_error("probe applet did not start");
        for (std::size_t i = 0; i < runtime().control->journalSize(); ++i)
            if (runtime().control->journalEntry(i)->fgHandle)
                fg = static_cast<FgHostHandle*>(runtime().control->journalEntry(i)->fgHandle);
        widthNative = runtime().control->nativeId("Device1_Process0_Probe_Width");
        runtime().quiet();
    }
    AppletSession session;
    FgHostHandle* fg = nullptr;
    int32_t widthNative = 0;
};

Started& started() {
    static Started s;
    return s;
}

void SetThroughExports(benchmark::State& state) {
    auto& s = started();
    int32_t value = 512;
    for (auto _ : state) benchmark::DoNotOptimize(s.session.setInt(100, value));
}
BENCHMARK(SetThroughExports);

void SetRuntimeDirectly(benchmark::State& state) {
    auto& s = started();
    int32_t value = 512;
    for (auto _ : state) benchmark::DoNotOptimize(runtime().set(s.fg, s.widthNative, &value, 0, 2));
}
BENCHMARK(SetRuntimeDirectly);

void GetThroughExports(benchmark::State& state) {
    auto& s = started();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.session.getInt(100, value));
}
BENCHMARK(GetThroughExports);

void GetNativeThroughExports(benchmark::State& state) {
    auto& s = started();
    int32_t value = 0;
    const int32_t id = 2000000 + s.widthNative;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.session->Fg_getParameterWithType(s.session.handle(), id, &value, 0, 2));
}
BENCHMARK(GetNativeThroughExports);

void GetRuntimeDirectly(benchmark::State& state) {
    auto& s = started();
    int32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(runtime().get(s.fg, s.widthNative, &value, 0, 2));
}
BENCHMARK(GetRuntimeDirectly);

void IdByName(benchmark::State& state) {
    auto& s = started();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.session->Fg_getParameterIdByName(s.session.handle(), "FG_SYSTEMMONITOR_FPGA_DNA"));
}
BENCHMARK(IdByName);

void NameByIndex(benchmark::State& state) {
    auto& s = started();
    for (auto _ : state) benchmark::DoNotOptimize(s.session->Fg_getParameterName(s.session.handle(), 5));
}
BENCHMARK(NameByIndex);

void EventMaskByName(benchmark::State& state) {
    auto& s = started();
    for (auto _ : state) benchmark::DoNotOptimize(s.session->Fg_getEventMask(s.session.handle(), "FG_OVERFLOW_CAM0"));
}
BENCHMARK(EventMaskByName);

void AmbrelStartAndFree(benchmark::State& state) {
    runtime().quiet();
    static AppletLibrary ambrel(QORO_AMBREL_APPLET);
    for (auto _ : state) {
        AppletSession session(ambrel);
        if (!session.started()) {
            state.SkipWithError("Ambrel did not start");
            break;
        }
    }
}
BENCHMARK(AmbrelStartAndFree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
