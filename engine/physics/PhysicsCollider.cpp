/*
 * Carries an object's placement, with the offset applied, into the solver's collider. A short
 * change of place is handed over as a move, while the first placing or a long jump sets the pose
 * outright. The object's placement and the pose that came of it are remembered, so an unchanged
 * one is recognised and skipped.
 */
#include "engine/physics/PhysicsCollider.h"

#include "engine/core/SameBits.h"
#include "engine/core/Transform.h"
#include "engine/physics/InputCheck.h"

namespace engine::physics {

PhysicsCollider::PhysicsCollider(const Shape& shape, const Pose& offset)
    : ColliderMember(Collider(shape)), offset_(offset) {}

Pose PhysicsCollider::WorldPose(const Vector3& position, const Quaternion& rotation) const {
    return {position + rotation * offset_.position, rotation * offset_.rotation};
}

bool PhysicsCollider::PlaceEntry(Collider& collider) {
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    if (placementHolds_ && SameBits(position, placedFromPosition_) && SameBits(rotation, placedFromRotation_) &&
        SameBits(collider.GetPose(), placedPose_))
        return true;
    const Pose pose = WorldPose(position, rotation);
    // Measured from the collider's present pose: a 1.5 m change is a move, a 3 m one a jump. A NaN
    // distance fails the test and goes to SetPose.
    if (placed_ && Vector3::Distance(pose.position, collider.GetPose().position) <= kPlacementDistance) {
        collider.MoveTo(pose);
    } else {
        collider.SetPose(pose);
        placed_ = true;
    }
    // A pose the collider refuses leaves it where it was, and the next step offers it again.
    placedFromPosition_ = position;
    placedFromRotation_ = rotation;
    // Read back, since the collider may not have taken the pose it was given.
    placedPose_ = collider.GetPose();
    placementHolds_ = pose.position.IsFinite() && IsUsableRotation(pose.rotation);
    return placementHolds_;
}

}  // namespace engine::physics
