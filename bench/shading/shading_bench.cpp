// Shading coefficients from two 8192 x 8192 reference images (an 8-bit
// one-sample pair and a 16-bit three-sample pair, mode mean) against one
// plain streaming pass that reads the same two images' bytes and writes
// them once; and the whole run through Ambrel's exports, with the reference
// images read from files and the two coefficient files written and loaded.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/statvfs.h>
#include <unistd.h>

#include "applet_library.h"
#include "imagert.h"
#include "qoro/area/shading.h"
#include "sim/hostrt5_control.h"

using namespace qoro::area;

namespace {

constexpr int kSide = 8192;

struct Pair {
    std::vector<uint8_t> black, gray;
    ShadingImage blackImage, grayImage;
};

// Images with some structure: a slow gradient with a fine pattern, the
// gray image brighter than the black one everywhere.
std::unique_ptr<Pair> makePair(int bits, int samples) {
    auto pair = std::make_unique<Pair>();
    const std::size_t count = std::size_t{kSide} * kSide * samples;
    const std::size_t bytes = count * (bits / 8);
    pair->black.resize(bytes);
    pair->gray.resize(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t fine = (static_cast<uint32_t>(i) * 2654435761u) >> 28;  // 0..15
        const uint32_t slow = static_cast<uint32_t>(i / (count / 64));          // 0..63
        if (bits == 8) {
            pair->black[i] = static_cast<uint8_t>(fine);
            pair->gray[i] = static_cast<uint8_t>(128 + slow + fine);
        } else {
            reinterpret_cast<uint16_t*>(pair->black.data())[i] = static_cast<uint16_t>(fine * 257);
            reinterpret_cast<uint16_t*>(pair->gray.data())[i] = static_cast<uint16_t>((128 + slow + fine) * 257);
        }
    }
    pair->blackImage = {pair->black.data(), kSide, kSide, bits, samples};
    pair->grayImage = {pair->gray.data(), kSide, kSide, bits, samples};
    return pair;
}

Pair& pairOf(int bits, int samples) {
    static std::unique_ptr<Pair> eight, sixteen;
    std::unique_ptr<Pair>& p = bits == 8 ? eight : sixteen;
    if (!p) p = makePair(bits, samples);
    return *p;
}

struct Tables {
    std::vector<uint16_t> offsets = std::vector<uint16_t>(kShadingEntries, 1);
    std::vector<uint16_t> gains = std::vector<uint16_t>(kShadingEntries, 1);
};

Tables& tables() {
    static Tables t;
    return t;
}

void computeCoefficients(benchmark::State& state, int bits, int samples) {
    Pair& pair = pairOf(bits, samples);
    Tables& t = tables();
    for (auto _ : state) {
        const double n = shadingNormalizationWithOffsets(pair.grayImage, pair.blackImage, kGainCorrectionMeanValue, 255.0,
                                                         2, t.offsets.data());
        fillShadingGains(pair.grayImage, pair.blackImage, n, 2, t.gains.data());
        benchmark::DoNotOptimize(t.gains.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(pair.black.size() + pair.gray.size()));
}

// The reference: every byte of both images read once and written once.
void streamImages(benchmark::State& state, int bits, int samples) {
    Pair& pair = pairOf(bits, samples);
    static std::vector<uint8_t> out;
    out.assign(pair.black.size(), 0);
    for (auto _ : state) {
        std::memcpy(out.data(), pair.black.data(), pair.black.size());
        benchmark::ClobberMemory();
        std::memcpy(out.data(), pair.gray.data(), pair.gray.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(pair.black.size() + pair.gray.size()));
}

void BM_Coefficients_8bit_1sample(benchmark::State& s) { computeCoefficients(s, 8, 1); }
void BM_Stream_8bit_1sample(benchmark::State& s) { streamImages(s, 8, 1); }
void BM_Coefficients_16bit_3samples(benchmark::State& s) { computeCoefficients(s, 16, 3); }
void BM_Stream_16bit_3samples(benchmark::State& s) { streamImages(s, 16, 3); }

BENCHMARK(BM_Coefficients_8bit_1sample)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Stream_8bit_1sample)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Coefficients_16bit_3samples)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Stream_16bit_3samples)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the whole run through the exports ----

struct Session {
    Session() {
        // The applet loads the runtime by name: load this instance first.
        if (!dlopen(QORO_HOSTRT_FULL, RTLD_NOW)) throw std::runtime_error(dlerror());
        control = std::make_unique<qoro::sim::RuntimeControl>();
        struct statvfs fs {};
        const bool inMemory = statvfs("/dev/shm", &fs) == 0 &&
                              static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize >= (uint64_t{4} << 30);
        std::string pattern = std::string(inMemory ? "/dev/shm" : "/tmp") + "/qoro_shading_bench_XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dir = pattern;
        setenv("TMPDIR", dir.c_str(), 1);
        library = std::make_unique<qoro::test::AppletLibrary>(QORO_AMBREL_APPLET);
        session = std::make_unique<qoro::test::AppletSession>(*library);
        auto journaling = reinterpret_cast<void (*)(int32_t)>(control->symbol("simrt_setJournaling"));
        if (journaling) journaling(0);
    }
    ~Session() {
        session.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& pixels, int bits, int samples) {
        const std::string path = dir + "/" + name;
        if (imageWriteFile(path.c_str(), pixels.data(), kSide, kSide, bits, samples) != 0)
            throw std::runtime_error("cannot write " + path);
        return path;
    }
    int32_t set(int32_t id, const void* v, int32_t type) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, v, 0, type);
    }

    std::unique_ptr<qoro::sim::RuntimeControl> control;
    std::string dir;
    std::unique_ptr<qoro::test::AppletLibrary> library;
    std::unique_ptr<qoro::test::AppletSession> session;
};

void fullRun(benchmark::State& state, int bits, int samples) {
    static Session s;
    Pair& pair = pairOf(bits, samples);
    const std::string black = s.write("black.tif", pair.black, bits, samples);
    const std::string gray = s.write("gray.tif", pair.gray, bits, samples);
    const int32_t mean = kGainCorrectionMeanValue, apply = 1;
    if (s.set(300103, black.c_str(), 6) != 0 || s.set(300101, gray.c_str(), 6) != 0 ||
        s.set(300106, &mean, 2) != 0)
        state.SkipWithError("parameters refused");
    for (auto _ : state) {
        if (s.set(300107, &apply, 2) != 0) state.SkipWithError("apply failed");
    }
    std::remove(black.c_str());
    std::remove(gray.c_str());
}

void BM_FullRun_8bit_1sample(benchmark::State& s) { fullRun(s, 8, 1); }
void BM_FullRun_16bit_3samples(benchmark::State& s) { fullRun(s, 16, 3); }

BENCHMARK(BM_FullRun_8bit_1sample)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullRun_16bit_3samples)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
