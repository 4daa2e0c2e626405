#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/InputCheck.h"

namespace engine::physics {

Collider::Collider(const Shape& shape, const Pose& pose)
    : shape_(CheckedShape(shape)), boundingRadius_(physics::BoundingRadius(shape_)) {
    SetPose(pose);
}

bool Collider::Accept(const Pose& pose) const {
    return IsFiniteInput(pose.position, "collider position") && IsRotationInput(pose.rotation, "collider rotation");
}

void Collider::SetPose(const Pose& pose) {
    if (!Accept(pose)) return;
    pose_ = {pose.position, pose.rotation.Normalized()};
    stepStart_ = pose_.position;
    velocity_ = Vector3::zero();
}

void Collider::MoveTo(const Pose& pose) {
    if (!Accept(pose)) return;
    const Pose target{pose.position, pose.rotation.Normalized()};
    kinematic_ = kinematic_ || target.position != pose_.position || target.rotation != pose_.rotation;
    pose_ = target;
}

void Collider::BeginStep(float stepLength) {
    velocity_ = (pose_.position - stepStart_) / stepLength;
    if (velocity_.IsFinite()) return;
    Log::Warning("physics: a collider moved too far for the step to give it a velocity; it is placed instead");
    velocity_ = Vector3::zero();
    stepStart_ = pose_.position;
}

void Collider::EndStep() { stepStart_ = pose_.position; }

SurfacePoint Collider::NearestSurfacePoint(const Vector3& worldPoint, const Vector3& position) const {
    const Quaternion& rotation = pose_.rotation;
    const Vector3 localPoint = Quaternion::Inverse(rotation) * (worldPoint - position);
    const SurfacePoint local = physics::NearestSurfacePoint(shape_, localPoint);
    return {position + rotation * local.point, rotation * local.normal, local.distance};
}

}  // namespace engine::physics
