/*
 * Answers the keeper's tactical questions from the positions of the ball, his team-mates and the
 * opponents, and draws the receiver of his kicks. The questions are const and change nothing in
 * the keeper, handing results back as return values or through reference arguments. Both halves
 * are served by one code: DefendsRightHalf decides which way is upfield and which pitch edges
 * count. Keepers are skipped by role in the cover and chase tests, while the receiver draw relies
 * on the order of the member list.
 */
#include "game/behaviours/goalkeeper/GoalKeeper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr int kKeeperLine = 0;
// A team-mate this near an attacker covers him (squared, strict).
constexpr float kCoverDistanceSqr = 100.0f;
// Outside the penalty area a team-mate more than this far upfield of the attacker does not cover.
constexpr float kUpfieldOfTheAttacker = 5.0f;
// The ball moving faster than 10 m/s is not for the keeper to run for (squared).
constexpr float kRunForBallSpeedSqr = 100.0f;

bool IsKeeper(const MyPlayerBase* member) { return member->Role() == PlayerRole::goal_keeper; }

}  // namespace

// The base is built first, because the state machine enters the start state at once and that state
// may use the keeper's record and team.
GoalKeeper::GoalKeeper(int playerID, SoccerTeam* home_team, State<GoalKeeper>* start_state, Player* player,
                       PlayerRole role, int standIndex, StandLeftOrRight _standLeftOrRight, PlayerCustom playerCustom,
                       PlayerFourPosition playerFourPosition, const std::string& CurrentStandPosName)
    : RoleEntity(playerID, player, home_team, role, standIndex, kKeeperLine, GameRegion::standMiddle,
                 _standLeftOrRight, playerCustom, playerFourPosition, CurrentStandPosName) {
    StartStateMachine(this, start_state, GoalKeeperStates::GlobalPlayerState::GetInstance());
    if (player != nullptr && player->bodyBall != nullptr) player->bodyBall->SetActive(false);
}

bool GoalKeeper::DefendsRightHalf() const { return Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::right; }

float GoalKeeper::OwnGoalLineZ() const {
    return DefendsRightHalf() ? GameRegion::pitchRightTop.z : GameRegion::pitchLeftBottom.z;
}

const Region* GoalKeeper::OwnBigArea() const { return Team()->m_dSoccerTeamData.m_pHomeBigExclusionArea; }

// The tests run from widest to narrowest claim, and the first team-mate to pass one settles the
// answer: standing in the area, then the 10 m circle, then the ellipse.
bool GoalKeeper::IsThereHasDefendPlayer(const Vector3& oppPlayerPos) const {
    const bool attackerInArea = BallInBigExclusionArea(oppPlayerPos);
    const bool rightHalf = DefendsRightHalf();
    for (const MyPlayerBase* member : Team()->GetMembers()) {
        if (IsKeeper(member)) continue;
        const Vector3 playerPos = member->Pos();
        if (BallInBigExclusionArea(playerPos)) return true;
        const Vector3 d = playerPos - oppPlayerPos;
        // Height is ignored and the distance stays squared, so no root is needed.
        if (d.x * d.x + d.z * d.z < kCoverDistanceSqr) return true;
        // With the attacker in the area, only the area and the circle count, so the ellipse is not
        // tried.
        if (attackerInArea) continue;
        // The right half defends z > 0, so upfield means a smaller z there. With the attacker at z
        // 30, a mate at 24 is passed over and one at 26 goes on to the ellipse.
        const bool upfield = rightHalf ? playerPos.z < oppPlayerPos.z - kUpfieldOfTheAttacker
                                       : playerPos.z > oppPlayerPos.z + kUpfieldOfTheAttacker;
        if (upfield) continue;
        // A mate 6 m across and 12 m goalward gives 36/144 + 144/306.25, about 0.72, and covers
        // him although he is outside the 10 m circle.
        if (d.x * d.x / aSqr + d.z * d.z / bSqr < 1.0f) return true;
    }
    return false;
}

// The depth is the distance from the third's edge divided by the zone's whole length, so halfway
// gives 0.5. Both limits belong to the zone, and kadio is written only when the ball is in it.
bool GoalKeeper::IsBallInLongPlace(float& kadio) const {
    const float z = SoccerBall::Pos().z;
    if (DefendsRightHalf()) {
        if (z < GameRegion::region3Left || z > closesedEdgeRight) return false;
        kadio = std::abs((GameRegion::region3Left - z) / (GameRegion::region3Left - closesedEdgeRight));
        return true;
    }
    if (z < closesedEdgeLeft || z > GameRegion::region2Left) return false;
    kadio = std::abs((GameRegion::region2Left - z) / (GameRegion::region2Left - closesedEdgeLeft));
    return true;
}

MyPlayerBase* GoalKeeper::OpponentNearestTheBall() const {
    const SoccerTeam* opponents = Team()->GetOpponents();
    if (opponents == nullptr) return nullptr;
    const Vector3 ball = SoccerBall::Pos();
    MyPlayerBase* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (MyPlayerBase* member : opponents->GetMembers()) {
        if (IsKeeper(member)) continue;
        const float distanceSqr = Vector3::SqrDistance(member->Pos(), ball);
        // The strict comparison keeps the first of equals, and the infinite start lets any
        // outfield member win the first round.
        if (distanceSqr < nearestSqr) {
            nearest = member;
            nearestSqr = distanceSqr;
        }
    }
    return nearest;
}

// A tie with a team-mate goes to the keeper, but a tie with the attacker keeps him at home.
bool GoalKeeper::CanGoalKeeperRunToChaseBall() const {
    const SoccerBall* ball = Pitch() != nullptr ? Pitch()->Ball() : nullptr;
    if (ball == nullptr || ball->GetVelocity().SqrMagnitude() > kRunForBallSpeedSqr) return false;
    const Vector3 soccerPos = SoccerBall::Pos();
    const float dist = Vector3::SqrDistance(Pos(), soccerPos);
    for (const MyPlayerBase* member : Team()->GetMembers()) {
        if (!IsKeeper(member) && Vector3::SqrDistance(member->Pos(), soccerPos) < dist) return false;
    }
    const SoccerTeam* opponents = Team()->GetOpponents();
    const MyPlayerBase* attacker = opponents != nullptr ? opponents->GetControllingPlayer() : nullptr;
    // The opponents' controller is taken even when another opponent is nearer the ball; with no
    // attacker at all the keeper may go.
    if (attacker == nullptr) attacker = OpponentNearestTheBall();
    return attacker == nullptr || Vector3::SqrDistance(attacker->Pos(), soccerPos) > dist;
}

MyPlayerBase* GoalKeeper::DrawReceiverAmongTheLast(int among) const {
    const std::vector<MyPlayerBase*>& members = Team()->GetMembers();
    const int n = static_cast<int>(members.size());
    if (n < 2) return nullptr;
    // With 11 members and `among` 4 the bounds are 7 and 10. With 3 members the lower bound is -1,
    // and the clamp below lifts the index to 1, so the first member is never chosen.
    const int k = MyRange::GetRandomInt(MyRange::TickSeed(), n - among, n - 1);
    return members[static_cast<size_t>(std::clamp(k, 1, n - 1))];
}

// The answer is true even for a side of one, where the receiver is null.
bool GoalKeeper::GetGKIsLongPass(MyPlayerBase*& receiver) const {
    constexpr int kLastFour = 4;
    receiver = DrawReceiverAmongTheLast(kLastFour);
    return true;
}
