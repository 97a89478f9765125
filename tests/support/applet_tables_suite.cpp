/*
 * Checks one applet's constant tables against each other, once per AppletTablesCase an applet's
 * test instantiates. Each test reads the tables through description() and info() and collects
 * names, ids or paths in local sets and maps, so no test depends on another's result or order. An
 * ASSERT guards what later lines dereference or index and ends that test, while an EXPECT records
 * the failure and lets the walk go on to the next row.
 */
#include "applet_tables_suite.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace qoro::test {
namespace {

// A row's parent already holds the full path, so one join serves any depth: parent "A" and text
// "B" give "A", the separator, then "B".
std::string categoryPath(const CatalogueRow& row) {
    return row.parent == nullptr ? std::string(row.text)
                                 : std::string(row.parent) + kCataloguePathSeparator + row.text;
}

TEST_P(AppletTables, RegistryHasUniqueNamesAndIds) {
    ASSERT_FALSE(description().parameters.empty());
    std::set<std::string> names;
    std::set<int32_t> ids;
    for (const StandardParameter& p : description().parameters) {
        ASSERT_NE(p.name, nullptr);
        ASSERT_NE(p.description, nullptr) << p.name;
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << p.name;
        EXPECT_GT(p.id, 0) << p.name;
    }
}

TEST_P(AppletTables, NativeNamesAreUnique) {
    std::set<std::string> names;
    for (const char* name : description().nativeNames) {
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST_P(AppletTables, CatalogueCreatesEachCategoryBeforeItsChildren) {
    std::set<std::string> categories;  // full paths created so far
    for (const CatalogueRow& row : description().catalogue) {
        ASSERT_NE(row.text, nullptr);
        if (row.parent != nullptr) {
            // Only earlier rows have filled the set, so a parent that comes later in the table
            // counts 0 and fails.
            EXPECT_EQ(categories.count(row.parent), 1u)
                << "parent of \"" << row.text << "\" not created before: " << row.parent;
        }
        if (row.type == PARAMETER_INFO_CATEGORY) {
            EXPECT_EQ(row.name, nullptr) << row.text;
            EXPECT_EQ(row.unit, nullptr) << row.text;
            // The full path is what must be unique; the same text may stand under two different
            // parents.
            EXPECT_TRUE(categories.insert(categoryPath(row)).second) << categoryPath(row);
        } else {
            ASSERT_NE(row.name, nullptr) << row.text;
            ASSERT_NE(row.unit, nullptr) << row.name;
            EXPECT_NE(row.parent, nullptr) << row.name;
        }
    }
}

TEST_P(AppletTables, CatalogueNodesMatchTheRegistry) {
    std::map<std::string, int32_t> registry;
    for (const StandardParameter& p : description().parameters) registry.emplace(p.name, p.id);
    std::set<int32_t> ids;
    for (const CatalogueRow& row : description().catalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY) continue;
        const auto found = registry.find(row.name);
        ASSERT_NE(found, registry.end()) << row.name;
        EXPECT_EQ(found->second, row.id) << row.name;
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        EXPECT_TRUE(row.access == kAccessReadWriteFlag2 || row.access == kAccessReadWrite ||
                    row.access == kAccessRead)
            << row.name;
    }
}

TEST_P(AppletTables, EnumerationEntriesAreTheInfoSymbols) {
    std::map<std::string, int32_t> symbols;
    for (const InfoSymbol& s : info().symbols) {
        EXPECT_TRUE(symbols.emplace(s.symbol, s.value).second) << s.symbol;
    }
    std::set<std::string> used;
    for (const CatalogueRow& row : description().catalogue) {
        if (row.type != PARAMETER_INFO_ENUMERATION) {
            EXPECT_TRUE(row.entries.empty()) << row.text;
            continue;
        }
        ASSERT_FALSE(row.entries.empty()) << row.name;
        for (const EnumTableRow& e : row.entries) {
            // An entry without a name has no symbol to look up, though it still counts towards the
            // node's entries not being empty.
            if (!e.name) continue;
            const auto it = symbols.find(e.name);
            ASSERT_NE(it, symbols.end()) << row.name << ": " << e.name;
            EXPECT_EQ(it->second, e.value) << e.name;
            used.insert(e.name);
        }
    }
    // Every name in used was found in symbols, so equal sizes mean equal sets. A symbol that two
    // nodes share counts once.
    EXPECT_EQ(used.size(), symbols.size()) << "a symbol of Info belongs to no enumeration node";
}

TEST_P(AppletTables, DescriptionAndInfoNameTheSameApplet) {
    EXPECT_EQ(std::string(description().hapFileName), std::string(description().appletName) + ".hap");
    EXPECT_STREQ(info().name, description().appletName);
    // rfind from position 0 matches only at the start. The added dot keeps version "1.2" from
    // accepting build "1.20.3", while "1.2.7" passes.
    EXPECT_EQ(std::string(info().build).rfind(std::string(info().version) + ".", 0), 0u);
    for (const char* guid : {info().firstGuid, info().secondGuid}) {
        ASSERT_EQ(std::strlen(guid), 36u) << guid;
        for (std::size_t i = 0; i < 36; ++i) {
            // These positions split the 36 characters into groups of 8, 4, 4, 4 and 12; the hex
            // digits must be lower case.
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            const char c = guid[i];
            EXPECT_TRUE(hyphen ? c == '-' : ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                << guid << " at " << i;
        }
    }
    EXPECT_STRNE(info().firstGuid, info().secondGuid);
}

} // namespace
} // namespace qoro::test
