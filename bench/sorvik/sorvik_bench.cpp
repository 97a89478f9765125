// Sorvik's start-up, a parameter set and its coefficient computation:
//   - Std_entry and Fg_FreeGrabber of one applet object (registry, native
//     ids, description tree, post-initialisation and defaults), goal 1 ms;
//   - a standard set that writes one native (FG_USEDVAL) through the
//     exports, against the runtime's own write of that native;
//   - FG_SHADING_APPLY_SETTINGS over an 8192 x 8192 pair of 8-bit
//     reference images with dead-pixel marking, against the same with
//     interpolation off (goal: at most 1.3 times).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagert.h"
#include "scratch_directory.h"
#include "started_applet.h"

using qoro::bench::StartedApplet;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kUseDval = 5025;
constexpr int32_t kShadingApplySettings = 300107;
constexpr int32_t kShadingBlackFileName = 300103;
constexpr int32_t kShadingGrayFileName = 300101;
constexpr int32_t kDeadPixelEnable = 300104;
constexpr int32_t kDeadPixelThreshold = 300105;
constexpr int kSide = 8192;

struct Bench {
    Bench() {
        // Black levels mostly dark with a few hot pixels, gray levels
        // mostly bright with a few dim ones.
        std::vector<uint8_t> black(static_cast<std::size_t>(kSide) * kSide), gray(black.size());
        for (std::size_t i = 0; i < black.size(); ++i) {
            black[i] = static_cast<uint8_t>(i % 997 == 0 ? 60 : i % 7);
            gray[i] = static_cast<uint8_t>(i % 1009 == 0 ? 90 : 250 - i % 5);
        }
        if (imageWriteFile(blackFile.c_str(), black.data(), kSide, kSide, 8, 1) != 0 ||
            imageWriteFile(grayFile.c_str(), gray.data(), kSide, kSide, 8, 1) != 0)
            throw std::runtime_error("cannot write the reference images");
    }

    qoro::bench::BenchRuntime& runtime = qoro::bench::runtime();  // before Sorvik, which loads it by name
    qoro::test::AppletLibrary library{QORO_SORVIK_APPLET};
    qoro::bench::ScratchDirectory dir{"/tmp", "qoro_sorvik_bench_"};
    std::string blackFile = dir.file("black.tif");
    std::string grayFile = dir.file("gray.tif");
};

Bench& bench() {
    static Bench b;
    return b;
}

void StartAndFree(benchmark::State& state) { qoro::bench::startAndFree(state, bench().library); }
BENCHMARK(StartAndFree)->Unit(benchmark::kMicrosecond);

// One started object for the set, apart from the reference images.
struct SetBench {
    StartedApplet sorvik{QORO_SORVIK_APPLET};
    int32_t dvalNative = sorvik.nativeId("Device1_Process0_Camera_DvalMode");
};

SetBench& setBench() {
    static SetBench b;
    return b;
}

void SorvikSetUseDval(benchmark::State& state) {
    auto& session = setBench().sorvik.session();
    for (auto _ : state) benchmark::DoNotOptimize(session.setInt(kUseDval, 1));
}
BENCHMARK(SorvikSetUseDval);

void RuntimeWriteDvalNative(benchmark::State& state) {
    auto& b = setBench();
    const int32_t value = 1;
    for (auto _ : state) benchmark::DoNotOptimize(b.sorvik.runtimeSet(b.dvalNative, &value, FG_VALUE_TYPE_UINT32));
}
BENCHMARK(RuntimeWriteDvalNative);

void Coefficients(benchmark::State& state) {
    Bench& b = bench();
    AppletSession session(b.library);
    if (!session.started()) {
        state.SkipWithError("Sorvik did not start");
        return;
    }
    auto set = [&](int32_t id, const void* value, int32_t type) {
        return session->Fg_setParameterWithType(session.handle(), id, value, 0, type);
    };
    const int32_t interpolation = static_cast<int32_t>(state.range(0));
    const int32_t threshold = 10;
    // A refused setting would time another computation than the one named.
    if (set(kShadingBlackFileName, b.blackFile.c_str(), FG_VALUE_TYPE_STRING) != 0 ||
        set(kShadingGrayFileName, b.grayFile.c_str(), FG_VALUE_TYPE_STRING) != 0 ||
        set(kDeadPixelEnable, &interpolation, FG_VALUE_TYPE_UINT32) != 0 ||
        set(kDeadPixelThreshold, &threshold, FG_VALUE_TYPE_UINT32) != 0) {
        state.SkipWithError("Sorvik refused the reference images or the marking");
        return;
    }
    const int32_t apply = 1;
    for (auto _ : state) {
        if (set(kShadingApplySettings, &apply, FG_VALUE_TYPE_UINT32) != 0) {
            state.SkipWithError("the computation failed");
            break;
        }
    }
}
BENCHMARK(Coefficients)->ArgName("marking")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
