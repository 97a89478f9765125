// Description trees of an applet object: up to four trees (one per port)
// of ParameterInfoNode records, which the tree owns with all their texts.
#pragma once

#include <cstdint>
#include <vector>

#include "qoro/parameter_info_node.h"

namespace qoro {

class ParameterInfoTree {
public:
    static constexpr int kTreeCount = 4;

    ParameterInfoTree();
    ~ParameterInfoTree();
    ParameterInfoTree(const ParameterInfoTree&) = delete;
    ParameterInfoTree& operator=(const ParameterInfoTree&) = delete;

    // Every add returns the new node, or null (nothing changed) when the
    // tree index is outside 0..3, the tree is locked, a parameter node has
    // no parent, or the parent is not a category. Texts are copied; a null
    // unit stays null, an empty one becomes an empty copy.
    ParameterInfoNode* addCategory(int32_t tree, ParameterInfoNode* parent, const char* text);
    ParameterInfoNode* addEnumeration(ParameterInfoNode* parent, const char* text, const char* name,
                                      int32_t entryCount, int32_t access, int32_t attribute,
                                      int32_t listed, const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addUInt32(ParameterInfoNode* parent, const char* text, const char* name,
                                 uint32_t minimum, uint32_t maximum, uint32_t increment,
                                 int32_t access, int32_t attribute, int32_t listed,
                                 const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addInt32(ParameterInfoNode* parent, const char* text, const char* name,
                                int32_t minimum, int32_t maximum, int32_t increment,
                                int32_t access, int32_t attribute, int32_t listed,
                                const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addUInt64(ParameterInfoNode* parent, const char* text, const char* name,
                                 uint64_t minimum, uint64_t maximum, uint64_t increment,
                                 int32_t access, int32_t attribute, int32_t listed,
                                 const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addInt64(ParameterInfoNode* parent, const char* text, const char* name,
                                int64_t minimum, int64_t maximum, int64_t increment,
                                int32_t access, int32_t attribute, int32_t listed,
                                const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* text, const char* name,
                                 double minimum, double maximum, double increment,
                                 int32_t access, int32_t attribute, int32_t listed,
                                 const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addIntArray(ParameterInfoNode* parent, const char* text, const char* name,
                                   int32_t elementCount, int32_t minimum, int32_t maximum,
                                   int32_t increment, int32_t access, int32_t attribute,
                                   int32_t listed, const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addType13Array(ParameterInfoNode* parent, const char* text, const char* name,
                                      int32_t elementCount, int32_t minimum, int32_t maximum,
                                      int32_t increment, int32_t access, int32_t attribute,
                                      int32_t listed, const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* text, const char* name,
                                      int32_t elementCount, double minimum, double maximum,
                                      double increment, int32_t access, int32_t attribute,
                                      int32_t listed, const char* unit, int32_t id, int32_t tree);
    ParameterInfoNode* addString(ParameterInfoNode* parent, const char* text, const char* name,
                                 const char* value, int32_t access, int32_t attribute,
                                 int32_t listed, const char* unit, int32_t id, int32_t tree);

    // Fills entry entryIndex of an enumeration node with copies of the texts.
    // 0; -2070 (nothing changed) for a null node, a node that is not an
    // enumeration or an index outside its entries; -500 when no storage for
    // the copies can be obtained.
    int32_t setEnumEntry(ParameterInfoNode* node, int32_t entryIndex, const char* text,
                         int32_t value, const char* symbolicName);

    // Replaces a node's name with a copy of name (null leaves it without
    // one); 0, or -2070 for a null node.
    int32_t setNodeName(ParameterInfoNode* node, const char* name);

    // The newest root of a tree; null for an empty tree or an index outside 0..3.
    ParameterInfoNode* getRoot(int32_t tree) const;
    // With no node the newest root, else the node's older root.
    ParameterInfoNode* nextRoot(ParameterInfoNode* node, int32_t tree) const;

    // Frees every node of the tree; the root, one of them, is forgotten too,
    // the lock flag stays as it is.
    void clearTree(int32_t tree);
    // Clears the tree, forgets its root and unlocks it.
    void resetTree(int32_t tree);
    void lockTree(int32_t tree);

    // Number of nodes the tree holds (roots and children).
    std::size_t nodeCount(int32_t tree) const;

private:
    ParameterInfoNode* newNode(int32_t tree, ParameterInfoNode* parent, int32_t type,
                               const char* text, const char* name, int32_t access,
                               int32_t attribute, int32_t listed, const char* unit, int32_t id);
    // Enters a node made by newNode into its tree: as the newest root, or as
    // the next child of its parent. Frees it and answers null when storage
    // runs out.
    ParameterInfoNode* attach(ParameterInfoNode* node, ParameterInfoNode* parent);
    static void freeNode(ParameterInfoNode* node);

    ParameterInfoNode* roots_[kTreeCount] = {};
    std::vector<ParameterInfoNode*> nodes_[kTreeCount];
    bool locked_[kTreeCount] = {};
};

// In-place changes the parameter handlers make to a node's limits and
// access. A null node, or a node of another type, is left alone.
void setUInt32Limits(ParameterInfoNode* node, uint32_t minimum, uint32_t maximum);
void setUInt32Maximum(ParameterInfoNode* node, uint32_t maximum);
void setUInt32Minimum(ParameterInfoNode* node, uint32_t minimum);
void setDoubleLimits(ParameterInfoNode* node, double minimum, double maximum);
void setDoubleMaximum(ParameterInfoNode* node, double maximum);
void setDoubleMinimum(ParameterInfoNode* node, double minimum);
void setUInt64Limits(ParameterInfoNode* node, uint64_t minimum, uint64_t maximum);
void setNodeAccess(ParameterInfoNode* node, int32_t access);

} // namespace qoro
