// Cross-checks of Wendap's constant tables against each other, against
// Teslin's (whose shared rows and texts Wendap names), against its design
// file and its icon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "applet_dispatch_suite.h"
#include "applet_tables_suite.h"
#include "design.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/applet_description.h"
#include "teslin/info_constants.h"
#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"
#include "wendap/info_constants.h"

namespace qoro::wendap {
namespace {

using qoro::test::AppletDispatch;
using qoro::test::AppletTables;
using qoro::test::AppletTablesCase;

INSTANTIATE_TEST_SUITE_P(Wendap, AppletTables, ::testing::Values(AppletTablesCase{&kDescription, &kInfo}));
INSTANTIATE_TEST_SUITE_P(Wendap, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<FgWevWrapperImpl>(kDescription, kDispatchTable)));

const CatalogueRow* nodeRowOf(Table<CatalogueRow> catalogue, int32_t id) {
    for (const CatalogueRow& row : catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

TEST(WendapTables, DispatchRowsFollowTheRegistry) {
    constexpr std::size_t kCount = std::size(kStandardParameters);
    ASSERT_EQ(kCount, 99u);
    int32_t readOnly = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        const DispatchRow<FgWevWrapperImpl>& row = dispatch_rows::kRows[i];
        EXPECT_EQ(row.id, kStandardParameters[i].id) << kStandardParameters[i].name;
        EXPECT_EQ(kDispatchTable.find(row.id), &row) << kStandardParameters[i].name;
        const bool refusesSet = row.route != DispatchRoute::Handler;
        readOnly += refusesSet;
        const CatalogueRow* node = nodeRowOf(kCatalogue, row.id);
        EXPECT_EQ(refusesSet, node == nullptr || node->access == kAccessRead) << kStandardParameters[i].name;
        EXPECT_EQ(node == nullptr, row.route == DispatchRoute::HostAnswered) << kStandardParameters[i].name;
    }
    EXPECT_EQ(readOnly, 30);
    EXPECT_EQ(dispatch_rows::kRows[kCount].route, DispatchRoute::DescriptionQuery);
    EXPECT_EQ(kDispatchTable.find(FG_LUT_VALUE)->kind, ValueKind::Lut);
}

// The registry is Teslin's, less the colour and sensor-readout names, with
// three names of Wendap's own; shared names keep their id, order and text.
TEST(WendapTables, RegistryIsTeslinsWithItsOwnThree) {
    EXPECT_STREQ(kStandardParameters[23].name, "FG_SC");
    EXPECT_STREQ(kStandardParameters[98].name, "FG_CCSEL3");
    std::map<std::string, const StandardParameter*> teslin;
    for (const StandardParameter& p : qoro::teslin::kStandardParameters) teslin.emplace(p.name, &p);
    const std::set<std::string> own = {"FG_SC", "FG_NOISEFILTER", "FG_LUT_VALUE"};
    int32_t previous = -1, empty = 0, sameText = 0;
    for (const StandardParameter& p : kStandardParameters) {
        empty += p.description[0] == '\0';
        if (own.count(p.name)) continue;
        const auto it = teslin.find(p.name);
        ASSERT_NE(it, teslin.end()) << p.name;
        EXPECT_EQ(it->second->id, p.id) << p.name;
        const int32_t index = static_cast<int32_t>(it->second - qoro::teslin::kStandardParameters);
        EXPECT_GT(index, previous) << p.name;
        previous = index;
        // Teslin's constant itself, not a copy, except the overflow text.
        if (std::strcmp(p.name, "FG_OVERFLOW") != 0) {
            EXPECT_EQ(it->second->description, p.description) << p.name;
            sameText += p.description[0] != '\0';
        } else {
            EXPECT_STREQ(it->second->description, p.description);
        }
    }
    EXPECT_EQ(empty, 7);
    EXPECT_EQ(sameText, 88);
    EXPECT_STREQ(kEventAliases[0].alias, "FG_OVERFLOW_CAM0");
}

// Teslin's tree with exactly the eight listed differences.
TEST(WendapTables, CatalogueIsTeslinsWithEightDifferences) {
    int32_t categories = 0, nodes = 0;
    for (const CatalogueRow& row : kCatalogue) (row.type == PARAMETER_INFO_CATEGORY ? categories : nodes)++;
    EXPECT_EQ(categories, 23);
    EXPECT_EQ(nodes, 92);

    const auto sameRow = [](const CatalogueRow& a, const CatalogueRow& b) {
        const auto same = [](const char* x, const char* y) { return (!x && !y) || (x && y && !std::strcmp(x, y)); };
        return same(a.parent, b.parent) && same(a.text, b.text) && a.type == b.type && same(a.name, b.name) &&
               a.id == b.id && a.access == b.access && a.attribute == b.attribute && same(a.unit, b.unit) &&
               a.minimum == b.minimum && a.maximum == b.maximum && a.increment == b.increment &&
               a.minimumDouble == b.minimumDouble && a.maximumDouble == b.maximumDouble &&
               a.incrementDouble == b.incrementDouble && a.entries.rows == b.entries.rows &&
               a.entries.count == b.entries.count && same(a.value, b.value) && a.elements == b.elements;
    };
    // Rows of Teslin's only: gone from Wendap's tree.
    const std::set<std::string> teslinOnly = {"FG_SENSORREADOUT",       "FG_SENSORWIDTH",       "FG_SCALINGFACTOR_RED",
                                              "FG_SCALINGFACTOR_BLUE",  "FG_SCALINGFACTOR_GREEN", "FG_BAYERINIT",
                                              "FG_SAMPLING_RATE",       "FG_LUT_VALUE_RED",     "FG_LUT_VALUE_GREEN",
                                              "FG_LUT_VALUE_BLUE"};
    const std::set<std::string> teslinOnlyCategories = {"Sensor Readout Correction", "White Balance",
                                                        "Color Interpolation"};
    std::vector<const CatalogueRow*> expected;
    for (const CatalogueRow& row : qoro::teslin::kCatalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY ? teslinOnlyCategories.count(row.text) != 0
                                                : teslinOnly.count(row.name) != 0)
            continue;
        expected.push_back(&row);
    }
    // Wendap's rows where they differ, by name: changed limits or entries,
    // or nodes of its own.
    std::map<std::string, int32_t> differences;
    std::size_t t = 0;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY && !std::strcmp(row.text, "Noise Filter")) continue;
        if (row.type != PARAMETER_INFO_CATEGORY &&
            (!std::strcmp(row.name, "FG_SC") || !std::strcmp(row.name, "FG_NOISEFILTER") ||
             !std::strcmp(row.name, "FG_LUT_VALUE"))) {
            ++differences[row.name];
            continue;
        }
        ASSERT_LT(t, expected.size());
        if (!sameRow(row, *expected[t])) ++differences[row.name ? row.name : row.text];
        ++t;
    }
    EXPECT_EQ(t, expected.size());
    const std::map<std::string, int32_t> listed = {
        {"FG_SC", 1},   {"FG_HEIGHT", 1},    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1}, {"FG_NOISEFILTER", 1},
        {"FG_LUT_VALUE", 1}, {"FG_FORMAT", 1}, {"FG_CAMERASIMULATOR_ACTIVE", 1},  {"FG_CAMERASIMULATOR_PASSIVE", 1}};
    EXPECT_EQ(differences, listed);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_HEIGHT)->minimum, 2u);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_HEIGHT)->maximum, 65534u);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_IMGTRIGGER_ASYNC_HEIGHT)->minimum, 2u);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_CAMERASIMULATOR_ACTIVE)->minimum, 2u);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_LINEEXPOSURE)->maximumDouble, 1048.0) << "the start value, before the defaults";
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_XOFFSET)->maximum, 16352u);
    EXPECT_EQ(nodeRowOf(kCatalogue, FG_FORMAT)->entries.size(), 1u);
    EXPECT_STREQ(nodeRowOf(kCatalogue, FG_FORMAT)->entries[0].name, "FG_GRAY");
}

TEST(WendapTables, InfoSymbolsAndDefaults) {
    std::map<std::string, int32_t> info;
    for (const InfoSymbol& s : kInfo.symbols) EXPECT_TRUE(info.emplace(s.symbol, s.value).second) << s.symbol;
    EXPECT_EQ(info.size(), 62u);
    EXPECT_EQ(info.at("FG_GRAY"), 3);
    EXPECT_EQ(info.at("TRGINSOFTWARE"), -1);
    EXPECT_EQ(info.count("FG_COL24"), 0u);
    ASSERT_EQ(kInfo.numbers.size(), 1u);
    EXPECT_EQ(kInfo.numbers[0], 2);
    EXPECT_NE(std::string(kInfo.firstGuid), qoro::teslin::kInfo.firstGuid);
    EXPECT_EQ(std::size(kDefaults), 54u);
    EXPECT_EQ(std::size(kConfigKeys), 68u);
    int32_t read = 0, applied = 0;
    for (const ConfigKeyRow& key : kConfigKeys) {
        read += isStoredInPass1(key.load);
        applied += isSetInPass2(key.load);
        for (const char* absent : {"FG_SC", "FG_LUT_VALUE", "FG_LUT_SAVE_FILE", "FG_SENDSOFTWARETRIGGER"})
            EXPECT_STRNE(key.key, absent);
    }
    EXPECT_EQ(read, 65);
    EXPECT_EQ(applied, 53);
}

TEST(WendapDesignFile, DeclaresEveryNativeWithItsAccessorsForm) {
    qoro::sim::Design design;
    std::string error;
    ASSERT_TRUE(qoro::sim::loadDesignFile(WENDAP_DESIGN_FILE, design, error)) << error;
    EXPECT_EQ(design.name, "Wendap");
    EXPECT_EQ(design.guids[0], kInfo.firstGuid);
    EXPECT_EQ(design.guids[1], kInfo.secondGuid);
    std::map<std::string, const qoro::sim::Parameter*> params;
    for (const qoro::sim::Parameter& p : design.parameters) params.emplace(p.name, &p);
    using qoro::sim::ParameterType;
    for (std::size_t i = 0; i < kNativeCount; ++i) {
        const auto it = params.find(kNativeNames[i]);
        ASSERT_NE(it, params.end()) << kNativeNames[i];
        const qoro::sim::Parameter& p = *it->second;
        switch (kNativeForms[i]) {
        case NativeForm::Uint32: EXPECT_TRUE(p.type == ParameterType::UInt32 && p.count == 1) << p.name; break;
        case NativeForm::Uint64: EXPECT_TRUE(p.type == ParameterType::UInt64 && p.count == 1) << p.name; break;
        case NativeForm::Double: EXPECT_TRUE(p.type == ParameterType::Double && p.count == 1) << p.name; break;
        case NativeForm::String: EXPECT_TRUE(p.type == ParameterType::String) << p.name; break;
        case NativeForm::Uint32Array256: EXPECT_TRUE(p.type == ParameterType::UInt32 && p.count == 256) << p.name; break;
        }
    }
    // What the registry and tree tests rely on: registers of four widths, one
    // read-only; events of kind 1 and one of another kind, the overflow event
    // above index 31.
    ASSERT_EQ(design.registers.size(), 4u);
    const int32_t widths[] = {1, 32, 33, 64};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(design.registers[i].width, widths[i]);
    EXPECT_FALSE(design.registers[3].writable);
    int32_t otherKind = 0;
    for (const auto& e : design.events) otherKind += e.kind != 1;
    EXPECT_EQ(otherKind, 1);
    EXPECT_EQ(design.events.back().name, kEventAliases[0].designName);
    EXPECT_GT(design.events.back().index, 31);
}

TEST(WendapIcon, IsA32By32RgbaPngOfThePublishedSize) {
    std::ifstream in(WENDAP_ICON_FILE, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(png.size(), WENDAP_ICON_SIZE);
    EXPECT_EQ(png.size(), 2514u);
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(png.compare(12, 4, "IHDR"), 0);
    const auto be32 = [&](std::size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 32u);
    EXPECT_EQ(be32(20), 32u);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // colour type: RGBA
}

} // namespace
} // namespace qoro::wendap
