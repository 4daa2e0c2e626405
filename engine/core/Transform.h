#pragma once
// Placement of an object: position, rotation and scale relative to its parent (local) and in the
// world. World values are computed through the parent chain, so a moved parent carries its
// children at once; the world position and rotation are kept from one read to the next until the
// object or a parent is moved, turned, scaled or given another parent (a change lets go of the
// kept values of the object and of everything below it).
//
// The chain is walked only as far as the first ancestor that places nothing in the world (it and
// every parent at the origin, unturned and unscaled, as the roots that only group objects are):
// from there up every level gives a finite point back as it is, only with a zero's sign made
// plus, so that is done at once. Going the other way a point is handed down from below such an
// ancestor unchanged; the sign of a zero it keeps is read by no placement.
//
// Points go from local to world space by scale, then rotation, then translation, through every
// parent in turn; directions only turn. Scale components of 0 map every point to the same world
// point, so the inverse maps back 0 along those axes.

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/SameBits.h"
#include "engine/core/Vector3.h"

namespace engine {

class Object;

enum class Space { World, Local };

class Transform {
public:
    // Where an object stands in the world, for moving it without moving it.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
    };

    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& Owner() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        ++localPositionChanges_;
        NoteChange();
    }
    // How many times the local position has been set (the same value again may count): while it
    // reads the same, the object has not been moved within its parent.
    std::uint64_t LocalPositionChanges() const { return localPositionChanges_; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation.Normalized();
        NoteChange();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        TakeScale(scale);
        NoteChange();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        NoteChange();
    }

    Vector3 Position() const {
        if (!worldKept_) KeepWorld();
        return worldPosition_;
    }
    void SetPosition(const Vector3& position) {
        // Under no parent, or one that places nothing, the world point is the local one.
        if (parent_ == nullptr || (parent_->PlacesNothingInWorld() && position.IsFinite())) {
            SetLocalPositionKeepingSame(position);
        } else {
            SetPositionThroughParent(position);
        }
    }
    Quaternion Rotation() const {
        if (!worldKept_) KeepWorld();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain (exact while no rotated parent is scaled unevenly).
    Vector3 WorldScale() const;
    Placement WorldPlacement() const { return {Position(), Rotation(), WorldScale()}; }
    // Sets the local values that put the object at the placement under its current parent.
    void SetWorldPlacement(const Placement& placement);
    // Heading of Forward() on the ground plane in degrees: 0 along +z, 90 along +x.
    float Yaw() const;
    // Turns the object to face the heading, upright.
    void SetYaw(float degrees);

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }

    // Turns by Euler angles (degrees) about the world axes or the object's own axes.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Local);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Local);
    // Turns the object and its position about a world axis through a world point.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Points Forward() at the target with Up() as close to `up` as it can be; a target at the
    // object's own position leaves the rotation as it is.
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

    // How many changes of local values or of a parent every transform has taken so far: while it
    // reads the same, nothing has moved, turned, been scaled or been given another parent, so an
    // answer worked out from the placements then still holds.
    static std::uint64_t ChangeCount() { return changeCount_; }

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
        return Quaternion::Inverse(Rotation()) * worldDirection;
    }

private:
    friend class Object;

    const Transform* ParentTransform() const { return parent_; }
    // Called by the owner when it is given another parent (null for none).
    void SetParentTransform(const Transform* parent) {
        parent_ = parent;
        NoteChange();
    }
    // Marks the local values (or the parent) as changed: the kept world values of this transform
    // and of its descendants no longer hold. Kept values hang only below kept values, so a
    // transform whose values are let go already has nothing kept below it; and the children are
    // visited only when one of them has kept its values since they were last let go.
    void NoteChange() {
        ++changeCount_;
        if (worldKept_) LetGoOfWorld();
    }
    void LetGoOfWorld();
    // Takes the local position; put back where it stands (a body restored to its logic position
    // twice in a frame), it keeps what it and its children hold.
    void SetLocalPositionKeepingSame(const Vector3& local) {
        if (SameBits(local, localPosition_)) return;
        localPosition_ = local;
        ++localPositionChanges_;
        NoteChange();
    }
    void SetPositionThroughParent(const Vector3& position);
    // Sets the local scale with its inverse, which maps world points back.
    void TakeScale(const Vector3& scale);
    // Reads the world position and rotation through the parent chain and keeps them, keeping the
    // parent's first.
    void KeepWorld() const;
    // Whether the local values are those of the identity: at the origin (zeros of plus sign),
    // unturned and of scale 1.
    bool PlacesNothing() const;
    // Whether this transform and every parent place nothing.
    bool PlacesNothingInWorld() const {
        if (!worldKept_) KeepWorld();
        return placesNothingInWorld_;
    }
    // Applies a turn given in world axes or in the object's own axes.
    void Turn(const Quaternion& turn, Space space);

    static inline std::uint64_t changeCount_ = 0;

    Object& owner_;
    const Transform* parent_ = nullptr;
    Vector3 localPosition_;
    std::uint64_t localPositionChanges_ = 0;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Vector3 localInverseScale_ = Vector3::one();  // 0 along an axis of scale 0
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable bool worldKept_ = false;
    mutable bool placesNothingInWorld_ = false;
    // Whether a child may hold kept world values (set as one keeps them).
    mutable bool childKept_ = false;
    // The last yaw read, with the world rotation it was read from.
    mutable float yaw_ = 0.0f;
    mutable Quaternion yawRotation_;
    mutable bool yawKept_ = false;
    // The last yaw set, with the parent's rotation then and the local rotation it gave: the same
    // yaw under the same parent's rotation gives the same local rotation again, so while the
    // local rotation is still that one the turn would change nothing.
    float yawSet_ = 0.0f;
    Quaternion yawSetParentRotation_;
    Quaternion yawSetLocal_;
    bool yawSetUnderParent_ = false;
    bool yawSetKept_ = false;
};

}  // namespace engine
