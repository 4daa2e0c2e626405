/*
 * Chooses which copy of an entry a component works on and carries state across a step. State()
 * gives the world's entry when joined_ is set and the component's own copy otherwise, so the step
 * hooks need not know which one they touch.
 */
#include "engine/physics/WorldMember.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsModule.h"

namespace engine::physics {

template <typename Entry, typename Id>
void WorldMember<Entry, Id>::OnCreated() {
    PhysicsModule* module = PhysicsModule::Active();
    if (!module) {
        Log::Warning("physics: no physics module runs; the physics of " + Owner().Name() + " sits out");
        return;
    }
    module->Join(*this);
}

template <typename Entry, typename Id>
void WorldMember<Entry, Id>::LeaveWorld() {
    // Reached from both OnDestroyed and the destructor; without a module it does nothing.
    if (module_) module_->Leave(*this);
}

template <typename Entry, typename Id>
Entry& WorldMember<Entry, Id>::State() {
    return joined_ ? *joined_ : detached_;
}

template <typename Entry, typename Id>
const Entry& WorldMember<Entry, Id>::State() const {
    return joined_ ? *joined_ : detached_;
}

template <typename Entry, typename Id>
bool WorldMember<Entry, Id>::BeforeStep() {
    Entry& entry = State();
    // Activity is copied first: an inactive component then skips placing and reports true, as a
    // repeat would change nothing.
    entry.SetEnabled(ReceivesCallbacks());
    return !entry.IsEnabled() || PlaceEntry(entry);
}

template <typename Entry, typename Id>
void WorldMember<Entry, Id>::AfterStep() {
    const Entry& entry = State();
    if (entry.IsEnabled()) PlaceObject(entry);
}

// The member bodies live in this source file, so another Entry and Id pair needs its own line here
// to link.
template class WorldMember<SphereBody, BodyId>;
template class WorldMember<Collider, ColliderId>;

}  // namespace engine::physics
