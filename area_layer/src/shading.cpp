#include "qoro/area/shading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "imagert.h"
#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/framework/temp_file.h"
#include "qoro/platform/platform.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the coefficient files hold the tables' little-endian bytes as they lie in memory");

namespace qoro::area {

// ---- the computation ----
//
// The loops are specialised on the sample type and the samples per pixel of
// both images; the sample of a pixel is chosen per row from two channel
// indices (even and odd column). Sample levels are normalised through
// per-level tables built with the same division as a per-pixel one, so the
// results are exact. Everything runs in the caller's thread.

namespace {

// The two channels of a row: the sample taken at even and at odd columns.
struct RowChannels {
    uint32_t even;
    uint32_t odd;
};

RowChannels channelsOf(int samplesPerPixel, std::size_t row, int32_t pattern) {
    if (samplesPerPixel == 1) return {0, 0};
    return {static_cast<uint32_t>(BayerWhiteBalance::bayerColorIndex(0, static_cast<uint32_t>(row), pattern)),
            static_cast<uint32_t>(BayerWhiteBalance::bayerColorIndex(1, static_cast<uint32_t>(row), pattern))};
}

template <class T, int Samples>
struct Plane {
    const T* base;
    std::size_t width;
    std::size_t height;

    explicit Plane(const ShadingImage& image)
        : base(static_cast<const T*>(image.pixels)),
          width(image.present() ? static_cast<std::size_t>(image.width) : 0),
          height(image.present() ? static_cast<std::size_t>(image.height) : 0) {}

    const T* row(std::size_t i) const { return base + i * width * Samples; }
    static T at(const T* row, std::size_t j, RowChannels c) {
        if constexpr (Samples == 1)
            return row[j];
        else
            return row[j * Samples + ((j & 1) ? c.odd : c.even)];
    }
};

// level / (2^bits - 1) for every level of a sample type.
template <class T>
struct LevelScale {
    static constexpr std::size_t kLevels = std::size_t{1} << (8 * sizeof(T));
    std::unique_ptr<double[]> value;

    LevelScale() : value(new (std::nothrow) double[kLevels]) {
        if (!value) throw static_cast<int>(FG_SHADING_ALLOCATION);
        const double max = static_cast<double>(kLevels - 1);
        for (std::size_t level = 0; level < kLevels; ++level)
            value[level] = static_cast<double>(level) / max;
    }
    double operator[](T level) const { return value[level]; }
};

// Visits the gray image's pixels (j, i) for i < rows and j < columns in row
// order: inside(row i, column j, gray level, black level) where the black
// image lies, outside(i, j, gray level) elsewhere.
template <class G, int GS, class K, int KS, class Inside, class Outside>
void visitGray(const ShadingImage& gray, const ShadingImage& black, int32_t pattern,
               std::size_t rows, std::size_t columns, Inside&& inside, Outside&& outside) {
    const Plane<G, GS> g(gray);
    const Plane<K, KS> k(black);
    for (std::size_t i = 0; i < rows; ++i) {
        const G* gRow = g.row(i);
        const RowChannels gc = channelsOf(GS, i, pattern);
        std::size_t j = 0;
        if (i < k.height) {
            const K* kRow = k.row(i);
            const RowChannels kc = channelsOf(KS, i, pattern);
            const std::size_t inBlack = std::min(columns, k.width);
            for (; j < inBlack; ++j) inside(i, j, Plane<G, GS>::at(gRow, j, gc), Plane<K, KS>::at(kRow, j, kc));
        }
        for (; j < columns; ++j) outside(i, j, Plane<G, GS>::at(gRow, j, gc));
    }
}

// Calls f.template run<G, GS, K, KS>() for the formats of the two images
// (an absent black image runs as 8-bit one-sample without pixels).
template <class F>
auto byFormats(const ShadingImage& gray, const ShadingImage& black, F&& f) {
    auto withBlack = [&](auto gType, auto gSamples) {
        using G = decltype(gType);
        constexpr int GS = decltype(gSamples)::value;
        const bool wide = black.present() && black.bitsPerSample == 16;
        const bool three = black.present() && black.samplesPerPixel == 3;
        if (wide)
            return three ? f.template run<G, GS, uint16_t, 3>() : f.template run<G, GS, uint16_t, 1>();
        return three ? f.template run<G, GS, uint8_t, 3>() : f.template run<G, GS, uint8_t, 1>();
    };
    using One = std::integral_constant<int, 1>;
    using Three = std::integral_constant<int, 3>;
    if (gray.bitsPerSample == 16)
        return gray.samplesPerPixel == 3 ? withBlack(uint16_t{}, Three{}) : withBlack(uint16_t{}, One{});
    return gray.samplesPerPixel == 3 ? withBlack(uint8_t{}, Three{}) : withBlack(uint8_t{}, One{});
}

// The offset of a black level: 8-bit levels become 8.8 fixed point; a
// 16-bit level is its own offset (s x 256 / 256 + 0.5, truncated).
template <class T>
uint16_t offsetOf(T level) {
    return sizeof(T) == 1 ? static_cast<uint16_t>(level << 8) : static_cast<uint16_t>(level);
}

// One row's share of the statistics, folded into acc in column order; the
// first offsetColumns black samples also give their offsets (the black image
// is read once for both). The accumulator stays a local of this loop.
// Kept out of line: inlined into the large pass, the accumulator lost its
// register.
template <class G, int GS, class K, int KS, bool Mean>
[[gnu::noinline]] double foldRow(double acc, const G* gRow, RowChannels gc, const K* kRow, RowChannels kc,
                                 std::size_t inBlack, std::size_t width, const LevelScale<G>& gScale,
                                 const LevelScale<K>& kScale, uint16_t* offsetRow, std::size_t offsetColumns) {
    auto fold = [&acc](double d) {
        if constexpr (Mean)
            acc += d;
        else
            acc = d > acc ? d : acc;
    };
    std::size_t j = 0;
    for (; j < offsetColumns; ++j) {
        const K k = Plane<K, KS>::at(kRow, j, kc);
        offsetRow[j] = offsetOf(k);
        fold(gScale[Plane<G, GS>::at(gRow, j, gc)] - kScale[k]);
    }
    for (; j < inBlack; ++j)
        fold(gScale[Plane<G, GS>::at(gRow, j, gc)] - kScale[Plane<K, KS>::at(kRow, j, kc)]);
    for (; j < width; ++j) fold(gScale[Plane<G, GS>::at(gRow, j, gc)]);
    return acc;
}

struct NormalizationPass {
    const ShadingImage& gray;
    const ShadingImage& black;
    int32_t mode;
    int32_t pattern;
    uint16_t* offsets;  // null, or the table that takes the offsets met

    template <class G, int GS, class K, int KS>
    double run() const {
        const LevelScale<G> gScale;
        const LevelScale<K> kScale;
        const Plane<G, GS> g(gray);
        const Plane<K, KS> k(black);
        const bool mean = mode == kGainCorrectionMeanValue;
        // The maximum starts from 0; the mean is one double summed in row
        // order, since a reordered sum moves entries that sit on a rounding
        // tie.
        double acc = 0.0;
        for (std::size_t i = 0; i < g.height; ++i) {
            const bool inBlackRows = i < k.height;
            const K* kRow = inBlackRows ? k.row(i) : nullptr;
            const std::size_t inBlack = inBlackRows ? std::min(g.width, k.width) : 0;
            uint16_t* offsetRow = offsets && i < kShadingSide ? offsets + i * kShadingSide : nullptr;
            const std::size_t offsetColumns = offsetRow ? std::min(inBlack, kShadingSide) : 0;
            const RowChannels gc = channelsOf(GS, i, pattern);
            const RowChannels kc = channelsOf(KS, i, pattern);
            acc = mean ? foldRow<G, GS, K, KS, true>(acc, g.row(i), gc, kRow, kc, inBlack, g.width, gScale,
                                                     kScale, offsetRow, offsetColumns)
                       : foldRow<G, GS, K, KS, false>(acc, g.row(i), gc, kRow, kc, inBlack, g.width, gScale,
                                                      kScale, offsetRow, offsetColumns);
        }
        return mean ? acc / (static_cast<double>(gray.width) * static_cast<double>(gray.height)) : acc;
    }
};

struct GainPass {
    const ShadingImage& gray;
    const ShadingImage& black;
    double normalization;
    int32_t pattern;
    uint16_t* gains;

    template <class G, int GS, class K, int KS>
    int run() const {
        const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(gray.height), kShadingSide);
        const std::size_t columns = std::min<std::size_t>(static_cast<std::size_t>(gray.width), kShadingSide);
        const double n = normalization;
        if constexpr (sizeof(G) == 1 && sizeof(K) == 1) {
            // Both 8-bit: every (gray, black) level pair has one gain. Black
            // level 0 stands for "no black term" (x - 0.0 is x).
            std::unique_ptr<uint16_t[]> memo(new (std::nothrow) uint16_t[256 * 256]);
            if (!memo) throw static_cast<int>(FG_SHADING_ALLOCATION);
            const LevelScale<uint8_t> scale;
            for (unsigned g = 0; g < 256; ++g)
                for (unsigned k = 0; k < 256; ++k)
                    memo[g * 256 + k] = shadingGainEntry(
                        n, scale[static_cast<uint8_t>(g)] - scale[static_cast<uint8_t>(k)]);
            const uint16_t* m = memo.get();
            visitGray<G, GS, K, KS>(
                gray, black, pattern, rows, columns,
                [&](std::size_t i, std::size_t j, G g, K k) { gains[i * kShadingSide + j] = m[g * 256u + k]; },
                [&](std::size_t i, std::size_t j, G g) { gains[i * kShadingSide + j] = m[g * 256u]; });
        } else {
            const LevelScale<G> gScale;
            const LevelScale<K> kScale;
            visitGray<G, GS, K, KS>(
                gray, black, pattern, rows, columns,
                [&](std::size_t i, std::size_t j, G g, K k) {
                    gains[i * kShadingSide + j] = shadingGainEntry(n, gScale[g] - kScale[k]);
                },
                [&](std::size_t i, std::size_t j, G g) {
                    gains[i * kShadingSide + j] = shadingGainEntry(n, gScale[g]);
                });
        }
        // Entries outside the image keep the neutral gain.
        for (std::size_t i = 0; i < kShadingSide; ++i) {
            uint16_t* row = gains + i * kShadingSide;
            std::fill(row + (i < rows ? columns : 0), row + kShadingSide, kNeutralGain);
        }
        return 0;
    }
};

// Fills the offset table, except the entries of the first skipRows rows
// and skipColumns columns, which the statistics pass filled already.
template <class T, int Samples>
void offsetsOf(const ShadingImage& black, int32_t pattern, uint16_t* offsets, std::size_t skipRows,
               std::size_t skipColumns) {
    const Plane<T, Samples> k(black);
    const std::size_t rows = std::min(k.height, kShadingSide);
    const std::size_t columns = std::min(k.width, kShadingSide);
    for (std::size_t i = 0; i < kShadingSide; ++i) {
        uint16_t* out = offsets + i * kShadingSide;
        std::size_t j = i < skipRows ? skipColumns : 0;
        if (i < rows) {
            const T* row = k.row(i);
            const RowChannels c = channelsOf(Samples, i, pattern);
            for (; j < columns; ++j) out[j] = offsetOf(Plane<T, Samples>::at(row, j, c));
        }
        std::fill(out + j, out + kShadingSide, kNeutralOffset);
    }
}

void fillOffsetsSkipping(const ShadingImage& black, int32_t pattern, uint16_t* offsets, std::size_t skipRows,
                         std::size_t skipColumns) {
    if (!black.present()) {
        std::fill(offsets, offsets + kShadingEntries, kNeutralOffset);
        return;
    }
    if (black.bitsPerSample == 16)
        black.samplesPerPixel == 3 ? offsetsOf<uint16_t, 3>(black, pattern, offsets, skipRows, skipColumns)
                                   : offsetsOf<uint16_t, 1>(black, pattern, offsets, skipRows, skipColumns);
    else
        black.samplesPerPixel == 3 ? offsetsOf<uint8_t, 3>(black, pattern, offsets, skipRows, skipColumns)
                                   : offsetsOf<uint8_t, 1>(black, pattern, offsets, skipRows, skipColumns);
}

} // namespace

double shadingNormalization(const ShadingImage& gray, const ShadingImage& black, int32_t mode,
                            double customValue, int32_t bayerPattern) {
    if (mode == kGainCorrectionMaxRange) return 1.0;
    if (mode == kGainCorrectionCustomValue) return customValue / 255.0;
    if (!gray.present()) return 0.0;
    return byFormats(gray, black, NormalizationPass{gray, black, mode, bayerPattern, nullptr});
}

void fillShadingOffsets(const ShadingImage& black, int32_t bayerPattern, uint16_t* offsets) {
    fillOffsetsSkipping(black, bayerPattern, offsets, 0, 0);
}

double shadingNormalizationWithOffsets(const ShadingImage& gray, const ShadingImage& black, int32_t mode,
                                       double customValue, int32_t bayerPattern, uint16_t* offsets) {
    if (!gray.present() || !black.present() || (mode != kGainCorrectionMaxValue && mode != kGainCorrectionMeanValue)) {
        fillShadingOffsets(black, bayerPattern, offsets);
        return shadingNormalization(gray, black, mode, customValue, bayerPattern);
    }
    const double n = byFormats(gray, black, NormalizationPass{gray, black, mode, bayerPattern, offsets});
    // The statistics pass met the black pixels that lie under the gray image.
    const auto common = [](int a, int b) {
        return std::min<std::size_t>({static_cast<std::size_t>(a), static_cast<std::size_t>(b), kShadingSide});
    };
    fillOffsetsSkipping(black, bayerPattern, offsets, common(gray.height, black.height),
                        common(gray.width, black.width));
    return n;
}

void fillShadingGains(const ShadingImage& gray, const ShadingImage& black, double normalization,
                      int32_t bayerPattern, uint16_t* gains) {
    if (!gray.present()) {
        std::fill(gains, gains + kShadingEntries, kNeutralGain);
        return;
    }
    byFormats(gray, black, GainPass{gray, black, normalization, bayerPattern, gains});
}

// ---- scope holders ----

void ImageDataGuard::reset() noexcept {
    if (pixels_) imageFree(pixels_);
    pixels_ = nullptr;
}

TempFileGuard::~TempFileGuard() {
    if (!path_.empty()) std::remove(path_.c_str());
}

// ---- the feature ----

Shading::Shading(FgWevWrapperCommon& applet, ShadingShadows& shadow,
                 std::unique_ptr<uint16_t[]>& offsetTable, std::unique_ptr<uint16_t[]>& gainTable)
    : applet(applet), shadow(shadow), offsetTable_(offsetTable), gainTable_(gainTable) {}

uint16_t* Shading::ensureTable(std::unique_ptr<uint16_t[]>& table) {
    if (!table) {
        table.reset(new (std::nothrow) uint16_t[kShadingEntries]);
        if (!table) throw static_cast<int>(FG_SHADING_ALLOCATION);
    }
    return table.get();
}

void Shading::ensureFilledTable(std::unique_ptr<uint16_t[]>& table, uint16_t neutral) {
    if (table) return;
    uint16_t* entries = ensureTable(table);
    std::fill(entries, entries + kShadingEntries, neutral);
}

std::unique_ptr<uint16_t[]> Shading::newTable() {
    std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[kShadingEntries]);
    if (!table) throw static_cast<int>(FG_SHADING_ALLOCATION);
    return table;
}

void Shading::resetShadingOffsetBuffer() {
    uint16_t* table = ensureTable(offsetTable_);
    std::fill(table, table + kShadingEntries, kNeutralOffset);
}

void Shading::resetShadingGainBuffer() {
    uint16_t* table = ensureTable(gainTable_);
    std::fill(table, table + kShadingEntries, kNeutralGain);
}

ShadingImage Shading::readReferenceImage(const std::string& path, ImageDataGuard& guard) {
    // A name that is not a regular file (a directory, a FIFO, a device) is
    // refused before the image-file layer could wait on it or read it
    // without end.
    if (!platform::isRegularFile(path.c_str())) throw static_cast<int>(FG_FILE_UNREADABLE);
    ShadingImage image;
    void* pixels = imageReadFile(path.c_str(), guard.slot(), &image.width, &image.height,
                                 &image.bitsPerSample, &image.samplesPerPixel);
    if (!pixels) throw static_cast<int>(FG_FILE_UNREADABLE);
    *guard.slot() = pixels;
    const bool samplesOk = image.samplesPerPixel == 1 || image.samplesPerPixel == 3;
    const bool bitsOk = image.bitsPerSample == 8 || image.bitsPerSample == 16;
    // An empty image has no mean (and nothing to sample).
    if (!samplesOk || !bitsOk || image.width <= 0 || image.height <= 0)
        throw static_cast<int>(FG_FILE_UNREADABLE);
    image.pixels = pixels;
    return image;
}

void Shading::calculateShadingCoefficients() {
    runShadingStep([] {});
}

bool Shading::computeAndHandOver(StepInputs& step) {
    // While a configuration load has the names pending, the setters it runs
    // (the enable, the Bayer pattern) compute nothing: the load's own
    // shading step computes once, at its end, from the values it took.
    if (shadow.shadingBlackFileName.pending() || shadow.shadingGrayFileName.pending()) return false;
    // The settings a load stored take effect here: the names (any text is
    // a name), and the mode and normalisation where their setters' checks
    // accept them (refused otherwise).
    // Copies: the normalisation setter must not be able to change what
    // this computation reads.
    const auto any = [](const std::string&) { return true; };
    const std::string blackName = shadow.shadingBlackFileName.applied(any);
    const std::string grayName = shadow.shadingGrayFileName.applied(any);
    if (blackName.empty() && grayName.empty()) return false;

    if (!blackName.empty()) step.black = readReferenceImage(blackName, step.blackPixels);
    if (!grayName.empty()) step.gray = readReferenceImage(grayName, step.grayPixels);
    if (hooks) {
        if (step.black.present()) hooks->checkReferenceImage(step.black);
        if (step.gray.present()) hooks->checkReferenceImage(step.gray);
    }
    // The applet's tables exist before anything reaches the design, so that
    // a put-back has tables to hand over (neutral ones where none were
    // filled).
    ensureFilledTable(offsetTable_, kNeutralOffset);
    ensureFilledTable(gainTable_, kNeutralGain);

    step.pattern = currentBayerPattern();
    const int32_t mode = shadow.shadingGainCorrectionMode.applied(
        [](int32_t m) { return checkGainCorrectionMode(m) == kAccepted; });
    const double normalization = shadow.shadingGainNormalizationValue.applied(
        [](double v) { return checkGainNormalizationValue(v) == kAccepted; });
    std::unique_ptr<TempFileGuard> offsetFile, gainFile;
    {
        // One table of the step's own: the offsets go to their file before
        // the gains take its place.
        std::unique_ptr<uint16_t[]> table = newTable();
        const double n = shadingNormalizationWithOffsets(step.gray, step.black, mode, normalization,
                                                         step.pattern, table.get());
        if (hooks) hooks->finishOffsets(step.black, step.gray, table.get());
        // The normalisation value shows the value used (a negative mean is
        // refused here with -6000, before anything is written).
        step.normalization = step.gray.present() ? n : 1.0;
        step.showsNormalization = step.gray.present() && mode != kGainCorrectionMaxRange;
        if (step.showsNormalization) {
            const CheckResult shown = checkGainNormalizationValue(n * 255.0);
            if (shown != kAccepted) throw static_cast<int>(shown);
        }
        writeCoefficientImage(table.get(), offsetFile);
        fillShadingGains(step.gray, step.black, step.normalization, step.pattern, table.get());
        writeCoefficientImage(table.get(), gainFile);
    }
    // The step's table is released: the design's load has its room.
    loadCoefficientFiles(*offsetFile, *gainFile);
    return true;
}

void Shading::keep(const StepInputs& step) {
    fillShadingGains(step.gray, step.black, step.normalization, step.pattern, gainTable_.get());
    fillShadingOffsets(step.black, step.pattern, offsetTable_.get());
    if (hooks) hooks->finishOffsets(step.black, step.gray, offsetTable_.get());
    // Checked before anything was written.
    if (step.showsNormalization) setShadingGainNormalizationValue(step.normalization * 255.0, false);
}

int32_t Shading::handBack(StepInputs& step, int32_t code) noexcept {
    // The images' room goes to the design's load.
    step.black = step.gray = ShadingImage{};
    step.blackPixels.reset();
    step.grayPixels.reset();
    try {
        handOverCoefficients(offsetTable_.get(), gainTable_.get());
        return code;
    } catch (...) {
        return FG_DESIGN_NOT_RESTORED;
    }
}

void Shading::writeCoefficientImage(const uint16_t* table, std::unique_ptr<TempFileGuard>& file) {
    file = std::make_unique<TempFileGuard>(createCoefficientTempFile());
    if (file->path().empty()) throw static_cast<int>(FG_INVALID_ARGUMENT);
    if (imageWriteFile(file->path().c_str(), table, kCoefficientImageWidth, kCoefficientImageHeight, 8,
                       1) != 0)
        throw static_cast<int>(FG_COEFFICIENT_FILE_NOT_WRITTEN);
}

void Shading::loadCoefficientFiles(const TempFileGuard& offsets, const TempFileGuard& gains) {
    DesignWrites::Unlogged unlogged(applet.designWrites());
    // The whole paths: no fixed buffer limits them.
    writeNativeId(applet, natives.id(ShadingNative::CoefficientFile0), offsets.path().c_str(),
                  FG_VALUE_TYPE_STRING);
    writeNativeId(applet, natives.id(ShadingNative::CoefficientFile1), gains.path().c_str(),
                  FG_VALUE_TYPE_STRING);
    writeUint32(applet, natives, ShadingNative::LoadCoefficients, 1);
}

void Shading::loadShadingCoefficients() {
    // Tables that were never filled go to the design neutral.
    if (!offsetTable_) resetShadingOffsetBuffer();
    if (!gainTable_) resetShadingGainBuffer();
    handOverCoefficients(offsetTable_.get(), gainTable_.get());
}

void Shading::handOverCoefficients(const uint16_t* offsets, const uint16_t* gains) {
    std::unique_ptr<TempFileGuard> offsetFile, gainFile;
    writeCoefficientImage(offsets, offsetFile);
    writeCoefficientImage(gains, gainFile);
    loadCoefficientFiles(*offsetFile, *gainFile);
}

// ---- setters ----

CheckResult Shading::checkGainCorrectionMode(int32_t mode) {
    return checkRangeSigned(mode, kGainCorrectionMaxValue, kGainCorrectionCustomValue);
}

CheckResult Shading::checkGainNormalizationValue(double value) {
    return checkRange(value, 0.0, kMaximumGainNormalizationValue);
}

void Shading::setFileName(Kept<std::string>& shadowName, const char* name, bool throwOnError) {
    // Only stored: the images are read when shading is enabled or applied.
    if (!name) {
        if (throwOnError) throw static_cast<int>(FG_OUT_OF_RANGE);
        return;
    }
    applySetter(throwOnError, kAccepted, shadowName, std::string(name), [] {});
}

void Shading::setShadingBlackFileName(const char* name, bool throwOnError) {
    setFileName(shadow.shadingBlackFileName, name, throwOnError);
}

void Shading::setShadingGrayFileName(const char* name, bool throwOnError) {
    setFileName(shadow.shadingGrayFileName, name, throwOnError);
}

void Shading::showNormalizationAccess(int32_t mode) const noexcept {
    // Only the custom mode takes a normalisation value of the user's.
    setNodeAccess(applet, FG_SHADING_GAIN_NORMALIZATION_VALUE,
                  mode == kGainCorrectionCustomValue ? kAccessReadWriteFlag2 : kAccessRead);
}

void Shading::setShadingGainCorrectionMode(int32_t mode, bool throwOnError) {
    if (!applySetter(throwOnError, gainCorrectionModeRange(mode), shadow.shadingGainCorrectionMode, mode, [] {}))
        return;
    showNormalizationAccess(mode);
    switch (mode) {
    case kGainCorrectionMaxValue:
    case kGainCorrectionMeanValue:
        setShadingGainNormalizationValue(0.0, throwOnError);
        break;
    case kGainCorrectionMaxRange:
        setShadingGainNormalizationValue(255.0, throwOnError);
        break;
    default:
        break;
    }
}

void Shading::applyLoadedSettings() noexcept {
    // The mode a load keeps waits for the shading step, but its node shows
    // the normalisation's access for it at once, as its setter would.
    showNormalizationAccess(shadow.shadingGainCorrectionMode.answer());
}

void Shading::setShadingGainNormalizationValue(double value, bool throwOnError) {
    applySetter(throwOnError, gainNormalizationValueRange(value), shadow.shadingGainNormalizationValue, value,
                [] {});
}

void Shading::setShadingApplySettings(int32_t value, bool throwOnError) {
    applySetter(throwOnError, applySettingsRange(value), shadow.shadingApplySettings, value,
                [&] { calculateShadingCoefficients(); });
}

void Shading::setShadingEnable(int32_t value, bool throwOnError) {
    applySetter(throwOnError, enableRange(value), shadow.shadingEnable, value, [&] {
        const bool on = value == kOn;
        const auto writeSwitches = [&] {
            writeUint32(applet, natives, ShadingNative::EnableSelectSource, on ? 1u : 0u);
            writeUint32(applet, natives, ShadingNative::VirtualTrashEnable, on ? 0u : 1u);
        };
        // Switched on, the design's switches go with the new coefficients.
        if (on)
            runShadingStep(writeSwitches);
        else
            writeSwitches();
    });
}

// ---- getters ----

namespace {
void copyName(const std::string& name, void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    std::memcpy(out, name.c_str(), name.size() + 1);
}
} // namespace

void Shading::getShadingBlackFileName(void* out) const { copyName(shadow.shadingBlackFileName.answer(), out); }
void Shading::getShadingGrayFileName(void* out) const { copyName(shadow.shadingGrayFileName.answer(), out); }
void Shading::getShadingGainCorrectionMode(void* out) const { getCached(shadow.shadingGainCorrectionMode.answer(), out); }
void Shading::getShadingGainNormalizationValue(void* out) const {
    getCached(shadow.shadingGainNormalizationValue.answer(), out);
}
void Shading::getShadingApplySettings(void* out) const { getCached(shadow.shadingApplySettings.answer(), out); }
void Shading::getShadingEnable(void* out) const { getCached(shadow.shadingEnable.answer(), out); }

} // namespace qoro::area
