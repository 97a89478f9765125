// Sorvik's start-up as the runtime's journal records it: the gray defaults
// in their place, the dead-pixel switch left alone, and the description
// maxima the defaults leave.
#include "sorvik_fixture.h"

#include <algorithm>

#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::SorvikParameters;

namespace {

using Defaults = SorvikParameters;

// The applet is started a second time on a cleared runtime, so the journal describes one start-up
// and nothing else. The order of the gray defaults is read from the positions of their first
// writes in that list. After that the test compares the parameters' start values and the maxima
// and access their description nodes report.
TEST_F(Defaults, GrayValuesAndTheirPlaceInTheStartUpWrites) {
    // The old session ends before the runtime is cleared, so nothing it does on closing remains in
    // the new journal.
    session.reset();
    runtime.reset();
    session = std::make_unique<qoro::test::AppletSession>(qoro::test::sorvikLibrary());
    ASSERT_TRUE(session->started());
    const std::vector<std::string> w = writes();
    // Gives the index of the first write that begins with prefix, or w.size() if there is none;
    // rfind from position 0 can match only at the start.
    const auto at = [&](const std::string& prefix) {
        return std::find_if(w.begin(), w.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }) -
               w.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(w.size());
    // Presence is asserted first, because a missing write yields end and would pass as the later
    // side of the order checks.
    ASSERT_LT(at("ImageSelector_FG_IMG_SELECT_PHASE_Number="), end);
    ASSERT_LT(at("NoiseFilter_Select_Value=0"), end);
    ASSERT_LT(at("LookupTable_LookupTable_LUTcontent="), end);
    EXPECT_LT(at("ImageSelector_FG_IMG_SELECT_PHASE_Number="), at("NoiseFilter_Select_Value=0"));
    EXPECT_LT(at("NoiseFilter_Select_Value=0"), at("LookupTable_LookupTable_LUTcontent="));
    EXPECT_EQ(at("NoiseFilter_EnableDeadPixelReplacement_Value="), end) << "the switch is not written at start-up";

    EXPECT_EQ(getInt(FG_FORMAT), 3);
    EXPECT_EQ(getInt(FG_NOISEFILTER), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE), 0);
    EXPECT_EQ(getInt(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), 0);
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 65534u);
    // Both offset maxima lie 1024 below the matching size maximum: 65534 - 1024 = 64510, and 16384
    // - 1024 = 15360.
    EXPECT_EQ(nodeMaximum(FG_YOFFSET), 64510u);
    EXPECT_EQ(nodeMaximum(FG_WIDTH), 16384u);
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 15360u);
    EXPECT_EQ(nodeAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE), 1);
}

} // namespace
