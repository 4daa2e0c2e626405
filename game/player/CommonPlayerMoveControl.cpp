// The movement states but the two arrives (ArriveMoveStates.cpp).
#include "game/player/CommonPlayerMoveControl.h"

#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/MoveStep.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace CommonPlayerMoveControl {

namespace {

using engine::Vector3;

// IdleTowardsBall turns toward the ball this often, in seconds of logic time.
constexpr float kTurnToBallInterval = 0.2f;

// Dereferences the steering without a check, so the body must have one before any state that calls
// this is entered or stepped.
MySteeringBehaviors& Steering(Player* player) { return *player->m_dPlayerData.steering; }

// The velocity is zeroed first because the last line hands the body's velocity to the steering; in
// the other order the steering would be given the old running speed. A body without an animation
// controller still stops, just without the clip.
void StandStill(Player* player) {
    player->SetVelocity(Vector3::zero());
    if (player->animationCtrl != nullptr) player->animationCtrl->PlayAnimation(animation_type::Run_idle);
    Steering(player).SetRunModePara(run_mode::Idle, std::monostate{}, player->GetVelocity());
}

// Seek and Walk end standing once the destination is reached.
bool StopOnArrival(Player* player) {
    // True means the run mode has already been handed to Idle, so the caller must return at once.
    // Going on to MoveStep would give the stopped body a velocity again.
    if (!player->IfArriveDestination()) return false;
    player->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    return true;
}

}  // namespace

void Idle::Enter(Player* player) { StandStill(player); }

void IdleTowardsBall::Enter(Player* player) {
    player->RotateToBall();
    StandStill(player);
    std::optional<FlexibleTimeController>& timer =
        player->m_dPlayerData.m_pMoveParameter.IdleTowardsBallUpdateRegulator;
    // The timer is made on the first entry only and stays with the body. A later entry does not
    // restart its period, so the first turn after that can come sooner than 0.2 s; the turn at the
    // top of Enter covers the moment of entry itself.
    if (!timer) {
        timer.emplace();
        timer->ResetPeriodTime(kTurnToBallInterval);
    }
}

void IdleTowardsBall::Execute(Player* player) {
    std::optional<FlexibleTimeController>& timer =
        player->m_dPlayerData.m_pMoveParameter.IdleTowardsBallUpdateRegulator;
    // With no timer yet there is simply no turn. Once the period ends, the timer is re-enabled
    // before the turn, which makes the turning periodic rather than once per step.
    if (!timer || !timer->IsTimeEnd()) return;
    timer->ReEnableRegulator();
    player->RotateToBall();
}

// The destination reaches the steering and m_dDesPosition on entry only; Execute hands over no new
// one.
void Seek::Enter(Player* player) {
    PlayerData& d = player->m_dPlayerData;
    const RunModePara_Seek seek{d.m_pMoveParameter.runDestination, player->m_player, nullptr};
    Steering(player).SetRunModePara(run_mode::Seek, seek, player->GetVelocity());
    d.m_pRunPara.m_dDesPosition = d.m_pMoveParameter.runDestination;
}

void Seek::Execute(Player* player) {
    if (StopOnArrival(player)) return;
    MoveStep(*player, Steering(player).DoSeekWork(player->Pos()), true);
}

void Walk::Enter(Player* player) {
    PlayerData& d = player->m_dPlayerData;
    const Vector3 destination = d.m_pMoveParameter.runDestination;
    // Faces the destination before the first step, which Seek leaves to MoveStep.
    player->SetRotation(destination - player->Pos());
    Steering(player).SetRunModePara(run_mode::Walk, RunModePara_Walk{ParamLoader::WalkSpeedToPitch, destination},
                                    player->GetVelocity());
    d.m_pRunPara.m_dDesPosition = destination;
}

void Walk::Execute(Player* player) {
    if (StopOnArrival(player)) return;
    MoveStep(*player, Steering(player).DoWalkWork(player->Pos()), true);
}

void PursuitBall::Enter(Player* player) {
    const SoccerPitch* pitch = player->Pitch();
    // Without a pitch the steering gets a null ball rather than the state failing here.
    const RunModePara_Pursuit pursuit{pitch != nullptr ? pitch->Ball() : nullptr};
    Steering(player).SetRunModePara(run_mode::PursuitBall, pursuit, player->GetVelocity());
}

void PursuitBall::Execute(Player* player) {
    MoveStep(*player, Steering(player).DoPursuitBallWork(player->Pos()), true);
}

void Dribble::Enter(Player* player) {
    // Written straight into the steering's record because the SetRunModePara call below carries no
    // parameters for a dribble; without this line the record would not be given this body.
    Steering(player).m_dMySteeringBehaviorsData.runModePara_Dribble.player = player;
    player->SetRotationToBall();
    Steering(player).SetRunModePara(run_mode::Dribble, std::monostate{}, player->GetVelocity());
}

// The body is turned to the ball before the steering is asked, and MoveStep gets false so that it
// does not turn the body along the velocity instead.
void Dribble::Execute(Player* player) {
    // The body already faces the ball.
    player->SetRotationToBall();
    MoveStep(*player, Steering(player).DoDribbleWork(player->Match().pitch.updateTime), false);
}

void RockControl::Enter(Player* player) {
    // A body not tied to a footballer has no team, and the record then carries null for it.
    SoccerTeam* team = player->m_player != nullptr ? player->m_player->Team() : nullptr;
    Steering(player).SetRunModePara(run_mode::RockControl, RunModePara_RockControl{player, team},
                                    player->GetVelocity());
}

void RockControl::Execute(Player* player) {
    MoveStep(*player, Steering(player).DoRockControlWork(player->Match().pitch.updateTime), false);
}

// The steering is not told of this mode, and the body keeps the velocity it came with.
void AppointVelocity::Enter(Player* player) {
    PlayerData& d = player->m_dPlayerData;
    d.m_pRunPara.m_dDesPosition = d.m_pMoveParameter.runDestination;
}

void AppointVelocity::Execute(Player* player) { player->Translate(false); }

}  // namespace CommonPlayerMoveControl
