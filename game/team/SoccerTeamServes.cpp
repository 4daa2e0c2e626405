// The receivers of throw-ins, corners and goal kicks, and the velocities of their served balls.
// These only compute; the takers' states kick and send the telegrams.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr float kTouchlineX = GameRegion::pitchRightTop.x;
constexpr float kGoalLineZ = GameRegion::pitchRightTop.z;
// A served ball is aimed at least this far inside the touchlines and goal lines.
constexpr float kAimInside = 2.0f;
// A thrower beyond a touchline aims this far inside it when his heading line leaves the pitch.
constexpr float kBackInside = 0.8f;
// A heading with less x than this runs along the pitch.
constexpr float kAlongThePitch = 0.1f;
// Beyond this angle from the heading the thrower aims along his heading line.
constexpr float kStraightThrowAngle = 30.0f;
// Candidates beyond this distance get no distance score.
constexpr float kServeReach = 33.0f;
constexpr float kSteepestDrop = -10.0f;

// The angle term of the throw-in receiver: 0.2 up to 0.4 within 40 degrees of the heading,
// falling from 0.2 at 40 to 0 at 140 and below 0 beyond.
float EdgeAngleScore(float angle) {
    if (angle > 40.0f) return 0.2f * (140.0f - angle) / 140.0f;
    return 0.2f + 0.2f * (40.0f - angle) / 50.0f;
}

float EdgeDistanceScore(float distance) {
    if (distance > kServeReach) return 0.0f;
    return 0.3f + 0.3f * (kServeReach - distance) / kServeReach;
}

Vector3 GoalCentreOnTheGround(const Goal& goal) {
    Vector3 centre = goal.Center();
    centre.y = 0.0f;
    return centre;
}

}  // namespace

Vector3 SoccerTeam::GetSpeedToDesEdgeServe(const MyPlayerBase* passer, const Vector3& startPos,
                                           const Vector3& endPos) const {
    const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer->Capacity().PassPower, startPos, endPos);
    Vector3 velocity = SoccerBall::getBallFlyingToPositionSpeed(startPos, endPos, speed);
    velocity.y = std::clamp(velocity.y, kSteepestDrop, SoccerBall::GetHitBallYSpeed(speed));
    return velocity;
}

MyPlayerBase* SoccerTeam::GetReceiverWhenEdgeServe(const Vector3& heading, const MyPlayerBase* passer) const {
    return BestMember(GetMembers(), 0.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member == passer || IsKeeper(member)) return std::nullopt;
        const Vector3 toMember = member->Pos() - passer->Pos();
        return EdgeAngleScore(Vector3::Angle(heading, toMember)) + EdgeDistanceScore(toMember.Magnitude());
    });
}

Vector3 SoccerTeam::GetSpeedWhenEdgeServe(const MyPlayerBase* passer, const MyPlayerBase* receiver,
                                          const Vector3& ballPos) const {
    const Vector3 r = receiver->Pos();
    const Vector3 h = passer->Heading();
    if (Vector3::Angle(h, (r - ballPos).Flat()) < kStraightThrowAngle) return GetSpeedToDesEdgeServe(passer, ballPos, r);
    Vector3 aim{ballPos.x, 0.0f, r.z};
    if (std::fabs(h.x) >= kAlongThePitch) {
        // The foot of the perpendicular from the receiver to the heading line through the ball.
        const Vector3 along = Vector3{h.x, 0.0f, h.z}.Normalized();
        const Vector3 ball{ballPos.x, 0.0f, ballPos.z};
        aim = ball + along * Vector3::Dot(Vector3{r.x, 0.0f, r.z} - ball, along);
        const Region* area = Pitch() != nullptr ? Pitch()->PlayingArea() : nullptr;
        const float slope = h.z / h.x;
        const float thrower = passer->Pos().x;
        if (area != nullptr && !area->Inside(aim) && std::fabs(thrower) > kTouchlineX) {
            const float x = thrower < 0.0f ? -kTouchlineX + kBackInside : kTouchlineX - kBackInside;
            aim = {x, 0.0f, ballPos.z + slope * (x - ballPos.x)};
        }
    }
    aim.x = std::clamp(aim.x, -kTouchlineX + kAimInside, kTouchlineX - kAimInside);
    aim.z = std::clamp(aim.z, -kGoalLineZ + kAimInside, kGoalLineZ - kAimInside);
    aim.y = 0.0f;
    return GetSpeedToDesEdgeServe(passer, ballPos, aim);
}

MyPlayerBase* SoccerTeam::GetGoalServeReceiver(const Vector3& heading, const MyPlayerBase* passer, int backnum) const {
    const std::vector<MyPlayerBase*>& members = GetMembers();
    if (members.empty()) return nullptr;
    const int last = std::min(backnum, MemberCount() - 1);
    MyPlayerBase* best = members.front();
    float bestAngle = 1000000.0f;
    for (int i = 1; i <= last; ++i) {
        MyPlayerBase* member = members[static_cast<size_t>(i)];
        const float angle = Vector3::Angle(heading, member->Pos() - passer->Pos());
        if (angle < bestAngle) {
            best = member;
            bestAngle = angle;
        }
    }
    return best;
}

void SoccerTeam::GameGoalChangeReceiver(const MyPlayerBase* before, const MyPlayerBase* after) {
    if (before != nullptr) SendToPlayer(before, MessageType::Msg_GameGoalReturnBack);
    if (after != nullptr) SendToPlayer(after, MessageType::Msg_GameGoalRunToReceiveBall);
}

MyPlayerBase* SoccerTeam::GetReceiverWhenCornerServe() const {
    const Goal& goal = *OpponentsGoal();
    const Vector3 centre = GoalCentreOnTheGround(goal);
    return BestMember(GetMembers(), -1.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member->GetIsServer() || IsKeeper(member)) return std::nullopt;
        const Vector3 fromGoal = member->Pos() - centre;
        const float angle = Vector3::Angle(goal.Facing(), fromGoal);
        const float angleScore = angle > 90.0f ? 0.0f : 0.6f * (90.0f - angle) / 90.0f;
        const float distance = fromGoal.Magnitude();
        const float distanceScore = distance > kServeReach ? 0.0f : 0.4f * (kServeReach - distance) / kServeReach;
        return angleScore + distanceScore;
    });
}

MyPlayerBase* SoccerTeam::GetReceiverWhenControlledCornerServe(const MyPlayerBase* passer,
                                                               const Vector3& heading) const {
    const Vector3 attack = HomeGoal()->Facing();
    const Vector3 centre = GoalCentreOnTheGround(*OpponentsGoal());
    return BestMember(GetMembers(), -std::numeric_limits<float>::infinity(),
                      [&](const MyPlayerBase* member) -> std::optional<float> {
                          if (member == passer || member == GetControllingPlayer() || IsKeeper(member)) {
                              return std::nullopt;
                          }
                          const float toGoal = Vector3::Angle(attack, centre - member->Pos());
                          const float fromPasser = Vector3::Angle(heading, member->Pos() - passer->Pos());
                          return 0.3f * (1.0f - toGoal / 180.0f) + 0.7f * (1.0f - fromPasser / 180.0f);
                      });
}

Vector3 SoccerTeam::GetSpeedToReceiverWhenCornerServe(const Vector3& ballPos, const Vector3& destination,
                                                      const MyPlayerBase* passer) {
    const Vector3 run = (destination - ballPos).Flat();
    const float distance = run.Magnitude();
    const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer->Capacity().PassPower, ballPos, destination);
    Vector3 velocity = distance > 0.0f ? run / distance * speed : Vector3::zero();
    const float drags = SoccerBall::drags;
    const float rest = speed * speed - 2.0f * drags * distance;
    const float flight = rest >= 0.0f ? (speed - std::sqrt(rest)) / drags : 0.0f;
    // A ball that stops short, or a destination at the ball (no flight time), gets the kick
    // table's lift.
    if (!(flight > 0.0f) || !std::isfinite(flight)) {
        velocity.y = SoccerBall::GetHitBallYSpeed(speed);
        return velocity;
    }
    velocity.y = (destination.y - ballPos.y + GlobalDefine::g * flight * flight / 2.0f) / flight;
    return velocity;
}
