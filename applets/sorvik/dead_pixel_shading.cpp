/*
 * Finishes the shading offset table and takes in line writes from the shading access. During a
 * computation, finishOffsets first caps the offsets derived from the black image and then, while
 * interpolation is on, overwrites those of dead pixels with the mark. writeActLine applies the
 * same cap and the same mark to entries a caller supplies, so both paths keep 65535 for marked
 * pixels. The setters keep the switch and the threshold in the shared shadow, where the next
 * computation picks them up; of the two, only the switch is also written to the design.
 */
#include "sorvik/dead_pixel_shading.h"

#include <algorithm>
#include <cstddef>

#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"

namespace qoro::sorvik {

namespace {

using area::kShadingSide;
using area::ShadingImage;

// Clamped to the table's side, since offsets holds kShadingSide entries per row and the loops
// index it by image row. Rows of a taller image past that side are left out.
std::size_t rowsOf(const ShadingImage& image) {
    return std::min<std::size_t>(static_cast<std::size_t>(image.height), kShadingSide);
}
// Limits only how many columns are visited. The step from one image row to the next stays the
// image's full width.
std::size_t columnsOf(const ShadingImage& image) {
    return std::min<std::size_t>(static_cast<std::size_t>(image.width), kShadingSide);
}

// K and G are the sample types of the black and the gray image and must match their bit depth,
// because the pixel buffers are untyped. Only marks are written: a good pixel keeps the offset it
// already has.
template <class K, class G>
void mark(const ShadingImage& black, const ShadingImage& gray, int64_t t, int64_t m, uint16_t* offsets) {
    // Only the overlap can be judged, since the test needs a sample from both images. Pixels
    // covered by one image alone keep their offsets.
    const std::size_t rows = std::min(rowsOf(black), rowsOf(gray));
    const std::size_t columns = std::min(columnsOf(black), columnsOf(gray));
    const auto* k = static_cast<const K*>(black.pixels);
    const auto* g = static_cast<const G*>(gray.pixels);
    // Unclamped widths serve as row strides. In an image 10000 samples wide, row 1 starts at
    // sample 10000 even though fewer columns are visited; the clamped count would shift every
    // later row.
    const auto kWidth = static_cast<std::size_t>(black.width);
    const auto gWidth = static_cast<std::size_t>(gray.width);
    for (std::size_t i = 0; i < rows; ++i) {
        const K* kRow = k + i * kWidth;
        const G* gRow = g + i * gWidth;
        uint16_t* out = offsets + i * kShadingSide;
        for (std::size_t j = 0; j < columns; ++j) {
            // Both bounds are inclusive. With an 8-bit gray image and t = 10, m is 245: k = 10
            // with g = 245 is good, while k = 11 or g = 244 marks the pixel.
            const bool good = static_cast<int64_t>(kRow[j]) <= t && static_cast<int64_t>(gRow[j]) >= m;
            if (!good) out[j] = kDeadPixelMark;
        }
    }
}

} // namespace

// Lowers an offset of 65535 to 65534 and leaves smaller ones alone. It has to run before
// markDeadPixels, as it cannot tell a mark from a computed offset.
void capBlackOffsets(const ShadingImage& black, uint16_t* offsets) {
    // 8-bit levels give at most 255 x 256 = 65280; only 16-bit ones reach
    // the mark.
    if (!black.present() || black.bitsPerSample != 16) return;
    const std::size_t rows = rowsOf(black);
    const std::size_t columns = columnsOf(black);
    for (std::size_t i = 0; i < rows; ++i) {
        uint16_t* out = offsets + i * kShadingSide;
        for (std::size_t j = 0; j < columns; ++j) out[j] = std::min(out[j], kMaxUnmarkedOffset);
    }
}

// Does nothing unless both reference images are present. The bit depths select one of four
// instantiations of mark; any depth other than 16 is read as one byte per sample.
void markDeadPixels(const ShadingImage& black, const ShadingImage& gray, uint32_t threshold, uint16_t* offsets) {
    if (!black.present() || !gray.present()) return;
    // In signed 64 bits: a stored threshold past the gray full scale gives a
    // negative bound (every bright level passes), not a wrapped huge one.
    const int64_t t = threshold;
    // For 16-bit gray and a threshold of 10 this is 65536 - 10 - 1 = 65525. For 8-bit gray and a
    // stored threshold of 300 it is 256 - 300 - 1 = -45.
    const int64_t m = (int64_t{1} << gray.bitsPerSample) - t - 1;
    const bool wideBlack = black.bitsPerSample == 16;
    const bool wideGray = gray.bitsPerSample == 16;
    if (wideBlack)
        wideGray ? mark<uint16_t, uint16_t>(black, gray, t, m, offsets)
                 : mark<uint16_t, uint8_t>(black, gray, t, m, offsets);
    else
        wideGray ? mark<uint8_t, uint16_t>(black, gray, t, m, offsets)
                 : mark<uint8_t, uint8_t>(black, gray, t, m, offsets);
}

// The range result, the shadow and the design write go into one applySetter call, so the kept
// value and the replacement switch are handled together.
void DeadPixelShading::setShadingDeadPixelInterpolationEnable(int32_t on, bool throwOnError) {
    area::applySetter(throwOnError, interpolationEnableRange(on), shadow_.interpolationEnable, on, [&] {
        writeUint32(applet_, natives, DeadPixelNative::ReplacementEnable, static_cast<uint32_t>(on));
    });
}

// The empty action means nothing goes to the design. Offsets already computed keep their marks
// until finishOffsets runs again with the new threshold.
void DeadPixelShading::setShadingDeadPixelInterpolationThreshold(uint32_t threshold, bool throwOnError) {
    area::applySetter(throwOnError, interpolationThresholdRange(threshold), shadow_.interpolationThreshold, threshold,
                      [] {});
}

void DeadPixelShading::getShadingDeadPixelInterpolationEnable(void* out) const {
    getCached(shadow_.interpolationEnable.answer(), out);
}

void DeadPixelShading::getShadingDeadPixelInterpolationThreshold(void* out) const {
    getCached(shadow_.interpolationThreshold.answer(), out);
}

// Capping and marking index samples by row and column alone, so an image with several samples per
// pixel would be read at the wrong places. The refusal is thrown as a plain int, which a handler
// must catch as that type.
void DeadPixelShading::checkReferenceImage(const ShadingImage& image) const {
    if (image.samplesPerPixel != 1) throw static_cast<int>(FG_FILE_UNREADABLE);
}

void DeadPixelShading::finishOffsets(const ShadingImage& black, const ShadingImage& gray,
                                     uint16_t* offsets) const {
    // The switch and the threshold are read once per computation; a
    // threshold a load stored takes effect here where its setter's check
    // accepts it, and is refused otherwise.
    const bool interpolation = shadow_.interpolationEnable.partner() == 1;
    const uint32_t threshold =
        shadow_.interpolationThreshold.applied([this](uint32_t t) { return interpolationThresholdRange(t) == area::kAccepted; });
    // The cap comes first, because run after the marking it would turn each 65535 into 65534 and
    // lose the marks. It also runs with interpolation off, so a bright black level is not taken
    // for a mark.
    capBlackOffsets(black, offsets);
    if (interpolation) markDeadPixels(black, gray, threshold, offsets);
}

// Copies the handle's line buffer into one row of the offset and gain tables. All refusals come
// before the first write, so a refused call leaves both the tables and the line buffer as they
// were.
int32_t DeadPixelShading::writeActLine(ShadingHandle* handle, int32_t line) {
    // Comes first because the checks below read through the handle.
    if (!access_.hasAccess(handle)) return FG_INVALID_ARGUMENT;
    // The width is read from the caller's memory: anything outside the line
    // buffer is refused, a negative value included.
    if (line < 0 || line >= static_cast<int32_t>(kShadingSide) || handle->maxWidth < 1 ||
        handle->maxWidth > static_cast<int32_t>(kShadingSide) || handle->components != area::kShadingComponentsGray)
        return FG_OUT_OF_RANGE;
    uint16_t* offsets = shading_.offsetTable();
    uint16_t* gains = shading_.gainTable();
    if (!offsets || !gains) return FG_OUT_OF_RANGE;

    const std::size_t row = static_cast<std::size_t>(line) * kShadingSide;
    const auto width = static_cast<std::size_t>(handle->maxWidth);
    for (std::size_t i = 0; i < width; ++i) {
        const ShadingLineEntry& entry = handle->lineBuffer[i];
        // Each part of an entry has its own set flag, and a part not set leaves the table value
        // alone. The cap keeps a large sub from reading as a dead-pixel mark.
        if (entry.subSet) offsets[row + i] = std::min(area::shadingOffsetFromSub(entry.sub), kMaxUnmarkedOffset);
        // Follows the sub write so that the mark wins when both are given. A flag set to zero
        // writes nothing; in this method an existing mark is replaced only by an entry that sets
        // sub.
        if (entry.fpnSet && entry.fixedPatternNoise) offsets[row + i] = kDeadPixelMark;
        if (entry.multSet) gains[row + i] = area::shadingGainFromMult(entry.mult);
    }
    // Resets the entries just written, set flags included, so that the next line write does not
    // carry them into another row. Entries past the width are not touched.
    std::fill(handle->lineBuffer, handle->lineBuffer + width, ShadingLineEntry{});
    return FG_OK;
}

} // namespace qoro::sorvik
