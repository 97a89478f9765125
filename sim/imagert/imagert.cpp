// Image files through libtiff: 8- and 16-bit samples, one (gray) or three
// (colour) samples per pixel. In memory three-sample pixels are blue,
// green, red; in the file they are red, green, blue. A write goes to a
// temporary file beside the target that is renamed into place only once it
// is complete, so the target is either the whole new image or untouched.
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tiffio.h>

#pragma GCC visibility push(default)
#include "imagert.h"
#pragma GCC visibility pop

#include "qoro/platform/platform.h"

namespace {

// libtiff's messages stay inside the library: a failure is the caller's
// result code, not text on the application's stderr.
int silent(TIFF*, void*, const char*, const char*, va_list) { return 1; }

class OpenOptions {
public:
    OpenOptions() : options_(TIFFOpenOptionsAlloc()) {
        if (options_) {
            TIFFOpenOptionsSetErrorHandlerExtR(options_, silent, nullptr);
            TIFFOpenOptionsSetWarningHandlerExtR(options_, silent, nullptr);
        }
    }
    ~OpenOptions() {
        if (options_) TIFFOpenOptionsFree(options_);
    }
    OpenOptions(const OpenOptions&) = delete;
    OpenOptions& operator=(const OpenOptions&) = delete;
    TIFFOpenOptions* get() const { return options_; }

private:
    TIFFOpenOptions* options_;
};

class TiffFile {
public:
    explicit TiffFile(TIFF* tif) : tif_(tif) {}
    ~TiffFile() {
        if (tif_) TIFFClose(tif_);
    }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;
    TIFF* get() const { return tif_; }
    void close() {
        if (tif_) TIFFClose(tif_);
        tif_ = nullptr;
    }

private:
    TIFF* tif_;
};

bool validFormat(int bitsPerSample, int samplesPerPixel) {
    return (bitsPerSample == 8 || bitsPerSample == 16) && (samplesPerPixel == 1 || samplesPerPixel == 3);
}

// Bytes of one row and of the whole image, false on overflow.
bool imageBytes(uint32_t width, uint32_t height, int bits, int samples, std::size_t& row,
                std::size_t& total) {
    const std::size_t bytes = static_cast<std::size_t>(bits / 8) * static_cast<std::size_t>(samples);
    if (width > SIZE_MAX / bytes) return false;
    row = width * bytes;
    if (height != 0 && row > SIZE_MAX / height) return false;
    total = row * height;
    return true;
}

// Swaps the first and third sample of every three-sample pixel.
void swapOuterSamples(unsigned char* row, uint32_t width, int bits) {
    if (bits == 8) {
        for (uint32_t x = 0; x < width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
    } else {
        auto* samples = reinterpret_cast<uint16_t*>(row);
        for (uint32_t x = 0; x < width; ++x) std::swap(samples[3 * x], samples[3 * x + 2]);
    }
}

void invert(unsigned char* row, uint32_t width, int bits) {
    if (bits == 8) {
        for (uint32_t x = 0; x < width; ++x) row[x] = static_cast<unsigned char>(255 - row[x]);
    } else {
        auto* samples = reinterpret_cast<uint16_t*>(row);
        for (uint32_t x = 0; x < width; ++x) samples[x] = static_cast<uint16_t>(65535 - samples[x]);
    }
}

// Reads the whole image into pixels (rows of width * samples samples, the
// samples in the file's order). False when libtiff cannot deliver it.
bool readRows(TIFF* tif, uint32_t width, uint32_t height, int bits, int samples, uint16_t planar,
              unsigned char* pixels, std::size_t rowBytes) {
    if (planar == PLANARCONFIG_CONTIG || samples == 1) {
        if (static_cast<std::size_t>(TIFFScanlineSize64(tif)) != rowBytes) return false;
        for (uint32_t y = 0; y < height; ++y)
            if (TIFFReadScanline(tif, pixels + y * rowBytes, y, 0) < 0) return false;
        return true;
    }
    // One plane per sample: interleave them.
    const std::size_t sampleBytes = static_cast<std::size_t>(bits / 8);
    if (static_cast<std::size_t>(TIFFScanlineSize64(tif)) != width * sampleBytes) return false;
    std::vector<unsigned char> plane(width * sampleBytes);
    for (int s = 0; s < samples; ++s) {
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tif, plane.data(), y, static_cast<uint16_t>(s)) < 0) return false;
            unsigned char* row = pixels + y * rowBytes;
            for (uint32_t x = 0; x < width; ++x)
                std::memcpy(row + (x * static_cast<std::size_t>(samples) + static_cast<std::size_t>(s)) * sampleBytes,
                            plane.data() + x * sampleBytes, sampleBytes);
        }
    }
    return true;
}

// A pixel buffer that imageFree releases. Large buffers ask for huge pages:
// faulting in a fresh 128 MiB buffer page by page costs more than reading
// the file into it.
void* allocatePixels(std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (bytes < 2 * kHugePage) return std::malloc(bytes);
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, bytes) != 0) return nullptr;
    madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

} // namespace

extern "C" {

void* imageReadFile(const char* path, void** pixels, int* width, int* height, int* bitsPerSample,
                    int* samplesPerPixel) {
    if (!path || !*path) return nullptr;
    // Only a regular file, refused at once otherwise: a FIFO would be waited
    // on, a device read without end.
    const int fd = qoro::platform::openRegularFileDescriptor(path, false);
    if (fd < 0) return nullptr;
    OpenOptions options;
    // Read through the file rather than a mapping of it: for large images
    // the mapping's page faults cost more than the copies.
    TiffFile file(TIFFFdOpenExt(fd, path, "rm", options.get()));
    TIFF* tif = file.get();
    if (!tif) {
        close(fd);
        return nullptr;
    }

    uint32_t w = 0, h = 0;
    uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h)) return nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric)) return nullptr;

    if (!validFormat(bits, samples) || format != SAMPLEFORMAT_UINT || TIFFIsTiled(tif)) return nullptr;
    if (samples == 1 && photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE)
        return nullptr;
    if (samples == 3 && photometric != PHOTOMETRIC_RGB) return nullptr;
    if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) return nullptr;

    std::size_t rowBytes = 0, total = 0;
    if (!imageBytes(w, h, bits, samples, rowBytes, total)) return nullptr;
    auto* buffer = static_cast<unsigned char*>(allocatePixels(total));
    if (!buffer) return nullptr;
    if (!readRows(tif, w, h, bits, samples, planar, buffer, rowBytes)) {
        std::free(buffer);
        return nullptr;
    }
    for (uint32_t y = 0; y < h; ++y) {
        if (samples == 3) swapOuterSamples(buffer + y * rowBytes, w, bits);
        if (photometric == PHOTOMETRIC_MINISWHITE) invert(buffer + y * rowBytes, w, bits);
    }

    if (pixels) *pixels = buffer;
    if (width) *width = static_cast<int>(w);
    if (height) *height = static_cast<int>(h);
    if (bitsPerSample) *bitsPerSample = bits;
    if (samplesPerPixel) *samplesPerPixel = samples;
    return buffer;
}

void imageFree(void* pixels) { std::free(pixels); }

int imageWriteFile(const char* path, const void* pixels, int width, int height, int bitsPerSample,
                   int samplesPerPixel) {
    if (!path || !*path || !pixels || width <= 0 || height <= 0 || !validFormat(bitsPerSample, samplesPerPixel))
        return -1;
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    std::size_t rowBytes = 0, total = 0;
    if (!imageBytes(w, h, bitsPerSample, samplesPerPixel, rowBytes, total)) return -1;

    const std::string target(path);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(target);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) return -1;

    OpenOptions options;
    // Past 4 GiB only BigTIFF can hold the strips.
    const char* mode = total > 0xF0000000u ? "w8" : "w";
    TiffFile file(TIFFFdOpenExt(fd, temporary.c_str(), mode, options.get()));
    TIFF* tif = file.get();
    if (!tif) {
        close(fd);
        unlink(temporary.c_str());
        return -1;
    }
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w) && TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h) &&
              TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bitsPerSample)) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(samplesPerPixel)) &&
              TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, static_cast<uint16_t>(SAMPLEFORMAT_UINT)) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                           static_cast<uint16_t>(samplesPerPixel == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK)) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG)) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, static_cast<uint16_t>(ORIENTATION_TOPLEFT)) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, static_cast<uint16_t>(COMPRESSION_NONE)) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));

    std::vector<unsigned char> row(rowBytes);
    const auto* source = static_cast<const unsigned char*>(pixels);
    for (uint32_t y = 0; ok && y < h; ++y) {
        std::memcpy(row.data(), source + y * rowBytes, rowBytes);
        if (samplesPerPixel == 3) swapOuterSamples(row.data(), w, bitsPerSample);
        ok = TIFFWriteScanline(tif, row.data(), y, 0) == 1;
    }
    ok = ok && TIFFFlush(tif) == 1 && fsync(TIFFFileno(tif)) == 0;
    file.close(); // closes fd as well
    if (ok) ok = rename(temporary.c_str(), path) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return -1;
    }
    return 0;
}

} // extern "C"
