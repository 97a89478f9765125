// Inner pieces of the area layer that the exports cannot reach: values a
// configuration store may leave unvalidated, odd x offsets, and camera
// types without a Camera Link mode.
#include <gtest/gtest.h>

#include <functional>

#include "thrown_code.h"
#include "ambrel/ambrel_applet.h"
#include "ambrel/dispatch_table.h"
#include "qoro/area/bayer_white_balance.h"
#include "qoro/area/image_format.h"
#include "qoro/framework/error_codes.h"

using qoro::area::BayerWhiteBalance;
using qoro::area::ImageFormat;
using qoro::area::kAccepted;
using qoro::FG_HOST_FUNCTION_MISSING;
using qoro::FG_NO_COUNTERPART;
using qoro::FG_OUT_OF_RANGE;

namespace {

using qoro::test::thrownCode;

// An applet object without a host handle: a native write answers -12, so
// -12 tells that a value passed its checks.
struct Region {
    qoro::ambrel::FgWevWrapperImpl applet;
    qoro::area::ImageShadows shadows;
    ImageFormat image{applet, shadows};
    Region() { image.rules.heightPlusYOffsetLimit = 65535; }
};

// A configuration load judges a file's region values by their own ranges
// before any setter runs: one out of range, negative or off the grid is
// refused there and bounds nothing.
TEST(AreaUnits, ARegionValueOutsideItsOwnRangeIsRefusedBeforeItBoundsAPartner) {
    Region r;
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"x offset past the limit", r.image.xOffsetRange(static_cast<uint32_t>(-16))},
        {"x offset 16400", r.image.xOffsetRange(16400)},
        {"x offset off the grid", r.image.xOffsetRange(8)},
        {"width past the limit", r.image.widthRange(20000)},
        {"width off the grid", r.image.widthRange(1000)},
        {"y offset past the limit", r.image.yOffsetRange(70000)},
        {"height negative", r.image.heightRange(static_cast<uint32_t>(-1))},
    };
    for (const auto& c : cases) EXPECT_NE(c.result, kAccepted) << c.what;
    EXPECT_EQ(r.image.widthRange(16384), kAccepted);
    EXPECT_EQ(r.image.xOffsetRange(16352), kAccepted);
    EXPECT_EQ(r.image.yOffsetRange(65533), kAccepted);
}

// The partners as a configuration load holds a file's values that stand
// (pending): each bounds the set as its value in effect would, and the
// bound never wraps.
TEST(AreaUnits, AFilesStandingPartnerBoundsASet) {
    const struct {
        const char* what;
        int32_t xOffset, width, yOffset, height;
        void (ImageFormat::*set)(uint32_t, bool);
        uint32_t value;
        int result;
    } cases[] = {
        {"x offset 16352 leaves 32", 16352, 1024, 0, 1024, &ImageFormat::setWidth, 48, FG_OUT_OF_RANGE},
        {"width 16384 leaves 0", 0, 16384, 0, 1024, &ImageFormat::setXOffset, 16, FG_OUT_OF_RANGE},
        {"y offset 65533 leaves 2", 0, 1024, 65533, 1024, &ImageFormat::setHeight, 3, FG_OUT_OF_RANGE},
        {"in range passes the checks", 16, 1024, 0, 1024, &ImageFormat::setWidth, 1024, FG_HOST_FUNCTION_MISSING},
    };
    for (const auto& c : cases) {
        Region r;
        r.shadows.xOffset.storeFromFile(c.xOffset);
        r.shadows.width.storeFromFile(c.width);
        r.shadows.yOffset.storeFromFile(c.yOffset);
        r.shadows.height.storeFromFile(c.height);
        EXPECT_EQ(thrownCode([&] { (r.image.*c.set)(c.value, true); }), c.result) << c.what;
    }
}

TEST(AreaUnits, ACameraTypeWithoutModeFailsAfterTheStoreAndIsRestored) {
    static constexpr qoro::EnumTableRow kTypes[] = {{"no mode", 400, "X"}, {"mode 4", 212, "Y"}};
    Region r;
    r.image.rules.cameraLinkTypes = kTypes;
    r.shadows.cameraLinkCamType.take(308);
    EXPECT_EQ(thrownCode([&] { r.image.setCameraLinkCamType(400, true); }), FG_NO_COUNTERPART);
    EXPECT_EQ(r.shadows.cameraLinkCamType.answer(), 308);
    EXPECT_EQ(r.shadows.cameraLinkCamType.inEffect(), 308);
    EXPECT_EQ(thrownCode([&] { r.image.setCameraLinkCamType(212, true); }), FG_HOST_FUNCTION_MISSING)
        << "has a mode: written";
    EXPECT_EQ(thrownCode([&] { r.image.setCameraLinkCamType(308, true); }), FG_OUT_OF_RANGE) << "not in this table";
    r.image.setCameraLinkCamType(400, false);  // reported nothing, kept the old value
    EXPECT_EQ(r.shadows.cameraLinkCamType.answer(), 308);

    const std::pair<int32_t, int32_t> modes[] = {{8, 0},  {500, 0}, {321, 1}, {214, 2}, {322, 3},
                                                 {212, 4}, {108, 5}, {110, 6}, {112, 7}, {120, 8}, {309, -1}};
    for (const auto& [type, mode] : modes) EXPECT_EQ(qoro::area::cameraLinkModeOf(type), mode) << type;
}

TEST(AreaUnits, OffsetParitySwapsColoursAndRows) {
    // pattern, x, y -> design value.
    const struct {
        int32_t pattern;
        uint32_t x, y;
        int32_t value;
    } cases[] = {{2, 1, 0, 3}, {2, 1, 7, 1}, {0, 1, 0, 1}, {1, 1, 1, 2}, {3, 0, 1, 1}, {3, 2, 2, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(BayerWhiteBalance::designValue(c.pattern, c.x, c.y), c.value)
            << c.pattern << " " << c.x << " " << c.y;

    // Colour planes: 0 blue, 1 green, 2 red, at (0,0) (1,0) (0,1) (1,1).
    const int32_t planes[4][4] = {{1, 0, 2, 1}, {0, 1, 1, 2}, {2, 1, 1, 0}, {1, 2, 0, 1}};
    for (int32_t p = 0; p < 4; ++p)
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(BayerWhiteBalance::bayerColorIndex(i & 1, i >> 1, p), planes[p][i]) << p << " " << i;
    EXPECT_EQ(BayerWhiteBalance::bayerColorIndex(0, 0, 4), 0);
    EXPECT_EQ(BayerWhiteBalance::bayerColorIndex(3, 5, 2), 0) << "parity of larger coordinates";
}

} // namespace
