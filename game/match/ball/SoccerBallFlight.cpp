// The ball's position and height predictors.
#include <cmath>

#include "engine/core/Mathf.h"
#include "game/match/ball/BallRollModel.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MathCal.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"

namespace {

using engine::Vector3;

constexpr float g = GlobalDefine::g;
// Must stay below 1, because GetBallYPos divides by 1 - b.
constexpr float b = ParamLoader::groundBounce;
// A ball slower than this (squared, m^2/s^2) is taken as lying still.
constexpr float kStillSpeedSqr = 0.01f;
// The model lets the hops run until the last one lasts about this long.
constexpr float kLastHop = 0.1f;
// The lowest height the model gives: the ball lying on the ground.
constexpr float kGroundHeight = 0.1f;
// A player whose z lies within this of a ball running along x is on its path.
constexpr float kOnPathZ = 0.1f;
// The crossing line of a player is kept this far inside the goal lines.
constexpr float kCrossingInset = 0.5f;

// The unit direction of the velocity on the pitch plane (zero when it has none).
Vector3 GroundDirection(const Vector3& velocity) { return velocity.Flat().Normalized(); }

// The first touchdown of a ball at height y0 rising at vy; a ball below the ground counts as on it.
float FirstTouchdown(float vy, float y0) {
    // The later root of y0 + vy t - g t^2 / 2 = 0. From rest at 4.905 m the root term is 9.81,
    // which gives 1 s. Cutting y0 at 0 keeps the square root real and the time from being
    // negative.
    return (vy + std::sqrt(vy * vy + 2.0f * g * std::max(0.0f, y0))) / g;
}

}  // namespace

// Works in three stages: the present flight up to the first touchdown, then a series of shrinking
// hops, then rest. Yspeed is written in each of them.
float SoccerBall::GetBallYPos(float time, float& Yspeed) const {
    const float vy = GetVelocity().y;
    const float y0 = std::max(0.0f, GetPosition().y);
    const float t1 = FirstTouchdown(vy, y0);
    if (time < t1) {
        Yspeed = vy - g * time;
        return std::max(kGroundHeight, y0 + vy * time - g * time * time / 2.0f);
    }
    float tau = time - t1;
    // The landing speed is g t1 - vy; b times that is the rebound speed, and a hop lasts twice the
    // rebound speed over g.
    float hop = std::fabs(2.0f * b * (vy - g * t1) / g);
    // The limit is the summed length of the hops down to one of kLastHop. If b were 0.5 and the
    // first hop 0.8 s, it would be (0.8 - 0.05) / 0.5 = 1.5 s, which is 0.8 + 0.4 + 0.2 + 0.1. It
    // also bounds the loop below.
    if (tau < (hop - kLastHop * b) / (1.0f - b)) {
        // Finds the hop that contains the moment. With the same numbers, tau = 1.3 becomes 0.5 and
        // then 0.1 inside a hop of 0.2 s: the top of that hop, where Yspeed is 0.
        while (tau > hop) {
            tau -= hop;
            hop *= b;
        }
        Yspeed = g * hop / 2.0f - g * tau;
        return std::max(kGroundHeight, g * hop * tau / 2.0f - g * tau * tau / 2.0f);
    }
    Yspeed = 0.0f;
    return kGroundHeight;
}

// A ball without horizontal speed has a zero direction and so stays where it is. The y returned is
// 0; GetBallFuturePosition fills in the height.
Vector3 SoccerBall::GetBallFutureXZPosition(float time) const {
    const Vector3 position = GetPosition();
    const Vector3 velocity = GetVelocity();
    const Vector3 u = GroundDirection(velocity);
    const float d = BallRollModel::Distance(velocity.Flat().Magnitude(), time);
    return {position.x + u.x * d, 0.0f, position.z + u.z * d};
}

Vector3 SoccerBall::GetBallFuturePosition(float time) const {
    float yspeed = 0.0f;
    Vector3 future = GetBallFutureXZPosition(time);
    future.y = GetBallYPos(time, yspeed);
    return future;
}

Vector3 SoccerBall::GetBallStopPosition() const {
    const Vector3 position = GetPosition();
    const Vector3 ground = GetVelocity().Flat();
    // The stopping distance v^2 / (2 drags) with one factor v left in the vector: at 8 m/s reach
    // is 1, and 8 times 1 gives 8 m.
    const float reach = ground.Magnitude() / (2.0f * drags);
    return {position.x + ground.x * reach, 0.0f, position.z + ground.z * reach};
}

// Follows only the present flight, without bounces. On false, position and time keep the caller's
// values.
bool SoccerBall::getBallFlyingPosition(float y, bool isUping, Vector3& position, float& time) const {
    const Vector3 p = GetPosition();
    const Vector3 v = GetVelocity();
    const float top = v.y > 0.0f ? p.y + v.y * v.y / (2.0f * g) : p.y;
    if (top < y) return false;
    // The vertical speed at height y. The max absorbs a tiny negative rounding result when y is
    // right at the top.
    const float w = std::sqrt(std::max(0.0f, v.y * v.y - 2.0f * g * (y - p.y)));
    // The smaller root is the rising pass, the larger the falling one. From height 0 with v.y =
    // 14.715 and y = 9.81, w is 4.905 and the passes come at 1 s and 2 s. For a y below the ball
    // the smaller root lies in the past, so the larger is used even when isUping is set.
    time = isUping && y >= p.y ? (v.y - w) / g : (v.y + w) / g;
    const Vector3 u = GroundDirection(v);
    const float d = BallRollModel::Distance(v.Flat().Magnitude(), time);
    position = {p.x + u.x * d, y, p.z + u.z * d};
    return true;
}

bool SoccerBall::GetPositionAndVelocityAppointZPos(float ZPos, Vector3& predictPosition, Vector3& predictVelocity,
                                                   float& time) const {
    const Vector3 p = GetPosition();
    const Vector3 v = GetVelocity();
    // A nearly still ball answers only whether it lies close to the line; the outputs stay as the
    // caller passed them.
    if (v.SqrMagnitude() < kStillSpeedSqr) return std::fabs(p.z - ZPos) < kOnPathZ;
    const float dz = ZPos - p.z;
    if ((dz < 0.0f && v.z > 0.0f) || (dz > 0.0f && v.z < 0.0f)) return false;

    predictPosition.z = ZPos;
    predictPosition.y = 0.0f;
    if (std::fabs(v.z) > engine::Mathf::Epsilon) {
        // Drag slows the ball without bending its course, so the crossing x follows from the ratio
        // of the velocity components.
        predictPosition.x = p.x + dz * v.x / v.z;
    } else if (std::fabs(dz) > engine::Mathf::Epsilon) {
        return false;
    }

    const float s = v.Flat().Magnitude();
    const Vector3 u = GroundDirection(v);
    const float dist = (predictPosition - p).Flat().Magnitude();
    const float reach = BallRollModel::StopDistance(s);
    // The ball stops before the line. The outputs are still filled, with the resting place, zero
    // velocity and the time s / drags, which is 2 s at 8 m/s.
    if (dist > reach) {
        predictPosition = p.Flat() + (predictPosition - p).Flat().Normalized() * reach;
        predictVelocity = Vector3::zero();
        time = s / drags;
        return false;
    }
    time = BallRollModel::TimeToRoll(s, dist);
    float vy = 0.0f;
    predictPosition.y = GetBallYPos(time, vy);
    // Drag acts along the course: v = (3, 0, 4) has u = (0.6, 0, 0.8), and after 1 s the
    // horizontal part is (0.6, 0.8), a speed of 1.
    predictVelocity = {v.x - u.x * drags * time, vy, v.z - u.z * drags * time};
    return true;
}

bool SoccerBall::GetPositionAndVelocityDecideBallPosVel(const Vector3& playerPos, Vector3& predictPosition,
                                                        Vector3& predictVelocity, float& time) const {
    const Vector3 p = GetPosition();
    const Vector3 v = GetVelocity();
    // A ball running along x crosses no line of constant z, so this branch solves for the player's
    // x instead. The player must be near the path, not behind the ball, and within its reach.
    if (std::fabs(v.z) <= engine::Mathf::Epsilon) {
        if (std::fabs(playerPos.z - p.z) > kOnPathZ) return false;
        const float dx = playerPos.x - p.x;
        const float vx = v.x;
        if ((vx < 0.0f && dx > 0.0f) || (vx > 0.0f && dx < 0.0f)) return false;
        if (BallRollModel::StopDistance(vx) < std::fabs(dx)) return false;
        time = BallRollModel::TimeToRoll(std::fabs(vx), std::fabs(dx));
        const float sign = engine::Mathf::Sign(vx);
        float vy = 0.0f;
        const float height = GetBallYPos(time, vy);
        predictPosition = {p.x + sign * (std::fabs(vx) * time - drags * time * time / 2.0f), height, p.z};
        predictVelocity.x = vx - sign * drags * time;
        predictVelocity.y = vy;
        return true;
    }
    float zPos = playerPos.z;
    if (v.SqrMagnitude() > kStillSpeedSqr) {
        // The clamp moves the player's point before the intersection with the ball's course is
        // taken; the resulting zPos is not clamped again.
        const float z = engine::Mathf::Clamp(playerPos.z, GameRegion::pitchLeftBottom.z + kCrossingInset,
                                             GameRegion::pitchRightTop.z - kCrossingInset);
        zPos = MathCal::GetPointAndLineIntersection(p, p + v * 10.0f, {playerPos.x, playerPos.y, z}).z;
    }
    return GetPositionAndVelocityAppointZPos(zPos, predictPosition, predictVelocity, time);
}
