/*
 * Holds a posed shape and turns the poses it is given into constant-velocity motion for each step.
 * MoveTo only records the new pose; BeginStep derives the step's end and velocity from it,
 * positions during the step follow from those, and EndStep makes that end the next start. SetPose
 * resets all of this together, so no motion is left over.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SameBits.h"
#include "engine/physics/InputCheck.h"

namespace engine::physics {

namespace {

// Compared with squared lengths, so a stride of about 0.99995 of the remaining distance already
// counts as arriving.
constexpr float kArrivalShare = 0.9999f;

}  // namespace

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
    stepEnd_ = pose_.position;
    velocity_ = Vector3::zero();
    moveTarget_ = pose_.position;
    moveVelocity_ = Vector3::zero();
}

void Collider::SetMoveInterval(float seconds) {
    moveInterval_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void Collider::MoveTo(const Pose& pose) {
    if (!Accept(pose)) return;
    const Pose target{pose.position, pose.rotation.Normalized()};
    // Stays set once set; a move to the pose it already has does not set it.
    kinematic_ = kinematic_ || target.position != pose_.position || target.rotation != pose_.rotation;
    pose_ = target;
}

void Collider::BeginStep(float stepLength) {
    // At rest where it was put: the step's sums below would give it no motion.
    if (SameBits(stepStart_, moveTarget_) && SameBits(pose_.position, moveTarget_) && moveTarget_.IsFinite()) {
        stepEnd_ = moveTarget_;
        velocity_ = Vector3::zero();
        return;
    }
    // A new target starts a fresh move from where the last step ended: 3 units with an interval of
    // 0.1 s give 30 units per second, or 0.5 in a step of 1/60 s.
    if (pose_.position != moveTarget_) {
        moveTarget_ = pose_.position;
        moveVelocity_ = (moveTarget_ - stepStart_) / std::fmax(moveInterval_, stepLength);
    }
    // A stride within rounding of what is left ends the move exactly.
    const Vector3 stride = moveVelocity_ * stepLength;
    const bool arrives = moveInterval_ <= stepLength ||
                         stride.SqrMagnitude() >= (moveTarget_ - stepStart_).SqrMagnitude() * kArrivalShare;
    stepEnd_ = arrives ? moveTarget_ : stepStart_ + stride;
    velocity_ = (stepEnd_ - stepStart_) / stepLength;
    if (velocity_.IsFinite()) return;
    Log::Warning("physics: a collider moved too far for the step to give it a velocity; it is placed instead");
    // The pose was accepted before, so this takes effect and clears the velocity that is not
    // finite.
    SetPose(pose_);
}

void Collider::EndStep() { stepStart_ = stepEnd_; }

// Measures in the shape's own frame and turns the result back; rotation and translation keep
// lengths, so the distance needs no change.
SurfacePoint Collider::NearestSurfacePoint(const Vector3& worldPoint, const Vector3& position) const {
    const Quaternion& rotation = pose_.rotation;
    const Vector3 localPoint = Quaternion::Inverse(rotation) * (worldPoint - position);
    const SurfacePoint local = physics::NearestSurfacePoint(shape_, localPoint);
    return {position + rotation * local.point, rotation * local.normal, local.distance};
}

}  // namespace engine::physics
