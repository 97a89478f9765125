// Cross-checks of Wendap's constant tables against each other, against its
// design file and its icon (against Teslin's: tests/line_scan/).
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
#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"
#include "wendap/info_constants.h"

namespace qoro::wendap {
namespace {

using qoro::test::AppletDispatch;
using qoro::test::AppletTables;
using qoro::test::AppletTablesCase;

// Checks the compiled tables directly, with no applet started: two shared suites take the
// description and the dispatch table, and four independent tests follow. These tie dispatch routes
// to catalogue nodes, pin symbol and configuration-key counts, match the native accessors to the
// parsed design file and read the icon's PNG header. Fixed counts such as 99 parameters make an
// added or dropped row fail even when the tables still agree with one another.
INSTANTIATE_TEST_SUITE_P(Wendap, AppletTables, ::testing::Values(AppletTablesCase{&kDescription, &kInfo}));
INSTANTIATE_TEST_SUITE_P(Wendap, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<FgWevWrapperImpl>(kDescription, kDispatchTable)));

// Category rows are skipped before the ids are compared, so a category can never pass for a
// parameter's node. Null means that the catalogue makes no node for the id.
const CatalogueRow* nodeRowOf(Table<CatalogueRow> catalogue, int32_t id) {
    for (const CatalogueRow& row : catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

// The route and the catalogue must tell the same story. A Handler row needs a node that is not
// read-only, a HostAnswered row has no node, and a row on another route has a read-only node.
TEST(WendapTables, DispatchRowsFollowTheRegistry) {
    constexpr std::size_t kCount = std::size(kStandardParameters);
    ASSERT_EQ(kCount, 99u);
    int32_t readOnly = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The rows are sorted by id: each registry id has its row.
        const DispatchRow<FgWevWrapperImpl>* found = kDispatchTable.find(kStandardParameters[i].id);
        ASSERT_NE(found, nullptr) << kStandardParameters[i].name;
        const DispatchRow<FgWevWrapperImpl>& row = *found;
        const bool refusesSet = row.route != DispatchRoute::Handler;
        // The bool adds 0 or 1. Host-answered parameters count here too, so the 30 below leaves 99
        // - 30 = 69 parameters that take a set.
        readOnly += refusesSet;
        const CatalogueRow* node = nodeRowOf(kCatalogue, row.id);
        EXPECT_EQ(refusesSet, node == nullptr || node->access == kAccessRead) << kStandardParameters[i].name;
        EXPECT_EQ(node == nullptr, row.route == DispatchRoute::HostAnswered) << kStandardParameters[i].name;
    }
    EXPECT_EQ(readOnly, 30);
    ASSERT_NE(kDispatchTable.find(kDescriptionQueryId), nullptr);
    EXPECT_EQ(kDispatchTable.find(kDescriptionQueryId)->route, DispatchRoute::DescriptionQuery);
    EXPECT_EQ(kDispatchTable.find(FG_LUT_VALUE)->kind, ValueKind::Lut);
}

TEST(WendapTables, InfoSymbolsAndDefaults) {
    std::map<std::string, int32_t> info;
    // emplace reports false for a key already present, so a symbol listed twice fails here by name
    // and not only through the total.
    for (const InfoSymbol& s : kInfo.symbols) EXPECT_TRUE(info.emplace(s.symbol, s.value).second) << s.symbol;
    EXPECT_EQ(info.size(), 62u);
    EXPECT_EQ(info.at("FG_GRAY"), 3);
    EXPECT_EQ(info.at("TRGINSOFTWARE"), -1);
    EXPECT_EQ(info.count("FG_COL24"), 0u);
    ASSERT_EQ(kInfo.numbers.size(), 1u);
    EXPECT_EQ(kInfo.numbers[0], 2);
    EXPECT_EQ(std::size(kDefaults), 54u);
    EXPECT_EQ(std::size(kConfigKeys), 68u);
    // The two counts are taken separately because a key can be read without being set: of 68 keys
    // 65 are stored in pass 1 and 53 set in pass 2, so at least 12 are stored and not set.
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
    // The map points into design.parameters, so that container must not change while the map is in
    // use.
    std::map<std::string, const qoro::sim::Parameter*> params;
    for (const qoro::sim::Parameter& p : design.parameters) params.emplace(p.name, &p);
    using qoro::sim::ParameterType;
    for (std::size_t i = 0; i < kNativeCount; ++i) {
        const auto it = params.find(kNativeNames[i]);
        ASSERT_NE(it, params.end()) << kNativeNames[i];
        const qoro::sim::Parameter& p = *it->second;
        // The form fixes both type and element count, so a scalar accessor on an array parameter
        // fails even if the type matches. There is no default: a new form needs its own case, or
        // its natives are only looked up by name.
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
    // The last event must be the one the first alias names. Its index above 31 puts its mask
    // beyond 32 bits, which the 1 << 33 expectations in suites_test.cpp depend on.
    EXPECT_EQ(design.events.back().name, kEventAliases[0].designName);
    EXPECT_GT(design.events.back().index, 31);
}

TEST(WendapIcon, IsA32By32RgbaPngOfThePublishedSize) {
    // Binary mode matters: text mode may translate the line ends that the PNG signature contains.
    std::ifstream in(WENDAP_ICON_FILE, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(png.size(), WENDAP_ICON_SIZE);
    EXPECT_EQ(png.size(), 2514u);
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // together 33. The assertion keeps the fixed offsets below, up to 25, inside the string.
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(png.compare(12, 4, "IHDR"), 0);
    // PNG stores integers with the high byte first. The cast to uint8_t comes before the widening
    // because char may be signed, and a byte of 0x80 or more would otherwise spread its sign over
    // the upper bits. Bytes 0, 0, 0, 32 give 32.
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
