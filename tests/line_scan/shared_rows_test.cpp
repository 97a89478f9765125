// The rows the line-scan applets share: the line-scan layer holds each
// once, exactly the rows both Teslin and Wendap list, and none that the
// area layer already holds as it is; rows are matched by name, since an id
// can name different parameters in the two layers (8116 is the area
// layer's FG_TRIGGERIN_POLARITY and the line-scan layer's
// FG_IMGTRIGGERINPOLARITY). Then Wendap's registry and tree against
// Teslin's: the same parameters where they share them, and the listed
// differences.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "area_layer_rows.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "record_set_rows.h"
#include "teslin/applet_description.h"
#include "teslin/info_constants.h"
#include "wendap/applet_description.h"
#include "wendap/info_constants.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {
namespace {

bool sameString(const char* x, const char* y) { return (!x && !y) || (x && y && !std::strcmp(x, y)); }

bool sameRow(const CatalogueRow& a, const CatalogueRow& b) {
    return sameString(a.parent, b.parent) && sameString(a.text, b.text) && a.type == b.type &&
           sameString(a.name, b.name) && a.id == b.id && a.access == b.access && a.attribute == b.attribute &&
           sameString(a.unit, b.unit) &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.increment == b.increment &&
           a.minimumDouble == b.minimumDouble && a.maximumDouble == b.maximumDouble &&
           a.incrementDouble == b.incrementDouble && a.entries.rows == b.entries.rows &&
           a.entries.count == b.entries.count && sameString(a.value, b.value) && a.elements == b.elements;
}

const CatalogueRow* nodeRowOf(Table<CatalogueRow> catalogue, int32_t id) {
    for (const CatalogueRow& row : catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

// The row of a name in a table, or null.
template <class Row, class NameOf>
const Row* namedIn(Table<Row> rows, const char* name, NameOf nameOf) {
    for (const Row& row : rows)
        if (nameOf(row) && !std::strcmp(nameOf(row), name)) return &row;
    return nullptr;
}

const char* registryName(const StandardParameter& p) { return p.name; }
const char* nodeName(const CatalogueRow& r) { return r.type == PARAMETER_INFO_CATEGORY ? nullptr : r.name; }
const char* keyName(const ConfigKeyRow& k) { return k.key; }

// The name an applet's registry gives an id.
const char* nameOfId(Table<StandardParameter> registry, int32_t id) {
    for (const StandardParameter& p : registry)
        if (p.id == id) return p.name;
    return nullptr;
}

bool sameDefault(const DefaultRow& a, const DefaultRow& b) {
    return a.id == b.id && a.form == b.form && a.intValue == b.intValue && a.doubleValue == b.doubleValue;
}

// The registry rows and nodes of the layer's records.
inline constexpr auto kLayerRegistry = qoro::test::registryRowsOf<line_scan::kRecords>();
inline constexpr auto kLayerCatalogue = qoro::test::catalogueRowsOf<line_scan::kRecords>();

// The facts of the layer's record of an id.
ParameterFacts layerFacts(int32_t id) { return line_scan::kRecords.factsAt(line_scan::kRecords.indexOf(id)); }

// The configuration keys and start-up defaults of the layer's records
// (and the layer's start of the simulator's speed mode).
std::vector<ConfigKeyRow> sharedKeys() {
    std::vector<ConfigKeyRow> keys;
    for (std::size_t i = 0; i < line_scan::kRecords.size(); ++i)
        if (const ParameterFacts f = line_scan::kRecords.factsAt(i); f.key != KeyLoad::None)
            keys.push_back(configKeyRowOf(f));
    return keys;
}
std::vector<DefaultRow> sharedDefaults() {
    std::vector<DefaultRow> defaults;
    for (std::size_t i = 0; i < line_scan::kRecords.size(); ++i)
        if (const ParameterFacts f = line_scan::kRecords.factsAt(i); f.start.written)
            defaults.push_back(defaultRowOf(f));
    return defaults;
}

TEST(LineScanLayer, EachSharedRowIsListedByBothApplets) {
    for (const StandardParameter& shared : kLayerRegistry) {
        for (Table<StandardParameter> registry : {Table<StandardParameter>(teslin::kStandardParameters),
                                                  Table<StandardParameter>(kStandardParameters)}) {
            const StandardParameter* listed = namedIn(registry, shared.name, registryName);
            ASSERT_NE(listed, nullptr) << shared.name;
            EXPECT_EQ(listed->id, shared.id) << shared.name;
            EXPECT_EQ(listed->description, shared.description) << shared.name << ": the layer's text itself";
        }
    }
    // A node whose minimum the layer leaves open (the async image trigger
    // height) shows each applet's smallest design height there.
    for (const CatalogueRow& shared : kLayerCatalogue) {
        const NodeFacts node = layerFacts(shared.id).node;
        const bool minimumOpen = node.type == NodeType::Uint32 && !node.minimum.isSet();
        for (auto [catalogue, smallestHeight] :
             {std::pair{Table<CatalogueRow>(teslin::kCatalogue), static_cast<uint64_t>(teslin::kHeightMinimum)},
              std::pair{Table<CatalogueRow>(kCatalogue), static_cast<uint64_t>(FgWevWrapperImpl::kMinimumHeight)}}) {
            const CatalogueRow* listed = namedIn(catalogue, shared.name, nodeName);
            ASSERT_NE(listed, nullptr) << shared.name;
            CatalogueRow expected = shared;
            if (minimumOpen) expected.minimum = smallestHeight;
            EXPECT_TRUE(sameRow(*listed, expected)) << shared.name;
        }
    }
    for (const ConfigKeyRow& shared : sharedKeys()) {
        for (Table<ConfigKeyRow> keys : {Table<ConfigKeyRow>(teslin::kConfigKeys), Table<ConfigKeyRow>(kConfigKeys)}) {
            const ConfigKeyRow* listed = namedIn(keys, shared.key, keyName);
            ASSERT_NE(listed, nullptr) << shared.key;
            EXPECT_TRUE(listed->id == shared.id && listed->form == shared.form && listed->load == shared.load)
                << shared.key;
        }
    }
    for (const DefaultRow& shared : sharedDefaults()) {
        const char* name = nameOfId(teslin::kStandardParameters, shared.id);
        ASSERT_NE(name, nullptr) << shared.id;
        for (auto [registry, defaults] : {std::pair{Table<StandardParameter>(teslin::kStandardParameters),
                                                    Table<DefaultRow>(teslin::kDefaults)},
                                          std::pair{Table<StandardParameter>(kStandardParameters),
                                                    Table<DefaultRow>(kDefaults)}}) {
            EXPECT_STREQ(nameOfId(registry, shared.id), name);
            int32_t found = 0;
            for (const DefaultRow& row : defaults) found += sameDefault(row, shared);
            EXPECT_EQ(found, 1) << name;
        }
    }
}

// The line-scan layer holds a record of an area parameter only where the
// area layer's record does not serve: a registry row with another text and
// a node that differs, or another start value (the simulator's speed mode,
// whose text, node and key are the area layer's); no other key the area
// layer has.
bool onlyTheStartDiffers(const char* name) { return !std::strcmp(name, "FG_CAMERASIMULATOR_SELECT_MODE"); }

TEST(LineScanLayer, NoSharedRowRepeatsTheAreaLayers) {
    const std::vector<StandardParameter> areaRegistry = test::areaRegistryRows();
    const std::vector<CatalogueRow> areaCatalogue = test::areaCatalogueRows();
    const std::vector<ConfigKeyRow> areaKeys = test::areaConfigKeys();
    std::set<std::string> differingTexts;
    for (const StandardParameter& shared : kLayerRegistry) {
        const StandardParameter* area = namedIn(test::tableOf(areaRegistry), shared.name,
                                                registryName);
        if (!area) continue;
        if (onlyTheStartDiffers(shared.name)) {
            EXPECT_STREQ(area->description, shared.description) << shared.name;
            continue;
        }
        EXPECT_STRNE(area->description, shared.description) << shared.name;
        differingTexts.insert(shared.name);
    }
    EXPECT_EQ(differingTexts, (std::set<std::string>{"FG_DIGIO_INPUT", "FG_SENDSOFTWARETRIGGER"}));
    std::set<std::string> differingNodes;
    for (const CatalogueRow& shared : kLayerCatalogue) {
        const CatalogueRow* area = namedIn(test::tableOf(areaCatalogue), shared.name, nodeName);
        if (!area) continue;
        if (onlyTheStartDiffers(shared.name)) {
            EXPECT_TRUE(sameRow(*area, shared)) << shared.name;
            continue;
        }
        EXPECT_FALSE(sameRow(*area, shared)) << shared.name;
        differingNodes.insert(shared.name);
    }
    EXPECT_EQ(differingNodes, differingTexts);
    for (const ConfigKeyRow& shared : sharedKeys()) {
        if (onlyTheStartDiffers(shared.key)) continue;
        EXPECT_EQ(namedIn(test::tableOf(areaKeys), shared.key, keyName), nullptr)
            << shared.key;
    }
    // Defaults carry ids only: the parameter of an id is the name each
    // layer's registry gives it (8116 is another parameter in each).
    int32_t sameParameter = 0;
    for (const DefaultRow& shared : sharedDefaults()) {
        const char* name = nameOfId(teslin::kStandardParameters, shared.id);
        for (const DefaultRow& area : test::areaDefaults()) {
            const char* areaName = nameOfId(test::tableOf(areaRegistry), area.id);
            if (area.id != shared.id || !areaName || std::strcmp(areaName, name) != 0) continue;
            EXPECT_FALSE(sameDefault(area, shared)) << name;
            ++sameParameter;
        }
    }
    EXPECT_EQ(sameParameter, 1) << "the simulator's speed mode: the line rate here";
    // The image trigger's polarity is the line-scan row of its id in every
    // table of both applets.
    for (Table<ConfigKeyRow> keys : {Table<ConfigKeyRow>(teslin::kConfigKeys), Table<ConfigKeyRow>(kConfigKeys)}) {
        const ConfigKeyRow* key = namedIn(keys, "FG_IMGTRIGGERINPOLARITY", keyName);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->id, FG_IMGTRIGGERINPOLARITY);
        EXPECT_EQ(namedIn(keys, "FG_TRIGGERIN_POLARITY", keyName), nullptr);
    }
    EXPECT_STREQ(catalogueRowOf(layerFacts(FG_IMGTRIGGERINPOLARITY)).name, "FG_IMGTRIGGERINPOLARITY");
    const CatalogueRow* areaPolarity = nodeRowOf(test::tableOf(areaCatalogue), FG_TRIGGERIN_POLARITY);
    ASSERT_NE(areaPolarity, nullptr);
    EXPECT_STREQ(areaPolarity->name, "FG_TRIGGERIN_POLARITY");
}

// The names of Wendap's own parameters, which Teslin does not have, and the
// categories of Wendap's tree that Teslin's lacks.
const std::set<std::string> kWendapOwn = {"FG_SC", "FG_NOISEFILTER", "FG_LUT_VALUE"};
const std::set<std::string> kWendapOwnCategories = {"Noise Filter"};

// The registry is Teslin's, less the colour and sensor-readout names, with
// Wendap's own names; shared names keep their id, order and text.
TEST(LineScanApplets, WendapsRegistryIsTeslinsWithItsOwnParameters) {
    EXPECT_STREQ(kStandardParameters[23].name, "FG_SC");
    EXPECT_STREQ(kStandardParameters[std::size(kStandardParameters) - 1].name, "FG_CCSEL3");
    std::map<std::string, const StandardParameter*> teslin;
    for (const StandardParameter& p : qoro::teslin::kStandardParameters) teslin.emplace(p.name, &p);
    int32_t previous = -1, empty = 0, sameText = 0;
    for (const StandardParameter& p : kStandardParameters) {
        empty += p.description[0] == '\0';
        if (kWendapOwn.count(p.name)) continue;
        const auto it = teslin.find(p.name);
        ASSERT_NE(it, teslin.end()) << p.name;
        EXPECT_EQ(it->second->id, p.id) << p.name;
        const int32_t index = static_cast<int32_t>(it->second - qoro::teslin::kStandardParameters.begin());
        EXPECT_GT(index, previous) << p.name;
        previous = index;
        // The shared row's constant itself, not a copy, except the overflow
        // text, compared as text.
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

// Teslin's tree with exactly the listed differences.
TEST(LineScanApplets, WendapsTreeIsTeslinsWithTheListedDifferences) {
    int32_t categories = 0, nodes = 0;
    for (const CatalogueRow& row : kCatalogue) (row.type == PARAMETER_INFO_CATEGORY ? categories : nodes)++;
    EXPECT_EQ(categories, 23);
    EXPECT_EQ(nodes, 92);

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
        if (row.type == PARAMETER_INFO_CATEGORY && kWendapOwnCategories.count(row.text)) continue;
        if (row.type != PARAMETER_INFO_CATEGORY && kWendapOwn.count(row.name)) {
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

TEST(LineScanApplets, EachHasGuidsOfItsOwn) {
    EXPECT_NE(std::string(kInfo.firstGuid), qoro::teslin::kInfo.firstGuid);
}

} // namespace
} // namespace qoro::wendap
