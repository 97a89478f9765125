// The area layer's shading access exports, on Ambrel: the calling protocol, the conversions
// into the coefficient tables, the three-component line write, the
// hand-over on giving up access, and handles the applet did not hand out.
#include "qoro/framework/error_codes.h"
#include "shading_support.h"

#include <cmath>
#include <limits>

using namespace qoro;
using namespace qoro::test;

namespace {

// Runs the shading exports through the applet's function table and compares the error codes, the
// handle's fields and the coefficient tables with fixed expectations. Data goes from the per-pixel
// setters into a line buffer; Shad_WriteActLine converts that into one line of the offset and gain
// tables, and Shad_FreeAccess hands the tables to the design. The calls need an order: allocate,
// take access, set, write, give up access, free. All handles share the applet's tables, and an
// allocation resets them, so tests start from offset 0 and gain 4096. Tables are laid out with
// kSide entries per line.
constexpr std::size_t kSide = 8192;

class ShadingAccess : public ShadingSuite {
protected:
    // Empties the journal before each test, so a later journalSize() counts only what that test
    // caused.
    void SetUp() override { runtime().clearJournal(); }

    const AppletExports& x() { return **session(); }
    FgApplet** h() { return session()->handle(); }

    // A null result is recorded as a failure but still returned, because ASSERT_NE cannot be used
    // in a function that returns a value.
    ShadingHandle* alloc() {
        ShadingHandle* s = x().Fg_AllocShading(h(), 0, 0);
        EXPECT_NE(s, nullptr);
        return s;
    }
    static uint16_t offsetAt(const ShadingHandle* s, std::size_t line, std::size_t pixel) {
        return s->offsetTable[line * kSide + pixel];
    }
    static uint16_t gainAt(const ShadingHandle* s, std::size_t line, std::size_t pixel) {
        return s->gainTable[line * kSide + pixel];
    }
};

TEST_F(ShadingAccess, ProtocolErrors) {
    EXPECT_EQ(x().Fg_AllocShading(h(), 0, 1), nullptr);
    EXPECT_EQ(x().Fg_getLastErrorNumber(h()), FG_NO_SHADING_OBJECT);

    ShadingHandle* s = alloc();
    ASSERT_NE(s, nullptr);
    // The successful allocation leaves 0 here although the refused one above had set an error.
    EXPECT_EQ(x().Fg_getLastErrorNumber(h()), 0);
    EXPECT_EQ(s->maxWidth, 8192);
    EXPECT_EQ(s->maxLines, 8192);
    EXPECT_EQ(s->components, 1);
    EXPECT_EQ(s->entrySize, 12);
    EXPECT_FALSE(s->accessTaken);

    // Before access is taken.
    EXPECT_EQ(x().Shad_SetSubValueLine(h(), s, 5, 0, 1.0f), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_SetMultValueLine(h(), s, 5, 0, 1.0f), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_SetFixedPatternNoiseLine(h(), s, 5, 0, 1), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_GetMaxLine(h(), s), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_WriteActLine(h(), s, 0), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_FreeAccess(h(), s), FG_INVALID_ARGUMENT);

    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    // The second request is refused without taking away the access already held: the next call
    // still succeeds.
    EXPECT_EQ(x().Shad_GetAccess(h(), s), FG_INVALID_ARGUMENT) << "access already taken";
    EXPECT_EQ(x().Shad_GetMaxLine(h(), s), 8192);
    // Each pair breaks one index only. With one component per pixel, the valid ones are pixels 0
    // to 8191 and component 0.
    const struct {
        int32_t pixel, component;
    } outside[] = {{-1, 0}, {8192, 0}, {0, 1}, {0, -1}};
    for (const auto& o : outside) {
        EXPECT_EQ(x().Shad_SetSubValueLine(h(), s, o.pixel, o.component, 1.0f), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Shad_SetMultValueLine(h(), s, o.pixel, o.component, 1.0f), FG_INVALID_ARGUMENT);
    }
    EXPECT_EQ(x().Shad_SetFixedPatternNoiseLine(h(), s, 5, 0, 1), 0) << "stored, not used";
    // With a valid handle and access taken, a bad line number has its own code, FG_OUT_OF_RANGE,
    // unlike the FG_INVALID_ARGUMENT of the protocol errors.
    for (int32_t line : {-1, 8192}) EXPECT_EQ(x().Shad_WriteActLine(h(), s, line), FG_OUT_OF_RANGE) << line;

    for (ShadingHandle* none : {static_cast<ShadingHandle*>(nullptr)}) {
        EXPECT_EQ(x().Shad_GetAccess(h(), none), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Shad_GetMaxLine(h(), none), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Shad_WriteActLine(h(), none, 0), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Shad_FreeAccess(h(), none), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Fg_FreeShading(h(), none), FG_INVALID_ARGUMENT);
    }
    // Freeing with access taken writes nothing back.
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
    EXPECT_EQ(runtime().journalSize(), 0u);
}

TEST_F(ShadingAccess, ConversionsAndClamping) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Offsets are scaled by 256 and gains by 4096, rounded to nearest and clamped to 0..65535. So
    // 0.002 * 256 = 0.512 becomes 1, while 0.0001 * 4096 = 0.41 becomes 0. NaN ends differently in
    // the two tables: 0 as an offset, 65535 as a gain.
    const struct {
        float sub, mult;
        uint16_t offset, gain;
    } cases[] = {
        {10.0f, 1.5f, 2560, 6144},
        {-1.0f, -0.5f, 0, 0},
        {255.99f, 16.0f, 65533, 65535},  // 65536.5 is out of range
        {256.0f, 15.9998f, 65535, 65535},
        {0.002f, 0.0001f, 1, 0},
        {inf, inf, 65535, 65535},
        {-inf, -inf, 0, 0},
        {nan, nan, 0, 65535},
        {1e30f, 1e30f, 65535, 65535},
    };
    ShadingHandle* s = alloc();
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    // Case i goes to pixel i, so a single line write converts all of them.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
        ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, i, 0, cases[i].sub), 0);
        ASSERT_EQ(x().Shad_SetMultValueLine(h(), s, i, 0, cases[i].mult), 0);
    }
    // A pixel with only an offset keeps its gain, and one beyond keeps both.
    const int32_t onlySub = static_cast<int32_t>(std::size(cases));
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, onlySub, 0, 1.0f), 0);
    ASSERT_EQ(x().Shad_WriteActLine(h(), s, 3), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(offsetAt(s, 3, i), cases[i].offset) << "sub " << cases[i].sub;
        EXPECT_EQ(gainAt(s, 3, i), cases[i].gain) << "mult " << cases[i].mult;
    }
    EXPECT_EQ(offsetAt(s, 3, onlySub), 256);
    EXPECT_EQ(gainAt(s, 3, onlySub), 4096);
    EXPECT_EQ(offsetAt(s, 3, onlySub + 1), 0);
    EXPECT_EQ(offsetAt(s, 2, 0), 0) << "other lines untouched";

    // The line buffer was cleared: writing again changes nothing.
    ASSERT_EQ(x().Shad_WriteActLine(h(), s, 4), 0);
    EXPECT_EQ(offsetAt(s, 4, 0), 0);
    EXPECT_EQ(gainAt(s, 4, 0), 4096);
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
}

TEST_F(ShadingAccess, AnOutOfRangeLineKeepsTheLineBuffer) {
    ShadingHandle* s = alloc();
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, 7, 0, 2.0f), 0);
    EXPECT_EQ(x().Shad_WriteActLine(h(), s, 8192), FG_OUT_OF_RANGE);
    EXPECT_EQ(offsetAt(s, 8191, 7), 0);
    ASSERT_EQ(x().Shad_WriteActLine(h(), s, 8191), 0);
    EXPECT_EQ(offsetAt(s, 8191, 7), 512);
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
}

TEST_F(ShadingAccess, ThreeComponentLinesTakeEachPixelsBayerColour) {
    // FG_BAYERINIT starts as R G / G B; component c of a pixel lies at
    // entry 3 (x + 1) - c - 1, red (2) first.
    ShadingHandle* s = alloc();
    // The exports go by the handle's own fields, so writing the field is enough to switch to three
    // components.
    s->components = 3;
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    for (int32_t line = 0; line < 2; ++line) {
        // The buffer is filled anew for each line because the write clears it. Pixels 0 and 1
        // cover both column parities. Pixel 8191 with component 0 uses entry 3 * 8192 - 1 = 24575,
        // the highest index.
        for (int32_t pixel : {0, 1, 8191})
            for (int32_t c = 0; c < 3; ++c)
                ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, pixel, c, 10.0f * (c + 1)), 0);
        ASSERT_EQ(x().Shad_WriteActLine(h(), s, line), 0);
    }
    EXPECT_EQ(offsetAt(s, 0, 0), 30 * 256) << "red";
    EXPECT_EQ(offsetAt(s, 0, 1), 20 * 256) << "green";
    EXPECT_EQ(offsetAt(s, 1, 0), 20 * 256) << "green";
    EXPECT_EQ(offsetAt(s, 1, 1), 10 * 256) << "blue";
    EXPECT_EQ(offsetAt(s, 1, 8191), 10 * 256) << "the last pixel of three components fits the buffer";
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
}

TEST_F(ShadingAccess, SizesTheLineBufferDoesNotHoldAreRefused) {
    ShadingHandle* s = alloc();
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    // The arguments of the calls are valid throughout, so the refusal comes from the handle's
    // sizes. Two components would need fewer entries than three, yet are refused too: only 1 and 3
    // are accepted.
    const struct {
        int32_t maxWidth, components;
    } cases[] = {{0, 1}, {8193, 1}, {-5, 1}, {8192, 2}, {8192, 0}, {8192, 4}};
    for (const auto& c : cases) {
        s->maxWidth = c.maxWidth;
        s->components = c.components;
        EXPECT_EQ(x().Shad_SetSubValueLine(h(), s, 0, 0, 1.0f), FG_INVALID_ARGUMENT)
            << c.maxWidth << "x" << c.components;
        EXPECT_EQ(x().Shad_SetMultValueLine(h(), s, 0, 0, 1.0f), FG_INVALID_ARGUMENT);
        EXPECT_EQ(x().Shad_WriteActLine(h(), s, 0), FG_OUT_OF_RANGE);
    }
    s->maxWidth = 8192;
    s->components = 1;
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
}

TEST_F(ShadingAccess, HandlesTheAppletDidNotHandOutAreRefused) {
    // The fields look like those of a handle with access taken, so only the check of the pointer
    // itself can refuse it.
    ShadingHandle foreign{};
    foreign.maxWidth = foreign.maxLines = 8192;
    foreign.components = 1;
    foreign.accessTaken = true;
    EXPECT_EQ(x().Shad_GetAccess(h(), &foreign), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_SetSubValueLine(h(), &foreign, 0, 0, 1.0f), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_WriteActLine(h(), &foreign, 0), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Shad_FreeAccess(h(), &foreign), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Fg_FreeShading(h(), &foreign), FG_INVALID_ARGUMENT);

    ShadingHandle* s = alloc();
    // No allocation may come between this free and the checks below, since a new handle could get
    // the same address and make the old pointer valid again.
    ASSERT_EQ(x().Fg_FreeShading(h(), s), 0);
    // The freed handle is only compared, never read.
    EXPECT_EQ(x().Shad_GetAccess(h(), s), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Fg_FreeShading(h(), s), FG_INVALID_ARGUMENT);
}

TEST_F(ShadingAccess, GivingUpAccessHandsTheTablesToTheDesign) {
    // The entries read back with coefficient() are watched before any load. Gain (0, 0) is never
    // set by the test, so its 4096 shows that untouched entries are handed over too.
    watch(kOffsets, 3, 5);
    watch(kGains, 3, 5);
    watch(kGains, 0, 0);
    ShadingHandle* s = alloc();
    ShadingHandle* second = alloc();
    ASSERT_NE(s, second);
    EXPECT_EQ(s->offsetTable, second->offsetTable) << "both over the applet's tables";
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, 5, 0, 10.0f), 0);
    ASSERT_EQ(x().Shad_SetMultValueLine(h(), s, 5, 0, 1.5f), 0);
    ASSERT_EQ(x().Shad_WriteActLine(h(), s, 3), 0);

    // A failing hand-over is returned; access is given up all the same.
    runtime().failNativeWrite(kLoadCoefficients, -77);
    // Counted before the failing hand-over, so the later before + 1 also shows that the failed one
    // is not counted as a load.
    const int32_t before = loads();
    EXPECT_EQ(x().Shad_FreeAccess(h(), s), -77);
    EXPECT_FALSE(s->accessTaken);
    EXPECT_EQ(x().Shad_FreeAccess(h(), s), FG_INVALID_ARGUMENT);
    EXPECT_TRUE(leftovers().empty());
    runtime().failNativeWrite(kLoadCoefficients, 0);

    // Nothing is set again: the tables still hold the line written before the failure, and taking
    // and giving up access once more delivers it.
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    EXPECT_EQ(x().Shad_FreeAccess(h(), s), 0);
    EXPECT_EQ(loads(), before + 1);
    EXPECT_EQ(coefficient(kOffsets, 3, 5), 2560);
    EXPECT_EQ(coefficient(kGains, 3, 5), 6144);
    EXPECT_EQ(coefficient(kGains, 0, 0), 4096);
    EXPECT_TRUE(leftovers().empty());

    // A further allocation resets the tables for both handles.
    ShadingHandle* third = alloc();
    EXPECT_EQ(offsetAt(s, 3, 5), 0);
    EXPECT_EQ(gainAt(s, 3, 5), 4096);
    for (ShadingHandle* each : {s, second, third}) EXPECT_EQ(x().Fg_FreeShading(h(), each), 0);
}

} // namespace
