// Shading coefficients from two 8192 x 8192 reference images (an 8-bit
// one-sample pair and a 16-bit three-sample pair, mode mean) against one
// plain streaming pass that reads the same two images' bytes and writes
// them once; and the whole run through Ambrel's exports, with the reference
// images read from files and the two coefficient files written and loaded.
#include <benchmark/benchmark.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagert.h"
#include "qoro/area/shading.h"
#include "scratch_directory.h"
#include "started_applet.h"

using namespace qoro::area;

namespace {

// Width and height alike, so an image has 67,108,864 pixels and one 16-bit three-sample image
// takes 402,653,184 bytes.
constexpr int kSide = 8192;

// The two image descriptors are built from the vectors' data pointers, so the vectors must not be
// resized once makePair has filled them in.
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
        // The product wraps modulo 2^32 and its top four bits are kept, which scatters
        // neighbouring samples: i = 0, 1, 2, 3 give 0, 9, 3, 13.
        const uint32_t fine = (static_cast<uint32_t>(i) * 2654435761u) >> 28;  // 0..15
        // The count divides evenly by 64, so the last sample gives 63 and never 64; each step
        // lasts 128 rows for either sample count.
        const uint32_t slow = static_cast<uint32_t>(i / (count / 64));          // 0..63
        if (bits == 8) {
            pair->black[i] = static_cast<uint8_t>(fine);
            // The largest value is 128 + 63 + 15 = 206, which fits a byte, and gray minus black is
            // 128 + slow, so it never falls below 128.
            pair->gray[i] = static_cast<uint8_t>(128 + slow + fine);
        } else {
            // A factor of 257 stretches the 8-bit range to 16 bits (255 becomes 65535); the
            // largest gray value here is 206 * 257 = 52942.
            reinterpret_cast<uint16_t*>(pair->black.data())[i] = static_cast<uint16_t>(fine * 257);
            reinterpret_cast<uint16_t*>(pair->gray.data())[i] = static_cast<uint16_t>((128 + slow + fine) * 257);
        }
    }
    pair->blackImage = {pair->black.data(), kSide, kSide, bits, samples};
    pair->grayImage = {pair->gray.data(), kSide, kSide, bits, samples};
    return pair;
}

// Builds a pair on first use and keeps it until the program ends. Only the bit depth selects the
// pair, so each depth must keep to one sample count, as the callers do with 8/1 and 16/3.
Pair& pairOf(int bits, int samples) {
    static std::unique_ptr<Pair> eight, sixteen;
    std::unique_ptr<Pair>& p = bits == 8 ? eight : sixteen;
    if (!p) p = makePair(bits, samples);
    return *p;
}

// Both tables are allocated and filled before the timed loop and reused by later runs, so no round
// pays for their allocation.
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
        // This call comes first because the gain computation below needs the normalisation value
        // it returns.
        const double n = shadingNormalizationWithOffsets(pair.grayImage, pair.blackImage, kGainCorrectionMeanValue, 255.0,
                                                         2, t.offsets.data());
        fillShadingGains(pair.grayImage, pair.blackImage, n, 2, t.gains.data());
        benchmark::DoNotOptimize(t.gains.data());
        benchmark::ClobberMemory();
    }
    // Counts the input bytes of both images, not the tables, by the same formula as streamImages,
    // so the two reported rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(pair.black.size() + pair.gray.size()));
}

// The reference: every byte of both images read once and written once.
void streamImages(benchmark::State& state, int bits, int samples) {
    Pair& pair = pairOf(bits, samples);
    static std::vector<uint8_t> out;
    // Sizes the buffer for one image, as black and gray are equally large, and touches its memory
    // before timing starts.
    out.assign(pair.black.size(), 0);
    for (auto _ : state) {
        std::memcpy(out.data(), pair.black.data(), pair.black.size());
        // Both copies land in the same buffer; without the clobber after this one, the compiler
        // could drop it as overwritten by the next.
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

// The scratch directory in memory where it has room for the images and the
// coefficient files, else below /tmp.
std::string scratchBase() {
    // The struct keyword is required because a function of the same name hides the type.
    struct statvfs fs {};
    // Free blocks times fragment size must reach 4 GiB, for example 1,048,576 blocks of 4096
    // bytes. The 64-bit operands keep the product and the shift from overflowing, and a failed
    // query selects /tmp.
    const bool inMemory =
        statvfs("/dev/shm", &fs) == 0 && static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize >= (uint64_t{4} << 30);
    return inMemory ? "/dev/shm" : "/tmp";
}

struct Session {
    std::string write(const char* name, const std::vector<uint8_t>& pixels, int bits, int samples) {
        const std::string path = dir.file(name);
        if (imageWriteFile(path.c_str(), pixels.data(), kSide, kSide, bits, samples) != 0)
            throw std::runtime_error("cannot write " + path);
        return path;
    }

    // Declared before the applet so that TMPDIR is already set when the library loads, and so that
    // the applet is destroyed before the directory is removed.
    qoro::bench::ScratchDirectory dir{scratchBase(), "qoro_shading_bench_"};
    qoro::bench::StartedApplet ambrel{QORO_AMBREL_APPLET};
};

void fullRun(benchmark::State& state, int bits, int samples) {
    static Session s;
    Pair& pair = pairOf(bits, samples);
    const std::string black = s.write("black.tif", pair.black, bits, samples);
    const std::string gray = s.write("gray.tif", pair.gray, bits, samples);
    const int32_t mean = kGainCorrectionMeanValue, apply = 1;
    // After a refusal the timed loop below runs no rounds, and control still reaches the removal
    // of the image files.
    if (s.ambrel.set(300103, black.c_str(), FG_VALUE_TYPE_STRING) != 0 ||
        s.ambrel.set(300101, gray.c_str(), FG_VALUE_TYPE_STRING) != 0 ||
        s.ambrel.set(300106, &mean, FG_VALUE_TYPE_UINT32) != 0)
        state.SkipWithError("parameters refused");
    for (auto _ : state) {
        if (s.ambrel.set(300107, &apply, FG_VALUE_TYPE_UINT32) != 0) state.SkipWithError("apply failed");
    }
    // The session is static, so its directory lasts until the program ends; removing the images
    // here frees up to 805,306,368 bytes of pixels before the next run.
    std::remove(black.c_str());
    std::remove(gray.c_str());
}

void BM_FullRun_8bit_1sample(benchmark::State& s) { fullRun(s, 8, 1); }
void BM_FullRun_16bit_3samples(benchmark::State& s) { fullRun(s, 16, 3); }

// A fixed count keeps the library from calling fullRun repeatedly to find one, which would write
// both images again each time.
BENCHMARK(BM_FullRun_8bit_1sample)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullRun_16bit_3samples)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
