/*
 * Works out world placement from local values along the parent chain, and local values from world
 * ones. KeepWorld stores the world position and rotation until LetGoOfWorld drops them, here and
 * in children that built on them. Chains that place nothing, and rotations that are bit for bit
 * unchanged, take short cuts.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/SameBits.h"

namespace engine {

namespace {

// A scale of 4 gives 0.25; one of 0, or within 1e-12 of it, gives 0 instead of an infinite or huge
// factor.
float InverseOf(float scale) { return std::fabs(scale) > 1e-12f ? 1.0f / scale : 0.0f; }

Vector3 InverseOf(const Vector3& scale) { return {InverseOf(scale.x), InverseOf(scale.y), InverseOf(scale.z)}; }

}  // namespace

void Transform::LetGoOfWorld() {
    worldKept_ = false;
    // KeepWorld sets childKept_ on the parent it reads. While it is unset, no child holds a world
    // placement built on this one, and the walk over the children can be skipped.
    if (!childKept_) return;
    childKept_ = false;
    for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i)->GetTransform().NoteChange();
}

// The scale and its inverse must change together, since InverseTransformPoint uses the stored
// inverse.
void Transform::TakeScale(const Vector3& scale) {
    localScale_ = scale;
    localInverseScale_ = InverseOf(scale);
}

// Deliberately strict: minus zero equals zero, hence the sign tests, and a w of -1 does not count
// although it turns nothing. A false answer only costs the full calculation.
bool Transform::PlacesNothing() const {
    const Vector3& p = localPosition_;
    const Quaternion& r = localRotation_;
    return p == Vector3::zero() && !std::signbit(p.x) && !std::signbit(p.y) && !std::signbit(p.z) && r.x == 0.0f &&
           r.y == 0.0f && r.z == 0.0f && r.w == 1.0f && localScale_ == Vector3::one();
}

void Transform::KeepWorld() const {
    const Transform* parent = ParentTransform();
    if (parent) {
        // Parents come first, up to the nearest one still kept, so the values read below are
        // current.
        if (!parent->worldKept_) parent->KeepWorld();
        parent->childKept_ = true;
        // Below a parent that places nothing, as TransformPoint would give it.
        const bool asItIs = parent->placesNothingInWorld_ && localPosition_.IsFinite();
        worldPosition_ = asItIs ? localPosition_ + Vector3::zero() : parent->TransformPoint(localPosition_);
        worldRotation_ = parent->worldRotation_ * localRotation_;
        placesNothingInWorld_ = parent->placesNothingInWorld_ && PlacesNothing();
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        placesNothingInWorld_ = PlacesNothing();
    }
    worldKept_ = true;
}

// Needs a parent: parent_ is used without a test.
void Transform::SetPositionThroughParent(const Vector3& position) {
    SetLocalPositionKeepingSame(parent_->InverseTransformPoint(position));
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's part is taken off on the left: 120
    // degrees of yaw under a parent at 90 leaves 30.
    const Quaternion local = (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized();
    // Turned to the rotation it has, it keeps what it and its children hold.
    if (SameBits(local, localRotation_)) return;
    localRotation_ = local;
    NoteChange();
}

void Transform::SetYaw(float degrees) {
    const Transform* parent = ParentTransform();
    const Quaternion parentRotation = parent ? parent->Rotation() : Quaternion::identity();
    // Skips the work only if the angle, the parent's rotation and the local rotation all stand as
    // the last call left them; the last catches a turn made by other means in between.
    if (yawSetKept_ && SameBits(degrees, yawSet_) && (parent != nullptr) == yawSetUnderParent_ &&
        SameBits(parentRotation, yawSetParentRotation_) && SameBits(localRotation_, yawSetLocal_))
        return;
    SetRotation(Quaternion::AngleAxis(degrees, Vector3::up()));
    yawSet_ = degrees;
    yawSetParentRotation_ = parentRotation;
    yawSetLocal_ = localRotation_;
    yawSetUnderParent_ = parent != nullptr;
    yawSetKept_ = true;
}

// Multiplies axis by axis and ignores rotations: 3 under a parent of 2 gives 6. Nothing is kept,
// so each call walks the whole chain.
Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->WorldScale(), localScale_) : localScale_;
}

void Transform::SetWorldPlacement(const Placement& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    const Transform* parent = ParentTransform();
    const Vector3 parentScale = parent ? parent->WorldScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 becomes 3; on an axis where the parent's is 0,
    // the local scale becomes 0.
    TakeScale(Vector3::Scale(placement.scale, InverseOf(parentScale)));
    NoteChange();
}

float Transform::Yaw() const {
    // Kept while the rotation stands bit for bit, so that a still object skips the arc tangent.
    const Quaternion rotation = Rotation();
    if (yawKept_ && SameBits(rotation, yawRotation_)) return yaw_;
    const Vector3 f = rotation * Vector3::forward();
    // 0 along +z, 90 along +x, within -180 to 180.
    yaw_ = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    yawRotation_ = rotation;
    yawKept_ = true;
    return yaw_;
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) { Turn(Quaternion::Euler(eulerDegrees), space); }

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Turn(Quaternion::AngleAxis(degrees, axis), space);
}

void Transform::Turn(const Quaternion& turn, Space space) {
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (space == Space::Local)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned as well: from (0, 0, 1), half a turn about the y axis
    // through the origin leads to (0, 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (forward.Normalized() == Vector3::zero()) return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    Vector3 point = localPoint;
    for (const Transform* level = this; level != nullptr; level = level->ParentTransform()) {
        // What the levels from here up would give: the point, a zero of either sign made plus.
        if (level->PlacesNothingInWorld() && point.IsFinite()) return point + Vector3::zero();
        // Scale, then rotation, then shift: with scale 2 and position (5, 0, 0), unturned, (1, 0,
        // 0) becomes (7, 0, 0).
        point = level->localPosition_ + level->localRotation_ * Vector3::Scale(level->localScale_, point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    if (PlacesNothingInWorld() && worldPoint.IsFinite()) return worldPoint;
    const Transform* parent = ParentTransform();
    const bool throughParent = parent && !(parent->PlacesNothingInWorld() && worldPoint.IsFinite());
    const Vector3 inParent = throughParent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes TransformPoint in reverse order, outer levels first: (7, 0, 0) there loses 5, then
    // halves to (1, 0, 0). An axis of scale 0 comes back as 0.
    const Vector3 unturned = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return Vector3::Scale(unturned, localInverseScale_);
}

}  // namespace engine
