/*
 * Builds the matrices that carry a mesh from its own space to the screen. Vectors are columns, so
 * in a product the right-hand matrix applies first: Perspective times View times FromPlacement.
 * Compose is shared by the placement, normal and view matrices.
 */
#include "engine/backend/sdl/Matrix4.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Rotation columns scaled by the given factors per axis, then the translation.
Matrix4 Compose(const Quaternion& rotation, const Vector3& axisFactors, const Vector3& translation) {
    Matrix4 r = Matrix4::Identity();
    // Each column is where the rotation sends one axis, so a factor stretches the mesh along its
    // own axes, before it is turned.
    const Vector3 columns[3] = {rotation * Vector3::right() * axisFactors.x, rotation * Vector3::up() * axisFactors.y,
                                rotation * Vector3::forward() * axisFactors.z};
    for (int c = 0; c < 3; ++c) {
        r.At(0, c) = columns[c].x;
        r.At(1, c) = columns[c].y;
        r.At(2, c) = columns[c].z;
    }
    r.At(0, 3) = translation.x;
    r.At(1, 3) = translation.y;
    r.At(2, 3) = translation.z;
    return r;
}

// Zero stands in for a division by zero, so a flat scale or an empty screen gives zeros rather
// than infinities.
float Reciprocal(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

Matrix4 Matrix4::Identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.At(i, i) = 1.0f;
    return r;
}

Matrix4 Matrix4::FromPlacement(const Transform::Placement& placement) {
    return Compose(placement.rotation, placement.scale, placement.position);
}

// A surface stretched by 2 along x needs its normals' x halved to stay perpendicular. The
// translation is zero because normals are directions.
Matrix4 Matrix4::NormalsOf(const Transform::Placement& placement) {
    const Vector3& s = placement.scale;
    return Compose(placement.rotation, {Reciprocal(s.x), Reciprocal(s.y), Reciprocal(s.z)}, Vector3::zero());
}

Matrix4 Matrix4::View(const Vector3& position, const Quaternion& rotation) {
    // The inverse of the camera's placement: turn back, after moving the camera to the origin.
    const Quaternion back = Quaternion::Inverse(rotation);
    // The camera's own position p maps to back * p + back * -p, which is the origin.
    return Compose(back, Vector3::one(), back * -position);
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depthRange = farClip - nearClip;
    Matrix4 r;
    r.At(0, 0) = Reciprocal(tanHalf * aspect);
    r.At(1, 1) = Reciprocal(tanHalf);
    // After the division by w, the near plane lands on -1 and the far plane on 1. With near 1 and
    // far 3, z becomes 2z - 3: depth 1 gives -1 / 1 and depth 3 gives 3 / 3.
    r.At(2, 2) = Reciprocal(depthRange) * (farClip + nearClip);
    r.At(2, 3) = Reciprocal(depthRange) * -2.0f * farClip * nearClip;
    r.At(3, 2) = 1.0f;  // clip w is the depth in front of the camera
    return r;
}

Matrix4 Matrix4::Pixels(float width, float height) {
    Matrix4 r = Identity();
    // At width 800, x = 0 maps to -1, 400 to 0 and 800 to 1.
    r.At(0, 0) = 2.0f * Reciprocal(width);
    r.At(1, 1) = 2.0f * Reciprocal(height);
    r.At(0, 3) = -1.0f;
    r.At(1, 3) = -1.0f;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, column);
            r.At(row, column) = sum;
        }
    return r;
}

Vector4 Matrix4::operator*(const Vector4& v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += At(row, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
}

}  // namespace engine
