/*
 * Checks the XML register description built from a ParameterInfoTree, largely by comparing exact
 * text, so that even a changed space or line end shows. The builder tests fill a tree by hand and,
 * except for the applet test, turn it into text with render(); expected documents are put together
 * from header(), feature and category parts and kFooter. The table of feature cases serves twice:
 * each entry is compared alone, then all go into one tree that libxml2 parses. The last two tests
 * cover the call with buffer and size, first as a free function, then through TestApplet, which
 * also stores the error.
 */
#include "qoro/framework/error_codes.h"
#include "qoro/framework/xml_builder.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "qoro/framework/parameter_info_tree.h"
#include "required_locale.h"
#include "test_applet.h"

using qoro::ParameterInfoTree;
using qoro::FG_BUFFER_TOO_SMALL;
using qoro::FG_INVALID_ARGUMENT;
using qoro::FG_NO_COUNTERPART;

namespace {

// The fixed start of a document, where only the model name varies. The name is inserted as it
// stands, so a caller would have to pass it already escaped. VendorName is constant too: the
// applet test expects this text although TestApplet reports another vendor.
std::string header(const std::string& model = "TestApplet") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "\n"
           "<RegisterDescription\n"
           "ModelName=\"" + model + "\"\n"
           "VendorName=\"Varnholt\"\n"
           "StandardNameSpace=\"None\"\n"
           "SchemaMajorVersion=\"1\"\n"
           "SchemaMinorVersion=\"0\"\n"
           "SchemaSubMinorVersion=\"1\"\n"
           "MajorVersion=\"1\"\n"
           "MinorVersion=\"0\"\n"
           "SubMinorVersion=\"0\"\n"
           "ProductGuid=\"0\"\n"
           "VersionGuid=\"0\"\n"
           "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
           "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
           "GenApiSchema_Version_1_0.xsd\">\n";
}

// Follows the last category directly; the port declared here is the DevicePort that the pPort
// elements of the registers refer to.
const char kFooter[] = "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n";

// Builds the document straight into a string, without the buffer and size handling that
// renderParameterInfoXML() adds. The size test relies on this text as its reference.
std::string render(const ParameterInfoTree& tree, int32_t port = 0, const char* model = "TestApplet") {
    std::string text;
    qoro::ParameterInfoBuilderXML(&tree, model, port).build(text);
    return text;
}

// Escaping keeps every character and replaces the five that XML reserves, while makeXmlName()
// removes what a name may not hold. So "a\"b&c'd<e>f" grows with entities in one column and
// shrinks to "abcdef" in the other. In "_9lives" the leading underscore is dropped because it is
// the first character, and the 9 behind it stays. Bytes outside ASCII pass through escaping but
// vanish from names, and null gives an empty string in both.
TEST(XmlText, EscapeAndNames) {
    struct Case {
        const char* input;
        const char* escaped;
        const char* name;
    } cases[] = {
        {"Trigger Input", "Trigger Input", "TriggerInput"},
        {"FG_WIDTH", "FG_WIDTH", "FG_WIDTH"},
        {"Direct WEV Access", "Direct WEV Access", "DirectWEVAccess"},
        {"a\"b&c'd<e>f", "a&quot;b&amp;c&apos;d&lt;e&gt;f", "abcdef"},
        {"_9lives", "_9lives", "9lives"},
        {"9_x", "9_x", "_x"},
        {" 1a", " 1a", "1a"},  // only the input's first character is held to letters
        {"\xc2\xb5s-\xff", "\xc2\xb5s-\xff", "s"},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // Gives the null input a label of its own, apart from the empty string, in a failure
        // message.
        const char* label = c.input ? c.input : "null";
        EXPECT_EQ(qoro::escapeXml(c.input), c.escaped) << label;
        EXPECT_EQ(qoro::makeXmlName(c.input), c.name) << label;
    }
}

// Lookups that find nothing must return something harmless to use: a null pointer for a category,
// an empty string for a feature. The index 2 is the first one past two entries.
TEST(XmlText, CategoryAccessPastTheEnd) {
    qoro::XmlCategory root("Root");
    qoro::XmlCategory* sub = root.addSubCategory("Trigger");
    // Adds a second, separate category of the same name; nothing is merged at this level, so the
    // count below is 2.
    root.addSubCategory("Trigger");
    root.addFeature("FG_A");
    root.addFeature("FG_A");
    EXPECT_EQ(root.findSubCategory("Trigger"), sub);  // the first of equal names
    // Names are compared with case.
    EXPECT_EQ(root.findSubCategory("trigger"), nullptr);
    EXPECT_EQ(root.subCategoryCount(), 2u);
    EXPECT_EQ(root.subCategory(2), nullptr);
    EXPECT_EQ(root.featureCount(), 2u);  // a name added twice is listed twice
    EXPECT_EQ(root.feature(1), "FG_A");
    EXPECT_EQ(root.feature(2), "");
}

// One listed parameter under the category "Camera" and the document it gives.
struct FeatureCase {
    // Shown when the case fails, as the table has no other way to tell its entries apart.
    const char* what;
    // Adds the parameter below the given category. It must not depend on an otherwise empty tree,
    // since the well-formedness test runs all of these on the same one.
    std::function<void(ParameterInfoTree&, ParameterInfoNode*)> add;
    const char* feature;   // the feature's text, without the trailing "\n\r"
    const char* category;  // its entry in the category "Camera"
};

// The numbers in the calls show up in the text as follows: the id becomes the Address, and the
// access value becomes RW for 7 and 3, RO for 1, WO for 2 and an empty element for 0. Units such
// as "pixel" and the string's "*.lut" leave no trace in the document.
const FeatureCase kFeatureCases[] = {
    {"unsigned integer",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // The maximum is the largest 32-bit unsigned value; printed through a signed 32-bit type
         // it would come out as -1.
         t.addUInt32(cat, "Width", "FG_WIDTH", 32, 4294967295u, 16, 7, 1, 1, "pixel", 100, 0);
     },
     "<IntReg Name=\"FG_WIDTH_Reg\">\n"
     "<Address>100</Address>\n"
     "<Length>4</Length>\n"
     "<AccessMode>RW</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "<Sign>Signed</Sign>\n"
     "<Endianess>LittleEndian</Endianess>\n"
     "</IntReg>\n"
     "<Integer Name='FG_WIDTH'>\n"
     "<Description>Width</Description>\n"
     "<pValue>FG_WIDTH_Reg</pValue>\n"
     "<Min>32</Min>\n"
     "<Max>4294967295</Max>\n"
     "<Inc>16</Inc>\n"
     "</Integer>",
     "FG_WIDTH"},
    {"signed integer, no id, no increment, no description, named as its category lists it",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // Each omitted input drops its element: id 0 the Address, the empty display text the
         // Description, and increment 0 the Inc. The native name loses its angle brackets, and the
         // register, the pValue and the category entry must all use that same cleaned form, or the
         // references would point nowhere.
         t.addInt32(cat, "", "FG_OFF<SET>", -100, 100, 0, 1, 1, 1, nullptr, 0, 0);
     },
     "<IntReg Name=\"FG_OFFSET_Reg\">\n"
     "<Length>4</Length>\n"
     "<AccessMode>RO</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "<Sign>Signed</Sign>\n"
     "<Endianess>LittleEndian</Endianess>\n"
     "</IntReg>\n"
     "<Integer Name='FG_OFFSET'>\n"
     "<pValue>FG_OFFSET_Reg</pValue>\n"
     "<Min>-100</Min>\n"
     "<Max>100</Max>\n"
     "</Integer>",
     "FG_OFFSET"},
    {"transfer length is 8 bytes wide",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // Added with the same addUInt32() as FG_WIDTH, yet the register must be 8 bytes long
         // instead of 4.
         t.addUInt32(cat, "Transfer", "FG_TRANSFER_LEN", 0, 10, 1, 2, 1, 1, nullptr, 5000, 0);
     },
     "<IntReg Name=\"FG_TRANSFER_LEN_Reg\">\n"
     "<Address>5000</Address>\n"
     "<Length>8</Length>\n"
     "<AccessMode>WO</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "<Sign>Signed</Sign>\n"
     "<Endianess>LittleEndian</Endianess>\n"
     "</IntReg>\n"
     "<Integer Name='FG_TRANSFER_LEN'>\n"
     "<Description>Transfer</Description>\n"
     "<pValue>FG_TRANSFER_LEN_Reg</pValue>\n"
     "<Min>0</Min>\n"
     "<Max>10</Max>\n"
     "<Inc>1</Inc>\n"
     "</Integer>",
     "FG_TRANSFER_LEN"},
    {"float",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // Limits are written with 12 significant digits, so 1.0 / 3.0 ends after twelve threes.
         // The display text is escaped, not cleaned, and the increment 0.5 is not written for a
         // float.
         t.addDouble(cat, "Exposure & Gain", "FG_EXPOSURE", 0.048, 1.0 / 3.0, 0.5, 7, 1, 1, "us", 300, 0);
     },
     "<FloatReg Name=\"FG_EXPOSURE_Reg\">\n"
     "<Address>300</Address>\n"
     "<Length>8</Length>\n"
     "<AccessMode>RW</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "<Endianess>LittleEndian</Endianess>\n"
     "</FloatReg>\n"
     "<Float Name=\"FG_EXPOSURE\">\n"
     "<Description>Exposure &amp; Gain</Description>\n"
     "<pValue>FG_EXPOSURE_Reg</pValue>\n"
     "<Min>0.048</Min>\n"
     "<Max>0.333333333333</Max>\n"
     "</Float>",
     "FG_EXPOSURE"},
    {"string",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // A string is a single StringReg under its own name, without the "_Reg" companion that
         // numbers and enumerations have. Its Length is 4096, as in the next case.
         t.addString(cat, "LUT file", "FG_LUT_FILE", "*.lut", 3, 1, 1, nullptr, 400, 0);
     },
     "<StringReg Name=\"FG_LUT_FILE\">\n"
     "<Description>LUT file</Description>\n"
     "<Address>400</Address>\n"
     "<Length>4096</Length>\n"
     "<AccessMode>RW</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "</StringReg>",
     "FG_LUT_FILE"},
    {"string of a native name with a space, named as its category lists it",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // The space is legal in the native name but not in an XML name, so it is removed both in
         // the register and in the category's entry.
         t.addString(cat, "Coefficients", "DPXA_Shading_CoefficientFile 0", nullptr, 3, 1, 1, nullptr, 2100012, 0);
     },
     "<StringReg Name=\"DPXA_Shading_CoefficientFile0\">\n"
     "<Description>Coefficients</Description>\n"
     "<Address>2100012</Address>\n"
     "<Length>4096</Length>\n"
     "<AccessMode>RW</AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "</StringReg>",
     "DPXA_Shading_CoefficientFile0"},
    {"enumeration by ascending value, named entries only, last duplicate wins",
     [](ParameterInfoTree& t, ParameterInfoNode* cat) {
         // Six slots are reserved and four entries come out, in the order -2, 0, 1, 3. The entry
         // of value 5 has no symbol and is left out; of the two with value 3 the later slot
         // replaces the earlier. The symbol is used as the name, not the display text, and it is
         // escaped rather than cleaned, so "A<B>" keeps its brackets as entities. Unlike the
         // integer cases, the register comes after the element that refers to it.
         ParameterInfoNode* e = t.addEnumeration(cat, "Format", "FG_FORMAT", 6, 0, 1, 1, nullptr, 201, 0);
         t.setEnumEntry(e, 0, "Gray 8", 1, "Gray8");
         t.setEnumEntry(e, 1, "Raw", 0, "RAW");
         t.setEnumEntry(e, 2, "No symbol", 5, nullptr);
         t.setEnumEntry(e, 3, "Dup first", 3, "DUPA");
         t.setEnumEntry(e, 4, "Dup second", 3, "DUPB");
         t.setEnumEntry(e, 5, "Angle", -2, "A<B>");
     },
     "<Enumeration Name='FG_FORMAT'>\n"
     "<Description>Format</Description>\n"
     "<EnumEntry Name=\"A&lt;B&gt;\">\n"
     "<Value>-2</Value>\n"
     "</EnumEntry>\n"
     "<EnumEntry Name=\"RAW\">\n"
     "<Value>0</Value>\n"
     "</EnumEntry>\n"
     "<EnumEntry Name=\"Gray8\">\n"
     "<Value>1</Value>\n"
     "</EnumEntry>\n"
     "<EnumEntry Name=\"DUPB\">\n"
     "<Value>3</Value>\n"
     "</EnumEntry>\n"
     "<pValue>FG_FORMAT_Reg</pValue>\n"
     "</Enumeration>\n"
     "\n"
     "<IntReg Name=\"FG_FORMAT_Reg\">\n"
     "<Address>201</Address>\n"
     "<Length>4</Length>\n"
     "<AccessMode></AccessMode>\n"
     "<pPort>DevicePort</pPort>\n"
     "<Sign>Unsigned</Sign>\n"
     "<Endianess>LittleEndian</Endianess>\n"
     "</IntReg>",
     "FG_FORMAT"},
};

// Compares the whole document, so an element too many fails as surely as a missing one. Each case
// gets a new tree, which keeps its feature the only one.
TEST(XmlBuilder, EachFeatureTypeLineByLine) {
    for (const auto& c : kFeatureCases) {
        ParameterInfoTree tree;
        // A null parent makes the category a root of the tree. In the document it still appears
        // below "Root", which the builder adds by itself.
        ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Camera");
        c.add(tree, cat);
        // A feature ends with "\n\r", in that order, while the category lines end with "\n" alone.
        // The extra space before ">" in the category tags is part of the expected text as well.
        const std::string expected = header() + c.feature + "\n\r" +
                                     "<Category Name='Root' NameSpace='Standard' >\n"
                                     "<pFeature>Camera</pFeature>\n"
                                     "</Category>\n"
                                     "<Category Name='Camera'  >\n"
                                     "<pFeature>" + c.category + "</pFeature>\n"
                                     "</Category>\n" + kFooter;
        EXPECT_EQ(render(tree), expected) << c.what;
    }
}

// Covers 64-bit integers, arrays, a parameter that is not listed and the direct register category.
// The "Camera" category must be missing too, because a category is written only once a feature
// falls into it.
TEST(XmlBuilder, NodesWithoutXmlFormAreLeftOut) {
    // The FG_HIDDEN case differs from a written integer in the last flag before the unit: 0 here,
    // 1 in the feature table.
    const std::function<void(ParameterInfoTree&, ParameterInfoNode*)> cases[] = {
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addUInt64(c, "DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 0, 1, 1, 1, 1, 1, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addInt64(c, "S", "FG_S", 0, 1, 1, 1, 1, 1, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addIntArray(c, "LUT", "FG_LUT_VALUE_RED", 256, 0, 1023, 1, 7, 1, 1, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addDoubleArray(c, "DA", "FG_DA", 4, 0, 1, 0, 7, 1, 1, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addType13Array(c, "T", "FG_T", 4, 0, 1, 0, 7, 1, 1, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode* c) { t.addUInt32(c, "Unlisted", "FG_HIDDEN", 0, 1, 1, 7, 1, 0, nullptr, 1, 0); },
        [](ParameterInfoTree& t, ParameterInfoNode*) {
            // Ignores the category passed in and makes a root of its own. The integer below it
            // would be written under another category, so it is this parent that keeps it out.
            ParameterInfoNode* dra = t.addCategory(0, nullptr, "Direct Register Access");
            t.addUInt32(dra, "Reg", "DRA_Reg", 0, 1, 1, 7, 1, 1, nullptr, 1000005, 0);
        },
    };
    // What remains is the frame of the document with an empty "Root", which is present even
    // without features.
    const std::string expected = header() +
                                 "<Category Name='Root' NameSpace='Standard' >\n"
                                 "</Category>\n" + kFooter;
    int i = 0;
    for (const auto& add : cases) {
        ParameterInfoTree tree;
        add(tree, tree.addCategory(0, nullptr, "Camera"));
        EXPECT_EQ(render(tree), expected) << "case " << i++;
    }
}

// Features group into one level of categories named after their parents'
// display texts, in the order of their first written feature.
TEST(XmlBuilder, CategoriesFollowTheFirstFeatureOrder) {
    ParameterInfoTree tree;
    // Uses one string as display text and native name, so the features differ only in parent, name
    // and id.
    auto u32 = [&tree](ParameterInfoNode* parent, const char* name, int32_t id) {
        return tree.addUInt32(parent, name, name, 0, 10, 1, 7, 1, 1, nullptr, id, 0);
    };
    ParameterInfoNode* camera = tree.addCategory(0, nullptr, "Camera Link");
    u32(camera, "FG_CAMTYPE", 1);
    // Shares its display text with the category under "Trigger" further down. Both give the XML
    // name TriggerInput, so their features end up in one category although the parents differ.
    u32(tree.addCategory(0, camera, "Trigger Input"), "FG_X", 2);
    // An empty display text gives no category name, so this feature is listed in "Root" itself.
    u32(tree.addCategory(0, nullptr, ""), "FG_ROOTLEVEL", 3);
    ParameterInfoNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    u32(trigger, "FG_TRIGGERMODE", 4);
    ParameterInfoNode* input = tree.addCategory(0, trigger, "Trigger Input");
    u32(input, "FG_TRIGGERIN_SRC", 5);
    u32(input, "FG_TRIGGERIN_POLARITY", 6);
    u32(tree.addCategory(0, trigger, "Trigger Output"), "FG_TRIGGEROUT_SELECT", 7);
    // Never receives a feature and so must not appear in the result.
    tree.addCategory(0, trigger, "Empty Category");
    ParameterInfoNode* wev = tree.addCategory(0, nullptr, "Direct WEV Access");
    // Only the direct parent counts: the feature lands in Device1, and "Direct WEV Access", which
    // has no feature of its own, is not written.
    u32(tree.addCategory(0, wev, "Device1"), "DPXA_Device1_Width", 2000005);
    ParameterInfoNode* dra = tree.addCategory(0, nullptr, "Direct Register Access");
    u32(dra, "DRA_Reg1", 1000001);

    const std::string text = render(tree);
    // The categories follow all features, so cutting here leaves the grouping without the register
    // texts.
    const auto categories = text.find("<Category Name='Root'");
    ASSERT_NE(categories, std::string::npos);
    // Roots are walked from the newest to the oldest, children in the order they were added. That
    // puts Device1 first and CameraLink last, and FG_X behind the two features of TriggerInput
    // that were reached earlier. "Root" lists its categories before its own features: FG_ROOTLEVEL
    // is met before FG_CAMTYPE, yet it stands after CameraLink.
    EXPECT_EQ(text.substr(categories),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Device1</pFeature>\n"
              "<pFeature>Trigger</pFeature>\n"
              "<pFeature>TriggerInput</pFeature>\n"
              "<pFeature>TriggerOutput</pFeature>\n"
              "<pFeature>CameraLink</pFeature>\n"
              "<pFeature>FG_ROOTLEVEL</pFeature>\n"
              "</Category>\n"
              "<Category Name='Device1'  >\n"
              "<pFeature>DPXA_Device1_Width</pFeature>\n"
              "</Category>\n"
              "<Category Name='Trigger'  >\n"
              "<pFeature>FG_TRIGGERMODE</pFeature>\n"
              "</Category>\n"
              "<Category Name='TriggerInput'  >\n"
              "<pFeature>FG_TRIGGERIN_SRC</pFeature>\n"
              "<pFeature>FG_TRIGGERIN_POLARITY</pFeature>\n"
              "<pFeature>FG_X</pFeature>\n"
              "</Category>\n"
              "<Category Name='TriggerOutput'  >\n"
              "<pFeature>FG_TRIGGEROUT_SELECT</pFeature>\n"
              "</Category>\n"
              "<Category Name='CameraLink'  >\n"
              "<pFeature>FG_CAMTYPE</pFeature>\n"
              "</Category>\n" +
                  std::string(kFooter));
    // Searches the whole text, so the direct register parameter may appear neither as a feature
    // nor in a category.
    EXPECT_EQ(text.find("DRA_"), std::string::npos);
    EXPECT_NE(text.find("<Address>2000005</Address>"), std::string::npos);
    // Features in walk order: newest root first, depth first.
    EXPECT_LT(text.find("DPXA_Device1_Width"), text.find("FG_TRIGGERMODE"));
    // The first match of a name is its feature text, since the category lists come later, so these
    // positions compare the order of the features themselves.
    EXPECT_LT(text.find("FG_TRIGGEROUT_SELECT"), text.find("FG_ROOTLEVEL"));
    EXPECT_LT(text.find("FG_ROOTLEVEL"), text.find("FG_CAMTYPE"));
}

// A parent whose display text gives no XML name (a design's category "0",
// or one that keeps a leading digit once cleaned) leaves its features in
// "Root", as an empty text does; no category is named after it.
TEST(XmlBuilder, CategoryTextsWithoutAnXmlNameLeaveTheirFeaturesInRoot) {
    ParameterInfoTree tree;
    auto u32 = [&tree](ParameterInfoNode* parent, const char* name, int32_t id) {
        return tree.addUInt32(parent, name, name, 0, 10, 1, 7, 1, 1, nullptr, id, 0);
    };
    ParameterInfoNode* buffer = tree.addCategory(0, nullptr, "Buffer");
    // "0" starts with no letter, so cleaning leaves an empty name.
    u32(tree.addCategory(0, buffer, "0"), "DPXA_Buffer_0_XLength", 1);
    // Cleaning drops the leading underscore and the space and leaves "7". That is not empty, but
    // an XML name cannot start with a digit, so it must be turned down as well.
    u32(tree.addCategory(0, buffer, "_7 "), "DPXA_Buffer_7_XLength", 2);
    u32(buffer, "DPXA_Buffer_Mode", 3);

    const std::string text = render(tree);
    const auto categories = text.find("<Category Name='Root'");
    ASSERT_NE(categories, std::string::npos);
    // "Buffer" comes first although its only feature is added last, because "Root" names its
    // categories before its own features.
    EXPECT_EQ(text.substr(categories),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Buffer</pFeature>\n"
              "<pFeature>DPXA_Buffer_0_XLength</pFeature>\n"
              "<pFeature>DPXA_Buffer_7_XLength</pFeature>\n"
              "</Category>\n"
              "<Category Name='Buffer'  >\n"
              "<pFeature>DPXA_Buffer_Mode</pFeature>\n"
              "</Category>\n" +
                  std::string(kFooter));
}

// The builder must not format numbers by the global locale. German conventions would write 0.5 as
// "0,5" and could group the digits of 1234567.25, neither of which is a valid number in the
// document.
TEST(XmlBuilder, NumbersUseThePointUnderAnyLocale) {
    // Skipped where the locale is missing, unless QORO_REQUIRE_LOCALES is
    // set (CI generates the locale and sets it).
    QORO_REQUIRE_LOCALE("de_DE.UTF-8");
    ParameterInfoTree tree;
    tree.addDouble(tree.addCategory(0, nullptr, "C"), "E", "FG_E", 0.5, 1234567.25, 0, 7, 1, 1, nullptr, 1, 0);
    std::locale german;
    // The constructor throws if the system lacks the locale. It runs before the global one is
    // replaced, so leaving the test here changes nothing for later tests.
    ASSERT_NO_THROW(german = std::locale("de_DE.UTF-8"));
    const std::locale previous = std::locale::global(german);
    // Only the rendering runs under the German locale; the text is checked after the old state is
    // back.
    const std::string text = render(tree);
    std::locale::global(previous);
    // std::locale::global() sets the C library's locale only if the given locale has a name, so
    // that part is put back explicitly.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(text.find("<Min>0.5</Min>\n<Max>1234567.25</Max>"), std::string::npos);
}

// Complements the exact comparisons: a real parser has to accept the document with quotes,
// ampersands and brackets in model name, category, display text and native name.
TEST(XmlBuilder, DocumentIsWellFormed) {
    ParameterInfoTree tree;
    ParameterInfoNode* a = tree.addCategory(0, nullptr, "Quotes \"&' <here>");
    // Puts every feature case below one category, so each kind of element occurs in the same
    // document.
    for (const auto& c : kFeatureCases) c.add(tree, a);
    ParameterInfoNode* b = tree.addCategory(0, nullptr, "Second");
    tree.addString(tree.addCategory(0, b, "Deeper"), "Name with \"quotes\"", "FG_Q'\"", nullptr, 7, 1, 1, nullptr, 9, 0);
    const std::string text = render(tree, 0, "Model & \"Co\"");

    // Without the recover option, libxml2 returns null for a text that is not well formed.
    // "register.xml" serves only as the document's name, no file is read, and XML_PARSE_NONET
    // forbids network access for the schema addresses.
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "register.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr) << text;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "RegisterDescription");
    // Non-null only if the xmlns attribute was taken as the default namespace of the root element.
    ASSERT_NE(root->ns, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.genicam.org/GenApi/Version_1_0");
    xmlChar* model = xmlGetProp(root, reinterpret_cast<const xmlChar*>("ModelName"));
    // The parser resolves entities, so getting the original text back shows that the attribute was
    // escaped exactly once.
    EXPECT_STREQ(reinterpret_cast<const char*>(model), "Model & \"Co\"");
    // xmlGetProp() returns a copy that the caller has to release with xmlFree().
    xmlFree(model);
    int categories = 0;
    for (xmlNodePtr n = root->children; n; n = n->next) {
        // Line ends between elements are text nodes among the children, so the type is tested
        // before the name.
        if (n->type == XML_ELEMENT_NODE && !std::strcmp(reinterpret_cast<const char*>(n->name), "Category")) ++categories;
    }
    // "Second" is not counted: its only child is the category "Deeper", so no feature falls into
    // it directly.
    EXPECT_EQ(categories, 3);  // Root, QuotesHere, Deeper
    xmlFreeDoc(doc);
}

// The export's size protocol: ask for the size, then fetch with a buffer
// larger than the text.
TEST(XmlBuilder, SizeProtocol) {
    ParameterInfoTree tree;
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Camera");
    tree.addUInt32(cat, "Width", "FG_WIDTH", 32, 4096, 16, 7, 1, 1, nullptr, 100, 0);
    const std::string text = render(tree);
    // One more than the text, for the terminating null character.
    const uint64_t needed = text.size() + 1;

    uint64_t size = 0;
    ASSERT_EQ(qoro::renderParameterInfoXML(&tree, "TestApplet", 0, nullptr, &size), 0);
    EXPECT_EQ(size, needed);
    // With a null buffer the incoming size does not matter: 0 and 12345 both give the needed size
    // and no error.
    size = 12345;
    ASSERT_EQ(qoro::renderParameterInfoXML(&tree, "TestApplet", 0, nullptr, &size), 0);
    EXPECT_EQ(size, needed);

    // On success the size becomes the needed one, even if the caller offered 50 bytes more; on an
    // error it stays as passed. One byte short means that all characters would fit but not the
    // terminator, which still counts as too small. The port cases bring a sufficient buffer, so
    // the port is the only reason to fail.
    struct Case {
        const char* what;
        int32_t port;
        uint64_t bufferSize;  // buffer allocated with this many bytes (+ guard)
        uint64_t sizeArg;
        int32_t result;
        uint64_t sizeAfter;
    } cases[] = {
        {"exact size", 0, needed, needed, 0, needed},
        {"larger buffer is zero-filled", 0, needed + 50, needed + 50, 0, needed},
        {"one byte short", 0, needed - 1, needed - 1, FG_BUFFER_TOO_SMALL, needed - 1},
        {"size 0 with a buffer", 0, 16, 0, FG_BUFFER_TOO_SMALL, 0},
        {"port without a tree", 1, needed, needed, FG_NO_COUNTERPART, needed},
        {"port 4", 4, needed, needed, FG_NO_COUNTERPART, needed},
        {"port -1", -1, needed, needed, FG_NO_COUNTERPART, needed},
    };
    for (const auto& c : cases) {
        // Filled with '#' to make writes visible; the 8 extra bytes lie behind the size that is
        // announced and must survive.
        std::vector<char> buffer(c.bufferSize + 8, '#');
        uint64_t sizeArg = c.sizeArg;
        EXPECT_EQ(qoro::renderParameterInfoXML(&tree, "TestApplet", c.port, buffer.data(), &sizeArg), c.result) << c.what;
        EXPECT_EQ(sizeArg, c.sizeAfter) << c.what;
        const std::size_t n = static_cast<std::size_t>(c.bufferSize);
        if (c.result == 0) {
            EXPECT_EQ(std::string(buffer.data()), text) << c.what;
            // From the end of the text to the end of the buffer there must be zeros only: 1 byte
            // with the exact size, 51 with the larger buffer.
            EXPECT_EQ(std::string(buffer.begin() + static_cast<long>(text.size()), buffer.begin() + static_cast<long>(n)),
                      std::string(n - text.size(), '\0')) << c.what;
        } else if (c.sizeArg > 0) {
            // A refused call may not leave part of a document behind, so the first byte still
            // holds the fill character.
            EXPECT_EQ(buffer[0], '#') << c.what;
        }
        EXPECT_EQ(std::string(buffer.begin() + static_cast<long>(n), buffer.end()), std::string(8, '#')) << c.what;
    }
    EXPECT_EQ(qoro::renderParameterInfoXML(&tree, "TestApplet", 0, nullptr, nullptr), FG_INVALID_ARGUMENT);
}

// The same size protocol through the applet object, where each result must also be readable
// afterwards with getLastError().
TEST(XmlBuilder, AppletOperationStoresTheLastError) {
    services_test::TestApplet applet;
    ParameterInfoTree* tree = applet.getParameterInfoTree();
    ASSERT_NE(tree, nullptr);
    // TestApplet builds no nodes of its own, so the parameter is added to the applet's tree from
    // outside.
    tree->addUInt32(tree->addCategory(0, nullptr, "Camera"), "Width", "FG_WIDTH", 0, 1, 1, 7, 1, 1, nullptr, 100, 0);

    uint64_t size = 0;
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, &size), 0);
    EXPECT_EQ(applet.getLastError(), 0);
    // The size from the first call already includes the terminator, so the buffer fits exactly.
    std::vector<char> buffer(size);
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), 0);
    // Position 0 means that the document starts with the header, whose default model name is the
    // name TestApplet reports.
    EXPECT_EQ(std::string(buffer.data()).find(header()), 0u);  // model name from the applet
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, nullptr), FG_INVALID_ARGUMENT);
    EXPECT_EQ(applet.getLastError(), FG_INVALID_ARGUMENT);
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 2, nullptr, &size), FG_NO_COUNTERPART);
    EXPECT_EQ(applet.getLastError(), FG_NO_COUNTERPART);
    // The buffer is really larger; only the size passed in makes the call fail, and that value
    // must come back unchanged.
    size = 10;
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), FG_BUFFER_TOO_SMALL);
    EXPECT_EQ(applet.getLastError(), FG_BUFFER_TOO_SMALL);
    EXPECT_EQ(size, 10u);
}

} // namespace
