// AppletCameraSimulator: the simulator's pixel frequency keeps to the
// maximum its description node states, so that the active part of the
// 2000-tick sequence never passes the sequence and the passive part never
// wraps; a configuration file's frequency past it (the 1000 a save writes
// for the maximum, at 12 digits) runs at the maximum.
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
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), -6000) << refused;
        EXPECT_EQ(writes(), std::vector<std::string>{}) << refused;
        EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), before) << refused;
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0) << refused;
    }
}

TEST_P(AppletCameraSimulator, AFilesFrequencyPastTheMaximumRunsAtTheMaximum) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    const std::string base = save();
    for (const char* frequency : {"1000", "4000"}) {
        SCOPED_TRACE(frequency);
        restart();
        ASSERT_EQ(load(withLine(base, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
                                std::string("FG_CAMERASIMULATOR_PIXEL_FREQUENCY=") + frequency + ";")),
                  0);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), kPixelFrequencyMode) << "the mode is taken";
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_ACTIVE), static_cast<int32_t>(kSequenceTicks));
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_PASSIVE), 0);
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

} // namespace
} // namespace qoro::test
