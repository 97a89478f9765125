// Wendap's handlers on an object without a host handle and without
// description nodes: a native write answers -12 (so -12 tells that a value
// passed its checks), and the limit updates and access changes must then
// change nothing and not fail.
#include <gtest/gtest.h>

#include <functional>

#include "qoro/framework/error_codes.h"
#include "thrown_code.h"
#include "wendap/dispatch_table.h"
#include "wendap/wendap_applet.h"

using qoro::FG_HOST_FUNCTION_MISSING;
using qoro::FG_OUT_OF_RANGE;

namespace {

using qoro::test::thrownCode;

constexpr int kPassed = FG_HOST_FUNCTION_MISSING;

TEST(WendapUnits, MissingDescriptionNodesChangeNothing) {
    qoro::wendap::FgWevWrapperImpl a;
    EXPECT_EQ(thrownCode([&] { a.imgTrigger.setImgTriggerMode(8, true); }), kPassed);
    EXPECT_EQ(a.imageTrigger.imgTriggerMode.answer(), 0) << "the mode is put back";
    EXPECT_EQ(thrownCode([&] { a.lineScan.setLineTriggerMode(2, true); }), kPassed);
    EXPECT_EQ(thrownCode([&] { a.lineScan.setShaftEncoderOn(1, true); }), kPassed);
    // Width and x offset update their partner's maximum after a write;
    // here the write fails first, so update the limits directly as well.
    EXPECT_EQ(thrownCode([&] { a.setWidth(2048, true); }), kPassed);
    EXPECT_EQ(thrownCode([&] { a.setXOffset(32, true); }), kPassed);
    a.image.updateWidthMaximum();
    a.image.updateXOffsetMaximum();
    a.lineScan.updateLineExposureMaximum();
    for (int32_t id : {qoro::FG_WIDTH, qoro::FG_XOFFSET, qoro::FG_IMGTRIGGERINSRC, qoro::FG_IMGTRIGGER_ASYNC_HEIGHT,
                       qoro::FG_LINEEXPOSURE, qoro::FG_SHAFTENCODERMODE})
        EXPECT_EQ(a.findParameterInfoNode(id), nullptr) << "no node was inserted for " << id;
}

// A y offset set beside a partner out of range is taken and leaves the
// image-trigger geometry alone (0: no write was tried). A file's region
// partner out of its own range is refused by a load before any setter
// runs and bounds nothing: the partner in effect does; one that stands
// bounds the set.
TEST(WendapUnits, PartnersOutOfRangeAreNeverWritten) {
    qoro::wendap::FgWevWrapperImpl a;
    a.shadow.height.take(65535);
    EXPECT_EQ(thrownCode([&] { a.setYOffset(0, true); }), 0) << "a geometry of height 65535";
    a.shadow.height.take(1024);
    a.imageTrigger.imgTriggerAsyncHeight.take(1);
    a.imageTrigger.imgTriggerMode.take(8);
    EXPECT_EQ(thrownCode([&] { a.setYOffset(0, true); }), 0) << "a multi-buffer height of 1";
    a.imageTrigger.imgTriggerAsyncHeight.take(2);
    EXPECT_EQ(thrownCode([&] { a.setYOffset(0, true); }), kPassed);
    a.shadow.xOffset.storeFromFile(-1024);
    EXPECT_NE(a.xOffsetRange(-1024), qoro::area::kAccepted);
    a.shadow.xOffset.refuse();
    EXPECT_EQ(thrownCode([&] { a.setWidth(16384, true); }), kPassed) << "a negative x offset; 0 in effect";
    a.shadow.xOffset.storeFromFile(16352);
    EXPECT_EQ(thrownCode([&] { a.setWidth(48, true); }), qoro::FG_OUT_OF_RANGE) << "a file's x offset of 16352";
    a.shadow.xOffset.take(0);
    a.shadow.width.take(1024);
    a.shadow.width.storeFromFile(-1024);
    EXPECT_NE(a.widthRange(-1024), qoro::area::kAccepted);
    a.shadow.width.refuse();
    EXPECT_EQ(thrownCode([&] { a.setXOffset(15360, true); }), kPassed) << "a negative width; 1024 in effect";
    EXPECT_EQ(thrownCode([&] { a.setXOffset(15376, true); }), qoro::FG_OUT_OF_RANGE);
}

} // namespace
