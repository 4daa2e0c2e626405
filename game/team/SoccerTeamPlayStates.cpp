// The team states of open play: attacking, defending, and the restart taken.
#include "game/behaviours/common/TackledStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/team/TeamStateSteps.h"

namespace SoccerTeamStates {

namespace {

using namespace TeamStateSteps;

// A member just robbed of the ball finishes that behaviour first; one without a sub machine has
// no behaviour to finish.
bool JustRobbed(const MyPlayerBase& member) {
    const auto& sub = member.m_dMyPlayerBaseData.m_pSubMathchine;
    return sub != nullptr && sub->IsInState(CommonBeStealed::GetInstance());
}

}  // namespace

void Attacking::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    Record(team, team_state::attacking);
    for (MyPlayerBase* member : team.GetMembers()) {
        // Stand points switch to their attacking values before the telegram, so a member who
        // starts moving on it already has the right target.
        member->ResetXBaseAndZBaseStandPos(true);
        SoccerTeam::SendToPlayer(member, MessageType::Msg_Attacking);
    }
    KeepTheUsersFootballer(team);
    // Attacking and Defending share this one timer on the entity. Building it anew drops whatever
    // interval was left by the other state.
    entity->m_dSoccerTeamEntityData.updateTimeRegulator.emplace(UpdateTime);
    UpdateAttackLines(team, false);
}

// The lines are refreshed at each step, while the choice of runners and of who drops back waits
// for the timer.
void Attacking::Execute(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    UpdateAttackLines(team, true);
    std::optional<TimeRegulatorAfterFirst>& timer = entity->m_dSoccerTeamEntityData.updateTimeRegulator;
    if (timer && timer->IsTimeEnd()) {
        timer->ReEnableRegulator();
        team.JudgeOtherPlayersRunningPosition();
        team.JudgeThePlayerShouldRunBack();
    }
    FlexibleTimeController& pathTimer = team.m_dSoccerTeamData.m_pFigureFindWayUpdateTime;
    // InControl is tested before the controlling player is dereferenced. The path timer is
    // re-armed only when a search really runs, so one that ran out while the ball was elsewhere
    // allows a search as soon as the side has control.
    if (team.IsComputerDriven() && team.InControl() && pathTimer.IsTimeEnd()) {
        pathTimer.ReEnableRegulator();
        team.FindBestWayToAttack(team.GetControllingPlayer()->Pos());
    }
    OpenPlayEvents::WatchTouches(team);
}

void Defending::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    SoccerTeamData& d = team.m_dSoccerTeamData;
    Record(team, team_state::defending);
    team.SetSupportingPlayer(nullptr);
    // With no presser on record, PresserHoldsOn is false at the first update, so a computer side
    // names the member nearest the ball afresh.
    d.m_pPlayerStealing = nullptr;
    // Both halves of the pairing are emptied together, as their indices must keep matching.
    d.m_pOppsPlayersInDangerousRegion.clear();
    d.m_pPlayersDefendOppsInDangerousRegion.clear();
    for (MyPlayerBase* member : team.GetMembers()) {
        member->ResetXBaseAndZBaseStandPos(false);
        // A member just robbed still gets his defending stand point, but no telegram that could
        // break off his behaviour.
        if (!JustRobbed(*member)) SoccerTeam::SendToPlayer(member, MessageType::Msg_Defending);
    }
    KeepTheUsersFootballer(team);
    std::optional<TimeRegulatorAfterFirst>& timer = entity->m_dSoccerTeamEntityData.updateTimeRegulator;
    // Coming from an attack, the timer built there is reset and keeps its own interval;
    // FirstUpdateTime applies only when the entity has no timer yet.
    if (timer) {
        timer->ReSetTimeRegulator();
    } else {
        timer.emplace(FirstUpdateTime);
    }
}

void Defending::Execute(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    team.CalculateTeamDefendLines();
    std::optional<TimeRegulatorAfterFirst>& timer = entity->m_dSoccerTeamEntityData.updateTimeRegulator;
    if (timer && timer->IsTimeEnd()) {
        timer->ReEnableRegulator();
        // Pressing and marking are settled only when the timer ends, unlike the lines above, which
        // follow the play at each step.
        team.SetDefendingPlayer();
    }
}

// A passing state: within Enter each side is sent on to Defending or Attacking, depending on who
// holds the ball.
void GameHasKickOff::Enter(SoccerTeamEntity* entity) {
    SoccerTeam& team = entity->Team();
    if (team.Color() != team.Pitch()->m_dSoccerPitchData.m_pCurrentControlTeam) {
        entity->GetFSM()->ChangeState(Defending::GetInstance());
        // Leaving here matters, because the code below would otherwise move the same side on to
        // Attacking.
        return;
    }
    if (MyPlayerBase* receiver = team.GetReceiver()) {
        // A computer receiver is told by telegram; on the user's side control moves to the
        // receiver's body, which starts by running to the ball. Without a receiver the side simply
        // starts attacking.
        if (team.IsComputerDriven()) {
            SoccerTeam::SendToPlayer(receiver, MessageType::Msg_ReceiveBall, entity->ID());
        } else {
            team.Pitch()->m_dSoccerPitchData.m_pControlledPlayer->SetControlPlayer(
                receiver->Body(), MyControlPlayerStates::RunToReceiveBall::GetInstance());
        }
    }
    entity->GetFSM()->ChangeState(Attacking::GetInstance());
}

}  // namespace SoccerTeamStates
