#pragma once
// A 4 × 4 matrix in column-major order, as GL takes it, for placing meshes and cameras.
//
// Camera space is the engine's: x right, y up, z forward along the camera's view (see
// CameraView); the perspective maps it to GL's clip space without a mirror, so a world point
// lands on the pixel that CameraView::WorldToScreen names.

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

struct Matrix4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Matrix4 Identity();
    // Scale, then rotation, then translation.
    static Matrix4 FromPlacement(const Transform::Placement& placement);
    // Turns normals of a mesh so placed: the rotation times the inverse scale (a zero scale
    // flattens the normals along that axis). Normals need normalising after it.
    static Matrix4 NormalsOf(const Transform::Placement& placement);
    // World to camera space of a camera at the position with the rotation.
    static Matrix4 View(const Vector3& position, const Quaternion& rotation);
    // Camera space to clip space: vertical field of view in degrees, width over height, and the
    // near and far clip distances.
    static Matrix4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
    // Screen pixels with the origin at the lower left to clip space.
    static Matrix4 Pixels(float width, float height);

    Matrix4 operator*(const Matrix4& o) const;
    Vector4 operator*(const Vector4& v) const;
    const float* Data() const { return m.data(); }

    float& At(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
};

}  // namespace engine
