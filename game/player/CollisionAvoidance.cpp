// The steering's collision avoidance: the push away from the nearest player in a runner's way.
// Its strength is kept as the rule has it, unclamped: an obstacle found through the points ahead
// while farther than ObstacleRadius gives a negative strength, which pulls toward it. The scan of
// every other player is left out when the nearest one, found since nothing moved, is beyond the
// box ahead.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/SameBits.h"
#include "engine/core/Transform.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/MySteeringBehaviors.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// A push component smaller than this is raised to it, on the side the last push took.
constexpr float kLeastPushComponent = 0.5f;
constexpr float kNoSideYet = 0.001f;

struct DetectionBox {
    float lengthSqr;
    Vector3 ahead;
    Vector3 ahead2;
};

// Whether `other` at squared distance `distSqr` from `position` stands in the box ahead.
bool InTheWay(const DetectionBox& box, const Vector3& velocity, const Vector3& position, const Vector3& other,
              float distSqr) {
    constexpr float radiusSqr = ParamLoader::ObstacleRadiusSqr;
    if (distSqr > box.lengthSqr || Vector3::Dot(velocity, other - position) <= 0.0f) return false;
    return distSqr < radiusSqr || Vector3::SqrDistance(other, box.ahead) < radiusSqr ||
           Vector3::SqrDistance(other, box.ahead2) < radiusSqr;
}

// Whether the nearest player, found while everything stood as it stands now, is beyond the box:
// then so is everybody else, and a scan would find him nearest again and nobody in the way.
bool NearestStillBeyondTheBox(const DetectionBox& box, const MyPlayerBase* mySelf, const Vector3& position,
                              const MyPlayerBase* nearest, std::uint64_t nearestFoundAt) {
    if (nearest == nullptr || nearestFoundAt != engine::Transform::ChangeCount()) return false;
    return engine::SameBits(position, mySelf->Pos()) &&
           Vector3::SqrDistance(position, nearest->Pos()) > box.lengthSqr;
}

float KeepSide(float component, float previous) {
    if (std::fabs(component) >= kLeastPushComponent) return component;
    return previous < -kNoSideYet ? -kLeastPushComponent : kLeastPushComponent;
}

}  // namespace

Vector3 MySteeringBehaviors::CollisionAvoidance(const MyPlayerBase* mySelf, const Vector3& position,
                                                MyPlayerBase*& ClosetPlayer, std::uint64_t closetPlayerFoundAt) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    if (mySelf == nullptr || mySelf->Team() == nullptr) return Vector3::zero();
    const Vector3& v = d.m_dCurrentVelocity;
    const float max = d.m_dCurrentMaxSpeedRun;
    const float DBoxLength = ParamLoader::MinDetectionBoxLength * ((max > 0.0f ? v.Magnitude() / max : 0.0f) + 1.0f);
    const Vector3 headTravel = v.Normalized() * DBoxLength;
    // The mover's own position is the body's, handed in.
    const Vector3 ahead = position + headTravel;
    const DetectionBox box{DBoxLength * DBoxLength, ahead, ahead - headTravel / 2.0f};

    const MyPlayerBase* ClosestIntersectingObstacle = nullptr;
    Vector3 obstaclePos;
    float minLengthSqr = std::numeric_limits<float>::max();
    if (d.collisionAvoidanceUpdateTime.IsTimeEnd()) {
        d.collisionAvoidanceUpdateTime.ReEnableRegulator();
        if (NearestStillBeyondTheBox(box, mySelf, position, ClosetPlayer, closetPlayerFoundAt)) return Vector3::zero();
        float forClosePlayerLength = std::numeric_limits<float>::max();
        const auto scan = [&](MyPlayerBase* other) {
            const Vector3 otherPos = other->Pos();
            const float tempLength = Vector3::SqrDistance(position, otherPos);
            if (tempLength < forClosePlayerLength) {
                forClosePlayerLength = tempLength;
                ClosetPlayer = other;
            }
            if (tempLength < minLengthSqr && InTheWay(box, v, position, otherPos, tempLength)) {
                minLengthSqr = tempLength;
                ClosestIntersectingObstacle = other;
                obstaclePos = otherPos;
            }
        };
        SoccerTeam* team = mySelf->Team();
        for (MyPlayerBase* mate : team->GetMembers()) {
            if (mate->Role() != mySelf->Role()) scan(mate);
        }
        if (SoccerTeam* opponents = team->GetOpponents()) {
            for (MyPlayerBase* opponent : opponents->GetMembers()) scan(opponent);
        }
    } else if (ClosetPlayer != nullptr) {
        const Vector3 closestPos = ClosetPlayer->Pos();
        const float tempLength = Vector3::SqrDistance(position, closestPos);
        if (InTheWay(box, v, position, closestPos, tempLength)) {
            minLengthSqr = tempLength;
            ClosestIntersectingObstacle = ClosetPlayer;
            obstaclePos = closestPos;
        }
    }
    if (ClosestIntersectingObstacle == nullptr) return Vector3::zero();

    const float strength = (1.0f - minLengthSqr / ParamLoader::ObstacleRadiusSqr) * max;
    Vector3 headNormal = (position - obstaclePos).Normalized();
    headNormal.x = KeepSide(headNormal.x, d.collisionAvoidanceForceDir.x);
    headNormal.z = KeepSide(headNormal.z, d.collisionAvoidanceForceDir.z);
    d.collisionAvoidanceForceDir = headNormal.Normalized();
    return d.collisionAvoidanceForceDir * strength;
}
