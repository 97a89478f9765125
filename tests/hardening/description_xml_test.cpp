// The GenICam description of every applet, plain and with the design's
// registers and native parameters listed ("DRA_" and "DPXA_"), held to
// what the GenApi 1.0 schema demands that can be checked here: every Name
// is a name of the schema's pattern (a letter or underscore, then letters,
// digits and underscores); node names are unique (enumeration entries
// within their enumeration); every pFeature, pValue and pPort names a node
// of the right kind; every feature and category but "Root" is referenced
// by a category and every register by a feature. And every parameter the
// description tree lists with an XML form is such a referenced feature.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "applet_library.h"
#include "description_xml.h"
#include "hardening_applets.h"
#include "node_lookup.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

bool isGenApiName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::string text(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
std::string elementName(xmlNodePtr n) { return text(n->name); }

std::string attribute(xmlNodePtr n, const char* name) {
    xmlChar* value = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    std::string out = text(value);
    xmlFree(value);
    return out;
}

std::string content(xmlNodePtr n) {
    xmlChar* value = xmlNodeGetContent(n);
    std::string out = text(value);
    xmlFree(value);
    return out;
}

// The text of a node's child element of that name, or empty.
std::string child(xmlNodePtr n, const char* name) {
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && elementName(c) == name) return content(c);
    return {};
}

const std::set<std::string> kFeatureKinds{"Category", "Integer", "Float", "Enumeration", "StringReg"};
const std::set<std::string> kRegisterKinds{"IntReg", "FloatReg"};
const std::set<std::string> kPortKinds{"Port"};

// The document's nodes and references, with every fault found in them.
struct Document {
    std::map<std::string, std::string> kindOf;  // node name -> element name
    std::map<std::string, int> referencedBy;   // node name -> pFeature/pValue/pPort count
    std::multimap<std::string, std::string> featureAt;  // address -> feature name
    std::vector<std::string> faults;
};

void collect(xmlNodePtr parent, Document& doc) {
    std::set<std::string> entries;  // of this enumeration
    for (xmlNodePtr n = parent->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const std::string kind = elementName(n);
        if (kind == "pFeature" || kind == "pValue" || kind == "pPort") {
            const std::string target = content(n);
            ++doc.referencedBy[target];
            continue;
        }
        if (xmlHasProp(n, reinterpret_cast<const xmlChar*>("Name"))) {
            const std::string name = attribute(n, "Name");
            if (!isGenApiName(name)) doc.faults.push_back(kind + " named '" + name + "'");
            if (kind == "EnumEntry") {
                if (!entries.insert(name).second) doc.faults.push_back("entry '" + name + "' twice in one enumeration");
            } else if (!doc.kindOf.emplace(name, kind).second) {
                doc.faults.push_back("two nodes named '" + name + "'");
            }
            const std::string address = child(n, "Address");
            if (kind == "StringReg" && !address.empty()) doc.featureAt.emplace(address, name);
        }
        collect(n, doc);
    }
}

Document parse(const std::string& xml) {
    Document doc;
    xmlDocPtr parsed = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "description.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!parsed) {
        doc.faults.push_back("not well-formed");
        return doc;
    }
    xmlNodePtr root = xmlDocGetRootElement(parsed);
    if (!root || elementName(root) != "RegisterDescription" || !root->ns ||
        text(root->ns->href) != "http://www.genicam.org/GenApi/Version_1_0")
        doc.faults.push_back("the root is not a GenApi 1.0 RegisterDescription");
    if (root) collect(root, doc);

    // Each reference names a node of the kind its element refers to.
    std::map<std::string, std::string> registerAddress;  // register name -> address
    for (xmlNodePtr n = root ? root->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const std::string kind = elementName(n);
        const std::string name = attribute(n, "Name");
        if (kRegisterKinds.count(kind)) registerAddress[name] = child(n, "Address");
        for (xmlNodePtr r = n->children; r; r = r->next) {
            if (r->type != XML_ELEMENT_NODE) continue;
            const std::string ref = elementName(r);
            const std::set<std::string>* kinds = ref == "pFeature" ? &kFeatureKinds
                                                 : ref == "pValue"  ? &kRegisterKinds
                                                 : ref == "pPort"   ? &kPortKinds
                                                                    : nullptr;
            if (!kinds) continue;
            const auto target = doc.kindOf.find(content(r));
            if (target == doc.kindOf.end() || !kinds->count(target->second))
                doc.faults.push_back(kind + " '" + name + "' has " + ref + " '" + content(r) + "', no such node");
        }
    }
    // Features by the address of their register.
    for (xmlNodePtr n = root ? root->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const std::string value = child(n, "pValue");
        const auto reg = registerAddress.find(value);
        if (!value.empty() && reg != registerAddress.end() && !reg->second.empty())
            doc.featureAt.emplace(reg->second, attribute(n, "Name"));
    }
    // Nothing stands alone: every node but "Root" and the port is referenced.
    for (const auto& [name, kind] : doc.kindOf)
        if (name != "Root" && kind != "Port" && !doc.referencedBy.count(name))
            doc.faults.push_back(kind + " '" + name + "' is referenced by no node");
    xmlFreeDoc(parsed);
    return doc;
}

class DescriptionXml : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        runtime.reset();
    }
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        runtime.reset();
    }
    sim::RuntimeControl runtime;
};

TEST_P(DescriptionXml, NamesAndReferencesHoldWithAndWithoutTheDesignListings) {
    AppletLibrary library(GetParam().library);
    for (const bool listings : {false, true}) {
        SCOPED_TRACE(listings ? "DRA and DPXA on" : "plain");
        if (listings) {
            ::setenv("QORO_ENABLE_DRA", "1", 1);
            ::setenv("QORO_ENABLE_DPXA", "1", 1);
        }
        AppletSession session(library);
        ASSERT_TRUE(session.started());
        const std::string xml = fetchDescriptionXml(session);
        ASSERT_FALSE(xml.empty());
        const Document doc = parse(xml);
        for (const std::string& fault : doc.faults) ADD_FAILURE() << fault;

        // Every parameter the tree lists with an XML form is a feature of
        // the document that a category references.
        std::size_t described = 0, renamed = 0, natives = 0;
        forEachNode(session->Fg_getParameterInfo(session.handle(), 0),
                    [&](const ParameterInfoNode* node, const ParameterInfoNode* parent) {
                        const bool xmlForm = node->type == PARAMETER_INFO_UINT32 || node->type == PARAMETER_INFO_INT32 ||
                                             node->type == PARAMETER_INFO_DOUBLE ||
                                             node->type == PARAMETER_INFO_ENUMERATION ||
                                             node->type == PARAMETER_INFO_STRING;
                        const bool registerListing =
                            parent && parent->text && std::strcmp(parent->text, "Direct Register Access") == 0;
                        if (!xmlForm || !node->listed || registerListing || node->id == 0) return;
                        ++described;
                        const std::string name = node->name ? node->name : "";
                        if (!isGenApiName(name)) ++renamed;
                        if (name.rfind("DPXA_", 0) == 0) ++natives;
                        const auto range = doc.featureAt.equal_range(std::to_string(node->id));
                        if (range.first == range.second) ADD_FAILURE() << name << " has no feature";
                        for (auto it = range.first; it != range.second; ++it)
                            if (!doc.referencedBy.count(it->second))
                                ADD_FAILURE() << name << " is feature '" << it->second << "', which no category lists";
                    });
        EXPECT_GT(described, 20u);
        EXPECT_EQ(natives > 0, listings);
        // The designs of the area-scan applets hold native names with a
        // space ("..._CoefficientFile 0"), which their features are named
        // without.
        const std::string applet = GetParam().description->appletName;
        if (listings && (applet == "Ambrel" || applet == "Sorvik")) {
            EXPECT_GT(renamed, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, DescriptionXml, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
