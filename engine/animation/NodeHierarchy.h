#pragma once
// The named nodes a clip player animates (hands, head, feet of a body) and which node hangs
// under which, so that a clip can be mixed over one node with or without the nodes below it.

#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

class NodeHierarchy {
public:
    static constexpr int kNone = -1;

    // Adds a node under `parent` (an index returned earlier, or kNone for a top node) and returns
    // its index. A name already present or an unknown parent is refused with a warning (kNone).
    int Add(std::string name, int parent = kNone);

    int Find(std::string_view name) const;
    int Count() const { return static_cast<int>(nodes_.size()); }
    const std::string& Name(int node) const { return nodes_[node].name; }
    int Parent(int node) const { return nodes_[node].parent; }
    // Whether `node` is `ancestor` or hangs somewhere below it.
    bool IsSameOrBelow(int node, int ancestor) const;

private:
    struct Node {
        std::string name;
        int parent;
    };
    std::vector<Node> nodes_;
};

}  // namespace engine::animation
