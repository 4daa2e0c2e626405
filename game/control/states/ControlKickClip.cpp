/*
 * Shared steps of a user-controlled kick: run until the ball can be played, fix the direction,
 * start the timed clip, and report the resulting shot. They communicate through the controller's
 * data record: Aim leaves the desired angle there, and StartKick turns it into a clip and moves
 * the shoot state on. So an aim has to be set before a kick starts.
 */
#include "game/control/states/ControlKickClip.h"

#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/OpenPlayEvents.h"

namespace ControlKickClip {

// The record is filled by position, with long runs of similar times, so the order here must match
// KickClipRecord's. The controlled player is dereferenced and must exist.
KickClipRecord RecordOf(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    return {*d.controlPlayer,
            d.ball,
            d.aniType,
            d.animationSumTime,
            d.animationReachKickTime,
            d.animationMoveBeginTime,
            d.animationMoveEndTime,
            d.animationTurnBeginTime,
            d.animationTurnEndTime,
            d.animationFinshTime,
            d.animationSumTimeReg,
            d.animationReachKickTimeReg,
            d.animationMoveBeginTimeReg,
            d.animationMoveEndTimeReg,
            d.animationTurnBeginTimeReg,
            d.animationTurnEndTimeReg,
            d.animationFinshTimeRed,
            d.ballOffset,
            d.moveState,
            d.turnState,
            d.hasKickBall,
            d.turnAngle,
            d.turnSpeed,
            d.endAngle,
            d.ballTempPos,
            d.moveSpeed};
}

// Returns true without touching the footballer once he can play the ball; until then each call
// steers him one more step. He is turned before the move because the velocity is built from his
// new heading. Without an entity the speed is 0.
bool ReadyOrRunOntoBall(MyControlPlayer* owner, bool pass) {
    Player& body = *owner->ControlledPlayer();
    if (body.IsReadyToKick() && (pass ? body.CanPassBall() : body.CanShootBall())) return true;
    body.SetRotationToBall();
    const MyPlayerBase* entity = ControlStateSupport::EntityOf(owner);
    const float speed = entity != nullptr ? entity->m_dMyPlayerBaseData.m_pPlayerCapacity.MaxSpeedRun : 0.0f;
    ControlStateSupport::MoveAt(owner, body.Heading() * speed);
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayRun(body.GetCurrentSpeed());
    return false;
}

void StopAndAim(MyControlPlayer* owner) {
    ControlStateSupport::StandStill(owner);
    Aim(owner);
}

// The stick decides while it is held; otherwise he kicks the way he faces. Angle and direction are
// set together so that they agree.
void Aim(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    if (const RockMovePara& stick = body.Match().player.rockPara; stick.isRocking) {
        d.desAngle = stick.angle;
        d.hitDir = Player::RockHeading(stick.angle);
    } else {
        d.desAngle = body.Angle();
        d.hitDir = body.Heading();
    }
}

// The order matters: the kind of kick is chosen from the real turn, and only then is that turn
// replaced by the one ClipTurn gives for the clip. The record is taken after that, so it carries
// the replaced value.
void StartKick(MyControlPlayer* owner, bool slowPass) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    d.turnAngle = MathCal::ChangeAngleIn180(d.desAngle - body.Angle());
    d.shootType = TimedKickClip::KindOf(d.turnAngle, body.GetCurrentSpeed(), slowPass);
    d.turnAngle = TimedKickClip::ClipTurn(d.turnAngle);
    TimedKickClip::Start(RecordOf(owner), TimedKickClip::ClipOf(d.shootType));
    d.currentShootStates = ShootStates::PlayAnimation;
}

void PlayShotSound() {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Ball_Shoot);
}

void RequestSnapshot(const MyControlPlayer* owner) {
    if (SoccerPitch* pitch = owner->Pitch()) pitch->ShouldSaveCurrentFrameData();
}

// Uses the ball's current velocity, so it belongs after the kick has set the ball moving.
void ReportTheShot(const MyPlayerBase& shooter, const SoccerBall& ball) {
    const engine::Vector3 from = ball.GetPosition();
    // Starting from the ball's own ground position gives the aim a defined value before the pitch
    // intersection is sought.
    engine::Vector3 aim = from.Flat();
    MathCal::GetIntersectPointWithPitch(from, ball.GetVelocity().Flat(), aim);
    engine::Vector3 crossing;
    engine::Vector3 crossingVelocity;
    float time = 0.0f;
    // Only the height is taken from the flight, at the z where the ground line meets the pitch
    // edge; x and z stay as found. If the ball has no crossing there, the height is left alone.
    if (ball.GetPositionAndVelocityAppointZPos(aim.z, crossing, crossingVelocity, time)) aim.y = crossing.y;
    OpenPlayEvents::Shot(shooter, aim);
}

}  // namespace ControlKickClip
