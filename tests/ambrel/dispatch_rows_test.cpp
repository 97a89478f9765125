// Ambrel's dispatch rows, defaults and configuration keys: the cross-checks
// every applet passes, then Ambrel's own counts and orders.
#include <gtest/gtest.h>

#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ambrel/dispatch_table.h"
#include "applet_dispatch_suite.h"

using namespace qoro;
using qoro::ambrel::kDescription;
using qoro::ambrel::kDispatchTable;

namespace {

using qoro::test::AppletDispatch;
// One value is passed, so each parameterized test of the shared suite runs once for Ambrel, under
// the prefix Ambrel/AppletDispatch. The case pairs the description with the dispatch table, the
// two things the suite checks against each other.
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<ambrel::FgWevWrapperImpl>(kDescription,
                                                                                              kDispatchTable)));

// Splits at runs of whitespace, so the lists below can be written as adjacent string literals. The
// blank that ends a literal is what keeps its last entry apart from the first of the next one;
// without it the two would fuse into a single word and the comparison would fail.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Linear search through the described parameters; the first row with the id gives the name.
std::string nameOf(int32_t id) {
    for (const StandardParameter& p : kDescription.parameters)
        if (p.id == id) return p.name;
    // An id without a description shows up as "?" in the compared list, so the default fails as a
    // readable mismatch such as "?=1" and the other entries are still compared.
    return "?";
}

// Pins how many rows take each route. The four counts add up to the table size, 90 + 32 + 7 + 1 =
// 130, so while all five expectations hold no row can have a route outside these four. A row
// added, removed or rerouted has to be matched here.
TEST(AmbrelDispatchRows, CountsOfSettersAndReadOnlyRoutes) {
    int setters = 0, readOnly = 0, hostAnswered = 0, query = 0;
    for (const auto& row : qoro::ambrel::dispatch_rows::kRows) {
        // Each comparison yields 0 or 1, so a row raises the counter of its own route and leaves
        // the others alone.
        setters += row.route == DispatchRoute::Handler;
        readOnly += row.route == DispatchRoute::ReadOnly;
        hostAnswered += row.route == DispatchRoute::HostAnswered;
        query += row.route == DispatchRoute::DescriptionQuery;
    }
    EXPECT_EQ(std::size(qoro::ambrel::dispatch_rows::kRows), 130u);
    EXPECT_EQ(setters, 90);
    EXPECT_EQ(readOnly, 32);
    EXPECT_EQ(hostAnswered, 7);
    EXPECT_EQ(query, 1);
}

// Compares the configuration keys as one ordered list: a key that moves, or changes its form or
// load mode, fails just like a missing one. The 81 entries consist of 61 with +, 16 with s, 2 with
// p and 2 with n.
TEST(AmbrelDispatchRows, KeysInFileOrderWithTheirFormsAndLoadModes) {
    // Form and load per key: i int, d double, t text; + stored then set,
    // s stored, p set, n not read.
    const std::vector<std::string> expected = words(
        "FG_TIMEOUT:i+ FG_CAMERA_LINK_CAMTYPE:i+ FG_USEDVAL:i+ FG_WIDTH:i+ FG_HEIGHT:i+ FG_XOFFSET:i+ "
        "FG_YOFFSET:i+ FG_FORMAT:i+ FG_BITALIGNMENT:i+ FG_CAMERASIMULATOR_ENABLE:i+ "
        "FG_CAMERASIMULATOR_WIDTH:is FG_CAMERASIMULATOR_LINE_GAP:is FG_CAMERASIMULATOR_HEIGHT:is "
        "FG_CAMERASIMULATOR_FRAME_GAP:is FG_CAMERASIMULATOR_PATTERN:i+ FG_CAMERASIMULATOR_PATTERN_OFFSET:i+ "
        "FG_CAMERASIMULATOR_ROLL:i+ FG_CAMERASIMULATOR_SELECT_MODE:i+ FG_CAMERASIMULATOR_PIXEL_FREQUENCY:ds "
        "FG_CAMERASIMULATOR_LINERATE:ds FG_CAMERASIMULATOR_FRAMERATE:ds FG_CAMERASIMULATOR_TRIGGER_MODE:i+ "
        "FG_CAMERASIMULATOR_ACTIVE:in FG_CAMERASIMULATOR_PASSIVE:in FG_IMG_SELECT_PERIOD:i+ FG_IMG_SELECT:i+ "
        "FG_LUT_TYPE:i+ FG_LUT_CUSTOM_FILE:ts FG_PROCESSING_OFFSET:ds FG_PROCESSING_GAIN:ds "
        "FG_PROCESSING_GAMMA:ds FG_PROCESSING_INVERT:is FG_BAYERINIT:i+ FG_SCALINGFACTOR_GREEN:d+ "
        "FG_SCALINGFACTOR_RED:d+ FG_SCALINGFACTOR_BLUE:d+ FG_SHADING_ENABLE:i+ FG_SHADING_BLACK_FILENAME:ts "
        "FG_SHADING_GRAY_FILENAME:ts FG_SHADING_GAIN_CORRECTION_MODE:is FG_SHADING_GAIN_NORMALIZATION_VALUE:ds "
        "FG_AREATRIGGERMODE:ip FG_TRIGGERSTATE:ip FG_TRIGGER_FRAMESPERSECOND:d+ FG_TRIGGERIN_DEBOUNCE:d+ "
        "FG_TRIGGERIN_SRC:i+ FG_TRIGGERIN_POLARITY:i+ FG_TRIGGERIN_DOWNSCALE:i+ FG_TRIGGERIN_DOWNSCALE_PHASE:i+ "
        "FG_TRIGGERIN_BYPASS_SRC:i+ FG_TRIGGER_MULTIPLY_PULSES:i+ FG_TRIGGERQUEUE_MODE:i+ "
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE:i+ FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE:i+ "
        "FG_TRIGGER_PULSEFORMGEN0_DELAY:d+ FG_TRIGGER_PULSEFORMGEN0_WIDTH:d+ "
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE:i+ FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE:i+ "
        "FG_TRIGGER_PULSEFORMGEN1_DELAY:d+ FG_TRIGGER_PULSEFORMGEN1_WIDTH:d+ "
        "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE:i+ FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE:i+ "
        "FG_TRIGGER_PULSEFORMGEN2_DELAY:d+ FG_TRIGGER_PULSEFORMGEN2_WIDTH:d+ "
        "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE:i+ FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE:i+ "
        "FG_TRIGGER_PULSEFORMGEN3_DELAY:d+ FG_TRIGGER_PULSEFORMGEN3_WIDTH:d+ "
        "FG_TRIGGERCC_SELECT0:i+ FG_TRIGGERCC_SELECT1:i+ FG_TRIGGERCC_SELECT2:i+ FG_TRIGGERCC_SELECT3:i+ "
        "FG_TRIGGEROUT_SELECT0:i+ FG_TRIGGEROUT_SELECT1:i+ FG_TRIGGEROUT_SELECT2:i+ FG_TRIGGEROUT_SELECT3:i+ "
        "FG_TRIGGEROUT_SELECT4:i+ FG_TRIGGEROUT_SELECT5:i+ FG_TRIGGEROUT_SELECT6:i+ FG_TRIGGEROUT_SELECT7:i+ "
        "FG_TRIGGEROUT_STATS_SOURCE:i+");
    std::vector<std::string> actual;
    int pass1 = 0, pass2 = 0;
    for (const ConfigKeyRow& key : kDescription.configKeys) {
        // Whatever is neither Int nor Double falls through to t, and below whatever is none of the
        // three named load modes falls through to n.
        const char form = key.form == ValueForm::Int ? 'i' : key.form == ValueForm::Double ? 'd' : 't';
        const char load = key.load == KeyLoad::StoredThenSet ? '+'
                          : key.load == KeyLoad::Stored      ? 's'
                          : key.load == KeyLoad::Set         ? 'p'
                                                             : 'n';
        // Starting from a std::string makes the two chars append as characters. An Int key with
        // KeyLoad::Set becomes "FG_AREATRIGGERMODE:ip".
        actual.push_back(std::string(key.key) + ":" + form + load);
        // Counts through the two predicates instead of the letters, so they have to agree with the
        // list. Pass 1 takes the + and s keys, 61 + 16 = 77; pass 2 takes the + and p keys, 61 + 2
        // = 63. The n keys must fall into neither.
        pass1 += isStoredInPass1(key.load);
        pass2 += isSetInPass2(key.load);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(pass1, 77);
    EXPECT_EQ(pass2, 63);
    // An assertion, since the next two lines index the first element and must not run on an empty
    // list.
    ASSERT_EQ(kDescription.afterLoad.size(), 1u);
    // This id has no key in the list above; the load sets it to 1 as a separate step.
    EXPECT_EQ(kDescription.afterLoad[0].id, FG_SHADING_APPLY_SETTINGS);
    EXPECT_EQ(kDescription.afterLoad[0].intValue, 1);
}

// Order counts here as well as value. The 65 defaults are the 63 keys that the previous test
// counts for pass 2, in the same order, plus FG_SHADING_APPLY_SETTINGS and
// FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, which have no configuration key. A new key that is set in
// pass 2 will usually need an entry here too.
TEST(AmbrelDispatchRows, DefaultsInSettingOrderWithTheirValues) {
    const std::vector<std::string> expected = words(
        "FG_TIMEOUT=1000000 FG_CAMERA_LINK_CAMTYPE=308 FG_USEDVAL=1 FG_WIDTH=1024 FG_HEIGHT=1024 "
        "FG_XOFFSET=0 FG_YOFFSET=0 FG_FORMAT=2 FG_BITALIGNMENT=1 FG_CAMERASIMULATOR_ENABLE=0 "
        "FG_CAMERASIMULATOR_PATTERN=3 FG_CAMERASIMULATOR_PATTERN_OFFSET=0 FG_CAMERASIMULATOR_ROLL=1 "
        "FG_CAMERASIMULATOR_SELECT_MODE=2 FG_CAMERASIMULATOR_TRIGGER_MODE=0 FG_IMG_SELECT_PERIOD=1 "
        "FG_IMG_SELECT=0 FG_LUT_TYPE=3 FG_BAYERINIT=2 FG_SCALINGFACTOR_GREEN=1.0 FG_SCALINGFACTOR_RED=1.0 "
        "FG_SCALINGFACTOR_BLUE=1.0 FG_SHADING_ENABLE=0 FG_SHADING_APPLY_SETTINGS=1 FG_AREATRIGGERMODE=1 "
        "FG_TRIGGERSTATE=2 FG_TRIGGER_FRAMESPERSECOND=8.0 FG_TRIGGERIN_DEBOUNCE=1.0 FG_TRIGGERIN_SRC=0 "
        "FG_TRIGGERIN_POLARITY=0 FG_TRIGGERIN_DOWNSCALE=1 FG_TRIGGERIN_DOWNSCALE_PHASE=0 "
        "FG_TRIGGERIN_BYPASS_SRC=0 FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR=1 FG_TRIGGER_MULTIPLY_PULSES=1 "
        "FG_TRIGGERQUEUE_MODE=0 "
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE=1 FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE=0 "
        "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.0 FG_TRIGGER_PULSEFORMGEN0_WIDTH=4000.0 "
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE=1 FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE=0 "
        "FG_TRIGGER_PULSEFORMGEN1_DELAY=0.0 FG_TRIGGER_PULSEFORMGEN1_WIDTH=4.0 "
        "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE=1 FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE=0 "
        "FG_TRIGGER_PULSEFORMGEN2_DELAY=0.0 FG_TRIGGER_PULSEFORMGEN2_WIDTH=4.0 "
        "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE=1 FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE=0 "
        "FG_TRIGGER_PULSEFORMGEN3_DELAY=0.0 FG_TRIGGER_PULSEFORMGEN3_WIDTH=4.0 "
        "FG_TRIGGERCC_SELECT0=6 FG_TRIGGERCC_SELECT1=5 FG_TRIGGERCC_SELECT2=5 FG_TRIGGERCC_SELECT3=5 "
        "FG_TRIGGEROUT_SELECT0=6 FG_TRIGGEROUT_SELECT1=7 FG_TRIGGEROUT_SELECT2=5 FG_TRIGGEROUT_SELECT3=5 "
        "FG_TRIGGEROUT_SELECT4=5 FG_TRIGGEROUT_SELECT5=5 FG_TRIGGEROUT_SELECT6=5 FG_TRIGGEROUT_SELECT7=5 "
        "FG_TRIGGEROUT_STATS_SOURCE=0");
    std::vector<std::string> actual;
    for (const DefaultRow& d : kDescription.defaults) {
        // A fresh stream per row, so that the fixed notation and precision of one double do not
        // carry over.
        std::ostringstream value;
        // The printed text also shows the form: a Double of 8 gives "8.0", an integer 8 gives "8",
        // so a default whose form changes fails even if its number stays. A form other than Double
        // is printed from intValue.
        if (d.form == ValueForm::Double)
            value << std::fixed << std::setprecision(1) << d.doubleValue;
        else
            value << d.intValue;
        actual.push_back(nameOf(d.id) + "=" + value.str());
    }
    EXPECT_EQ(actual, expected);
}

} // namespace
