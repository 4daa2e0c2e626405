// Whether a shot is worth taking, where the computer aims, and the velocity shots leave with.
#include <array>
#include <cmath>
#include <span>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MessageSendTarget.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/ClockSeededDraw.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The computer's aims reach this high, above the crossbar.
constexpr float kHighestAim = 3.010133f;
// A target this near the start (squared, flat) is safe whatever stands around; a line this near
// upright in x is taken as x = the target's.
constexpr float kSameSpotSqr = 0.1f;
constexpr float kUprightLine = 0.1f;

}  // namespace

// Tries up to NumAttemptsToFindValidStrike random aims and stops at the first whose line from the
// ball is clear. The aim is handed over through the match's shared ShootTarget, not the return
// value, so after true it holds the clear aim and after false the last one rejected. A null player
// or a missing goal returns before ShootTarget is touched.
bool SoccerTeam::CanShoot(const MyPlayerBase* player) const {
    if (player == nullptr || OpponentsGoal() == nullptr) return false;
    engine::Vector3& aim = Match().team.ShootTarget;
    aim = OpponentsGoal()->Center();
    for (int attempt = 0; attempt < ParamLoader::NumAttemptsToFindValidStrike; ++attempt) {
        GetShootTargetDependCapacity(player->Capacity().ShootPrecise);
        if (isShootSafeFromAllOpponents(SoccerBall::Pos(), aim, ParamLoader::shootSafeRadiuWithOpps)) return true;
    }
    return false;
}

// Picks a horizontal band of the goal by up to three draws against the capacity, then a point in
// it. With capacity 0.8, and taking the draws as uniform and independent, 0.8 of aims go off
// centre (0.64 away from the keeper, 0.16 to his side), 0.2 x 0.8 = 0.16 go to the middle band,
// and the remaining 0.04 go to the outermost bands, half to each side.
void SoccerTeam::GetShootTargetDependCapacity(float shootCapacity) const {
    const Goal* goal = OpponentsGoal();
    if (goal == nullptr) return;
    const SoccerTeam* opponents = GetOpponents();
    // The opponents' first member is taken as the keeper. With no opponents his x counts as 0,
    // which the test below puts on the positive side.
    const float keeperX =
        opponents != nullptr && !opponents->GetMembers().empty() ? opponents->GetMembers().front()->Pos().x : 0.0f;
    float low = 0.0f;
    float high = 0.0f;
    if (shootCapacity > ClockSeededDraw(0.0f, 1.0f)) {
        // Off centre, away from the keeper by skill.
        const bool awayFromKeeper = shootCapacity > ClockSeededDraw(0.0f, 1.0f);
        // With the keeper at x = 1.2, a successful skill draw gives false and so the negative
        // side; a failed one gives true, the side he stands on.
        const bool positive = awayFromKeeper ? keeperX < 0.0f : keeperX >= 0.0f;
        // The negative band swaps the two edges as well as their signs, so that low stays the
        // smaller bound.
        low = positive ? GoalMinEdge : -GoalMiddleEdge;
        high = positive ? GoalMiddleEdge : -GoalMinEdge;
    } else if (shootCapacity > ClockSeededDraw(0.0f, 1.0f)) {
        low = -GoalMinEdge;
        high = GoalMinEdge;
    } else if (ClockSeededDraw(0.0f, 1.0f) < 0.5f) {
        low = GoalMiddleEdge;
        high = GoalMaxEdge;
    } else {
        low = -GoalMaxEdge;
        high = -GoalMiddleEdge;
    }
    engine::Vector3& aim = Match().team.ShootTarget;
    // Starting from the centre gives the aim the goal's z; x and y are then overwritten.
    aim = goal->Center();
    aim.x = ClockSeededDraw(low, high);
    const float ballRadius = Pitch() != nullptr && Pitch()->Ball() != nullptr ? Pitch()->Ball()->BRadius() : 0.0f;
    // The lower bound is raised by the ball's radius, or by nothing when there is no pitch or ball
    // to ask.
    aim.y = ClockSeededDraw(ballRadius + goal->LeftPost().y, kHighestAim);
}

bool SoccerTeam::isShootSafeFromAllOpponents(const Vector3& from, const Vector3& target, float radius) const {
    // The array must outlive the check, because the span made from it points into this frame.
    std::array<Vector3, SoccerTeamData::PoseCount> opponents{};
    return isShootSafeFromAllOpponents(OpponentPositions(opponents), from, target, radius);
}

// The returned span views the filled front part of the caller's array, so it is valid as long as
// that array is. Members beyond PoseCount are dropped, and a side without opponents yields an
// empty span, which the check below treats as a clear line.
std::span<const Vector3> SoccerTeam::OpponentPositions(std::array<Vector3, SoccerTeamData::PoseCount>& into) const {
    size_t count = 0;
    if (const SoccerTeam* opponents = GetOpponents()) {
        for (const MyPlayerBase* opponent : opponents->GetMembers()) {
            if (count == into.size()) break;
            into[count++] = opponent->Pos();
        }
    }
    return {into.data(), count};
}

// Works on the ground plane, ignoring height. From (0, 0) to (2, 10) in x and z the slope is 5,
// and a radius of 1 gives a reach of sqrt(26), about 5.10. An opponent at (2, 5) gives 5 x 0 - (5
// - 10) = 5, which is under the reach, so he blocks; his true distance is 5 / 5.10, about 0.98.
// One exactly at the reach does not block.
bool SoccerTeam::isShootSafeFromAllOpponents(std::span<const Vector3> opponents, const Vector3& from,
                                             const Vector3& target, float radius) {
    const Vector3 along = (target - from).Flat();
    if (along.SqrMagnitude() < kSameSpotSqr) return true;
    const bool upright = std::fabs(along.x) < kUprightLine;
    // The line z = target.z + slope (x - target.x): an opponent's distance from it is
    // |slope (x - target.x) - (z - target.z)| / sqrt(slope^2 + 1), compared here without the division.
    const float slope = upright ? 0.0f : along.z / along.x;
    // The scaled reach goes with the undivided line formula, the plain radius with the x
    // difference of the upright case. The two choices must stay paired.
    const float reach = upright ? radius : radius * std::sqrt(slope * slope + 1.0f);
    const float nearZ = MathCal::min(from.z, target.z);
    const float farZ = MathCal::max(from.z, target.z);
    for (const Vector3& at : opponents) {
        // Opponents count only between the z of the start and that of the target, so one standing
        // behind the ball is ignored however close he is.
        if (at.z < nearZ || at.z > farZ) continue;
        const float across = upright ? at.x - target.x : slope * (at.x - target.x) - (at.z - target.z);
        if (std::fabs(across) < reach) return false;
    }
    return true;
}

// Aims along the given direction instead of at ShootTarget: x and z come from where that direction
// meets the pitch, and the height is drawn afterwards between the y values of the two posts.
// Without a passer or a goal the result is a zero velocity.
Vector3 SoccerTeam::MyTeamGetShootSpeed(const MyPlayerBase* passer, const Vector3& rockDir) const {
    const Goal* goal = OpponentsGoal();
    if (passer == nullptr || goal == nullptr) return Vector3::zero();
    const Vector3 ballPos = SoccerBall::Pos();
    Vector3 aim = goal->Center();
    MathCal::GetIntersectPointWithPitch(ballPos, rockDir, aim);
    aim.y = ClockSeededDraw(goal->LeftPost().y, goal->RightPost().y);
    return GetShootSpeed(ballPos, aim, passer);
}

// The flat speed depends on ShootPower alone, not on the distance. A flat direction of (0.6, 0,
// 0.8) at speed 20 gives 12 in x and 16 in z.
Vector3 SoccerTeam::GetShootSpeed(const Vector3& ballPos, const Vector3& destination, const MyPlayerBase* shooter) {
    if (shooter == nullptr) return Vector3::zero();
    const float speed = PlayerCapacitySteeringClass::GetMaxShootSpeed(shooter->Capacity().ShootPower);
    Vector3 velocity = (destination - ballPos).Flat().Normalized() * speed;
    // Set after the scaling, so the rise comes on top of the full flat speed. The same speed is
    // passed in, which keeps the rise matched to the ball's flat motion.
    velocity.y = SoccerBall::GetYShootSpeed(speed, ballPos, destination);
    return velocity;
}

// The kick comes before the telegram, so the ball has already been struck when the players are
// told. Without a pitch or ball neither happens.
void SoccerTeam::ShootBall(const Vector3& speed, float, int id) const {
    if (Pitch() == nullptr || Pitch()->Ball() == nullptr) return;
    Pitch()->Ball()->Kick(speed);
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, id, MessageType::Msg_HasShoot);
}
