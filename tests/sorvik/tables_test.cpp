// Sorvik's constant tables against the colour applet's: the parameters
// both have agree in id, description, description node and relative
// order; what is Sorvik's own stands where it should; every native name is
// a parameter of its design file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ambrel/catalogue_table.h"
#include "ambrel/info_constants.h"
#include "ambrel/registry_table.h"
#include "applet_tables_suite.h"
#include "sorvik/applet_description.h"
#include "sorvik/catalogue_table.h"
#include "sorvik/info_constants.h"
#include "sorvik/native_parameters.h"
#include "sorvik/registry_table.h"

namespace qoro {
namespace {

using qoro::test::AppletTables;
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletTables,
                         ::testing::Values(qoro::test::AppletTablesCase{&sorvik::kDescription, &sorvik::kInfo}));

const std::set<std::string> kGrayOnly = {"FG_NOISEFILTER", "FG_LUT_VALUE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"};
const std::set<std::string> kColourOnly = {"FG_LUT_VALUE_RED",       "FG_LUT_VALUE_GREEN",   "FG_LUT_VALUE_BLUE",
                                           "FG_BAYERINIT",           "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED",
                                           "FG_SCALINGFACTOR_BLUE"};

template <class Rows, class Name>
std::vector<std::string> namesWithout(const Rows& rows, const std::set<std::string>& left, Name name) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        if (name(row) && !left.count(name(row))) names.emplace_back(name(row));
    return names;
}

TEST(SorvikTables, CommonRegistryRowsAgreeWithTheColourApplet) {
    ASSERT_EQ(std::size(sorvik::kStandardParameters), 126u);
    std::map<std::string, const StandardParameter*> colour;
    for (const StandardParameter& p : ambrel::kStandardParameters) colour[p.name] = &p;
    for (const StandardParameter& p : sorvik::kStandardParameters) {
        if (kGrayOnly.count(p.name)) {
            EXPECT_EQ(colour.count(p.name), 0u) << p.name;
            continue;
        }
        ASSERT_EQ(colour.count(p.name), 1u) << p.name;
        EXPECT_EQ(colour[p.name]->id, p.id) << p.name;
        EXPECT_STREQ(colour[p.name]->description, p.description) << p.name;
    }
    const auto name = [](const StandardParameter& p) { return p.name; };
    EXPECT_EQ(namesWithout(sorvik::kStandardParameters, kGrayOnly, name),
              namesWithout(ambrel::kStandardParameters, kColourOnly, name));
    EXPECT_STREQ(sorvik::kStandardParameters[49].name, "FG_NOISEFILTER");
    EXPECT_STREQ(sorvik::kStandardParameters[54].name, "FG_LUT_VALUE");
    EXPECT_STREQ(sorvik::kStandardParameters[62].name, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE");
    EXPECT_STREQ(sorvik::kStandardParameters[67].name, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD");
}

bool sameEntries(EnumTable a, EnumTable b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::strcmp(a[i].text, b[i].text) != 0 || a[i].value != b[i].value ||
            std::strcmp(a[i].name, b[i].name) != 0)
            return false;
    return true;
}

TEST(SorvikTables, CommonDescriptionNodesAgreeWithTheColourApplet) {
    std::map<std::string, const CatalogueRow*> colour;
    for (const CatalogueRow& row : ambrel::kCatalogue)
        if (row.name) colour[row.name] = &row;
    std::size_t parameters = 0;
    for (const CatalogueRow& row : sorvik::kCatalogue) {
        if (!row.name) continue;
        ++parameters;
        if (kGrayOnly.count(row.name)) continue;
        ASSERT_EQ(colour.count(row.name), 1u) << row.name;
        const CatalogueRow& c = *colour[row.name];
        EXPECT_STREQ(c.parent, row.parent) << row.name;
        EXPECT_STREQ(c.text, row.text) << row.name;
        EXPECT_EQ(c.type, row.type) << row.name;
        EXPECT_EQ(c.id, row.id) << row.name;
        EXPECT_EQ(c.access, row.access) << row.name;
        EXPECT_EQ(c.attribute, row.attribute) << row.name;
        EXPECT_STREQ(c.unit, row.unit) << row.name;
        EXPECT_EQ(c.minimum, row.minimum) << row.name;
        EXPECT_EQ(c.increment, row.increment) << row.name;
        EXPECT_EQ(c.minimumDouble, row.minimumDouble) << row.name;
        EXPECT_EQ(c.maximumDouble, row.maximumDouble) << row.name;
        EXPECT_EQ(c.incrementDouble, row.incrementDouble) << row.name;
        if (std::strcmp(row.name, "FG_HEIGHT") == 0) {
            EXPECT_EQ(row.maximum, 65534u);
        } else {
            EXPECT_EQ(c.maximum, row.maximum) << row.name;
        }
        if (std::strcmp(row.name, "FG_FORMAT") != 0) {
            EXPECT_TRUE(sameEntries(c.entries, row.entries)) << row.name;
        }
    }
    EXPECT_EQ(parameters, 119u);
    const auto name = [](const CatalogueRow& r) { return r.name; };
    EXPECT_EQ(namesWithout(sorvik::kCatalogue, kGrayOnly, name), namesWithout(ambrel::kCatalogue, kColourOnly, name));
}

TEST(SorvikTables, InfoSymbolsAreTheColourOnesWithGrayForColourAndNoBayerPattern) {
    std::vector<std::pair<std::string, int32_t>> expected;
    for (const InfoSymbol& s : ambrel::kInfo.symbols) {
        if (std::string(s.symbol) == "FG_COL24") {
            expected.emplace_back("FG_GRAY", 3);
        } else if (!std::strstr(s.symbol, "FollowedBy")) {
            expected.emplace_back(s.symbol, s.value);
        }
    }
    std::vector<std::pair<std::string, int32_t>> actual;
    for (const InfoSymbol& s : sorvik::kInfo.symbols) actual.emplace_back(s.symbol, s.value);
    EXPECT_EQ(actual.size(), 71u);
    EXPECT_EQ(actual, expected);
}

TEST(SorvikTables, EveryNativeNameIsAParameterOfTheDesign) {
    std::ifstream file(SORVIK_DESIGN_FILE);
    ASSERT_TRUE(file) << SORVIK_DESIGN_FILE;
    std::vector<std::string> params;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("param|", 0) != 0) continue;
        params.push_back(line.substr(6, line.find('|', 6) - 6));
        if (params.back() == "Device1_Process0_LookupTable_LookupTable_LUTcontent") {
            EXPECT_NE(line.find("|uint32|256|"), std::string::npos) << line;
        }
        if (params.back().find("NoiseFilter") != std::string::npos) {
            EXPECT_NE(line.find("|uint32|1|"), std::string::npos) << line;
        }
    }
    ASSERT_EQ(sorvik::kNativeCount, 123u);
    for (std::size_t i = 0; i < sorvik::kNativeCount; ++i) {
        ASSERT_LT(i, params.size());
        EXPECT_EQ(params[i], sorvik::kNativeNames[i]) << "design parameter " << i;
    }
}

} // namespace
} // namespace qoro
