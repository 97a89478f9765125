// Sorvik's dispatch rows, defaults and configuration keys: the cross-checks
// every applet passes, then Sorvik's counts and how its lists differ from
// the colour applet's.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ambrel/applet_description.h"
#include "applet_dispatch_suite.h"
#include "sorvik/dispatch_table.h"

using namespace qoro;

namespace {

using qoro::test::AppletDispatch;
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<sorvik::FgWevWrapperImpl>(
                             sorvik::kDescription, sorvik::kDispatchTable)));

// Each comparison adds 0 or 1, and a row has one route, so it raises at most one of the four
// counters. The expected counts add up to 127, so a row moved from one of these routes to another
// changes two of them.
TEST(SorvikDispatchRows, CountsOfSettersAndReadOnlyRoutes) {
    int setters = 0, readOnly = 0, hostAnswered = 0, query = 0;
    for (const auto& row : sorvik::dispatch_rows::kRows) {
        setters += row.route == DispatchRoute::Handler;
        readOnly += row.route == DispatchRoute::ReadOnly;
        hostAnswered += row.route == DispatchRoute::HostAnswered;
        query += row.route == DispatchRoute::DescriptionQuery;
    }
    EXPECT_EQ(setters, 87);
    EXPECT_EQ(readOnly, 32);
    EXPECT_EQ(hostAnswered, 7);
    EXPECT_EQ(query, 1);
    // find() answers with a pointer, null for an id without a row, so the ASSERT has to come
    // before the dereference.
    const DispatchRow<sorvik::FgWevWrapperImpl>* lut = sorvik::kDispatchTable.find(FG_LUT_VALUE);
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(lut->kind, ValueKind::Lut);
    for (int32_t colour : {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, FG_BAYERINIT, FG_SCALINGFACTOR_GREEN,
                           FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE})
        EXPECT_EQ(sorvik::kDispatchTable.find(colour), nullptr) << colour;
}

// FG_LUT_VALUE is left out although the colour applet lacks it too: these two sets serve the
// configuration keys and the defaults, and a row for it in either of Sorvik's lists would upset
// the comparisons below.
const std::set<int32_t> kGrayOnly = {FG_NOISEFILTER, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE,
                                     FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD};
const std::set<int32_t> kColourOnly = {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, FG_BAYERINIT,
                                       FG_SCALINGFACTOR_GREEN};

// Keeps the order of the rows and any duplicates, so comparing two results compares sequence as
// well as content.
template <class Rows>
std::vector<int32_t> idsWithout(const Rows& rows, const std::set<int32_t>& left) {
    std::vector<int32_t> ids;
    for (const auto& row : rows)
        if (!left.count(row.id)) ids.push_back(row.id);
    return ids;
}

TEST(SorvikDispatchRows, KeysAreTheColourKeysWithTheGrayOnesInPlace) {
    // Each side drops its own ids first; what remains has to match element by element.
    EXPECT_EQ(idsWithout(sorvik::kDescription.configKeys, kGrayOnly),
              idsWithout(ambrel::kDescription.configKeys, kColourOnly));
    std::vector<std::string> order;
    int pass1 = 0, pass2 = 0;
    for (const ConfigKeyRow& key : sorvik::kDescription.configKeys) {
        order.emplace_back(key.key);
        pass1 += isStoredInPass1(key.load);
        pass2 += isSetInPass2(key.load);
    }
    // An ASSERT, because the subscripts below read up to position 39. Without the three gray keys,
    // 77 are shared.
    ASSERT_EQ(order.size(), 80u);
    EXPECT_EQ(order[26], "FG_NOISEFILTER");
    EXPECT_EQ(order[34], "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE");
    EXPECT_EQ(order[39], "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD");
    // A key can count in both passes: 76 and 61 make 137 for 80 keys, so at least 57 are in both.
    EXPECT_EQ(pass1, 76);
    // The colour applet's 59 common ones, the noise filter, and the
    // dead-pixel switch, which a load brings to the design.
    EXPECT_EQ(pass2, 61);
    ASSERT_EQ(sorvik::kDescription.afterLoad.size(), 1u);
    EXPECT_EQ(sorvik::kDescription.afterLoad[0].id, FG_SHADING_APPLY_SETTINGS);
}

TEST(SorvikDispatchRows, DefaultsAreTheColourOnesWithGrayFormatAndNoiseFilter) {
    std::vector<int32_t> colour = idsWithout(ambrel::kDescription.defaults, kColourOnly);
    // insert() places the new id in front of the one found, so the noise filter is expected
    // directly before FG_LUT_TYPE.
    const auto noiseAt = std::find(colour.begin(), colour.end(), FG_LUT_TYPE);
    colour.insert(noiseAt, FG_NOISEFILTER);
    EXPECT_EQ(idsWithout(sorvik::kDescription.defaults, {}), colour);
    ASSERT_EQ(sorvik::kDescription.defaults.size(), 62u);
    for (const DefaultRow& row : sorvik::kDescription.defaults) {
        if (row.id == FG_FORMAT) {
            EXPECT_EQ(row.intValue, 3);
        }
        if (row.id == FG_NOISEFILTER) {
            EXPECT_EQ(row.intValue, 0);
        }
        // The noise filter is the one gray id with a default; a row for either dead-pixel id fails
        // here.
        EXPECT_FALSE(kGrayOnly.count(row.id) && row.id != FG_NOISEFILTER) << row.id;
    }
}

} // namespace
