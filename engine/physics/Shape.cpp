/*
 * Answers geometric questions about a shape in its own frame: the nearest surface point with its
 * signed distance, a bounding radius, and a copy with usable sizes. Each public function visits
 * the variant and picks the code for the shape it holds. The solid shapes with flat faces treat
 * outside points by their offset from the nearest point, and inside or surface points by the
 * shallowest way out, because there that offset gives no direction.
 */
#include "engine/physics/Shape.h"

#include <cmath>

#include "engine/physics/InputCheck.h"

namespace engine::physics {

namespace {

// Below this a direction from an axis or a segment is taken as undefined, and a point this close
// to a surface is handled as lying on it.
constexpr float kDirectionEpsilon = 1e-6f;

// The nearest point of a solid shape for a point more than kDirectionEpsilon outside it.
SurfacePoint FromOutside(const Vector3& p, const Vector3& nearest) {
    const Vector3 offset = p - nearest;
    const float distance = offset.Magnitude();
    return {nearest, offset / distance, distance};
}

// The height is already the signed distance: (3, -2, 5) gives the point (3, 0, 5) and distance -2.
SurfacePoint Nearest(const Plane&, const Vector3& p) { return {{p.x, 0.0f, p.z}, Vector3::up(), p.y}; }

SurfacePoint Nearest(const Box& box, const Vector3& p) {
    const Vector3& e = box.halfExtents;
    const Vector3 clamped{Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
    // Clamping leaves an inside point as it is, so only outside points have a distance here.
    // Squares are compared to spare the root.
    if (Vector3::SqrDistance(p, clamped) > kDirectionEpsilon * kDirectionEpsilon) return FromOutside(p, clamped);
    // Inside or on the surface: leave through the nearest face.
    const float depth[3] = {e.x - std::fabs(p.x), e.y - std::fabs(p.y), e.z - std::fabs(p.z)};
    // The smallest depth wins, and ties go to x, then y. With half extents of 0.5, (0.4, 0.1, 0)
    // has depths 0.1, 0.4 and 0.5, so it leaves through x at (0.5, 0.1, 0) with distance -0.1.
    int axis = 0;
    if (depth[1] < depth[axis]) axis = 1;
    if (depth[2] < depth[axis]) axis = 2;
    Vector3 normal;
    Vector3 point = p;
    if (axis == 0) {
        normal.x = Mathf::Sign(p.x);
        point.x = normal.x * e.x;
    } else if (axis == 1) {
        normal.y = Mathf::Sign(p.y);
        point.y = normal.y * e.y;
    } else {
        normal.z = Mathf::Sign(p.z);
        point.z = normal.z * e.z;
    }
    return {point, normal, -depth[axis]};
}

SurfacePoint Nearest(const Cylinder& cylinder, const Vector3& p) {
    const float r = cylinder.radius;
    const float h = cylinder.halfHeight;
    const float radial = std::sqrt(p.x * p.x + p.z * p.z);
    // On the axis every sideways direction is equally near, so a fixed one avoids dividing by
    // zero.
    const Vector3 outward = radial > kDirectionEpsilon ? Vector3{p.x / radial, 0.0f, p.z / radial} : Vector3::right();
    const float sideGap = radial - r;
    const float capGap = std::fabs(p.y) - h;
    if (sideGap > kDirectionEpsilon || capGap > kDirectionEpsilon) {
        // Over a cap the point keeps its own x and z; beyond the side it is pulled in to the
        // radius. With both sizes 0.5, (2, 1.5, 0) meets the rim at (0.5, 0.5, 0), about 1.8 away.
        const Vector3 rim = radial <= r ? Vector3{p.x, 0.0f, p.z} : outward * r;
        return FromOutside(p, {rim.x, Mathf::Clamp(p.y, -h, h), rim.z});
    }
    // Inside, both gaps are negative and the larger is the shallower: -0.1 to the side beats -0.3
    // to the cap.
    if (sideGap > capGap) return {{outward.x * r, p.y, outward.z * r}, outward, sideGap};
    const float side = Mathf::Sign(p.y);
    return {{p.x, side * h, p.z}, {0.0f, side, 0.0f}, capGap};
}

SurfacePoint Nearest(const Capsule& capsule, const Vector3& p) {
    // The nearest point of the inner segment; from there the capsule is handled as a sphere,
    // inside and outside alike.
    const Vector3 spine{0.0f, Mathf::Clamp(p.y, -capsule.halfHeight, capsule.halfHeight), 0.0f};
    const Vector3 offset = p - spine;
    const float length = offset.Magnitude();
    const Vector3 normal = length > kDirectionEpsilon ? offset / length : Vector3::right();
    return {spine + normal * capsule.radius, normal, length - capsule.radius};
}

float Size(float value, float fallback, const char* what) { return IsPositiveInput(value, what) ? value : fallback; }

constexpr float kLargestSize = 1e30f;

}  // namespace

SurfacePoint NearestSurfacePoint(const Shape& shape, const Vector3& localPoint) {
    // A shape added to the variant does not compile until it has a Nearest overload, and the
    // visitors below need a case for it too.
    return std::visit([&](const auto& s) { return Nearest(s, localPoint); }, shape);
}

float BoundingRadius(const Shape& shape) {
    struct Radius {
        float operator()(const Plane&) const { return Mathf::Infinity; }
        float operator()(const Box& b) const { return b.halfExtents.Magnitude(); }
        // The farthest points lie on the rims: radius 3 and half height 4 give 5. A capsule's
        // farthest points are its tips, so there the sizes add up.
        float operator()(const Cylinder& c) const { return std::hypot(c.radius, c.halfHeight); }
        float operator()(const Capsule& c) const { return c.radius + c.halfHeight; }
    };
    return std::visit(Radius{}, shape);
}

Shape CheckedShape(const Shape& shape) {
    struct Check {
        Shape operator()(const Plane& p) const { return p; }
        Shape operator()(const Box& b) const {
            const Box fallback;
            // Each size is checked alone, so one bad extent does not reset the other two.
            return Box{{Size(b.halfExtents.x, fallback.halfExtents.x, "box half extent x"),
                        Size(b.halfExtents.y, fallback.halfExtents.y, "box half extent y"),
                        Size(b.halfExtents.z, fallback.halfExtents.z, "box half extent z")}};
        }
        Shape operator()(const Cylinder& c) const {
            const Cylinder fallback;
            return Cylinder{Size(c.radius, fallback.radius, "cylinder radius"),
                            Size(c.halfHeight, fallback.halfHeight, "cylinder half height")};
        }
        Shape operator()(const Capsule& c) const {
            const Capsule fallback;
            // Clamped instead of passed to Size, because 0 is a valid half height here; the upper
            // bound keeps it finite.
            return Capsule{Size(c.radius, fallback.radius, "capsule radius"),
                           ClampedInput(c.halfHeight, 0.0f, kLargestSize, "capsule half height")};
        }
    };
    return std::visit(Check{}, shape);
}

}  // namespace engine::physics
