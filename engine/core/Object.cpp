/*
 * An object's parent link, its parent's child list and its transform's parent change together in
 * Relink. Two values are cached along the tree: activeChain_ is pushed down to the children by
 * RefreshActivity, and subtreeVersion_ is raised up through the ancestors by NoteSubtreeChange.
 * Components are owned here but registered with the scene, and messages and collision notices go
 * to copies of the component list, because handlers may change it.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/ComponentCallbacks.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::~Object() = default;

void Object::SetName(std::string name) {
    name_ = std::move(name);
    NoteSubtreeChange();
}

// Under an inactive parent only the object's own flag changes; it takes effect once the parent
// becomes active.
void Object::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

// Detaching raises the versions of the old ancestors and attaching those of the new ones. Activity
// comes last, since it reads the new parent.
void Object::Relink(Object* parent) {
    if (parent_) parent_->DetachChild(*this);
    parent_ = parent;
    if (parent_) parent_->AttachChild(*this);
    transform_.SetParentTransform(parent_ ? &parent_->transform_ : nullptr);
    RefreshActivity();
}

void Object::RefreshActivity() {
    const bool chain = active_ && (!parent_ || parent_->activeChain_);
    // Children depend on this object only through activeChain_, so an unchanged value means
    // nothing below can change and the walk ends here.
    if (chain == activeChain_) return;
    activeChain_ = chain;
    ++Component::activityChanges_;
    for (Object* child : children_) child->RefreshActivity();
}

void Object::NoteSubtreeChange() {
    for (Object* o = this; o; o = o->parent_) ++o->subtreeVersion_;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("layer " + std::to_string(layer) + " refused for object " + name_);
        return;
    }
    layer_ = layer;
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Only the root's flag counts; one set on a child has no effect while it has a parent.
bool Object::SurvivesSceneLoads() const { return parent_ ? parent_->SurvivesSceneLoads() : survivesSceneLoads_; }

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (destroyed_ || parent == parent_) return;
    // A loop in the tree would make the walks up through parent_, such as Root, run forever.
    if (parent && (parent->destroyed_ || IsSelfOrAncestorOf(*parent))) {
        Log::Warning("object " + name_ + " cannot be moved under " + parent->name_);
        return;
    }
    // Read before Relink, while the transform still hangs under the old parent.
    const Transform::Placement placement = transform_.WorldPlacement();
    Relink(parent);
    if (keepWorldPlacement) transform_.SetWorldPlacement(placement);
}

// For "arm/hand" it takes the first child named "arm", then that one's first child named "hand";
// it does not go back to try a second "arm". An empty path gives null, and "arm/" gives the same
// as "arm".
Object* Object::FindChild(std::string_view path) const {
    const Object* at = this;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                     [&](const Object* child) { return child->name_ == name; });
        at = it == at->children_.end() ? nullptr : *it;
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

// Depth first: a match anywhere below the first child wins over a second child that has the name
// itself.
Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::SendMessage(std::string_view method, const MessageArg& arg) {
    // Asked once, so a handler that deactivates the object does not keep the message from the
    // remaining components. Disabled components get it too.
    if (!IsActiveInHierarchy()) return false;
    bool handled = false;
    for (Component* c : ComponentsSnapshot())
        if (!c->IsDestroyed() && c->Deliver(method, arg)) handled = true;
    return handled;
}

void Object::NotifyCollision(const CollisionNotice& notice) {
    // A copy, as a notice may add or destroy components; most objects have none that listen.
    std::vector<Component*> listeners;
    for (const auto& c : components_)
        if (ComponentCallbacks::HearsCollisions(*c)) listeners.push_back(c.get());
    // Collision checks each listener again, so one destroyed or disabled by an earlier listener is
    // passed over.
    for (Component* c : listeners) ComponentCallbacks::Collision(*c, notice);
}

Component* Object::Attach(std::unique_ptr<Component> component, CallbackSet overridden) {
    if (destroyed_) {
        Log::Warning("component not added to destroyed object " + name_);
        return nullptr;
    }
    Component* raw = component.get();
    raw->owner_ = this;
    raw->transform_ = &transform_;
    raw->overridden_ = overridden;
    components_.push_back(std::move(component));
    // The owner, transform and callback set must be in place by now, as registering can run
    // OnCreated, which may use them. OnCreated may also destroy the component, hence the check
    // below.
    Scene::Register(*raw);
    return raw->IsDestroyed() ? nullptr : raw;
}

// Ownership passes to the caller; null means the component is not on this object.
std::unique_ptr<Component> Object::Detach(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> detached = std::move(*it);
    components_.erase(it);
    return detached;
}

void Object::AttachChild(Object& child) {
    children_.push_back(&child);
    NoteSubtreeChange();
}

void Object::DetachChild(const Object& child) {
    std::erase(children_, &child);
    NoteSubtreeChange();
}

bool Object::IsSelfOrAncestorOf(const Object& other) const {
    for (const Object* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

std::vector<Component*> Object::ComponentsSnapshot() const {
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& c : components_) snapshot.push_back(c.get());
    return snapshot;
}

}  // namespace engine
