/*
 * Builds the linked nodes that describe a design's parameters, with category nodes above and one
 * node per native value below them. For each value, build has category find or create the nodes of
 * its path, then describe fills in the part that depends on the type. Children are gathered in
 * growing lists and turned into plain arrays only at the end, so category nodes have no usable
 * child pointer before build finishes. The entry and child arrays belong to the tree, and the
 * nodes must not be used after it is gone.
 */
#include "design_tree.h"

#include <cstring>
#include <optional>

namespace qoro::sim::rt {

namespace {

// Integer limits of a parameter as signed 64-bit numbers (for the int32
// fields of integer arrays).
int64_t limitAsInt64(const Parameter& p, const std::optional<qoro::sim::Scalar>& s, int64_t fallback) {
    // Only the field matching the type holds the limit. An unsigned limit above the signed
    // maximum, such as 2^63, is capped at 2^63 - 1, because a plain cast would turn it negative.
    if (!s) return fallback;
    if (p.type == ParameterType::UInt32 || p.type == ParameterType::UInt64)
        return s->u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                  : static_cast<int64_t>(s->u);
    return s->i;
}

} // namespace

// Returns the node of the last path part, creating the missing ones on the way down. The key grows
// with the path, so {"A", "B"} looks up "/A" and then "/A/B", and a B under another parent gets a
// node of its own. An empty path gives null.
ParameterInfoNode* Tree::category(const std::vector<std::string>& path) {
    ParameterInfoNode* parent = nullptr;
    std::string key;
    for (const std::string& part : path) {
        key += '/';
        key += part;
        auto it = categories_.find(key);
        if (it != categories_.end()) {
            parent = it->second;
            continue;
        }
        ParameterInfoNode* node = newNode(PARAMETER_INFO_CATEGORY);
        node->text = copy(part);
        node->name = copy(part);
        node->access = PARAMETER_ACCESS_READ;
        if (parent) {
            node->depth = parent->depth + 1;
            node->parentText = copy(parent->text);
            addChild(parent, node);
        } else {
            // Top-level categories have no parent to list them, so they are chained to each other
            // instead, and newestRoot_ ends up at the one created last.
            node->olderRoot = newestRoot_;
            if (newestRoot_) newestRoot_->newerRoot = node;
            newestRoot_ = node;
        }
        categories_.emplace(key, node);
        parent = node;
    }
    return parent;
}

// Sets the node's type and the matching member of the union-like part u. Limits the design leaves
// out become the full range of the type.
void Tree::describe(ParameterInfoNode* n, const Parameter& p) {
    const auto& mn = p.minimum;
    const auto& mx = p.maximum;
    const auto& inc = p.increment;
    // Arrays are handled before the switch, as they know only two node types: double, and integer
    // for all the rest. Neither branch passes on the increment.
    if (p.isArray()) {
        if (p.type == ParameterType::Double) {
            n->type = PARAMETER_INFO_DOUBLE_ARRAY;
            // lowest() is the most negative double; min() would be the smallest positive normal
            // one and shut out zero and negative numbers.
            n->u.doubleArray.minimum = mn ? mn->d : std::numeric_limits<double>::lowest();
            n->u.doubleArray.maximum = mx ? mx->d : std::numeric_limits<double>::max();
            n->u.doubleArray.elementCount = static_cast<int32_t>(p.count);
            n->u.doubleArray.minimumCopy = n->u.doubleArray.minimum;
        } else {
            const bool isUnsigned = p.type == ParameterType::UInt32 || p.type == ParameterType::UInt64;
            n->type = PARAMETER_INFO_INT_ARRAY;
            // Without a minimum an unsigned array starts at 0 and others at the lowest int64. Both
            // limits are worked out in 64 bits first and narrowed to the int32 fields by clampTo,
            // so a uint32 maximum of 4294967295 reaches it unharmed.
            n->u.intArray.minimum = clampTo<int32_t>(limitAsInt64(p, mn, isUnsigned ? 0 : std::numeric_limits<int64_t>::min()));
            n->u.intArray.maximum = clampTo<int32_t>(limitAsInt64(p, mx, std::numeric_limits<int64_t>::max()));
            n->u.intArray.elementCount = static_cast<int32_t>(p.count);
            n->u.intArray.minimumCopy = n->u.intArray.minimum;
        }
        return;
    }
    switch (p.type) {
    case ParameterType::UInt32:
        n->type = PARAMETER_INFO_UINT32;
        n->u.u32.minimum = mn ? static_cast<uint32_t>(mn->u) : 0;
        n->u.u32.maximum = mx ? static_cast<uint32_t>(mx->u) : std::numeric_limits<uint32_t>::max();
        n->u.u32.increment = inc ? static_cast<uint32_t>(inc->u) : 1;
        break;
    case ParameterType::Int32:
        n->type = PARAMETER_INFO_INT32;
        n->u.i32.minimum = mn ? static_cast<int32_t>(mn->i) : std::numeric_limits<int32_t>::min();
        n->u.i32.maximum = mx ? static_cast<int32_t>(mx->i) : std::numeric_limits<int32_t>::max();
        n->u.i32.increment = inc ? static_cast<int32_t>(inc->i) : 1;
        break;
    case ParameterType::UInt64:
        n->type = PARAMETER_INFO_UINT64;
        n->u.u64.minimum = mn ? mn->u : 0;
        n->u.u64.maximum = mx ? mx->u : std::numeric_limits<uint64_t>::max();
        n->u.u64.increment = inc ? inc->u : 1;
        break;
    case ParameterType::Int64:
        n->type = PARAMETER_INFO_INT64;
        n->u.i64.minimum = mn ? mn->i : std::numeric_limits<int64_t>::min();
        n->u.i64.maximum = mx ? mx->i : std::numeric_limits<int64_t>::max();
        n->u.i64.increment = inc ? inc->i : 1;
        break;
    case ParameterType::Double:
        n->type = PARAMETER_INFO_DOUBLE;
        n->u.dbl.minimum = mn ? mn->d : std::numeric_limits<double>::lowest();
        n->u.dbl.maximum = mx ? mx->d : std::numeric_limits<double>::max();
        // A missing increment is 0 for doubles, whereas the integer types use 1.
        n->u.dbl.increment = inc ? inc->d : 0.0;
        break;
    case ParameterType::String:
        n->type = PARAMETER_INFO_STRING;
        n->u.string.value = copy(p.initialText);
        break;
    case ParameterType::Enum: {
        n->type = PARAMETER_INFO_ENUMERATION;
        const std::size_t count = p.entries.size();
        n->u.enumeration.entryCount = static_cast<int32_t>(count);
        // An enumeration without entries gets no arrays, and its three pointers stay as newNode
        // left them.
        if (count == 0) break;
        textArrays_.emplace_back(count, nullptr);
        std::vector<char*>& entryTexts = textArrays_.back();
        // The reference to the texts is still used after this append, so textArrays_ must be a
        // container that keeps its elements in place when it grows.
        textArrays_.emplace_back(count, nullptr);
        std::vector<char*>& entryNames = textArrays_.back();
        valueArrays_.emplace_back(count, 0);
        std::vector<int32_t>& entryValues = valueArrays_.back();
        for (std::size_t i = 0; i < count; ++i) {
            entryTexts[i] = copy(p.entries[i].text);
            entryValues[i] = p.entries[i].value;
            // An entry without a symbol keeps the null pointer its slot was filled with, so
            // readers of entryNames must check each one.
            if (p.entries[i].symbol) entryNames[i] = copy(*p.entries[i].symbol);
        }
        n->u.enumeration.entryTexts = entryTexts.data();
        n->u.enumeration.entryValues = entryValues.data();
        n->u.enumeration.entryNames = entryNames.data();
        break;
    }
    }
}

// Nodes are added in the order of the values. Each parameter needs at least one category part,
// since the parent is dereferenced straight away.
void Tree::build(const std::vector<NativeValue>& values) {
    for (const NativeValue& v : values) {
        const Parameter& p = *v.parameter;
        ParameterInfoNode* parent = category(p.category);
        // The type given here is provisional; describe replaces it for every kind of parameter.
        ParameterInfoNode* n = newNode(PARAMETER_INFO_UINT32);
        n->text = copy(p.text);
        n->name = copy(p.name);
        n->access = p.access;
        n->attribute = 1;
        n->id = v.id;
        n->depth = parent->depth + 1;
        if (p.unit) n->unit = copy(*p.unit);
        describe(n, p);
        addChild(parent, n);
    }
    // Done after the last addChild, because a list that still grows may move its buffer and leave
    // a category pointing at freed memory. The pointer is taken from the list in its final place.
    for (auto& [parent, list] : children_) {
        childArrays_.push_back(std::move(list));
        parent->u.category.children = childArrays_.back().data();
    }
    children_.clear();
}

} // namespace qoro::sim::rt
