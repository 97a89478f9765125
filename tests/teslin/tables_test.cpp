// Cross-checks of Teslin's constant tables against each other, against its
// design file and its icon: the dispatch follows the registry, the tree
// describes the registry, the enumerations are Info's symbols and the
// design declares every native with the form its accessor passes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "applet_dispatch_suite.h"
#include "applet_tables_suite.h"
#include "design.h"
#include "qoro/framework/standard_ids.h"
#include "teslin/applet_description.h"
#include "teslin/dispatch_table.h"
#include "teslin/info_constants.h"

namespace qoro::teslin {
namespace {

using qoro::test::AppletDispatch;
using qoro::test::AppletTables;
using qoro::test::AppletTablesCase;

// The case carries pointers to the two tables, so the shared suite reads the same objects that the
// tests below compare.
INSTANTIATE_TEST_SUITE_P(Teslin, AppletTables, ::testing::Values(AppletTablesCase{&kDescription, &kInfo}));
INSTANTIATE_TEST_SUITE_P(Teslin, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<FgWevWrapperImpl>(kDescription, kDispatchTable)));

// A linear scan that skips category rows, so a category's id cannot be taken for a parameter's.
// Null means the tree has no node for the id, which the dispatch test expects exactly for the
// parameters the runtime answers.
const CatalogueRow* nodeRowOf(int32_t id) {
    for (const CatalogueRow& row : kCatalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

TEST(TeslinTables, DispatchRowsFollowTheRegistry) {
    constexpr std::size_t kCount = std::size(kStandardParameters);
    ASSERT_EQ(kCount, 106u);
    // One row more than the registry: the description query has a dispatch row but is no
    // registered parameter, so there are 107 rows for 106 parameters. The end of this test looks
    // that row up by its id.
    ASSERT_EQ(std::size(dispatch_rows::kRows), kCount + 1);
    int32_t readOnly = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The rows are sorted by id: each registry id has its row.
        const DispatchRow<FgWevWrapperImpl>* found = kDispatchTable.find(kStandardParameters[i].id);
        ASSERT_NE(found, nullptr) << kStandardParameters[i].name;
        const DispatchRow<FgWevWrapperImpl>& row = *found;
        // Any route but Handler counts as refusing a set, and the bool adds 0 or 1 to the total.
        const bool refusesSet = row.route != DispatchRoute::Handler;
        readOnly += refusesSet;
        // Read only exactly where the runtime answers or the tree says so.
        const CatalogueRow* node = nodeRowOf(row.id);
        // An equality, so it fails both ways: for a read-only node routed to a handler and for a
        // writable node whose route refuses the set.
        EXPECT_EQ(refusesSet, node == nullptr || node->access == kAccessRead) << kStandardParameters[i].name;
        EXPECT_EQ(node == nullptr, row.route == DispatchRoute::HostAnswered) << kStandardParameters[i].name;
    }
    // Seven of the 30 are the parameters without a node (106 registered less the 99 nodes the
    // catalogue test counts), the other 23 are nodes with read access.
    EXPECT_EQ(readOnly, 30);
    ASSERT_NE(kDispatchTable.find(kDescriptionQueryId), nullptr);
    EXPECT_EQ(kDispatchTable.find(kDescriptionQueryId)->route, DispatchRoute::DescriptionQuery);
}

TEST(TeslinTables, RegistryNamesIdsAndDescriptions) {
    std::set<std::string> names;
    std::set<int32_t> ids;
    int32_t empty = 0;
    for (const StandardParameter& p : kStandardParameters) {
        // insert() reports false in second when the key was already there, so a duplicate name or
        // id fails at the entry that repeats it.
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << p.name;
        empty += p.description[0] == '\0';
    }
    // The same seven that have no node: the catalogue test requires an empty text of each
    // parameter the tree leaves out.
    EXPECT_EQ(empty, 7);
    // The published wording, slips included.
    for (const char* slip : {"independend", "shadt", "foreward", "genarator", "externaly", "the the"}) {
        int32_t found = 0;
        // Counts the descriptions that contain the slip, not its occurrences: a text with the slip
        // twice still adds 1.
        for (const StandardParameter& p : kStandardParameters) found += std::strstr(p.description, slip) != nullptr;
        EXPECT_EQ(found, 1) << slip;
    }
    EXPECT_STREQ(kEventAliases[0].alias, "FG_OVERFLOW_CAM0");
}

TEST(TeslinTables, CatalogueDescribesTheRegistry) {
    std::map<std::string, int32_t> registry;
    for (const StandardParameter& p : kStandardParameters) registry.emplace(p.name, p.id);
    int32_t categories = 0, roots = 0, nodes = 0;
    std::set<int32_t> described;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY) {
            ++categories;
            // A null parent marks a root. With 17 roots among 25 categories, the other eight are
            // nested.
            roots += row.parent == nullptr;
            continue;
        }
        ++nodes;
        const auto it = registry.find(row.name);
        // Fatal, because the next line reads through the iterator and must not do so at end().
        ASSERT_NE(it, registry.end()) << row.name;
        EXPECT_EQ(it->second, row.id) << row.name;
        EXPECT_TRUE(described.insert(row.id).second) << row.name;
        EXPECT_NE(row.unit, nullptr) << row.name;
    }
    EXPECT_EQ(categories, 25);
    EXPECT_EQ(roots, 17);
    EXPECT_EQ(nodes, 99);
    // The reverse direction: the loop above proves that nodes name registered parameters, this one
    // that a parameter left without a node has no text to show either.
    for (const StandardParameter& p : kStandardParameters) {
        if (!described.count(p.id)) {
            EXPECT_EQ(p.description[0], '\0') << p.name << " lacks a node";
        }
    }
}

TEST(TeslinTables, EnumerationSymbolsAreExactlyInfosSymbols) {
    std::map<std::string, int32_t> info;
    // Building the map doubles as the check that no symbol is listed twice in Info.
    for (const InfoSymbol& s : kInfo.symbols) EXPECT_TRUE(info.emplace(s.symbol, s.value).second) << s.symbol;
    EXPECT_EQ(info.size(), 75u);
    std::set<std::string> used;
    for (const CatalogueRow& row : kCatalogue) {
        // Rows that are not enumerations have no entries to visit, so no type check is needed
        // here.
        for (const EnumTableRow& e : row.entries) {
            const auto it = info.find(e.name);
            ASSERT_NE(it, info.end()) << row.name << ": " << e.name;
            EXPECT_EQ(it->second, e.value) << e.name;
            used.insert(e.name);
        }
    }
    // Each used name was found in Info above, so equal sizes mean that no Info symbol is left
    // unused. The set folds a symbol shared by several enumerations into one.
    EXPECT_EQ(used.size(), info.size());
}

TEST(TeslinDesignFile, DeclaresEveryNativeWithItsAccessorsForm) {
    qoro::sim::Design design;
    std::string error;
    ASSERT_TRUE(qoro::sim::loadDesignFile(TESLIN_DESIGN_FILE, design, error)) << error;
    EXPECT_EQ(design.name, "Teslin");
    EXPECT_EQ(design.guids[0], kInfo.firstGuid);
    EXPECT_EQ(design.guids[1], kInfo.secondGuid);
    std::map<std::string, const qoro::sim::Parameter*> params;
    // The map points into design.parameters, so the vector must not change while the map is in
    // use.
    for (const qoro::sim::Parameter& p : design.parameters) params.emplace(p.name, &p);
    using qoro::sim::ParameterType;
    for (std::size_t i = 0; i < kNativeCount; ++i) {
        const auto it = params.find(kNativeNames[i]);
        ASSERT_NE(it, params.end()) << kNativeNames[i];
        const qoro::sim::Parameter& p = *it->second;
        // There is no default: a form added to NativeForm needs its own case here to be checked at
        // all.
        switch (kNativeForms[i]) {
        case NativeForm::Uint32: EXPECT_TRUE(p.type == ParameterType::UInt32 && p.count == 1) << p.name; break;
        case NativeForm::Uint64: EXPECT_TRUE(p.type == ParameterType::UInt64 && p.count == 1) << p.name; break;
        case NativeForm::Double: EXPECT_TRUE(p.type == ParameterType::Double && p.count == 1) << p.name; break;
        // The count is left open for strings, while the scalar forms demand exactly 1.
        case NativeForm::String: EXPECT_TRUE(p.type == ParameterType::String) << p.name; break;
        case NativeForm::Uint32Array10: EXPECT_TRUE(p.type == ParameterType::UInt32 && p.count == 10) << p.name; break;
        case NativeForm::Uint32Array256: EXPECT_TRUE(p.type == ParameterType::UInt32 && p.count == 256) << p.name; break;
        }
    }
    // What the registry and tree tests rely on: registers of five widths,
    // events of kind 1 and another kind, the overflow event first.
    ASSERT_EQ(design.registers.size(), 5u);
    // 32 and 33 lie on either side of the 32-bit border, and 64 fills the widest value.
    const int32_t widths[] = {1, 12, 32, 33, 64};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(design.registers[i].width, widths[i]);
    EXPECT_TRUE(design.registers[0].writable);
    EXPECT_FALSE(design.registers[1].writable);
    ASSERT_EQ(design.events.size(), 3u);
    // The alias and the event are paired by position, so moving either one in its table breaks the
    // match.
    EXPECT_EQ(design.events[0].name, kEventAliases[0].designName);
    EXPECT_EQ(design.events[0].kind, 1);
    EXPECT_EQ(design.events[1].kind, 0);
    EXPECT_EQ(design.events[2].kind, 1);
}

TEST(TeslinIcon, IsAPngOfThePublishedSize) {
    // Binary mode keeps the bytes as they are: the PNG signature itself holds a CR LF pair and a
    // lone LF that a text mode could translate.
    std::ifstream in(TESLIN_ICON_FILE, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(png.size(), TESLIN_ICON_SIZE);
    // Makes the comparisons below valid, since compare() throws for a start past the end. The
    // signature takes bytes 0 to 7, the first chunk's length 8 to 11 and its type 12 to 15.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(png.compare(12, 4, "IHDR"), 0);
}

} // namespace
} // namespace qoro::teslin
