#pragma once
// How the engine calls a component's callbacks: each once-only callback runs once, the first
// frame comes before any per-frame callback, and a component that does not receive callbacks
// (destroyed, disabled or on an inactive object) is passed over. Used by the scene and the loop.

#include "engine/core/Component.h"

namespace engine {

class ComponentCallbacks {
public:
    static void Created(Component& c);
    static void Destroyed(Component& c);
    // Runs OnFirstFrame if it is due.
    static void Start(Component& c);
    static void PhysicsStep(Component& c);
    static void Frame(Component& c);
    static void AfterFrame(Component& c);
    static void DrawImmediate(Component& c);
    static void Collision(Component& c, const CollisionNotice& notice);

private:
    // Whether a per-frame callback may run now, starting the component first when needed.
    static bool ReadyForFrame(Component& c);
};

}  // namespace engine
