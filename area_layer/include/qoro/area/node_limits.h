// Changes of description nodes made by the parameter handlers after a
// successful set: limits and access of port 0's node of an id. A node is
// looked up without inserting; an id without a node changes nothing, and no
// failure leaves these helpers. The access values are the framework's
// (kAccessRead, kAccessReadWriteFlag2).
#pragma once

#include <cstdint>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/parameter_info_node.h"

namespace qoro::area {

// Integer limits go to uint32 and uint64 nodes, double limits to double
// nodes; a node of another type is left alone.
inline void setNodeMaximum(const FgWevWrapper& applet, int32_t id, uint64_t maximum) noexcept {
    ParameterInfoNode* node = applet.findParameterInfoNode(id);
    if (!node) return;
    if (node->type == PARAMETER_INFO_UINT32) node->u.u32.maximum = static_cast<uint32_t>(maximum);
    else if (node->type == PARAMETER_INFO_UINT64) node->u.u64.maximum = maximum;
}

inline void setNodeMinimum(const FgWevWrapper& applet, int32_t id, uint64_t minimum) noexcept {
    ParameterInfoNode* node = applet.findParameterInfoNode(id);
    if (!node) return;
    if (node->type == PARAMETER_INFO_UINT32) node->u.u32.minimum = static_cast<uint32_t>(minimum);
    else if (node->type == PARAMETER_INFO_UINT64) node->u.u64.minimum = minimum;
}

inline void setNodeMaximumDouble(const FgWevWrapper& applet, int32_t id, double maximum) noexcept {
    ParameterInfoNode* node = applet.findParameterInfoNode(id);
    if (node && node->type == PARAMETER_INFO_DOUBLE) node->u.dbl.maximum = maximum;
}

inline void setNodeMinimumDouble(const FgWevWrapper& applet, int32_t id, double minimum) noexcept {
    ParameterInfoNode* node = applet.findParameterInfoNode(id);
    if (node && node->type == PARAMETER_INFO_DOUBLE) node->u.dbl.minimum = minimum;
}

inline void setNodeAccess(const FgWevWrapper& applet, int32_t id, int32_t access) noexcept {
    ParameterInfoNode* node = applet.findParameterInfoNode(id);
    if (node) node->access = access;
}

} // namespace qoro::area
