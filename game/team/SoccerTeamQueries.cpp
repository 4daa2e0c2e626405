// The side's proximity queries. Each keeps a strict best over the members in list order, so the
// first of equal candidates wins; none of them changes a role but the closest-to-ball record.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

// As a starting best it lets any finite distance win the first comparison.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The user's switch prefers team-mates goal-side of the ball (by angle) and within 18 m of it.
constexpr float kSwitchAngleWeight = 0.3f;
constexpr float kSwitchDistanceWeight = 0.7f;
// Keeps the score above the starting 0 even for a member at the worst angle and out of range, so
// an eligible team-mate is always found.
constexpr float kSwitchBaseScore = 0.001f;
constexpr float kSwitchRangeSqr = 324.0f;
// The team-mate search starts this far off (squared).
constexpr float kTeamMateSearchSqr = 1000000.0f;

bool IsOutfield(const MyPlayerBase* member) { return !IsKeeper(member); }

// The strictly nearest candidate to the point among those taken, over the list in order; best and
// bestSq hold the best so far and are kept when none is nearer.
template <class Takes>
void KeepNearest(const std::vector<MyPlayerBase*>& candidates, const engine::Vector3& point, Takes takes,
                 MyPlayerBase*& best, float& bestSq) {
    for (MyPlayerBase* candidate : candidates) {
        if (!takes(candidate)) continue;
        const float distSq = engine::Vector3::SqrDistance(candidate->Pos(), point);
        // Strictly less, so a tie stays with the earlier candidate. As the best is passed in and
        // out, a second call can carry on from the first one's result.
        if (distSq < bestSq) {
            best = candidate;
            bestSq = distSq;
        }
    }
}

}  // namespace

void SoccerTeam::CalculateClosestPlayerToBall() {
    SoccerTeamData& d = m_dSoccerTeamData;
    // The distance has to be reset on each call; otherwise a small value from an earlier moment
    // would shut out everyone once the ball had moved away.
    d.m_dDistSqToBallOfClosestPlayer = kInfinity;
    KeepNearest(d.m_pPlayers, SoccerBall::Pos(), IsOutfield, d.m_pPlayerClosestToBall, d.m_dDistSqToBallOfClosestPlayer);
}

// Takes the highest score, not simply the nearest member. One 60 degrees off the facing and 9 m
// from the ball gets 0.3 * 120 / 180 + 0.001 + 0.7 * 243 / 324 = 0.726. Null comes back without an
// opponents' goal or an eligible member.
MyPlayerBase* SoccerTeam::GetNextControlPlayer(const MyPlayerBase* currentPlayer) const {
    if (OpponentsGoal() == nullptr) return nullptr;
    const engine::Vector3 facing = OpponentsGoal()->Facing();
    const engine::Vector3 ball = SoccerBall::Pos();
    MyPlayerBase* best = nullptr;
    float bestScore = 0.0f;
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (member == currentPlayer || IsKeeper(member)) continue;
        const engine::Vector3 toMember = member->Pos() - ball;
        const float angle = std::clamp(engine::Vector3::Angle(facing, toMember), 0.0f, 180.0f);
        // Clamping makes the distance part 0 from 18 m on instead of negative, so beyond that only
        // the angle separates members.
        const float distSq = std::clamp(toMember.SqrMagnitude(), 0.0f, kSwitchRangeSqr);
        const float score = kSwitchAngleWeight * (180.0f - angle) / 180.0f + kSwitchBaseScore +
                            kSwitchDistanceWeight * (kSwitchRangeSqr - distSq) / kSwitchRangeSqr;
        if (score > bestScore) {
            best = member;
            bestScore = score;
        }
    }
    return best;
}

// The player must not be null, as his position is read at once. He and the keeper are left out,
// and null means no one else is within 1000 m.
MyPlayerBase* SoccerTeam::GetMyTeamClosestPlayer(const MyPlayerBase* player) const {
    MyPlayerBase* closest = nullptr;
    float closestSq = kTeamMateSearchSqr;
    KeepNearest(
        m_dSoccerTeamData.m_pPlayers, player->Pos(),
        [player](const MyPlayerBase* member) { return member != player && IsOutfield(member); }, closest, closestSq);
    return closest;
}

MyPlayerBase* SoccerTeam::GetPitchClosestPlayer(const MyPlayerBase* player) const {
    MyPlayerBase* closest = nullptr;
    float closestSq = kInfinity;
    const engine::Vector3 at = player->Pos();
    // On his own side the player is recognised by role rather than by pointer, and the keeper
    // counts as a candidate.
    KeepNearest(
        m_dSoccerTeamData.m_pPlayers, at,
        [player](const MyPlayerBase* member) { return member->Role() != player->Role(); }, closest, closestSq);
    if (const SoccerTeam* opponents = GetOpponents()) {
        // Continues with the best of the own side, so an opponent has to be strictly nearer to
        // replace a team-mate; at equal distance the team-mate stays.
        KeepNearest(opponents->GetMembers(), at, [](const MyPlayerBase*) { return true; }, closest, closestSq);
    }
    return closest;
}

MyPlayerBase* SoccerTeam::GetCloestPlayerToHomeGoalExciptGK() const {
    MyPlayerBase* closest = nullptr;
    float closestDist = kInfinity;
    // Only depth along z is compared, so a member out by the touchline ranks the same as one in
    // the middle at that depth. Without a home goal the depth is measured from z = 0.
    const float goalZ = HomeGoal() != nullptr ? HomeGoal()->Center().z : 0.0f;
    for (MyPlayerBase* member : m_dSoccerTeamData.m_pPlayers) {
        if (IsKeeper(member)) continue;
        const float dist = std::fabs(member->Pos().z - goalZ);
        if (dist < closestDist) {
            closest = member;
            closestDist = dist;
        }
    }
    return closest;
}

// The limit is compared with a squared distance, so it has to be passed squared: 9 asks whether an
// opponent is closer than 3 m. Exactly on the limit doesn't count, and without opponents the
// answer is false.
bool SoccerTeam::IfOppsCloestToPlayerIsLess(const engine::Vector3& position, float dis) const {
    if (GetOpponents() == nullptr) return false;
    const std::vector<MyPlayerBase*>& opponents = GetOpponents()->GetMembers();
    return std::any_of(opponents.begin(), opponents.end(), [&](const MyPlayerBase* opponent) {
        return engine::Vector3::SqrDistance(opponent->Pos(), position) < dis;
    });
}

// Null when the pitch, the user's control or the controlled body is absent. The footballer may
// belong to the other side, so a caller that needs one of its own has to compare his team.
MyPlayerBase* SoccerTeam::UsersFootballer() const {
    const MyControlPlayer* user = Pitch() != nullptr ? Pitch()->m_dSoccerPitchData.m_pControlledPlayer : nullptr;
    const Player* body = user != nullptr ? user->ControlledPlayer() : nullptr;
    return body != nullptr ? body->m_player : nullptr;
}
