// Image files: round trips of every supported layout, the blue-green-red
// order in memory against red-green-blue in the file, refusal of other
// layouts and of names that are not regular files, and writes that never
// leave a partial file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tiffio.h>

#include "imagert.h"

namespace {

namespace fs = std::filesystem;

// Every test works in a temporary directory of its own, so counting its entries shows whether a
// write left anything beside its target. Pixels go out through imageWriteFile and come back
// through imageReadFile. Where the two could hide a shared mistake, libtiff takes one side:
// readRawFirstRow shows what the file really holds, and writeTiff makes files in layouts imagert
// does not write. A buffer returned by imageReadFile belongs to the test, which releases it with
// imageFree.
class ImageRt : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/qoro_imagert_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    // Counts direct entries only; the iterator skips "." and "..", so one image alone in the
    // directory gives 1.
    std::size_t filesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

// Writes a TIFF with libtiff itself, for files imagert did not make.
void writeTiff(const std::string& path, uint32_t width, uint32_t height, uint16_t bits, uint16_t samples,
               uint16_t photometric, const void* data, uint16_t format = SAMPLEFORMAT_UINT) {
    // A failed ASSERT leaves this helper only, not the test that called it.
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, format);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (photometric == PHOTOMETRIC_PALETTE) {
        // libtiff reads 1 << bits entries from each of the three colour maps, 256 for 8 bits. One
        // zeroed array can serve all three because only the photometric tag matters to the tests.
        std::vector<uint16_t> colours(std::size_t{1} << bits, 0);
        TIFFSetField(tif, TIFFTAG_COLORMAP, colours.data(), colours.data(), colours.data());
    }
    // Two and four samples are one more than gray and RGB account for, so the additional one is
    // declared as alpha.
    if (samples == 4 || samples == 2) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // Bytes per row, for depths that are whole bytes: 2 pixels of 4 samples at 8 bits give 8. The
    // data must hold height such rows without padding.
    const std::size_t row = static_cast<std::size_t>(width) * samples * (bits / 8);
    for (uint32_t y = 0; y < height; ++y)
        ASSERT_EQ(TIFFWriteScanline(tif, const_cast<char*>(static_cast<const char*>(data)) + y * row, y, 0), 1);
    TIFFClose(tif);
}

// Returns row 0 in the file's own channel order, since libtiff does not reorder samples as imagert
// does.
std::vector<uint8_t> readRawFirstRow(const std::string& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    EXPECT_NE(tif, nullptr);
    // ASSERT needs a void function, so a failed open is reported by EXPECT and answered with an
    // empty row, which then fails the caller's comparison or size check.
    if (!tif) return {};
    std::vector<uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize64(tif)));
    EXPECT_EQ(TIFFReadScanline(tif, row.data(), 0, 0), 1);
    TIFFClose(tif);
    return row;
}

TEST_F(ImageRt, RoundTripsEverySupportedLayout) {
    struct Layout {
        int bits, samples;
    } layouts[] = {{8, 1}, {8, 3}, {16, 1}, {16, 3}};
    // With 37 pixels the four layouts have rows of 37, 111, 74 and 222 bytes. None is a multiple
    // of four, so row padding slipping into the file or the buffer would shift the data and show.
    const int width = 37, height = 5;
    for (const Layout& l : layouts) {
        const std::size_t count = static_cast<std::size_t>(width) * height * l.samples;
        std::vector<uint8_t> bytes(count * (l.bits / 8));
        for (std::size_t i = 0; i < count; ++i) {
            // Gives neighbouring samples different values, so a shift or a channel swap is
            // noticed. Samples 0 and 1 get 13 and 990, stored as 13 and 222 in 8 bits, and as 871
            // and 794 in 16 bits after the factor 67 and the wrap.
            const auto v = static_cast<uint32_t>(i * 977 + 13);
            if (l.bits == 8)
                bytes[i] = static_cast<uint8_t>(v);
            else
                reinterpret_cast<uint16_t*>(bytes.data())[i] = static_cast<uint16_t>(v * 67);
        }
        // All four layouts use one name, so from the second round on the write replaces an
        // existing file, and the final count of one covers replacement too.
        const std::string file = path("round.tif");
        ASSERT_EQ(imageWriteFile(file.c_str(), bytes.data(), width, height, l.bits, l.samples), 0);

        void* pixels = nullptr;
        int w = 0, h = 0, bits = 0, samples = 0;
        void* result = imageReadFile(file.c_str(), &pixels, &w, &h, &bits, &samples);
        ASSERT_NE(result, nullptr) << l.bits << "/" << l.samples;
        // The return value and the cell name the same buffer, so it is freed once.
        EXPECT_EQ(result, pixels);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        EXPECT_EQ(bits, l.bits);
        EXPECT_EQ(samples, l.samples);
        EXPECT_EQ(std::memcmp(pixels, bytes.data(), bytes.size()), 0) << l.bits << "/" << l.samples;
        imageFree(pixels);
    }
    EXPECT_EQ(filesInDir(), 1u); // no temporary file left behind
}

TEST_F(ImageRt, KeepsBlueGreenRedInMemoryAndRedGreenBlueInTheFile) {
    // imagert writes: the file holds red first.
    const uint8_t bgr8[] = {10, 20, 30, 11, 21, 31};
    const std::string written = path("written.tif");
    ASSERT_EQ(imageWriteFile(written.c_str(), bgr8, 2, 1, 8, 3), 0);
    EXPECT_EQ(readRawFirstRow(written), (std::vector<uint8_t>{30, 20, 10, 31, 21, 11}));

    const uint16_t bgr16[] = {1000, 2000, 3000};
    ASSERT_EQ(imageWriteFile(written.c_str(), bgr16, 1, 1, 16, 3), 0);
    std::vector<uint8_t> raw = readRawFirstRow(written);
    // Three 16-bit samples make six bytes; the check comes before the cast so the indexing below
    // stays inside the row.
    ASSERT_EQ(raw.size(), 6u);
    // libtiff hands 16-bit samples over in host byte order, so they compare directly. Whole
    // samples trade places, 3000 with 1000, and not their bytes.
    const uint16_t* fileSamples = reinterpret_cast<const uint16_t*>(raw.data());
    EXPECT_EQ(fileSamples[0], 3000);
    EXPECT_EQ(fileSamples[2], 1000);

    // A file from elsewhere: red first in the file, blue first in memory.
    const uint8_t rgb[] = {200, 100, 50};
    const std::string foreign = path("foreign.tif");
    writeTiff(foreign, 1, 1, 8, 3, PHOTOMETRIC_RGB, rgb);
    void* pixels = nullptr;
    int w, h, bits, samples;
    ASSERT_NE(imageReadFile(foreign.c_str(), &pixels, &w, &h, &bits, &samples), nullptr);
    const auto* p = static_cast<const uint8_t*>(pixels);
    EXPECT_EQ(p[0], 50);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 200);
    imageFree(pixels);
}

TEST_F(ImageRt, RefusesFilesItCannotRepresent) {
    // 32 zero bytes cover the largest image below, 2 by 2 with four bytes per pixel, which takes
    // 16.
    const uint32_t data[8] = {};
    // Each row departs from a readable layout in one respect: depth, number of samples, signedness
    // or photometric meaning.
    struct Foreign {
        const char* name;
        uint16_t bits, samples, photometric, format;
    } foreign[] = {
        {"32bit.tif", 32, 1, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT},
        {"rgba.tif", 8, 4, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT},
        {"grayalpha.tif", 8, 2, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT},
        {"signed.tif", 16, 1, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_INT},
        {"palette.tif", 8, 1, PHOTOMETRIC_PALETTE, SAMPLEFORMAT_UINT},
    };
    std::vector<std::string> files;
    for (const Foreign& f : foreign) {
        files.push_back(path(f.name));
        writeTiff(files.back(), 2, 2, f.bits, f.samples, f.photometric, data, f.format);
    }
    // This one is never created, so opening it fails; the next exists but has no TIFF header
    // behind its name.
    files.push_back(path("missing.tif"));
    files.push_back(path("text.tif"));
    std::ofstream(files.back()) << "not an image\n";

    for (const std::string& file : files) {
        // Marker values show that a refused read leaves the caller's cells alone. The pointer is
        // only compared, never followed.
        void* pixels = reinterpret_cast<void*>(0x1);
        int w = -7;
        EXPECT_EQ(imageReadFile(file.c_str(), &pixels, &w, nullptr, nullptr, nullptr), nullptr) << file;
        EXPECT_EQ(pixels, reinterpret_cast<void*>(0x1)) << file;
        EXPECT_EQ(w, -7) << file;
    }
    EXPECT_EQ(imageReadFile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(ImageRt, RefusesNamesThatAreNotRegularFilesAtOnce) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opened
    // it without checking the file type would hang.
    const std::string directory = path("directory.tif"), fifo = path("fifo.tif");
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {directory, fifo}) {
        // The read runs on its own thread so the test can time it. Capturing name by reference is
        // fine because get() finishes the read before the loop moves on.
        auto read = std::async(std::launch::async, [&] {
            return imageReadFile(name.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
        });
        // A read blocked on the FIFO is released by opening its other end.
        const bool waited = read.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
        if (waited) {
            // On Linux, opening a FIFO with O_RDWR succeeds without a peer and counts as a writer.
            // That wakes the blocked reader, and the close then gives it end of file, so get()
            // below can return.
            const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        EXPECT_FALSE(waited) << "the read waited on " << name;
        void* pixels = read.get();
        EXPECT_EQ(pixels, nullptr) << name;
        imageFree(pixels);
    }
}

TEST_F(ImageRt, RefusedWritesLeaveNoFileAndKeepTheOldOne) {
    // 128 bytes, more than the 64 that the largest refused layouts, 4 by 4 at 32 bits or with four
    // samples, would read.
    const uint16_t data[64] = {};
    const std::string file = path("out.tif");
    // Covers unsupported depths, unsupported sample counts, a null buffer, a zero width and a
    // negative height, each with the other arguments acceptable.
    struct Bad {
        const void* pixels;
        int width, height, bits, samples;
    } bad[] = {
        {data, 4, 4, 12, 1}, {data, 4, 4, 32, 1}, {data, 4, 4, 8, 2}, {data, 4, 4, 8, 4},
        {nullptr, 4, 4, 8, 1}, {data, 0, 4, 8, 1}, {data, 4, -1, 8, 1},
    };
    for (const Bad& b : bad) {
        EXPECT_NE(imageWriteFile(file.c_str(), b.pixels, b.width, b.height, b.bits, b.samples), 0);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_NE(imageWriteFile(nullptr, data, 4, 4, 8, 1), 0);
    EXPECT_NE(imageWriteFile(path("no/such/dir/out.tif").c_str(), data, 4, 4, 8, 1), 0);

    const uint8_t old[] = {1, 2, 3, 4};
    ASSERT_EQ(imageWriteFile(file.c_str(), old, 2, 2, 8, 1), 0);
    // The same refusal with a file already in place: its four pixels must still read back as 1, 2,
    // 3, 4.
    EXPECT_NE(imageWriteFile(file.c_str(), data, 4, 4, 12, 1), 0);
    void* pixels = nullptr;
    int w, h, bits, samples;
    ASSERT_NE(imageReadFile(file.c_str(), &pixels, &w, &h, &bits, &samples), nullptr);
    EXPECT_EQ(std::memcmp(pixels, old, sizeof old), 0);
    imageFree(pixels);
    imageFree(nullptr);
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(ImageRt, ReadsWhiteIsZeroImagesAsBlackIsZero) {
    // Reading turns v into 255 - v, so 0, 255 and 55 come back as 255, 0 and 200.
    const uint8_t inverted[] = {0, 255, 55};
    const std::string file = path("white.tif");
    writeTiff(file, 3, 1, 8, 1, PHOTOMETRIC_MINISWHITE, inverted);
    void* pixels = nullptr;
    int w, h, bits, samples;
    ASSERT_NE(imageReadFile(file.c_str(), &pixels, &w, &h, &bits, &samples), nullptr);
    const auto* p = static_cast<const uint8_t*>(pixels);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 200);
    imageFree(pixels);
}

} // namespace
