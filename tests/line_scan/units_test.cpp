// Inner pieces of the line-scan layer's handlers that the exports cannot
// reach, on an applet object of the layer (Teslin's; its own handlers are
// tested in tests/teslin/): an object without a host handle (a native write
// answers -12, so -12 tells that a value passed its checks) and without
// description nodes (the updaters and access changes must then change
// nothing and not fail).
#include <gtest/gtest.h>

#include <functional>

#include "thrown_code.h"
#include "teslin/dispatch_table.h"
#include "teslin/teslin_applet.h"
#include "qoro/framework/error_codes.h"

using qoro::FG_HOST_FUNCTION_MISSING;
using qoro::FG_OUT_OF_RANGE;

namespace {

using qoro::test::thrownCode;

constexpr int kRefused = FG_OUT_OF_RANGE;
constexpr int kPassed = FG_HOST_FUNCTION_MISSING;
constexpr int kNothingWritten = 0;  // accepted, or skipped, without a write

// A value out of range is refused by its own setter; a partner out of
// range is never written: the image-trigger geometry stays as it is. A
// file's encoder mode that the load has not taken leaves the switch to the
// mode in effect.
TEST(LineScanUnits, PartnersOutOfRangeAreNeverWritten) {
    qoro::teslin::FgWevWrapperImpl a;
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"geometry of height 7", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 7, 0); }, kNothingWritten},
        {"geometry of height 65536", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 65536, 0); }, kNothingWritten},
        {"geometry of y offset 16777217", [] {},
         [&] { a.imgTrigger.updateTriggerHeight(16777217, 1024, 0); }, kNothingWritten},
        {"geometry of an unknown mode", [] {}, [&] { a.imgTrigger.updateTriggerHeight(0, 1024, 3); }, kNothingWritten},
        {"geometry of async height 0 in mode 8", [&] { a.imageTrigger.imgTriggerAsyncHeight.take(0); },
         [&] { a.imgTrigger.updateTriggerHeight(0, 1024, 8); }, kNothingWritten},
        {"geometry within the limits", [&] { a.imageTrigger.imgTriggerAsyncHeight.take(16777216); },
         [&] { a.imgTrigger.updateTriggerHeight(16777216, 65535, 8); }, kPassed},
        {"async height beside a y offset past the limit",
         [&] {
             a.imageTrigger.imgTriggerMode.take(8);
             a.shadow.yOffset.take(-1);
         },
         [&] { a.imgTrigger.setImgTriggerAsyncHeight(1024, true); }, kNothingWritten},
        {"encoder on beside a file's mode of 7, refused by its range",
         [&] {
             a.shaftEncoder.shaftEncoderMode.storeFromFile(7);
             EXPECT_EQ(a.lineScan.shaftEncoderModeRange(7), FG_OUT_OF_RANGE);
             a.shaftEncoder.shaftEncoderMode.refuse();
         },
         [&] { a.lineScan.setShaftEncoderOn(1, true); }, kPassed},
        {"encoder on with a mode of 3", [&] { a.shaftEncoder.shaftEncoderMode.take(3); },
         [&] { a.lineScan.setShaftEncoderOn(1, true); }, kPassed},
    };
    for (const auto& c : cases) {
        a.shadow.xOffset.take(0);
        a.shadow.width.take(8192);
        a.shadow.yOffset.take(0);
        a.imageTrigger.imgTriggerMode.take(0);
        c.prepare();
        EXPECT_EQ(thrownCode(c.call), c.code) << c.what;
    }
}

TEST(LineScanUnits, MissingDescriptionNodesChangeNothing) {
    qoro::teslin::FgWevWrapperImpl a;
    // The access changes come before the write, which fails for want of a
    // handle; the mode is put back.
    EXPECT_EQ(thrownCode([&] { a.lineScan.setLineTriggerMode(2, true); }), kPassed);
    EXPECT_EQ(a.lineTrigger.lineTriggerMode.answer(), 1);
    EXPECT_EQ(thrownCode([&] { a.imgTrigger.setImgTriggerMode(8, true); }), kPassed);
    EXPECT_EQ(thrownCode([&] { a.lineScan.setShaftEncoderOn(0, true); }), kPassed);
    a.lineScan.updateLineExposureMaximum();
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_LINEEXPOSURE), nullptr) << "no node was inserted";
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_SHAFTENCODERON), nullptr);
}

} // namespace
