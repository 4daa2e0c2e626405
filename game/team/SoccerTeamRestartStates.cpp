// The team states of the restarts: the serving side chooses its taker and the stand-in takes the
// restart.
#include <limits>

#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"

namespace SoccerTeamStates {

namespace {

using Restart = StandInTaker::Restart;

SoccerTeam& TeamOf(SoccerTeamEntity* entity) { return *entity->m_dSoccerTeamEntityData.team; }

// The taker holds the ball; the other side has neither taker nor, where asked, receiver.
void ServeWith(SoccerTeamEntity* entity, Restart restart, bool clearOpponentsReceiver) {
    SoccerTeam& team = TeamOf(entity);
    team.GetOpponents()->SetServer(-1);
    if (clearOpponentsReceiver) team.GetOpponents()->SetServeReceiver(-1);
    team.SetControllingPlayer(team.m_dSoccerTeamData.teamServer);
    StandInTaker::Start(*entity, restart);
}

// Stand-in choice of the thrower and the corner taker: the outfield member nearest the point.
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
    if (!team.GetIsServeTeam()) return;
    team.SetServer(team.MemberCount() - 2);
    team.SetServeReceiver(team.MemberCount() - 1);
    ServeWith(entity, Restart::KickOff, true);
}

void GameEdgeReserve::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = TeamOf(entity);
    if (!team.GetIsServeTeam()) return;
    team.SetServer(NearestOutfieldMember(team, SoccerBallData::m_vOutPos));
    ServeWith(entity, Restart::ThrowIn, true);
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
