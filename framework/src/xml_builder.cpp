/*
 * Turns one port's parameter tree into a GenICam register description as text. XmlBuilderState
 * walks the tree, lets XmlWriter write the elements of each parameter it accepts, and notes the
 * parameter's name in a category tree under root_. The categories are written from those notes, so
 * the walk has to finish first. The notes are not cleared after a document, so one builder serves
 * one build. renderParameterInfoXML makes a new builder per call and applies the caller's buffer
 * and size rules.
 */
#include "qoro/framework/xml_builder.h"

#include <cstring>
#include <locale>
#include <map>
#include <sstream>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/parameter_info_tree.h"
#include "qoro/framework/text_values.h"

namespace qoro {

namespace {

const char kDirectRegisterAccess[] = "Direct Register Access";
const char kTransferLength[] = "FG_TRANSFER_LEN";
constexpr int kDocumentPrecision = 12;

const char* orEmpty(const char* text) { return text ? text : ""; }

// Plain ASCII ranges, so the result does not depend on the C locale and no byte of a non-ASCII
// UTF-8 letter passes.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A text made by makeXmlName is an XML name when it begins with a letter
// or an underscore.
bool startsXmlName(const std::string& name) { return !name.empty() && !isDigit(name[0]); }

const char* accessMode(int32_t access) {
    const bool readable = access & PARAMETER_ACCESS_READ;
    const bool writable = access & PARAMETER_ACCESS_WRITE;
    if (readable && writable) return "RW";
    if (readable) return "RO";
    if (writable) return "WO";
    return "";
}

} // namespace

// Works character by character, so text that is already escaped is escaped again: the ampersand of
// an existing entity becomes an entity itself. Null gives an empty string.
std::string escapeXml(const char* text) {
    std::string out;
    for (const char* p = orEmpty(text); *p; ++p) {
        switch (*p) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += *p; break;
        }
    }
    return out;
}

// Drops characters instead of replacing them, so different texts can give the same name. The
// letter-only test applies to the first input character, not the first kept one: "0" gives an
// empty name, "12ab" gives "2ab" and "1_x" gives "_x". Elements and the references to them both
// take their names from here, which keeps them matching.
std::string makeXmlName(const char* text) {
    std::string out;
    const char* input = orEmpty(text);
    for (const char* p = input; *p; ++p) {
        const bool first = (p == input);
        if (isLetter(*p) || (!first && (isDigit(*p) || *p == '_'))) out += *p;
    }
    return out;
}

// ---- XmlCategory ----

XmlCategory* XmlCategory::subCategory(std::size_t index) const {
    return index < subCategories_.size() ? subCategories_[index].get() : nullptr;
}

const std::string& XmlCategory::feature(std::size_t index) const {
    static const std::string kEmpty;
    return index < features_.size() ? features_[index] : kEmpty;
}

XmlCategory* XmlCategory::findSubCategory(const std::string& name) const {
    for (const auto& sub : subCategories_) {
        if (sub->name() == name) return sub.get();
    }
    return nullptr;
}

// Does not look for an existing category of that name; registerFeature searches first. The
// returned pointer stays valid when the vector grows, since only the owning unique_ptr moves.
XmlCategory* XmlCategory::addSubCategory(const std::string& name) {
    subCategories_.push_back(std::make_unique<XmlCategory>(name));
    return subCategories_.back().get();
}

void XmlCategory::addFeature(const std::string& name) { features_.push_back(name); }

// ---- XmlWriter ----

void XmlWriter::writeDescription(const ParameterInfoNode& node) {
    if (node.text && *node.text) out_ << "<Description>" << escapeXml(node.text) << "</Description>\n";
}

// An id of 0 leaves the Address out. The pPort text must equal the name of the Port element that
// writeDocument puts at the end.
void XmlWriter::writeRegisterPart(const ParameterInfoNode& node, int length) {
    if (node.id != 0) out_ << "<Address>" << node.id << "</Address>\n";
    out_ << "<Length>" << length << "</Length>\n";
    out_ << "<AccessMode>" << accessMode(node.access) << "</AccessMode>\n";
    out_ << "<pPort>DevicePort</pPort>\n";
}

// Writes two linked elements: the register, named with _Reg, holds address and length, and the
// Integer points to it through pValue and is the one the categories list. FG_TRANSFER_LEN gets an
// 8-byte register, other names 4 bytes. An increment of 0 writes no Inc.
void XmlWriter::writeInteger(const ParameterInfoNode& node) {
    const std::string x = makeXmlName(node.name);
    const bool isTransferLength = node.name && std::strcmp(node.name, kTransferLength) == 0;
    out_ << "<IntReg Name=\"" << x << "_Reg\">\n";
    writeRegisterPart(node, isTransferLength ? 8 : 4);
    out_ << "<Sign>Signed</Sign>\n";
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</IntReg>\n";
    out_ << "<Integer Name='" << x << "'>\n";
    writeDescription(node);
    out_ << "<pValue>" << x << "_Reg</pValue>\n";
    // Limits as the node holds them: signed for type 11, unsigned for type 1.
    if (node.type == PARAMETER_INFO_INT32) {
        out_ << "<Min>" << node.u.i32.minimum << "</Min>\n";
        out_ << "<Max>" << node.u.i32.maximum << "</Max>\n";
        if (node.u.i32.increment != 0) out_ << "<Inc>" << node.u.i32.increment << "</Inc>\n";
    } else {
        out_ << "<Min>" << node.u.u32.minimum << "</Min>\n";
        out_ << "<Max>" << node.u.u32.maximum << "</Max>\n";
        if (node.u.u32.increment != 0) out_ << "<Inc>" << node.u.u32.increment << "</Inc>\n";
    }
    out_ << "</Integer>";
}

void XmlWriter::writeFloat(const ParameterInfoNode& node) {
    const std::string x = makeXmlName(node.name);
    out_ << "<FloatReg Name=\"" << x << "_Reg\">\n";
    writeRegisterPart(node, 8);
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</FloatReg>\n";
    out_ << "<Float Name=\"" << x << "\">\n";
    writeDescription(node);
    out_ << "<pValue>" << x << "_Reg</pValue>\n";
    out_ << "<Min>" << node.u.dbl.minimum << "</Min>\n";
    out_ << "<Max>" << node.u.dbl.maximum << "</Max>\n";
    out_ << "</Float>";
}

// A StringReg is register and feature in one, so it carries the plain name without _Reg and needs
// no pValue.
void XmlWriter::writeString(const ParameterInfoNode& node) {
    out_ << "<StringReg Name=\"" << makeXmlName(node.name) << "\">\n";
    writeDescription(node);
    writeRegisterPart(node, static_cast<int>(kTextRegisterSize));
    out_ << "</StringReg>";
}

void XmlWriter::writeEnumeration(const ParameterInfoNode& node) {
    const std::string x = makeXmlName(node.name);
    out_ << "<Enumeration Name='" << x << "'>\n";
    writeDescription(node);
    // Ascending by value; of entries sharing a value the last one names it.
    std::map<int32_t, const char*> entries;
    const auto& e = node.u.enumeration;
    if (e.entryValues && e.entryNames) {
        // For example, values 2, 0, 2 named A, B, C come out as 0 = B and 2 = C. Null names are
        // skipped, so they do not displace an earlier name for the same value.
        for (int32_t i = 0; i < e.entryCount; ++i) {
            if (e.entryNames[i]) entries[e.entryValues[i]] = e.entryNames[i];
        }
    }
    for (const auto& entry : entries) {
        out_ << "<EnumEntry Name=\"" << escapeXml(entry.second) << "\">\n";
        out_ << "<Value>" << entry.first << "</Value>\n";
        out_ << "</EnumEntry>\n";
    }
    out_ << "<pValue>" << x << "_Reg</pValue>\n";
    out_ << "</Enumeration>\n\n";
    out_ << "<IntReg Name=\"" << x << "_Reg\">\n";
    writeRegisterPart(node, 4);
    out_ << "<Sign>Unsigned</Sign>\n";
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</IntReg>";
}

// ---- XmlBuilderState ----

XmlBuilderState::XmlBuilderState(const ParameterInfoTree* tree, std::string modelName, int32_t port)
    : tree_(tree), modelName_(std::move(modelName)), port_(port) {}

// Categories are one level deep: each sits directly under root_, however deep its node lies in the
// parameter tree. Texts that clean to the same name share a category, so "Image Size" and
// "ImageSize" both land in ImageSize.
void XmlBuilderState::registerFeature(const char* parentText, const char* featureName) {
    XmlCategory* category = &root_;
    const std::string name = makeXmlName(parentText);
    // A display text that gives no XML name (empty, or beginning with a
    // digit once cleaned, as a design's category "0") puts the feature into
    // "Root", as an empty text does.
    if (startsXmlName(name)) {
        category = root_.findSubCategory(name);
        if (!category) category = root_.addSubCategory(name);
    }
    category->addFeature(makeXmlName(featureName));
}

// Each early return comes before registerFeature, so no category refers to a parameter that was
// left out here. Only the direct parent's text is compared; a parameter that is itself a root has
// no parent and lands in root_.
void XmlBuilderState::writeFeature(std::ostream& out, const ParameterInfoNode& node,
                                   const ParameterInfoNode* parent) {
    const char* parentText = parent ? parent->text : nullptr;
    if (!node.listed) return;
    if (parentText && std::strcmp(parentText, kDirectRegisterAccess) == 0) return;
    XmlWriter writer(out);
    switch (node.type) {
    case PARAMETER_INFO_UINT32:
    case PARAMETER_INFO_INT32: writer.writeInteger(node); break;
    case PARAMETER_INFO_DOUBLE: writer.writeFloat(node); break;
    case PARAMETER_INFO_STRING: writer.writeString(node); break;
    case PARAMETER_INFO_ENUMERATION: writer.writeEnumeration(node); break;
    default: return;  // 64-bit integers and arrays have no XML form
    }
    registerFeature(parentText, node.name);
    out << "\n\r";
}

void XmlBuilderState::writeSubtree(std::ostream& out, const ParameterInfoNode& node,
                                   const ParameterInfoNode* parent) {
    if (node.type != PARAMETER_INFO_CATEGORY) {
        writeFeature(out, node, parent);
        return;
    }
    const auto& category = node.u.category;
    if (!category.children) return;
    for (int32_t i = 0; i < category.childCount; ++i) {
        // Passing this node as the parent files a parameter under the nearest category above it; a
        // category with no written parameter directly in it gets no element.
        if (category.children[i]) writeSubtree(out, *category.children[i], &node);
    }
}

// The subcategories' elements follow the closing tag and are thus siblings; the parent refers to
// them by name. root_ is recognised by its address, not its name, to get the NameSpace attribute.
void XmlBuilderState::writeCategory(std::ostream& out, const XmlCategory& category) {
    out << "<Category Name='" << category.name() << "' "
        << (&category == &root_ ? "NameSpace='Standard'" : "") << " >\n";
    for (std::size_t i = 0; i < category.subCategoryCount(); ++i) {
        out << "<pFeature>" << category.subCategory(i)->name() << "</pFeature>\n";
    }
    for (std::size_t i = 0; i < category.featureCount(); ++i) {
        out << "<pFeature>" << category.feature(i) << "</pFeature>\n";
    }
    out << "</Category>\n";
    for (std::size_t i = 0; i < category.subCategoryCount(); ++i) {
        writeCategory(out, *category.subCategory(i));
    }
}

void XmlBuilderState::writeDocument(std::ostream& out) {
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n";
    out << "<RegisterDescription\n";
    out << "ModelName=\"" << escapeXml(modelName_.c_str()) << "\"\n";
    out << "VendorName=\"Varnholt\"\n";
    out << "StandardNameSpace=\"None\"\n";
    out << "SchemaMajorVersion=\"1\"\n";
    out << "SchemaMinorVersion=\"0\"\n";
    out << "SchemaSubMinorVersion=\"1\"\n";
    out << "MajorVersion=\"1\"\n";
    out << "MinorVersion=\"0\"\n";
    out << "SubMinorVersion=\"0\"\n";
    out << "ProductGuid=\"0\"\n";
    out << "VersionGuid=\"0\"\n";
    out << "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n";
    out << "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n";
    out << "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
           "GenApiSchema_Version_1_0.xsd\">\n";
    if (tree_) {
        // A port can have several roots, linked through olderRoot; they all share the one category
        // tree.
        for (const ParameterInfoNode* root = tree_->getRoot(port_); root; root = root->olderRoot) {
            writeSubtree(out, *root, nullptr);
        }
    }
    writeCategory(out, root_);
    out << "<Port Name=\"DevicePort\"></Port>\n";
    out << "</RegisterDescription>\n";
}

// ---- ParameterInfoBuilderXML ----

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree* tree,
                                                 FgWevWrapper* applet, int32_t port)
    : state_(std::make_unique<XmlBuilderState>(
          tree, orEmpty(applet ? applet->getAppletName() : nullptr), port)) {}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree* tree,
                                                 const char* modelName, int32_t port)
    : state_(std::make_unique<XmlBuilderState>(tree, orEmpty(modelName), port)) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

void ParameterInfoBuilderXML::build(std::string& out) {
    std::ostringstream stream;
    // Numbers always with a decimal point, whatever the global locale.
    stream.imbue(std::locale::classic());
    // Twelve significant digits for doubles: 1234567.891 is written in full, where the stream's
    // default of six would give 1.23457e+06. Integers are unaffected.
    stream.precision(kDocumentPrecision);
    state_->writeDocument(stream);
    out = stream.str();
}

// ---- the export's size protocol ----

int32_t renderParameterInfoXML(const ParameterInfoTree* tree, const char* modelName, int32_t port,
                               char* buffer, uint64_t* size) {
    if (!size) return FG_INVALID_ARGUMENT;
    // A null buffer asks for the needed size only; a buffer of size 0 is refused before the tree
    // is looked at.
    if (buffer && *size == 0) return FG_BUFFER_TOO_SMALL;
    if (!tree || !tree->getRoot(port)) return FG_NO_COUNTERPART;  // also ports outside 0..3

    std::string text;
    ParameterInfoBuilderXML(tree, modelName, port).build(text);
    const uint64_t length = text.size();
    if (buffer) {
        // The terminator needs room too: 100 characters fail with a size of 100 and fit with 101.
        // The check also keeps the subtraction below from wrapping. On failure size is unchanged,
        // so the needed size comes from a call with a null buffer.
        if (length >= *size) return FG_BUFFER_TOO_SMALL;
        std::memcpy(buffer, text.c_str(), length + 1);
        // Clears the rest of the caller's buffer: with 100 characters and a size of 128, 101 bytes
        // are copied, 27 are zeroed and size becomes 101.
        std::memset(buffer + length + 1, 0, static_cast<std::size_t>(*size - length - 1));
    }
    *size = length + 1;
    return FG_OK;
}

int32_t FgWevWrapper::getParameterInfoXML(FgApplet** /*handle*/, int32_t port, char* buffer,
                                          uint64_t* size) {
    return setLastError(
        renderParameterInfoXML(getParameterInfoTree(), getAppletName(), port, buffer, size));
}

} // namespace qoro
