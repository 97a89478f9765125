// Sorvik's configuration files through its exports: the round trip, the
// keys it has and lacks, a missing key, an offset and a threshold refused,
// the loaded dead-pixel switch, and a file of the colour applet.
#include "configuration_text.h"
#include "sorvik_fixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "compiled_tables.h"

using namespace qoro;
using qoro::test::withLine;
using qoro::test::SorvikParameters;

namespace {

// The tests save a configuration, in most cases change one or two lines of its text, and load it
// again. They then compare three views that can differ: the value a parameter answers, what its
// setter accepts, and the native value the design holds. Saving and loading share one path, so a
// later save replaces an edited file, and the path is removed before the base fixture's teardown.
class Configuration : public SorvikParameters {
protected:
    void TearDown() override {
        std::remove(path.c_str());
        SorvikParameters::TearDown();
    }
    // Returns the saved text for comparing or editing. A failed save is reported, but the test
    // carries on with whatever could be read.
    std::string save() {
        EXPECT_EQ((*session)->Fg_saveConfig(session->handle(), path.c_str()), 0);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }
    // Returns the code unchecked, because some tests expect the load to fail.
    int32_t load() { return (*session)->Fg_loadConfig(session->handle(), path.c_str()); }

    // One file per test: ctest runs the cases of this suite in parallel.
    const std::string path = ::testing::TempDir() + "sorvik_configuration_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".mcf";
};

TEST_F(Configuration, SavesItsOwnKeysAndLoadsThemBack) {
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    // Differs from the start-up value 0, so the later check can tell a loaded threshold from a
    // default.
    ASSERT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 17), 0);
    ASSERT_EQ(setInt(FG_HEIGHT, 2000), 0);
    ASSERT_EQ(setInt(FG_IMG_SELECT_PERIOD, 5), 0);
    const std::string file = save();
    std::size_t keys = 0;
    // The newline in the pattern limits the count to lines that begin with FG_, which leaves the
    // Typ line out.
    for (std::size_t at = file.find("\nFG_"); at != std::string::npos; at = file.find("\nFG_", at + 1)) ++keys;
    EXPECT_EQ(keys, qoro::test::sorvikTables().description->configKeys.size());
    EXPECT_NE(file.find("\nTyp='Sorvik';"), std::string::npos);
    EXPECT_NE(file.find("\nFG_NOISEFILTER=1;"), std::string::npos);
    EXPECT_NE(file.find("\nFG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE=0;"), std::string::npos);
    EXPECT_NE(file.find("\nFG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD=17;"), std::string::npos);
    // Newline and "=" enclose the key, so a longer key with the same beginning does not count as a
    // match.
    for (const char* colour : {"FG_BAYERINIT", "FG_SCALINGFACTOR_RED", "FG_LUT_VALUE"})
        EXPECT_EQ(file.find(std::string("\n") + colour + "="), std::string::npos) << colour;
    // The gray keys stand where the colour applet has its own.
    EXPECT_LT(file.find("\nFG_IMG_SELECT="), file.find("\nFG_NOISEFILTER="));
    EXPECT_LT(file.find("\nFG_NOISEFILTER="), file.find("\nFG_LUT_TYPE="));
    EXPECT_LT(file.find("\nFG_SHADING_ENABLE="), file.find("\nFG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE="));
    EXPECT_LT(file.find("\nFG_SHADING_GAIN_NORMALIZATION_VALUE="),
              file.find("\nFG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD="));

    // A new session begins with its defaults, so the values checked after the load come from the
    // file and not from the sets above.
    session = std::make_unique<qoro::test::AppletSession>(qoro::test::sorvikLibrary());
    ASSERT_TRUE(session->started());
    runtime.clearJournal();
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);
    // The load also has to reach the design, not just the stored parameter.
    EXPECT_EQ(native("Device1_Process0_NoiseFilter_Select_Value"), 1);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 17);
    EXPECT_EQ(getInt(FG_HEIGHT), 2000);
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 5);
    // Saving again must give the same text, which covers every key in the file and not only those
    // read above.
    EXPECT_EQ(save(), file);
}

TEST_F(Configuration, MissingNoiseFilterKeyFailsAfterTheEarlierKeysAreStored) {
    const std::string file = save();
    // The inner call changes a key that is handled before the noise filter, and the outer one
    // removes the noise filter's line.
    write(withLine(withLine(file, "FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT_PERIOD=7;"), "FG_NOISEFILTER", ""));
    // Set after the save, so the parameter is 1 while the file came from a session with 0; a 1
    // after the failed load means it was left alone.
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    EXPECT_EQ(load(), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 7) << "stored by pass 1 before the missing key";
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);
}

TEST_F(Configuration, ThresholdPastItsRangeLoadsWhileASetFails) {
    write(withLine(save(), "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD",
                   "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD=300;"));
    // The load succeeds although it stores a value the setter refuses. Code that reads this
    // parameter cannot assume it lies within 0 to 255.
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 300);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 300), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 256), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 255), 0);
}

TEST_F(Configuration, LoadedDeadPixelSwitchReachesTheDesign) {
    const std::string file = save();
    // Checked before the load, so the 1 found afterwards must come from the edited line.
    EXPECT_EQ(native("Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value"), 0);
    write(withLine(file, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE=1;"));
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE), 1);
    EXPECT_EQ(native("Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value"), 1);
}

TEST_F(Configuration, ARefusedOffsetPastTheLimitBoundsNoHeight) {
    // Pass 1 stores the offset unvalidated and its setter refuses it: it
    // stays stored, and the offset in effect, 0, bounds the height.
    write(withLine(save(), "FG_YOFFSET", "FG_YOFFSET=70000;"));
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_YOFFSET), 70000);
    // Had 70000 been in effect, not even a height of 2 would fit under 65534. With offset 0 the
    // full 65534 is available, and one more is refused.
    EXPECT_EQ(setInt(FG_HEIGHT, 2), 0);
    EXPECT_EQ(setInt(FG_HEIGHT, 65534), 0);
    EXPECT_EQ(setInt(FG_HEIGHT, 65535), FG_OUT_OF_RANGE);
}

TEST_F(Configuration, FileOfTheColourAppletIsRefused) {
    // Only the type line differs from a file that would load, so the refusal is due to the type.
    write(withLine(save(), "Typ", "Typ='Ambrel';"));
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    EXPECT_EQ(load(), FG_CONFIG_LOAD_FAILED);
    // The file carries 0 for this key, so the 1 shows that the refused load did not apply it.
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);
}

} // namespace
