// Inner pieces of Teslin's line-scan handlers that the exports cannot
// reach: an object without a host handle (a native write answers -12, so
// -12 tells that a value passed its checks) and without description nodes
// (the updaters and access changes must then change nothing and not fail).
#include <gtest/gtest.h>

#include <functional>

#include "thrown_code.h"
#include "teslin/dispatch_table.h"
#include "teslin/teslin_applet.h"

namespace {

using qoro::test::thrownCode;

constexpr int kRefused = -6000;
constexpr int kPassed = -12;
constexpr int kNothingWritten = 0;  // accepted, or skipped, without a write

// A value out of range is refused by its own setter; a stored partner out
// of range is never written: the region refuses, the image-trigger
// geometry stays as it is.
TEST(TeslinUnits, StoredPartnersOutOfRangeAreNeverWritten) {
    qoro::teslin::FgWevWrapperImpl a;
    auto& own = a.own;
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"width beside an x offset past the line", [&] { a.shadow.xOffset = 20000; },
         [&] { own.setWidth(16384, true); }, kRefused},
        {"x offset beside a width past the line", [&] { a.shadow.width = 20000; },
         [&] { own.setXOffset(0, true); }, kRefused},
        {"sensor correction of width 0", [] {}, [&] { own.updateSensorCorrection(0, 0); }, kRefused},
        {"sensor correction of width 16385", [] {}, [&] { own.updateSensorCorrection(0, 16385); }, kRefused},
        {"sensor correction of an unknown mode", [] {}, [&] { own.updateSensorCorrection(61, 8192); }, kRefused},
        {"x offset beside a negative width", [&] { a.shadow.width = -1024; },
         [&] { own.setXOffset(16384, true); }, kRefused},
        {"width beside a negative x offset", [&] { a.shadow.xOffset = -1024; },
         [&] { own.setWidth(16384, true); }, kRefused},
        {"geometry of height 7", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 7, 0); }, kNothingWritten},
        {"geometry of height 65536", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 65536, 0); }, kNothingWritten},
        {"geometry of y offset 16777217", [] {},
         [&] { a.imgTrigger.updateTriggerHeight(16777217, 1024, 0); }, kNothingWritten},
        {"geometry of an unknown mode", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 1024, 3); }, kNothingWritten},
        {"geometry of async height 0 in mode 8", [&] { a.imageTrigger.imgTriggerAsyncHeight = 0; },
         [&] { a.imgTrigger.updateTriggerHeight(0, 1024, 8); }, kNothingWritten},
        {"geometry within the limits", [&] { a.imageTrigger.imgTriggerAsyncHeight = 16777216; },
         [&] { a.imgTrigger.updateTriggerHeight(16777216, 65535, 8); }, kPassed},
        {"async height beside a y offset past the limit",
         [&] {
             a.imageTrigger.imgTriggerMode = 8;
             a.shadow.yOffset = -1;
         },
         [&] { a.imgTrigger.setImgTriggerAsyncHeight(1024, true); }, kNothingWritten},
        {"encoder on with a stored mode of 7", [&] { a.shaftEncoder.shaftEncoderMode = 7; },
         [&] { a.lineScan.setShaftEncoderOn(1, true); }, kRefused},
        {"encoder on with a stored mode of 3", [&] { a.shaftEncoder.shaftEncoderMode = 3; },
         [&] { a.lineScan.setShaftEncoderOn(1, true); }, kPassed},
    };
    for (const auto& c : cases) {
        a.shadow.xOffset = 0;
        a.shadow.width = 8192;
        a.shadow.yOffset = 0;
        a.imageTrigger.imgTriggerMode = 0;
        c.prepare();
        EXPECT_EQ(thrownCode(c.call), c.code) << c.what;
    }
}

TEST(TeslinUnits, MissingDescriptionNodesChangeNothing) {
    qoro::teslin::FgWevWrapperImpl a;
    // The access changes come before the write, which fails for want of a
    // handle; the mode is put back.
    EXPECT_EQ(thrownCode([&] { a.lineScan.setLineTriggerMode(2, true); }), kPassed);
    EXPECT_EQ(a.lineTrigger.lineTriggerMode, 1);
    EXPECT_EQ(thrownCode([&] { a.imgTrigger.setImgTriggerMode(8, true); }), kPassed);
    EXPECT_EQ(thrownCode([&] { a.lineScan.setShaftEncoderOn(0, true); }), kPassed);
    a.lineScan.updateLineExposureMaximum();
    a.own.updateHeightMaximum();
    a.own.updateWidthMaximum();
    a.own.updateXOffsetMaximum();
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_LINEEXPOSURE), nullptr) << "no node was inserted";
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_SHAFTENCODERON), nullptr);
}

} // namespace
