// The user's pass and shot: the timed kick clip with the pass's receiver and strength, or the
// shot's sector direction and power.
#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

// The tutorial's pass goes to this member of the list.
constexpr std::size_t kTutorialReceiver = 10;

void EnterTheKick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.currentShootStates = ShootStates::InitState;
    d.controlPlayer->RotateToBall();
    d.controlPlayer->SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
}

MyPlayerBase* PassReceiver(MyControlPlayer* owner) {
    const MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    SoccerTeam* team = Support::TeamOf(owner);
    if (Support::InTutorial()) {
        const std::vector<MyPlayerBase*>& members = team->GetMembers();
        return members.size() > kTutorialReceiver ? members[kTutorialReceiver] : nullptr;
    }
    return team->GetReceiverWhenControlling(MyControlPlayer::progress, Support::EntityOf(owner), d.hitDir);
}

void PreparePass(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    ControlKickClip::StopAndAim(owner);
    const MyPlayerBase* passer = Support::EntityOf(owner);
    d.receiver = PassReceiver(owner);
    d.speed = d.receiver != nullptr ? SoccerTeam::GetSpeedPassToReceiver(passer, d.receiver)
                                    : SoccerTeam::GetSpeedPassToNobody(passer, MyControlPlayer::progress, d.hitDir);
    ControlKickClip::StartKick(owner, d.speed.SqrMagnitude() < ReadyToPass::SlowPassSpeedSqr);
}

// The ball leaves; control goes to the receiver, or with nobody to go after it stays with the
// kicker, who runs on without the ball (no offside, no change of possession).
void KickThePass(MyControlPlayer* owner, Player& kicker) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase* passer = kicker.m_player;
    SoccerTeam* team = passer->Team();
    if (d.ball != nullptr) kicker.HitBall(d.speed);
    ControlKickClip::RequestSnapshot();
    ControlKickClip::PlayShotSound();
    if (d.receiver == nullptr) d.receiver = team->GetReceiverWhenWithoutReceiver(passer);
    if (d.receiver == nullptr) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return;
    }
    MyPlayerBase* receiver = d.receiver;
    owner->SetControlPlayer(receiver->Body(), RunToReceiveBall::GetInstance());
    team->SetControllingPlayer(receiver);
    // Reported by the receiver once he has the ball.
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (!Support::InTutorial() && pitch != nullptr && team->HasOffSide(passer, receiver, d.speed)) pitch->HasOffsideSaveState(receiver);
}

}  // namespace

ReadyToPass* ReadyToPass::GetInstance(float progress) {
    MyControlPlayer::progress = progress;
    return GetInstance();
}

void ReadyToPass::Enter(MyControlPlayer* owner) {
    EnterTheKick(owner);
    if (SoccerPitch* pitch = SoccerPitch::GetInstance()) pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside = false;
}

void ReadyToPass::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (ControlKickClip::ReadyOrRunOntoBall(owner, true)) PreparePass(owner);
            return;
        case ShootStates::PlayAnimation: {
            Player& kicker = *d.controlPlayer;
            if (!ControlKickClip::Step(owner, [&] { KickThePass(owner, kicker); })) d.currentShootStates = ShootStates::EndState;
            return;
        }
        case ShootStates::EndState:
            return;
    }
}

void ReadyToPass::Exit(MyControlPlayer* owner) {
    if (PlayingControlObject* markers = owner->m_dMyControlePlayerData.playingControl) markers->DisablePassShow();
}

void ReadyToShoot::Enter(MyControlPlayer* owner) { EnterTheKick(owner); }

void ReadyToShoot::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentShootStates) {
        case ShootStates::InitState:
            if (!ControlKickClip::ReadyOrRunOntoBall(owner, false)) return;
            ControlKickClip::StopAndAim(owner);
            Support::TeamOf(owner)->GetShootDir(Support::EntityOf(owner), d.hitDir, d.desAngle);
            ControlKickClip::StartKick(owner, false);
            return;
        case ShootStates::PlayAnimation: {
            const MyPlayerBase* shooter = Support::EntityOf(owner);
            const auto shoot = [&] {
                ControlKickClip::PlayShotSound();
                if (d.ball != nullptr) {
                    const SoccerTeam* team = shooter->Team();
                    team->ShootBall(team->MyTeamGetShootSpeed(shooter, d.hitDir), 0.0f, shooter->ID());
                }
                ControlKickClip::RequestSnapshot();
            };
            if (!ControlKickClip::Step(owner, shoot)) {
                d.currentShootStates = ShootStates::EndState;
                owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
            }
            return;
        }
        case ShootStates::EndState:
            return;
    }
}

}  // namespace MyControlPlayerStates
