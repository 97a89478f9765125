// The registry every applet shows through its exports: its standard
// parameters by index, name and id, and the design's registers ("DRA_") and
// natives ("DPXA_") widening the registry and the description tree when the
// environment switches them on, each alone and both together; the
// design's events under their aliases, also of variant designs; and the
// GenICam description.
#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "applet_suite.h"
#include "external_design.h"

namespace qoro::test {
namespace {

// Starts sessions on an applet and compares what its exports answer with the expectations in
// GetParam(). The parameter index is one continuous range: standard parameters first, then
// registers, then natives, each group present only when switched on. The environment variables are
// set before the session that should see them is constructed, and each session ends before the
// next setting. The event tests look up names and masks in both directions, and the last test
// parses the XML description and searches its text for features.
TEST_P(AppletRegistry, StandardParametersByIndexNameAndId) {
    const RegistryCase& c = GetParam();
    AppletSession session(library());
    ASSERT_TRUE(session.started());
    FgApplet** h = session.handle();
    ASSERT_EQ(session->Fg_getNrOfParameter(h), c.standard);
    // The walk below counts its index along the description, so both sizes must agree for it to
    // cover every standard index.
    ASSERT_EQ(c.applet.description->parameters.size(), static_cast<std::size_t>(c.standard));
    int32_t index = 0;
    for (const StandardParameter& p : c.applet.description->parameters) {
        EXPECT_STREQ(session->Fg_getParameterName(h, index), p.name);
        EXPECT_EQ(session->Fg_getParameterId(h, index), p.id) << p.name;
        EXPECT_EQ(session->Fg_getParameterIdByName(h, p.name), p.id) << p.name;
        ++index;
    }
    // The loop above compares the exports with the applet's own description, so a mistake in that
    // table would appear on both sides. The names and ids listed in the case are a second source.
    for (const NameAt& n : c.namesAt) EXPECT_STREQ(session->Fg_getParameterName(h, n.index), n.name) << n.index;
    EXPECT_EQ(session->Fg_getParameterName(h, c.standard), nullptr);
    for (const IdOfName& n : c.idsByName) EXPECT_EQ(session->Fg_getParameterIdByName(h, n.name), n.id) << n.name;
}

TEST_P(AppletRegistry, RegistersAndNativesWidenTheRegistryAndTheTree) {
    const RegistryCase& c = GetParam();
    const Widening& w = c.widening;
    // Shared by the first two sessions: adding natives must not move the registers, which start at
    // index c.standard both times.
    const auto registersNamed = [&](AppletSession& session) {
        FgApplet** h = session.handle();
        EXPECT_STREQ(session->Fg_getParameterName(h, c.standard), w.firstRegister);
        EXPECT_EQ(session->Fg_getParameterId(h, c.standard), w.firstRegisterId);
        for (const IdOfName& n : w.registerIds) EXPECT_EQ(session->Fg_getParameterIdByName(h, n.name), n.id) << n.name;
    };

    // The registers alone follow the standard parameters.
    ::setenv("QORO_ENABLE_DRA", w.registersOn, 1);
    {
        // The block destroys this session before the runtime is reset and the next variable is
        // set.
        AppletSession session(library());
        ASSERT_TRUE(session.started());
        EXPECT_EQ(session->Fg_getNrOfParameter(session.handle()), c.standard + w.registers);
        registersNamed(session);
        EXPECT_EQ(session->Fg_getParameterName(session.handle(), c.standard + w.registers), nullptr);
    }

    // The natives follow the registers.
    runtime.reset();
    ::setenv("QORO_ENABLE_DPXA", w.nativesOn, 1);
    {
        // QORO_ENABLE_DRA is still set from the first step, so this session shows both groups.
        AppletSession session(library());
        ASSERT_TRUE(session.started());
        FgApplet** h = session.handle();
        // With 100 standard parameters, 20 registers and 50 natives, say, registers take indices
        // 100 to 119 and natives 120 to 169, and index 170 answers null.
        const int32_t total = c.standard + w.registers + w.natives;
        EXPECT_EQ(session->Fg_getNrOfParameter(h), total);
        registersNamed(session);
        const int32_t firstNative = c.standard + w.registers;
        const char* native = session->Fg_getParameterName(h, firstNative);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(std::strncmp(native, "DPXA_", 5), 0) << native;
        // A case without a firstNative checks the prefix alone.
        if (w.firstNative) {
            EXPECT_STREQ(native, w.firstNative) << "ascending byte order";
        }
        // A native is listed by name, but both id look-ups refuse it; its id is found only on its
        // node in the tree, below.
        EXPECT_EQ(session->Fg_getParameterId(h, firstNative), FG_INVALID_ARGUMENT);
        EXPECT_EQ(session->Fg_getParameterIdByName(h, native), FG_INVALID_ARGUMENT);
        EXPECT_EQ(session->Fg_getParameterName(h, total), nullptr);

        const ParameterInfoNode* root = session->Fg_getParameterInfo(h, 0);
        ASSERT_STREQ(root->text, "Direct WEV Access");
        // The natives' root is the head of the list and the registers' root hangs behind it.
        const ParameterInfoNode* registers = root->olderRoot;
        ASSERT_STREQ(registers->text, "Direct Register Access");
        ASSERT_EQ(registers->u.category.childCount, w.registers);
        for (const RegisterNode& r : w.registerNodes) {
            const ParameterInfoNode* node = registers->u.category.children[r.child];
            // A row without a text leaves the node's text, type and maximum unchecked; a negative
            // access likewise skips the access check.
            if (r.text) {
                EXPECT_STREQ(node->text, r.text);
                EXPECT_EQ(node->type, r.type) << r.text;
                // The node's type decides which member of u holds the maximum, so it selects the
                // one to read.
                EXPECT_EQ(node->type == PARAMETER_INFO_UINT64 ? node->u.u64.maximum : node->u.u32.maximum, r.maximum)
                    << r.text;
            }
            if (r.access >= 0) {
                EXPECT_EQ(node->access, r.access) << node->text;
            }
        }
        for (const NativeNode& n : w.nativeNodes) {
            // A native's node id is its runtime id plus 2000000: runtime id 1234 would be looked
            // up as 2001234.
            const ParameterInfoNode* node = findParameterNode(root, runtime.nativeId(n.design) + 2000000);
            // A native marked as not shown must have no node, so null is the right answer there
            // and the name check is skipped.
            ASSERT_EQ(node != nullptr, n.shown) << n.design << (n.shown ? "" : ": arrays are not exposed");
            if (node) {
                EXPECT_EQ(std::string(node->name), std::string("DPXA_") + n.design);
            }
        }
    }

    // The natives alone follow the standard parameters.
    runtime.reset();
    ::unsetenv("QORO_ENABLE_DRA");
    {
        AppletSession session(library());
        ASSERT_TRUE(session.started());
        // Without registers the natives move up to start at c.standard, and the count drops by
        // w.registers.
        EXPECT_EQ(session->Fg_getNrOfParameter(session.handle()), c.standard + w.natives);
    }
}

// Checks name to mask and mask to name from separate lists, since with aliases several names can
// share a mask while a mask answers with a single name.
void expectEvents(AppletSession& session, const std::vector<EventMask>& masks, const std::vector<EventName>& names) {
    FgApplet** h = session.handle();
    for (const EventMask& e : masks) EXPECT_EQ(session->Fg_getEventMask(h, e.name), e.mask) << e.name;
    for (const EventName& e : names) EXPECT_STREQ(session->Fg_getEventName(h, e.mask), e.name) << e.mask;
}

TEST_P(AppletEvents, PublishedUnderTheirNamesAndAliases) {
    AppletSession session(library());
    ASSERT_TRUE(session.started());
    expectEvents(session, GetParam().eventMasks, GetParam().eventNames);
}

// Only the applets with variant designs of their events join this suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AppletEventDesign);

TEST_P(AppletEventDesign, PublishesItsEventsUnderTheirNamesAndAliases) {
    // Declared before the session so that the design is in place when the applet starts and, by
    // reverse destruction, outlives the session.
    ExternalHap design(GetParam().hapName, GetParam().design());
    AppletSession session(GetParam().library());
    ASSERT_TRUE(session.started()) << session.startError();
    expectEvents(session, GetParam().eventMasks, GetParam().eventNames);
}

TEST_P(AppletGenICam, DescriptionIsWellFormedAndListsTheFeatures) {
    AppletSession session(library());
    ASSERT_TRUE(session.started());
    uint64_t size = 0;
    // The first call passes no buffer and only asks for the size; the second fills a buffer of
    // that size.
    ASSERT_EQ(session->Fg_getParameterInfoXML(session.handle(), 0, nullptr, &size), 0);
    std::vector<char> text(size);
    ASSERT_EQ(session->Fg_getParameterInfoXML(session.handle(), 0, text.data(), &size), 0);
    // The string ends at the text's terminating null, which keeps the terminator out of the length
    // given to the parser.
    const std::string document(text.data());
    xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), "applet.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The parser returns null for malformed text. The test still goes on, as xmlFreeDoc accepts
    // null and the later checks search the string.
    EXPECT_NE(doc, nullptr) << "not well-formed";
    xmlFreeDoc(doc);
    for (const CatalogueRow& row : GetParam().applet.description->catalogue) {
        if (!row.name) continue;
        // The builder has no feature for 64-bit integers or arrays.
        const bool written = row.type == PARAMETER_INFO_UINT32 || row.type == PARAMETER_INFO_DOUBLE ||
                             row.type == PARAMETER_INFO_ENUMERATION || row.type == PARAMETER_INFO_STRING;
        // The closing tag makes the match exact: a feature Width is not found inside WidthMax.
        const std::string feature = std::string("<pFeature>") + row.name + "</pFeature>";
        // Works both ways: a row of an unwritten type must be absent from the document.
        EXPECT_EQ(document.find(feature) != std::string::npos, written) << row.name;
    }
    for (const char* name : GetParam().features)
        EXPECT_NE(document.find(std::string("<pFeature>") + name + "</pFeature>"), std::string::npos) << name;
    EXPECT_NE(document.find(std::string("ModelName=\"") + GetParam().applet.name() + "\""), std::string::npos);
}

} // namespace
} // namespace qoro::test
