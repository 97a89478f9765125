// The description node of a standard id in a tree the applet hands out.
#pragma once

#include <cstdint>

#include "qoro/framework/parameter_info_walk.h"
#include "qoro/parameter_info_node.h"

namespace qoro::test {

// The parameter node of an id below root or its older roots, or null.
inline const ParameterInfoNode* findParameterNode(const ParameterInfoNode* root, int32_t id) {
    const ParameterInfoNode* found = nullptr;
    qoro::forEachNode(root, [&](const ParameterInfoNode* n, const ParameterInfoNode*) {
        if (n->type != PARAMETER_INFO_CATEGORY && n->id == id) found = n;
        return found == nullptr;
    });
    return found;
}

} // namespace qoro::test
