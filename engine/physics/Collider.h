#pragma once
// A shape placed in the world that sphere bodies bounce off. It stays where it is put (static)
// until the caller moves it: MoveTo carries it there over the next step, so bodies in its way
// are swept against its motion and its velocity comes from that motion, and from then on it is
// kinematic; SetPose puts it there at once with no velocity. A caller that moves it only once
// every move interval (a game logic step longer than the physics step) moved it that far in that
// time: each move then travels over the interval, at the owner's own speed, instead of within one
// step, and a new move takes over what is left of the last. During a step a moving collider
// translates at constant velocity and already has its new rotation.

#include "engine/physics/ContactTraits.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

class Collider : public ContactTraits {
public:
    explicit Collider(const Shape& shape, const Pose& pose = {});

    const Shape& GetShape() const { return shape_; }
    // Radius of a sphere about the collider's position that holds its shape (see physics::BoundingRadius).
    float BoundingRadius() const { return boundingRadius_; }
    const Pose& GetPose() const { return pose_; }
    void SetPose(const Pose& pose);
    void MoveTo(const Pose& pose);
    // The velocity of its motion in the last step.
    const Vector3& Velocity() const { return velocity_; }
    // Whether MoveTo has ever moved it.
    bool IsKinematic() const { return kinematic_; }
    // Seconds between its owner's moves; 0 (the default), or a length not positive and finite,
    // makes every move within the step that follows it.
    void SetMoveInterval(float seconds);

    // Step bookkeeping of the solver: the motion of the coming step, where it is at a time into
    // the step, and its surface nearest a world point while it is at a given position.
    void BeginStep(float stepLength);
    void EndStep();
    Vector3 PositionAt(float stepTime) const { return stepStart_ + velocity_ * stepTime; }
    SurfacePoint NearestSurfacePoint(const Vector3& worldPoint, const Vector3& position) const;

private:
    bool Accept(const Pose& pose) const;

    Shape shape_;
    float boundingRadius_;
    Pose pose_;
    Vector3 stepStart_;
    Vector3 stepEnd_;
    Vector3 velocity_;
    float moveInterval_ = 0.0f;
    // The move under way: where it ends and its velocity.
    Vector3 moveTarget_;
    Vector3 moveVelocity_;
    bool kinematic_ = false;
};

}  // namespace engine::physics
