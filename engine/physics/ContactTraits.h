#pragma once
// What bodies and colliders alike carry into a contact: their material, which groups they touch,
// and the caller's user data, opaque to the solver and handed back in contact events.

#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Material.h"

namespace engine::physics {

class ContactTraits {
public:
    const Material& GetMaterial() const { return material_; }
    // Values outside their range are clamped with a warning.
    void SetMaterial(const Material& material) { material_ = material.Checked(); }
    const CollisionFilter& Filter() const { return filter_; }
    void SetFilter(const CollisionFilter& filter) { filter_ = filter; }
    void* UserData() const { return userData_; }
    void SetUserData(void* userData) { userData_ = userData; }

private:
    Material material_;
    CollisionFilter filter_;
    void* userData_ = nullptr;
};

}  // namespace engine::physics
