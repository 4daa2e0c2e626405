/*
 * Keeps the nodes in a flat list that only grows, so a node's position is its lasting index and
 * parents are stored as such indices.
 */
#include "engine/animation/NodeHierarchy.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::animation {

int NodeHierarchy::Add(std::string name, int parent) {
    if (Find(name) != kNone) {
        Log::Warning("animation: node \"" + name + "\" is already in the hierarchy");
        return kNone;
    }
    // A parent has to be present already, so its index is lower than the new node's and the upward
    // walk in IsSameOrBelow always ends.
    if (parent < kNone || parent >= Count()) {
        Log::Warning("animation: node \"" + name + "\" names a parent that is not in the hierarchy");
        return kNone;
    }
    nodes_.push_back({std::move(name), parent});
    return Count() - 1;
}

int NodeHierarchy::Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (nodes_[i].name == name) return i;
    return kNone;
}

bool NodeHierarchy::IsSameOrBelow(int node, int ancestor) const {
    for (int n = node; n != kNone; n = nodes_[n].parent)
        if (n == ancestor) return true;
    return false;
}

}  // namespace engine::animation
