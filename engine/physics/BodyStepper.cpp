#include "engine/physics/BodyStepper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/ContactResponse.h"
#include "engine/physics/Sweep.h"

namespace engine::physics {

namespace {

// A surface this close (metres) counts as touched; it is wider than the sweep's stopping gap so
// that a body a sweep has brought to a surface is found touching it in the next pass.
constexpr float kTouchGap = 2.0f * kSweepStopGap;
// Normal speeds below this (m/s) are taken as gliding along a touched surface.
constexpr float kGlideSpeed = 1e-3f;
// Passes per body and step: a body wedged between surfaces stops for the rest of the step.
constexpr int kMaxPasses = 16;
// Rounds of pushing a body out of the colliders it is found inside; one is enough unless it is
// wedged between them.
constexpr int kSeparationRounds = 4;
// A collider is surely farther than a gap from the body when the body's centre lies beyond the
// sphere that holds the collider's shape by more than the body's radius, the gap, this margin
// (metres) and this share of the distance, both far above what rounding can take from a measured gap.
constexpr float kFarMargin = 0.01f;
constexpr float kFarShare = 1e-4f;
// The broad phase: how far (metres) the push out of colliders may carry the body within a pass
// while the colliders set aside stay surely out of reach, and its own allowance for rounding over
// the far test's, a share of the distance and metres.
constexpr float kNearMargin = 0.02f;
constexpr float kNearShare = 2.0f * kFarShare;
constexpr float kNearSlack = 1e-4f;

// A candidate from either list: every candidate, or the near ones.
StepCandidate& CandidateOf(StepCandidate& candidate) { return candidate; }
const StepCandidate& CandidateOf(const StepCandidate& candidate) { return candidate; }
StepCandidate& CandidateOf(StepCandidate* candidate) { return *candidate; }

bool SurelyFartherThan(float gap, const SphereBody& body, const Collider& collider, const Vector3& colliderPosition) {
    const float reach = collider.BoundingRadius() + body.Radius() + gap + kFarMargin;
    return Vector3::Distance(body.Position(), colliderPosition) * (1.0f - kFarShare) > reach;
}

void MoveAlong(SphereBody& body, const Trajectory& path, float time) {
    body.SetPosition(path.PositionAt(time));
    body.SetVelocity(path.VelocityAt(time));
    if (body.RotationFrozen()) return;
    const Vector3& spin = body.AngularVelocity();
    const float angle = spin.Magnitude() * time;
    if (angle > 0.0f) body.SetRotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, spin) * body.Rotation());
}

}  // namespace

BodyStepper::BodyStepper(const std::vector<ColliderEntry>& colliders, const WorldSettings& settings,
                         float stepLength, float fastestCollider, ContactTracker& contacts,
                         std::vector<StepCandidate>& candidates, std::vector<StepCandidate*>& near)
    : colliders_(colliders),
      settings_(settings),
      stepLength_(stepLength),
      fastestCollider_(fastestCollider),
      contacts_(contacts),
      candidates_(candidates),
      near_(near) {}

Vector3 BodyStepper::Acceleration(const SphereBody& body) const {
    const Vector3 gravity = body.UsesGravity() ? settings_.gravity : Vector3::zero();
    const Vector3 total = gravity + body.Force() / body.Mass();
    if (total.IsFinite()) return total;
    Log::Warning("physics: a body's force gives no finite acceleration; the force is dropped");
    return gravity;
}

void BodyStepper::Advance(BodyId id, SphereBody& body) {
    // Kinematic colliders first, so that a body squeezed between one and a static collider (a
    // player's foot against a post or the ground) gives way to the static one last and never
    // ends up inside the ground or the frame.
    candidates_.clear();
    for (const bool kinematic : {true, false}) {
        for (const ColliderEntry& entry : colliders_) {
            const Collider& collider = *entry.collider;
            const bool takesPart = collider.IsEnabled() && body.Filter().Accepts(collider.Filter());
            if (takesPart && collider.IsKinematic() == kinematic) {
                candidates_.push_back({&entry, false});
            }
        }
    }
    const Vector3 pushed = Acceleration(body);
    float elapsed = 0.0f;
    for (int pass = 0; pass < kMaxPasses && elapsed < stepLength_; ++pass) {
        const float remaining = stepLength_ - elapsed;
        Vector3 acceleration = pushed;
        float horizon = remaining;
        GatherNear(body, elapsed, remaining, pushed);
        const float speed = body.Velocity().Magnitude();
        const bool stayedNear = Separate(body, elapsed);
        const auto settle = [&](auto& candidates) {
            for (auto& c : candidates) {
                StepCandidate& candidate = CandidateOf(c);
                candidate.touching = SettleTouch(id, body, *candidate.entry, elapsed, acceleration, horizon);
            }
        };
        if (stayedNear)
            settle(near_);
        else
            settle(candidates_);

        const Trajectory path{body.Position(), body.Velocity(), acceleration};
        float advance = horizon;
        const ColliderEntry* hit = nullptr;
        const auto sweep = [&](auto& candidates) {
            for (auto& c : candidates) {
                const StepCandidate& candidate = CandidateOf(c);
                if (candidate.touching) continue;
                const SweepResult sweep = Sweep(path, body.Radius(), *candidate.entry->collider, elapsed, advance);
                if (sweep.time < advance || (sweep.hit && hit == nullptr && sweep.time == advance)) {
                    advance = sweep.time;
                    hit = sweep.hit ? candidate.entry : nullptr;
                }
            }
        };
        // A touch that sped the body up may carry it to a collider set aside.
        if (stayedNear && body.Velocity().Magnitude() <= speed)
            sweep(near_);
        else
            sweep(candidates_);
        MoveAlong(body, path, advance);
        elapsed = advance == remaining ? stepLength_ : elapsed + advance;
        if (hit == nullptr) continue;
        const Collider& collider = *hit->collider;
        const SurfacePoint surface = collider.NearestSurfacePoint(body.Position(), collider.PositionAt(elapsed));
        // Onto the surface, closing the sweep's stopping gap.
        body.SetPosition(body.Position() - surface.normal * (surface.distance - body.Radius()));
        Strike(id, body, *hit, surface);
    }
}

void BodyStepper::GatherNear(const SphereBody& body, float elapsed, float remaining, const Vector3& acceleration) {
    // How far the body can close on a collider in what is left of the step, by the bounds the
    // sweep's own speed bound stays within while no touch speeds the body up.
    const float sweepReach =
        (body.Velocity().Magnitude() + fastestCollider_ + acceleration.Magnitude() * remaining) * remaining;
    const float reach = std::max(kTouchGap + kFarMargin, sweepReach) + kNearMargin + kNearSlack;
    near_.clear();
    for (StepCandidate& candidate : candidates_) {
        candidate.touching = false;
        const Collider& collider = *candidate.entry->collider;
        const float apart = Vector3::Distance(body.Position(), collider.PositionAt(elapsed)) * (1.0f - kNearShare);
        if (!(apart > collider.BoundingRadius() + body.Radius() + reach)) near_.push_back(&candidate);
    }
}

bool BodyStepper::Separate(SphereBody& body, float elapsed) {
    const Vector3 start = body.Position();
    if (SeparateFrom(body, elapsed, near_) <= kNearMargin) return true;
    body.SetPosition(start);
    SeparateFrom(body, elapsed, candidates_);
    return false;
}

template <class Candidates>
float BodyStepper::SeparateFrom(SphereBody& body, float elapsed, const Candidates& candidates) {
    float carried = 0.0f;
    for (int round = 0; round < kSeparationRounds; ++round) {
        bool pushed = false;
        for (const auto& c : candidates) {
            const Collider& collider = *CandidateOf(c).entry->collider;
            const Vector3 colliderPosition = collider.PositionAt(elapsed);
            if (SurelyFartherThan(0.0f, body, collider, colliderPosition)) continue;
            const SurfacePoint surface = collider.NearestSurfacePoint(body.Position(), colliderPosition);
            const float gap = surface.distance - body.Radius();
            if (gap >= 0.0f) continue;
            body.SetPosition(body.Position() - surface.normal * gap);
            carried -= gap;
            pushed = true;
        }
        if (!pushed) break;
    }
    return carried;
}

bool BodyStepper::SettleTouch(BodyId id, SphereBody& body, const ColliderEntry& entry, float elapsed,
                              Vector3& acceleration, float& horizon) {
    const Collider& collider = *entry.collider;
    const Vector3 colliderPosition = collider.PositionAt(elapsed);
    if (SurelyFartherThan(kTouchGap, body, collider, colliderPosition)) return false;
    const SurfacePoint surface = collider.NearestSurfacePoint(body.Position(), colliderPosition);
    const float gap = surface.distance - body.Radius();
    if (gap > kTouchGap) return false;
    Strike(id, body, entry, surface);

    const Vector3& normal = surface.normal;
    const float normalSpeed = Vector3::Dot(body.Velocity() - collider.Velocity(), normal);
    const float normalAcceleration = Vector3::Dot(acceleration, normal);
    if (normalSpeed < kGlideSpeed) {
        body.SetVelocity(body.Velocity() - normal * normalSpeed);
        if (normalAcceleration < 0.0f) acceleration -= normal * normalAcceleration;
    } else if (normalAcceleration < 0.0f) {
        // Leaving, but pulled back: the tangent plane keeps it clear of a convex shape until it
        // would cross that plane again.
        horizon = std::min(horizon, 2.0f * normalSpeed / -normalAcceleration);
    }
    return true;
}

void BodyStepper::Strike(BodyId id, SphereBody& body, const ColliderEntry& entry, const SurfacePoint& surface) {
    const Collider& collider = *entry.collider;
    const ImpactSurface impact{surface.normal, collider.Velocity(),
                               Material::Combine(body.GetMaterial(), collider.GetMaterial())};
    const Vector3 relativeVelocity = ApplyImpact(body, impact, settings_.restingSpeed);
    contacts_.Touch(id, entry.id, {surface.point, surface.normal, relativeVelocity});
}

}  // namespace engine::physics
