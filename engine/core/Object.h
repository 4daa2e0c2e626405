#pragma once
// A scene object: name, active flag, layer, parent and children, transform and components.
// Objects are made and destroyed through Scene; the object owns its components.
//
// - An object is active in the hierarchy only when it and every parent are active; activating or
//   deactivating an object carries its children with it. Each object keeps the answer, brought up
//   to date when it or a parent is activated, deactivated or moved, so asking costs nothing.
// - Lookups include inactive objects and skip destroyed ones.
// - Pointers to a destroyed object or component stay valid until the end of the frame
//   (IsDestroyed() tells); afterwards the memory is gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CollisionNotice.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCallbacks.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Transform.h"

namespace engine {

class Object {
public:
    static constexpr int kLayerCount = 32;

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    bool ActiveSelf() const { return active_; }
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return !destroyed_ && activeChain_; }
    int Layer() const { return layer_; }
    // Layers run from 0 to kLayerCount - 1; another value is refused with a warning.
    void SetLayer(int layer);
    bool IsDestroyed() const { return destroyed_; }
    // Whether this object's root is marked to survive scene loads (SceneManager).
    bool SurvivesSceneLoads() const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    Object* Parent() const { return parent_; }
    Object* Root();
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A copy, so that children may be destroyed or moved while it is walked.
    std::vector<Object*> Children() const { return children_; }
    // Moves the object under `parent` (null: to the top of the scene), by default keeping where
    // it stands in the world; otherwise it keeps its local placement. Refused with a warning when
    // the new parent is the object itself, one of its descendants or destroyed.
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    // Changes whenever an object joins or leaves this object's subtree or an object of it (this
    // one included) is renamed, so that what was found among the descendants can be kept until then.
    std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
    // A descendant by a path of child names separated by '/', e.g. "Buttons/bt_Back".
    Object* FindChild(std::string_view path) const;
    // The first descendant with the name, depth first in child order.
    Object* FindDescendant(std::string_view name) const;

    // Adds a component constructed from the arguments; its OnCreated runs before this returns
    // (or when the enclosing template or scene build ends). Null on a destroyed object, or when
    // the component was destroyed before this returned.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(
            Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentCallbacks::OverriddenBy<T>()));
    }
    // The first live component of the type, in the order they were added.
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // On this object, then on its descendants, depth first in child order.
    template <class T>
    T* GetInChildren() const {
        if (T* t = Get<T>()) return t;
        for (const Object* child : children_)
            if (T* t = child->GetInChildren<T>()) return t;
        return nullptr;
    }
    // On this object, then on its parent, and so on up.
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }

    // Calls every handler registered under the method name by the object's components, in the
    // order the components were added. An inactive object receives nothing. Returns whether any
    // handler ran; no receiver is not an error.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    // Passes a contact of the object's body to each of its components (used by physics).
    void NotifyCollision(const CollisionNotice& notice);

private:
    friend class Scene;
    friend class SceneManager;
    explicit Object(std::string name) : name_(std::move(name)) {}

    Component* Attach(std::unique_ptr<Component> component, CallbackSet overridden);
    std::unique_ptr<Component> Detach(Component& component);
    void AttachChild(Object& child);
    void DetachChild(const Object& child);
    // Hangs the object under `parent` (null: at the top of the scene); its activity and world
    // placement follow the new parent.
    void Relink(Object* parent);
    // Takes the parent's activity again and hands the change down.
    void RefreshActivity();
    // Marks the subtrees of this object and of every parent as changed.
    void NoteSubtreeChange();
    bool IsSelfOrAncestorOf(const Object& other) const;
    std::vector<Component*> ComponentsSnapshot() const;

    std::string name_;
    bool active_ = true;
    bool activeChain_ = true;  // this object and every parent active
    int layer_ = 0;
    bool destroyed_ = false;
    bool survivesSceneLoads_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::uint64_t subtreeVersion_ = 0;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
