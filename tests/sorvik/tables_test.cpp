// Sorvik's constant tables beside the colour applet's: each registry row
// and description node of either applet is a shared row of its layers (the
// framework's or the area layer's) or one of the applet's own, and the
// names both have stand in the same order in both; what is Sorvik's own
// stands where it should; every native name is a parameter of its design
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ambrel/applet_description.h"
#include "ambrel/info_constants.h"
#include "applet_tables_suite.h"
#include "area_layer_rows.h"
#include "qoro/common/records.h"
#include "record_set_rows.h"
#include "sorvik/applet_description.h"
#include "sorvik/info_constants.h"
#include "sorvik/native_parameters.h"

namespace qoro {
namespace {

using qoro::test::AppletTables;
INSTANTIATE_TEST_SUITE_P(Sorvik, AppletTables,
                         ::testing::Values(qoro::test::AppletTablesCase{&sorvik::kDescription, &sorvik::kInfo}));

// The names one of the two applets has and the other lacks.
const std::set<std::string> kGrayOnly = {"FG_NOISEFILTER", "FG_LUT_VALUE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                                         "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"};
const std::set<std::string> kColourOnly = {"FG_LUT_VALUE_RED",       "FG_LUT_VALUE_GREEN",   "FG_LUT_VALUE_BLUE",
                                           "FG_BAYERINIT",           "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED",
                                           "FG_SCALINGFACTOR_BLUE"};
// The registry rows and nodes each writes for itself, or states as an
// override of a layer's row: the dead-pixel interpolation; the Bayer
// pattern, the white balance's texts and the colour design's height.
const std::set<std::string> kSorvikOwn = {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                                          "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"};
// The two colour sets differ because the checks do: a registry row is compared by id and
// description, a node by all its fields. FG_HEIGHT shares its text with the layers but not its
// maximum, so it is an own node only; the scaling factors are own texts with shared nodes.
const std::set<std::string> kAmbrelOwnTexts = {"FG_BAYERINIT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED",
                                               "FG_SCALINGFACTOR_BLUE"};
const std::set<std::string> kAmbrelOwnNodes = {"FG_BAYERINIT", "FG_HEIGHT"};

// name(row) may be null for a row that is no parameter, and such rows are skipped. Order is kept,
// so comparing two results also compares the sequence.
template <class Rows, class Name>
std::vector<std::string> namesWithout(const Rows& rows, const std::set<std::string>& left, Name name) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        if (name(row) && !left.count(name(row))) names.emplace_back(name(row));
    return names;
}

// Two null pointers count as equal and a null never equals a text; strcmp() is reached only with
// two valid pointers.
bool sameText(const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); }

// Entry lists are compared by address and count, not by content: two rows are the same only if
// they point at the same array. The floating-point limits have to match exactly.
bool sameRow(const CatalogueRow& a, const CatalogueRow& b) {
    return sameText(a.parent, b.parent) && sameText(a.text, b.text) && a.type == b.type &&
           sameText(a.name, b.name) && a.id == b.id && a.access == b.access && a.attribute == b.attribute &&
           sameText(a.unit, b.unit) && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.increment == b.increment && a.minimumDouble == b.minimumDouble &&
           a.maximumDouble == b.maximumDouble && a.incrementDouble == b.incrementDouble &&
           a.entries.rows == b.entries.rows && a.entries.count == b.entries.count && sameText(a.value, b.value) &&
           a.elements == b.elements;
}

// Returns the first row of that name, or null if there is none; rows without a name are passed
// over.
const CatalogueRow* nodeOf(Table<CatalogueRow> catalogue, const char* name) {
    for (const CatalogueRow& row : catalogue)
        if (row.name && std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

TEST(SorvikTables, RegistryIsTheColourAppletsWithItsOwnParameters) {
    // Asserted because the subscripts at the end reach up to 67.
    ASSERT_EQ(std::size(sorvik::kStandardParameters), 126u);
    static constexpr auto kCommonRows = test::registryRowsOf<common::kAllRecords>();
    // Has to live as long as the map below, which keeps pointers to these rows.
    const std::vector<StandardParameter> areaRows = test::areaRegistryRows();
    std::map<std::string, const StandardParameter*> shared;
    // emplace() reports false for a name that is already there, so a name that occurs twice in the
    // layers fails here.
    for (Table<StandardParameter> layer : {Table<StandardParameter>(kCommonRows), test::tableOf(areaRows)})
        for (const StandardParameter& p : layer) EXPECT_TRUE(shared.emplace(p.name, &p).second) << p.name;
    const auto sharedOrOwn = [&](Table<StandardParameter> registry, const std::set<std::string>& own) {
        for (const StandardParameter& p : registry) {
            const auto it = shared.find(p.name);
            // Holds when exactly one side is true: a row is found in the layers or listed as the
            // applet's own, never both and never neither. FG_BAYERINIT passes for the colour
            // applet because it is listed and not found.
            EXPECT_NE(it != shared.end(), own.count(p.name) != 0) << p.name;
            // An own row has no counterpart to compare with.
            if (it == shared.end()) continue;
            EXPECT_EQ(it->second->id, p.id) << p.name;
            EXPECT_STREQ(it->second->description, p.description) << p.name;
        }
    };
    sharedOrOwn(sorvik::kStandardParameters, kSorvikOwn);
    sharedOrOwn(ambrel::kStandardParameters, kAmbrelOwnTexts);
    const auto name = [](const StandardParameter& p) { return p.name; };
    // Sorvik's 126 rows without its four own names leave 122, which have to be the colour applet's
    // in the same order.
    EXPECT_EQ(namesWithout(sorvik::kStandardParameters, kGrayOnly, name),
              namesWithout(ambrel::kStandardParameters, kColourOnly, name));
    EXPECT_STREQ(sorvik::kStandardParameters[49].name, "FG_NOISEFILTER");
    EXPECT_STREQ(sorvik::kStandardParameters[54].name, "FG_LUT_VALUE");
    EXPECT_STREQ(sorvik::kStandardParameters[62].name, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE");
    EXPECT_STREQ(sorvik::kStandardParameters[67].name, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD");
}

TEST(SorvikTables, TreeIsTheColourAppletsWithItsOwnNodes) {
    // The layers' nodes by name; the output format has one in each (gray
    // and colour).
    static constexpr auto kCommonRows = test::catalogueRowsOf<common::kAllRecords>();
    const std::vector<CatalogueRow> areaRows = test::areaCatalogueRows();
    // The names become string keys, so every row of the layers needs one. Duplicates are accepted
    // here, unlike in the registry's map.
    std::multimap<std::string, const CatalogueRow*> shared;
    for (Table<CatalogueRow> layer : {Table<CatalogueRow>(kCommonRows), test::tableOf(areaRows)})
        for (const CatalogueRow& row : layer) shared.emplace(row.name, &row);
    const auto sharedOrOwn = [&](Table<CatalogueRow> catalogue, const std::set<std::string>& own) {
        std::size_t parameters = 0;
        for (const CatalogueRow& row : catalogue) {
            // Rows without a name are no parameters and are not counted.
            if (!row.name) continue;
            ++parameters;
            bool listed = false;
            const auto [from, to] = shared.equal_range(row.name);
            // One equal row among those of the same name is enough.
            for (auto it = from; it != to; ++it) listed = listed || sameRow(*it->second, row);
            // An own name may also occur in the layers, as FG_HEIGHT does; it still counts as the
            // applet's own because no row there equals it in every field.
            EXPECT_NE(listed, own.count(row.name) != 0) << row.name;
        }
        return parameters;
    };
    // Both counts leave 115 shared nodes: 119 less four gray ones, and 122 less seven colour ones.
    EXPECT_EQ(sharedOrOwn(sorvik::kCatalogue, kSorvikOwn), 119u);
    EXPECT_EQ(sharedOrOwn(ambrel::kCatalogue, kAmbrelOwnNodes), 122u);
    const auto name = [](const CatalogueRow& r) { return r.name; };
    EXPECT_EQ(namesWithout(sorvik::kCatalogue, kGrayOnly, name), namesWithout(ambrel::kCatalogue, kColourOnly, name));

    // The nodes of a name both have differ in the one field alone.
    CatalogueRow height = *nodeOf(ambrel::kCatalogue, "FG_HEIGHT");
    // Changes one field in a copy of the colour applet's row and then asks for full equality,
    // which proves that nothing else differs.
    height.maximum = 65534u;
    EXPECT_TRUE(sameRow(*nodeOf(sorvik::kCatalogue, "FG_HEIGHT"), height));
    CatalogueRow format = *nodeOf(ambrel::kCatalogue, "FG_FORMAT");
    // As entry lists are compared by address, Sorvik's node has to point at this very table.
    format.entries = area::kGrayFormatTable;
    EXPECT_TRUE(sameRow(*nodeOf(sorvik::kCatalogue, "FG_FORMAT"), format));
}

// Derives the expected list from the colour applet's: FG_COL24 is replaced in place, the
// "FollowedBy" symbols drop out, and the rest keep value and position.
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
        // The name runs from position 6 to the next bar: in "param|Abc|uint32|1|" that bar is at
        // 9, so 9 - 6 = 3 characters are taken.
        params.push_back(line.substr(6, line.find('|', 6) - 6));
        if (params.back() == "Device1_Process0_LookupTable_LookupTable_LUTcontent") {
            // The table has to be declared with 256 elements, the noise filter's parameters below
            // with one.
            EXPECT_NE(line.find("|uint32|256|"), std::string::npos) << line;
        }
        if (params.back().find("NoiseFilter") != std::string::npos) {
            EXPECT_NE(line.find("|uint32|1|"), std::string::npos) << line;
        }
    }
    ASSERT_EQ(sorvik::kNativeCount, 123u);
    // Compares position by position, so the natives have to be the design's first 123 parameters
    // in the same order; further ones may follow.
    for (std::size_t i = 0; i < sorvik::kNativeCount; ++i) {
        // Ends the test before a subscript past a shorter list.
        ASSERT_LT(i, params.size());
        EXPECT_EQ(params[i], sorvik::kNativeNames[i]) << "design parameter " << i;
    }
}

} // namespace
} // namespace qoro
