// Where a player stands at a restart he does not take, and where the computer's free-kick taker
// and his receiver stand. Every point starts from the player's own formation line and x base.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr float kInsidePitch = 1.0f;
// Players at an in-match penalty and in the shoot-out keep this far off the penalty-area line.
constexpr float kPenaltyOffset = 5.0f;
constexpr float kShootoutOffset = 15.0f;
// Nobody stands nearer a penalty-area line than this at any penalty.
constexpr float kPenaltyZLimit = GameRegion::rightBigExclusionAreaLeftBottom.z - kPenaltyOffset;
constexpr float kPenaltyAreaLine = GameRegion::rightBigExclusionAreaLeftBottom.z;
// A throw-in receiver comes this near the throw, and keeps this far from a team-mate nearer than
// kCrowdedSqr.
constexpr float kThrowInReachSqr = 225.0f;
constexpr float kThrowInReach = 15.0f;
constexpr float kCrowdedSqr = 25.0f;
constexpr float kMakeRoom = 7.0f;
// The computer's free-kick taker stands this far behind the ball.
constexpr float kTakerBehindBall = 0.7f;

Vector3 InsidePitch(Vector3 p) {
    p.x = std::clamp(p.x, GameRegion::pitchLeftBottom.x + kInsidePitch, GameRegion::pitchRightTop.x - kInsidePitch);
    p.z = std::clamp(p.z, GameRegion::pitchLeftBottom.z + kInsidePitch, GameRegion::pitchRightTop.z - kInsidePitch);
    return p;
}

// The point pushed out to `keep` metres from `from` along the flat line between them when it is
// nearer than `keep`; the push takes the height of `from`.
Vector3 KeepAwayFrom(const Vector3& from, const Vector3& p, float keep) {
    if (Vector3::SqrDistance(p, from) >= keep * keep) return p;
    return from + (p - from).Flat().Normalized() * keep;
}

// The point moved to `room` metres from each listed player nearer than 5 m, in list order;
// players with the given role are left out.
Vector3 MakeRoomFrom(const std::vector<MyPlayerBase*>& players, const PlayerRole* skipRole, Vector3 p) {
    for (const MyPlayerBase* player : players) {
        if (skipRole != nullptr && player->Role() == *skipRole) continue;
        const Vector3 at = player->Pos();
        if (Vector3::SqrDistance(at, p) < kCrowdedSqr) p = at + (p - at).Normalized() * kMakeRoom;
    }
    return p;
}

float Draw(float min, float max) { return MyRange::GetRandomFloat(MyRange::TickSeed(), min, max); }

}  // namespace

Vector3 MyPlayerBase::BasePoint() const {
    const AboutStandPositionParameter& stand = m_dMyPlayerBaseData.m_pStandPositionParameter;
    const int line = stand.zSrcLineIndex;
    if (Team() == nullptr || line < 0 || line >= SoccerTeamData::LineCount) {
        engine::Log::Warning("MyPlayerBase: no formation line " + std::to_string(line) +
                             " to stand on; standing on the halfway line");
        return {stand.xSrcBaseStandPos, 0.0f, 0.0f};
    }
    return {stand.xSrcBaseStandPos, 0.0f, Team()->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(line)]};
}

Vector3 MyPlayerBase::GetMiddleServeStandPosition() const {
    const AboutStandPositionParameter& stand = m_dMyPlayerBaseData.m_pStandPositionParameter;
    const auto& lines = GameRegion::MiddleServeStandLinePosition;
    const int line = std::clamp(stand.zSrcLineIndex, 0, static_cast<int>(lines.size()) - 1);
    const float distance = lines[static_cast<size_t>(line)];
    const bool right = Team() != nullptr && Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    Vector3 p{stand.xSrcBaseStandPos, 0.0f, right ? distance : -distance};
    constexpr float keep = ParamLoader::kickOffMinDis + 1.0f;
    if (p.SqrMagnitude() < ParamLoader::kickOffMinDisSqr + 1.0f) p = p.Normalized() * keep;
    return InsidePitch(p);
}

Vector3 MyPlayerBase::GetGamePenaltiesStandPosition() const { return PenaltyStandPosition(kPenaltyOffset); }

Vector3 MyPlayerBase::GetGamePenaltiesShoutOutStandPosition() const { return PenaltyStandPosition(kShootoutOffset); }

Vector3 MyPlayerBase::PenaltyStandPosition(float offset) const {
    Vector3 p = BasePoint();
    if (Team() == nullptr) return p;
    const bool left = Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    // The penalty is taken at the end the taking side attacks: at z > 0 when it plays in the left
    // half. Everybody first keeps `offset` metres off the penalty area at the other end, then
    // 9.15 m from the spot, then off both areas.
    const bool takerPlaysLeft = left == Team()->GetIsServeTeam();
    const float line = kPenaltyAreaLine - offset;
    p.z = takerPlaysLeft ? std::max(p.z, -line) : std::min(p.z, line);
    const Vector3 spot =
        takerPlaysLeft ? GameRegion::penaltiesBallRightPitchPostion : GameRegion::penaltiesBallLeftPitchPostion;
    p = KeepAwayFrom(spot, p, ParamLoader::kickOffMinDis);
    p.z = std::clamp(p.z, -kPenaltyZLimit, kPenaltyZLimit);
    return p;
}

Vector3 MyPlayerBase::GetEdgeServeStandPosition() const {
    Vector3 p = BasePoint();
    if (m_dMyPlayerBaseData.isServeReceiver && Team() != nullptr) {
        const Vector3 out = Match().ball.m_vOutPos.Flat();
        if (Vector3::SqrDistance(p, out) > kThrowInReachSqr) p = out + (p - out).Normalized() * kThrowInReach;
        const PlayerRole ownRole = Role();
        p = MakeRoomFrom(Team()->GetMembers(), &ownRole, p);
    }
    return InsidePitch(p);
}

Vector3 MyPlayerBase::GetGoalServeStandPosition() const { return InsidePitch(BasePoint()); }

Vector3 MyPlayerBase::GetIndirectStandPosition() const {
    const AboutStandPositionParameter& stand = m_dMyPlayerBaseData.m_pStandPositionParameter;
    const bool right = Team() != nullptr && Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    if (Role() == PlayerRole::goal_keeper) {
        const auto& lines = GameRegion::MiddleServeStandLinePosition;
        const float distance = lines[static_cast<size_t>(std::clamp(stand.zSrcLineIndex, 0, 5))];
        return {stand.xSrcBaseStandPos, 0.0f, right ? distance : -distance};
    }
    Vector3 p = BasePoint();
    const SoccerPitch* pitch = Pitch();
    if (!m_dMyPlayerBaseData.isServeReceiver && pitch != nullptr) {
        using Area = DirectAndIndirectPosition;
        const Area area = pitch->m_dSoccerPitchData.m_dFoulParameter.kickArea;
        const bool blue = Team()->Color() == team_color::blue;
        const bool nearOpponentsGoal = blue ? area == Area::RedTeamSmallArea || area == Area::RedTeamExclusionArea
                                            : area == Area::BlueTeamSmallArea || area == Area::BlueTeamExclusionArea;
        if (nearOpponentsGoal) p.z = right ? std::max(p.z, -kPenaltyAreaLine) : std::min(p.z, kPenaltyAreaLine);
        if (area >= Area::BlueTeamSmallArea && area <= Area::OtherArea) {
            p = KeepAwayFrom(SoccerBall::Pos(), p, ParamLoader::kickOffMinDis);
        }
    }
    return InsidePitch(p);
}

void MyPlayerBase::GetIndirectServeBestReceivePosition(const Vector3& ballPos, Vector3& serverPos,
                                                       Vector3& receiverPos) const {
    SoccerTeam* team = Team();
    if (team == nullptr || team->GetOpponents() == nullptr ||
        (team->m_dSoccerTeamData.m_pTeamRegion != team_region::left &&
         team->m_dSoccerTeamData.m_pTeamRegion != team_region::right)) {
        engine::Log::Warning("MyPlayerBase: a free-kick taker without a side and a half plays it to his own feet");
        serverPos = ballPos;
        receiverPos = ballPos;
        return;
    }
    const bool right = team->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
    // The second-most-advanced opponent toward the goal the side attacks, the keeper counted.
    std::vector<float> depths;
    for (const MyPlayerBase* opponent : team->GetOpponents()->GetMembers()) {
        depths.push_back(right ? opponent->Pos().z : -opponent->Pos().z);
    }
    std::sort(depths.begin(), depths.end());
    const float secondLast =
        depths.empty() ? (right ? ballPos.z : -ballPos.z) : depths[std::min<size_t>(1, depths.size() - 1)];
    const float d = right ? secondLast : -secondLast;

    Vector3 spot;
    if (right) {
        if (ballPos.z <= d) {
            spot.z = Draw(ballPos.z + 1.0f, ballPos.z + 5.0f);
            spot.x = ballPos.x + Draw(-8.0f, 8.0f);
        } else if (d >= ballPos.z - 5.0f) {
            spot.z = Draw(d, ballPos.z);
            spot.x = ballPos.x + Draw(-5.0f, 5.0f);
        } else {
            spot.z = Draw(ballPos.z - 5.0f, ballPos.z);
            spot.x = ballPos.x + Draw(-8.0f, 8.0f);
        }
    } else {
        if (ballPos.z >= d) {
            spot.z = Draw(ballPos.z - 5.0f, ballPos.z - 1.0f);
            spot.x = ballPos.x + Draw(-8.0f, 8.0f);
        } else if (d <= ballPos.z + 5.0f) {
            spot.z = Draw(ballPos.z, d);
            spot.x = ballPos.x + Draw(-5.0f, 5.0f);
        } else {
            spot.z = Draw(ballPos.z, ballPos.z + 5.0f);
            spot.x = ballPos.x + Draw(-10.0f, 10.0f);
        }
    }
    const float reach = Draw(6.0f, 10.0f);
    const Vector3 ballFlat = ballPos.Flat();
    spot = ballFlat + (spot - ballFlat).Normalized() * reach;

    if (spot.x < GameRegion::pitchLeftBottom.x) spot.x = ballPos.x + 6.0f;
    if (spot.z < GameRegion::pitchLeftBottom.z) spot.z = ballPos.z + 6.0f;
    if (spot.x > GameRegion::pitchRightTop.x) spot.x = ballPos.x - 6.0f;
    if (spot.z > GameRegion::pitchRightTop.z) spot.z = ballPos.z - 6.0f;

    const PlayerRole takerRole = Role();
    spot = MakeRoomFrom(team->GetMembers(), &takerRole, spot);
    spot = MakeRoomFrom(team->GetOpponents()->GetMembers(), nullptr, spot);

    if (right ? spot.z <= d : spot.z >= d) spot.z = d;

    serverPos = SoccerBall::Pos() + (ballPos - spot).Normalized() * kTakerBehindBall;
    receiverPos = spot;
}
