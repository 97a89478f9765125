// Teslin started on the simulated board, seen through its exports and the
// runtime's journal: a design variant at start-up, the natives of its design
// mirrored, a design without registers, the description query and the
// description tree. The start-up, the Info answers, the registry, the events
// and the GenICam description every applet shows are the suites'
// (tests/support/startup_suite.cpp, info_suite.cpp, registry_suite.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"
#include "startup_fixture.h"
#include "teslin_support.h"

using qoro::test::AppletSession;
using qoro::test::ExternalDesign;
using qoro::test::findParameterNode;
using qoro::test::isHostAnswered;
using qoro::test::teslinLibrary;
using qoro::test::teslinTables;
using qoro::test::variantDesign;
using qoro::FG_INVALID_ARGUMENT;

namespace {

const auto& teslin() { return teslinLibrary(); }

class Teslin : public qoro::test::AppletStartupTest {};

// Follows the olderRoot links from the given root. The result is null when no root has the text,
// and a null start gives null too.
const ParameterInfoNode* rootNamed(const ParameterInfoNode* root, const char* text) {
    while (root && std::strcmp(root->text, text) != 0) root = root->olderRoot;
    return root;
}

// The node must be a category, because the union is read as one without a look at its type. The
// order of the children is kept, so callers compare the order as well as the texts.
std::vector<std::string> childTexts(const ParameterInfoNode* category) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < category->u.category.childCount; ++i) texts.emplace_back(category->u.category.children[i]->text);
    return texts;
}

// Looks at direct children and does not descend. The category must not be null; a missing child
// gives null.
const ParameterInfoNode* childNamed(const ParameterInfoNode* category, const char* text) {
    for (int32_t i = 0; i < category->u.category.childCount; ++i)
        if (std::strcmp(category->u.category.children[i]->text, text) == 0) return category->u.category.children[i];
    return nullptr;
}

// ---- start-up ----

TEST_F(Teslin, ADesignLackingANativeStartsAndPassesIdZeroOn) {
    // The design must stand before the session is made, because start-up reads the file. Being
    // declared first, it is also destroyed last, after the session has ended.
    ExternalDesign design(variantDesign("lacking_native.hap.txt"));
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    // Id 0 is how the runtime says that the design has no native of this name.
    EXPECT_EQ(runtime.nativeId("Device1_Process0_Trigger_Trigger_ImgTrgIsBusy"), 0);
    // Start-up has filled the journal with its own calls. Cleared here, it holds just what the one
    // read below causes.
    runtime.clearJournal();
    int32_t busy = 7;
    const int32_t result = session.getInt(qoro::FG_IMGTRIGGER_IS_BUSY, busy);
    // Exactly one entry shows that the applet still makes the call for the missing native, with id
    // 0, instead of answering by itself.
    ASSERT_EQ(runtime.journalSize(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->id, 0);
    // Compared with the journal's result rather than a fixed code, so the test holds whatever
    // error the runtime picks for id 0.
    EXPECT_EQ(result, runtime.journalEntry(0)->result) << "the runtime's answer is reported";
    int32_t input = 0;
    EXPECT_EQ(session.getInt(qoro::FG_DIGIO_INPUT, input), 0);
    EXPECT_EQ(input, 6) << "the natives the design has work";
}

// ---- registry and events ----

// The widening the registry suite checks (tests/support/registry_suite.cpp);
// here the natives of Teslin's design mirrored as it has them.
TEST_F(Teslin, NativesKeepTheirComponentPathTypeAndEntries) {
    ::setenv("QORO_ENABLE_DPXA", "On", 1);
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    // With the variable set, the mirrored natives' category comes first in the chain of roots,
    // ahead of Miscellaneous, which is first in a plain session.
    ASSERT_STREQ(root->text, "Direct WEV Access");
    // The design's second top-level component is mirrored with its path.
    const ParameterInfoNode* diagnostics = childNamed(root, "Diagnostics");
    ASSERT_NE(diagnostics, nullptr);
    const ParameterInfoNode* board = childNamed(diagnostics, "Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(childTexts(board), (std::vector<std::string>{"Diagnostics_Board_Name", "Diagnostics_Board_Revision"}));
    // The runtime hands out native ids, so the test asks for the id by name instead of fixing it.
    const int32_t modeId = runtime.nativeId("Device1_Process0_Debug_Mode");
    // A mirrored node's id is the native's id plus 2000000: native 15 would be found under
    // 2000015.
    const ParameterInfoNode* mode = findParameterNode(root, modeId + 2000000);
    ASSERT_NE(mode, nullptr);
    EXPECT_STREQ(mode->name, "DPXA_Device1_Process0_Debug_Mode");
    // Fatal, so that index 2 below is sure to lie inside the entry arrays.
    ASSERT_EQ(mode->u.enumeration.entryCount, 3);
    EXPECT_EQ(mode->u.enumeration.entryNames[2], nullptr) << "an entry without a symbol keeps none";
    const int32_t offsetId = runtime.nativeId("Device1_Process0_Debug_Offset");
    const ParameterInfoNode* offset = findParameterNode(root, offsetId + 2000000);
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->type, PARAMETER_INFO_INT32);
    // A negative minimum shows that the signed member of the union is filled; an unsigned mirror
    // could not hold -100.
    EXPECT_EQ(offset->u.i32.minimum, -100);
}

TEST_F(Teslin, ADesignWithoutRegistersGivesAnEmptyRegisterCategory) {
    ::setenv("QORO_ENABLE_DRA", "1", 1);
    ExternalDesign design(variantDesign("no_registers.hap.txt"));
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    // The registry's size and nothing more: a design without registers adds no parameter to the
    // standard ones.
    EXPECT_EQ(session->Fg_getNrOfParameter(session.handle()),
              static_cast<int32_t>(teslinTables().description->parameters.size()));
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    ASSERT_STREQ(root->text, "Direct Register Access");
    EXPECT_EQ(root->u.category.childCount, 0);
    // The empty category is still linked into the chain, and the standard roots follow it as
    // usual.
    EXPECT_STREQ(root->olderRoot->text, "Miscellaneous");
}

// ---- the description query ----

TEST_F(Teslin, DescriptionQueryHandsOutEachTextExactly) {
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    for (const qoro::StandardParameter& p : teslinTables().description->parameters) {
        // The buffer goes both ways: it holds the name on the call and the description afterwards.
        // It must therefore be large enough for the longest text and not just for the name.
        char buffer[2048] = {};
        std::strcpy(buffer, p.name);
        ASSERT_EQ(session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, buffer, 0, 6), 0) << p.name;
        EXPECT_STREQ(buffer, p.description) << p.name;
        // Checks both directions, so a described parameter whose text was lost fails just as a
        // host-answered one that gained a text.
        EXPECT_EQ(buffer[0] == '\0', isHostAnswered(p.id)) << p.name << ": only the host-answered texts are empty";
    }
    // Spot checks against the published wording, slips included.
    struct Spot {
        const char* name;
        const char* text;
    };
    // The loop above compares the export with the table and so says nothing about the table's own
    // wording; these literals pin it.
    const Spot spots[] = {
        {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        {"FG_CCSEL2", "CC 3 signal mapping"},
        {"FG_REVERSE_X", "Set mirroring for ROI in x-direction."},
        {"FG_FORMAT", "Pixel format of the output image."},
    };
    for (const Spot& s : spots) {
        char buffer[2048] = {};
        std::strcpy(buffer, s.name);
        ASSERT_EQ(session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, buffer, 0, 6), 0);
        EXPECT_STREQ(buffer, s.text);
    }
    char unknown[64] = "FG_NOT_A_PARAMETER";
    EXPECT_EQ(session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, unknown, 0, 6),
              FG_INVALID_ARGUMENT);
    // On an error the buffer still holds the name, so a caller does not mistake leftovers for a
    // description.
    EXPECT_STREQ(unknown, "FG_NOT_A_PARAMETER");
}

// ---- the description tree and its XML ----

TEST_F(Teslin, TreeRootsChildrenAndIndexedNodes) {
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    std::vector<std::string> roots;
    // Walks the chain until the null link behind the last root, so the list also proves that the
    // chain ends.
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) roots.emplace_back(r->text);
    // The 17 roots in chain order; a category that moves changes what callers see first and fails
    // here.
    EXPECT_EQ(roots, (std::vector<std::string>{
                         "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
                         "Color Interpolation", "White Balance", "Image Selector", "Overflow", "Digital I/O",
                         "Image Trigger / Flash", "Line Trigger / ExSync", "CC Signal Mapping", "Mirroring",
                         "Sensor Readout Correction", "ROI", "Camera Link"}));

    const ParameterInfoNode* line = rootNamed(root, "Line Trigger / ExSync");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(childTexts(line), (std::vector<std::string>{"Line Trigger Input", "Shaft Encoder A/B Filter", "ExSync Output",
                                                          "Line Trigger Mode", "ExSync Enable"}));
    // A child's index is its position within its own parent and starts at 0 for each category.
    for (int32_t i = 0; i < line->u.category.childCount; ++i) EXPECT_EQ(line->u.category.children[i]->index, i);
    const ParameterInfoNode* lut = rootNamed(root, "Lookup Table");
    ASSERT_NE(lut, nullptr);
    // at() throws on an empty list, so a category without children fails the test rather than
    // reading past the end.
    EXPECT_EQ(childTexts(lut).at(0), "Applet Properties");

    // Every standard parameter but the seven the runtime answers has a node,
    // as many as the catalogue describes (tables_test.cpp counts them).
    int32_t nodes = 0;
    for (const qoro::StandardParameter& p : teslinTables().description->parameters) {
        const ParameterInfoNode* node = findParameterNode(root, p.id);
        EXPECT_EQ(node != nullptr, !isHostAnswered(p.id)) << p.name;
        // A host-answered parameter rightly has no node, and the checks below would read through
        // the null pointer.
        if (!node) continue;
        ++nodes;
        EXPECT_STREQ(node->name, p.name);
        EXPECT_NE(node->unit, nullptr) << p.name << ": an empty unit, not a missing one";
        EXPECT_EQ(node->listed, 1) << p.name;
    }
    int32_t described = 0;
    for (const qoro::CatalogueRow& row : teslinTables().description->catalogue) described += row.type != PARAMETER_INFO_CATEGORY;
    // The loop starts from the registry and the count from the catalogue. Equal totals mean that
    // no catalogue row was lost on its way into the tree.
    EXPECT_EQ(nodes, described);
}

TEST_F(Teslin, TreeSpotChecks) {
    AppletSession session(teslin());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    const ParameterInfoNode* exposure = findParameterNode(root, qoro::FG_LINEEXPOSURE);
    ASSERT_NE(exposure, nullptr);
    // The defaults' grabber-controlled mode bounds the exposure by their period.
    EXPECT_EQ(exposure->u.dbl.maximum, 200.0);
    EXPECT_EQ(exposure->attribute, 2);
    // The micro sign is the single Latin-1 byte B5, not its two-byte UTF-8 form, and the
    // comparison is byte for byte.
    EXPECT_STREQ(exposure->unit, "\xB5s");
    const ParameterInfoNode* period = findParameterNode(root, qoro::FG_LINEPERIODE);
    ASSERT_NE(period, nullptr);
    // The maximum is a whole number of steps: 262143 * 0.008 = 2097.144, and 262143 is 2^18 - 1.
    EXPECT_EQ(period->u.dbl.maximum, 2097.144);
    EXPECT_EQ(period->u.dbl.increment, 0.008);
    EXPECT_EQ(period->attribute, 1);
    const ParameterInfoNode* source = findParameterNode(root, qoro::FG_IMGTRIGGERINSRC);
    ASSERT_NE(source, nullptr);
    // Fatal, since the last entry is read at index 8. That entry is the software source, whose
    // value is negative, so entry values have to be signed.
    ASSERT_EQ(source->u.enumeration.entryCount, 9);
    EXPECT_EQ(source->u.enumeration.entryValues[8], -1);
    EXPECT_STREQ(source->u.enumeration.entryNames[8], "TRGINSOFTWARE");
    const ParameterInfoNode* readout = findParameterNode(root, qoro::FG_SENSORREADOUT);
    ASSERT_NE(readout, nullptr);
    ASSERT_EQ(readout->u.enumeration.entryCount, 7);
    // The padding blanks belong to the text: they keep the columns of the readout modes aligned,
    // and trimming them would fail here.
    EXPECT_STREQ(readout->u.enumeration.entryTexts[0], "SMODE_UNCHANGED|->                    |");
    EXPECT_STREQ(readout->u.enumeration.entryTexts[2], "SMODE_TAB10_1         |1> 2> 3> 4> 5> 6> 7> 8> 9> 10> |");
    const ParameterInfoNode* sensorWidth = findParameterNode(root, qoro::FG_SENSORWIDTH);
    ASSERT_NE(sensorWidth, nullptr);
    // This parameter has no unit, which the node shows as an empty string and not as a null
    // pointer.
    EXPECT_STREQ(sensorWidth->unit, "");
    const ParameterInfoNode* temperature = findParameterNode(root, qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE);
    ASSERT_NE(temperature, nullptr);
    EXPECT_STREQ(temperature->text, "FGPA Temperature");
    const ParameterInfoNode* dna = findParameterNode(root, qoro::FG_SYSTEMMONITOR_FPGA_DNA);
    ASSERT_NE(dna, nullptr);
    EXPECT_EQ(dna->type, PARAMETER_INFO_UINT64);
    // The largest 57-bit number, 144115188075855871. The constant has to be 64 bits wide before
    // the shift, as an int cannot be shifted by 57.
    EXPECT_EQ(dna->u.u64.maximum, (uint64_t{1} << 57) - 1);
    const ParameterInfoNode* red = findParameterNode(root, qoro::FG_LUT_VALUE_RED);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->type, PARAMETER_INFO_INT_ARRAY);
    EXPECT_EQ(red->u.intArray.elementCount, 256);
    const ParameterInfoNode* count = findParameterNode(root, qoro::FG_SHAFTENCODER_COMPENSATION_COUNT);
    ASSERT_NE(count, nullptr);
    // 1048575 is 2^20 - 1, the largest count of 20 bits.
    EXPECT_EQ(count->u.u32.maximum, 1048575u);
    const ParameterInfoNode* shaft = childNamed(rootNamed(root, "Line Trigger / ExSync"), "Shaft Encoder A/B Filter");
    ASSERT_NE(shaft, nullptr);
    EXPECT_STREQ(shaft->parentText, "Line Trigger / ExSync");
    ASSERT_EQ(shaft->u.category.childCount, 6);
    // Compares pointers: the search by id and the walk through the categories must reach the same
    // node object, not two equal copies.
    EXPECT_EQ(shaft->u.category.children[5], count);
    // The post-initialisation moved the pixel frequency's maximum.
    const ParameterInfoNode* frequency = findParameterNode(root, qoro::FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    ASSERT_NE(frequency, nullptr);
    // An exact comparison of doubles, so a maximum rounded to 1000.0 would fail.
    EXPECT_EQ(frequency->u.dbl.maximum, 999.9999999999999);
}
} // namespace
