// The registry and the description tree the framework builds from an
// applet's tables and its design: standard names, register ("DRA_") and
// native ("DPXA_") parameters, and the tree's register and native subtrees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "applet_library.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/key_value_store.h"
#include "sim/hostrt5_control.h"

using qoro::FG_INVALID_ARGUMENT;

namespace fs = std::filesystem;
using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

namespace {

// The static local loads the library on the first call and keeps it for the rest of the process,
// so the tests that call this share one loaded library and differ just in their sessions.
const AppletLibrary& probe() {
    static AppletLibrary library(QORO_PROBE_APPLET);
    return library;
}

// The probe library copied under another file name into a folder of its
// own, next to an inspect.conf with the given text.
class RenamedLibrary {
public:
    // The process id and the stem go into the folder name, so test processes running side by side
    // do not share a folder. The copy and the inspect.conf are both in place before the library is
    // loaded from there.
    RenamedLibrary(const std::string& stem, const std::string& inspectConf) {
        directory_ = fs::temp_directory_path() / ("qoro-registry-" + std::to_string(::getpid()) + "-" + stem);
        fs::create_directories(directory_);
        fs::copy_file(QORO_PROBE_APPLET, directory_ / (stem + ".so"), fs::copy_options::overwrite_existing);
        // The stream is a temporary: it closes at the end of this statement, so the whole text is
        // in the file before the next step.
        std::ofstream(directory_ / "inspect.conf") << inspectConf;
        library_ = std::make_unique<AppletLibrary>((directory_ / (stem + ".so")).string());
    }
    ~RenamedLibrary() {
        // Let go of the library before its folder is removed; as a member it would otherwise be
        // destroyed after this body, with its file already gone.
        library_.reset();
        fs::remove_all(directory_);
    }
    const AppletLibrary& operator*() const { return *library_; }
    fs::path inspectConf() const { return directory_ / "inspect.conf"; }

private:
    fs::path directory_;
    std::unique_ptr<AppletLibrary> library_;
};

// Walks the parameter index from `first` up to the reported count. The tests pass 7 because the
// probe's seven standard parameters come first, so the result holds what a switch or an
// inspect.conf added, and is empty when nothing was.
std::vector<std::string> namesFrom(AppletSession& session, int32_t first) {
    std::vector<std::string> names;
    const int32_t count = session->Fg_getNrOfParameter(session.handle());
    for (int32_t i = first; i < count; ++i) names.emplace_back(session->Fg_getParameterName(session.handle(), i));
    return names;
}

// A null category gives null instead of a crash, so calls can be nested: child(child(root,
// "Device1"), "Process0") is null when either step finds nothing. Any other argument must be a
// category node, because the category member of the union is read without looking at the type.
const ParameterInfoNode* child(const ParameterInfoNode* category, const char* text) {
    for (int32_t i = 0; category && i < category->u.category.childCount; ++i)
        if (std::strcmp(category->u.category.children[i]->text, text) == 0)
            return category->u.category.children[i];
    return nullptr;
}

// The display texts in the order of the tree; a null category gives an empty list.
std::vector<std::string> childTexts(const ParameterInfoNode* category) {
    std::vector<std::string> texts;
    for (int32_t i = 0; category && i < category->u.category.childCount; ++i)
        texts.emplace_back(category->u.category.children[i]->text);
    return texts;
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override { runtime.reset(); }
    // Runs after a failed ASSERT as well, so a switch set in one test cannot change the parameter
    // list of the next.
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
    }
    qoro::sim::RuntimeControl runtime;
};

} // namespace

TEST_F(Registry, RegisterNamesFollowTheStandardOnesWhileDirectRegisterAccessIsOn) {
    ::setenv("QORO_ENABLE_DRA", "TRUE", 1);
    // The switch is set before the session is made, since the list is expected to hold the
    // registers as soon as the applet has started.
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // Indices 0 to 6 are the standard names, so the four registers take 7 to 10.
    EXPECT_EQ(namesFrom(session, 7),
              (std::vector<std::string>{"DRA_CONTROL", "DRA_STATUS", "DRA_WIDE", "DRA_COUNTER"}));
    // Register ids do not follow the index one by one: DRA_WIDE at index 9 has 1000009, but
    // DRA_COUNTER at index 10 has 1000012. A lookup by name and one by index must both give the id
    // the table assigns.
    EXPECT_EQ(session->Fg_getParameterIdByName(session.handle(), "DRA_WIDE"), 1000009);
    EXPECT_EQ(session->Fg_getParameterId(session.handle(), 10), 1000012);
}

TEST_F(Registry, SwitchValuesAreExactWords) {
    // None of these turns the switch on: blanks around a word are not trimmed, and a number or
    // word outside the accepted ones counts as off. The count then stays at the seven standard
    // parameters.
    for (const char* off : {" on", "on ", "2", "enabled", ""}) {
        ::setenv("QORO_ENABLE_DRA", off, 1);
        AppletSession session(probe());
        ASSERT_TRUE(session.started());
        EXPECT_EQ(session->Fg_getNrOfParameter(session.handle()), 7) << "'" << off << "'";
    }
}

TEST_F(Registry, EnvironmentListsEveryNonArrayNativeInByteOrder) {
    ::setenv("QORO_ENABLE_DPXA", "On", 1);
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // Names sort by their whole text, so everything under Process0 comes before Process1, whatever
    // order the design has. The design's array, Table, is missing from the list.
    EXPECT_EQ(namesFrom(session, 7), (std::vector<std::string>{
                                         "DPXA_Device1_Process0_Probe_Dna",
                                         "DPXA_Device1_Process0_Probe_Label",
                                         "DPXA_Device1_Process0_Probe_Mode",
                                         "DPXA_Device1_Process0_Probe_Offset",
                                         "DPXA_Device1_Process0_Probe_Scale",
                                         "DPXA_Device1_Process0_Probe_Status",
                                         "DPXA_Device1_Process0_Probe_Width",
                                         "DPXA_Device1_Process1_Other_Counter",
                                     }));
    // Native names have an index and a name but no id through the lookups.
    EXPECT_EQ(session->Fg_getParameterId(session.handle(), 7), FG_INVALID_ARGUMENT);
    EXPECT_EQ(session->Fg_getParameterIdByName(session.handle(), "DPXA_Device1_Process0_Probe_Dna"),
              FG_INVALID_ARGUMENT);
}

TEST_F(Registry, InspectConfSelectsNativesOfTheLibrarysSection) {
    // Two names come out of this file. Width and Label are switched on in the section named like
    // the library's file; Scale is "no", Unknown_To_The_Design matches no native, and Status
    // stands under another section. Spaces around the equals sign do not matter, and Label
    // precedes Width in the result although the file has them the other way round.
    RenamedLibrary library("probe_board7",
                           "Device1_Process0_Probe_Width=YES  # selected\n"
                           "[probe_board7]\n"
                           "Device1_Process0_Probe_Width = YES\n"
                           "Device1_Process0_Probe_Scale = no\n"
                           "Device1_Process0_Probe_Label = True\n"
                           "Unknown_To_The_Design = on\n"
                           "[Probe]\n"
                           "Device1_Process0_Probe_Status = on\n");
    {
        AppletSession session(*library);
        ASSERT_TRUE(session.started());
        EXPECT_EQ(namesFrom(session, 7), (std::vector<std::string>{"DPXA_Device1_Process0_Probe_Label",
                                                                   "DPXA_Device1_Process0_Probe_Width"}));
    }
    // The environment's listing overrides the file's "no".
    ::setenv("QORO_ENABLE_DPXA", "yes", 1);
    // A second session on the library already loaded: the start has to look at the environment
    // again, not reuse the selection of the session before.
    AppletSession session(*library);
    ASSERT_TRUE(session.started());
    const auto names = namesFrom(session, 7);
    // Eight is the full listing, the same number of names the environment switch gives without an
    // inspect.conf.
    EXPECT_EQ(names.size(), 8u);
    EXPECT_NE(std::find(names.begin(), names.end(), "DPXA_Device1_Process0_Probe_Scale"), names.end());
}

// An inspect.conf far larger than any selection is not read: the applet
// starts as without one. At the bound the same file selects.
TEST_F(Registry, AnInspectConfLargerThanAnySelectionIsIgnored) {
    // The stem and the section name must agree, or the selection would not apply at either size
    // and the second case would fail.
    RenamedLibrary library("probe_board8", "[probe_board8]\nDevice1_Process0_Probe_Width = YES\n");
    // The larger size comes first and expects no names; the second is one byte smaller, exactly at
    // the bound, and expects the selected one. Together they pin the limit as inclusive.
    for (const auto& [size, names] :
         {std::pair{std::uintmax_t{qoro::KeyValueStore::kMaxFileBytes} + 1, std::vector<std::string>{}},
          std::pair{std::uintmax_t{qoro::KeyValueStore::kMaxFileBytes},
                    std::vector<std::string>{"DPXA_Device1_Process0_Probe_Width"}}}) {
        fs::resize_file(library.inspectConf(), size);  // zero bytes after the selection, holes that cost no disk
        // The library stays loaded through both rounds, so the second result shows that
        // inspect.conf is read again at each start.
        AppletSession session(*library);
        ASSERT_TRUE(session.started()) << size;
        EXPECT_EQ(namesFrom(session, 7), names) << size;
    }
}

TEST_F(Registry, DescriptionTreeHasTheCatalogueThenTheRegisters) {
    ::setenv("QORO_ENABLE_DRA", "1", 1);
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // The call returns the newest root, and olderRoot leads back to the ones added before it. With
    // the registers on, the chain is Direct Register Access, Status, Image, then null.
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->text, "Direct Register Access");
    ASSERT_NE(root->olderRoot, nullptr);
    EXPECT_STREQ(root->olderRoot->text, "Status");
    EXPECT_STREQ(root->olderRoot->olderRoot->text, "Image");
    EXPECT_EQ(root->olderRoot->olderRoot->olderRoot, nullptr);
    // The description hangs on port 0; other port numbers, the negative one included, answer null.
    for (int32_t port : {1, 2, 3, 4, -1}) EXPECT_EQ(session->Fg_getParameterInfo(session.handle(), port), nullptr);

    // The maximum is kept in 64 bits so that one table can describe nodes of both widths.
    struct Expected {
        const char* text;
        int32_t type;
        uint64_t maximum;
        int32_t access;
        int32_t id;
    };
    // The number in the text is the register's width in bits, and the maximum is the largest value
    // that fits: 33 bits give 2^33 - 1 = 8589934591. Up to 32 bits the node is a UINT32 one, and
    // from 33 on a UINT64 one.
    const Expected registers[] = {
        {"CONTROL (1)", PARAMETER_INFO_UINT32, 1, 7, 1000004},
        {"STATUS (32)", PARAMETER_INFO_UINT32, 4294967295u, 1, 1000007},
        {"WIDE (33)", PARAMETER_INFO_UINT64, 8589934591u, 7, 1000009},
        {"COUNTER (64)", PARAMETER_INFO_UINT64, UINT64_MAX, 7, 1000012},
    };
    // An ASSERT, because the loop below reads four children without a further check.
    ASSERT_EQ(root->u.category.childCount, 4);
    for (int32_t i = 0; i < 4; ++i) {
        const ParameterInfoNode* node = root->u.category.children[i];
        const Expected& e = registers[i];
        EXPECT_STREQ(node->text, e.text);
        EXPECT_EQ(node->type, e.type) << e.text;
        EXPECT_EQ(node->access, e.access) << e.text;
        EXPECT_EQ(node->id, e.id) << e.text;
        // This index counts within the category from 0, unlike the parameter index, where the same
        // registers start at 7.
        EXPECT_EQ(node->index, i);
        // The limits lie in a union, so the node's own type picks the member to read. The type
        // check above is an EXPECT and does not stop the test, which is why e.type is not used
        // here.
        const uint64_t maximum = node->type == PARAMETER_INFO_UINT32 ? node->u.u32.maximum : node->u.u64.maximum;
        EXPECT_EQ(maximum, e.maximum) << e.text;
        EXPECT_EQ(node->unit, nullptr);
    }
    // The text is for display and carries the width; the name is the one that the lookups take.
    EXPECT_STREQ(root->u.category.children[2]->name, "DRA_WIDE");
}

TEST_F(Registry, CatalogueNodesCarryTheirTables) {
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    // No switch is set here, so the newest root is Status and one step back is Image.
    const ParameterInfoNode* image = session->Fg_getParameterInfo(session.handle(), 0)->olderRoot;
    ASSERT_STREQ(image->text, "Image");
    EXPECT_EQ(childTexts(image), (std::vector<std::string>{"Width", "Scale & Gain", "Mode"}));
    const ParameterInfoNode* mode = child(image, "Mode");
    // The type is asserted first, since the enumeration member of the union means nothing for
    // another kind of node.
    ASSERT_EQ(mode->type, PARAMETER_INFO_ENUMERATION);
    ASSERT_EQ(mode->u.enumeration.entryCount, 3);
    EXPECT_STREQ(mode->u.enumeration.entryTexts[1], "On");
    EXPECT_STREQ(mode->u.enumeration.entryNames[1], "PROBE_ON");
    // An entry may lack a symbolic name: the third has a null name but still has its value.
    EXPECT_EQ(mode->u.enumeration.entryNames[2], nullptr);
    EXPECT_EQ(mode->u.enumeration.entryValues[2], 2);
    const ParameterInfoNode* width = child(image, "Width");
    EXPECT_STREQ(width->unit, "pixel");
    EXPECT_EQ(width->u.u32.increment, 16u);
    // A catalogue parameter without a unit has an empty string here, whereas register nodes have a
    // null unit.
    EXPECT_STREQ(child(image, "Mode")->unit, "");
    const ParameterInfoNode* board = child(session->Fg_getParameterInfo(session.handle(), 0), "Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->depth, 1);
    EXPECT_STREQ(board->parentText, "Status");
    // The limit is 2^57 - 1, so it needs the 64-bit member.
    EXPECT_EQ(child(board, "FPGA DNA")->u.u64.maximum, 144115188075855871ull);
}

TEST_F(Registry, NativeSubtreeCopiesTheDesignsCategoriesAndNodes) {
    ::setenv("QORO_ENABLE_DPXA", "on", 1);
    AppletSession session(probe());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    ASSERT_STREQ(root->text, "Direct WEV Access");
    // The parts of the design name, split at the underscores, become nested categories, so
    // Device1_Process0_Probe_Mode is found under Device1, Process0, Probe.
    const ParameterInfoNode* process0 = child(child(root, "Device1"), "Process0");
    ASSERT_NE(process0, nullptr);
    const ParameterInfoNode* probeCategory = child(process0, "Probe");
    ASSERT_NE(probeCategory, nullptr);
    // In the order of the DPXA names, not of the design.
    std::vector<std::string> names;
    for (int32_t i = 0; i < probeCategory->u.category.childCount; ++i)
        names.emplace_back(probeCategory->u.category.children[i]->name);
    // Four nodes for seven listed names: Dna, Label and Status have a name in the parameter list
    // but no node in this category.
    EXPECT_EQ(names, (std::vector<std::string>{"DPXA_Device1_Process0_Probe_Mode",
                                               "DPXA_Device1_Process0_Probe_Offset",
                                               "DPXA_Device1_Process0_Probe_Scale",
                                               "DPXA_Device1_Process0_Probe_Width"}));
    const ParameterInfoNode* mode = probeCategory->u.category.children[0];
    EXPECT_EQ(mode->type, PARAMETER_INFO_ENUMERATION);
    // The node's id is the runtime's id for the design name, without the DPXA_ prefix, plus
    // 2000000.
    EXPECT_EQ(mode->id, runtime.nativeId("Device1_Process0_Probe_Mode") + 2000000);
    ASSERT_EQ(mode->u.enumeration.entryCount, 2);
    EXPECT_STREQ(mode->u.enumeration.entryNames[1], "MODE_ON");
    const ParameterInfoNode* offset = probeCategory->u.category.children[1];
    EXPECT_EQ(offset->type, PARAMETER_INFO_INT32);
    EXPECT_EQ(offset->u.i32.minimum, -100);
    const ParameterInfoNode* width = probeCategory->u.category.children[3];
    EXPECT_EQ(width->u.u32.maximum, 4096u);
    // Table is absent as a child of Process0, so the lookup returns null.
    EXPECT_EQ(child(process0, "Table"), nullptr) << "arrays have no copy";
    EXPECT_NE(child(child(root, "Device1"), "Process1"), nullptr);
}
