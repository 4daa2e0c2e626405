// Where a player, the ball and the opponents stand: fronts, threats, the side's own areas, the
// shooting zones near the opponents' goal and the five bands of the pitch.

#include <cmath>
#include <limits>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr float kGoalMouthDepth = 2.4f;
constexpr float kNearPostDepth = 7.1f;
constexpr float kShootZoneDepth = 16.0f;
// Measured from the long axis to one side. It is also the only limit left when the side has no
// half and the depth cannot be worked out.
constexpr float kGoalMouthHalfWidth = 7.0f;

// The zone near goal where the computer's carrier shoots at once, by depth from the goal line and
// distance from the long axis.
bool MustShootAt(float depth, float across) {
    if (depth <= kGoalMouthDepth) return across <= kGoalMouthHalfWidth;
    // Widens from 7 at depth 2.4 to 16 at depth 7.1; at 4.75 it is 7 + 2.35 * 9 / 4.7 = 11.5. Just
    // beyond 7.1 the limit steps back to 14.
    if (depth <= kNearPostDepth) return across < kGoalMouthHalfWidth + (depth - kGoalMouthDepth) * 9.0f / 4.7f;
    if (depth <= kShootZoneDepth) return across <= 14.0f;
    return false;
}

// How deep the zone where a shot may be tried reaches, by difficulty.
float ShootAreaReach(int difficulty) {
    // The reach shrinks as difficulty rises from 0 to 2, and any other value gets the longest one.
    switch (difficulty) {
        case 0: return 28.0f;
        case 1: return 25.0f;
        case 2: return 22.0f;
        default: return 30.0f;
    }
}

// Same steps as MustShootAt but wider: the slope ends at 20 instead of 16, followed by 23 and then
// 20. Difficulty matters only beyond depth 16; at depth 27 and 10 across, difficulty 0 allows the
// shot and difficulty 1 does not.
bool ShootAt(float depth, float across, int difficulty) {
    if (depth <= kGoalMouthDepth) return across <= kGoalMouthHalfWidth;
    if (depth <= kNearPostDepth) return across < kGoalMouthHalfWidth + (depth - kGoalMouthDepth) * 13.0f / 4.7f;
    if (depth <= kShootZoneDepth) return across < 23.0f;
    if (depth <= ShootAreaReach(difficulty)) return across < 20.0f;
    return false;
}

// The pointer leads into the team itself and owns nothing, so it must not outlive the team.
const SoccerTeamData* DataOf(const SoccerTeam* team) { return team != nullptr ? &team->m_dSoccerTeamData : nullptr; }

}  // namespace

// The side in the left half attacks the line at the right end, and the other way round. On false
// the output is left untouched, so callers must test the result before using it.
bool MyPlayerBase::OpponentsGoalLineZ(float& goalLineZ) const {
    const SoccerTeamData* team = DataOf(Team());
    if (team == nullptr) return false;
    switch (team->m_pTeamRegion) {
        case team_region::left: goalLineZ = GameRegion::pitchRightTop.z; return true;
        case team_region::right: goalLineZ = GameRegion::pitchLeftBottom.z; return true;
        default: return false;
    }
}

bool MyPlayerBase::PositionInFrontOfPlayer(const Vector3& position) const {
    const Vector3 ToSubject = (position - Pos()).Flat();
    // The sign of the product tells front from back. Height is dropped from the offset first, and
    // a position exactly sideways, or the player's own, gives 0 and is not in front.
    return Vector3::Dot(ToSubject, Heading()) > 0.0f;
}

bool MyPlayerBase::isThreatened() const {
    Vector3 threatenPos;
    return isThreatened(threatenPos);
}

// Reports the first opponent in member order who is in front and near enough, not the nearest one.
// The output is written only on true.
bool MyPlayerBase::isThreatened(Vector3& threatenPos) const {
    if (Team() == nullptr || Team()->GetOpponents() == nullptr) return false;
    for (const MyPlayerBase* opponent : Team()->GetOpponents()->GetMembers()) {
        const Vector3 at = opponent->Pos();
        if (PositionInFrontOfPlayer(at) && Vector3::SqrDistance(at, Pos()) < ParamLoader::threatenDistanceSqr) {
            threatenPos = at;
            return true;
        }
    }
    return false;
}

bool MyPlayerBase::BallInDangerousRegion() const {
    const SoccerTeamData* team = DataOf(Team());
    if (team == nullptr) return false;
    switch (team->m_pTeamRegion) {
        case team_region::left: return Match().ball.ballRegion == 1;
        case team_region::right: return Match().ball.ballRegion == 3;
        default: return false;
    }
}

bool MyPlayerBase::BallInBigExclusionArea() const { return BallInBigExclusionArea(SoccerBall::Pos()); }

// Tests the area the player's own side defends, for any position. A side without a team or an area
// set answers false.
bool MyPlayerBase::BallInBigExclusionArea(const Vector3& postion) const {
    const SoccerTeamData* team = DataOf(Team());
    return team != nullptr && team->m_pHomeBigExclusionArea != nullptr &&
           team->m_pHomeBigExclusionArea->Inside(postion);
}

bool MyPlayerBase::BallInSmallExclusionArea() const { return BallInSmallExclusionArea(SoccerBall::Pos()); }

bool MyPlayerBase::BallInSmallExclusionArea(const Vector3& position) const {
    const SoccerTeamData* team = DataOf(Team());
    return team != nullptr && team->m_pHomeSmallExclusionArea != nullptr &&
           team->m_pHomeSmallExclusionArea->Inside(position);
}

bool MyPlayerBase::InHotRegion() const {
    const SoccerPitch* pitch = Pitch();
    if (pitch == nullptr || pitch->PlayingArea() == nullptr || Team()->OpponentsGoal() == nullptr) return false;
    // Only the distance along z counts. A playing area of length 100 would make this the last 25
    // before the opponents' goal, with the same distance behind it.
    return std::fabs(Pos().z - Team()->OpponentsGoal()->Center().z) < pitch->PlayingArea()->Length() / 4.0f;
}

// True in the strips beside the penalty area the side attacks: outside its width, yet deeper than
// its front line.
bool MyPlayerBase::InBigExclusionEdgeArea() const {
    const SoccerTeamData* team = DataOf(Team());
    if (team == nullptr) return false;
    const Vector3 at = Pos();
    // The opponents' penalty area is as wide at either end.
    const bool wide =
        at.x < GameRegion::leftBigExclusionAreaLeftBottom.x || at.x > GameRegion::leftBigExclusionAreaRightTop.x;
    switch (team->m_pTeamRegion) {
        case team_region::left: return wide && at.z > GameRegion::rightBigExclusionAreaLeftBottom.z;
        case team_region::right: return wide && at.z < GameRegion::leftBigExclusionAreaRightTop.z;
        default: return false;
    }
}

bool MyPlayerBase::InShootPosition() const {
    const SoccerTeamData* team = DataOf(Team());
    if (team == nullptr) return false;
    const Vector3 at = Pos();
    // The depth toward the goal the side attacks, as a z on the left side's scale.
    float z = 0.0f;
    switch (team->m_pTeamRegion) {
        case team_region::left: z = at.z; break;
        // Mirrors the right side so that one set of limits serves both: a right-side player at z =
        // -45 is tested as 45.
        case team_region::right: z = -at.z; break;
        default: return false;
    }
    const float across = std::fabs(at.x);
    // A wide box before z = 50 and a narrow one from there on. Exactly 50 belongs to the narrow
    // box, and exactly 40 to neither.
    return (z > 40.0f && z < 50.0f && across < 12.5f) || (z >= 50.0f && across < 3.5f);
}

bool MyPlayerBase::InMustShootArea() const {
    const float across = std::fabs(Pos().x);
    float goalLineZ = 0.0f;
    // Without a half there is no goal line to measure from, so only the distance from the long
    // axis is tested.
    if (!OpponentsGoalLineZ(goalLineZ)) return across <= kGoalMouthHalfWidth;
    return MustShootAt(std::fabs(goalLineZ - Pos().z), across);
}

// Takes the match's difficulty; the dribble decision calls the other overload with the difficulty
// it was given.
bool MyPlayerBase::InShootArea() const { return InShootArea(Match().team.GameDifficulty); }

bool MyPlayerBase::InShootArea(int difficulty) const {
    const float across = std::fabs(Pos().x);
    float goalLineZ = 0.0f;
    if (!OpponentsGoalLineZ(goalLineZ)) return across <= kGoalMouthHalfWidth;
    return ShootAt(std::fabs(goalLineZ - Pos().z), across, difficulty);
}

bool MyPlayerBase::InOppRegion() const {
    const SoccerTeam* team = Team();
    if (team == nullptr || team->OpponentsGoal() == nullptr) return false;
    // The product is positive when player and goal are on the same side of the halfway line: 10 *
    // 50 is, -10 * 50 is not. A player exactly on the line gives 0 and is not in the opponents'
    // half.
    return Pos().z * team->OpponentsGoal()->Center().z > 0.0f;
}

bool MyPlayerBase::isAheadOfAttacker() const {
    const SoccerTeam* team = Team();
    if (team == nullptr || team->OpponentsGoal() == nullptr || team->GetControllingPlayer() == nullptr) return false;
    const float goalZ = team->OpponentsGoal()->Center().z;
    // The strict comparison means the controlling player is not ahead of himself, nor is anyone
    // level with him.
    return std::fabs(Pos().z - goalZ) < std::fabs(team->GetControllingPlayer()->Pos().z - goalZ);
}

MyPlayerBase* MyPlayerBase::GetClosestPlayer() const {
    if (Team() == nullptr) return nullptr;
    MyPlayerBase* closest = nullptr;
    float closestSq = std::numeric_limits<float>::max();
    for (MyPlayerBase* member : Team()->GetMembers()) {
        // Leaves out the player himself by role instead of by pointer, so a team-mate sharing his
        // role would be skipped too. If nobody remains the result is null.
        if (member->Role() == Role()) continue;
        const float distSq = Vector3::SqrDistance(member->Pos(), Pos());
        // Being strict, it keeps the earlier member when two are equally near.
        if (distSq < closestSq) {
            closest = member;
            closestSq = distSq;
        }
    }
    return closest;
}

// Splits the pitch along z at -E1, -E2, E2 and E1 and names the bands from the side's own end. The
// tests run upward and each relies on the ones before it having failed, so their order matters. A
// side without a team or a half gets the midfield.
BallArea MyPlayerBase::GetBallCurrentPosition(const Vector3& ballPos) const {
    constexpr float E1 = GameRegion::WeRestrictedAndBackcourtEdge;
    constexpr float E2 = GameRegion::MidfielderAndBackcourtEdge;
    const SoccerTeamData* team = DataOf(Team());
    if (team == nullptr) return BallArea::MidfielderArea;
    if (team->m_pTeamRegion != team_region::left && team->m_pTeamRegion != team_region::right) {
        return BallArea::MidfielderArea;
    }
    const bool left = team->m_pTeamRegion == team_region::left;
    const float z = ballPos.z;
    // The comparisons are strict, so a ball exactly on an edge belongs to the band with the larger
    // z: at z = -E1 the left side is in its back court, at z = E1 in the opponents' restricted
    // area.
    if (z < -E1) return left ? BallArea::WeRestrictedArea : BallArea::OppsRestrictedArea;
    if (z < -E2) return left ? BallArea::WeBackcourtArea : BallArea::Frontcourt;
    if (z < E2) return BallArea::MidfielderArea;
    if (z < E1) return left ? BallArea::Frontcourt : BallArea::WeBackcourtArea;
    return left ? BallArea::OppsRestrictedArea : BallArea::WeRestrictedArea;
}
