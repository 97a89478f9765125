/*
 * Builds trees of parameter descriptions and keeps a fixed number of them side by side. An add
 * method goes through newNode, which checks the place and allocates, then fills the union member
 * that belongs to the type, and ends in attach, which links the node and hands it to the tree. The
 * list nodes_ of a tree owns its nodes, while child arrays and root links merely point at them, so
 * a tree is freed as a whole by walking that list. Locking a tree stops additions, but the setters
 * still change nodes that are already there.
 */
#include "qoro/framework/parameter_info_tree.h"

#include <cstring>
#include <new>

#include "qoro/framework/error_codes.h"

namespace qoro {

namespace {

// Must be asked before roots_, nodes_ or locked_ is indexed, as the tree number comes straight
// from the caller.
bool validTree(int32_t tree) { return tree >= 0 && tree < ParameterInfoTree::kTreeCount; }

// Copies a text into storage of the tree's own; a null text stays null.
// False when no storage can be obtained.
bool copyText(const char* source, char*& target) {
    // Set first, so that after a failure the target is null and can still be passed to delete[].
    target = nullptr;
    if (!source) return true;
    const std::size_t size = std::strlen(source) + 1;
    target = new (std::nothrow) char[size];
    if (!target) return false;
    std::memcpy(target, source, size);
    return true;
}

// The trailing parentheses zero the elements, so arrays of pointers start out as nulls that
// freeNode can delete. A count of 0 gives null just as a failed allocation does, and a caller that
// allows 0 has to tell the two apart.
template <class T>
T* newArray(int32_t count) {
    return count > 0 ? new (std::nothrow) T[static_cast<std::size_t>(count)]() : nullptr;
}

} // namespace

ParameterInfoTree::ParameterInfoTree() = default;

// Clears locked trees too, since clearTree does not look at the lock.
ParameterInfoTree::~ParameterInfoTree() {
    for (int32_t tree = 0; tree < kTreeCount; ++tree) clearTree(tree);
}

// Frees a node and the storage it owns, but not its children, which have their own entries in
// nodes_. The type picks the union member to release, so it must stay what newNode set. The node
// is not taken out of nodes_ or its parent's array, so this is for nodes not yet attached, or for
// clearTree, which drops the whole list.
void ParameterInfoTree::freeNode(ParameterInfoNode* node) {
    if (!node) return;
    delete[] node->text;
    delete[] node->name;
    delete[] node->parentText;
    delete[] node->unit;
    switch (node->type) {
    case PARAMETER_INFO_CATEGORY:
        // Frees just the array of pointers; deleting the children here as well would free them
        // twice in clearTree.
        delete[] node->u.category.children;
        break;
    case PARAMETER_INFO_STRING:
        delete[] node->u.string.value;
        break;
    case PARAMETER_INFO_ENUMERATION: {
        auto& e = node->u.enumeration;
        // The texts go before the arrays that hold their pointers. The null checks let this run on
        // an enumeration whose arrays were not all obtained.
        for (int32_t i = 0; i < e.entryCount; ++i) {
            if (e.entryTexts) delete[] e.entryTexts[i];
            if (e.entryNames) delete[] e.entryNames[i];
        }
        delete[] e.entryTexts;
        delete[] e.entryValues;
        delete[] e.entryNames;
        break;
    }
    default:
        break;
    }
    delete node;
}

// Returns a node that belongs to no tree yet: the caller must pass it to attach or freeNode, or it
// leaks. Null comes back for an invalid or locked tree, a parent that is no category or lives in
// another tree, and a missing parent for anything but a category, so roots are always categories.
ParameterInfoNode* ParameterInfoTree::newNode(int32_t tree, ParameterInfoNode* parent, int32_t type,
                                              const char* text, const char* name, int32_t access,
                                              int32_t attribute, int32_t listed, const char* unit,
                                              int32_t id) {
    if (!validTree(tree) || locked_[tree]) return nullptr;
    if (parent) {
        // Children are referred to by their parent's array, so both must live
        // in the same tree to be freed together.
        if (parent->type != PARAMETER_INFO_CATEGORY || parent->tree != tree) return nullptr;
    } else if (type != PARAMETER_INFO_CATEGORY) {
        return nullptr;
    }
    // The parentheses value-initialize the node. freeNode may run before every pointer has been
    // set, for example when the copy of text fails, and relies on the others being null.
    auto* node = new (std::nothrow) ParameterInfoNode();
    if (!node) return nullptr;
    node->type = type;
    node->tree = tree;
    node->access = access;
    node->attribute = attribute;
    node->listed = listed;
    node->id = id;
    if (!copyText(text, node->text) || !copyText(name, node->name) || !copyText(unit, node->unit)) {
        freeNode(node);
        return nullptr;
    }
    return node;
}

// Takes over the node whatever happens: on failure it is freed here, so callers must not touch it
// again. Everything that can fail is done first, and the parent and the root links change only
// after that, so a failed call leaves the tree as it was.
ParameterInfoNode* ParameterInfoTree::attach(ParameterInfoNode* node, ParameterInfoNode* parent) {
    if (!node) return nullptr;
    const int32_t tree = node->tree;
    ParameterInfoNode** children = nullptr;
    if (parent) {
        auto& category = parent->u.category;
        // The enlarged array is built beside the old one, which stays in use until nothing can
        // fail any more.
        children = newArray<ParameterInfoNode*>(category.childCount + 1);
        // Only a category below another category gets parentText, a copy of its own that freeNode
        // releases with the node.
        if (!children ||
            (node->type == PARAMETER_INFO_CATEGORY && !copyText(parent->text, node->parentText))) {
            delete[] children;
            freeNode(node);
            return nullptr;
        }
    }
    // From here on the tree owns the node. If the list cannot grow, push_back throws and leaves it
    // unchanged, so undoing the two allocations is enough.
    try {
        nodes_[tree].push_back(node);
    } catch (const std::bad_alloc&) {
        delete[] children;
        freeNode(node);
        return nullptr;
    }

    if (!parent) {
        node->index = 0;
        node->depth = 0;
        // Roots form a chain from newest to oldest. After adding A and then B, roots_ points to B,
        // B's olderRoot is A and A's newerRoot is B.
        node->olderRoot = roots_[tree];
        if (roots_[tree]) roots_[tree]->newerRoot = node;
        roots_[tree] = node;
        return node;
    }
    auto& category = parent->u.category;
    const int32_t count = category.childCount;
    // Each addition copies the pointers of all earlier children, so the fourth child of a category
    // costs three copies. Child order is the order of the calls.
    for (int32_t i = 0; i < count; ++i) children[i] = category.children[i];
    children[count] = node;
    // A pointer to the old children array becomes invalid with every child added; pointers to the
    // nodes themselves stay good.
    delete[] category.children;
    category.children = children;
    category.childCount = count + 1;
    // The index comes from the category's own running counter and the depth from the parent: a
    // child of a root has depth 1, a child of that child depth 2.
    node->index = category.nextChildIndex++;
    node->depth = parent->depth + 1;
    return node;
}

// A null parent makes a new root. The result of newNode needs no check, because attach passes a
// null node through.
ParameterInfoNode* ParameterInfoTree::addCategory(int32_t tree, ParameterInfoNode* parent,
                                                  const char* text) {
    return attach(newNode(tree, parent, PARAMETER_INFO_CATEGORY, text, nullptr, 0, 0, 0, nullptr, 0),
                  parent);
}

// Makes the enumeration with empty entries: texts and names are null and values 0 until
// setEnumEntry fills them. The number of entries is fixed here, as no method enlarges the arrays
// later.
ParameterInfoNode* ParameterInfoTree::addEnumeration(ParameterInfoNode* parent, const char* text,
                                                     const char* name, int32_t entryCount,
                                                     int32_t access, int32_t attribute,
                                                     int32_t listed, const char* unit, int32_t id,
                                                     int32_t tree) {
    if (entryCount < 0) return nullptr;
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_ENUMERATION, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    auto& e = node->u.enumeration;
    e.entryTexts = newArray<char*>(entryCount);
    e.entryValues = newArray<int32_t>(entryCount);
    e.entryNames = newArray<char*>(entryCount);
    // With no entries the three arrays are null by design, so null counts as a failure only above
    // 0. Some of the arrays may exist at this point, and freeNode releases those.
    if (entryCount > 0 && (!e.entryTexts || !e.entryValues || !e.entryNames)) {
        freeNode(node);
        return nullptr;
    }
    // Set only once all three arrays exist, since setEnumEntry and freeNode take it as their
    // bound.
    e.entryCount = entryCount;
    return attach(node, parent);
}

// Like the other add methods for values, it needs a category as parent, and tree must be the
// number of the tree that parent is in; otherwise newNode gives null and nothing is stored. The
// limits are kept as passed.
ParameterInfoNode* ParameterInfoTree::addUInt32(ParameterInfoNode* parent, const char* text,
                                                const char* name, uint32_t minimum,
                                                uint32_t maximum, uint32_t increment,
                                                int32_t access, int32_t attribute, int32_t listed,
                                                const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_UINT32, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    node->u.u32.minimum = minimum;
    node->u.u32.maximum = maximum;
    node->u.u32.increment = increment;
    return attach(node, parent);
}

// Signed limits have a union member of their own, so a reader must choose it by the node's type:
// the bits of -1 read as unsigned would be 4294967295.
ParameterInfoNode* ParameterInfoTree::addInt32(ParameterInfoNode* parent, const char* text,
                                               const char* name, int32_t minimum, int32_t maximum,
                                               int32_t increment, int32_t access,
                                               int32_t attribute, int32_t listed,
                                               const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_INT32, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    node->u.i32.minimum = minimum;
    node->u.i32.maximum = maximum;
    node->u.i32.increment = increment;
    return attach(node, parent);
}

ParameterInfoNode* ParameterInfoTree::addUInt64(ParameterInfoNode* parent, const char* text,
                                                const char* name, uint64_t minimum,
                                                uint64_t maximum, uint64_t increment,
                                                int32_t access, int32_t attribute, int32_t listed,
                                                const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_UINT64, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    node->u.u64.minimum = minimum;
    node->u.u64.maximum = maximum;
    node->u.u64.increment = increment;
    return attach(node, parent);
}

ParameterInfoNode* ParameterInfoTree::addInt64(ParameterInfoNode* parent, const char* text,
                                               const char* name, int64_t minimum, int64_t maximum,
                                               int64_t increment, int32_t access,
                                               int32_t attribute, int32_t listed,
                                               const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_INT64, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    node->u.i64.minimum = minimum;
    node->u.i64.maximum = maximum;
    node->u.i64.increment = increment;
    return attach(node, parent);
}

ParameterInfoNode* ParameterInfoTree::addDouble(ParameterInfoNode* parent, const char* text,
                                                const char* name, double minimum, double maximum,
                                                double increment, int32_t access,
                                                int32_t attribute, int32_t listed,
                                                const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_DOUBLE, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    node->u.dbl.minimum = minimum;
    node->u.dbl.maximum = maximum;
    node->u.dbl.increment = increment;
    return attach(node, parent);
}

namespace {

// The limits of the two integer array kinds, which share one layout.
void setIntArrayLimits(ParameterInfoNode* node, int32_t elementCount, int32_t minimum, int32_t maximum) {
    // Nothing is allocated for the elements: the node describes the array's limits and length but
    // holds no values, which is why freeNode has no case for the array kinds. The minimum is
    // stored twice, and code that changes one has to keep the other in step.
    node->u.intArray.minimum = minimum;
    node->u.intArray.maximum = maximum;
    node->u.intArray.elementCount = elementCount;
    node->u.intArray.spare = 0;
    node->u.intArray.minimumCopy = minimum;
}

} // namespace

// The array kinds carry no increment: it is accepted and dropped.
ParameterInfoNode* ParameterInfoTree::addIntArray(ParameterInfoNode* parent, const char* text,
                                                  const char* name, int32_t elementCount,
                                                  int32_t minimum, int32_t maximum,
                                                  int32_t /*increment*/, int32_t access,
                                                  int32_t attribute, int32_t listed,
                                                  const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_INT_ARRAY, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    setIntArrayLimits(node, elementCount, minimum, maximum);
    return attach(node, parent);
}

// Differs from addIntArray only in the type it gives the node.
ParameterInfoNode* ParameterInfoTree::addType13Array(ParameterInfoNode* parent, const char* text,
                                                     const char* name, int32_t elementCount,
                                                     int32_t minimum, int32_t maximum,
                                                     int32_t /*increment*/, int32_t access,
                                                     int32_t attribute, int32_t listed,
                                                     const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_TYPE13_ARRAY, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    setIntArrayLimits(node, elementCount, minimum, maximum);
    return attach(node, parent);
}

ParameterInfoNode* ParameterInfoTree::addDoubleArray(ParameterInfoNode* parent, const char* text,
                                                     const char* name, int32_t elementCount,
                                                     double minimum, double maximum,
                                                     double /*increment*/, int32_t access,
                                                     int32_t attribute, int32_t listed,
                                                     const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_DOUBLE_ARRAY, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    // Double limits need a layout of their own, so setIntArrayLimits cannot serve here; the second
    // copy of the minimum is kept in the same way.
    node->u.doubleArray.minimum = minimum;
    node->u.doubleArray.maximum = maximum;
    node->u.doubleArray.elementCount = elementCount;
    node->u.doubleArray.spare = 0;
    node->u.doubleArray.minimumCopy = minimum;
    return attach(node, parent);
}

// The value is copied, so the caller's buffer may go away after the call; a null value is kept as
// null and is no failure.
ParameterInfoNode* ParameterInfoTree::addString(ParameterInfoNode* parent, const char* text,
                                                const char* name, const char* value,
                                                int32_t access, int32_t attribute, int32_t listed,
                                                const char* unit, int32_t id, int32_t tree) {
    ParameterInfoNode* node = newNode(tree, parent, PARAMETER_INFO_STRING, text, name, access,
                                      attribute, listed, unit, id);
    if (!node) return nullptr;
    if (!copyText(value, node->u.string.value)) {
        // The node has not reached attach yet, so it has to be freed here.
        freeNode(node);
        return nullptr;
    }
    return attach(node, parent);
}

// Replaces the text, value and name of one entry; for 3 entries the valid indices are 0 to 2. A
// null text or name clears what was there. The lock is not consulted, so entries can be filled
// after lockTree.
int32_t ParameterInfoTree::setEnumEntry(ParameterInfoNode* node, int32_t entryIndex,
                                        const char* text, int32_t value,
                                        const char* symbolicName) {
    if (!node || node->type != PARAMETER_INFO_ENUMERATION) return FG_INVALID_ARGUMENT;
    auto& e = node->u.enumeration;
    if (entryIndex < 0 || entryIndex >= e.entryCount || !e.entryTexts || !e.entryValues ||
        !e.entryNames) {
        return FG_INVALID_ARGUMENT;
    }
    // Both copies are made before anything is replaced, so a failure leaves
    // the entry as it was.
    char* textCopy = nullptr;
    char* nameCopy = nullptr;
    if (!copyText(text, textCopy)) return FG_BUFFER_TOO_SMALL;
    if (!copyText(symbolicName, nameCopy)) {
        delete[] textCopy;
        return FG_BUFFER_TOO_SMALL;
    }
    // The old strings go only now, so a caller may pass the entry's current text or name as the
    // new one. Pointers to the old strings are invalid afterwards.
    delete[] e.entryTexts[entryIndex];
    delete[] e.entryNames[entryIndex];
    e.entryTexts[entryIndex] = textCopy;
    e.entryValues[entryIndex] = value;
    e.entryNames[entryIndex] = nameCopy;
    return FG_OK;
}

// Copies before it deletes, as setEnumEntry does, so a failure keeps the old name and the node's
// own name may be passed in. A null name removes it.
int32_t ParameterInfoTree::setNodeName(ParameterInfoNode* node, const char* name) {
    if (!node) return FG_INVALID_ARGUMENT;
    char* copy = nullptr;
    if (!copyText(name, copy)) return FG_BUFFER_TOO_SMALL;
    delete[] node->name;
    node->name = copy;
    return FG_OK;
}

// Gives the root added last, or null for an empty tree or an invalid number.
ParameterInfoNode* ParameterInfoTree::getRoot(int32_t tree) const {
    return validTree(tree) ? roots_[tree] : nullptr;
}

// A null node starts the walk at the newest root, and each further call steps to the next older
// one until null: roots added as A, B come out as B, A. The tree number matters only for the
// start.
ParameterInfoNode* ParameterInfoTree::nextRoot(ParameterInfoNode* node, int32_t tree) const {
    return node ? node->olderRoot : getRoot(tree);
}

// Needs no recursion, as the list holds nodes of every depth, and any order will do because
// freeNode never follows a child or root link. All node pointers of the tree become invalid. The
// lock stays, so a locked tree is empty but still refuses new nodes.
void ParameterInfoTree::clearTree(int32_t tree) {
    if (!validTree(tree)) return;
    for (ParameterInfoNode* node : nodes_[tree]) freeNode(node);
    nodes_[tree].clear();
    // The root was one of the nodes just freed.
    roots_[tree] = nullptr;
}

void ParameterInfoTree::resetTree(int32_t tree) {
    if (!validTree(tree)) return;
    clearTree(tree);
    roots_[tree] = nullptr;
    // This is what sets it apart from clearTree: the tree can be built again.
    locked_[tree] = false;
}

// Only newNode looks at the flag, so limits, names and entries can still change, and clearTree
// still works.
void ParameterInfoTree::lockTree(int32_t tree) {
    if (validTree(tree)) locked_[tree] = true;
}

// Counts nodes of every depth, roots and categories included.
std::size_t ParameterInfoTree::nodeCount(int32_t tree) const {
    return validTree(tree) ? nodes_[tree].size() : 0;
}

// ---- in-place limit and access changes ----

void setUInt32Limits(ParameterInfoNode* node, uint32_t minimum, uint32_t maximum) {
    // A node of another type is left alone without notice, because writing this member would
    // overwrite the one its type uses. The increment keeps its value.
    if (!node || node->type != PARAMETER_INFO_UINT32) return;
    node->u.u32.minimum = minimum;
    node->u.u32.maximum = maximum;
}

void setUInt32Maximum(ParameterInfoNode* node, uint32_t maximum) {
    // Changes one end of the range and does not compare it with the other.
    if (node && node->type == PARAMETER_INFO_UINT32) node->u.u32.maximum = maximum;
}

void setUInt32Minimum(ParameterInfoNode* node, uint32_t minimum) {
    if (node && node->type == PARAMETER_INFO_UINT32) node->u.u32.minimum = minimum;
}

void setDoubleLimits(ParameterInfoNode* node, double minimum, double maximum) {
    if (!node || node->type != PARAMETER_INFO_DOUBLE) return;
    node->u.dbl.minimum = minimum;
    node->u.dbl.maximum = maximum;
}

void setDoubleMaximum(ParameterInfoNode* node, double maximum) {
    if (node && node->type == PARAMETER_INFO_DOUBLE) node->u.dbl.maximum = maximum;
}

void setDoubleMinimum(ParameterInfoNode* node, double minimum) {
    if (node && node->type == PARAMETER_INFO_DOUBLE) node->u.dbl.minimum = minimum;
}

void setUInt64Limits(ParameterInfoNode* node, uint64_t minimum, uint64_t maximum) {
    if (!node || node->type != PARAMETER_INFO_UINT64) return;
    node->u.u64.minimum = minimum;
    node->u.u64.maximum = maximum;
}

void setNodeAccess(ParameterInfoNode* node, int32_t access) {
    // Access is stored outside the union, so this works for a node of any type; a category's
    // children keep their own access.
    if (node) node->access = access;
}

} // namespace qoro
