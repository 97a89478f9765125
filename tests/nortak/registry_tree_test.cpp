// Nortak's registry, events, description tree and GenICam description,
// read through its exports.
#include <libxml/parser.h>

#include "nortak/catalogue_table.h"
#include "nortak/registry_table.h"
#include "nortak_fixture.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

using namespace qoro::nortak;

class NortakRegistry : public NortakParameters {
protected:
    void TearDown() override {
        NortakParameters::TearDown();
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
    }
    int32_t count() { return (*session)->Fg_getNrOfParameter(handle()); }
    const char* nameAt(int32_t index) { return (*session)->Fg_getParameterName(handle(), index); }
    uint64_t mask(const char* name) { return (*session)->Fg_getEventMask(handle(), name); }
    const char* eventName(uint64_t m) { return (*session)->Fg_getEventName(handle(), m); }
    void restart() {
        session.reset();
        runtime.reset();
        session = std::make_unique<AppletSession>(nortakLibrary());
        ASSERT_TRUE(session->started()) << session->startError();
    }
};

TEST_F(NortakRegistry, OverflowAndTestEventsArePublishedUnderTheirAliases) {
    EXPECT_EQ(mask("Device1_Process0_Camera_Overflow_Overflow"), 4u);
    EXPECT_EQ(mask("FG_EVENT_OVERFLOW"), 4u);
    EXPECT_STREQ(eventName(4), "FG_EVENT_OVERFLOW");
    EXPECT_EQ(mask("Device0_Process1_Event_Event_Event0"), 16u);
    EXPECT_EQ(mask("FG_EVENT_TEST"), 16u);
    EXPECT_STREQ(eventName(16), "FG_EVENT_TEST");
    EXPECT_EQ(mask("Device1_Process0_Acquisition_Debug"), 0u) << "kind 0 is not published";
    EXPECT_EQ(mask("FG_OVERFLOW_CAM0"), 0u);
}

TEST_F(NortakRegistry, TestEventOfAnotherKindKeepsOnlyItsAlias) {
    session.reset();
    ExternalDesign design(replaceLine(nortakDesignText(), "event|4|Device0_Process1_Event_Event_Event0|1",
                                      "event|4|Device0_Process1_Event_Event_Event0|0"));
    restart();
    EXPECT_EQ(mask("FG_EVENT_TEST"), 16u);
    EXPECT_STREQ(eventName(16), "FG_EVENT_TEST");
    EXPECT_EQ(mask("Device0_Process1_Event_Event_Event0"), 0u);
    EXPECT_EQ(mask("FG_EVENT_OVERFLOW"), 4u);
    session.reset();
}

TEST_F(NortakRegistry, OnlyTheFirst64EventsCount) {
    session.reset();
    std::string text = nortakDesignText();
    const auto first = text.find("event|0|");
    const auto end = text.find("end\n", first);
    std::string events;
    for (int i = 0; i < 70; ++i) {
        std::string name = "Device1_Process0_Filler_" + std::to_string(i);
        if (i == 63) name = "Device0_Process1_Event_Event_Event0";
        if (i == 66) name = "Device1_Process0_Camera_Overflow_Overflow";
        events += "event|" + std::to_string(i) + "|" + name + "|1\n";
    }
    text.replace(first, end - first, events);
    ExternalDesign design(text);
    restart();
    EXPECT_EQ(mask("FG_EVENT_TEST"), uint64_t{1} << 63);
    EXPECT_STREQ(eventName(uint64_t{1} << 63), "FG_EVENT_TEST");
    EXPECT_EQ(mask("Device1_Process0_Filler_62"), uint64_t{1} << 62);
    EXPECT_EQ(mask("Device1_Process0_Filler_64"), 0u);
    EXPECT_EQ(mask("FG_EVENT_OVERFLOW"), 0u) << "the overflow event lies past index 63";
    session.reset();
}

TEST_F(NortakRegistry, TreeHoldsElevenRootsAndItsNodesAsBuilt) {
    const ParameterInfoNode* root = (*session)->Fg_getParameterInfo(handle(), 0);
    std::vector<std::string> roots;
    int nodes = 0;
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) {
        roots.insert(roots.begin(), r->text);
        for (int32_t i = 0; i < r->u.category.childCount; ++i) {
            const ParameterInfoNode* n = r->u.category.children[i];
            EXPECT_NE(n->type, PARAMETER_INFO_CATEGORY) << n->text;
            EXPECT_EQ(n->attribute, 1) << n->name;
            ++nodes;
        }
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"Test Mode", "Image Dimension", "DMA Performance", "Camera",
                                               "Buffer", "Output Format", "RAM Test", "GPIO", "User LED",
                                               "Events", "Miscellaneous"}));
    EXPECT_EQ(nodes, 54);

    const ParameterInfoNode* rate = node(FG_DMA_PERFORMANCE_FRAMERATE);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->type, PARAMETER_INFO_DOUBLE);
    EXPECT_EQ(rate->u.dbl.minimum, 0.931323);
    EXPECT_EQ(rate->u.dbl.maximum, 125000000.0);
    EXPECT_EQ(rate->u.dbl.increment, 8e-09);
    EXPECT_STREQ(rate->unit, "fps");
    EXPECT_EQ(rate->access, 7);
    const ParameterInfoNode* format = node(qoro::FG_FORMAT);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->access, 7);
    ASSERT_EQ(format->u.enumeration.entryCount, 1);
    EXPECT_STREQ(format->u.enumeration.entryTexts[0], "Gray 8bit");
    const ParameterInfoNode* select = node(FG_OUTPUT_SELECT);
    ASSERT_NE(select, nullptr);
    std::vector<int32_t> values(select->u.enumeration.entryValues,
                                select->u.enumeration.entryValues + select->u.enumeration.entryCount);
    EXPECT_EQ(values, (std::vector<int32_t>{257, 258, 0, 256, 16, 272, 32, 288, 48, 304}));
    const ParameterInfoNode* width = node(qoro::FG_WIDTH);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->u.u32.increment, 32u);
    EXPECT_EQ(width->access, 3);
    EXPECT_STREQ(node(FG_ERROR_OCCURRED)->text, "Erorr Occured");
    EXPECT_STREQ(node(FG_ERROR_COUNT_RAM1)->text, "Errors Count RAM 1");
    EXPECT_STREQ(node(qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT)->text, "FGPA Vcc Int");
    EXPECT_EQ(node(qoro::FG_SYSTEMMONITOR_FPGA_DNA)->u.u64.maximum, (uint64_t{1} << 57) - 1);
    EXPECT_EQ(node(qoro::FG_NR_OF_DMAS), nullptr);

    // Sets leave the nodes as they are.
    ASSERT_EQ(setInt(qoro::FG_WIDTH, 4096), 0);
    ASSERT_EQ(setInt(FG_OUTPUT_SELECT, 258), 0);
    EXPECT_EQ(node(qoro::FG_WIDTH)->u.u32.maximum, 16384u);
    EXPECT_EQ(node(qoro::FG_HEIGHT)->u.u32.maximum, 65536u);
    EXPECT_EQ(node(qoro::FG_WIDTH)->access, 3);
}

TEST_F(NortakRegistry, GenICamDescriptionIsWellFormed) {
    uint64_t size = 0;
    ASSERT_EQ((*session)->Fg_getParameterInfoXML(handle(), 0, nullptr, &size), 0);
    std::vector<char> text(size);
    ASSERT_EQ((*session)->Fg_getParameterInfoXML(handle(), 0, text.data(), &size), 0);
    const std::string document(text.data());
    xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), "nortak.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "not well-formed";
    xmlFreeDoc(doc);
    EXPECT_NE(document.find("ModelName=\"Nortak\""), std::string::npos);
    EXPECT_NE(document.find("<pFeature>FG_OUTPUT_SELECT</pFeature>"), std::string::npos);
    EXPECT_NE(document.find("<pFeature>FG_DMA_PERFORMANCE_FRAMERATE</pFeature>"), std::string::npos);
}

} // namespace
} // namespace qoro::test
