#include "engine/core/ComponentCallbacks.h"

namespace engine {

void ComponentCallbacks::Created(Component& c) {
    if (c.created_ || c.destroyed_) return;
    c.created_ = true;
    c.OnCreated();
}

void ComponentCallbacks::Destroyed(Component& c) {
    if (c.created_) c.OnDestroyed();
}

void ComponentCallbacks::Start(Component& c) {
    if (c.started_ || !c.ReceivesCallbacks()) return;
    c.started_ = true;
    c.OnFirstFrame();
}

bool ComponentCallbacks::ReadyForFrame(Component& c) {
    Start(c);
    return c.started_ && c.ReceivesCallbacks();
}

void ComponentCallbacks::PhysicsStep(Component& c) {
    if (ReadyForFrame(c)) c.OnPhysicsStep();
}

void ComponentCallbacks::Frame(Component& c) {
    if (ReadyForFrame(c)) c.OnFrame();
}

void ComponentCallbacks::AfterFrame(Component& c) {
    if (ReadyForFrame(c)) c.OnAfterFrame();
}

void ComponentCallbacks::DrawImmediate(Component& c) {
    if (ReadyForFrame(c)) c.OnDrawImmediate();
}

void ComponentCallbacks::Collision(Component& c, const CollisionNotice& notice) {
    if (c.ReceivesCallbacks()) c.OnCollision(notice);
}

}  // namespace engine
