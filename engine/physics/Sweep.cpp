#include "engine/physics/Sweep.h"

#include <cmath>

namespace engine::physics {

namespace {

// Enough for a grazing pass; a search that needs more resumes in the stepper's next pass.
constexpr int kMaxAdvances = 64;

// The smallest positive root of a t^2 + b t + c for c > 0, or infinity when there is none.
float FirstPositiveRoot(float a, float b, float c) {
    if (a == 0.0f) return b < 0.0f ? -c / b : Mathf::Infinity;
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return Mathf::Infinity;
    // The two roots in the form that loses no precision to cancellation; q is not zero as c > 0.
    const float q = -0.5f * (b + std::copysign(std::sqrt(discriminant), b));
    float first = Mathf::Infinity;
    for (const float root : {q / a, c / q}) {
        if (root > 0.0f && root < first) first = root;
    }
    return first;
}

SweepResult SweepPlane(const Trajectory& path, float radius, const Collider& collider, float stepTime, float limit) {
    const SurfacePoint surface = collider.NearestSurfacePoint(path.start, collider.PositionAt(stepTime));
    const float gap = surface.distance - radius;
    if (gap <= 0.0f) return {0.0f, true};
    const float normalSpeed = Vector3::Dot(path.velocity - collider.Velocity(), surface.normal);
    const float normalAcceleration = Vector3::Dot(path.acceleration, surface.normal);
    const float touchdown = FirstPositiveRoot(0.5f * normalAcceleration, normalSpeed, gap);
    return touchdown <= limit ? SweepResult{touchdown, true} : SweepResult{limit, false};
}

SweepResult SweepConvex(const Trajectory& path, float radius, const Collider& collider, float stepTime, float limit) {
    const Vector3 shapeVelocity = collider.Velocity();
    // |v - u + a t| over the whole search bounds how fast the sphere can close on the shape.
    const float speedBound = (path.velocity - shapeVelocity).Magnitude() + path.acceleration.Magnitude() * limit;
    if (!(speedBound > 0.0f)) return {limit, false};
    const Vector3 origin = collider.PositionAt(stepTime);
    const float reach = speedBound * limit;
    if (Vector3::Distance(path.start, origin) - collider.BoundingRadius() - radius > reach) {
        return {limit, false};
    }
    float t = 0.0f;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const Vector3 shapeAt = origin + shapeVelocity * t;
        const float gap = collider.NearestSurfacePoint(path.PositionAt(t), shapeAt).distance - radius;
        if (gap <= kSweepStopGap) return {t, true};
        t += gap / speedBound;
        if (t >= limit) return {limit, false};
    }
    return {t, false};
}

}  // namespace

SweepResult Sweep(const Trajectory& path, float radius, const Collider& collider, float stepTime, float limit) {
    if (std::holds_alternative<Plane>(collider.GetShape())) return SweepPlane(path, radius, collider, stepTime, limit);
    return SweepConvex(path, radius, collider, stepTime, limit);
}

}  // namespace engine::physics
