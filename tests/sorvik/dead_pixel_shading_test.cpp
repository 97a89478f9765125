// Sorvik's shading through its exports: single-channel reference images,
// dead pixels marked in the offset table as the design received it, the
// two dead-pixel parameters, the gray line write of the shading access,
// and what a set of the shading step leaves when the runtime refuses one of
// its writes.
#include "qoro/framework/error_codes.h"
#include "shading_suite.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace qoro;
using namespace qoro::test;

namespace {

// The shading tests build one-row images, name them as black and gray reference, have the applet
// compute from them, and read the coefficients the design was given. The applet library is opened
// on first use and then shared through a function-local static, which the fixture receives as a
// template argument. The fixture puts the shading parameters back and watches the table places of
// interest before each test. Further tests write table lines through a shading handle, refuse
// single native writes, or load an edited configuration file.
const AppletLibrary& sorvikShadingLibrary() {
    static AppletLibrary library(QORO_SORVIK_APPLET);
    return library;
}

// The design's switch behind the interpolation enable, named once because the test reads it and
// also makes its writes fail.
constexpr const char* kReplacementSwitch = "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value";

class DeadPixels : public ShadingSuiteFor<sorvikShadingLibrary> {
protected:
    void SetUp() override {
        // Tests start with interpolation off and threshold 0, and switch on what they need.
        resetShading();
        ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0), 0);
        ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0), 0);
        // Row 0 holds the four pixels of the test images; the place in row 1 lies outside them and
        // shows what uncovered pixels get.
        for (uint32_t x = 0; x < 4; ++x) watch(kOffsets, 0, x);
        watch(kOffsets, 1, 0);
        // Comes last so that the journal does not contain the writes of this setup.
        runtime().clearJournal();
    }
    void TearDown() override { EXPECT_TRUE(leftovers().empty()); }

    // Computes with the given images (empty: none) and returns 0 or the code.
    int32_t apply(const std::string& black, const std::string& gray) {
        // Both names are set every time, so a name from an earlier call cannot take part. The
        // computation starts only with the last set, which needs the names in place.
        EXPECT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
        EXPECT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray), 0);
        return setInt(FG_SHADING_APPLY_SETTINGS, 1);
    }
    const AppletExports& x() { return **session(); }
    FgApplet** h() { return session()->handle(); }

    // A one-row image of four pixels.
    static std::string row(const std::string& name, int bits, std::vector<uint32_t> levels) {
        // The generator indexes levels by column, so the list needs four entries. It is captured
        // by value, which keeps it valid however long the generator is kept.
        return image(name, 4, 1, bits, 1, [levels](int x, int, int) { return levels[static_cast<size_t>(x)]; });
    }
};

TEST_F(DeadPixels, ThresholdBoundaryOfBothTests) {
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10), 0);
    // Threshold 10 with 8-bit images: good when black <= 10 and gray >= 245.
    ASSERT_EQ(apply(row("black.tif", 8, {10, 11, 10, 0}), row("gray.tif", 8, {245, 245, 244, 255})), 0);
    // An 8-bit level is scaled by 256 to the table's 16 bits, so 10 becomes 2560. This pixel sits
    // exactly on both limits, 10 and 255 - 10 = 245, and is still good.
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 2560);
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 65535) << "dark level above the threshold";
    EXPECT_EQ(coefficient(kOffsets, 0, 2), 65535) << "bright level below full scale minus the threshold";
    EXPECT_EQ(coefficient(kOffsets, 0, 3), 0);
    EXPECT_EQ(coefficient(kOffsets, 1, 0), 0) << "outside both images";
}

TEST_F(DeadPixels, DefaultThresholdMarksEveryPixelOffTheExtremes) {
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    // With threshold 0 a pixel is good only at black 0 and gray 255, so a single level of
    // difference in columns 1 and 2 marks them.
    ASSERT_EQ(apply(row("black.tif", 8, {0, 1, 0, 0}), row("gray.tif", 8, {255, 255, 254, 255})), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 65535);
    EXPECT_EQ(coefficient(kOffsets, 0, 2), 65535);
    EXPECT_EQ(coefficient(kOffsets, 0, 3), 0);
}

TEST_F(DeadPixels, InterpolationOffMarksNothingAndOffsetsStopBelowTheMark) {
    ASSERT_EQ(apply(row("black.tif", 8, {255, 11, 0, 0}), row("gray.tif", 8, {0, 0, 0, 0})), 0);
    // 255 * 256 = 65280. With interpolation on, this pixel would fail both tests, yet here it gets
    // an ordinary offset.
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 65280);
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 11 * 256);
    // 16-bit levels are taken unscaled, so 300 stays 300. Level 65535 is lowered by one to keep it
    // distinct from the mark, and thus shares 65534 with its neighbour.
    ASSERT_EQ(apply(row("black16.tif", 16, {65535, 65534, 300, 0}), ""), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 65534) << "only a marked pixel carries 65535";
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 65534);
    EXPECT_EQ(coefficient(kOffsets, 0, 2), 300);
}

TEST_F(DeadPixels, GrayImageAloneMarksNothing) {
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    // The first three levels would fail the bright test at threshold 0, but without a black image
    // no pixel is marked and the offsets stay 0.
    ASSERT_EQ(apply("", row("gray.tif", 8, {0, 100, 200, 255})), 0);
    for (uint32_t x = 0; x < 4; ++x) EXPECT_EQ(coefficient(kOffsets, 0, x), 0) << x;
}

TEST_F(DeadPixels, ReferenceImagesHaveOneSample) {
    const std::string rgb = image("rgb.tif", 4, 1, 8, 3, [](int, int, int) { return 10u; });
    EXPECT_EQ(apply(rgb, ""), FG_FILE_UNREADABLE);
    EXPECT_EQ(apply("", rgb), FG_FILE_UNREADABLE);
    // Both refusals come before any coefficients are loaded into the design.
    EXPECT_EQ(loads(), 0);
}

TEST_F(DeadPixels, MixedDepthsTakeTheBoundFromTheGrayImage) {
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10), 0);
    // 16-bit black, 8-bit gray: the bright test is 8-bit (gray >= 245).
    ASSERT_EQ(apply(row("black16.tif", 16, {5, 5, 11, 0}), row("gray.tif", 8, {250, 244, 255, 245})), 0);
    // The 16-bit black level is compared with the threshold in its own units: 5 passes and is
    // stored unscaled, while 11 in column 2 fails. Column 1 fails on gray 244, and column 3 passes
    // right at 245.
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 5);
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 65535);
    EXPECT_EQ(coefficient(kOffsets, 0, 2), 65535);
    EXPECT_EQ(coefficient(kOffsets, 0, 3), 0);
}

TEST_F(DeadPixels, EnableWritesTheSwitchAndThresholdIsStoredOnly) {
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 2), FG_OUT_OF_RANGE);
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    EXPECT_EQ(native(kReplacementSwitch), 1);
    // The runtime now refuses this write with -9. The set must hand that code on and return the
    // parameter to 1, so that it still agrees with the design.
    runtime().failNativeWrite(kReplacementSwitch, -9);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0), -9);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE), 1) << "restored";
    runtime().failNativeWrite(kReplacementSwitch, 0);

    runtime().clearJournal();
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 256), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, -1), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 255), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 255);
    // The threshold is used by the next computation, so changing it causes no native write by
    // itself.
    EXPECT_EQ(runtime().journalSize(), 0u) << "a threshold change alone touches nothing";
}

using GrayLineWrite = DeadPixels;

TEST_F(GrayLineWrite, MarkOverridesSubAndUnmarkedOffsetsStopBelowIt) {
    // The order matters: allocate, get access, set values for single columns, write them to a
    // table line, and free the handle at the end.
    ShadingHandle* s = x().Fg_AllocShading(h(), 0, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(x().Shad_GetAccess(h(), s), 0);
    // Column 7 has a sub value of 1.0, which alone would give 256, and also a noise mark; the mark
    // wins.
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, 7, 0, 1.0f), 0);
    ASSERT_EQ(x().Shad_SetFixedPatternNoiseLine(h(), s, 7, 0, 1), 0);
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, 8, 0, 1.0f), 0);
    ASSERT_EQ(x().Shad_SetFixedPatternNoiseLine(h(), s, 8, 0, 0), 0);
    // 300 * 256 = 76800 does not fit 16 bits. The offset stops at 65534, because 65535 would read
    // as a dead pixel.
    ASSERT_EQ(x().Shad_SetSubValueLine(h(), s, 9, 0, 300.0f), 0);
    ASSERT_EQ(x().Shad_SetMultValueLine(h(), s, 9, 0, 2.0f), 0);
    // The setters above name a column but no row; this call puts their values into row 3 of both
    // tables.
    ASSERT_EQ(x().Shad_WriteActLine(h(), s, 3), 0);
    // Table rows are 8192 entries long, so row 3, column 7 is entry 24583.
    EXPECT_EQ(s->offsetTable[3 * 8192 + 7], 65535);
    EXPECT_EQ(s->offsetTable[3 * 8192 + 8], 256);
    EXPECT_EQ(s->offsetTable[3 * 8192 + 9], 65534) << "a high sub is not a mark";
    // A factor of 2.0 becomes 8192, which makes 4096 stand for a gain of 1.0.
    EXPECT_EQ(s->gainTable[3 * 8192 + 9], 8192);

    // Each case breaks one condition: one component, a width of 1 to 8192, and a line of 0 to
    // 8191. The last valid line is 8191, so 8192 is already refused.
    const struct {
        int32_t components, maxWidth, line;
    } refused[] = {{3, 8192, 0}, {1, -5, 0}, {1, 0, 0}, {1, 8193, 0}, {1, 8192, 8192}, {1, 8192, -1}};
    for (const auto& r : refused) {
        s->components = r.components;
        s->maxWidth = r.maxWidth;
        EXPECT_EQ(x().Shad_WriteActLine(h(), s, r.line), FG_OUT_OF_RANGE)
            << r.components << " " << r.maxWidth << " " << r.line;
    }
    // Back to accepted values, so the null handle is the only thing wrong in the next call and the
    // free gets a consistent handle.
    s->components = 1;
    s->maxWidth = 8192;
    EXPECT_EQ(x().Shad_WriteActLine(h(), nullptr, 0), FG_INVALID_ARGUMENT);
    EXPECT_EQ(x().Fg_FreeShading(h(), s), 0);
}

// Each write of the enable and the apply refused in turn, from a state
// computed from a first pair of images (dead pixels marked) with a second
// gray image named that marks others and gives another normalisation: the
// set answers the refusal and leaves the answers, the applet's tables
// (contents and addresses), the design's natives and its coefficients as
// they were.
TEST_F(DeadPixels, EachRefusedWriteOfTheShadingStepLeavesTheShadingAsItWas) {
    constexpr int32_t kMeanValue = 1;
    // With threshold 10 all black levels pass and gray needs 245. The first gray image therefore
    // marks columns 0 and 2, the second columns 1 and 3, so every watched offset changes between
    // the two computations.
    const std::string black = row("black.tif", 8, {3, 5, 7, 9});
    const std::string firstGray = row("gray1.tif", 8, {150, 246, 210, 250});
    const std::string secondGray = row("gray2.tif", 8, {250, 130, 246, 100});
    const std::vector<Place> places = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    // The setup watches offsets only; this test compares gains as well.
    for (const Place& p : places) watch(kGains, p.row, p.column);
    const std::vector<int32_t> answers = {
        FG_SHADING_ENABLE,         FG_SHADING_APPLY_SETTINGS, FG_SHADING_GAIN_CORRECTION_MODE,
        FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME,
        FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD};
    // Enabling starts from shading switched off and writes five natives; applying starts from
    // shading switched on and writes the first three of them.
    const struct {
        int32_t id;
        bool enabledBefore;
        std::vector<std::string> writes;  // the natives the set writes, in order
    } sets[] = {
        {FG_SHADING_ENABLE, false,
         {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients, kEnableSelect, kVirtualTrash}},
        {FG_SHADING_APPLY_SETTINGS, true, {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients}},
    };
    for (const auto& c : sets) {
        SCOPED_TRACE(c.id);
        // Each round starts afresh, so the apply case does not build on what the enable case left.
        resetShading();
        ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
        ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10), 0);
        ShadingHandle* shading = computedBefore(black, firstGray, secondGray, kMeanValue, c.enabledBefore);
        ASSERT_NE(shading, nullptr);
        // Takes a new snapshot at each call and reads through the handle, so it may be used only
        // until the handle is freed.
        const auto now = [&] { return shadingState(*shading, answers, places); };
        const ShadingState before = now();
        // Comparing the returned names with the expected list also makes the test fail when a
        // native write is added, dropped or moved, since such a write would need its own refusal
        // case.
        EXPECT_EQ(refuseEachWrite(c.id, 1, before, now), c.writes);
        // The set the runtime took changed what the refused ones left.
        const ShadingState after = now();
        // Without these differences the comparisons above would prove nothing, as a set that
        // changes nothing also leaves everything as it was.
        EXPECT_NE(after.answers, before.answers);
        EXPECT_NE(after.offsets, before.offsets);
        EXPECT_NE(after.gains, before.gains);
        EXPECT_NE(after.coefficients, before.coefficients);
        freeAfterAddressCheck(shading);
    }
}

TEST_F(DeadPixels, LoadedThresholdPastTheRangeLeavesTheThresholdInEffect) {
    // 300 reaches the applet only through a configuration file: refused by
    // the threshold's own check, it stays stored, and the computation takes
    // the threshold in effect, 0, which marks the pixel dead.
    const std::string path = tmpDir() + "/../threshold.mcf";
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1), 0);
    // Black 200 and gray 10 would both pass with a threshold of 300, since 200 is below it and 255
    // - 300 is negative. Only the threshold in effect decides whether this pixel is marked.
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, row("black.tif", 8, {200, 0, 0, 0})), 0);
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, row("gray.tif", 8, {10, 0, 0, 0})), 0);
    // The image names are set but not applied, so they enter the file before anything has been
    // computed from them.
    ASSERT_EQ(x().Fg_saveConfig(h(), path.c_str()), 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string file = text.str();
    const std::string key = "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD=0;";
    // Stops here if the key is absent, because replace() with npos as position would throw.
    ASSERT_NE(file.find(key), std::string::npos);
    file.replace(file.find(key), key.size(), "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD=300;");
    std::ofstream(path, std::ios::trunc) << file;
    // No apply follows in this test: the load itself runs the computation whose offset is checked
    // below.
    ASSERT_EQ(x().Fg_loadConfig(h(), path.c_str()), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 300);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 65535) << "a dead pixel";
    std::remove(path.c_str());
}

} // namespace
