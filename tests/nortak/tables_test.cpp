// Cross-checks of the projections of Nortak's records against each other
// and against its design file: a lost row, a mistyped name or a native of
// the wrong type shows here rather than on a board.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nortak/applet_description.h"
#include "nortak/info_constants.h"
#include "nortak/records.h"
#include "applet_tables_suite.h"

namespace qoro::nortak {
namespace {

// The cross-checks every applet's tables pass.
using qoro::test::AppletTables;
// Checks the constant tables of one applet against each other and against a design text file.
// designLines splits that file into fields, and two tests compare its param, event and register
// lines with the native names and event aliases. The setter test builds rows from kRecords and
// matches them both ways with the nodes of kCatalogue, while the last test pins the sizes of the
// default and key tables. The tests share no state, so their order is free.
INSTANTIATE_TEST_SUITE_P(Nortak, AppletTables,
                         ::testing::Values(qoro::test::AppletTablesCase{&kDescription, &kInfo}));

// Field 0 is the kind, so a line's data starts at field 1. A file that cannot be opened gives an
// empty list and no error, so a caller must check what it got before indexing. A trailing empty
// field is dropped: "a|b|" gives two fields.
std::vector<std::vector<std::string>> designLines(const char* kind) {
    std::ifstream in(NORTAK_DESIGN_FILE);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream s(line);
        for (std::string f; std::getline(s, f, '|');) fields.push_back(f);
        // A blank line gives no fields, so the empty test has to come before fields[0].
        if (!fields.empty() && fields[0] == kind) lines.push_back(fields);
    }
    return lines;
}

TEST(NortakTables, DesignHoldsTheNativesInOrderWithTheirTypes) {
    // The natives that are not 32-bit integers.
    const std::map<std::string, std::string> types = {
        {"Device1_Process0_Parameters_DMAPerformanceFramerate", "double"},
        {"Device1_Process0_AppletProperties_AppletUid", "string"},
        {"Device1_Process0_AppletProperties_BuildTime", "string"},
        {"Device1_Process0_BoardStatus_FpgaTemperature", "double"},
        {"Device1_Process0_BoardStatus_FpgaVccInt", "double"},
        {"Device1_Process0_BoardStatus_FpgaVccAux", "double"},
        {"Device1_Process0_BoardStatus_BoardPower", "double"},
        {"Device1_Process0_BoardStatus_FpgaDNA", "uint64"},
    };
    // The design lists the natives Nortak binds first, in the order of its
    // native table; the parameters it does not bind follow them.
    const auto params = designLines("param");
    // Stops the test before params[i] could run past the list. More parameters than natives are
    // allowed, fewer are not.
    ASSERT_GE(params.size(), kNativeCount);
    for (std::size_t i = 0; i < kNativeCount; ++i) {
        EXPECT_EQ(params[i][1], kNativeNames[i]) << "the design's parameter " << i << " is not the native table's";
        // The map lists the exceptions, so a name it lacks is expected to be uint32.
        const auto type = types.find(kNativeNames[i]);
        EXPECT_EQ(params[i][2], type == types.end() ? "uint32" : type->second) << kNativeNames[i];
        EXPECT_EQ(params[i][3], "1") << kNativeNames[i] << " is a scalar";
    }
    // Field 5 is the initial value, after kind, name, type, count and category. A Native value
    // indexes the design rows directly because the loop above has tied both orders together.
    EXPECT_EQ(params[static_cast<std::size_t>(Native::NumberOfRamModules)][5], "4");
    EXPECT_EQ(params[static_cast<std::size_t>(Native::MemorySizePerRam)][5], "512");
}

TEST(NortakTables, DesignEventsAndRegisters) {
    std::map<std::string, std::pair<int, std::string>> events;
    // An event line reads kind, index, name, event kind. The map goes from the name to the index
    // as a number and the event kind as text.
    for (const auto& e : designLines("event")) events[e[2]] = {std::stoi(e[1]), e[3]};
    for (const EventAlias& alias : kEventAliases) {
        const auto found = events.find(alias.designName);
        // Must be fatal, since the next lines dereference found.
        ASSERT_NE(found, events.end()) << alias.designName;
        EXPECT_GE(found->second.first, 2) << "aliased events sit among others";
        EXPECT_EQ(found->second.second, "1");
    }
    std::multiset<std::string> widths;
    int readOnly = 0;
    for (const auto& r : designLines("register")) {
        widths.insert(r[3]);
        // The comparison adds 1 for a register whose writable field is "0", and 0 otherwise.
        readOnly += r[4] == "0";
    }
    // Asks that these widths occur at least once; further widths would not fail the test.
    for (const char* width : {"1", "32", "33", "64"}) EXPECT_EQ(widths.count(width) > 0, true) << width;
    EXPECT_EQ(readOnly, 1);
}

// A writable parameter's setter row, made from its record, with the
// record's start value.
struct Writable {
    area::SetterRow<Native> row;
    Number start;
};

// Records have different types, so the generic lambda is compiled once for each type. The if
// constexpr drops records whose handler makes no setter row, for which rowOf need not even
// compile.
std::vector<Writable> writableParameters() {
    std::vector<Writable> out;
    kRecords.forEachRecord([&](const auto& r) {
        using Handler = typename std::remove_cvref_t<decltype(r)>::HandlerType;
        if constexpr (area::kIsSetterRowHandler<Handler>) out.push_back({Handler::rowOf(r.facts), r.facts.start.value});
    });
    return out;
}

// Category rows are skipped, so an id that a category happens to carry cannot match. The result
// points into kCatalogue, and is null for an unknown id.
const CatalogueRow* nodeOf(int32_t id) {
    for (const CatalogueRow& row : kCatalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

TEST(NortakTables, SetterRowsCoverEveryWritableNode) {
    const std::vector<Writable> writable = writableParameters();
    EXPECT_EQ(writable.size(), 26u);
    std::set<int32_t> rows;
    // insert reports false for an id already present, so two records with one id fail here.
    for (const Writable& p : writable) EXPECT_TRUE(rows.insert(p.row.id).second) << p.row.id;
    // A node counts as writable when bit 2 of its access is set: 3 and 7 qualify, 1 does not.
    std::set<int32_t> writableNodes;
    for (const CatalogueRow& row : kCatalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && (row.access & 2)) writableNodes.insert(row.id);
    // Equality fails in both directions: for a writable node without a setter row, and for a row
    // whose node is not writable.
    EXPECT_EQ(rows, writableNodes);
    for (const Writable& p : writable) {
        const area::SetterRow<Native>& row = p.row;
        const CatalogueRow* node = nodeOf(row.id);
        ASSERT_NE(node, nullptr) << row.id;
        // The values the object starts with are accepted by their own rows.
        if (p.start.isDouble())
            EXPECT_EQ(area::checkSetterRow(row, p.start.real), area::kAccepted) << row.id;
        else
            EXPECT_EQ(area::checkSetterRow(row, static_cast<int32_t>(p.start.integer)), area::kAccepted) << row.id;
        // What the setter accepts is what the node shows.
        if (node->type == PARAMETER_INFO_ENUMERATION) {
            EXPECT_EQ(row.members.rows, node->entries.rows) << row.id;
            EXPECT_EQ(row.members.size(), node->entries.size()) << row.id;
        } else if (node->type == PARAMETER_INFO_DOUBLE) {
            EXPECT_EQ(row.minimum, node->minimumDouble) << row.id;
            EXPECT_EQ(row.maximum, node->maximumDouble) << row.id;
        } else {
            EXPECT_EQ(row.minimum, static_cast<double>(node->minimum)) << row.id;
            EXPECT_EQ(row.maximum, static_cast<double>(node->maximum)) << row.id;
            // A step of 0 in the row stands for an increment of 1 in the node; other steps must
            // match as they are.
            EXPECT_EQ(row.step == 0 ? 1u : static_cast<uint64_t>(row.step), node->increment) << row.id;
        }
    }
}

TEST(NortakTables, DefaultsAndKeysLeaveOutWhatIsNeverWrittenOrSaved) {
    std::set<int32_t> defaults;
    for (const DefaultRow& d : kDefaults) defaults.insert(d.id);
    EXPECT_EQ(defaults.size(), 23u);
    // The casts give the list one element type, whatever types the constants have.
    for (const int32_t id : {int32_t{FG_CAMERA_PORT}, int32_t{FG_GPO}, int32_t{FG_FRONT_GPO}})
        EXPECT_EQ(defaults.count(id), 0u) << id;
    std::set<int32_t> keys;
    int applied = 0;
    for (const ConfigKeyRow& key : kConfigKeys) {
        keys.insert(key.id);
        applied += key.load == KeyLoad::StoredThenSet;
    }
    // keys counts distinct ids while applied counts rows, so the two numbers are pinned
    // separately: 22 ids, and 20 rows that are stored and then set.
    EXPECT_EQ(keys.size(), 22u);
    EXPECT_EQ(applied, 20);
    for (const int32_t id : {int32_t{qoro::FG_WIDTH}, int32_t{FG_CAMERA_PORT}, int32_t{qoro::FG_FORMAT},
                             int32_t{FG_GENERATE_TEST_EVENT}})
        EXPECT_EQ(keys.count(id), 0u) << id;
}

} // namespace
} // namespace qoro::nortak
