/*
 * Each per-frame entry point goes through ReadyFor, which first starts a component that is due and
 * then decides whether its callback runs. The flags created_ and started_ keep the once-only
 * callbacks from running again.
 */
#include "engine/core/ComponentCallbacks.h"

#include "engine/core/Object.h"

namespace engine {

bool ComponentCallbacks::TakesPart(const Component& c, Callback pass) {
    if (c.destroyed_) return false;
    if (!c.started_ && c.overridden_.Has(Callback::FirstFrame)) return true;
    return pass != Callback::FirstFrame && c.overridden_.Has(pass);
}

void ComponentCallbacks::Created(Component& c) {
    if (c.created_ || c.destroyed_) return;
    // Set before the call, so a component destroyed from inside its own OnCreated still hears
    // OnDestroyed.
    c.created_ = true;
    c.OnCreated();
}

void ComponentCallbacks::Destroyed(Component& c) {
    if (c.created_) c.OnDestroyed();
}

bool ComponentCallbacks::Receives(const Component& c) {
    return !c.destroyed_ && c.enabled_ && c.owner_->IsActiveInHierarchy();
}

void ComponentCallbacks::Start(Component& c) {
    if (c.started_ || !Receives(c)) return;
    // Marked even when the type has no OnFirstFrame, since ReadyFor lets only started components
    // through.
    c.started_ = true;
    if (c.overridden_.Has(Callback::FirstFrame)) c.OnFirstFrame();
}

bool ComponentCallbacks::ReadyFor(Component& c, Callback pass) {
    if (!c.started_) Start(c);
    // Receives is asked again after Start, because OnFirstFrame may have disabled or destroyed the
    // component.
    return c.overridden_.Has(pass) && c.started_ && Receives(c);
}

void ComponentCallbacks::PhysicsStep(Component& c) {
    if (ReadyFor(c, Callback::PhysicsStep)) c.OnPhysicsStep();
}

void ComponentCallbacks::Frame(Component& c) {
    if (ReadyFor(c, Callback::Frame)) c.OnFrame();
}

void ComponentCallbacks::AfterFrame(Component& c) {
    if (ReadyFor(c, Callback::AfterFrame)) c.OnAfterFrame();
}

void ComponentCallbacks::DrawImmediate(Component& c) {
    if (ReadyFor(c, Callback::DrawImmediate)) c.OnDrawImmediate();
}

void ComponentCallbacks::Collision(Component& c, const CollisionNotice& notice) {
    if (HearsCollisions(c) && c.ReceivesCallbacks()) c.OnCollision(notice);
}

}  // namespace engine
