#pragma once
// A collider on an object: a shape at an offset from the object's placement (the offset turns
// with the object; the object's scale does not change the shape). It is static while its object
// stands still and kinematic when the object moves: the move is swept over the next physics step
// (or over its move interval) and gives the collider its velocity. A jump longer than kPlacementDistance in one step (a
// player put on his spot at a restart) places the collider there instead, so that nothing on the
// way is struck. Destroying the component takes the collider out of the world.

#include "engine/physics/WorldMember.h"

namespace engine::physics {

class PhysicsCollider : public ColliderMember {
public:
    // Metres per physics step; a run at any speed a player reaches stays well below it.
    static constexpr float kPlacementDistance = 2.0f;

    explicit PhysicsCollider(const Shape& shape, const Pose& offset = {});

    const Shape& GetShape() const { return State().GetShape(); }
    const Pose& Offset() const { return offset_; }
    const Material& GetMaterial() const { return State().GetMaterial(); }
    void SetMaterial(const Material& material) { State().SetMaterial(material); }
    const CollisionFilter& Filter() const { return State().Filter(); }
    void SetFilter(const CollisionFilter& filter) { State().SetFilter(filter); }
    // Seconds between the moves of its object, when they come less often than physics steps
    // (see Collider::SetMoveInterval).
    void SetMoveInterval(float seconds) { State().SetMoveInterval(seconds); }
    // The velocity of the object's motion over the last physics step.
    const Vector3& Velocity() const { return State().Velocity(); }

protected:
    bool PlaceEntry(Collider& collider) override;

private:
    // The world placement with the offset applied.
    Pose WorldPose(const Vector3& position, const Quaternion& rotation) const;

    Pose offset_;
    // Whether it has been set down where its object stands; the first step places it.
    bool placed_ = false;
    // The object's world placement at the last placing and the pose the collider took from it:
    // while both stand bit for bit, placing it again would change nothing, so it is skipped.
    Vector3 placedFromPosition_;
    Quaternion placedFromRotation_;
    Pose placedPose_;
    bool placementHolds_ = false;
};

}  // namespace engine::physics
