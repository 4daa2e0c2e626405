#pragma once
// The static and moving shapes a sphere body can meet, each in its own frame (the collider's
// pose places it in the world). Round shapes have their axis along local y.

#include <variant>

#include "engine/core/Vector3.h"

namespace engine::physics {

// Solid half-space below the plane y = 0 of its frame (a ground, a wall).
struct Plane {};

struct Box {
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

// Flat-ended, from y = -halfHeight to y = halfHeight.
struct Cylinder {
    float radius = 0.5f;
    float halfHeight = 0.5f;
};

// The points within radius of the segment from y = -halfHeight to y = halfHeight, so its full
// length is 2 (halfHeight + radius); a half height of 0 makes a sphere.
struct Capsule {
    float radius = 0.5f;
    float halfHeight = 0.5f;
};

using Shape = std::variant<Plane, Box, Cylinder, Capsule>;

// The surface point of a shape nearest to a point, in the shape's frame. distance is signed
// (negative inside the shape) and normal is the unit outward direction there.
struct SurfacePoint {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

SurfacePoint NearestSurfacePoint(const Shape& shape, const Vector3& localPoint);

// Radius of a sphere about the frame's origin that holds the whole shape (infinite for a plane).
float BoundingRadius(const Shape& shape);

// The shape with every size that is not positive and finite replaced by the default size, with
// a warning for each.
Shape CheckedShape(const Shape& shape);

}  // namespace engine::physics
