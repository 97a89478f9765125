// What every applet's Info answers before any start-up: every query code
// with null outputs, the texts through the data output, the two GUIDs, the
// symbol query over the applet's table and beside it, and the icon, a PNG
// of 32 by 32 pixels.
#include <png.h>

#include <cstring>
#include <ios>
#include <vector>

#include "applet_suite.h"

namespace qoro::test {
namespace {

// Puts the codes and expected answers of each applet's GetParam() to Info, so one set of test
// bodies serves every applet. An answer comes back by up to three routes: the return value, a
// number through the first output pointer, and the address of data through the second. The symbol
// query turns the first pointer round and reads the symbol's name from it. The icon test fetches
// the image through both outputs, then has libpng decode it.
TEST_P(AppletInfo, EveryQueryCode) {
    for (const InfoQuery& c : GetParam().queries)
        EXPECT_EQ(info(c.query, c.arg1, c.arg2, nullptr, nullptr), c.result) << std::hex << c.query;

    // All bits start set so that untouched bytes show: a four-byte zero clears only the low half
    // on a little-endian machine, while an eight-byte write would leave 0.
    int64_t wide = -1;
    EXPECT_EQ(info(0x900, 0, 0, &wide, nullptr), 0);
    EXPECT_EQ(static_cast<uint64_t>(wide), 0xFFFFFFFF00000000u) << "exactly four bytes written";

    for (const InfoText& t : GetParam().texts) {
        void* data = nullptr;
        EXPECT_EQ(info(t.query, 0, 0, nullptr, &data), 0);
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(static_cast<const char*>(data), t.expected) << std::hex << t.query;
        EXPECT_EQ(info(t.query, 0, 0, nullptr, nullptr), 0) << "a null output is skipped";
    }

    // The two GUIDs: lower-case, in the 8-4-4-4-12 form, and different.
    void* guids[2] = {nullptr, nullptr};
    ASSERT_EQ(info(0x413, 0, 0, nullptr, &guids[0]), 0);
    ASSERT_EQ(info(0x414, 0, 0, nullptr, &guids[1]), 0);
    for (void* data : guids) {
        const char* guid = static_cast<const char*>(data);
        ASSERT_EQ(std::strlen(guid), 36u);
        for (std::size_t i = 0; i < 36; ++i) {
            // Dashes follow 8, 4, 4 and 4 digits, so they fall at 8, 13, 18 and 23.
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            // strchr also finds the terminating null, so the length check above must come first.
            EXPECT_TRUE(dash ? guid[i] == '-' : std::strchr("0123456789abcdef", guid[i]) != nullptr) << guid;
        }
    }
    EXPECT_STRNE(static_cast<const char*>(guids[0]), static_cast<const char*>(guids[1]));
}

TEST_P(AppletInfo, SymbolLookUps) {
    EXPECT_EQ(info(0x1100, 0, 0, nullptr, nullptr), FG_INVALID_ARGUMENT);
    EXPECT_EQ(GetParam().symbolCount, GetParam().expectedSymbols);
    for (std::size_t i = 0; i < GetParam().symbolCount; ++i) {
        const InfoSymbol& s = GetParam().symbols[i];
        EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>(s.symbol), nullptr), s.value) << s.symbol;
    }
    for (const InfoLookUp& c : GetParam().lookUps)
        EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>(c.symbol), nullptr), c.result) << c.symbol;
}

TEST_P(AppletIcon, IsA32By32Png) {
    const auto info = GetParam().library()->Info;
    uint64_t size = 0;
    void* icon = nullptr;
    ASSERT_EQ(info(0x411, 0, 0, &size, &icon), 0);
    ASSERT_EQ(size, GetParam().size);
    ASSERT_EQ(size, GetParam().builtSize);
    ASSERT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
    png_image image;
    // libpng's simplified reader needs the structure zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, icon, size), 0) << image.message;
    EXPECT_EQ(image.width, 32u);
    EXPECT_EQ(image.height, 32u);
    // Until format is overwritten below, it describes the file itself, so alpha and colour must be
    // checked first.
    EXPECT_EQ((image.format & PNG_FORMAT_FLAG_ALPHA) != 0, GetParam().alpha);
    EXPECT_EQ((image.format & PNG_FORMAT_FLAG_COLOR) != 0, GetParam().colour);
    image.format = PNG_FORMAT_RGBA;
    // The size follows the format just requested: 32 * 32 * 4 = 4096 bytes.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    void* data = nullptr;
    EXPECT_EQ(info(0x411, 0, 0, nullptr, &data), 0);
    EXPECT_EQ(data, icon) << "a null size output is skipped";
}

} // namespace
} // namespace qoro::test
