// The area layer's shading correction through Ambrel's exports: the parameters, the
// coefficients computed from reference images as the design received them,
// the hand-over through temporary files, and what a set of the shading step
// leaves when the runtime refuses one of its writes.
#include "node_lookup.h"
#include "qoro/framework/error_codes.h"
#include "shading_support.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <csignal>
#include <limits>

#include <tiffio.h>

using namespace qoro;
using namespace qoro::test;

namespace {

// Fixture the tests here build on. Each test starts from resetShading() and must end with
// leftovers() empty, so a path that abandons a temporary file fails its test even when the test
// checks nothing about files.
class Shading : public ShadingSuite {
protected:
    void SetUp() override { resetShading(); }
    // The message is evaluated only when the expectation fails, that is when the list has an
    // element, so front() is not called on an empty list.
    void TearDown() override { EXPECT_TRUE(leftovers().empty()) << leftovers().front(); }

    // The gain a normalisation n and a normalised difference d give.
    static int32_t gainOf(double n, double d) {
        // 4096 stands for a gain of 1. The added 0.5 makes the later truncation round to nearest:
        // n = 1 and d = 0.2 give 20480.5, hence 20480.
        const double x = n / d * 4096.0 + 0.5;
        // Limits the result to 16 bits. A zero d gives infinity, which fails the upper test; a
        // negative d of ordinary size falls below -1; a NaN fails both comparisons. All of them
        // end at 65535 before the cast, which would be undefined for such values.
        return (x > -1.0 && x < 65536.0) ? static_cast<int32_t>(x) : 65535;
    }
    // Reduces the journal to the five shading natives, in the order they were written, as "last
    // name part=value". Other natives are skipped, so a test can compare the whole list without
    // knowing what else the applet wrote.
    std::vector<std::string> shadingWrites() {
        std::vector<std::string> out;
        for (size_t i = 0; i < runtime().journalSize(); ++i) {
            const SimJournalEntry* e = runtime().journalEntry(i);
            if (std::string(e->function) != "Fg_setParameterWithType") continue;
            for (const char* name : {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients, kEnableSelect,
                                     kVirtualTrash})
                if (runtime().nativeId(name) == e->id)
                    out.push_back(std::string(name).substr(std::string(name).rfind('_') + 1) + "=" +
                                  (e->type == FG_VALUE_TYPE_STRING ? std::string(e->text ? "path" : "")
                                                                   : std::to_string(e->intValue)));
        }
        return out;
    }
    // Asks for the parameter tree again on each call, so that the access seen is the one after the
    // latest set and not that of an earlier tree.
    const ParameterInfoNode* node(int32_t id) {
        return findParameterNode((*session())->Fg_getParameterInfo(session()->handle(), 0), id);
    }
};

// With no reference image named, switching on writes just the two switch natives and hands over no
// coefficient files. The two natives carry opposite values: 1 and 0 when on, 0 and 1 when off.
TEST_F(Shading, EmptyNamesTouchNothing) {
    const int32_t before = loads();
    ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1), 0);
    EXPECT_EQ(shadingWrites(), (std::vector<std::string>{"SelectSource=1", "Value=0"}));
    // An apply without names succeeds as well, but makes the design load nothing.
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    EXPECT_EQ(loads(), before);
    EXPECT_TRUE(leftovers().empty());
    ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
    EXPECT_EQ(native(kEnableSelect), 0);
    EXPECT_EQ(native(kVirtualTrash), 1);
}

// An 8-bit black sample is scaled by 256 to give its offset, so 10 becomes 2560 and 255 becomes
// 65280, not 65535. A 16-bit sample is taken unchanged.
TEST_F(Shading, OffsetsFromBlackImagesAndGainsLeftNeutral) {
    const struct {
        int bits;
        uint32_t level, brightest;  // at (0, 0) and at (3, 1)
        int32_t offset, brightestOffset;
    } cases[] = {
        {8, 10, 255, 2560, 65280},
        {16, 2560, 65535, 2560, 65535},
    };
    // A recognisable value, set so that the check at the end of each case can tell that a
    // computation without a gray image leaves it alone.
    ASSERT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0), 0);
    // Positions are row, column: an ordinary pixel, the brightest one at x = 3, y = 1, then the
    // first column right of the 4 x 2 image and the first row below it. They must be watched
    // before the load, because the runtime keeps no other coefficients.
    for (auto [row, column] : {std::pair{0u, 0u}, {1u, 3u}, {0u, 4u}, {2u, 0u}}) {
        watch(kOffsets, row, column);
        watch(kGains, row, column);
    }
    // Both cases use the same file name, so the second also needs the apply to read the image
    // again and not reuse what the first one read.
    for (const auto& c : cases) {
        // 4 x 2 pixels.
        const std::string black = image("black.tif", 4, 2, c.bits, 1,
                                        [&](int x, int y, int) { return x == 3 && y == 1 ? c.brightest : c.level; });
        ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
        const int32_t before = loads();
        runtime().clearJournal();
        ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0) << c.bits;
        EXPECT_EQ(loads(), before + 1);
        // Both coefficient files are handed over although only a black image is named; the gains
        // file then carries neutral values. The load is written last, once both names are in
        // place.
        EXPECT_EQ(shadingWrites(),
                  (std::vector<std::string>{"CoefficientFile 0=path", "CoefficientFile 1=path", "LoadCoefficients=1"}));
        EXPECT_EQ(coefficient(kOffsets, 0, 0), c.offset) << c.bits;
        EXPECT_EQ(coefficient(kOffsets, 1, 3), c.brightestOffset) << c.bits;
        EXPECT_EQ(coefficient(kOffsets, 0, 4), 0) << "outside the image";
        EXPECT_EQ(coefficient(kOffsets, 2, 0), 0) << "outside the image";
        EXPECT_EQ(coefficient(kGains, 0, 0), 4096) << "no gray image";
        EXPECT_EQ(coefficient(kGains, 1, 3), 4096);
        EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 100.0) << "unchanged without a gray image";
    }
}

// Runs one gray image through the four modes. Gains are the normalisation divided by the pixel's
// level as a fraction of full scale, and the normalisation used is then shown as a parameter on a
// scale of 0 to 255.
TEST_F(Shading, GainsPerModeWithTheNormalisationTheComputationSets) {
    // Gray levels 51, 102, 204, 255 along a row: differences 0.2 ... 1.0.
    const uint32_t levels[4] = {51, 102, 204, 255};
    const std::string gray = image("gray.tif", 4, 1, 8, 1, [&](int x, int, int) { return levels[x]; });
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray), 0);
    // Column 4 is the first one outside the image and must stay neutral.
    for (uint32_t x = 0; x < 5; ++x) watch(kGains, 0, x);
    // The mean is (0.2 + 0.4 + 0.8 + 1.0) / 4 = 0.6, shown as 153; the darkest pixel then gets 0.6
    // / 0.2 * 4096 = 12288.
    const double mean = (51.0 / 255 + 102.0 / 255 + 204.0 / 255 + 255.0 / 255) / 4;
    const struct {
        const char* what;
        int32_t mode;
        double n;
        double shownValue;  // FG_SHADING_GAIN_NORMALIZATION_VALUE afterwards
    } cases[] = {
        {"max range", 2, 1.0, 255.0},
        {"max value", 0, 1.0, 255.0},
        {"mean value", 1, mean, mean * 255},
        {"custom 127.5", 3, 0.5, 127.5},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, c.mode), 0);
        // The value has to follow the mode, since choosing another mode may overwrite it. 127.5 is
        // half of 255, so n is 0.5 and the brightest pixel gets 2048.
        if (c.mode == 3) {
            ASSERT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, 127.5), 0);
        }
        // Switching on is what starts the computation here, so mode and value must be complete
        // before it. The loop switches off again at its end to let the next case start from the
        // same state.
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1), 0) << c.what;
        for (uint32_t x = 0; x < 4; ++x)
            EXPECT_EQ(coefficient(kGains, 0, x), gainOf(c.n, levels[x] / 255.0)) << c.what << " x=" << x;
        EXPECT_EQ(coefficient(kGains, 0, 4), 4096) << "outside the image";
        EXPECT_DOUBLE_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), c.shownValue) << c.what;
        // The figures the formula gives at the two ends.
        if (c.mode == 2) {
            EXPECT_EQ(coefficient(kGains, 0, 0), 20480) << "4096 / 0.2";
        }
        if (c.mode == 0) {
            EXPECT_EQ(coefficient(kGains, 0, 3), 4096) << "the brightest pixel";
        }
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
    }
}

// Checks the subtraction of black from gray with images of different depth, each sample being
// divided by the full scale of its own image before the two are subtracted.
TEST_F(Shading, GrayAgainstBlack) {
    // Columns: gray equal to black, gray below black, gray above black.
    const uint32_t grayLevels[3] = {51, 40, 204};
    const std::string gray = image("gray.tif", 3, 1, 8, 1, [&](int x, int, int) { return grayLevels[x]; });
    // A 16-bit black image: its levels count in 65535ths.
    const std::string black = image("black.tif", 3, 1, 16, 1, [](int, int, int) { return 51u * 257u; });
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray), 0);
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2), 0);
    for (uint32_t x = 0; x < 3; ++x) {
        watch(kGains, 0, x);
        watch(kOffsets, 0, x);
    }
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    EXPECT_EQ(coefficient(kGains, 0, 0), 65535) << "gray equal to black";
    EXPECT_EQ(coefficient(kGains, 0, 1), 65535) << "a negative gain counts as above the limit";
    // 4096 / 0.6 is 6826.67, which rounds to 6827.
    EXPECT_EQ(coefficient(kGains, 0, 2), gainOf(1.0, 204.0 / 255 - 13107.0 / 65535));
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 13107) << "a 16-bit black sample is its own offset";

    // The mean of negative differences fails the normalisation value.
    const std::string dark = flat("dark.tif", 3, 1, 8, 10);
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, dark), 0);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 1), 0);
    runtime().clearJournal();
    // The set fails before anything is written to the design, and the enable keeps its old answer.
    EXPECT_EQ(setInt(FG_SHADING_ENABLE, 1), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_SHADING_ENABLE), 0);
    // 0.0 is what choosing mode 1 left; the negative mean was not stored.
    EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 0.0);
    EXPECT_TRUE(shadingWrites().empty());
}

// A table has 8192 rows and columns. Pixels beyond that get no coefficient but still count in the
// mean, which is why it is 8192 / 8200 and not 1.
TEST_F(Shading, AnImageLargerThanTheTablesFillsThemAndIsAveragedWhole) {
    // 8200 columns, the last 8 black; 8200 rows of a second image, the
    // last 8 black.
    const std::string wide = image("wide.tif", 8200, 2, 8, 1, [](int x, int, int) { return x < 8192 ? 255u : 0u; });
    const std::string tall = image("tall.tif", 2, 8200, 8, 1, [](int, int y, int) { return y < 8192 ? 255u : 0u; });
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 1), 0);
    watch(kGains, 0, 8191);
    watch(kGains, 8191, 1);
    const double n = 8192.0 / 8200.0;
    // The order matters: the tall image comes last, so the gains checked after the loop are those
    // of its tables.
    for (const std::string& path : {wide, tall}) {
        ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, path), 0);
        ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0) << path;
        // Compared with a tolerance, since a mean over 16400 pixels may carry rounding from the
        // summation.
        EXPECT_NEAR(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), n * 255, 1e-9);
    }
    // The expression reduces to 8192 / 8200, about 0.99902, and the white pixel's gain is 4092,
    // slightly below neutral.
    EXPECT_EQ(coefficient(kGains, 8191, 1), gainOf(8192.0 * 1.0 * 2 / (2 * 8200.0), 1.0));
    EXPECT_EQ(coefficient(kGains, 0, 8191), 4096) << "the tall image leaves column 8191 neutral";
}

// With three samples per pixel, each position takes the one sample that matches its colour in the
// Bayer pattern, for the offset and for the gain alike.
TEST_F(Shading, ThreeSampleImagesGiveEachBayerSiteItsColour) {
    // Memory order blue, green, red; the file holds red first. FG_BAYERINIT
    // starts as R G / G B.
    const std::string black = image("black.tif", 2, 2, 8, 3, [](int, int, int s) { return 10u * (s + 1); });
    // The samples are 0.2, 0.4 and 0.6 of full scale in memory order, so a swapped red and blue
    // would show in the gains as well as in the offsets.
    const std::string gray = image("gray.tif", 2, 2, 16, 3, [](int, int, int s) { return 13107u * (s + 1); });
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray), 0);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2), 0);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 2; ++x) {
            watch(kOffsets, y, x);
            watch(kGains, y, x);
        }
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 30 * 256) << "red site, red sample";
    EXPECT_EQ(coefficient(kOffsets, 0, 1), 20 * 256) << "green";
    EXPECT_EQ(coefficient(kOffsets, 1, 0), 20 * 256) << "green";
    EXPECT_EQ(coefficient(kOffsets, 1, 1), 10 * 256) << "blue";
    // Red: 0.6 - 0.1176 = 0.4824, a gain of 8492. Blue, below: 0.2 - 0.0392 = 0.1608, a gain of
    // 25475.
    EXPECT_EQ(coefficient(kGains, 0, 0), gainOf(1.0, 39321.0 / 65535 - 30.0 / 255));
    EXPECT_EQ(coefficient(kGains, 1, 1), gainOf(1.0, 13107.0 / 65535 - 10.0 / 255));
}

// The pattern decides which sample each position uses, so a new pattern makes the loaded tables
// stale. While shading is on, the pattern's setter recomputes and reloads them itself; while it is
// off, that waits for the enable.
TEST_F(Shading, ABayerPatternChangeRecomputesWhileShadingIsOn) {
    const std::string black = image("black.tif", 2, 2, 8, 3, [](int, int, int s) { return 10u * (s + 1); });
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
    watch(kOffsets, 0, 0);
    int32_t before = loads();
    ASSERT_EQ(setInt(FG_BAYERINIT, 1), 0);
    EXPECT_EQ(loads(), before) << "shading off: no reference image is read";

    ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 10 * 256) << "B G / G R: blue at (0, 0)";
    ASSERT_EQ(setInt(FG_BAYERINIT, 3), 0);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 20 * 256) << "G R / B G: green at (0, 0)";
    // Taken after the last successful change, so that the final check proves the failed one loaded
    // nothing.
    before = loads();

    // A failing recomputation fails the setter and restores the stored and
    // the applied pattern, and the design's value it had written already.
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, refDir() + "/missing.tif"), 0);
    EXPECT_EQ(setInt(FG_BAYERINIT, 2), FG_FILE_UNREADABLE);
    EXPECT_EQ(getInt(FG_BAYERINIT), 3);
    EXPECT_EQ(native("Device1_Process0_Bayer_Bayer_BayerInit"), 3);
    EXPECT_EQ(native("Device1_Process0_Bayer_White_BayerInit"), 3);
    // The native alone could be right while the applet still held the refused pattern. An offset
    // change makes the applet write its own applied pattern, which would bring a wrong one to
    // light.
    ASSERT_EQ(setInt(FG_XOFFSET, 0), 0);
    EXPECT_EQ(native("Device1_Process0_Bayer_Bayer_BayerInit"), 3) << "an offset change applies pattern 3 again";
    EXPECT_EQ(loads(), before);
}

// The sets that run the shading step, from a state computed from a first
// pair of reference images with a second gray image named: 2 x 2 pixels of
// three samples, so that each Bayer pattern gives other tables, and mode
// max value, so that the step shows its normalisation.
class ShadingStepFailures : public Shading {
protected:
    // The levels differ by sample, column and row, so an exchanged or stale table entry shows.
    // Black stays at 7 or below and gray at 60 or above, which keeps the differences positive. The
    // brightest gray is 195 in the first image and 143 in the second, so the normalisation changes
    // too.
    void SetUp() override {
        Shading::SetUp();
        black = image("black.tif", 2, 2, 8, 3, [](int x, int y, int s) { return 2u + s + x + 2u * y; });
        firstGray = image("gray1.tif", 2, 2, 8, 3,
                          [](int x, int y, int s) { return 100u + 40u * s + 10u * x + 5u * y; });
        secondGray = image("gray2.tif", 2, 2, 8, 3,
                           [](int x, int y, int s) { return 60u + 30u * s + 20u * x + 3u * y; });
        for (const Place& p : places) {
            watch(kOffsets, p.row, p.column);
            watch(kGains, p.row, p.column);
        }
    }
    // Hides the suite's method of the same name behind the images and the mode of this fixture.
    // The result may be null, so callers check it before taking a state from it.
    ShadingHandle* computedBefore(bool enabled) {
        return ShadingSuite::computedBefore(black, firstGray, secondGray, kMaxValue, enabled);
    }
    // Takes one snapshot of the parameter answers, the applet's tables and the design's values, to
    // be compared before and after a set.
    ShadingState now(const ShadingHandle* shading) { return shadingState(*shading, kAnswers, places); }

    static constexpr int32_t kMaxValue = 0;
    // The parameters whose answers must survive a refused set: the shading ones and the Bayer
    // pattern, which a failing recomputation has to restore too.
    static inline const std::vector<int32_t> kAnswers = {
        FG_SHADING_ENABLE,          FG_SHADING_APPLY_SETTINGS, FG_SHADING_GAIN_CORRECTION_MODE,
        FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME,
        FG_BAYERINIT};
    std::string black, firstGray, secondGray;
    // One full cell of the Bayer pattern, so each colour site is covered. SetUp watches these
    // positions and now() reads the same ones.
    const std::vector<Place> places = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
};

// A Bayer pattern reaches the design through two natives. A set writes this one first, and a
// put-back starts with the other.
constexpr const char* kWhiteBayerInit = "Device1_Process0_Bayer_White_BayerInit";
constexpr const char* kBayerBayerInit = "Device1_Process0_Bayer_Bayer_BayerInit";

// Each write of the enable, the Bayer pattern and the apply refused in
// turn: the set answers the refusal and leaves the answers, the applet's
// tables (contents and addresses), the design's natives and its
// coefficients as they were: what the set wrote is put back, and where
// the design had loaded the new coefficients, the applet's are handed to
// it again.
TEST_F(ShadingStepFailures, EachRefusedWriteLeavesTheShadingAsItWas) {
    // The lists differ by what each set must do: the enable loads and then switches, the pattern
    // goes out before the coefficients computed for it, and an apply with shading already on
    // writes no switch.
    const struct {
        int32_t id;
        int32_t value;
        bool enabledBefore;
        std::vector<std::string> writes;  // the natives the set writes, in order
    } sets[] = {
        {FG_SHADING_ENABLE, 1, false,
         {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients, kEnableSelect, kVirtualTrash}},
        {FG_BAYERINIT, 1, true,
         {kWhiteBayerInit, kBayerBayerInit, kCoefficientFile0, kCoefficientFile1, kLoadCoefficients}},
        {FG_SHADING_APPLY_SETTINGS, 1, true, {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients}},
    };
    for (const auto& c : sets) {
        SCOPED_TRACE(c.id);
        resetShading();
        ShadingHandle* shading = computedBefore(c.enabledBefore);
        ASSERT_NE(shading, nullptr);
        const ShadingState before = now(shading);
        // The returned list has to equal the expected one, so a write added to, dropped from or
        // moved within the setter fails here and not unnoticed.
        EXPECT_EQ(refuseEachWrite(c.id, c.value, before, [&] { return now(shading); }), c.writes);
        // The set the runtime took changed what the refused ones left.
        const ShadingState after = now(shading);
        // Without these checks the comparisons with the earlier state would prove little, as a set
        // that changes nothing passes them too.
        EXPECT_NE(after.answers, before.answers);
        EXPECT_NE(after.gains, before.gains);
        EXPECT_NE(after.coefficients, before.coefficients);
        freeAfterAddressCheck(shading);
    }
    EXPECT_TRUE(leftovers().empty());
}

// A put-back the runtime refuses as well: the set answers
// FG_DESIGN_NOT_RESTORED, and its answers and the applet's tables are as
// before all the same. The runtime refuses every write of one native and
// then the n-th write the set makes of the others.
TEST_F(ShadingStepFailures, APutBackTheRuntimeRefusesAnswersThatTheDesignIsNotRestored) {
    // Two codes, so that the journal can tell the refusal that starts the put-back from the
    // refusal of the put-back itself; the set must answer neither of them.
    constexpr int32_t kRefused = -77, kPutBackRefused = -78;
    const struct {
        const char* what;
        int32_t id;
        int32_t value;
        bool enabledBefore;
        const char* refused;
        // Counts from the start of the set and leaves out writes of the refused native. Undoing
        // runs backwards from the last accepted write, which gives the numbers traced below.
        uint32_t n;
        const char* putBack;  // the native of the n-th write
    } cases[] = {
        // Files 1, 2, load 3, switch 4; the switch back is the fifth.
        {"the switch put back", FG_SHADING_ENABLE, 1, false, kVirtualTrash, 5, kEnableSelect},
        // Files 1, 2, load 3; the coefficients handed back: files 4, 5, load 6.
        {"the coefficients handed back", FG_SHADING_ENABLE, 1, false, kEnableSelect, 6, kLoadCoefficients},
        // Bayer natives 1, 2, files 3, 4; the second Bayer native back is the fifth.
        {"the pattern put back", FG_BAYERINIT, 1, true, kLoadCoefficients, 5, kBayerBayerInit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetShading();
        ShadingHandle* shading = computedBefore(c.enabledBefore);
        ASSERT_NE(shading, nullptr);
        const ShadingState before = now(shading);
        // Cleared so that refusedWrites() sees this set alone.
        runtime().clearJournal();
        runtime().failNativeWrite(c.refused, kRefused);
        runtime().failWriteAt(c.n, kPutBackRefused);
        EXPECT_EQ(setInt(c.id, c.value), FG_DESIGN_NOT_RESTORED);
        // Both injected failures are lifted before the next case resets and computes its starting
        // state, which needs its writes accepted.
        runtime().failNativeWrite(c.refused, 0);
        runtime().failWriteAt(0, 0);
        EXPECT_EQ(refusedWrites(kPutBackRefused), std::vector<std::string>{c.putBack});
        const ShadingState after = now(shading);
        // The design's coefficients are not compared: the answer says that the design may differ,
        // while the applet's own state must not.
        EXPECT_EQ(after.answers, before.answers);
        EXPECT_EQ(after.offsets, before.offsets);
        EXPECT_EQ(after.gains, before.gains);
        freeAfterAddressCheck(shading);
    }
    EXPECT_TRUE(leftovers().empty());
}

// A TIFF that the image-file layer does not read.
std::string foreignTiff(const std::string& name, uint16_t bits, uint16_t samples) {
    const std::string path = ShadingSuite::refDir() + "/" + name;
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return path;
    // TIFFSetField is variadic and converts nothing, so width and length are passed as unsigned
    // 32-bit values, the type the library reads for these tags.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 4u);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1u);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Min-is-black has one colour channel, so a second sample has to be declared as an extra one
    // for the file to be consistent.
    if (samples == 2) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // More than a scanline needs: four pixels take 8 bytes with two 8-bit samples and 6 bytes with
    // one 12-bit sample.
    std::vector<uint8_t> row(64, 0);
    TIFFWriteScanline(tif, row.data(), 0, 0);
    // Closing writes the directory; before that the file is not a complete TIFF.
    TIFFClose(tif);
    return path;
}

TEST_F(Shading, UnreadableReferenceImages) {
    const std::string good = flat("good.tif", 2, 2, 8, 100);
    std::string text = refDir() + "/text.tif";
    FILE* f = fopen(text.c_str(), "w");
    fputs("not an image", f);
    fclose(f);
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", refDir() + "/missing.tif"},
        {"not an image", text},
        {"two samples", foreignTiff("two.tif", 8, 2)},
        {"12 bits", foreignTiff("twelve.tif", 12, 1)},
    };
    const int32_t before = loads();
    for (const auto& c : cases) {
        for (int32_t id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME}) {
            // Both names are set to a readable image first and then one is replaced, so each
            // failure comes from exactly one image, once as black and once as gray.
            ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, good), 0);
            ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, good), 0);
            ASSERT_EQ(setText(id, c.path), 0) << "names are only stored";
            runtime().clearJournal();
            EXPECT_EQ(setInt(FG_SHADING_ENABLE, 1), FG_FILE_UNREADABLE) << c.what;
            EXPECT_EQ(getInt(FG_SHADING_ENABLE), 0);
            EXPECT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), FG_FILE_UNREADABLE) << c.what;
            EXPECT_TRUE(shadingWrites().empty()) << c.what << ": nothing reaches the design";
        }
    }
    EXPECT_EQ(loads(), before);
}

// A table with offset 768 (3 * 256) is loaded, then an image that would give 1024 is named. Each
// attempt after that must fail, so the last check can still find 768.
TEST_F(Shading, FailedHandOversLeaveNoTemporaryFile) {
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, flat("black.tif", 2, 2, 8, 3)), 0);
    watch(kOffsets, 0, 0);
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    const int32_t loaded = loads();
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, flat("black2.tif", 2, 2, 8, 4)), 0);

    for (const char* native : {kCoefficientFile0, kCoefficientFile1, kLoadCoefficients}) {
        // Refuses one native at a time; the set passes the runtime's code on unchanged. Writing 0
        // afterwards lifts the refusal.
        runtime().failNativeWrite(native, -77);
        EXPECT_EQ(setInt(FG_SHADING_ENABLE, 1), -77) << native;
        EXPECT_EQ(getInt(FG_SHADING_ENABLE), 0);
        EXPECT_TRUE(leftovers().empty()) << native;
        runtime().failNativeWrite(native, 0);
    }
    // A coefficient file that cannot be written: -1.
    {
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write fails with an error that the applet can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // A limit of 1 MiB, far below a table of 8192 x 8192 entries. Only the soft limit is
        // lowered, so the old one can be set again without privileges.
        small.rlim_cur = 1 << 20;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The answer is kept in a variable so that limit and signal are restored before any
        // expectation runs.
        const int32_t result = setInt(FG_SHADING_APPLY_SETTINGS, 1);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(result, FG_COEFFICIENT_FILE_NOT_WRITTEN);
        EXPECT_TRUE(leftovers().empty());
    }
    // No temporary name: -2070.
    setenv("TMPDIR", (dir() + "/no/such/dir").c_str(), 1);
    EXPECT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), FG_INVALID_ARGUMENT);
    setenv("TMPDIR", tmpDir().c_str(), 1);

    EXPECT_EQ(loads(), loaded) << "the design kept its coefficients";
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 3 * 256);
}

// Calls the runtime's set function directly, past the applet, to show that a bad coefficient file
// is refused by the load and not when its name is written.
TEST_F(Shading, TheRuntimeRefusesMissingAndMalformedCoefficientFiles) {
    using SetFn = int32_t (*)(void*, int32_t, const void*, uint32_t, int32_t);
    auto setNative = reinterpret_cast<SetFn>(runtime().symbol("Fg_setParameterWithType"));
    ASSERT_NE(setNative, nullptr);
    // The host handle the applet works with, from the journal.
    ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
    void* fg = runtime().journalEntry(0)->fgHandle;
    // A well-formed TIFF, but of 4 x 4 pixels where a table has 8192 x 8192 entries.
    const std::string small = flat("small.tif", 4, 4, 8, 0);
    const int32_t one = 1;
    for (const std::string& file : {refDir() + "/missing.tif", small}) {
        ASSERT_EQ(setNative(fg, runtime().nativeId(kCoefficientFile0), file.c_str(), 0, FG_VALUE_TYPE_STRING), 0);
        ASSERT_EQ(setNative(fg, runtime().nativeId(kCoefficientFile1), file.c_str(), 0, FG_VALUE_TYPE_STRING), 0);
        EXPECT_EQ(setNative(fg, runtime().nativeId(kLoadCoefficients), &one, 0, FG_VALUE_TYPE_UINT32),
                  SIMRT_ERR_COEFFICIENT_FILE)
            << file;
    }
}

// The runtime's side of the watching: bad table numbers, positions past 8191 and a null
// destination are refused, and a coefficient that was not kept reads as -1.
TEST_F(Shading, TheRuntimeKeepsAFullCopyOnlyWhenAskedTo) {
    EXPECT_EQ(runtime().watchCoefficient(2, 0, 0), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(runtime().watchCoefficient(kGains, 8192, 0), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(runtime().coefficient(kGains, 0, 0, nullptr), SIMRT_ERR_OUT_OF_RANGE);
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, flat("black.tif", 3, 3, 8, 7)), 0);
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    EXPECT_EQ(coefficient(kOffsets, 2, 2), -1) << "not watched, not kept";
    runtime().keepAllCoefficients(1);
    // The copy is made during a load, so the apply is repeated after the request. Switching the
    // copy off drops it at once.
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    EXPECT_EQ(coefficient(kOffsets, 2, 2), 7 * 256);
    EXPECT_EQ(coefficient(kOffsets, 3, 3), 0);
    EXPECT_EQ(coefficient(kGains, 8191, 8191), 4096);
    runtime().keepAllCoefficients(0);
    EXPECT_EQ(coefficient(kOffsets, 2, 2), -1);
}

// Mode 2 shows 255, modes 0 and 1 reset the value to 0, and mode 3 keeps what the mode before
// left. The cases run in this order so that mode 3 is seen keeping both 255 and 0.
TEST_F(Shading, ModeAndNormalisationValue) {
    const struct {
        int32_t mode;
        double value;  // afterwards
        int32_t access;
    } cases[] = {{2, 255.0, 1}, {3, 255.0, 7}, {1, 0.0, 1}, {3, 0.0, 7}, {0, 0.0, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, c.mode), 0);
        EXPECT_EQ(getInt(FG_SHADING_GAIN_CORRECTION_MODE), c.mode);
        EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), c.value) << c.mode;
        ASSERT_NE(node(FG_SHADING_GAIN_NORMALIZATION_VALUE), nullptr);
        EXPECT_EQ(node(FG_SHADING_GAIN_NORMALIZATION_VALUE)->access, c.access) << c.mode;
    }
    EXPECT_TRUE(shadingWrites().empty()) << "the mode writes and recomputes nothing";
    EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 4), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, -1), FG_OUT_OF_RANGE);
    // The set dispatch takes the value whatever the node's access says.
    EXPECT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, 12.5), 0);
    // The range is 0 to 255. NaN is listed separately because it fails every comparison and can
    // slip through a check written as "below or above".
    for (double refused : {-0.5, 255.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, refused), FG_OUT_OF_RANGE) << refused;
    EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 12.5);
    // An apply takes no 0, and it reads as 1 even though this test has not applied anything.
    EXPECT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 0), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_ENABLE, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_SHADING_APPLY_SETTINGS), 1);
}

TEST_F(Shading, NamesLongerThan1024CharactersAreUsedWhole) {
    std::string path = refDir();
    // Five directories of 240 characters keep each name within the usual limit of 255, while the
    // whole path exceeds 1200 characters. They are made one at a time because mkdir does not
    // create parents.
    for (int level = 0; level < 5; ++level) {
        path += "/" + std::string(240, static_cast<char>('a' + level));
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    path += "/gray.tif";
    ASSERT_GT(path.size(), 1200u);
    ASSERT_EQ(imageWriteFile(path.c_str(), std::vector<uint8_t>(4, 51).data(), 2, 2, 8, 1), 0);
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, path), 0);
    // Filled with '?' so that a missing terminator or a name cut short shows in the comparison.
    std::string read(path.size() + 16, '?');
    ASSERT_EQ(get(FG_SHADING_GRAY_FILENAME, read.data(), FG_VALUE_TYPE_STRING), 0);
    EXPECT_EQ(std::string(read.c_str()), path);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2), 0);
    watch(kGains, 1, 1);
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1), 0);
    // Level 51 is 0.2 of full scale, so 4096 / 0.2 = 20480 proves the image was opened under its
    // full name.
    EXPECT_EQ(coefficient(kGains, 1, 1), 20480);
}

// A configuration file naming a reference image: the load's last step
// computes the coefficients from it and loads them into the design.
TEST_F(Shading, ALoadedConfigurationNamingReferenceImagesLoadsTheCoefficients) {
    const std::string black = image("config_black.tif", 4, 2, 8, 1, [](int, int, int) { return 10u; });
    const std::string file = dir() + "/shading.mcf";
    // A saved file serves as the template, so the rest of the configuration is valid and just the
    // name of the black image is changed.
    ASSERT_EQ((*session())->Fg_saveConfig(session()->handle(), file.c_str()), 0);
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string empty = "FG_SHADING_BLACK_FILENAME='';";
    const auto at = text.find(empty);
    // If the saved line looked different, the replacement would have no place to go; the test
    // stops here instead of loading an unchanged file.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, empty.size(), "FG_SHADING_BLACK_FILENAME='" + black + "';");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(file, std::ios::binary) << text;

    watch(kOffsets, 0, 0);
    const int32_t before = loads();
    runtime().clearJournal();
    ASSERT_EQ((*session())->Fg_loadConfig(session()->handle(), file.c_str()), 0);
    // One load for the whole configuration, not one for each shading parameter in it.
    EXPECT_EQ(loads(), before + 1);
    EXPECT_EQ(coefficient(kOffsets, 0, 0), 2560);
    std::vector<char> name(black.size() + 16, 0);
    ASSERT_EQ(get(FG_SHADING_BLACK_FILENAME, name.data(), FG_VALUE_TYPE_STRING), 0);
    EXPECT_EQ(std::string(name.data()), black);
    std::remove(file.c_str());
}

} // namespace
