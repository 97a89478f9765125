// A description or a description-tree node that several applets show alike
// for one parameter they share is written out once, in the layer they
// share, and the applets list it: the five applets' tables give every such
// text (descriptions; a node's parent path and display text, for nodes
// alike in every field), and the sources must hold each in exactly one
// file (layout_rules.h, sharedTextsWrittenTwice). The same text for two
// different parameters is no such pair: parameters are matched by name,
// and an applet's own parameter under a name that others give another
// parameter is listed below. The rule also runs on the real tree with one
// shared row written out again, and on small trees.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "layout_rules.h"

namespace qoro::layout {
namespace {

const std::filesystem::path kRoot = QORO_SOURCE_DIR;

struct Applet {
    const char* folder;
    const AppletDescription* description;
};

const Applet kApplets[] = {
    {"ambrel", test::ambrelTables().description}, {"sorvik", test::sorvikTables().description},
    {"teslin", test::teslinTables().description}, {"wendap", test::wendapTables().description},
    {"nortak", test::nortakTables().description},
};

// The parameters an applet has of its own under a name (and id) that the
// other applets give another parameter: the test applet's image size,
// Camera Link type and CC lines.
const std::map<std::string, std::set<std::string>> kOwnUnderSharedNames = {
    {"nortak",
     {"FG_WIDTH", "FG_HEIGHT", "FG_CAMERA_LINK_CAMTYPE", "FG_CCSEL0", "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3"}},
};

bool isOwn(const std::string& folder, const std::string& name) {
    const auto own = kOwnUnderSharedNames.find(folder);
    return own != kOwnUnderSharedNames.end() && own->second.count(name) != 0;
}

std::string textOf(const char* s) { return s ? s : "(null)"; }

bool sameEntries(EnumTable a, EnumTable b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (textOf(a[i].text) != textOf(b[i].text) || a[i].value != b[i].value ||
            textOf(a[i].name) != textOf(b[i].name))
            return false;
    return true;
}

// Two nodes alike in every field a host sees.
bool sameNode(const CatalogueRow& a, const CatalogueRow& b) {
    return textOf(a.parent) == textOf(b.parent) && textOf(a.text) == textOf(b.text) && a.type == b.type &&
           textOf(a.name) == textOf(b.name) && a.id == b.id && a.access == b.access && a.attribute == b.attribute &&
           textOf(a.unit) == textOf(b.unit) && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.increment == b.increment && a.minimumDouble == b.minimumDouble && a.maximumDouble == b.maximumDouble &&
           a.incrementDouble == b.incrementDouble && sameEntries(a.entries, b.entries) &&
           textOf(a.value) == textOf(b.value) && a.elements == b.elements;
}

// Every description and node two applets or more show alike for a
// parameter they share, from their tables. An empty description is no
// text (the host-answered parameters have one).
std::vector<SharedText> sharedTexts() {
    // By parameter: each applet's description and node.
    std::map<std::string, std::vector<std::pair<std::string, const StandardParameter*>>> descriptions;
    std::map<std::string, std::vector<std::pair<std::string, const CatalogueRow*>>> nodes;
    for (const Applet& applet : kApplets) {
        for (const StandardParameter& p : applet.description->parameters)
            if (!isOwn(applet.folder, p.name)) descriptions[p.name].push_back({applet.folder, &p});
        for (const CatalogueRow& row : applet.description->catalogue)
            if (row.type != PARAMETER_INFO_CATEGORY && !isOwn(applet.folder, row.name))
                nodes[row.name].push_back({applet.folder, &row});
    }
    std::vector<SharedText> shared;
    for (const auto& [name, rows] : descriptions) {
        std::map<std::string, std::set<std::string>> byText;
        for (const auto& [folder, p] : rows) byText[p->description].insert(folder);
        for (const auto& [text, folders] : byText)
            if (folders.size() > 1 && !text.empty()) shared.push_back({name, text, folders});
    }
    for (const auto& [name, rows] : nodes) {
        std::vector<std::pair<const CatalogueRow*, std::set<std::string>>> alike;
        for (const auto& [folder, row] : rows) {
            auto group = alike.begin();
            while (group != alike.end() && !sameNode(*group->first, *row)) ++group;
            if (group == alike.end()) {
                alike.push_back({row, {folder}});
            } else {
                group->second.insert(folder);
            }
        }
        for (const auto& [row, folders] : alike) {
            if (folders.size() < 2) continue;
            shared.push_back({name, row->parent, folders});
            if (std::strcmp(row->parent, row->text) != 0) shared.push_back({name, row->text, folders});
        }
    }
    return shared;
}

std::set<std::string> parameterNames() {
    std::set<std::string> names;
    for (const Applet& applet : kApplets)
        for (const StandardParameter& p : applet.description->parameters) names.insert(p.name);
    return names;
}

SourceTree realTree() { return readTree(kRoot, {"framework", "area_layer", "line_scan_layer", "applets"}); }

std::string joined(const Breaches& breaches) {
    std::string text;
    for (const std::string& b : breaches) text += "\n  " + b;
    return text;
}

TEST(SharedTexts, EachStandsInOneFile) {
    const std::vector<SharedText> shared = sharedTexts();
    // What the five applets share: the identity, monitor and host-answered
    // parameters of every applet, the area-scan parameters of four, the
    // line-scan ones of two.
    ASSERT_GT(shared.size(), 250u);
    const Breaches breaches = sharedTextsWrittenTwice(realTree(), parameterNames(), shared);
    EXPECT_TRUE(breaches.empty()) << breaches.size() << " shared texts not written out once:" << joined(breaches);
}

// The real tree with one shared row written out again in an applet that
// lists it: a breach for each of its texts, naming both files.
TEST(SharedTexts, ASharedRowWrittenAgainIsFound) {
    struct Case {
        const char* path;
        const char* from;
        const char* to;
        const char* layerFile;  // where the row is written out once
        std::size_t texts;      // the row's texts: a description, or a node's parent path and display text
    };
    const Case cases[] = {
        {"applets/nortak/records.h", "common::kTimeout.withHandler(",
         "record({QORO_PARAMETER(FG_TIMEOUT),\n"
         "        .node = {.parent = \"Miscellaneous\", .text = \"Timeout\", .type = NodeType::Uint32}})\n"
         "    .withHandler(",
         "framework/include/qoro/common/records.h", 2},
        {"applets/sorvik/records.h", "inline constexpr auto kRecords = recordSet(",
         "inline constexpr auto kNoiseFilter = record({QORO_PARAMETER(FG_NOISEFILTER),\n"
         "    .description = \"Enable or disable the noise filter.\"});\n"
         "inline constexpr auto kRecords = recordSet(",
         "area_layer/include/qoro/area/gray_processing_records.h", 1},
        {"applets/wendap/records.h", "// clang-format on",
         "inline constexpr auto kLutValue = record({QORO_PARAMETER(FG_LUT_VALUE),\n"
         "    .node = {.parent = \"Lookup Table\", .text = \"LUT Values\", .type = NodeType::IntArray}});\n"
         "// clang-format on",
         "area_layer/include/qoro/area/gray_processing_records.h", 2},
    };
    const SourceTree real = realTree();
    const std::vector<SharedText> shared = sharedTexts();
    const std::set<std::string> names = parameterNames();
    for (const Case& c : cases) {
        SourceTree tree = real;
        ASSERT_TRUE(tree.count(c.path)) << c.path;
        std::string& text = tree[c.path];
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.path << ": " << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        const Breaches breaches = sharedTextsWrittenTwice(tree, names, shared);
        EXPECT_EQ(breaches.size(), c.texts) << c.to << joined(breaches);
        for (const std::string& b : breaches) {
            EXPECT_NE(b.find(c.path), std::string::npos) << b;
            EXPECT_NE(b.find(c.layerFile), std::string::npos) << b;
        }
    }
}

// The rule on small trees: a text once in a layer is kept, and so is an
// override of one field of a shared row; written again by an applet that
// shares it, or found nowhere, it is not. The same text for another
// parameter, in a category row, or in an applet that does not share the
// parameter is no repeat.
TEST(SharedTexts, TheRuleOnSmallTrees) {
    const std::set<std::string> names = {"FG_TIMEOUT", "FG_WIDTH", "FG_HEIGHT", "FG_OVERFLOW"};
    const std::vector<SharedText> shared = {
        {"FG_TIMEOUT", "Miscellaneous", {"ambrel", "nortak"}},
        {"FG_TIMEOUT", "Time\xB5s \"out\"", {"ambrel", "nortak"}},
        {"FG_OVERFLOW", "Overflow", {"ambrel", "sorvik"}},
        {"FG_OVERFLOW", "Buffer overflow", {"ambrel", "sorvik"}},
        {"FG_OVERFLOW", "Buffer", {"nortak", "wendap"}},
        {"FG_OVERFLOW", "Buffer overflow", {"nortak", "wendap"}},
        {"FG_WIDTH", "Image width.", {"ambrel", "sorvik"}},
    };
    const SourceTree clean = {
        {"framework/include/qoro/common/catalogue_rows.h",
         "inline constexpr CatalogueRow kShared[] = {\n"
         "    uint32Row(\"Miscellaneous\", \"Time\\xB5s \\\"out\\\"\", parameter(\"FG_TIMEOUT\"), 3, 1, \"\", 2u, 9u, 1u),\n"
         "    uint32Row(\"Overflow\", \"Buffer overflow\", parameter(\"FG_OVERFLOW\"), 1, 1, \"\", 0u, 1u, 1u),\n"
         "};\n"},
        {"area_layer/include/qoro/area/image_format_records.h",
         "inline constexpr StandardParameter kShared[] = {\n"
         "    QORO_REGISTRY_ROW(FG_WIDTH, \"Image \"\n        \"width.\"),\n"
         "    QORO_REGISTRY_ROW(FG_HEIGHT, \"Image width.\"),  // another parameter's text\n"
         "};\n"},
        {"area_layer/include/qoro/area/records.h",
         "inline constexpr CatalogueRow kOther[] = {\n"
         "    withParent(common::catalogueRow(FG_OVERFLOW), \"Buffer\"),\n"
         "};\n"},
        {"applets/ambrel/catalogue_table.h",
         "inline constexpr CatalogueRow kCatalogue[] = {\n    categoryRow(nullptr, \"Miscellaneous\"),\n"
         "    common::catalogueRow(FG_TIMEOUT),\n    common::catalogueRow(FG_OVERFLOW),\n};\n"},
        {"applets/teslin/registry_table.h",  // Teslin does not share the width's text
         "inline constexpr StandardParameter kRows[] = {\n    QORO_REGISTRY_ROW(FG_WIDTH, \"Image width.\"),\n};\n"},
        {"tests/ambrel/tables_test.cpp", "const char* kText = \"Image width.\"; // FG_WIDTH\n"},
    };
    EXPECT_EQ(sharedTextsWrittenTwice(clean, names, shared), Breaches{});

    SourceTree copied = clean;
    copied["applets/nortak/catalogue_table.h"] =
        "inline constexpr CatalogueRow kCatalogue[] = {\n    categoryRow(nullptr, \"Miscellaneous\"),\n"
        "    uint32Row(\"Miscellaneous\",\n              \"Time\\xb5s \\\"out\\\"\",\n"
        "              parameter(\"FG_TIMEOUT\"), 3, 1, \"\", 2u, 9u, 1u),\n"
        "    common::catalogueRow(FG_OVERFLOW),\n};\n";
    EXPECT_EQ(sharedTextsWrittenTwice(copied, names, shared),
              (Breaches{"applets/nortak/catalogue_table.h:3: \"Miscellaneous\" of FG_TIMEOUT, which ambrel, nortak "
                        "share, is written out again in framework/include/qoro/common/catalogue_rows.h:2",
                        "applets/nortak/catalogue_table.h:4: \"Time\xB5s \"out\"\" of FG_TIMEOUT, which ambrel, "
                        "nortak share, is written out again in framework/include/qoro/common/catalogue_rows.h:2"}));

    SourceTree lost = clean;
    lost.erase("area_layer/include/qoro/area/image_format_records.h");
    EXPECT_EQ(sharedTextsWrittenTwice(lost, names, shared),
              (Breaches{"\"Image width.\" of FG_WIDTH, which ambrel, sorvik share, is written out in no file that "
                        "this reading finds"}));
}

// An override of a record, kX.with({...}), is a row of kX's parameter
// (kX found by its name in any file, through overrides of overrides): the
// texts its patch writes are its own, and a text of a record it overrides
// written there again is found.
TEST(SharedTexts, AnOverridesPatchIsARowOfItsRecordsParameter) {
    const std::set<std::string> names = {"FG_DIGIO_INPUT", "FG_DIGIO_OUTPUT"};
    const std::vector<SharedText> shared = {
        {"FG_DIGIO_INPUT", "Current input levels.", {"ambrel", "sorvik"}},
        {"FG_DIGIO_INPUT", "Digital Input", {"ambrel", "sorvik"}},
        {"FG_DIGIO_INPUT", "Read the inputs.", {"teslin", "wendap"}},
        {"FG_DIGIO_INPUT", "Digital I/O", {"teslin", "wendap"}},
    };
    const std::string area = "area_layer/include/qoro/area/image_select_records.h";
    const std::string lineScan = "line_scan_layer/include/qoro/line_scan/records.h";
    const std::string teslin = "applets/teslin/records.h";
    const SourceTree clean = {
        {area,
         "inline constexpr auto kDigIoInput = record({\n    QORO_PARAMETER(FG_DIGIO_INPUT),\n"
         "    .description = \"Current input levels.\",\n"
         "    .node = {.parent = \"External\", .text = \"Digital Input\"}});\n"},
        {lineScan,
         "inline constexpr auto kLineScanInput = area::kDigIoInput.with({\n    .description = \"Read the inputs.\",\n"
         "    .node = {.parent = \"Digital I/O\"},\n});\n"
         "inline constexpr auto kRecords = recordSet(kLineScanInput, kDigIoOutput);\n"},
        {teslin,
         "inline constexpr auto kInput =\n"
         "    line_scan::kLineScanInput.withHandler(getter<&Own::input>).with({.node = {.unit = \"bits\"}});\n"},
    };
    EXPECT_EQ(sharedTextsWrittenTwice(clean, names, shared), Breaches{});

    // The area layer's node text again in the line-scan layer's patch, and
    // the line-scan layer's category again in Teslin's override of it.
    SourceTree copied = clean;
    std::string& lineScanText = copied[lineScan];
    lineScanText.replace(lineScanText.find("{.parent"), 8, "{.text = \"Digital Input\", .parent");
    std::string& teslinText = copied[teslin];
    teslinText.replace(teslinText.find("{.unit"), 6, "{.parent = \"Digital I/O\", .unit");
    const std::string inputAgain = area + ":4: \"Digital Input\" of FG_DIGIO_INPUT, which ambrel, sorvik share, "
                                          "is written out again in " + lineScan + ":3";
    EXPECT_EQ(sharedTextsWrittenTwice(copied, names, shared),
              (Breaches{inputAgain, teslin + ":2: \"Digital I/O\" of FG_DIGIO_INPUT, which teslin, wendap share, "
                                             "is written out again in " + lineScan + ":3"}));

    // A record name that leads to two parameters names none: Teslin's
    // patch is then no row of the input.
    SourceTree twoParameters = copied;
    twoParameters[teslin] += "inline constexpr auto kLineScanInput = record({QORO_PARAMETER(FG_DIGIO_OUTPUT)});\n";
    EXPECT_EQ(sharedTextsWrittenTwice(twoParameters, names, shared), Breaches{inputAgain});

    // A patch of a record the sources do not define names no parameter.
    SourceTree undefined = clean;
    std::string& undefinedText = undefined[lineScan];
    undefinedText.replace(undefinedText.find("area::kDigIoInput"), 17, "area::kOtherInput");
    EXPECT_EQ(sharedTextsWrittenTwice(undefined, names, shared),
              (Breaches{"\"Read the inputs.\" of FG_DIGIO_INPUT, which teslin, wendap share, is written out in no "
                        "file that this reading finds",
                        "\"Digital I/O\" of FG_DIGIO_INPUT, which teslin, wendap share, is written out in no file "
                        "that this reading finds"}));
}

} // namespace
} // namespace qoro::layout
