// Inner pieces of Teslin's own handlers that the exports cannot reach (the
// line-scan layer's in tests/line_scan/): an object without a host handle
// (a native write answers -12, so -12 tells that a value passed its checks)
// and without description nodes (the updaters must then change nothing and
// not fail).
#include <gtest/gtest.h>

#include <functional>

#include "thrown_code.h"
#include "teslin/dispatch_table.h"
#include "teslin/teslin_applet.h"
#include "qoro/framework/error_codes.h"

using qoro::FG_OUT_OF_RANGE;

namespace {

using qoro::test::thrownCode;

using qoro::Kept;

constexpr int kRefused = FG_OUT_OF_RANGE;
constexpr int kPassed = qoro::FG_HOST_FUNCTION_MISSING;

// A value out of range is refused by its own setter and never written. A
// file's partner out of its own range is refused by a load before any
// setter runs and bounds nothing: the partner in effect (8192 wide, at
// offset 0) does; a file's partner that stands bounds the set.
TEST(TeslinUnits, PartnersOutOfRangeAreNeverWritten) {
    qoro::teslin::FgWevWrapperImpl a;
    auto& own = a.own;
    // A file's value as a load leaves it when its own range refuses it.
    const auto refused = [](Kept<int32_t>& kept, int32_t value, int range) {
        kept.storeFromFile(value);
        EXPECT_NE(range, qoro::area::kAccepted) << value;
        kept.refuse();
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"width beside an x offset past the line", [&] { refused(a.shadow.xOffset, 20000, own.xOffsetRange(20000)); },
         [&] { own.setWidth(16384, true); }, kPassed},
        {"x offset beside a width past the line", [&] { refused(a.shadow.width, 20000, own.widthRange(20000)); },
         [&] { own.setXOffset(0, true); }, kPassed},
        {"width beside a file's x offset that leaves 16 pixels", [&] { a.shadow.xOffset.storeFromFile(16352); },
         [&] { own.setWidth(48, true); }, kRefused},
        {"sensor correction of width 0", [] {}, [&] { own.updateSensorCorrection(0, 0); }, kRefused},
        {"sensor correction of width 16385", [] {}, [&] { own.updateSensorCorrection(0, 16385); }, kRefused},
        {"sensor correction of an unknown mode", [] {}, [&] { own.updateSensorCorrection(61, 8192); }, kRefused},
        {"x offset beside a negative width", [&] { refused(a.shadow.width, -1024, own.widthRange(-1024)); },
         [&] { own.setXOffset(16384, true); }, kRefused},
        {"width beside a negative x offset", [&] { refused(a.shadow.xOffset, -1024, own.xOffsetRange(-1024)); },
         [&] { own.setWidth(16384, true); }, kPassed},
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

TEST(TeslinUnits, MissingDescriptionNodesChangeNothing) {
    qoro::teslin::FgWevWrapperImpl a;
    a.own.updateHeightMaximum();
    a.own.updateWidthMaximum();
    a.own.updateXOffsetMaximum();
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_HEIGHT), nullptr) << "no node was inserted";
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_WIDTH), nullptr);
    EXPECT_EQ(a.findParameterInfoNode(qoro::FG_XOFFSET), nullptr);
}

} // namespace
