// One walk over a tree of ParameterInfoNode records, for the applet's own
// description trees and for the design's tree that the host runtime hands
// out alike.
#pragma once

#include <type_traits>

#include "qoro/parameter_info_node.h"

namespace qoro {

namespace detail {

template <class Node, class Visit>
bool walkNodes(Node* node, Node* parent, Visit& visit) {
    for (; node; node = node->olderRoot && node->olderRoot->type == PARAMETER_INFO_CATEGORY
                            ? node->olderRoot
                            : nullptr) {
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, Node*, Node*>, bool>) {
            if (!visit(node, parent)) return false;
        } else {
            visit(node, parent);
        }
        if (node->type != PARAMETER_INFO_CATEGORY || !node->u.category.children) continue;
        for (int32_t i = 0; i < node->u.category.childCount; ++i) {
            Node* child = node->u.category.children[i];
            if (child && !walkNodes(child, node, visit)) return false;
        }
    }
    return true;
}

} // namespace detail

// Visits root and every node below it, depth first, each parent before its
// children and the children in their order, as visit(node, parent) (the
// root's parent is null). A category's older root (the previous root of
// the same tree) is visited after the category, as its sibling: with the
// category's parent. A visitor that answers bool stops the walk with false.
// Null children are skipped.
template <class Node, class Visit>
void forEachNode(Node* root, Visit&& visit) {
    static_assert(std::is_same_v<std::remove_const_t<Node>, ParameterInfoNode>,
                  "forEachNode walks ParameterInfoNode trees");
    detail::walkNodes<Node>(root, nullptr, visit);
}

} // namespace qoro
