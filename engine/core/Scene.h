#pragma once
// The live objects of the running scene, survivors of earlier scenes included: creation,
// destruction and lookup.
//
// Destroying is immediate: Destroy(object) destroys the object's children first (deepest first,
// in child order), then the object's own components in the order they were added; each component
// hears OnDestroyed at once, loses its pending routines and stops receiving callbacks and
// messages, and the object leaves its parent and every lookup at once. The memory is reclaimed
// after the frame, so pointers held during the frame stay valid. Destroying twice does nothing.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CallbackSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene {
public:
    // A new active object at the top of the scene, or under `parent` at its local origin.
    static Object* CreateObject(std::string name, Object* parent = nullptr);
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Destroys every object, survivors included, and reclaims the memory at once: for shutting
    // down and for tests, never from inside a callback.
    static void DestroyAll();

    // The first live object of the name, in creation order.
    static Object* Find(std::string_view name);
    static std::vector<Object*> RootObjects();
    static size_t ObjectCount() { return Live().size(); }
    // The first live component of the type, in creation order. A type's components are kept in
    // a list of their own from its first lookup on, so a lookup visits only them.
    template <class T>
    static T* FindComponent() {
        for (Component* c : ComponentsOfType<T>())
            if (!c->IsDestroyed()) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> found;
        for (Component* c : ComponentsOfType<T>())
            if (!c->IsDestroyed()) found.push_back(static_cast<T*>(c));
        return found;
    }

    // Used by scene loads: destroys every top-level object not marked to survive.
    static void DestroySceneObjects();
    // Used by the main loop: fixes the frame's roster, the components that exist now; those added
    // later in the frame wait for the next one.
    static void FixFrameRoster();
    // Used by the main loop: calls `call` on every live component of the roster that the pass has
    // to visit (ComponentCallbacks::TakesPart), in creation order.
    static void ForEachInPass(Callback pass, void (*call)(Component&));
    // Used by the main loop after the frame: frees what was destroyed and clears the roster.
    static void Reclaim();

private:
    friend class Object;
    friend class CreationBatch;

    static const std::vector<std::unique_ptr<Object>>& Live();
    // Whether a component is of a type (or derives from it).
    using TypeTest = bool (*)(const Component&);
    template <class T>
    static bool IsOfType(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    // The components of the type, in creation order, destroyed ones until reclaimed.
    template <class T>
    static const std::vector<Component*>& ComponentsOfType() {
        static_assert(std::is_base_of_v<Component, T>);
        static const size_t list = AddTypeList(&IsOfType<T>);
        return TypeList(list);
    }
    // A list for the type from now on, filled with the components there are: its index.
    static size_t AddTypeList(TypeTest test);
    static const std::vector<Component*>& TypeList(size_t index);
    // Called by Object when a component is attached.
    static void Register(Component& component);
};

// Holds back the OnCreated callbacks of the components added while it lives and runs them, in
// creation order, when it ends, so that a template or scene is complete before any of its
// components hears of it. Batches nest; each runs its own callbacks when it ends.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace engine
