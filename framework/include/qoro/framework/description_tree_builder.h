// Builds an applet's description tree (tree 0): the catalogue of its
// constant tables, the "Direct Register Access" subtree of the design's
// registers and the "Direct WEV Access" subtree of the native parameters
// the registry lists. Every node goes through one record with named fields
// (NodeFields) and one function that adds it (addNode).
#pragma once

#include <cstdint>
#include <map>

#include "designrt.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_registry.h"

namespace qoro {

class ParameterInfoTree;

// One node to add to a description tree. Only the fields of the node's
// type are read.
struct NodeFields {
    int32_t type = PARAMETER_INFO_CATEGORY;
    const char* text = nullptr;
    const char* name = nullptr;
    int32_t id = 0;
    int32_t access = 0;
    int32_t attribute = 0;
    int32_t listed = 1;
    const char* unit = nullptr;
    // Limits of unsigned integer nodes, and of int-array elements.
    uint64_t minimum = 0;
    uint64_t maximum = 0;
    uint64_t increment = 0;
    // Limits of signed integer nodes.
    int64_t signedMinimum = 0;
    int64_t signedMaximum = 0;
    int64_t signedIncrement = 0;
    // Limits of double nodes.
    double minimumDouble = 0.0;
    double maximumDouble = 0.0;
    double incrementDouble = 0.0;
    int32_t entryCount = 0;       // enumeration nodes (entries are set afterwards)
    const char* value = nullptr;  // string nodes: the value text
    int32_t elements = 0;         // int-array nodes: the element count
};

// The fields of a catalogue row.
NodeFields nodeFieldsOf(const CatalogueRow& row);
// The fields of a copy of a design node under another name and id.
NodeFields nodeFieldsOf(const ParameterInfoNode& node, const char* name, int32_t id);

// Adds a node to tree 0 below parent (a root category for a category
// without parent). Null when the tree refuses it or the builder makes no
// node of that type.
ParameterInfoNode* addNode(ParameterInfoTree& tree, ParameterInfoNode* parent, const NodeFields& fields);

class DescriptionTreeBuilder {
public:
    // index receives each parameter node by id.
    DescriptionTreeBuilder(ParameterInfoTree& tree, std::map<int32_t, ParameterInfoNode*>& index)
        : tree_(tree), index_(index) {}

    void addCatalogue(Table<CatalogueRow> catalogue);
    // One node per register of the design, with the id kRegisterIdBase + its id.
    void addRegisterSubtree(HapImage* hap);
    // A copy of each listed native parameter of the design tree, under
    // copies of its categories.
    void addNativeSubtree(const ParameterInfoNode* designRoot, const ParameterRegistry::NameMap& nativeIds);

private:
    ParameterInfoTree& tree_;
    std::map<int32_t, ParameterInfoNode*>& index_;
};

} // namespace qoro
