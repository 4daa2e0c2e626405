#pragma once
// The physics of the running game: the solver's world, fed by the PhysicsBody and
// PhysicsCollider components of the scene and driven by the main loop. In each physics step,
// after the components' own physics-step callbacks (which add forces for that step): the objects'
// placements go to the world (the colliders' only when something may have moved or switched
// them since the last step), the solver steps, the bodies' new placements go back to their
// objects, and then every contact is reported to the components of both objects (enter, stay
// while touching, exit), each told of the other object. Components on inactive objects, and
// disabled ones, sit the steps out.
//
// One module runs at a time: the application makes it before the first scene. A second one made
// while the first lives is refused with a warning and does nothing.

#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/physics/World.h"
#include "engine/physics/WorldMember.h"

namespace engine::physics {

class PhysicsModule : public EngineModule {
public:
    explicit PhysicsModule(const WorldSettings& settings = {});
    // Hands every component back its own settings and motion.
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    // The running module, or null.
    static PhysicsModule* Active();
    const WorldSettings& Settings() const { return world_.Settings(); }

    void OnPhysicsStep(float step) override;

private:
    template <typename Entry, typename Id>
    friend class WorldMember;

    void Join(BodyMember& member);
    void Join(ColliderMember& member);
    void Leave(BodyMember& member);
    void Leave(ColliderMember& member);

    void DeliverNotices();
    // The colliders' placements go to the world, unless every one stands as placed at the end of
    // the last step: no transform or component's activity has changed since, and none was
    // refused, moved by the bodies' placing or joined or left.
    void PlaceColliders();
    // After the bodies' placings (`bodiesMoved`: whether they changed any transform), whether the
    // colliders stand as placed, and the counts it holds while they read the same.
    void NoteWhereCollidersStand(bool bodiesMoved);
    // Whether a collider is on a body's object or below it; looked for again only when a member
    // joins or leaves or an object joins or leaves a body's subtree.
    bool CollidersRideOnBodies();
    void ForgetWhereCollidersStand();

    World world_;
    // In the order they joined.
    std::vector<BodyMember*> bodies_;
    std::vector<ColliderMember*> colliders_;
    bool collidersHeld_ = false;
    bool collidersStand_ = false;
    std::uint64_t standingAtChange_ = 0;
    std::uint64_t standingAtActivity_ = 0;
    bool ridersKnown_ = false;
    bool collidersRide_ = false;
    std::uint64_t ridersFoundAtVersions_ = 0;
};

}  // namespace engine::physics
