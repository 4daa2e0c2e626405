#pragma once
// The solver's world: sphere bodies moving against static and kinematic colliders in fixed
// steps. Deterministic: bodies and colliders are visited in creation order and nothing reads a
// clock, so the same calls give bit-identical motion.
//
//   World world;
//   ColliderId ground = world.AddCollider(Collider(Plane{}));
//   SphereBody ball(0.43f, 0.11f);
//   ball.SetPosition({0.0f, 5.0f, 0.0f});
//   BodyId id = world.AddBody(ball);
//   world.Step(0.02f);
//   for (const ContactEvent& event : world.Events()) { ... }

#include <map>
#include <vector>

#include "engine/physics/BodyStepper.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/SphereBody.h"
#include "engine/physics/WorldSettings.h"

namespace engine::physics {

class World {
public:
    World() : World(WorldSettings{}) {}
    explicit World(const WorldSettings& settings);

    BodyId AddBody(const SphereBody& body);
    ColliderId AddCollider(const Collider& collider);
    // Removing drops the contacts of the body or collider without exit events. An unknown id
    // gives false and a warning.
    bool RemoveBody(BodyId id);
    bool RemoveCollider(ColliderId id);
    // Null for an unknown id. The pointer stays valid until the body or collider is removed.
    SphereBody* FindBody(BodyId id);
    const SphereBody* FindBody(BodyId id) const;
    Collider* FindCollider(ColliderId id);
    const Collider* FindCollider(ColliderId id) const;

    // Advances every enabled body by stepLength seconds, using and then clearing the forces
    // added for it, and collects the step's contact events. A length that is not positive and
    // finite skips the step with a warning.
    void Step(float stepLength);
    // The contact events of the last step.
    const std::vector<ContactEvent>& Events() const { return events_; }

    const WorldSettings& Settings() const { return settings_; }

private:
    WorldSettings settings_;
    std::map<BodyId, SphereBody> bodies_;
    std::map<ColliderId, Collider> colliders_;
    std::uint32_t lastBodyId_ = 0;
    std::uint32_t lastColliderId_ = 0;
    ContactTracker contacts_;
    std::vector<ContactEvent> events_;
    // The colliders in creation order, for the steps and for the stepper, gathered again after one
    // is added or removed (the map's entries stay where they are).
    std::vector<Collider*> stepOrder_;
    std::vector<ColliderEntry> stepColliders_;
    bool stepCollidersDue_ = true;
    // Scratch lists of a step, kept so that steps do not allocate.
    std::vector<StepCandidate> stepCandidates_;
    std::vector<StepCandidate*> nearCandidates_;
};

}  // namespace engine::physics
