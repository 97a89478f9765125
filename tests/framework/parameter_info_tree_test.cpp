/*
 * Builds small description trees in memory and checks the node records that come back, the links
 * between them and the values the tree refuses. Each test makes its own ParameterInfoTree, so no
 * state passes from one test to the next. A category comes first and its pointer is then handed to
 * the typed adds as parent, with the same tree number; the tree keeps the nodes, and the tests
 * read them through the returned pointers. Limits and access are changed afterwards by free
 * functions on a node, and forEachNode walks the finished tree from its newest root.
 */
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_info_tree.h"
#include "qoro/framework/parameter_info_walk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using qoro::ParameterInfoTree;
using qoro::FG_INVALID_ARGUMENT;

namespace {

// Copies sizeof(T) bytes out of the record instead of casting the address, which avoids alignment
// and aliasing trouble. T must be exactly as wide as the field, since a wider type would take in
// the bytes of the next one.
template <class T>
T at(const ParameterInfoNode* node, std::size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(node) + offset, sizeof(T));
    return value;
}

// The record is read in place by callers that only know the byte layout.
TEST(ParameterInfoTree, RecordsHoldTheFieldsAtTheirOffsets) {
    ParameterInfoTree tree;
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Camera");
    ParameterInfoNode* width =
        tree.addUInt32(cat, "Width", "FG_WIDTH", 32, 4096, 16, 7, 2, 1, "pixel", 100, 0);
    ParameterInfoNode* format = tree.addEnumeration(cat, "Format", "FG_FORMAT", 2, 3, 1, 1, nullptr, 201, 0);
    ASSERT_EQ(tree.setEnumEntry(format, 1, "Gray 8", 5, "Gray8"), 0);
    ParameterInfoNode* exposure =
        tree.addDouble(cat, "Exposure", "FG_EXPOSURE", 0.5, 1000.0, 0.25, 7, 1, 1, "us", 300, 0);

    // The width's arguments are mostly different numbers, so two swapped fields show up: 7, 2, 1
    // and 100 are expected at 24, 28, 32 and 36. The two texts at 8 and 16 lie eight bytes apart,
    // so these offsets hold for 8-byte pointers only.
    EXPECT_EQ(at<int32_t>(width, 0), 1);
    EXPECT_EQ(at<int32_t>(width, 4), 0);
    EXPECT_STREQ(at<const char*>(width, 8), "Width");
    EXPECT_STREQ(at<const char*>(width, 16), "FG_WIDTH");
    EXPECT_EQ(at<int32_t>(width, 24), 7);
    EXPECT_EQ(at<int32_t>(width, 28), 2);
    EXPECT_EQ(at<int32_t>(width, 32), 1);
    EXPECT_EQ(at<int32_t>(width, 36), 100);
    // The part that depends on the type starts at 40 in the four kinds of record read here: a
    // uint32 minimum, an entry count, a double minimum or a child count. Moving any field before
    // it shifts them all, while the unit at 112 comes after the part for parameters of different
    // types.
    EXPECT_EQ(at<uint32_t>(width, 40), 32u);
    EXPECT_EQ(at<uint32_t>(width, 44), 4096u);
    EXPECT_EQ(at<uint32_t>(width, 48), 16u);
    EXPECT_STREQ(at<const char*>(width, 112), "pixel");
    EXPECT_EQ(at<int32_t>(width, 120), 0);

    EXPECT_EQ(at<int32_t>(format, 4), 1);
    // The count of 2 is followed by pointers to parallel arrays: texts at 48, values at 56, names
    // at 72. Only entry 1 was set, so reading element [1] also checks the element size of each
    // array.
    EXPECT_EQ(at<int32_t>(format, 40), 2);
    EXPECT_STREQ(at<char**>(format, 48)[1], "Gray 8");
    EXPECT_EQ(at<int32_t*>(format, 56)[1], 5);
    EXPECT_STREQ(at<char**>(format, 72)[1], "Gray8");
    EXPECT_EQ(at<void*>(format, 112), nullptr);

    EXPECT_EQ(at<double>(exposure, 40), 0.5);
    EXPECT_EQ(at<double>(exposure, 48), 1000.0);
    EXPECT_EQ(at<double>(exposure, 56), 0.25);

    // Both 3s come from the three parameters added under the category: the child count at 40 and
    // the next child index at 56, with the pointer to the child array between them.
    EXPECT_EQ(at<int32_t>(cat, 40), 3);
    EXPECT_EQ(at<ParameterInfoNode**>(cat, 48)[2], exposure);
    EXPECT_EQ(at<int32_t>(cat, 56), 3);
}

// A new root goes to the head of its tree's chain. After adding a, b and c, getRoot gives c, and
// nextRoot goes c, b, a and then null; newerRoot links the other way.
TEST(ParameterInfoTree, RootsChainNewestFirst) {
    ParameterInfoTree tree;
    ParameterInfoNode* a = tree.addCategory(0, nullptr, "Camera Link");
    ParameterInfoNode* b = tree.addCategory(0, nullptr, "Trigger");
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "Direct Register Access");
    EXPECT_EQ(tree.getRoot(0), c);
    // A null node asks for the start of the chain, so a caller can loop with nextRoot alone.
    EXPECT_EQ(tree.nextRoot(nullptr, 0), c);
    EXPECT_EQ(tree.nextRoot(c, 0), b);
    EXPECT_EQ(tree.nextRoot(b, 0), a);
    EXPECT_EQ(tree.nextRoot(a, 0), nullptr);
    EXPECT_EQ(a->newerRoot, b);
    EXPECT_EQ(b->newerRoot, c);
    EXPECT_EQ(c->newerRoot, nullptr);
    // A root has no parent to copy a text from, and addCategory takes no name, so both stay null
    // until setNodeName gives the node a name.
    for (auto* root : {a, b, c}) {
        EXPECT_EQ(root->depth, 0);
        EXPECT_EQ(root->parentText, nullptr);
        EXPECT_EQ(root->name, nullptr);
    }
    // Trees that hold nothing and numbers that name no tree (4 and -1) get the same null answer,
    // so a caller need not check the number first.
    for (int32_t other : {1, 2, 3, 4, -1}) {
        EXPECT_EQ(tree.getRoot(other), nullptr) << other;
        EXPECT_EQ(tree.nextRoot(nullptr, other), nullptr) << other;
    }
    EXPECT_EQ(tree.nodeCount(0), 3u);
}

TEST(ParameterInfoTree, ChildrenGetConsecutiveIndices) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(1, nullptr, "Trigger");
    ParameterInfoNode* sub = tree.addCategory(1, root, "Trigger Input");
    // The last two arguments are the id and the tree number. The tree must be that of the parent,
    // here 1, or the add is refused.
    ParameterInfoNode* p0 = tree.addUInt32(sub, "A", "FG_A", 0, 1, 1, 7, 1, 1, nullptr, 1, 1);
    ParameterInfoNode* p1 = tree.addInt32(sub, "B", "FG_B", -5, 5, 1, 3, 1, 1, nullptr, 2, 1);
    ParameterInfoNode* p2 = tree.addString(sub, "C", "FG_C", nullptr, 7, 1, 1, nullptr, 3, 1);
    ASSERT_TRUE(p0 && p1 && p2);
    EXPECT_EQ(tree.getRoot(1), root);
    EXPECT_EQ(root->u.category.childCount, 1);
    EXPECT_EQ(root->u.category.children[0], sub);
    EXPECT_EQ(sub->index, 0);
    EXPECT_EQ(sub->depth, 1);
    // A category below another one carries its parent's text. It is a separate copy, so the two
    // must not be taken for the same pointer.
    ASSERT_NE(sub->parentText, nullptr);
    EXPECT_STREQ(sub->parentText, "Trigger");
    EXPECT_NE(sub->parentText, root->text);  // a copy
    EXPECT_EQ(sub->u.category.childCount, 3);
    EXPECT_EQ(sub->u.category.nextChildIndex, 3);
    ParameterInfoNode* expected[] = {p0, p1, p2};
    // Indices follow the order of the adds, whatever the parameter types: 0, 1 and 2 match the
    // positions in the children array. Parameters, unlike a nested category, leave parentText
    // null.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sub->u.category.children[i], expected[i]);
        EXPECT_EQ(expected[i]->index, i);
        EXPECT_EQ(expected[i]->parentText, nullptr);
        EXPECT_EQ(expected[i]->tree, 1);
    }
    // The root, the nested category and three parameters make 5. The count belongs to one tree, so
    // tree 0 stays at zero.
    EXPECT_EQ(tree.nodeCount(1), 5u);
    EXPECT_EQ(tree.nodeCount(0), 0u);
}

TEST(ParameterInfoTree, TextsAreCopiesAndNullStaysNull) {
    ParameterInfoTree tree;
    char text[] = "Width";
    char unit[] = "pixel";
    char value[] = "*.hap";
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    ParameterInfoNode* withUnit = tree.addUInt32(root, text, "FG_WIDTH", 0, 1, 1, 7, 1, 1, unit, 1, 0);
    ParameterInfoNode* emptyUnit = tree.addUInt32(root, "H", "FG_HEIGHT", 0, 1, 1, 7, 1, 1, "", 2, 0);
    ParameterInfoNode* noUnit = tree.addUInt32(root, "X", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 3, 0);
    ParameterInfoNode* str = tree.addString(root, "File", "FG_FILE", value, 7, 1, 1, nullptr, 4, 0);
    ParameterInfoNode* noValue = tree.addString(root, "F2", "FG_F2", nullptr, 7, 1, 1, "", 5, 0);
    // Changing the caller's buffers after the adds shows whether a node kept a pointer to them: a
    // kept pointer would now read "?idth".
    text[0] = unit[0] = value[0] = '?';
    EXPECT_STREQ(withUnit->text, "Width");
    EXPECT_STREQ(withUnit->unit, "pixel");
    // An empty unit and no unit are different answers: the first is a valid pointer to an empty
    // text, the second is null. Readers must therefore test the pointer before using the text.
    ASSERT_NE(emptyUnit->unit, nullptr);
    EXPECT_STREQ(emptyUnit->unit, "");
    EXPECT_EQ(noUnit->unit, nullptr);
    EXPECT_STREQ(str->u.string.value, "*.hap");
    EXPECT_EQ(noValue->u.string.value, nullptr);
}

TEST(ParameterInfoTree, SetNodeNameReplacesTheNameWithACopy) {
    ParameterInfoTree tree;
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Device1");
    ASSERT_EQ(cat->name, nullptr);
    char name[] = "Device1_Process0";
    EXPECT_EQ(tree.setNodeName(cat, name), 0);
    name[0] = '?';
    EXPECT_STREQ(cat->name, "Device1_Process0");
    EXPECT_EQ(tree.setNodeName(cat, "Other"), 0);
    EXPECT_STREQ(cat->name, "Other");
    // Null is a valid name here and removes the present one; only a null node is an error.
    EXPECT_EQ(tree.setNodeName(cat, nullptr), 0);
    EXPECT_EQ(cat->name, nullptr);
    EXPECT_EQ(tree.setNodeName(nullptr, "x"), FG_INVALID_ARGUMENT);
}

TEST(ParameterInfoTree, TypedAddsFillTheirFields) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    // UINT64_MAX here and INT64_MIN below sit at the ends of their ranges, so a limit passed
    // through a 32-bit type on the way would come back changed.
    ParameterInfoNode* u64 = tree.addUInt64(root, "DNA", "FG_DNA", 1, UINT64_MAX, 2, 1, 1, 1, nullptr, 10, 0);
    ParameterInfoNode* i64 = tree.addInt64(root, "S", "FG_S", INT64_MIN, 7, 3, 1, 1, 1, nullptr, 11, 0);
    // The array adds take the element count ahead of the limits: 256 elements, each from -4 to
    // 1023.
    ParameterInfoNode* ia = tree.addIntArray(root, "LUT", "FG_LUT", 256, -4, 1023, 9, 7, 1, 1, nullptr, 12, 0);
    ParameterInfoNode* t13 = tree.addType13Array(root, "T", "FG_T", 8, 2, 3, 9, 7, 1, 1, nullptr, 13, 0);
    ParameterInfoNode* da = tree.addDoubleArray(root, "DA", "FG_DA", 16, -1.5, 2.5, 9.0, 7, 1, 1, nullptr, 14, 0);
    // Attribute 2 and listed 0 differ from the 1 and 1 used for the other nodes, so exchanging the
    // two arguments would be noticed.
    ParameterInfoNode* i32 = tree.addInt32(root, "I", "FG_I", -7, 7, 1, 1, 2, 0, nullptr, 15, 0);
    ASSERT_TRUE(u64 && i64 && ia && t13 && da && i32);

    EXPECT_EQ(u64->type, 9);
    EXPECT_EQ(u64->u.u64.maximum, UINT64_MAX);
    EXPECT_EQ(u64->u.u64.increment, 2u);
    EXPECT_EQ(i64->type, 12);
    EXPECT_EQ(i64->u.i64.minimum, INT64_MIN);
    // Both integer array types share one layout, in which the minimum is stored twice. Code that
    // changes one of the two must keep the other equal.
    for (auto* arr : {ia, t13}) {
        EXPECT_EQ(arr->u.intArray.spare, 0);
        EXPECT_EQ(arr->u.intArray.minimumCopy, arr->u.intArray.minimum);
    }
    EXPECT_EQ(ia->type, 7);
    EXPECT_EQ(ia->u.intArray.elementCount, 256);
    EXPECT_EQ(ia->u.intArray.minimum, -4);
    EXPECT_EQ(ia->u.intArray.maximum, 1023);
    EXPECT_EQ(t13->type, 13);
    EXPECT_EQ(da->type, 8);
    EXPECT_EQ(da->u.doubleArray.elementCount, 16);
    EXPECT_EQ(da->u.doubleArray.minimumCopy, -1.5);
    EXPECT_EQ(da->u.doubleArray.maximum, 2.5);
    EXPECT_EQ(da->u.doubleArray.spare, 0);
    EXPECT_EQ(i32->type, 11);
    EXPECT_EQ(i32->attribute, 2);
    EXPECT_EQ(i32->listed, 0);
    EXPECT_EQ(i32->u.i32.minimum, -7);
}

TEST(ParameterInfoTree, EnumerationEntries) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    ParameterInfoNode* e = tree.addEnumeration(root, "Mode", "FG_MODE", 3, 7, 1, 1, nullptr, 7, 0);
    ASSERT_NE(e, nullptr);
    // The arrays exist at full length as soon as the node does, with null texts and names and zero
    // values, so a reader may index them before any entry is set but must expect null.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e->u.enumeration.entryTexts[i], nullptr);
        EXPECT_EQ(e->u.enumeration.entryNames[i], nullptr);
        EXPECT_EQ(e->u.enumeration.entryValues[i], 0);
    }
    EXPECT_EQ(tree.setEnumEntry(e, 0, "Free Run", 0, "ATM_GENERATOR"), 0);
    EXPECT_EQ(tree.setEnumEntry(e, 1, "External", 1, nullptr), 0);
    EXPECT_EQ(tree.setEnumEntry(e, 2, "Old", 9, "OLD"), 0);
    EXPECT_EQ(tree.setEnumEntry(e, 2, "Software", 2, nullptr), 0);  // replaced whole
    EXPECT_STREQ(e->u.enumeration.entryNames[0], "ATM_GENERATOR");
    EXPECT_STREQ(e->u.enumeration.entryTexts[1], "External");
    EXPECT_EQ(e->u.enumeration.entryValues[1], 1);
    EXPECT_EQ(e->u.enumeration.entryNames[1], nullptr);
    EXPECT_STREQ(e->u.enumeration.entryTexts[2], "Software");
    EXPECT_EQ(e->u.enumeration.entryValues[2], 2);
    // The second call for entry 2 passed no name, so the earlier "OLD" has to be gone and not left
    // beside the new text and value.
    EXPECT_EQ(e->u.enumeration.entryNames[2], nullptr);

    // Refusals change nothing.
    ParameterInfoNode* notEnum = tree.addUInt32(root, "W", "FG_W", 0, 1, 1, 7, 1, 1, nullptr, 8, 0);
    // With three entries the valid indices are 0 to 2, so 3 is the first one past the end. The
    // text, value and name passed in the loop appear nowhere else, so a stray write would be seen.
    struct Case {
        const char* what;
        ParameterInfoNode* node;
        int32_t index;
    } cases[] = {{"null node", nullptr, 0},
                 {"not an enumeration", notEnum, 0},
                 {"negative index", e, -1},
                 {"index at the count", e, 3},
                 {"index far out", e, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(tree.setEnumEntry(c.node, c.index, "X", 99, "X"), FG_INVALID_ARGUMENT) << c.what;
    }
    EXPECT_STREQ(e->u.enumeration.entryTexts[0], "Free Run");
    EXPECT_EQ(e->u.enumeration.entryValues[0], 0);
    // The minimum of a uint32 parameter lies where an enumeration keeps its entry count, so the
    // node's type has to be checked before its fields are read as an enumeration.
    EXPECT_EQ(notEnum->u.u32.minimum, 0u);

    // A negative count gives no node at all, while zero gives a valid enumeration without entries,
    // for which even index 0 is already at the count.
    EXPECT_EQ(tree.addEnumeration(root, "Bad", "FG_BAD", -1, 7, 1, 1, nullptr, 9, 0), nullptr);
    ParameterInfoNode* empty = tree.addEnumeration(root, "None", "FG_NONE", 0, 7, 1, 1, nullptr, 10, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(tree.setEnumEntry(empty, 0, "X", 1, nullptr), FG_INVALID_ARGUMENT);
}

TEST(ParameterInfoTree, RefusedAddsChangeNothing) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    ParameterInfoNode* param = tree.addUInt32(root, "P", "FG_P", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* otherTree = tree.addCategory(2, nullptr, "Other");
    ASSERT_TRUE(root && param && otherTree);
    // Taken after the set-up, so it is 2: the root and its one parameter.
    const std::size_t before = tree.nodeCount(0);

    // Each add is wrapped in a function so that it runs in the loop below, after the count was
    // taken, and a failure names its case.
    struct Case {
        const char* what;
        std::function<ParameterInfoNode*()> add;
    } cases[] = {
        {"tree -1", [&] { return tree.addCategory(-1, nullptr, "X"); }},
        {"tree 4", [&] { return tree.addCategory(4, nullptr, "X"); }},
        {"typed add without parent", [&] { return tree.addUInt32(nullptr, "X", "X", 0, 1, 1, 7, 1, 1, nullptr, 2, 0); }},
        {"string without parent", [&] { return tree.addString(nullptr, "X", "X", "v", 7, 1, 1, nullptr, 2, 0); }},
        {"parent not a category", [&] { return tree.addDouble(param, "X", "X", 0, 1, 0, 7, 1, 1, nullptr, 2, 0); }},
        {"category under a parameter", [&] { return tree.addCategory(0, param, "X"); }},
        {"parent in another tree", [&] { return tree.addUInt32(otherTree, "X", "X", 0, 1, 1, 7, 1, 1, nullptr, 2, 0); }},
        {"typed add with tree 7", [&] { return tree.addInt32(root, "X", "X", 0, 1, 1, 7, 1, 1, nullptr, 2, 7); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.add(), nullptr) << c.what;
    EXPECT_EQ(tree.nodeCount(0), before);
    // The one child is the parameter from the set-up. A refused add must not leave a slot in the
    // parent's array or a new head in the root chain.
    EXPECT_EQ(root->u.category.childCount, 1);
    EXPECT_EQ(tree.getRoot(0), root);
}

TEST(ParameterInfoTree, LockClearAndReset) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    tree.addUInt32(root, "P", "FG_P", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    // The lock covers new roots and new children alike, but only in the tree named: tree 1 still
    // takes a category.
    tree.lockTree(0);
    EXPECT_EQ(tree.addCategory(0, nullptr, "Late"), nullptr);
    EXPECT_EQ(tree.addUInt32(root, "Q", "FG_Q", 0, 1, 1, 7, 1, 1, nullptr, 2, 0), nullptr);
    EXPECT_NE(tree.addCategory(1, nullptr, "Unlocked tree"), nullptr);
    EXPECT_EQ(tree.nodeCount(0), 2u);

    // Clearing keeps the lock but leaves no root pointing at freed memory.
    tree.clearTree(0);
    // The pointer held in root is dead from here on, so the rest of the test asks the tree and
    // never reads the old node.
    EXPECT_EQ(tree.nodeCount(0), 0u);
    EXPECT_EQ(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.addCategory(0, nullptr, "Still locked"), nullptr);

    // Unlike clearing, a reset also lifts the lock. The new root has no older one, so the chain
    // starts afresh, and tree 1 keeps its single node.
    tree.resetTree(0);
    ParameterInfoNode* fresh = tree.addCategory(0, nullptr, "Fresh");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->olderRoot, nullptr);
    EXPECT_EQ(tree.getRoot(0), fresh);
    EXPECT_EQ(tree.nodeCount(1), 1u);
}

TEST(ParameterInfoTree, LimitChangesAreSeenThroughHeldPointers) {
    ParameterInfoTree tree;
    ParameterInfoNode* root = tree.addCategory(0, nullptr, "Root");
    ParameterInfoNode* u32 = tree.addUInt32(root, "W", "FG_W", 0, 100, 1, 7, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* dbl = tree.addDouble(root, "E", "FG_E", 0, 1, 0, 7, 1, 1, nullptr, 2, 0);
    ParameterInfoNode* u64 = tree.addUInt64(root, "D", "FG_D", 0, 1, 0, 1, 1, 1, nullptr, 3, 0);
    // Fetched through the tree, not from the add, to show that the setters write into the record
    // itself and do not replace it. A caller may keep such a pointer across limit changes.
    ParameterInfoNode* held = tree.getRoot(0)->u.category.children[0];

    qoro::setUInt32Maximum(u32, 4096);
    qoro::setUInt32Minimum(u32, 32);
    EXPECT_EQ(held->u.u32.maximum, 4096u);
    EXPECT_EQ(held->u.u32.minimum, 32u);
    qoro::setUInt32Limits(u32, 1, 2);
    EXPECT_EQ(held->u.u32.maximum, 2u);
    // Both limits are set first and then each one alone. The end values -2.0 and 6.5 show that a
    // setter for one side leaves the other as it was.
    qoro::setDoubleLimits(dbl, -1.0, 5.5);
    qoro::setDoubleMaximum(dbl, 6.5);
    qoro::setDoubleMinimum(dbl, -2.0);
    EXPECT_EQ(dbl->u.dbl.minimum, -2.0);
    EXPECT_EQ(dbl->u.dbl.maximum, 6.5);
    qoro::setUInt64Limits(u64, 5, 50);
    EXPECT_EQ(u64->u.u64.maximum, 50u);
    qoro::setNodeAccess(u32, 1);
    EXPECT_EQ(held->access, 1);

    // A setter for another type, or no node, changes nothing.
    qoro::setDoubleMaximum(u32, 1e9);
    // The limits of all types share the same bytes, so the setters must check the type. A uint32
    // maximum is at offset 44, inside the double minimum at 40 to 47, and writing 7 there would
    // spoil the -2.0 checked below.
    qoro::setUInt32Maximum(dbl, 7);
    qoro::setUInt64Limits(u32, 9, 9);
    qoro::setUInt32Limits(nullptr, 1, 1);
    qoro::setNodeAccess(nullptr, 3);
    EXPECT_EQ(u32->u.u32.minimum, 1u);
    EXPECT_EQ(u32->u.u32.maximum, 2u);
    EXPECT_EQ(dbl->u.dbl.minimum, -2.0);
    EXPECT_EQ(dbl->u.dbl.maximum, 6.5);
    EXPECT_EQ(u32->access, 1);
}

} // namespace

// The one walk over description trees: parents before children, children
// in order, then the older roots with the same (null) parent; a visitor
// answering false stops it.
TEST(ParameterInfoWalk, VisitsEveryNodeInOrderAcrossRoots) {
    ParameterInfoTree tree;
    ParameterInfoNode* image = tree.addCategory(0, nullptr, "Image");
    tree.addUInt32(image, "Width", "FG_WIDTH", 0, 1, 1, 7, 1, 1, nullptr, 100, 0);
    ParameterInfoNode* sub = tree.addCategory(0, image, "Sub");
    tree.addUInt32(sub, "Deep", "FG_DEEP", 0, 1, 1, 7, 1, 1, nullptr, 101, 0);
    tree.addUInt32(image, "Height", "FG_HEIGHT", 0, 1, 1, 7, 1, 1, nullptr, 110, 0);
    ParameterInfoNode* status = tree.addCategory(0, nullptr, "Status");
    tree.addUInt32(status, "State", "FG_STATE", 0, 1, 1, 1, 1, 1, nullptr, 2000, 0);

    std::vector<std::string> seen;
    // This visitor returns nothing and so sees every node; the one further down returns a bool and
    // can end the walk.
    qoro::forEachNode(tree.getRoot(0), [&](const ParameterInfoNode* node, const ParameterInfoNode* parent) {
        seen.push_back(std::string(parent ? parent->text : "-") + "/" + node->text);
    });
    // Status comes first because it was added last and so heads the root chain. Sub's child Deep
    // comes before Height, as the walk finishes a branch before going on to the next sibling.
    EXPECT_EQ(seen, (std::vector<std::string>{"-/Status", "Status/State", "-/Image", "Image/Width",
                                              "Image/Sub", "Sub/Deep", "Image/Height"}));

    // Status, State and Image make three visits. The false answer at Image ends the whole walk,
    // not just that branch, so neither its children nor any later node is visited.
    int visits = 0;
    qoro::forEachNode(tree.getRoot(0), [&](ParameterInfoNode* node, ParameterInfoNode*) {
        ++visits;
        return std::strcmp(node->text, "Image") != 0;
    });
    EXPECT_EQ(visits, 3);
    // An empty tree has a null root, so starting from null must simply visit nothing. The cast
    // supplies the node type, which a bare nullptr does not carry.
    qoro::forEachNode(static_cast<ParameterInfoNode*>(nullptr), [&](ParameterInfoNode*, ParameterInfoNode*) { ++visits; });
    EXPECT_EQ(visits, 3);
}
