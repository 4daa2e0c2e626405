#include "engine/physics/PhysicsCollider.h"

#include "engine/core/Transform.h"

namespace engine::physics {

PhysicsCollider::PhysicsCollider(const Shape& shape, const Pose& offset)
    : ColliderMember(Collider(shape)), offset_(offset) {}

Pose PhysicsCollider::WorldPose() const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    return {transform.Position() + rotation * offset_.position, rotation * offset_.rotation};
}

void PhysicsCollider::PlaceEntry(Collider& collider) {
    const Pose pose = WorldPose();
    if (placed_ && Vector3::Distance(pose.position, collider.GetPose().position) <= kPlacementDistance) {
        collider.MoveTo(pose);
        return;
    }
    collider.SetPose(pose);
    placed_ = true;
}

}  // namespace engine::physics
