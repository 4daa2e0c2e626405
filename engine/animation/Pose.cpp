/*
 * Finds property slots by a linear search on the name and keeps a written flag in each, which
 * tells a slot that merely exists from one that holds a value.
 */
#include "engine/animation/Pose.h"

namespace engine::animation {

int Pose::PropertySlot(std::string_view name) const {
    for (int i = 0; i < PropertyCount(); ++i)
        if (properties_[i].name == name) return i;
    return kNone;
}

int Pose::AddPropertySlot(std::string_view name) {
    if (const int slot = PropertySlot(name); slot != kNone) return slot;
    // The new slot may move the others in memory, so a pointer obtained from PropertyAt must not
    // be kept across this call.
    properties_.push_back({std::string(name), {}, false});
    return PropertyCount() - 1;
}

const PropertyValue* Pose::Property(std::string_view name) const {
    const int slot = PropertySlot(name);
    return slot == kNone ? nullptr : PropertyAt(slot);
}

const PropertyValue* Pose::PropertyAt(int slot) const {
    return properties_[slot].written ? &properties_[slot].value : nullptr;
}

void Pose::SetProperty(int slot, const PropertyValue& value) {
    properties_[slot].value = value;
    properties_[slot].written = true;
}

}  // namespace engine::animation
