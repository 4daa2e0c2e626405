// The team states of the restarts: at a kick-off and a throw-in the serving side marks its taker
// and receivers for their behaviours; at the others it chooses its taker and the stand-in takes
// the restart.
#include <limits>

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

using Restart = StandInTaker::Restart;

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
                                           OnTheLeftNamedFlank(team, SoccerBallData::m_vOutPos.x))) {
        if (slot < 0 || slot > team.MemberCount() - 1) continue;
        if (first) {
            team.SetServer(slot);
        } else {
            team.SetRerveReceiverNotClear(slot);
        }
        first = false;
    }
}

// The taker holds the ball; the other side has neither taker nor, where asked, receiver.
void ServeWith(SoccerTeamEntity* entity, Restart restart, bool clearOpponentsReceiver) {
    SoccerTeam& team = TeamOf(entity);
    team.GetOpponents()->SetServer(-1);
    if (clearOpponentsReceiver) team.GetOpponents()->SetServeReceiver(-1);
    team.SetControllingPlayer(team.m_dSoccerTeamData.teamServer);
    StandInTaker::Start(*entity, restart);
}

// Stand-in choice of the corner taker: the outfield member nearest the point.
int NearestOutfieldMember(SoccerTeam& team, const engine::Vector3& point) {
    int nearest = -1;
    float nearestSq = std::numeric_limits<float>::max();
    for (int i = 0; i < team.MemberCount(); ++i) {
        const MyPlayerBase* member = team.GetMembers()[static_cast<size_t>(i)];
        if (member == team.m_dSoccerTeamData.m_pGoalKeeper) continue;
        const float distSq = engine::Vector3::SqrDistance(member->Body()->Pos(), point);
        if (distSq < nearestSq) {
            nearest = i;
            nearestSq = distSq;
        }
    }
    return nearest;
}

// At free kicks and penalties the fouled footballer (or the pitch's chosen taker) takes it.
void ServeByTheFouled(SoccerTeamEntity* entity, Restart restart) {
    SoccerTeam& team = TeamOf(entity);
    if (!team.GetIsServeTeam()) return;
    team.SetServer(team.Pitch()->m_dSoccerPitchData.m_dFoulParameter.beFouledPlayer);
    ServeWith(entity, restart, false);
}

}  // namespace

void RestartState::Execute(SoccerTeamEntity* entity) { StandInTaker::Step(*entity); }

void RestartState::Exit(SoccerTeamEntity* entity) { StandInTaker::Stop(*entity); }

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
            const engine::Vector3 out = SoccerBallData::m_vOutPos;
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
    if (!team.GetIsServeTeam()) return;
    team.SetServer(NearestOutfieldMember(team, SoccerBall::Pos()));
    ServeWith(entity, Restart::Corner, false);
}

void GameGoalReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    if (!team.GetIsServeTeam()) return;
    team.SetServer(0);
    ServeWith(entity, Restart::GoalKick, true);
}

void GameIndirectFreeKick::Enter(SoccerTeamEntity* entity) { ServeByTheFouled(entity, Restart::FreeKick); }

void GameDirectFreeKick::Enter(SoccerTeamEntity* entity) { ServeByTheFouled(entity, Restart::FreeKick); }

void GamePenalties::Enter(SoccerTeamEntity* entity) { ServeByTheFouled(entity, Restart::Penalty); }

void GamePenaltyShootout::Enter(SoccerTeamEntity* entity) { ServeByTheFouled(entity, Restart::Penalty); }

}  // namespace SoccerTeamStates
