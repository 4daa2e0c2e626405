// The user's penalty: the taker waits for the swipe (or the remote's A or B) at most 4 s, then
// plays the kick clip and shoots at its contact; while red takes one the user only waits.
#include "game/control/input/InputEntity.h"
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

constexpr float kLongestWait = 4.0f;

// By touch the swipe's reading at the taker's fastest shot; by remote (on a TV box, or the keys
// and game pads elsewhere) the stick's direction through the side's shot rule.
Vector3 PenaltyShot(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    const MyPlayerBase* taker = Support::EntityOf(owner);
    const SoccerPitch* pitch = owner->Pitch();
    const InputEntity* input = pitch != nullptr ? pitch->m_dSoccerPitchData.inputEntity : nullptr;
    if (!AndroidZandorInteract::IsTVModeGame && input != nullptr && !input->m_dInputEntityData.penaltyByRemote) {
        const float fastest = PlayerCapacitySteeringClass::GetMaxShootSpeed(taker->m_dMyPlayerBaseData.m_pPlayerCapacity.ShootPower);
        return input->AnylistTheTouch(fastest);
    }
    ControlKickClip::Aim(owner);
    const SoccerTeam* team = taker->Team();
    team->GetShootDir(taker, d.hitDir, d.desAngle);
    return team->MyTeamGetShootSpeed(taker, d.hitDir);
}

void TakeThePenalty(MyControlPlayer* owner, Player& taker) {
    taker.HitBall(PenaltyShot(owner));
    if (const SoccerBall* ball = owner->m_dMyControlePlayerData.ball) ControlKickClip::ReportTheShot(*taker.m_player, *ball);
    MessageDispatcher& dispatcher = *MessageDispatcher::GetInstance();
    if (const MyBaseGameEntity* keeper = taker.m_player->Team()->GetOpponents()->GoalKeeperEntity())
        dispatcher.DispatchMsg(0, keeper->ID(), MessageType::Msg_GamePenaltiesHasShoot);
    const SoccerPitch* pitch = taker.m_player->Pitch();
    if (pitch != nullptr && pitch->m_dSoccerPitchData.pitchEntity != nullptr)
        dispatcher.DispatchMsg(0, pitch->m_dSoccerPitchData.pitchEntity->ID(), MessageType::Msg_GamePenaltiesHasShoot);
    ControlKickClip::PlayShotSound();
}

}  // namespace

void GamePenalties::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.currentShootStates = ShootStates::InitState;
    d.commonTimeRegulator.ResetPeriodTime(kLongestWait);
    d.controlPlayer->SetRotationToBall();
}

void GamePenalties::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (!owner->Match().inputPool.hasTouched && !d.commonTimeRegulator.IsTimeEnd()) return;
            // Straight at the ball: no turn, so only the front kinds.
            d.desAngle = d.controlPlayer->Angle();
            ControlKickClip::StartKick(owner, false);
            return;
        case ShootStates::PlayAnimation: {
            Player& taker = *d.controlPlayer;
            if (!ControlKickClip::Step(owner, [&] { TakeThePenalty(owner, taker); })) d.currentShootStates = ShootStates::EndState;
            return;
        }
        case ShootStates::EndState:
            // In the shoot-out the taker stays until the next kick is handed over.
            if (owner->Match().pitch.pitchCurrentState != pitch_state::GamePenaltyShootout)
                owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
            return;
    }
}

}  // namespace MyControlPlayerStates
