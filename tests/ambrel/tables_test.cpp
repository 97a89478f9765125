// Cross-checks of Ambrel's constant tables: counts, uniqueness and the
// agreement between the registry, the catalogue, the enumeration tables,
// the Info symbols, the design file and the icon. They catch slips in the
// records and the orders (a lost row, a mistyped name or id, a unit or a
// double off by a bit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambrel/applet_description.h"
#include "ambrel/enum_tables.h"
#include "ambrel/info_constants.h"
#include "ambrel/native_parameters.h"
#include "applet_tables_suite.h"

namespace qoro::ambrel {
namespace {

// A row's parent already holds the full path above it, so one join is enough at any depth: parent
// "Trigger > Trigger Input" and text "Statistics" give "Trigger > Trigger Input > Statistics". A
// root has a null parent and is its own path.
std::string categoryPath(const CatalogueRow& row) {
    return row.parent == nullptr ? std::string(row.text)
                                 : std::string(row.parent) + kCataloguePathSeparator + row.text;
}

// Returns a pointer into the table, or null for an unknown name. The tests below dereference the
// result at once, so the names they pass must exist in the registry.
const StandardParameter* findStandard(const std::string& name) {
    for (const StandardParameter& p : kStandardParameters) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

// The type is tested first, so the name of a category row is never compared. Null means that no
// parameter node has the name.
const CatalogueRow* findNode(const std::string& name) {
    for (const CatalogueRow& row : kCatalogue) {
        if (row.type != PARAMETER_INFO_CATEGORY && name == row.name) return &row;
    }
    return nullptr;
}

// Copying the bytes is the defined way to see a double's representation; reading it through a
// uint64_t pointer would break the aliasing rules.
uint64_t bitsOf(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Empty fields are kept, so positions stay fixed: "a||b" gives "a", "" and "b". Even an empty line
// gives one field, which makes f[0] valid for every caller. For the last field bar is npos, and
// substr cuts the oversized length down to the end of the line.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type bar = line.find('|', start);
        fields.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

// Binary mode keeps line-end bytes as they are on every platform, which the byte offsets in the
// icon test rely on. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cross-checks every applet's tables pass.
using qoro::test::AppletTables;
INSTANTIATE_TEST_SUITE_P(Ambrel, AppletTables,
                         ::testing::Values(qoro::test::AppletTablesCase{&kDescription, &kInfo}));

// Two tests compare against this set: these parameters have an empty description and no catalogue
// node. It also explains the counts, as 129 parameters less 122 nodes leaves 7.
const std::set<std::string> kParametersWithoutNode = {
    "FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
    "FG_DMA_PORT",     "FG_CAM_PORT",        "FG_APC_STOP_TIMEOUT"};

TEST(AmbrelRegistryTable, HasUniqueNamesAndIdsInIndexOrder) {
    ASSERT_EQ(std::size(kStandardParameters), 129u);
    // The largest id belongs to index 115, not to the last row: the table follows its own index
    // order and is not sorted by id.
    int32_t largest = 0;
    for (const StandardParameter& p : kStandardParameters) largest = std::max(largest, p.id);
    EXPECT_EQ(largest, 300253);

    struct Known {
        std::size_t index;
        const char* name;
        int32_t id;
    };
    // Sample rows spread over the table. A row lost or inserted between two of them shifts every
    // later one, so the first failing index tells roughly where the slip is.
    const Known known[] = {
        {0, "FG_TIMEOUT", 600},
        {14, "FG_TRANSFER_LEN", 5210},
        {20, "FG_APC_STOP_TIMEOUT", 601},
        {23, "FG_WIDTH", 100},
        {74, "FG_TRIGGER_FRAMESPERSECOND", 90},
        {115, "FG_TRIGGERCC_SELECT3", 300253},
        {120, "FG_TRIGGEROUT_SELECT4", 300244},
        {128, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249},
    };
    for (const Known& k : known) {
        EXPECT_STREQ(kStandardParameters[k.index].name, k.name) << k.index;
        EXPECT_EQ(kStandardParameters[k.index].id, k.id) << k.name;
    }
}

TEST(AmbrelRegistryTable, DescriptionsKeepTheirExactText) {
    std::set<std::string> empty;
    for (const StandardParameter& p : kStandardParameters) {
        if (p.description[0] == '\0') empty.insert(p.name);
    }
    // Comparing whole sets catches both directions: a description that went missing and one that
    // was added to a listed parameter.
    EXPECT_EQ(empty, kParametersWithoutNode);

    // The blank at the end and the spelling "independend" below are part of the expected texts;
    // tidying either in the table fails here.
    EXPECT_STREQ(findStandard("FG_SHADING_GAIN_CORRECTION_MODE")->description,
                 "Select the mode to determine the automatic gain correction values. ");
    EXPECT_STREQ(findStandard("FG_TIMEOUT")->description,
                 "Internal framegrabber image timeout. This is independend of the runtime timeout value.");

    // Asserted, not just expected, because the next lines read row 0.
    ASSERT_EQ(std::size(kEventAliases), 1u);
    EXPECT_STREQ(kEventAliases[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(kEventAliases[0].alias, "FG_OVERFLOW_CAM0");
}

TEST(AmbrelNativeParameters, AreUniqueAndInResolutionOrder) {
    ASSERT_EQ(kNativeCount, 128u);
    for (const char* name : kNativeNames) {
        // rfind with position 0 can match only at the start, so this is a prefix test: the result
        // is 0 or npos.
        EXPECT_EQ(std::string(name).rfind("Device1_Process", 0), 0u) << name;
    }
    EXPECT_STREQ(kNativeNames[0], "Device1_Process0_CameraSimulator_Size_ImageWidth");
    EXPECT_STREQ(kNativeNames[127], "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode");
    EXPECT_STREQ(kNativeNames[11], "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
    EXPECT_STREQ(kNativeNames[12], "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1");
    // Exactly the two coefficient file names contain a blank; one in any other name, or its loss
    // from these two, fails.
    for (std::size_t i = 0; i < kNativeCount; ++i) {
        bool blank = std::strchr(kNativeNames[i], ' ') != nullptr;
        EXPECT_EQ(blank, i == 11 || i == 12) << kNativeNames[i];
    }

    // The enumerators index the name table.
    struct Bound {
        Native native;
        std::size_t row;  // counted from 1, as the native-id table counts
    };
    // Row 1 must be enumerator 0 and row 128 enumerator 127. A name inserted into the table
    // without its enumerator would make the later enumerators address the wrong native.
    const Bound bound[] = {
        {Native::CameraSimulatorSizeImageWidth, 1},
        {Native::LookupTableRLUTcontent, 7},
        {Native::ShadingShadingBufferCoefficientFile0, 12},
        {Native::AppletPropertiesAppletUid, 38},
        {Native::BoardStatusFpgaDNA, 44},
        {Native::CameraFullMode, 45},
        {Native::BayerWhiteGreenCoefficient, 69},
        {Native::TriggerTriggerCam0PulseFormGeneratorsPulseFormGenerator3WidthWidth, 112},
        {Native::TriggerMonitoringClearMissingFrameCam0Mode, 128},
    };
    for (const Bound& b : bound) {
        EXPECT_EQ(static_cast<std::size_t>(b.native), b.row - 1) << b.row;
    }
}

// One pass sorts the rows into roots, sub-categories and parameters. The roots go into a vector
// because their order is checked as well; for the others the counts are enough.
TEST(AmbrelCatalogue, HasTheRootsCategoriesAndNodesInCreationOrder) {
    std::vector<std::string> roots;
    std::size_t subCategories = 0;
    std::size_t parameters = 0;
    std::set<std::string> categories;  // full paths
    for (const CatalogueRow& row : kCatalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY) {
            categories.insert(categoryPath(row));
            if (row.parent == nullptr) {
                roots.push_back(row.text);
            } else {
                ++subCategories;
            }
        } else {
            ++parameters;
        }
    }
    const std::vector<std::string> expectedRoots = {
        "Camera Link",  "ROI",        "Trigger",       "Overflow",         "Image Selector",
        "Shading Correction", "White Balance", "Bayer Filter", "Lookup Table", "Processing",
        "Output Format", "Camera Simulator", "Miscellaneous"};
    EXPECT_EQ(roots, expectedRoots);
    EXPECT_EQ(subCategories, 15u);
    EXPECT_EQ(parameters, 122u);
    EXPECT_EQ(std::size(kCatalogue), 13u + 15u + 122u);
    // Equal display texts under different parents are distinct categories.
    EXPECT_EQ(categories.count("Trigger > Trigger Input > Statistics"), 1u);
    EXPECT_EQ(categories.count("Trigger > Digital Output > Statistics"), 1u);
}

TEST(AmbrelCatalogue, ListedParametersHaveNoNode) {
    std::set<std::string> withNode;
    // The set difference between registry and catalogue, matched by name: a node whose name is
    // mistyped leaves its parameter in the result and fails the comparison.
    for (const CatalogueRow& row : kCatalogue) {
        if (row.type != PARAMETER_INFO_CATEGORY) withNode.insert(row.name);
    }
    std::set<std::string> without;
    for (const StandardParameter& p : kStandardParameters) {
        if (withNode.count(p.name) == 0) without.insert(p.name);
    }
    EXPECT_EQ(without, kParametersWithoutNode);
}

TEST(AmbrelCatalogue, EnumerationTablesAndInfoSymbols) {
    ASSERT_EQ(std::size(kInfoSymbols), 75u);

    // Single-entry tables and the tables that share display texts.
    ASSERT_EQ(findNode("FG_FORMAT")->entries.size(), 1u);
    EXPECT_STREQ(findNode("FG_FORMAT")->entries[0].name, "FG_COL24");
    for (const char* name : {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR",
                             "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR",
                             "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", "FG_SHADING_APPLY_SETTINGS"}) {
        // This compares addresses, not contents: the nodes must share the one table, and an equal
        // copy would fail.
        EXPECT_EQ(findNode(name)->entries.rows, kApplyTable) << name;
    }
    // Equal sizes are asserted first since one index runs through both tables. Row by row, texts
    // and values agree and the names differ only by the "CC_" prefix.
    ASSERT_EQ(std::size(kCcSourceTable), std::size(kTriggerOutputSourceTable));
    for (std::size_t i = 0; i < std::size(kCcSourceTable); ++i) {
        EXPECT_STREQ(kCcSourceTable[i].text, kTriggerOutputSourceTable[i].text);
        EXPECT_EQ(kCcSourceTable[i].value, kTriggerOutputSourceTable[i].value);
        EXPECT_EQ(std::string("CC_") + kTriggerOutputSourceTable[i].name, kCcSourceTable[i].name);
    }
}

TEST(AmbrelCatalogue, UnitsLimitsAndTextsAreExact) {
    // "µs" is the code page 1252 micro sign followed by 's'.
    const std::set<std::string> microseconds = {
        "FG_TRIGGERIN_DEBOUNCE",          "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH",
        "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", "FG_TRIGGER_PULSEFORMGEN2_DELAY",
        "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH"};
    std::set<std::string> seen;
    for (const CatalogueRow& row : kCatalogue) {
        // A row may have no unit, and strcmp must not get a null pointer. The hex escape ends
        // before 's' because 's' is no hex digit.
        if (row.unit != nullptr && std::strcmp(row.unit, "\xB5s") == 0) seen.insert(row.name);
    }
    EXPECT_EQ(seen, microseconds);
    const char* unit = findNode("FG_TRIGGERIN_DEBOUNCE")->unit;
    // Two bytes rule out a UTF-8 micro sign, which would make the length 3. The cast below is
    // needed where char is signed: there 0xB5 would read as -75.
    ASSERT_EQ(std::strlen(unit), 2u);
    EXPECT_EQ(static_cast<unsigned char>(unit[0]), 0xB5);
    EXPECT_EQ(unit[1], 's');

    const CatalogueRow* fps = findNode("FG_TRIGGER_FRAMESPERSECOND");
    // The minimum is about 0.0291, and its pattern lies one bit below 0x3F9DCD6500000000. Written
    // as bits, the expectation does not depend on how a decimal literal is rounded.
    EXPECT_EQ(bitsOf(fps->minimumDouble), 0x3F9DCD64FFFFFFFFull);
    EXPECT_EQ(fps->incrementDouble, 2.220446049250313e-16);
    EXPECT_EQ(fps->attribute, 2);
    EXPECT_STREQ(fps->unit, "Hz");
    // Exact comparison is sound here: 1/4096 is a power of two, and 4095/1024 = 3.9990234375 also
    // has an exact double.
    EXPECT_EQ(findNode("FG_SHADING_GAIN_NORMALIZATION_VALUE")->incrementDouble, 1.0 / 4096);
    EXPECT_EQ(findNode("FG_SCALINGFACTOR_RED")->maximumDouble, 4095.0 / 1024);
    EXPECT_EQ(findNode("FG_SYSTEMMONITOR_FPGA_DNA")->type, PARAMETER_INFO_UINT64);
    // 57 one bits, beyond any 32-bit type, which is why the node is typed as a 64-bit value.
    EXPECT_EQ(findNode("FG_SYSTEMMONITOR_FPGA_DNA")->maximum, (uint64_t{1} << 57) - 1);
    EXPECT_EQ(findNode("FG_TRIGGERIN_DOWNSCALE_PHASE")->maximum, 0xFFFFFFFEull);
    EXPECT_EQ(findNode("FG_YOFFSET")->maximum, 0x1000000ull);
    EXPECT_STREQ(findNode("FG_SHADING_GAIN_CORRECTION_MODE")->text, "Gain Correction Mode ");
    EXPECT_STREQ(findNode("FG_SHADING_APPLY_SETTINGS")->text, "Apply Settings ");
    EXPECT_STREQ(findNode("FG_SYSTEMMONITOR_FPGA_TEMPERATURE")->text, "FGPA Temperature");
    EXPECT_STREQ(findNode("FG_APPLET_ID")->value, "");
    EXPECT_STREQ(findNode("FG_HAP_FILE")->value, "*.hap");

    for (const char* name : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        const CatalogueRow* lut = findNode(name);
        EXPECT_EQ(lut->type, PARAMETER_INFO_INT_ARRAY) << name;
        EXPECT_EQ(lut->elements, 256) << name;
        EXPECT_EQ(lut->maximum, 255u) << name;
    }
}

TEST(AmbrelDescription, NamesTheTablesAndTheInfoConstants) {
    EXPECT_STREQ(kDescription.appletName, "Ambrel");
    EXPECT_STREQ(kDescription.versionString, "1.3");
    EXPECT_EQ(kDescription.loadAppletId, 0);
    // The same address shows that the description refers to the registry itself; a copy of equal
    // length would pass the size check alone.
    EXPECT_EQ(kDescription.parameters.rows, kStandardParameters.begin());
    EXPECT_EQ(kDescription.parameters.size(), std::size(kStandardParameters));
    EXPECT_EQ(kDescription.nativeNames.size(), kNativeCount);
    EXPECT_EQ(kDescription.catalogue.size(), std::size(kCatalogue));
    EXPECT_EQ(kDescription.eventAliases.size(), 1u);

    EXPECT_STREQ(kInfo.version, "3.0.1.3");
    ASSERT_EQ(kInfo.numbers.size(), 1u);
    EXPECT_EQ(kInfo.numbers[0], 8);
    EXPECT_EQ(kInfo.symbols.size(), std::size(kInfoSymbols));
}

TEST(AmbrelDesignFile, DeclaresEveryNativeWithItsValueType) {
    std::ifstream in(AMBREL_HAP_FILE);
    ASSERT_TRUE(in) << AMBREL_HAP_FILE;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline removes only the newline, so a file with CRLF line ends would otherwise keep
        // '\r' in its last field, and "end" would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and comments are left out, so front() and back() below are the first and
        // last lines with content.
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "QHAP|1");
    EXPECT_EQ(lines.back(), "end");

    std::map<std::string, std::vector<std::string>> params;
    std::vector<std::string> guids;
    std::map<int, std::pair<std::string, std::string>> events;
    for (const std::string& line : lines) {
        std::vector<std::string> f = splitFields(line);
        if (f[0] == "param") {
            // Later checks index up to f[5], so a shorter line has to stop the test here: name,
            // type, count, path and value follow the keyword.
            ASSERT_GE(f.size(), 6u) << line;
            // emplace leaves an existing entry alone and reports false, which is how a name
            // declared twice is noticed.
            EXPECT_TRUE(params.emplace(f[1], f).second) << "duplicate " << f[1];
        } else if (f[0] == "guid") {
            guids.push_back(f.at(1));
        } else if (f[0] == "event") {
            ASSERT_EQ(f.size(), 4u) << line;
            events[std::stoi(f[1])] = {f[2], f[3]};
        }
    }
    EXPECT_EQ(guids, (std::vector<std::string>{kInfo.firstGuid, kInfo.secondGuid}));

    // Only this direction is checked: each native must be declared, while the design may declare
    // parameters outside the table.
    for (const char* name : kNativeNames) {
        auto it = params.find(name);
        ASSERT_NE(it, params.end()) << name;
        std::string path = name;
        // The path is the name without its last part, with slashes:
        // "Device1_Process0_Camera_FullMode" becomes "Device1/Process0/Camera". Names with a blank
        // work too, as the blank comes after the last underscore.
        path = path.substr(0, path.rfind('_'));
        for (char& c : path) {
            if (c == '_') c = '/';
        }
        EXPECT_EQ(it->second[4], path) << name;
    }
    struct Typed {
        const char* name;
        const char* type;
        const char* count;
    };
    const Typed typed[] = {
        {"Device1_Process0_LookupTable_R_LUTcontent", "uint32", "256"},
        {"Device1_Process0_LookupTable_B_LUTcontent", "uint32", "256"},
        {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1", "string", "1"},
        {"Device1_Process0_AppletProperties_AppletUid", "string", "1"},
        {"Device1_Process0_AppletProperties_BuildTime", "string", "1"},
        {"Device1_Process0_BoardStatus_FpgaTemperature", "double", "1"},
        {"Device1_Process0_BoardStatus_BoardPower", "double", "1"},
        {"Device1_Process0_BoardStatus_FpgaDNA", "uint64", "1"},
        {"Device1_Process0_Bayer_White_RedCoefficient", "double", "1"},
        {"Device1_Process0_Camera_FullMode", "uint32", "1"},
    };
    for (const Typed& t : typed) {
        const std::vector<std::string>& f = params.at(t.name);
        EXPECT_EQ(f[2], t.type) << t.name;
        EXPECT_EQ(f[3], t.count) << t.name;
        if (f[2] == "string") {
            EXPECT_FALSE(f[5].empty()) << t.name;
        }
    }

    // Events from index 0 without a gap; the overflow event is published.
    bool kindZero = false;
    int overflow = -1;
    // The map's keys are distinct, so finding each index below its size proves the numbering runs
    // from 0 without a gap.
    for (std::size_t i = 0; i < events.size(); ++i) {
        ASSERT_EQ(events.count(static_cast<int>(i)), 1u) << i;
        kindZero = kindZero || events[static_cast<int>(i)].second == "0";
        if (events[static_cast<int>(i)].first == kEventAliases[0].designName) overflow = static_cast<int>(i);
    }
    EXPECT_TRUE(kindZero);
    // Asserted before the lookup, because operator[] with -1 would add an empty event instead of
    // failing.
    ASSERT_GE(overflow, 0);
    EXPECT_EQ(events[overflow].second, "1");
}

TEST(AmbrelIcon, IsA32By32RgbaPngOfThePublishedSize) {
    const std::string png = readFile(AMBREL_ICON_FILE);
    // Stops the test on a wrong size, including the empty string of an unreadable file, before
    // fixed offsets are read.
    ASSERT_EQ(png.size(), AMBREL_ICON_SIZE);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    // The chunk type follows the 8-byte signature and a 4-byte length, hence 12; the header's data
    // starts at 16.
    EXPECT_EQ(png.compare(12, 4, "IHDR"), 0);
    // PNG stores numbers with the highest byte first: 00 00 00 20 gives 32. Going through unsigned
    // char keeps a byte of 0x80 or more from being sign-extended into the higher bits.
    auto be32 = [&](std::size_t at) {
        return (uint32_t{static_cast<unsigned char>(png[at])} << 24) |
               (uint32_t{static_cast<unsigned char>(png[at + 1])} << 16) |
               (uint32_t{static_cast<unsigned char>(png[at + 2])} << 8) |
               uint32_t{static_cast<unsigned char>(png[at + 3])};
    };
    EXPECT_EQ(be32(16), 32u);  // width
    EXPECT_EQ(be32(20), 32u);  // height
    EXPECT_EQ(png[24], 8);     // bit depth
    EXPECT_EQ(png[25], 6);     // colour type: RGBA
    // The closing chunk has no data, so its 4-byte type is followed only by a 4-byte checksum and
    // starts 8 bytes before the end. Bytes appended to the file would move it.
    EXPECT_EQ(png.compare(png.size() - 8, 4, "IEND"), 0);
}

} // namespace
} // namespace qoro::ambrel
