/*
 * Runs the footballers who are not on the ball: one chases it, others move to support or wait. The
 * chase tests the ball at each step and ends by messages the player sends to himself, while
 * support replans on a timer in his record. A successful chase makes him the controlling player,
 * for whom the support spots of his side are then chosen.
 */
#include "engine/core/Object.h"
#include "game/behaviours/common/OffTheBallStates.h"

#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SupportSpotCalculator.h"

void CommonChaseBall::Enter(MyPlayerBase* player) {
    player->Body()->SetCurrentRunMode(run_mode::PursuitBall, engine::Vector3::zero());
}

void CommonChaseBall::Execute(MyPlayerBase* player) {
    const Region* playingArea = player->Pitch()->PlayingArea();
    // Without a playing area the test is skipped and the chase goes on.
    if (playingArea != nullptr && !playingArea->Inside(SoccerBall::Pos())) {
        SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
        return;
    }
    // A ball in a keeper's hands is no longer loose.
    const SoccerBall* ball = player->Pitch()->Ball();
    // The run mode is left as it is, so he keeps running but cannot claim the ball in this step.
    if (ball != nullptr && !ball->Owner().IsActiveInHierarchy()) return;
    if (!player->Body()->CanStopBall()) return;
    // Reached only when he can stop the ball: the event is raised first, then he asks for the
    // dribble, and last he becomes the controller.
    OpenPlayEvents::BallControlled(*player);
    SharedStateRules::SendToSelf(*player, MessageType::Msg_Dribble);
    player->Team()->SetControllingPlayer(player);
}

void CommonSupportAttack::Enter(MyPlayerBase* player) {
    RunToTheSpot(*player);
    player->m_dMyPlayerBaseData.updateTimeCommonState.ResetPeriodTime(ReplanInterval);
}

void CommonSupportAttack::Execute(MyPlayerBase* player) {
    FlexibleTimeController& timer = player->m_dMyPlayerBaseData.updateTimeCommonState;
    if (!timer.IsTimeEnd()) return;
    // Restarted before the carrier is checked, so a replan skipped for want of a carrier is tried
    // again after a full interval, not at the next step.
    timer.ReEnableRegulator();
    // The spots are scored for a carrier: without one the run goes on to the spot chosen before.
    if (player->Team()->InControl()) RunToTheSpot(*player);
}

void CommonSupportAttack::RunToTheSpot(MyPlayerBase& player) {
    SoccerTeam& team = *player.Team();
    const engine::Vector3 spot =
        team.m_dSoccerTeamData.m_pSupportSpotCalc->GetBestSupportingPosition(team.GetControllingPlayer(), &player);
    player.Body()->SetCurrentRunMode(run_mode::ArriveTowardsBall, spot, true);
}

void CommonWait::Enter(MyPlayerBase* player) {
    player->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
}
