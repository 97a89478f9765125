// The shading kernel, specialised by sample type and samples per pixel,
// against the computation written plainly per pixel, for every pairing of
// image formats, both Bayer parities of the row and a black image smaller
// than the gray one (so both the inside and the outside of it are met).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "qoro/area/bayer_white_balance.h"
#include "qoro/area/shading.h"

using namespace qoro::area;

namespace {

// Compares the shading kernel's normalisation values, offset table and gain table with a slow
// per-pixel calculation over random images. An Image holds the bytes and the view the kernel
// reads; its accessors give the reference side, from raw sample to Bayer-selected sample to a
// value from 0 to 1. The main test takes the black level from the gray one, derives maximum and
// mean, and uses that mean to check the gains. Both tables are shared between the format pairings
// and overwritten by each. The gain formula itself is checked separately with fixed numbers.
struct Image {
    std::vector<uint8_t> bytes;
    ShadingImage view;

    // Samples of a pixel lie side by side, and the index counts samples, not bytes. In a 37 pixel
    // wide image with three samples, sample 1 at (2, 1) is (37 + 2) * 3 + 1 = 118.
    uint32_t sample(int x, int y, int s) const {
        const std::size_t at = (static_cast<std::size_t>(y) * view.width + x) * view.samplesPerPixel + s;
        return view.bitsPerSample == 8 ? bytes[at] : reinterpret_cast<const uint16_t*>(bytes.data())[at];
    }
    // The sample the computation takes at (x, y).
    uint32_t picked(int x, int y, int pattern) const {
        return sample(x, y, view.samplesPerPixel == 1 ? 0 : BayerWhiteBalance::bayerColorIndex(x, y, pattern));
    }
    // Scaling by the full range of the depth lets 8 and 16 bit images be subtracted from each
    // other.
    double normalised(int x, int y, int pattern) const {
        return picked(x, y, pattern) / (view.bitsPerSample == 8 ? 255.0 : 65535.0);
    }
};

// Levels are given in 16 bits for both depths; an 8 bit image keeps the high byte, so 20000
// becomes 78 and 65535 becomes 255.
Image makeImage(std::mt19937& random, int width, int height, int bits, int samples, uint32_t low, uint32_t high) {
    Image image;
    const std::size_t count = static_cast<std::size_t>(width) * height * samples;
    image.bytes.resize(count * (bits / 8));
    std::uniform_int_distribution<uint32_t> level(low, high);
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t v = level(random);
        if (bits == 8)
            image.bytes[i] = static_cast<uint8_t>(v >> 8);
        else
            reinterpret_cast<uint16_t*>(image.bytes.data())[i] = static_cast<uint16_t>(v);
    }
    // The view points into the vector's own storage, so the bytes must not be resized after this,
    // and a copied Image would still point at the bytes of its source.
    image.view = {image.bytes.data(), width, height, bits, samples};
    return image;
}

struct Tables {
    std::vector<uint16_t> offsets = std::vector<uint16_t>(kShadingEntries);
    std::vector<uint16_t> gains = std::vector<uint16_t>(kShadingEntries);
};

Tables& tables() {
    static Tables t;
    return t;
}

TEST(ShadingKernel, MatchesThePlainComputationForEveryFormat) {
    std::mt19937 random(7);
    const int formats[4][2] = {{8, 1}, {8, 3}, {16, 1}, {16, 3}};
    for (const auto& g : formats) {
        for (const auto& k : formats) {
            const std::string what = "gray " + std::to_string(g[0]) + "x" + std::to_string(g[1]) + ", black " +
                                     std::to_string(k[0]) + "x" + std::to_string(k[1]);
            // 8 and 16 are multiples of 4, so this is the black image's sample count: pattern 1 or
            // 3.
            const int pattern = (g[0] + k[1]) % 4;
            // The black image narrower and shorter, or wider and taller.
            const bool smallBlack = g[1] == k[1];
            const int bw = smallBlack ? 30 : 41, bh = smallBlack ? 19 : 26;
            // The gray and black ranges overlap between 20000 and 30000, so some differences can
            // be negative.
            const Image gray = makeImage(random, 37, 23, g[0], g[1], 20000, 65535);
            const Image black = makeImage(random, bw, bh, k[0], k[1], 0, 30000);
            auto inBlack = [&](int x, int y) { return x < bw && y < bh; };
            auto difference = [&](int x, int y) {
                const double d = gray.normalised(x, y, pattern);
                return inBlack(x, y) ? d - black.normalised(x, y, pattern) : d;
            };
            double max = 0.0, sum = 0.0;
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 37; ++x) {
                    const double d = difference(x, y);
                    max = d > max ? d : max;
                    // The mean is compared exactly, and floating-point sums depend on their order,
                    // so the pixels are added row by row.
                    sum += d;
                }
            EXPECT_EQ(shadingNormalization(gray.view, black.view, kGainCorrectionMaxValue, 0, pattern), max) << what;
            const double mean = sum / (37.0 * 23.0);
            EXPECT_EQ(shadingNormalization(gray.view, black.view, kGainCorrectionMeanValue, 0, pattern), mean) << what;
            EXPECT_EQ(shadingNormalization(gray.view, black.view, kGainCorrectionMaxRange, 0, pattern), 1.0);
            // The custom value is a level out of 255: 51 / 255 = 0.2.
            EXPECT_EQ(shadingNormalization(gray.view, black.view, kGainCorrectionCustomValue, 51, pattern), 0.2);

            Tables& t = tables();
            // The offsets alone, and filled by the statistics pass.
            for (bool withStatistics : {false, true}) {
                // The second round starts from offsets overwritten with 0xABCD, so an entry the
                // statistics pass left out would show.
                if (withStatistics)
                    EXPECT_EQ(shadingNormalizationWithOffsets(gray.view, black.view, kGainCorrectionMeanValue, 0, pattern,
                                                              t.offsets.data()),
                              mean);
                else
                    fillShadingOffsets(black.view, pattern, t.offsets.data());
                fillShadingGains(gray.view, black.view, mean, pattern, t.gains.data());
                int mismatches = 0;
                // 42 by 27 reaches one pixel past the larger black image, 41 by 26, so the edges
                // of both images are crossed. After five mismatches the current row is finished
                // and the rest skipped.
                for (int y = 0; y < 27 && mismatches < 5; ++y)
                    for (int x = 0; x < 42; ++x) {
                        const std::size_t at = static_cast<std::size_t>(y) * kShadingSide + x;
                        const uint32_t level = inBlack(x, y) ? black.picked(x, y, pattern) : 0;
                        // Offsets are on the 16 bit scale, so an 8 bit level of 255 becomes 65280.
                        const uint32_t offset = k[0] == 8 ? level * 256 : level;
                        const uint32_t gain = (x < 37 && y < 23) ? shadingGainEntry(mean, difference(x, y)) : 4096;
                        if (t.offsets[at] != offset || t.gains[at] != gain) ++mismatches;
                        EXPECT_EQ(t.offsets[at], offset) << what << " at " << x << "," << y;
                        EXPECT_EQ(t.gains[at], gain) << what << " at " << x << "," << y;
                    }
                // The last entry lies far outside both images and must still be neutral, offset 0
                // and gain 4096.
                EXPECT_EQ(t.offsets[kShadingEntries - 1], 0);
                EXPECT_EQ(t.gains[kShadingEntries - 1], 4096);
                std::fill(t.offsets.begin(), t.offsets.end(), 0xABCD);
            }
        }
    }
}

TEST(ShadingKernel, GainEntries) {
    const double inf = std::numeric_limits<double>::infinity();
    // An entry is n / d * 4096, rounded and clamped: 1.0 / 0.2 gives 20480. A negative or
    // undefined quotient gives 65535, but 1.0 / -inf is negative zero and gives 0.
    const struct {
        double n, d;
        uint16_t entry;
    } cases[] = {
        {1.0, 0.2, 20480}, {1.0, 1.0, 4096}, {0.0, 0.0, 65535},  {1.0, 0.0, 65535},
        {1.0, -0.2, 65535}, {1.0, -inf, 0},  {1e-9, 1.0, 0},     {16.0, 1.0, 65535},
        {65535.4 / 4096, 1.0, 65535}, {1.0, inf, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(shadingGainEntry(c.n, c.d), c.entry) << c.n << " / " << c.d;
}

} // namespace
