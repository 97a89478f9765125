/*
 * Fills the parameter tree from three sources: the static catalogue, the registers of a hap image
 * and the design's own node tree. Each source is first reduced to NodeFields, which addNode turns
 * into the tree call for that node type. Nodes that are not categories are also entered in index_
 * under their id, so a later node with the same id takes the earlier one's place there.
 */
#include "qoro/framework/description_tree_builder.h"

#include <string>
#include <string_view>
#include <vector>

#include "qoro/framework/parameter_info_tree.h"
#include "qoro/framework/parameter_info_walk.h"

namespace qoro {

namespace {

constexpr const char* kRegisterCategory = "Direct Register Access";
constexpr const char* kNativeCategory = "Direct WEV Access";

} // namespace

// Signed limits and the listed flag are not taken from a row and keep the defaults of NodeFields.
// Only the number of entries is carried over; addCatalogue fills the entries in once the node
// exists.
NodeFields nodeFieldsOf(const CatalogueRow& row) {
    NodeFields fields;
    fields.type = row.type;
    fields.text = row.text;
    fields.name = row.name;
    fields.id = row.id;
    fields.access = row.access;
    fields.attribute = row.attribute;
    fields.unit = row.unit;
    fields.minimum = row.minimum;
    fields.maximum = row.maximum;
    fields.increment = row.increment;
    fields.minimumDouble = row.minimumDouble;
    fields.maximumDouble = row.maximumDouble;
    fields.incrementDouble = row.incrementDouble;
    fields.entryCount = static_cast<int32_t>(row.entries.size());
    fields.value = row.value;
    fields.elements = row.elements;
    return fields;
}

// Name and id come from the caller because a copied node gets a prefixed name and the id of the
// native id map, not those of the design node.
NodeFields nodeFieldsOf(const ParameterInfoNode& node, const char* name, int32_t id) {
    NodeFields fields;
    fields.type = node.type;
    fields.text = node.text ? node.text : "";
    fields.name = name;
    fields.id = id;
    fields.access = node.access;
    fields.attribute = node.attribute;
    fields.listed = node.listed;
    fields.unit = node.unit;
    // Limits are read only from the member that belongs to the node's type. Types without a case
    // here, such as categories and int arrays, keep the default limits.
    switch (node.type) {
    case PARAMETER_INFO_UINT32:
        fields.minimum = node.u.u32.minimum;
        fields.maximum = node.u.u32.maximum;
        fields.increment = node.u.u32.increment;
        break;
    case PARAMETER_INFO_UINT64:
        fields.minimum = node.u.u64.minimum;
        fields.maximum = node.u.u64.maximum;
        fields.increment = node.u.u64.increment;
        break;
    case PARAMETER_INFO_INT32:
        fields.signedMinimum = node.u.i32.minimum;
        fields.signedMaximum = node.u.i32.maximum;
        fields.signedIncrement = node.u.i32.increment;
        break;
    case PARAMETER_INFO_INT64:
        fields.signedMinimum = node.u.i64.minimum;
        fields.signedMaximum = node.u.i64.maximum;
        fields.signedIncrement = node.u.i64.increment;
        break;
    case PARAMETER_INFO_DOUBLE:
        fields.minimumDouble = node.u.dbl.minimum;
        fields.maximumDouble = node.u.dbl.maximum;
        fields.incrementDouble = node.u.dbl.increment;
        break;
    case PARAMETER_INFO_STRING:
        fields.value = node.u.string.value;
        break;
    case PARAMETER_INFO_ENUMERATION:
        fields.entryCount = node.u.enumeration.entryCount;
        break;
    default:
        break;
    }
    return fields;
}

// Returns null for a type without a case, so callers test the result before using or indexing it.
// The 32-bit types narrow the 64-bit limits held in NodeFields, so those must already fit. A
// category takes only its text; name and id are dropped.
ParameterInfoNode* addNode(ParameterInfoTree& tree, ParameterInfoNode* parent, const NodeFields& s) {
    switch (s.type) {
    case PARAMETER_INFO_CATEGORY:
        return tree.addCategory(0, parent, s.text);
    case PARAMETER_INFO_UINT32:
        return tree.addUInt32(parent, s.text, s.name, static_cast<uint32_t>(s.minimum),
                              static_cast<uint32_t>(s.maximum), static_cast<uint32_t>(s.increment),
                              s.access, s.attribute, s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_UINT64:
        return tree.addUInt64(parent, s.text, s.name, s.minimum, s.maximum, s.increment, s.access,
                              s.attribute, s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_INT32:
        return tree.addInt32(parent, s.text, s.name, static_cast<int32_t>(s.signedMinimum),
                             static_cast<int32_t>(s.signedMaximum),
                             static_cast<int32_t>(s.signedIncrement), s.access, s.attribute,
                             s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_INT64:
        return tree.addInt64(parent, s.text, s.name, s.signedMinimum, s.signedMaximum,
                             s.signedIncrement, s.access, s.attribute, s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_DOUBLE:
        return tree.addDouble(parent, s.text, s.name, s.minimumDouble, s.maximumDouble,
                              s.incrementDouble, s.access, s.attribute, s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_STRING:
        return tree.addString(parent, s.text, s.name, s.value, s.access, s.attribute, s.listed,
                              s.unit, s.id, 0);
    case PARAMETER_INFO_INT_ARRAY:
        // Int arrays take their limits from the unsigned fields, not from the signed ones as the
        // INT32 case does.
        return tree.addIntArray(parent, s.text, s.name, s.elements, static_cast<int32_t>(s.minimum),
                                static_cast<int32_t>(s.maximum), static_cast<int32_t>(s.increment),
                                s.access, s.attribute, s.listed, s.unit, s.id, 0);
    case PARAMETER_INFO_ENUMERATION:
        return tree.addEnumeration(parent, s.text, s.name, s.entryCount, s.access, s.attribute,
                                   s.listed, s.unit, s.id, 0);
    default:
        return nullptr;
    }
}

// Rows must come parents first, since a parent is looked up among the categories already added. A
// row whose parent path is not found is added with a null parent, just like a row that names none.
void DescriptionTreeBuilder::addCatalogue(Table<CatalogueRow> catalogue) {
    // Categories by their path of display texts from the root.
    std::map<std::string, ParameterInfoNode*, std::less<>> categories;
    for (const CatalogueRow& row : catalogue) {
        ParameterInfoNode* parent = nullptr;
        if (row.parent) {
            const auto found = categories.find(std::string_view(row.parent));
            parent = found == categories.end() ? nullptr : found->second;
        }
        ParameterInfoNode* node = addNode(tree_, parent, nodeFieldsOf(row));
        if (row.type == PARAMETER_INFO_CATEGORY) {
            // The key has the same form as the parent field of the rows below: "A" at the root is
            // stored as "A", and "B" with parent "A" as "A", the separator, then "B". A repeated
            // path makes later children go to the newer category.
            std::string path = row.parent ? std::string(row.parent) + kCataloguePathSeparator : std::string();
            path += row.text;
            categories[path] = node;
            continue;
        }
        // The node was created with room for entries.size() entries; this sets their contents, and
        // is skipped when no node was created.
        for (std::size_t i = 0; node && i < row.entries.size(); ++i)
            tree_.setEnumEntry(node, static_cast<int32_t>(i), row.entries[i].text,
                               row.entries[i].value, row.entries[i].name);
        if (node) index_[row.id] = node;
    }
}

// Adds one node per named register. Each register is found by position, its id by its name, and
// its width and access by that id.
void DescriptionTreeBuilder::addRegisterSubtree(HapImage* hap) {
    ParameterInfoNode* category = tree_.addCategory(0, nullptr, kRegisterCategory);
    const int32_t count = hapRegisterCount(hap);
    if (!category) return;
    // Register positions run from 1 up to and including count.
    for (int32_t i = 1; i <= count; ++i) {
        const char* name = hapRegisterName(hap, i);
        if (!name) continue;
        const int32_t id = hapRegisterId(hap, name);
        const int32_t width = hapRegisterWidth(hap, id);
        const std::string nodeName = std::string(kRegisterPrefix) + name;
        // A register "Gain" of width 12 is shown as "Gain (12)".
        const std::string text = std::string(name) + " (" + std::to_string(width) + ")";
        NodeFields fields;
        // Width 32 still fits the 32-bit type, with the maximum 4294967295 surviving the cast in
        // addNode; width 33 needs the 64-bit type. Width 12 gives the maximum 4095.
        fields.type = width <= 32 ? PARAMETER_INFO_UINT32 : PARAMETER_INFO_UINT64;
        fields.text = text.c_str();
        fields.name = nodeName.c_str();
        fields.id = id + kRegisterIdBase;
        fields.access = hapRegisterWritable(hap, id) != 0 ? kAccessReadWriteFlag2 : kAccessRead;
        fields.attribute = kAttribute1;
        // The largest value the width holds, without shifting by 64.
        fields.maximum = width <= 0 ? 0 : width >= 64 ? UINT64_MAX : (uint64_t{1} << width) - 1;
        fields.increment = 1;
        if (ParameterInfoNode* node = addNode(tree_, category, fields)) index_[fields.id] = node;
    }
}

// Goes through the native ids, finds the design node for each and copies it below one new
// category, along with the design categories above it. Ids without a matching design node are
// skipped.
void DescriptionTreeBuilder::addNativeSubtree(const ParameterInfoNode* designRoot,
                                              const ParameterRegistry::NameMap& nativeIds) {
    ParameterInfoNode* top = tree_.addCategory(0, nullptr, kNativeCategory);
    if (!top || !designRoot) return;

    // The design's parameter nodes by native id (the first of an id), with
    // the category each sits in.
    std::map<const ParameterInfoNode*, const ParameterInfoNode*> parents;
    std::map<int32_t, const ParameterInfoNode*> byId;
    forEachNode(designRoot, [&](const ParameterInfoNode* node, const ParameterInfoNode* parent) {
        parents[node] = parent;
        // A node without a parent is left out, as is every category, so neither can be matched by
        // id.
        if (node->type != PARAMETER_INFO_CATEGORY && parent) byId.emplace(node->id, node);
    });

    // Shared by all matches, so design categories are copied once. If two matches sit in X/Y, the
    // first creates X and Y and the second finds both and adds only its own node.
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;
    for (const auto& [dpxaName, value] : nativeIds) {
        // Map values carry the base offset while design nodes do not, so it is taken off for the
        // lookup. The new node and index_ keep the full value.
        const auto found = byId.find(value - kNativeIdBase);
        if (found == byId.end()) continue;
        const ParameterInfoNode* match = found->second;
        if (!isListedNativeType(match->type) || !match->name) continue;

        // Copy the chain of design categories above the match (top first).
        std::vector<const ParameterInfoNode*> chain;
        // The walk ends at a null parent; operator[] also gives null for a node that was not
        // recorded.
        for (const ParameterInfoNode* p = parents[match]; p; p = parents[p]) chain.push_back(p);
        ParameterInfoNode* parent = top;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const auto copy = copies.find(*it);
            if (copy != copies.end()) {
                parent = copy->second;
                continue;
            }
            ParameterInfoNode* created = tree_.addCategory(0, parent, (*it)->text ? (*it)->text : "");
            // The parameter is then added under the deepest category reached so far.
            if (!created) break;
            // addCategory takes no name, so the design's name is set separately.
            tree_.setNodeName(created, (*it)->name);
            copies[*it] = created;
            parent = created;
        }

        const std::string name = std::string(kNativePrefix) + match->name;
        ParameterInfoNode* node = addNode(tree_, parent, nodeFieldsOf(*match, name.c_str(), value));
        const auto& e = match->u.enumeration;
        // The type is tested before entryCount is read, so other node types never enter the loop.
        // A missing entry array gives null texts or names and the value 0.
        for (int32_t i = 0; node && match->type == PARAMETER_INFO_ENUMERATION && i < e.entryCount; ++i)
            tree_.setEnumEntry(node, i, e.entryTexts ? e.entryTexts[i] : nullptr,
                               e.entryValues ? e.entryValues[i] : 0,
                               e.entryNames ? e.entryNames[i] : nullptr);
        if (node) index_[value] = node;
    }
}

} // namespace qoro
