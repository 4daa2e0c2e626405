#pragma once
// The physics of the running game: the solver's world, fed by the PhysicsBody and
// PhysicsCollider components of the scene and driven by the main loop. In each physics step,
// after the components' own physics-step callbacks (which add forces for that step): the objects'
// placements go to the world, the solver steps, the bodies' new placements go back to their
// objects, and then every contact is reported to the components of both objects (enter, stay
// while touching, exit), each told of the other object. Components on inactive objects, and
// disabled ones, sit the steps out.
//
// One module runs at a time: the application makes it before the first scene. A second one made
// while the first lives is refused with a warning and does nothing.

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

    World world_;
    // In the order they joined.
    std::vector<BodyMember*> bodies_;
    std::vector<ColliderMember*> colliders_;
};

}  // namespace engine::physics
