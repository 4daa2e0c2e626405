#pragma once
// What a clip player last sampled: an offset from the rest place per node and a value per
// animated property. Values stay as sampled until a playing clip writes them again, so a pose
// sampled and then stopped stays frozen.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/PropertyValue.h"
#include "engine/core/Vector3.h"

namespace engine::animation {

class Pose {
public:
    static constexpr int kNone = -1;

    explicit Pose(int nodeCount = 0) : nodeOffsets_(nodeCount) {}

    int NodeCount() const { return static_cast<int>(nodeOffsets_.size()); }
    const Vector3& NodeOffset(int node) const { return nodeOffsets_[node]; }
    void SetNodeOffset(int node, const Vector3& offset) { nodeOffsets_[node] = offset; }
    // Replaces the nodes, one offset each, after the player's nodes changed.
    void SetNodeOffsets(std::vector<Vector3> offsets) { nodeOffsets_ = std::move(offsets); }

    // One slot per property name that any clip of the player animates.
    int PropertyCount() const { return static_cast<int>(properties_.size()); }
    int PropertySlot(std::string_view name) const;
    // The slot of `name`, added when no clip has used the name yet.
    int AddPropertySlot(std::string_view name);
    // The property's value; null until a clip has written it.
    const PropertyValue* Property(std::string_view name) const;
    const PropertyValue* PropertyAt(int slot) const;
    void SetProperty(int slot, const PropertyValue& value);

private:
    struct Slot {
        std::string name;
        PropertyValue value;
        bool written = false;
    };
    std::vector<Vector3> nodeOffsets_;
    std::vector<Slot> properties_;
};

}  // namespace engine::animation
