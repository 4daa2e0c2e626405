#pragma once
// How the engine calls a component's callbacks: each once-only callback runs once, the first
// frame comes before any per-frame callback, and a component that does not receive callbacks
// (destroyed, disabled or on an inactive object) is passed over. Used by the scene and the loop.

#include <concepts>

#include "engine/core/CallbackSet.h"
#include "engine/core/Component.h"

namespace engine {

class ComponentCallbacks {
public:
    // The callbacks the type T overrides. A callback T does not declare names Component's own,
    // which does nothing; one T or a class between declares (at any access) counts as overridden.
    template <class T>
    static constexpr CallbackSet OverriddenBy() {
        using Plain = void (Component::*)();
        using Notice = void (Component::*)(const CollisionNotice&);
        return CallbackSet{}
            .With(Callback::FirstFrame, !requires { requires std::same_as<decltype(&T::OnFirstFrame), Plain>; })
            .With(Callback::PhysicsStep, !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; })
            .With(Callback::Frame, !requires { requires std::same_as<decltype(&T::OnFrame), Plain>; })
            .With(Callback::AfterFrame, !requires { requires std::same_as<decltype(&T::OnAfterFrame), Plain>; })
            .With(Callback::DrawImmediate, !requires { requires std::same_as<decltype(&T::OnDrawImmediate), Plain>; })
            .With(Callback::Collision, !requires { requires std::same_as<decltype(&T::OnCollision), Notice>; });
    }
    // Whether a pass has to visit the component: while its first frame is due, every pass does
    // (it starts in whichever comes first); after that, the passes of the callbacks it overrides.
    static bool TakesPart(const Component& c, Callback pass);
    // Whether a collision notice has to reach the component.
    static bool HearsCollisions(const Component& c) { return c.overridden_.Has(Callback::Collision); }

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
    // Whether the component's callback of the pass may run now, starting the component first
    // when needed.
    static bool ReadyFor(Component& c, Callback pass);
    // Component::ReceivesCallbacks, read inline here for every component of every pass.
    static bool Receives(const Component& c);
};

}  // namespace engine
