// Nortak's Info answers: every query code, the symbol query, and the
// embedded design image and icon.
#include <png.h>

#include "nortak/info_constants.h"
#include "nortak_fixture.h"
#include "sim/board_control.h"

namespace qoro::test {
namespace {

const auto& info() { return nortakLibrary()->Info; }

TEST(NortakInfo, EveryQueryCode) {
    struct Case {
        int32_t query, index, subIndex, result;
    };
    const Case fixed[] = {
        {0x350, 0, 0, 0},      {0x410, 0, 0, 0},      {0x415, 0, 0, 0},       {0x700, 0, 0, 1},
        {0x750, 0, 0, 1},      {0x760, 0, 0, 1},      {0x800, 0, 0, 0x30000}, {0x870, 0, 0, 0},
        {0x880, 0, 0, 2648},   {0x890, 0, 0, 0},      {0xA00, 0, 0, 0},       {0xB00, 0, 0, 1},
        {0xC00, 0, 0, 0},      {0xD00, 0, 0, 0},      {0x1200, 0, 0, 1},      {0x1210, 0, 0, 1},
        {0x1210, 1, 0, -2070}, {0x1220, 0, 7, 1},     {0x1250, 0, 0, 1},      {0x1250, 2, 0, -2070},
        {0x1230, 0, 0, 0},     {0x1230, 0, 1, -2070}, {0x1240, 0, 0, 0},      {0x1240, 1, 0, -2070},
        {0x1260, 0, 0, 2},     {0x1260, 1, 0, -2070}, {0x1080, 0, 0, -2130},  {0x1234, 0, 0, -2130},
    };
    for (const Case& c : fixed)
        EXPECT_EQ(info()(c.query, c.index, c.subIndex, nullptr, nullptr), c.result) << std::hex << c.query;

    int32_t zero = 77;
    EXPECT_EQ(info()(0x900, 0, 0, &zero, nullptr), 0);
    EXPECT_EQ(zero, 0);

    struct Text {
        int32_t query;
        const char* expected;
    };
    const Text texts[] = {
        {0x1000, "Nortak Applet: DMA, RAM, Camera Interface, Trigger, IOs, LEDs, Events"},
        {0x1010, "Test Applets"},
        {0x1020, "class=standard,family=test,type=dual,sensortype=area,color=gray,interface=cl-base"},
        {0x1050, "Nortak"},
        {0x1060, "3.0.1.1"},
        {0x1070, "3.0.1.1.20170807.041824"},
        {0x413, qoro::nortak::kFirstGuid},
        {0x414, qoro::nortak::kSecondGuid},
    };
    for (const Text& t : texts) {
        void* data = nullptr;
        EXPECT_EQ(info()(t.query, 0, 0, nullptr, &data), 0);
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(static_cast<const char*>(data), t.expected) << std::hex << t.query;
    }
    EXPECT_STRNE(qoro::nortak::kFirstGuid, qoro::nortak::kSecondGuid);
    // The GUIDs also stand in the design.
    const std::string design = nortakDesignText();
    EXPECT_NE(design.find(std::string("guid|") + qoro::nortak::kFirstGuid + "\n"), std::string::npos);
    EXPECT_NE(design.find(std::string("guid|") + qoro::nortak::kSecondGuid + "\n"), std::string::npos);
}

TEST(NortakInfo, SymbolsAreMatchedExactly) {
    struct Case {
        const char* symbol;
        int32_t result;
    };
    const Case cases[] = {
        {"FG_RAM2_ERRORS", 288}, {"FG_DMA_PERFORMANCE", 257}, {"FG_COUNTER", 1},
        {"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_DMA_PERFORMANCE_CUSTOM_FRAMERATE", 2}, {"FG_GRAY", 3},
        {"FG_APPLY", 1}, {"fg_counter", -2070}, {"TRGINSRC_0", -2070}, {"FG_COL24", -2070},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info()(0x1100, 0, 0, const_cast<char*>(c.symbol), nullptr), c.result) << c.symbol;
    EXPECT_EQ(info()(0x1100, 0, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(std::size(qoro::nortak::kInfoSymbols), 30u);
}

TEST(NortakInfo, EmbeddedImageIsTheOneStartUpLoads) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    uint64_t size = 0;
    void* image = nullptr;
    ASSERT_EQ(info()(0x412, 0, 0, &size, &image), 0);
    EXPECT_EQ(size, NORTAK_HAP_SIZE);
    EXPECT_EQ(size, 7924058u);
    {
        AppletSession session(nortakLibrary(), fakeBoard(5));
        ASSERT_TRUE(session.started());
        EXPECT_EQ(designrt_sim_lastImageAddress(), image);
        EXPECT_EQ(designrt_sim_lastImageSize(), size);
        void* board = nullptr;
        EXPECT_EQ(info()(0x1030, 0, 0, &board, nullptr), 0);
        EXPECT_EQ(board, fakeBoard(5));
    }
    runtime.reset();
}

TEST(NortakInfo, IconIsA32By32RgbaPng) {
    uint64_t size = 0;
    void* icon = nullptr;
    ASSERT_EQ(info()(0x411, 0, 0, &size, &icon), 0);
    ASSERT_EQ(size, NORTAK_ICON_SIZE);
    ASSERT_EQ(size, 3220u);
    ASSERT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, icon, size), 0) << image.message;
    EXPECT_EQ(image.width, 32u);
    EXPECT_EQ(image.height, 32u);
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA);
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLOR);
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
}

} // namespace
} // namespace qoro::test
