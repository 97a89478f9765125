// Renders a port's parameter-info tree as a GenICam register description
// (GenApi schema 1.0): every listed integer, float, enumeration or string
// parameter becomes a register element (with a feature element on top for
// the first three), grouped into categories named after the parameters'
// parent categories, all directly under "Root".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qoro/parameter_info_node.h"

namespace qoro {

class FgWevWrapper;
class ParameterInfoTree;

// Replaces '"', '&', '\'', '<' and '>' by their entities; every other byte
// is copied unchanged. A null text gives an empty one.
std::string escapeXml(const char* text);
// Keeps the letters A-Z and a-z everywhere, digits and '_' everywhere but at
// the first character of the input, and drops every other byte.
std::string makeXmlName(const char* text);

// One category of the document: its sub-categories and feature names in the
// order they were added (a name added twice is listed twice).
class XmlCategory {
public:
    explicit XmlCategory(std::string name) : name_(std::move(name)) {}
    XmlCategory(const XmlCategory&) = delete;
    XmlCategory& operator=(const XmlCategory&) = delete;

    const std::string& name() const { return name_; }
    std::size_t subCategoryCount() const { return subCategories_.size(); }
    // Null past the end.
    XmlCategory* subCategory(std::size_t index) const;
    std::size_t featureCount() const { return features_.size(); }
    // An empty text past the end.
    const std::string& feature(std::size_t index) const;
    // The first sub-category with exactly that name, or null.
    XmlCategory* findSubCategory(const std::string& name) const;
    XmlCategory* addSubCategory(const std::string& name);
    void addFeature(const std::string& name);

private:
    std::string name_;
    std::vector<std::unique_ptr<XmlCategory>> subCategories_;
    std::vector<std::string> features_;
};

// Writes the elements of one feature to the document stream. A feature and
// its register are named after makeXmlName of the node's name, the name its
// category lists.
class XmlWriter {
public:
    explicit XmlWriter(std::ostream& out) : out_(out) {}

    void writeInteger(const ParameterInfoNode& node);
    void writeFloat(const ParameterInfoNode& node);
    void writeString(const ParameterInfoNode& node);
    void writeEnumeration(const ParameterInfoNode& node);
    void writeRegisterPart(const ParameterInfoNode& node, int length);

private:
    void writeDescription(const ParameterInfoNode& node);

    std::ostream& out_;
};

// What one rendering needs: the tree, the model name, the port and the
// category tree collected while the features are written.
class XmlBuilderState {
public:
    XmlBuilderState(const ParameterInfoTree* tree, std::string modelName, int32_t port);

    // The whole document.
    void writeDocument(std::ostream& out);
    // Writes the node's feature (when it is listed, has an XML form and does
    // not stand under "Direct Register Access") and enters it in its
    // category.
    void writeFeature(std::ostream& out, const ParameterInfoNode& node,
                      const ParameterInfoNode* parent);
    // Enters a feature in the category named after the parent's display
    // text ("Root" for a text that gives no XML name, such as an empty one).
    void registerFeature(const char* parentText, const char* featureName);
    // Depth first through the children, in index order.
    void writeSubtree(std::ostream& out, const ParameterInfoNode& node,
                      const ParameterInfoNode* parent);
    void writeCategory(std::ostream& out, const XmlCategory& category);

    const XmlCategory& root() const { return root_; }

private:
    const ParameterInfoTree* tree_;
    std::string modelName_;
    int32_t port_;
    XmlCategory root_{"Root"};
};

class ParameterInfoBuilderXML {
public:
    // The model name is the applet's fixed name.
    ParameterInfoBuilderXML(const ParameterInfoTree* tree, FgWevWrapper* applet, int32_t port);
    ParameterInfoBuilderXML(const ParameterInfoTree* tree, const char* modelName, int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // Writes the whole document into the text.
    void build(std::string& out);

private:
    std::unique_ptr<XmlBuilderState> state_;
};

// The size protocol of Fg_getParameterInfoXML, without the last error:
// -2070 for a null size; -500 for a buffer with size 0 or a buffer not
// larger than the text; -2075 for a port outside 0..3 or without a tree; 0
// otherwise, the text (zero-terminated, the rest of the buffer zeroed)
// copied when a buffer is given and the needed size (length + 1) stored.
// On failure the size stays as it was.
int32_t renderParameterInfoXML(const ParameterInfoTree* tree, const char* modelName, int32_t port,
                               char* buffer, uint64_t* size);

} // namespace qoro
