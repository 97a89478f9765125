// Sorvik's start-up and its coefficient computation:
//   - Std_entry and Fg_FreeGrabber of one applet object (registry, native
//     ids, description tree, post-initialisation and defaults), goal 1 ms;
//   - FG_SHADING_APPLY_SETTINGS over an 8192 x 8192 pair of 8-bit
//     reference images with dead-pixel marking, against the same with
//     interpolation off (goal: at most 1.3 times).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "applet_library.h"
#include "imagert.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

constexpr int32_t kShadingApplySettings = 300107;
constexpr int32_t kShadingBlackFileName = 300103;
constexpr int32_t kShadingGrayFileName = 300101;
constexpr int32_t kDeadPixelEnable = 300104;
constexpr int32_t kDeadPixelThreshold = 300105;
constexpr int kSide = 8192;

struct Bench {
    Bench() {
        runtimeHandle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
        if (!runtimeHandle) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        control->reset();
        reinterpret_cast<void (*)(int32_t)>(dlsym(runtimeHandle, "simrt_setJournaling"))(0);
        library = std::make_unique<AppletLibrary>(QORO_SORVIK_APPLET);

        char pattern[] = "/tmp/qoro_sorvik_bench_XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        dir = pattern;
        setenv("TMPDIR", dir.c_str(), 1);
        // Black levels mostly dark with a few hot pixels, gray levels
        // mostly bright with a few dim ones.
        std::vector<uint8_t> black(static_cast<std::size_t>(kSide) * kSide), gray(black.size());
        for (std::size_t i = 0; i < black.size(); ++i) {
            black[i] = static_cast<uint8_t>(i % 997 == 0 ? 60 : i % 7);
            gray[i] = static_cast<uint8_t>(i % 1009 == 0 ? 90 : 250 - i % 5);
        }
        blackFile = dir + "/black.tif";
        grayFile = dir + "/gray.tif";
        if (imageWriteFile(blackFile.c_str(), black.data(), kSide, kSide, 8, 1) != 0 ||
            imageWriteFile(grayFile.c_str(), gray.data(), kSide, kSide, 8, 1) != 0)
            throw std::runtime_error("cannot write the reference images");
    }
    ~Bench() { std::system(("rm -rf '" + dir + "'").c_str()); }

    void* runtimeHandle = nullptr;
    std::unique_ptr<qoro::sim::RuntimeControl> control;
    std::unique_ptr<AppletLibrary> library;
    std::string dir, blackFile, grayFile;
};

Bench& bench() {
    static Bench b;
    return b;
}

void StartAndFree(benchmark::State& state) {
    Bench& b = bench();
    static char board[8];
    for (auto _ : state) {
        int32_t error = -1;
        FgApplet* applet = (*b.library)->Std_entry(board, &error, 0);
        if (!applet || error != 0) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        (*b.library)->Fg_FreeGrabber(&applet);
    }
}
BENCHMARK(StartAndFree)->Unit(benchmark::kMicrosecond);

void Coefficients(benchmark::State& state) {
    Bench& b = bench();
    AppletSession session(*b.library);
    if (!session.started()) {
        state.SkipWithError("Sorvik did not start");
        return;
    }
    auto set = [&](int32_t id, const void* value, int32_t type) {
        return session->Fg_setParameterWithType(session.handle(), id, value, 0, type);
    };
    const int32_t interpolation = static_cast<int32_t>(state.range(0));
    const int32_t threshold = 10;
    set(kShadingBlackFileName, b.blackFile.c_str(), FG_VALUE_TYPE_STRING);
    set(kShadingGrayFileName, b.grayFile.c_str(), FG_VALUE_TYPE_STRING);
    set(kDeadPixelEnable, &interpolation, FG_VALUE_TYPE_UINT32);
    set(kDeadPixelThreshold, &threshold, FG_VALUE_TYPE_UINT32);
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
