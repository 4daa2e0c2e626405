// The team states of the restarts: the serving side marks its taker (and at a kick-off and a
// throw-in its receivers) and sets its lines, the other side defends; both record the phase and
// tell their members, whose behaviours take the restart.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/team/MemberSearch.h"

#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/team/TeamStateSteps.h"
#include "game/team/ThrowInSlots.h"

namespace SoccerTeamStates {

namespace {

// The goal kick's line computation puts the keeper this far into the opponents' half.
constexpr float kGoalKickLineMin = 10.0f;
constexpr float kGoalKickLineMax = 23.0f;

using namespace TeamStateSteps;

SoccerTeam& TeamOf(SoccerTeamEntity* entity) { return entity->Team(); }

// The phase of a restart for the side that takes it and for the other.
bool RecordTheRestart(SoccerTeam& team) {
    const bool serving = team.GetIsServeTeam();
    Record(team, serving ? team_state::attackKickOff : team_state::defendKickOff);
    return serving;
}

void ClearTheOpponentsMarks(SoccerTeam& team) {
    team.GetOpponents()->SetServer(-1);
    team.GetOpponents()->SetServeReceiver(-1);
}

// The flank of the side's left-named roles.
bool OnTheLeftNamedFlank(const SoccerTeam& team, float outX) {
    const team_region region = team.m_dSoccerTeamData.m_pTeamRegion;
    return (outX < 0.0f && region == team_region::left) || (outX >= 0.0f && region == team_region::right);
}

// The thrower and the receivers of the table, without the slots beyond the live list.
void MarkTheThrowIn(SoccerTeam& team) {
    bool first = true;
    for (const int slot : ThrowInSlots::Of(team.m_dSoccerTeamData.m_pTeamFormation,
                                           OnTheLeftNamedFlank(team, team.Match().ball.m_vOutPos.x))) {
        if (slot < 0 || slot > team.MemberCount() - 1) continue;
        if (first) {
            team.SetServer(slot);
        } else {
            team.SetRerveReceiverNotClear(slot);
        }
        first = false;
    }
}

// The corner taker's slot: 5 on the left-named roles' flank, 7 on the other; a side reduced below
// that slot takes it with its last member.
int CornerTakerSlot(const SoccerTeam& team) {
    const int slot = OnTheLeftNamedFlank(team, team.Match().ball.m_vOutPos.x) ? 5 : 7;
    return std::min(slot, team.MemberCount() - 1);
}

void SetCornerStandIndex(MyPlayerBase& member, int index) {
    member.m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex = index;
}

// The free-kick and penalty taker: the fouled footballer, or when he is none or no longer in the
// side, the outfield member nearest the ball.
MyPlayerBase* TheFouledOrNearest(SoccerTeam& team) {
    MyPlayerBase* fouled = team.Pitch()->m_dSoccerPitchData.m_dFoulParameter.beFouledPlayer;
    const std::vector<MyPlayerBase*>& members = team.GetMembers();
    if (fouled != nullptr && std::find(members.begin(), members.end(), fouled) != members.end()) return fouled;
    engine::Log::Warning("SoccerTeam: the fouled footballer is not in the side; the nearest to the ball takes it");
    MyPlayerBase* nearest = nullptr;
    float nearestSq = std::numeric_limits<float>::max();
    for (MyPlayerBase* member : members) {
        if (IsKeeper(member)) continue;
        const float distSq = engine::Vector3::SqrDistance(member->Pos(), SoccerBall::Pos());
        if (distSq < nearestSq) {
            nearest = member;
            nearestSq = distSq;
        }
    }
    return nearest;
}

// The taking side's footballer named at a free kick or penalty takes it and holds the ball; the
// other side has no taker.
void ServeByTheFouled(SoccerTeam& team) {
    team.SetServer(TheFouledOrNearest(team));
    team.GetOpponents()->SetServer(-1);
    team.SetControllingPlayer(team.GetServer());
}

// A free kick: the taker's attack lines, the keeper's as a rearguard's; the other side defends.
void FreeKickLines(SoccerTeam& team, bool useRegulator) {
    const MyPlayerBase* controller = team.GetControllingPlayer();
    if (controller != nullptr && controller->FourPosition() == PlayerFourPosition::goalKeeper) {
        team.RearguardDribbleAttackLines(useRegulator);
    } else {
        UpdateAttackLines(team, useRegulator);
    }
}

void FreeKick(SoccerTeamEntity* entity, MessageType msg, bool useRegulator) {
    SoccerTeam& team = TeamOf(entity);
    if (RecordTheRestart(team)) {
        ServeByTheFouled(team);
        FreeKickLines(team, useRegulator);
    } else {
        team.CalculateTeamDefendLines();
    }
    TellMembers(team, msg);
}

void Penalty(SoccerTeamEntity* entity, MessageType msg) {
    SoccerTeam& team = TeamOf(entity);
    if (RecordTheRestart(team)) {
        ServeByTheFouled(team);
        UpdateAttackLines(team, false);
    } else {
        team.CalculateTeamDefendLines();
    }
    TellMembers(team, msg);
}

}  // namespace

void GameMiddleReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    const bool serving = RecordTheRestart(team);
    if (serving) {
        team.SetServer(team.MemberCount() - 2);
        team.SetServeReceiver(team.MemberCount() - 1);
        ClearTheOpponentsMarks(team);
        team.SetControllingPlayer(team.GetServer());
    }
    for (MyPlayerBase* member : team.GetMembers()) member->ResetXBaseAndZBaseStandPos(serving);
    TellMembers(team, MessageType::Msg_GameMiddleReserve);
}

void GameEdgeReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    if (RecordTheRestart(team)) {
        ClearTheOpponentsMarks(team);
        MarkTheThrowIn(team);
        team.SetControllingPlayer(team.GetServer());
        if (MyPlayerBase* thrower = team.GetServer()) {
            const engine::Vector3 out = team.Match().ball.m_vOutPos;
            thrower->Body()->SetToDestation({out.x + 1.0f, 0.0f, out.z});
        }
        UpdateAttackLines(team, true);
    } else {
        team.CalculateTeamDefendLines();
    }
    TellMembers(team, MessageType::Msg_GameEdgeReserve);
}

void GameCornerReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    const std::vector<MyPlayerBase*>& members = team.GetMembers();
    if (RecordTheRestart(team)) {
        const int taker = CornerTakerSlot(team);
        team.SetServer(taker);
        team.GetOpponents()->SetServer(-1);
        int next = 0;
        for (int i = 0; i < team.MemberCount(); ++i) {
            if (i != taker) SetCornerStandIndex(*members[static_cast<size_t>(i)], next++);
        }
    } else {
        for (int i = 0; i < team.MemberCount(); ++i) SetCornerStandIndex(*members[static_cast<size_t>(i)], i);
    }
    TellMembers(team, MessageType::Msg_GameCornerReserve);
}

// The keeper takes it; the attack lines are set as if a forward had the ball 10 to 23 m into the
// opponents' half, where the keeper's body is put for the computation.
void GameGoalReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    if (RecordTheRestart(team)) {
        team.SetServer(0);
        ClearTheOpponentsMarks(team);
        team.SetControllingPlayer(team.GetServer());
        if (MyPlayerBase* keeper = team.GetServer()) {
            const bool left = team.m_dSoccerTeamData.m_pTeamRegion == team_region::left;
            const float z = MyRange::GetRandomFloat(MyRange::TickSeed(), kGoalKickLineMin, kGoalKickLineMax);
            keeper->Body()->SetToDestation({0.0f, 0.0f, left ? z : -z});
        }
        team.ForwardDribbleAttackLines(false);
    } else {
        team.CalculateTeamDefendLines();
    }
    TellMembers(team, MessageType::Msg_GameGoalReserve);
}

void GameIndirectFreeKick::Enter(SoccerTeamEntity* entity) {
    FreeKick(entity, MessageType::Msg_GameIndirectFreeKick, true);
}

void GameDirectFreeKick::Enter(SoccerTeamEntity* entity) { FreeKick(entity, MessageType::Msg_GameDirectFreeKick, false); }

void GamePenalties::Enter(SoccerTeamEntity* entity) { Penalty(entity, MessageType::Msg_GamePenalties); }

void GamePenaltyShootout::Enter(SoccerTeamEntity* entity) { Penalty(entity, MessageType::Msg_GamePenaltyShootout); }

}  // namespace SoccerTeamStates
