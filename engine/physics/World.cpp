/*
 * Owns the bodies and colliders by id and advances them together. A step first starts every
 * collider's motion, then moves the enabled bodies one after another against them, ends the
 * colliders' step, and turns the tracked contacts into events. The flat collider lists used by the
 * step are rebuilt only after a collider was added or removed.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/InputCheck.h"

namespace engine::physics {

namespace {

template <typename Map, typename Id>
auto* Find(Map& map, Id id) {
    // Null for an unknown id; a const map yields a pointer to const, so one template serves both
    // kinds of lookup.
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Map, typename Id>
bool Remove(Map& map, Id id, ContactTracker& contacts, const char* what) {
    if (map.erase(id) == 0) {
        Log::Warning(std::string("physics: no ") + what + " " + std::to_string(id.value) + " to remove");
        return false;
    }
    // Step looks up both sides of an event with at(), which throws for an id that is gone, so
    // contacts must not outlive their entry.
    contacts.Forget(id);
    return true;
}

}  // namespace

World::World(const WorldSettings& settings) {
    if (IsFiniteInput(settings.gravity, "gravity")) settings_.gravity = settings.gravity;
    settings_.restingSpeed = ClampedInput(settings.restingSpeed, 0.0f, Mathf::Infinity, "resting speed");
}

BodyId World::AddBody(const SphereBody& body) {
    const BodyId id{++lastBodyId_};
    bodies_.emplace(id, body);
    return id;
}

ColliderId World::AddCollider(const Collider& collider) {
    const ColliderId id{++lastColliderId_};
    colliders_.emplace(id, collider);
    stepCollidersDue_ = true;
    return id;
}

bool World::RemoveBody(BodyId id) { return Remove(bodies_, id, contacts_, "body"); }

bool World::RemoveCollider(ColliderId id) {
    // The step lists hold pointers into the map, so they must be rebuilt before the next use. An
    // unknown id costs just a needless rebuild.
    stepCollidersDue_ = true;
    return Remove(colliders_, id, contacts_, "collider");
}

SphereBody* World::FindBody(BodyId id) { return Find(bodies_, id); }

const SphereBody* World::FindBody(BodyId id) const { return Find(bodies_, id); }

Collider* World::FindCollider(ColliderId id) { return Find(colliders_, id); }

const Collider* World::FindCollider(ColliderId id) const { return Find(colliders_, id); }

void World::Step(float stepLength) {
    // Cleared before the length check, so a refused step does not leave the last step's events to
    // be reported again.
    events_.clear();
    if (!IsPositiveInput(stepLength, "step length")) return;
    if (stepCollidersDue_) {
        stepCollidersDue_ = false;
        stepOrder_.clear();
        stepColliders_.clear();
        for (auto& [id, collider] : colliders_) {
            stepOrder_.push_back(&collider);
            stepColliders_.push_back({id, &collider});
        }
    }
    float fastest = 0.0f;
    for (Collider* collider : stepOrder_) {
        collider->BeginStep(stepLength);
        // The stepper needs the highest collider speed, so all colliders begin the step before any
        // body moves.
        fastest = std::max(fastest, collider->Velocity().Magnitude());
    }
    BodyStepper stepper(stepColliders_, settings_, stepLength, fastest, contacts_, stepCandidates_, nearCandidates_);
    for (auto& [id, body] : bodies_) {
        if (body.IsEnabled()) stepper.Advance(id, body);
        // Disabled bodies are cleared too, or their forces would pile up and act at once when
        // enabled.
        body.ClearForce();
    }
    for (Collider* collider : stepOrder_) collider->EndStep();
    contacts_.FinishStep(events_);
    for (ContactEvent& event : events_) {
        // Filled in from the entries here, so events carry their current user data.
        event.bodyUserData = bodies_.at(event.body).UserData();
        event.colliderUserData = colliders_.at(event.collider).UserData();
    }
}

}  // namespace engine::physics
