#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

namespace {

float InverseOf(float scale) { return std::fabs(scale) > 1e-12f ? 1.0f / scale : 0.0f; }

Vector3 DivideByScale(const Vector3& v, const Vector3& scale) {
    return {v.x * InverseOf(scale.x), v.y * InverseOf(scale.y), v.z * InverseOf(scale.z)};
}

}  // namespace

std::uint64_t Transform::ChainVersion() const {
    std::uint64_t version = changeStamp_;
    for (const Transform* t = ParentTransform(); t; t = t->ParentTransform())
        version = std::max(version, t->changeStamp_);
    return version;
}

template <class Value>
bool Transform::StillHolds(Kept<Value>& kept, std::uint64_t& version) const {
    if (kept.checkedAt == lastChangeStamp_) return true;
    version = ChainVersion();
    if (kept.version != version) return false;
    kept.checkedAt = lastChangeStamp_;
    return true;
}

Vector3 Transform::Position() const {
    std::uint64_t version = 0;
    if (!StillHolds(position_, version)) {
        const Transform* parent = ParentTransform();
        position_ = {parent ? parent->TransformPoint(localPosition_) : localPosition_, version, lastChangeStamp_};
    }
    return position_.value;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    NoteChange();
}

Quaternion Transform::Rotation() const {
    std::uint64_t version = 0;
    if (!StillHolds(rotation_, version)) {
        const Transform* parent = ParentTransform();
        const Quaternion rotation = parent ? parent->Rotation() * localRotation_ : localRotation_;
        rotation_ = {rotation, version, lastChangeStamp_};
    }
    return rotation_.value;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    const Quaternion local = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    localRotation_ = local.Normalized();
    NoteChange();
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->WorldScale(), localScale_) : localScale_;
}

void Transform::SetWorldPlacement(const Placement& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    const Transform* parent = ParentTransform();
    const Vector3 parentScale = parent ? parent->WorldScale() : Vector3::one();
    localScale_ = DivideByScale(placement.scale, parentScale);
    NoteChange();
}

float Transform::Yaw() const {
    const Vector3 f = Forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) { Turn(Quaternion::Euler(eulerDegrees), space); }

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Turn(Quaternion::AngleAxis(degrees, axis), space);
}

void Transform::Turn(const Quaternion& turn, Space space) {
    if (space == Space::Local)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = target - Position();
    if (forward.Normalized() == Vector3::zero()) return;
    SetRotation(Quaternion::LookRotation(forward, up));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unturned = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return DivideByScale(unturned, localScale_);
}

}  // namespace engine
