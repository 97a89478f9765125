// The description tree of a design as the simulated runtime hands it out
// (Fg_getParameterInfo): ParameterInfoNode records, one per native
// parameter, under categories made from the parts of its name.
#pragma once

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "qoro/parameter_info_node.h"
#include "values.h"

namespace qoro::sim::rt {

class Tree {
public:
    void build(const std::vector<NativeValue>& values);
    ParameterInfoNode* newestRoot() const { return newestRoot_; }

private:
    ParameterInfoNode* newNode(int32_t type) {
        nodes_.emplace_back();
        ParameterInfoNode* n = &nodes_.back();
        std::memset(n, 0, sizeof *n);
        n->type = type;
        n->listed = 1;
        return n;
    }
    char* copy(const std::string& text) {
        texts_.push_back(text);
        return texts_.back().data();
    }
    void addChild(ParameterInfoNode* parent, ParameterInfoNode* child) {
        child->index = parent->u.category.nextChildIndex++;
        parent->u.category.childCount++;
        children_[parent].push_back(child);
    }
    ParameterInfoNode* category(const std::vector<std::string>& path);
    void describe(ParameterInfoNode* node, const Parameter& p);

    std::deque<ParameterInfoNode> nodes_;
    std::deque<std::string> texts_;
    std::deque<std::vector<ParameterInfoNode*>> childArrays_;
    std::deque<std::vector<char*>> textArrays_;
    std::deque<std::vector<int32_t>> valueArrays_;
    std::map<ParameterInfoNode*, std::vector<ParameterInfoNode*>> children_;
    std::map<std::string, ParameterInfoNode*> categories_; // by joined path
    ParameterInfoNode* newestRoot_ = nullptr;
};

} // namespace qoro::sim::rt
