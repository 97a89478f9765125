// The layout of the source tree, read as text (the rules in
// layout_rules.h): the layers include only downwards and no applet reads
// another's folder or names its targets, nothing on the applet side
// (framework/, area_layer/, line_scan_layer/, applets/) includes a file of
// the simulated board stack, no table gives an id as a bare number, no
// applet carries out what the framework does over its tables (dispatch,
// defaults, configuration keys, entry points), and every record of the
// board interfaces is declared in its header alone.
// Each rule runs on the real tree and on small trees that break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout_rules.h"

namespace fs = std::filesystem;
using qoro::layout::Breaches;
using qoro::layout::SourceTree;

namespace {

// Scans below join folder names onto this path, and the record test uses it as the base for
// relative paths, so it has to be the folder that directly holds board/, framework/, applets/ and
// the rest.
const fs::path kRoot = QORO_SOURCE_DIR;

// The comparison is exact and case-sensitive and includes the dot: "a.inc" counts, while "a.H" and
// CMakeLists.txt (extension ".txt") don't.
bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".c" || ext == ".cpp" || ext == ".inc";
}

// The files come back in whatever order the directory iterator yields, so callers must not build
// on a sorted list.
std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // Iterating a folder that does not exist would throw; an absent folder counts as one without
    // sources instead.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    return files;
}

std::string readText(const fs::path& path) {
    // Binary mode keeps the bytes as they stand on disk, so a carriage return before a line end
    // reaches the scanner, which is why isSpace accepts it. A file that is empty or does not open
    // gives an empty string, and so no records.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Plain ASCII ranges keep the answer independent of the locale and well defined for negative char
// values; a byte of a multi-byte character is not a word character and ends a name.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The names of the records a text defines ("struct Name {" or "union Name {").
std::vector<std::string> recordsOf(const std::string& text) {
    // A plain text scan, not a parse: comments and string literals are read like code. The
    // keywords are searched one after the other, so names of structs come before names of unions,
    // and a name defined twice is listed twice.
    std::vector<std::string> names;
    for (const char* keyword : {"struct", "union"}) {
        const std::size_t length = std::char_traits<char>::length(keyword);
        // The search resumes one character after the last hit, whichever check below gave that hit
        // up, so every `continue` still moves forward and the loop ends.
        for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
            // Rejects a keyword that is only the tail of a longer identifier, such as "mystruct".
            if (at > 0 && isWordChar(text[at - 1])) continue;
            std::size_t i = at + length;
            // Rejects a keyword that is only the start of a longer word, such as "structure". The
            // bounds check comes first because the hit may be the last thing in the text.
            if (i >= text.size() || !isSpace(text[i])) continue;
            while (i < text.size() && isSpace(text[i])) ++i;
            const std::size_t nameStart = i;
            while (i < text.size() && isWordChar(text[i])) ++i;
            // An unnamed record, "struct {", has its brace where the name would start and yields
            // nothing.
            if (i == nameStart) continue;
            const std::string name = text.substr(nameStart, i - nameStart);
            while (i < text.size() && isSpace(text[i])) ++i;
            // Only a brace directly after the name makes a definition. In "struct Rule {" the name
            // runs from 7 to 10 and the brace is found at 12; in "struct Rule;" the scan stops at
            // the semicolon, so forward declarations and uses as a type are left out.
            if (i < text.size() && text[i] == '{') names.push_back(name);
        }
    }
    return names;
}

} // namespace

// One rule of the layout, by name.
struct Rule {
    // Also the key by which the case tables below pick a rule, compared as text; a changed name
    // must be changed in those tables too.
    const char* name;
    // Fits any rule that needs nothing but the tree. sharedTextsWrittenTwice takes further
    // arguments and so cannot stand in the table.
    Breaches (*check)(const SourceTree&);
};

// A rule added here runs at once on the real tree, on the clean small tree and on each broken
// small tree, where it must report nothing unless the case lists its breach.
const Rule kRules[] = {
    {"includes only downwards", &qoro::layout::upwardIncludes},
    {"no foreign targets", &qoro::layout::foreignTargets},
    {"no simulation on the applet side", &qoro::layout::simulationIncludes},
    {"no bare ids", &qoro::layout::bareIds},
    {"no applet names another", &qoro::layout::appletsNamingOthers},
    {"the framework walks the tables", &qoro::layout::appletsRepeatingTheFramework},
};

// Each breach starts its own indented line below the rule's name in a failure message; without
// breaches the result is empty.
std::string joined(const Breaches& breaches) {
    std::string text;
    for (const std::string& b : breaches) text += "\n  " + b;
    return text;
}

TEST(Layout, TheTreeKeepsEveryRule) {
    // sim/ is no layer of the applet side, but its files must be in the tree: the simulation rule
    // judges an include by whether it would be found there.
    const SourceTree tree = qoro::layout::readTree(
        kRoot, {"board", "platform", "framework", "area_layer", "line_scan_layer", "applets", "sim"});
    // A tree without files breaks no rule, so a renamed or misplaced folder would let the test
    // pass without checking anything. The assertion stops the run in that case.
    for (const char* folder : {"framework", "area_layer", "line_scan_layer", "applets", "sim"})
        ASSERT_TRUE(std::any_of(tree.begin(), tree.end(), [&](const auto& file) {
            // A starts-with test: rfind from position 0 can match only at the start. The added
            // slash keeps a sibling such as "applets_old/" from counting as "applets/".
            return file.first.rfind(std::string(folder) + "/", 0) == 0;
        })) << folder << " was not read";
    for (const Rule& rule : kRules) {
        const Breaches breaches = rule.check(tree);
        // EXPECT rather than ASSERT, so one run shows the breaches of all rules.
        EXPECT_TRUE(breaches.empty()) << rule.name << ":" << joined(breaches);
    }
}

// A small tree in the shape of the real one that keeps every rule; each
// case below adds one file that breaks one.
SourceTree cleanTree() {
    // The function declarations and the add_library and qoro_add_applet calls are needed by the
    // broken cases: bareIds learns from declarations which functions take an id, and
    // foreignTargets which folder defines a target. Other entries look like breaches but are none:
    // numbers in a comment, in a description, after parameter("FG_WIDTH") or in a call that takes
    // no id. applets/CMakeLists.txt may name both applets because it lies in neither one's folder.
    return {
        {"board/include/qoro/value_records.h", "#pragma once\n"},
        {"platform/include/qoro/platform/files.h", "#include <cstdio>\n"},
        {"sim/hostrt5/journal.h", "#include \"qoro/value_records.h\"\n"},
        {"framework/include/qoro/framework/applet_tables.h",
         "#include \"qoro/value_records.h\"\n#include \"qoro/platform/files.h\"\n"
         "constexpr Row rowOf(int32_t id);\n"
         "constexpr DefaultRow defaultInt(int32_t id, int32_t value);\n"},
        {"framework/CMakeLists.txt", "add_library(qoro_framework STATIC src/a.cpp)\n"},
        {"area_layer/include/qoro/area/records.h",
         "#include \"qoro/framework/applet_tables.h\"\n"
         "constexpr StandardParameter registryRow(int32_t id);\n"},
        {"area_layer/CMakeLists.txt",
         "add_library(qoro_area_layer STATIC)\ntarget_link_libraries(qoro_area_layer PUBLIC qoro_framework)\n"},
        {"line_scan_layer/include/qoro/line_scan/dispatch_rows.h",
         "#include \"qoro/area/records.h\"\n"
         "template <int32_t Id, auto Group, auto Member>\nconstexpr DispatchRow<AppletOf<Group>> setterRow() {}\n"
         "template <class A>\nconstexpr DispatchRow<A> dispatchRow(int32_t id);\n"},
        {"line_scan_layer/CMakeLists.txt",
         "add_library(qoro_line_scan_layer STATIC)\n"
         "target_link_libraries(qoro_line_scan_layer PUBLIC qoro_area_layer qoro_framework)\n"},
        {"applets/CMakeLists.txt", "add_subdirectory(teslin)\nadd_subdirectory(wendap)\n"},
        {"applets/teslin/registry_table.h",
         "#include \"qoro/area/records.h\"\n#include \"qoro/line_scan/dispatch_rows.h\"\n"
         "// {\"FG_WIDTH\", 100} in a comment, and registryRow(100)\n"
         "inline constexpr StandardParameter kRows[] = {\n"
         "    area::registryRow(FG_TIMEOUT),\n    QORO_REGISTRY_ROW(FG_WIDTH, \"Width, 100 pixels.\"),\n"
         "    uint32Row(\"ROI\", \"Width\", parameter(\"FG_WIDTH\"), 3, 2, \"pixel\", 32u, 16384u, 16u),\n"
         "    defaultInt(FG_WIDTH, 8192), line_scan::dispatchRow<A>(FG_EXSYNCON),\n"
         "    setterRow<FG_EXSYNCON, &A::lineTrigger, &Line::exSyncOn>(),\n"
         "};\n"
         "void f() { setShadingGainNormalizationValue(0.0, true); }\n"},
        {"applets/teslin/own_handlers.h", "#include \"teslin/registry_table.h\"\n#include \"registry_table.h\"\n"},
        {"applets/teslin/CMakeLists.txt",
         "# Teslin's tables.\nadd_library(teslin_tables INTERFACE)\n"
         "target_link_libraries(teslin_tables INTERFACE qoro_line_scan_layer)\n"
         "qoro_add_applet(Teslin CORE teslin_core HAP ${PROJECT_SOURCE_DIR}/resources/teslin/teslin.hap.txt)\n"},
        {"applets/wendap/registry_table.h", "#include \"qoro/line_scan/dispatch_rows.h\"\n"},
        {"applets/wendap/CMakeLists.txt",
         "add_library(wendap_tables INTERFACE)\n"
         "target_link_libraries(wendap_tables INTERFACE qoro_line_scan_layer qoro_area_layer)\n"},
    };
}

// The baseline for the next test: only if the untouched tree gives no breach can a breach found
// there be put down to the one changed file.
TEST(Layout, ACleanSmallTreeKeepsEveryRule) {
    const SourceTree tree = cleanTree();
    for (const Rule& rule : kRules) {
        const Breaches breaches = rule.check(tree);
        EXPECT_TRUE(breaches.empty()) << rule.name << ":" << joined(breaches);
    }
}

TEST(Layout, EachBrokenRuleIsFound) {
    struct Expected {
        // Must equal a Rule::name exactly.
        const char* rule;
        // Compared as a whole, path, line number and wording, so a reworded message in the rules
        // needs the same change here.
        const char* breach;  // the one breach the rule reports
    };
    struct Case {
        // Used only in the failure message.
        const char* what;
        // A path already in cleanTree() has its file replaced whole; any other path adds a file.
        const char* path;
        const char* text;
        std::vector<Expected> expected;  // every other rule reports none
    };
    const Case cases[] = {
        {"a layer includes the one above", "area_layer/src/image_format.cpp",
         "#include \"qoro/area/records.h\"\n#include \"qoro/line_scan/dispatch_rows.h\"\n",
         {{"includes only downwards", "area_layer/src/image_format.cpp:2: includes \"qoro/line_scan/dispatch_rows.h\" "
                                      "of line_scan_layer, a layer above area_layer"}}},
        {"the framework includes an applet", "framework/src/exports.cpp", "  #  include <teslin/registry_table.h>\n",
         {{"includes only downwards", "framework/src/exports.cpp:1: includes \"teslin/registry_table.h\" of applets, "
                                      "a layer above framework"}}},
        {"an applet includes another applet's header", "applets/wendap/catalogue_table.h",
         "#include \"qoro/line_scan/dispatch_rows.h\"\n#include \"teslin/registry_table.h\"\n",
         {{"includes only downwards", "applets/wendap/catalogue_table.h:2: includes \"teslin/registry_table.h\" of "
                                      "the folder of applet teslin"},
          {"no applet names another", "applets/wendap/catalogue_table.h:2: names applet teslin"}}},
        {"an applet links another applet's target", "applets/wendap/CMakeLists.txt",
         "add_library(wendap_core STATIC wendap_applet.cpp)\n"
         "target_link_libraries(wendap_core PUBLIC\n  teslin_tables qoro_line_scan_layer)\n",
         {{"no foreign targets",
           "applets/wendap/CMakeLists.txt:3: names target teslin_tables of the folder of applet teslin"},
          {"no applet names another", "applets/wendap/CMakeLists.txt:3: names applet teslin"}}},
        {"a layer links the one above", "area_layer/CMakeLists.txt",
         "add_library(qoro_area_layer STATIC)\ntarget_link_libraries(qoro_area_layer PUBLIC qoro_line_scan_layer)\n",
         {{"no foreign targets", "area_layer/CMakeLists.txt:2: names target qoro_line_scan_layer of "
                                 "line_scan_layer, a layer above area_layer"}}},
        {"a layer depends on an applet", "line_scan_layer/CMakeLists.txt",
         "add_library(qoro_line_scan_layer STATIC)\nadd_dependencies(qoro_line_scan_layer Teslin)\n",
         {{"no foreign targets",
           "line_scan_layer/CMakeLists.txt:2: names target Teslin of applets, a layer above line_scan_layer"}}},
        {"the line-scan layer includes the simulation", "line_scan_layer/src/line_scan.cpp",
         "#include \"hostrt5/journal.h\"\n",
         {{"no simulation on the applet side", "line_scan_layer/src/line_scan.cpp:1: includes \"hostrt5/journal.h\", "
                                               "a file of the simulated board stack"}}},
        {"a registry row with its id as a number", "applets/wendap/registry_table.h",
         "inline constexpr StandardParameter kRows[] = {\n    {\"FG_WIDTH\", 100, \"Image width.\"},\n};\n",
         {{"no bare ids", "applets/wendap/registry_table.h:2: an id as a bare number: \"FG_WIDTH\" with a number"}}},
        {"a shared row by number", "applets/wendap/registry_table.h", "    /* 0 */ area::registryRow(600),\n",
         {{"no bare ids", "applets/wendap/registry_table.h:1: an id as a bare number: registryRow() with a number"}}},
        {"a default by number", "line_scan_layer/include/qoro/line_scan/default_rows.h",
         "inline constexpr DefaultRow kShared[] = {\n    defaultInt(8102, 1),\n};\n",
         {{"no bare ids", "line_scan_layer/include/qoro/line_scan/default_rows.h:2: an id as a bare number: "
                          "defaultInt() with a number"}}},
        {"a row of a class template by number", "applets/wendap/dispatch_table.h",
         "    line_scan::dispatchRow<A>(8300),\n",
         {{"no bare ids", "applets/wendap/dispatch_table.h:1: an id as a bare number: dispatchRow() with a number"}}},
        {"a template id by number", "applets/wendap/dispatch_table.h",
         "    setterRow<8300, &A::lineTrigger, &Line::exSyncOn>(),\n",
         {{"no bare ids", "applets/wendap/dispatch_table.h:1: an id as a bare number: setterRow<> with a number"}}},
        {"an applet names another in a comment", "applets/wendap/wendap_applet.h",
         "// Like Teslin, not an area-scan applet.\n",
         {{"no applet names another", "applets/wendap/wendap_applet.h:1: names applet teslin"}}},
        {"an applet hands its table back to the framework", "applets/wendap/wendap_applet.cpp",
         "void FgWevWrapperImpl::dispatchSet(int32_t id, const void* v, uint32_t p, int32_t t) {\n"
         "    dispatchSetParameter(*this, kDispatchTable, id, v, p, t);\n}\n"
         "// the defaults (applyDefaults) run at start-up\n",
         {{"the framework walks the tables", "applets/wendap/wendap_applet.cpp:1: names dispatchSet, the framework's"},
          {"the framework walks the tables",
           "applets/wendap/wendap_applet.cpp:4: names applyDefaults, the framework's"}}},
        {"an applet's own entry points", "applets/wendap/entry.cpp",
         "extern \"C\" FgApplet* Std_entry(void* board, int32_t* error, uint32_t flags);\n",
         {{"the framework walks the tables", "applets/wendap/entry.cpp:1: an applet's own entry points"},
          {"the framework walks the tables", "applets/wendap/entry.cpp:1: names Std_entry, the framework's"}}},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, so that breaches do not add up.
        SourceTree tree = cleanTree();
        tree[c.path] = c.text;
        for (const Rule& rule : kRules) {
            // Stays empty for a rule the case does not list, which makes the comparison below also
            // a check against false alarms.
            Breaches expected;
            for (const Expected& e : c.expected)
                if (std::string(e.rule) == rule.name) expected.push_back(e.breach);
            const Breaches breaches = rule.check(tree);
            // Vector equality includes the order, so two breaches of one rule must be listed in
            // the order the rule reports them.
            EXPECT_EQ(breaches, expected) << c.what << ", " << rule.name << ":" << joined(breaches);
        }
    }
}

// The real tree with one line changed: each rule finds the one breach, on
// the real declarations of the functions that take ids and the real
// targets.
TEST(Layout, TheRealTreeWithOneBreachFails) {
    // Read from disk once; each case edits its own copy.
    const SourceTree real = qoro::layout::readTree(
        kRoot, {"board", "platform", "framework", "area_layer", "line_scan_layer", "applets", "sim"});
    struct Case {
        const char* path;
        // Has to occur in the file as it stands today. Only the first occurrence is replaced, so a
        // change to the real file may require a new text here.
        const char* from;
        // The offending part must be on the last line of this text, because the expected line
        // number is computed from there.
        const char* to;
        const char* rule;
    };
    const Case cases[] = {
        {"applets/wendap/records.h", "#include \"wendap/enum_tables.h\"",
         "#include \"wendap/enum_tables.h\"\n#include \"teslin/records.h\"", "includes only downwards"},
        {"applets/wendap/CMakeLists.txt", "qoro_line_scan_tables qoro_area_layer)",
         "qoro_line_scan_tables teslin_tables qoro_area_layer)", "no foreign targets"},
        {"area_layer/include/qoro/area/lut_records.h", "#include \"qoro/area/lut.h\"",
         "#include \"qoro/area/lut.h\"\n#include \"qoro/line_scan/shadows.h\"", "includes only downwards"},
        {"line_scan_layer/include/qoro/line_scan/records.h", "area::kDigIoInput.with({",
         "record(area::kRecords.factsAt(area::kRecords.indexOf(14010))).with({", "no bare ids"},
        {"applets/teslin/records.h", "QORO_PARAMETER(FG_SENSORREADOUT)", ".name = \"FG_SENSORREADOUT\", .id = 5050",
         "no bare ids"},
        {"line_scan_layer/include/qoro/line_scan/records.h", "QORO_PARAMETER(FG_EXSYNCON)",
         ".name = \"FG_EXSYNCON\", .id = 8300", "no bare ids"},
        {"applets/teslin/records.h", "QORO_PARAMETER(FG_SAMPLING_RATE)",
         ".name = \"FG_SAMPLING_RATE\", .id = 200365", "no bare ids"},
        {"applets/wendap/records.h", "QORO_PARAMETER(FG_SC)", ".name = \"FG_SC\", .id = 110138", "no bare ids"},
        {"framework/include/qoro/common/records.h", "QORO_PARAMETER(FG_TIMEOUT)",
         ".name = \"FG_TIMEOUT\", .id = 200", "no bare ids"},
        {"applets/nortak/records.h", "QORO_PARAMETER_IN(::qoro::nortak, FG_GPO)", ".name = \"FG_GPO\", .id = 400001",
         "no bare ids"},
        {"applets/ambrel/ambrel_applet.h", "    FgWevWrapperImpl();",
         "    FgWevWrapperImpl();\n    void applyDefaults() override;", "the framework walks the tables"},
    };
    for (const Case& c : cases) {
        SourceTree tree = real;
        // Checked before the tree is indexed, since operator[] would insert an empty file under a
        // path that is not there.
        ASSERT_TRUE(tree.count(c.path)) << c.path;
        std::string& text = tree[c.path];
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.path << ": " << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        // The breach stands on the changed text's last line.
        const auto line = std::count(text.begin(), text.begin() + at, '\n') +
                          std::count(c.to, c.to + std::strlen(c.to), '\n') + 1;
        for (const Rule& rule : kRules) {
            // Other rules may rightly report the same change: an include of teslin/records.h in
            // wendap also names another applet. Only the rule under test is judged.
            if (std::string(rule.name) != c.rule) continue;
            const Breaches breaches = rule.check(tree);
            // Exactly one breach presumes that the unchanged tree has none for this rule. The
            // assertion also guards the access to breaches[0].
            ASSERT_EQ(breaches.size(), 1u) << c.to << joined(breaches);
            EXPECT_EQ(breaches[0].rfind(std::string(c.path) + ":" + std::to_string(line) + ": ", 0), 0u)
                << breaches[0];
        }
    }
}

TEST(Layout, EachInterfaceRecordIsDeclaredInItsHeaderOnly) {
    // The records the board interfaces declare, and where.
    std::map<std::string, std::string> homes;
    for (const fs::path& header : sourcesUnder(kRoot / "board" / "include")) {
        // emplace keeps the first header found for a name. If a second header under board/include
        // defines it too, the scan below reports whichever came later, since board/ is scanned
        // again.
        for (const std::string& name : recordsOf(readText(header)))
            homes.emplace(name, fs::relative(header, kRoot).generic_string());
    }
    // Well-known records serve as a probe: if the scan found no names, the comparison below would
    // have nothing to compare and would pass.
    for (const char* expected : {"ArrayElement32", "ArrayBlock", "ParameterInfoNode", "HapEventDescriptor"})
        ASSERT_TRUE(homes.count(expected)) << expected << " is not declared under board/include";

    for (const char* folder :
         {"board", "framework", "area_layer", "line_scan_layer", "applets", "sim", "tools", "tests", "bench"}) {
        for (const fs::path& file : sourcesUnder(kRoot / folder)) {
            // Built in the same way as the stored home, with '/' on each platform, so that the two
            // strings can be compared.
            const std::string where = fs::relative(file, kRoot).generic_string();
            for (const std::string& name : recordsOf(readText(file))) {
                const auto home = homes.find(name);
                // Names that no board header defines are free to repeat, as Case does in the tests
                // above.
                if (home == homes.end()) continue;
                // The home header itself passes here, being equal to its own entry; any other file
                // with a definition of that name fails, and the scan goes on to find further ones.
                EXPECT_EQ(where, home->second)
                    << "record " << home->first << " is declared again in " << where;
            }
        }
    }
}
