#pragma once
// Base of every behaviour attached to an object. The main loop calls the virtual callbacks; a
// component overrides the ones it needs.
//
// Callbacks, in the order a component meets them:
// - OnCreated: once, synchronously while the component is added. Inside a template or a scene
//   build it runs when the whole build is done, still before the instantiate or load returns,
//   so that every object of the build can be looked up. It runs even on an inactive object.
// - OnFirstFrame: once, before the first of the per-frame callbacks below; that is at the start
//   of the first frame in which the component is enabled and its object active.
// - OnPhysicsStep, OnFrame, OnAfterFrame, OnDrawImmediate: per frame (see MainLoop), only while
//   the component is enabled and its object active in the hierarchy.
// - OnCollision: when the physics module reports a contact of the object's body.
// - OnDestroyed: once, when the component or its object is destroyed (see Scene::Destroy), and
//   only if OnCreated ran.
// Within one pass, components are called in the order they were created. A component added
// during a frame gets its first per-frame callbacks in the next frame. The passes skip the
// callbacks a component's type leaves as they are here, which do nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CallbackSet.h"
#include "engine/core/CollisionNotice.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Routines.h"

namespace engine {

class Object;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *owner_; }
    Transform& GetTransform() const { return *transform_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        if (enabled != enabled_) ++activityChanges_;
        enabled_ = enabled;
    }
    bool IsDestroyed() const { return destroyed_; }
    // Alive, enabled and on an object that is active in the hierarchy.
    bool ReceivesCallbacks() const;
    // How many times so far a component has been enabled or disabled or an object has become
    // active or inactive in the hierarchy: while it reads the same, no component has started or
    // stopped receiving callbacks, but by being destroyed.
    static std::uint64_t ActivityChangeCount() { return activityChanges_; }

    // Registers a handler for messages sent to the owner by this method name (Object::SendMessage).
    void AddMessageHandler(std::string method, MessageHandler handler);
    // Runs `step` once `seconds` of the given time have passed (see Routines). A destroyed
    // component starts nothing and gets an empty handle.
    RoutineHandle StartDelayed(float seconds, TimeBase base, std::function<void()> step);

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDrawImmediate() {}
    virtual void OnCollision(const CollisionNotice&) {}
    virtual void OnDestroyed() {}

private:
    friend class ComponentCallbacks;
    friend class Object;
    friend class Scene;

    // Runs this component's handlers of the method; false when it has none.
    bool Deliver(std::string_view method, const MessageArg& arg);

    Object* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept at hand for the many reads of it
    CallbackSet overridden_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<std::pair<std::string, MessageHandler>> handlers_;

    static inline std::uint64_t activityChanges_ = 0;
};

}  // namespace engine
