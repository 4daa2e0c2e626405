#pragma once
// What bodies and colliders alike carry into a contact: whether they take part in steps at all,
// their material, which groups they touch, and the caller's user data, opaque to the solver and
// handed back in contact events.

#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Material.h"

namespace engine::physics {

class ContactTraits {
public:
    // A disabled body or collider sits the steps out: it does not move and nothing touches it.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const Material& GetMaterial() const { return material_; }
    // Values outside their range are clamped with a warning.
    void SetMaterial(const Material& material) { material_ = material.Checked(); }
    const CollisionFilter& Filter() const { return filter_; }
    void SetFilter(const CollisionFilter& filter) { filter_ = filter; }
    void* UserData() const { return userData_; }
    void SetUserData(void* userData) { userData_ = userData; }

private:
    bool enabled_ = true;
    Material material_;
    CollisionFilter filter_;
    void* userData_ = nullptr;
};

}  // namespace engine::physics
