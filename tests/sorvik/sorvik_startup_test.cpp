// Sorvik started on the simulated board, seen through its exports and the
// runtime's journal: what sets its registry, native ids, description tree
// and Info apart from the colour applet's, and both applets side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "node_lookup.h"
#include "applet_library.h"
#include "compiled_tables.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "sim/board_control.h"
#include "sim/hostrt5_control.h"
#include "sorvik/info_constants.h"
#include "sorvik/native_parameters.h"

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;
using qoro::test::fakeBoard;
using qoro::test::findParameterNode;
using qoro::FG_INVALID_ARGUMENT;
using qoro::FG_PARAMETER_READ_ONLY;

namespace {

// The count of Sorvik's standard parameters, as its tables state it.
const qoro::Table<qoro::StandardParameter>& kStandardParameters = qoro::test::sorvikTables().description->parameters;
// Has to stand after kStandardParameters: objects at namespace scope in one source file are
// initialised from top to bottom, and this one reads through that reference. The cast gives it the
// type the exports use for counts and indices.
const int32_t kParameters = static_cast<int32_t>(kStandardParameters.size());

// Built on the first call and kept until the process ends, so all tests here use one loaded
// library while each starts its own session.
const AppletLibrary& sorvik() {
    static AppletLibrary library(QORO_SORVIK_APPLET);
    return library;
}

// Built only when a test compares the two applets; the others never touch it.
const AppletLibrary& ambrel() {
    static AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

// Resets the runtime on both sides of a test, because injected failures and the journal belong to
// the runtime and not to a session. The environment variable is removed here and not in the test
// that sets it, so it goes away even when an ASSERT ends that test early.
class Sorvik : public ::testing::Test {
protected:
    void SetUp() override { runtime.reset(); }
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        // Sessions are local to the test bodies, so they are already destroyed when this reset
        // runs.
        runtime.reset();
    }
    qoro::sim::RuntimeControl runtime;
};

// Follows the olderRoot links from the given root and compares exact texts. Only roots are
// searched, not their children; the result is null when none matches.
const ParameterInfoNode* findRoot(const ParameterInfoNode* root, const char* text) {
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot)
        if (std::strcmp(r->text, text) == 0) return r;
    return nullptr;
}

// The node has to be a category, since the child count and the children are read from that member
// of the union. The texts come back in child order.
std::vector<std::string> childTexts(const ParameterInfoNode* category) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < category->u.category.childCount; ++i)
        texts.emplace_back(category->u.category.children[i]->text);
    return texts;
}

// One buffer carries the parameter's name in and its description out. A failed query becomes a
// text such as "error -2070", which keeps it apart from a known name with an empty description,
// for which the result is "".
std::string describe(AppletSession& session, const char* name) {
    char buffer[1024] = {};
    // Copying one byte less than the zeroed buffer holds keeps the final terminator.
    std::strncpy(buffer, name, sizeof buffer - 1);
    const int32_t result = session->Fg_getParameterWithType(session.handle(), qoro::kDescriptionQueryId, buffer, 0,
                                                            FG_VALUE_TYPE_STRING);
    return result == 0 ? std::string(buffer) : "error " + std::to_string(result);
}

// The ids and names only the colour applet has.
constexpr int32_t kColourOnlyIds[] = {13000, 13010, 13020, 13030, 300009, 300010, 300011};
// Not paired with the ids above by position: FG_BAYERINIT is first here, while its id 13020 is
// third there.
constexpr const char* kColourOnlyNames[] = {"FG_BAYERINIT", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_GREEN",
                                            "FG_SCALINGFACTOR_BLUE", "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN",
                                            "FG_LUT_VALUE_BLUE"};

} // namespace

// The loop holds the exports against the compiled table, row by row. The five literal rows then
// pin index, name and id independently of that table, so a shift in the table itself is noticed as
// well.
TEST_F(Sorvik, RegistryHoldsTheGrayParametersAtTheirIndices) {
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    ASSERT_EQ(session->Fg_getNrOfParameter(h), kParameters);
    int32_t index = 0;
    for (const qoro::StandardParameter& p : kStandardParameters) {
        EXPECT_STREQ(session->Fg_getParameterName(h, index), p.name);
        EXPECT_EQ(session->Fg_getParameterId(h, index), p.id) << p.name;
        ++index;
    }
    const struct {
        int32_t index;
        const char* name;
        int32_t id;
    } own[] = {
        {49, "FG_NOISEFILTER", 110016},
        {54, "FG_LUT_VALUE", 300001},
        {62, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", 300104},
        {67, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 300105},
        {125, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249},
    };
    // Goes from index to name and from name to id, so both directions of look-up are covered.
    for (const auto& o : own) {
        EXPECT_STREQ(session->Fg_getParameterName(h, o.index), o.name);
        EXPECT_EQ(session->Fg_getParameterIdByName(h, o.name), o.id);
    }
    // With indices starting at 0, the count itself is the first index past the end: no name, and
    // an error in place of an id.
    EXPECT_EQ(session->Fg_getParameterName(h, kParameters), nullptr);
    EXPECT_EQ(session->Fg_getParameterId(h, kParameters), FG_INVALID_ARGUMENT);
    // A colour name has to be unknown, not merely without a value.
    for (const char* name : kColourOnlyNames)
        EXPECT_EQ(session->Fg_getParameterIdByName(h, name), FG_INVALID_ARGUMENT) << name;
}

TEST_F(Sorvik, RegisterNamesFollowTheStandardOnes) {
    ::setenv("QORO_ENABLE_DRA", "1", 1);
    // The variable is set before the session starts, because the register names are added during
    // start-up.
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    // The five extra names come after the standard ones, so no standard index moves. The first
    // stands at index kParameters, which has no name in an ordinary start.
    EXPECT_EQ(session->Fg_getNrOfParameter(session.handle()), kParameters + 5);
    EXPECT_STREQ(session->Fg_getParameterName(session.handle(), kParameters), "DRA_Device1_Process0_Control_Reset");
}

// Three kinds of answer are told apart: a description, an empty description for a name that is
// known, and an error for a name that only the colour applet has.
TEST_F(Sorvik, DescriptionQueryKnowsOnlyItsOwnNames) {
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    EXPECT_EQ(describe(session, "FG_NOISEFILTER"), "Enable or disable the noise filter.");
    EXPECT_EQ(describe(session, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"),
              "Threshold for auto dead pixel interpolation.");
    // A known parameter without a description: the query succeeds and leaves an empty text.
    EXPECT_EQ(describe(session, "FG_NR_OF_DMAS"), "");
    EXPECT_EQ(describe(session, "FG_BAYERINIT"), "error -2070");
    int32_t value = 0;
    // The query id can be read but not set, whatever value is passed.
    EXPECT_EQ(session.setInt(qoro::kDescriptionQueryId, value), FG_PARAMETER_READ_ONLY);
}

TEST_F(Sorvik, ColourOnlyIdsAnswer2070AndHaveNoNode) {
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    // The tree is fetched once and searched for each id below.
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    for (int32_t id : kColourOnlyIds) {
        int32_t value = 0;
        // The value 1 does not matter: the id itself is refused, for writing and for reading
        // alike.
        EXPECT_EQ(session.setInt(id, 1), FG_INVALID_ARGUMENT) << id;
        EXPECT_EQ(session.getInt(id, value), FG_INVALID_ARGUMENT) << id;
        EXPECT_EQ(findParameterNode(root, id), nullptr) << id;
    }
    // The same search has to find the gray ids, which shows that the null results above come from
    // missing nodes and not from the search.
    for (int32_t id : {300001, 300104, 300105, 110016}) EXPECT_NE(findParameterNode(root, id), nullptr) << id;
}

// The look-ups' count and order are the start-up suite's
// (tests/support/startup_suite.cpp); here the gray natives Sorvik has in
// place of the colour ones.
TEST_F(Sorvik, StartUpLooksUpTheGrayNativesAndNoColourOnes) {
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    std::vector<std::string> looked;
    // SetUp() reset the runtime just before the session started, so the journal begins with this
    // start-up. Other calls are in it too, hence the filter on the function name.
    for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
        const SimJournalEntry* e = runtime.journalEntry(i);
        if (std::strcmp(e->function, "Fg_getParameterIdByName") == 0) looked.emplace_back(e->text);
    }
    // Has to hold before the subscripts below, which reach up to 67.
    ASSERT_EQ(looked.size(), qoro::sorvik::kNativeCount);
    EXPECT_EQ(looked[6], "Device1_Process0_LookupTable_LookupTable_LUTcontent");
    // The space and the 0 at the end are part of the name that is looked up.
    EXPECT_EQ(looked[7], "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
    EXPECT_EQ(looked[64], "Device1_Process0_NoiseFilter_Select_Value");
    EXPECT_EQ(looked[67], "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value");
    // Goes over every name, so a colour native at any position fails, not only one at the
    // positions checked above.
    for (const std::string& name : looked) {
        EXPECT_EQ(name.find("Bayer"), std::string::npos) << name;
        EXPECT_EQ(name.find("_R_LUT"), std::string::npos) << name;
    }
}

TEST_F(Sorvik, DescriptionTreeHasTheGrayRoots) {
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    const ParameterInfoNode* root = session->Fg_getParameterInfo(session.handle(), 0);
    std::vector<std::string> roots;
    // The links lead from the newest root to the oldest. Inserting each text at the front turns
    // that round, so the list reads from the oldest root to the newest.
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) roots.insert(roots.begin(), r->text);
    EXPECT_EQ(roots, (std::vector<std::string>{"Camera Link", "ROI", "Trigger", "Overflow", "Image Selector",
                                               "Shading Correction", "Noise Filter", "Lookup Table", "Processing",
                                               "Output Format", "Camera Simulator", "Miscellaneous"}));
    const ParameterInfoNode* shading = findRoot(root, "Shading Correction");
    ASSERT_NE(shading, nullptr);
    // Texts are compared exactly, and some end in a space, as "Dead Pixel Interpolation " does;
    // trimming one would fail here.
    EXPECT_EQ(childTexts(shading),
              (std::vector<std::string>{"Auto Shading Correction", "Enable", "Dead Pixel Interpolation "}));
    // Child 0 is "Auto Shading Correction", the first text of the list just compared.
    EXPECT_EQ(childTexts(shading->u.category.children[0]),
              (std::vector<std::string>{"Black Image", "Gray Image", "Gain Correction Mode ",
                                        "Gain Normalization Value", "Dead Pixel Interpolation Threshold",
                                        "Apply Settings "}));
    const ParameterInfoNode* lut = findRoot(root, "Lookup Table");
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(childTexts(lut),
              (std::vector<std::string>{"Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));

    const ParameterInfoNode* height = findParameterNode(root, qoro::FG_HEIGHT);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->u.u32.maximum, 65534u);
    const ParameterInfoNode* format = findParameterNode(root, qoro::FG_FORMAT);
    ASSERT_NE(format, nullptr);
    // Asserted first because entry 0 is read next. Texts, values and names are three parallel
    // arrays, so one index describes one entry.
    ASSERT_EQ(format->u.enumeration.entryCount, 1);
    EXPECT_STREQ(format->u.enumeration.entryTexts[0], "Gray 8bit");
    EXPECT_EQ(format->u.enumeration.entryValues[0], 3);
    EXPECT_STREQ(format->u.enumeration.entryNames[0], "FG_GRAY");
    for (int32_t id : {qoro::FG_NOISEFILTER, qoro::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE}) {
        const ParameterInfoNode* onOff = findParameterNode(root, id);
        ASSERT_NE(onOff, nullptr) << id;
        ASSERT_EQ(onOff->u.enumeration.entryCount, 2);
        // The order of the entries is part of the check: On with value 1 stands before Off with
        // value 0, so they are not sorted by value.
        EXPECT_STREQ(onOff->u.enumeration.entryTexts[0], "On");
        EXPECT_EQ(onOff->u.enumeration.entryValues[0], 1);
        EXPECT_STREQ(onOff->u.enumeration.entryTexts[1], "Off");
        EXPECT_EQ(onOff->u.enumeration.entryValues[1], 0);
    }
    const ParameterInfoNode* threshold = findParameterNode(root, qoro::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD);
    ASSERT_NE(threshold, nullptr);
    // The type says which member of the union is in use, so the maximum below means something only
    // for this one.
    EXPECT_EQ(threshold->type, PARAMETER_INFO_UINT32);
    EXPECT_EQ(threshold->u.u32.maximum, 255u);
}

// Start-up has to succeed although no native can be written: a failed write is neither returned as
// a start error nor allowed to stop the session. The format still reads 3.
TEST_F(Sorvik, StartsWithEveryWriteFailing) {
    for (const char* name : qoro::sorvik::kNativeNames) runtime.failNativeWrite(name, -77);
    // The time-out is written by id and not by a native name, so the loop above does not reach it.
    runtime.failIdWrite(qoro::FG_TIMEOUT, -77);
    AppletSession session(sorvik());
    ASSERT_TRUE(session.started());
    EXPECT_EQ(session.startError(), 0);
    int32_t format = 0;
    EXPECT_EQ(session.getInt(qoro::FG_FORMAT, format), 0);
    EXPECT_EQ(format, 3);
}

// Both sessions stay open, on different boards, while each is asked the same questions. State
// shared by the two libraries would show as one applet answering with the other's count, names or
// values.
TEST_F(Sorvik, BothAppletsInOneProcessAnswerFromTheirOwnTables) {
    AppletSession colour(ambrel(), fakeBoard(1));
    ASSERT_TRUE(colour.started());
    AppletSession gray(sorvik(), fakeBoard(2));
    ASSERT_TRUE(gray.started());
    EXPECT_EQ(colour->Fg_getNrOfParameter(colour.handle()),
              static_cast<int32_t>(qoro::test::ambrelTables().description->parameters.size()));
    EXPECT_EQ(gray->Fg_getNrOfParameter(gray.handle()), kParameters);
    // Each name is known to one applet and refused by the other, so the look-ups are checked in
    // both directions.
    EXPECT_EQ(colour->Fg_getParameterIdByName(colour.handle(), "FG_BAYERINIT"), 13020);
    EXPECT_EQ(gray->Fg_getParameterIdByName(gray.handle(), "FG_BAYERINIT"), FG_INVALID_ARGUMENT);
    EXPECT_EQ(gray->Fg_getParameterIdByName(gray.handle(), "FG_NOISEFILTER"), 110016);
    EXPECT_EQ(colour->Fg_getParameterIdByName(colour.handle(), "FG_NOISEFILTER"), FG_INVALID_ARGUMENT);

    char hap[64] = {};
    ASSERT_EQ(gray->Fg_getParameterWithType(gray.handle(), qoro::FG_HAP_FILE, hap, 0, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(hap, "Sorvik.hap");
    // Reuses the buffer, which is fine because the first name has already been compared.
    ASSERT_EQ(colour->Fg_getParameterWithType(colour.handle(), qoro::FG_HAP_FILE, hap, 0, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(hap, "Ambrel.hap");
    int32_t format = 0;
    EXPECT_EQ(gray.getInt(qoro::FG_FORMAT, format), 0);
    EXPECT_EQ(format, 3);
    EXPECT_EQ(colour.getInt(qoro::FG_FORMAT, format), 0);
    EXPECT_EQ(format, 2);

    void* data = nullptr;
    // Info is called on the library and takes no session handle.
    ASSERT_EQ(sorvik()->Info(0x1050, 0, 0, nullptr, &data), 0);
    EXPECT_STREQ(static_cast<const char*>(data), "Sorvik");
    ASSERT_EQ(ambrel()->Info(0x1050, 0, 0, nullptr, &data), 0);
    EXPECT_STREQ(static_cast<const char*>(data), "Ambrel");
}

// Uses no fixture, since no session is started. Depending on the query, the answer is the return
// value itself, or 0 with a pointer to a text stored through the last argument.
TEST(SorvikInfo, GrayConstantsAndSymbols) {
    const auto info = sorvik()->Info;
    EXPECT_EQ(info(0x1260, 0, 0, nullptr, nullptr), 2);
    // Index 0 has an answer and index 1 is already past the last one.
    EXPECT_EQ(info(0x1260, 1, 0, nullptr, nullptr), FG_INVALID_ARGUMENT);
    EXPECT_EQ(info(0x415, 0, 0, nullptr, nullptr), 1);
    struct Text {
        int32_t query;
        const char* expected;
    };
    const Text texts[] = {
        {0x1000, "Corvane with 8 bit image processing, shading correction, median noise filter, dead pixel "
                 "interpolation and lookup table for one Camera Link FULL configuration grayscale area scan camera."},
        {0x1010, "Corvanes:Area"},
        {0x1020, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full"},
        {0x1050, "Sorvik"},
        {0x1060, "3.0.1.3"},
        {0x1070, "3.0.1.3.20170807.033703"},
    };
    for (const Text& t : texts) {
        // Cleared for each query, so a pointer left by the previous one cannot pass the null
        // check.
        void* data = nullptr;
        EXPECT_EQ(info(t.query, 0, 0, nullptr, &data), 0);
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(static_cast<const char*>(data), t.expected) << std::hex << t.query;
    }
    // Here the fourth argument carries a symbol's name in and the return value is the symbol's
    // value. The cast is needed because the parameter is not const.
    EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>("FG_GRAY"), nullptr), 3);
    EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>("FG_ON"), nullptr), 1);
    EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>("NOT_INPUT_BYPASS"), nullptr), 11);
    for (const char* colour : {"FG_COL24", "RedFollowedByGreen", "GreenFollowedByBlue"})
        EXPECT_EQ(info(0x1100, 0, 0, const_cast<char*>(colour), nullptr), FG_INVALID_ARGUMENT) << colour;
    // Counts the constants compiled into the test, not an answer of the loaded library.
    EXPECT_EQ(qoro::sorvik::kInfo.symbols.size(), 71u);
}

TEST(SorvikInfo, GuidsAreItsOwnAndStandInTheImage) {
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(sorvik()->Info(0x413, 0, 0, nullptr, &first), 0);
    ASSERT_EQ(sorvik()->Info(0x414, 0, 0, nullptr, &second), 0);
    // Copied into strings, so the later comparisons do not depend on the pointers Info handed out.
    const std::string guids[] = {static_cast<const char*>(first), static_cast<const char*>(second)};
    EXPECT_NE(guids[0], guids[1]);
    for (int32_t query : {0x413, 0x414}) {
        void* colour = nullptr;
        ASSERT_EQ(ambrel()->Info(query, 0, 0, nullptr, &colour), 0);
        // Both of Sorvik's ids are compared with each of the colour applet's, crosswise too.
        for (const std::string& g : guids) EXPECT_NE(g, static_cast<const char*>(colour));
    }
    uint64_t size = 0;
    void* image = nullptr;
    ASSERT_EQ(sorvik()->Info(0x412, 0, 0, &size, &image), 0);
    ASSERT_EQ(size, 7229674u);
    // Built with an explicit length, so the searches cover the whole image even if it contains
    // zero bytes.
    const std::string text(static_cast<const char*>(image), size);
    // The "guid|" prefix ties the match to the image's own record and not to a chance occurrence
    // of the id.
    for (const std::string& g : guids) EXPECT_NE(text.find("guid|" + g), std::string::npos) << g;
    EXPECT_NE(text.find("design|Sorvik"), std::string::npos);
}

