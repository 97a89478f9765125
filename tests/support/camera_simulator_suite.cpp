// AppletCameraSimulator: the simulator's pixel frequency keeps to the
// maximum its description node states, so that the active part of the
// 2000-tick sequence never passes the sequence and the passive part never
// wraps; a configuration file's maximum (the 1000 a save writes for it, at
// 12 digits) reads as the maximum, and a frequency its setter refuses
// leaves the frequency in effect. A file's simulator height of 0 stays
// stored as read but never reaches the design or the rates and limits
// derived from the applied geometry.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "applet_suite.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

constexpr int32_t kPixelFrequencyMode = 0;
constexpr uint32_t kSequenceTicks = 2000;

TEST_P(AppletCameraSimulator, ThePixelFrequencyStopsAtTheDescriptionsMaximum) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode), 0);
    const double maximum = nodeMaximumDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    EXPECT_EQ(maximum, 999.9999999999999);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, maximum), 0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_ACTIVE), static_cast<int32_t>(kSequenceTicks));
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0);
    const double before = getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    for (double refused : {std::nextafter(maximum, 2000.0), 1000.0, 1000.25, 4000.0,
                           std::numeric_limits<double>::infinity()}) {
        runtime.clearJournal();
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), FG_OUT_OF_RANGE) << refused;
        EXPECT_EQ(writes(), std::vector<std::string>{}) << refused;
        EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), before) << refused;
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0) << refused;
    }
}

TEST_P(AppletCameraSimulator, AFilesMaximumFrequencyRunsAtTheMaximumARefusedOneAtTheFrequencyInEffect) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    const std::string base = save();
    // 40 MHz: 80 active ticks of the sequence, the start's frequency too.
    const struct {
        const char* frequency;
        int32_t active;
    } cases[] = {{"1000", static_cast<int32_t>(kSequenceTicks)}, {"1000.00000001", 80}, {"4000", 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        restart();
        ASSERT_EQ(load(withLine(base, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
                                std::string("FG_CAMERASIMULATOR_PIXEL_FREQUENCY=") + c.frequency + ";")),
                  0);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), kPixelFrequencyMode) << "the mode is taken";
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_ACTIVE), c.active);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), static_cast<int32_t>(kSequenceTicks) - c.active);
    }
    // The maximum's own round trip.
    restart();
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 999.9999999999999), 0);
    const std::string saved = save();
    EXPECT_NE(saved.find("\nFG_CAMERASIMULATOR_PIXEL_FREQUENCY=1000;"), std::string::npos);
    restart();
    ASSERT_EQ(load(saved), 0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0);
    EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 999.9999999999999);
}

// The load stores the height as read and a get answers it; the select
// mode applies the effective height instead, so in every mode the rates
// stay finite, the height's own set is taken again, and a save of what the
// load left loads back.
TEST_P(AppletCameraSimulator, AFilesHeightOf0StaysStoredButIsNeverApplied) {
    const std::string base = save();
    for (int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        restart();
        const std::string file =
            withLine(withLine(base, "FG_CAMERASIMULATOR_SELECT_MODE",
                              "FG_CAMERASIMULATOR_SELECT_MODE=" + std::to_string(mode) + ";"),
                     "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_HEIGHT=0;");
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), mode) << "the mode is taken";
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_HEIGHT), 0) << "stored as read";
        for (const std::string& w : writes()) {
            EXPECT_NE(w, "CameraSimulator_Size_ImageHeight=0");
            EXPECT_NE(w, "CameraSimulator_FrameGap_Number=0") << "the frame's height";
        }
        const double frameRate = getDouble(FG_CAMERASIMULATOR_FRAMERATE);
        EXPECT_TRUE(std::isfinite(frameRate) && frameRate > 0) << frameRate;

        const std::string saved = save();
        EXPECT_EQ(saved.find("inf"), std::string::npos);
        restart();
        ASSERT_EQ(load(saved), 0);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_HEIGHT), 0);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 512), 0);
        EXPECT_EQ(native("Device1_Process0_CameraSimulator_FrameGap_Number"), 512);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_HEIGHT), 512);
    }
}

} // namespace
} // namespace qoro::test
