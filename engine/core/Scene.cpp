/*
 * Owns the live objects and keeps the lists through which components are found and called. A
 * registered component joins the full list, the type lists it matches and the frame passes it
 * takes part in, then gets its created callback at once or when the innermost CreationBatch ends.
 * A frame runs FixFrameRoster, then ForEachInPass for the passes, then Reclaim. Destroying marks
 * and unlinks at once but parks the memory in the dead lists, which Reclaim empties, so pointers
 * hold until then.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentCallbacks.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct SceneState {
    std::vector<std::unique_ptr<Object>> live;   // creation order
    std::vector<Component*> components;          // creation order; destroyed ones until reclaimed
    // The components of each type looked up so far, likewise.
    struct TypeList {
        bool (*test)(const Component&);
        std::vector<Component*> members;
    };
    std::vector<TypeList> typeLists;
    // Per pass, in creation order: the components it has to visit (ComponentCallbacks::TakesPart),
    // and how many of them the frame's roster holds.
    std::array<std::vector<Component*>, kFramePassCount> passes;
    // Lengths of the leading part of each pass list; components registered later are appended
    // beyond it.
    std::array<size_t, kFramePassCount> passRosters{};
    bool componentsDestroyed = false;  // since the last reclaim
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    // A stack, innermost batch last.
    std::vector<std::vector<Component*>> creationBatches;
};

// Relies on the frame passes being the first kFramePassCount values of Callback.
Callback PassAt(size_t index) { return static_cast<Callback>(index); }

// Whether a pass list holds a component it no longer has to visit: one destroyed, or one whose
// first frame has come.
bool PassesOutOfDate(const SceneState& s) {
    if (s.componentsDestroyed) return true;
    const std::vector<Component*>& due = s.passes[static_cast<size_t>(Callback::FirstFrame)];
    return std::any_of(due.begin(), due.end(),
                       [](const Component* c) { return !ComponentCallbacks::TakesPart(*c, Callback::FirstFrame); });
}

SceneState& State() {
    static SceneState state;
    return state;
}

// Objects whose destroyed callbacks keep making new objects are given up on after this many
// rounds of DestroyAll.
constexpr int kDestroyAllRounds = 16;

}  // namespace

const std::vector<std::unique_ptr<Object>>& Scene::Live() { return State().live; }

Object* Scene::CreateObject(std::string name, Object* parent) {
    SceneState& s = State();
    // Object's constructor is private and open to Scene as a friend; std::make_unique could not
    // call it.
    s.live.push_back(std::unique_ptr<Object>(new Object(std::move(name))));
    Object* object = s.live.back().get();
    if (parent && parent->IsDestroyed()) {
        Log::Warning("object " + object->Name() + " made at the top of the scene: its parent " + parent->Name() +
                     " is destroyed");
    } else if (parent) {
        object->Relink(parent);
    }
    return object;
}

void Scene::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    // Set before any callback runs, so a callback that destroys this object again returns at once.
    // Children go first, then the components, while the object still hangs under its parent. Both
    // loops walk copies because each destruction changes the original list.
    object->destroyed_ = true;
    for (Object* child : object->Children()) Destroy(child);
    for (Component* c : object->ComponentsSnapshot()) Destroy(c);
    object->Relink(nullptr);

    SceneState& s = State();
    // Searched for only now, since the callbacks above may have added or removed live objects and
    // shifted the positions.
    const auto it = std::find_if(s.live.begin(), s.live.end(),
                                 [&](const std::unique_ptr<Object>& o) { return o.get() == object; });
    if (it == s.live.end()) return;
    s.deadObjects.push_back(std::move(*it));
    s.live.erase(it);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    State().componentsDestroyed = true;
    ComponentCallbacks::Destroyed(*component);
    // Comes after the destroyed callback, so routines started by that callback are cancelled too.
    Routines::CancelAllOf(*component);
    if (std::unique_ptr<Component> detached = component->owner_->Detach(*component))
        State().deadComponents.push_back(std::move(detached));
}

void Scene::DestroyAll() {
    // Destroyed callbacks may make new objects, so the roots are gathered afresh each round until
    // none are left or the rounds run out.
    for (int round = 0; round < kDestroyAllRounds && !Live().empty(); ++round)
        for (Object* root : RootObjects()) Destroy(root);
    if (!Live().empty())
        Log::Warning(std::to_string(Live().size()) + " objects were still being made while the scene was cleared");
    // Frees the memory right away, not at the end of the frame; pointers to the destroyed objects
    // are dead after this.
    Reclaim();
}

Object* Scene::Find(std::string_view name) {
    // With duplicate names the oldest object wins.
    for (const auto& o : Live())
        if (o->Name() == name) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::RootObjects() {
    std::vector<Object*> roots;
    for (const auto& o : Live())
        if (!o->Parent()) roots.push_back(o.get());
    return roots;
}

void Scene::DestroySceneObjects() {
    // Walks a copy. A root destroyed meanwhile by another's callback is still readable, as its
    // memory waits for Reclaim, and Destroy ignores it.
    for (Object* root : RootObjects())
        if (!root->SurvivesSceneLoads()) Destroy(root);
}

void Scene::FixFrameRoster() {
    SceneState& s = State();
    for (size_t p = 0; p < kFramePassCount; ++p) s.passRosters[p] = s.passes[p].size();
}

void Scene::ForEachInPass(Callback pass, void (*call)(Component&)) {
    // Nothing leaves the lists before the frame is over, so the roster's places hold.
    SceneState& s = State();
    const size_t p = static_cast<size_t>(pass);
    const std::vector<Component*>& components = s.passes[p];
    // Goes by index because a call may register components and make the list reallocate. With a
    // roster of 5, two components added during the pass land at places 5 and 6 and wait for the
    // next FixFrameRoster.
    for (size_t i = 0; i < s.passRosters[p]; ++i)
        if (!components[i]->IsDestroyed()) call(*components[i]);
}

void Scene::Reclaim() {
    SceneState& s = State();
    // Places are about to shift, so ForEachInPass visits nothing until FixFrameRoster counts
    // again.
    s.passRosters.fill(0);
    if (PassesOutOfDate(s)) {
        for (size_t p = 0; p < kFramePassCount; ++p)
            std::erase_if(s.passes[p], [p](const Component* c) { return !ComponentCallbacks::TakesPart(*c, PassAt(p)); });
    }
    // The lists hold plain pointers, so destroyed components must leave them before deadComponents
    // is cleared below.
    if (s.componentsDestroyed) {
        const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
        std::erase_if(s.components, destroyed);
        for (SceneState::TypeList& list : s.typeLists) std::erase_if(list.members, destroyed);
    }
    s.componentsDestroyed = false;
    // Components are freed before objects, so the object a component belonged to still exists
    // while its destructor runs.
    s.deadComponents.clear();
    s.deadObjects.clear();
}

size_t Scene::AddTypeList(TypeTest test) {
    SceneState& s = State();
    SceneState::TypeList& list = s.typeLists.emplace_back(SceneState::TypeList{test, {}});
    // Catches up on components registered before the type was first looked up; later ones are
    // added by Register. Lists are never removed, so the returned index stays good.
    for (Component* c : s.components)
        if (test(*c)) list.members.push_back(c);
    return s.typeLists.size() - 1;
}

// May include destroyed components until Reclaim, so callers must check. Adding another type list
// can move this one: keep the index, not the reference.
const std::vector<Component*>& Scene::TypeList(size_t index) { return State().typeLists[index].members; }

void Scene::Register(Component& component) {
    SceneState& s = State();
    s.components.push_back(&component);
    for (SceneState::TypeList& list : s.typeLists)
        if (list.test(component)) list.members.push_back(&component);
    for (size_t p = 0; p < kFramePassCount; ++p)
        if (ComponentCallbacks::TakesPart(component, PassAt(p))) s.passes[p].push_back(&component);
    // The component is already in the lists here, so lookups made from its created callback find
    // it.
    if (s.creationBatches.empty())
        ComponentCallbacks::Created(component);
    else
        s.creationBatches.back().push_back(&component);
}

CreationBatch::CreationBatch() { State().creationBatches.emplace_back(); }

CreationBatch::~CreationBatch() {
    SceneState& s = State();
    // Taken out and popped before the callbacks run: components they register go to the enclosing
    // batch, or are called at once, instead of growing the list being walked. Batches must end in
    // reverse order of their making, as local variables do.
    const std::vector<Component*> batch = std::move(s.creationBatches.back());
    s.creationBatches.pop_back();
    for (Component* c : batch) ComponentCallbacks::Created(*c);
}

}  // namespace engine
