#pragma once
// What the body and collider components share: they join the running physics module's world
// when they are created and leave it when they are destroyed (or when the module goes), keep
// their own copy of the entry while they are not in a world, and around each step trade
// placements with their object.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/SphereBody.h"

namespace engine::physics {

class PhysicsModule;

template <typename Entry, typename Id>
class WorldMember : public Component {
public:
    ~WorldMember() override { LeaveWorld(); }

protected:
    explicit WorldMember(const Entry& detached) : detached_(detached) {}

    void OnCreated() override;
    void OnDestroyed() override { LeaveWorld(); }
    // The entry in the module's world, or the component's own copy.
    Entry& State();
    const Entry& State() const;

    // Before each step in which the component takes part: the object's placement to the entry.
    // True when placing it again, with the object where it stands now, would change nothing.
    virtual bool PlaceEntry(Entry& entry) = 0;
    // After each step in which it took part: the entry's placement back to the object.
    virtual void PlaceObject(const Entry&) {}

private:
    friend class PhysicsModule;

    void LeaveWorld();
    // The component takes part while it receives callbacks (enabled, on an active object). True
    // when doing it again, with nothing moved and no component's activity changed, would change
    // nothing.
    bool BeforeStep();
    void AfterStep();

    PhysicsModule* module_ = nullptr;
    Id id_;
    Entry* joined_ = nullptr;  // the entry in the module's world while the component is in it
    Entry detached_;
};

using BodyMember = WorldMember<SphereBody, BodyId>;
using ColliderMember = WorldMember<Collider, ColliderId>;

extern template class WorldMember<SphereBody, BodyId>;
extern template class WorldMember<Collider, ColliderId>;

}  // namespace engine::physics
