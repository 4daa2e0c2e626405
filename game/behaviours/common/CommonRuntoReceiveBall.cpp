/*
 * Carries a player through receiving the ball by means of two nested state variables in his
 * MyPlayerBaseData. Execute steps currentReceiveState from planning and running to stopping and
 * finishing; while it is StopBall, StopTheBall steps currentStopBallState through prediction,
 * waiting, touch and follow-through. The prediction helpers leave their answer in ballReachPos and
 * ballReachTime, from which ChooseTheControl picks the clip and arms timeRegulatorCommonStates,
 * the timer that the wait, the touch and the follow-through share. Enter has to run first, since
 * it resets both variables and arms the separate re-prediction timer. A change of state takes
 * effect on the next call of Execute.
 */
#include "game/behaviours/common/CommonRuntoReceiveBall.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/StopBallClips.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using A = AnimationPara;
using Receive = ReceiveBallStates;
using Stop = ReceiveBallStopBallStates;

// The ball taken at once is put this high where it lies.
constexpr float kPutDownHeight = 0.1f;
// The low clip plays only for a ball faster than this (squared, m/s).
constexpr float kLowClipSpeedSqr = 0.5f;
// Squared flat distances: a meeting point moved this far starts the reception over; a ball this
// near ends the wait for the touch (for the low control the next one); one this far got away.
constexpr float kMeetingMovedSqr = 4.0f;
// As plain distances these are about 0.32, 0.6 and 4 m. A ball 0.5 m away (0.25 squared) therefore
// counts as touched for the low control, while a high or chest control goes on waiting for its
// clip.
constexpr float kAtTheFeetSqr = 0.1f;
constexpr float kAtTheLowFootSqr = 0.36f;
constexpr float kGotAwaySqr = 16.0f;
// The touch is heard above this squared ball speed.
constexpr float kTouchSoundSpeedSqr = 1.0f;


SoccerBall& BallOf(const MyPlayerBase& player) { return *player.Pitch()->Ball(); }

float FlatDistanceSqr(const Vector3& a, const Vector3& b) { return (a - b).Flat().SqrMagnitude(); }

void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

// Both variables are set together so that a second attempt starts with a fresh prediction and does
// not pick up the sub-step at which an earlier attempt stopped.
void StartStopping(MyPlayerBaseData& d) {
    d.currentReceiveState = Receive::StopBall;
    d.currentStopBallState = Stop::Init;
}

// Where he meets the ball on its way: runToDestination and the ball's time there; with `run` he
// runs for it. A ball there before him is chased.
void PlanARun(MyPlayerBase& player, bool run) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.runTime = 0.0f;
    player.GetReceiveBallPosition(&BallOf(player), player.Pos(), d.runToDestination, d.runTime);
    d.currentReceiveState = Receive::RunTodestination;
    if (run) player.Body()->SetCurrentRunMode(run_mode::Seek, d.runToDestination);
    // His time at full speed is compared with the ball's: 12 m at 8 m/s take 1.5 s, so a ball due
    // after 1.2 s is chased, while one due after 2 s leaves him in RunTodestination.
    const float runTime = Vector3::Distance(d.runToDestination, player.Pos()) / player.Capacity().MaxSpeedRun;
    if (d.runTime < runTime) d.currentReceiveState = Receive::ChaseBall;
}

// The ball stops dead where it lies, just off the ground.
void FinishAtOnce(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SoccerBall& ball = BallOf(player);
    player.Body()->SetRotationToBall();
    // The negative period makes the shared timer count as run out, so nothing left from an earlier
    // clip is waited for.
    d.timeRegulatorCommonStates.ResetPeriodTime(-1.0f);
    ball.SetVelocity(Vector3::zero());
    d.ballReachPos.y = kPutDownHeight;
    ball.SetPosition(d.ballReachPos);
    d.currentReceiveState = Receive::FinishReceive;
}

// The control for the height of the meeting point, timed for the ball's arrival.
void ChooseTheControl(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    const float height = d.ballReachPos.y;
    // A ball too high for the chest ends the stopping for now: PlanARun moves currentReceiveState
    // out of StopBall but, without its run flag, gives no new run order.
    if (height > ParamLoader::PlayerStopBallChestHighest) {
        PlanARun(player, false);
        return;
    }
    d.useWitchAnimation = height > ParamLoader::PlayerStopBallHighHighest ? UseWitchAnimation::ChestStopBall
                          : height > ParamLoader::PlayerStopBallLowHighest ? UseWitchAnimation::HighStopBall
                                                                          : UseWitchAnimation::LowStopBall;
    // The clip must start ahead of the ball by the time it needs to reach it: with the ball due in
    // 0.9 s and a reachTime of 0.3 s the wait is 0.6 s. A ball due sooner than reachTime gives a
    // negative wait, which has already run out. Each of the three kinds needs a clip entry, as the
    // pointer is used directly.
    d.timeRegulatorCommonStates.ResetPeriodTime(d.ballReachTime - StopBallClipOf(d.useWitchAnimation)->reachTime);
    player.Body()->SetRotationToBall();
    d.currentStopBallState = Stop::Wait;
}

bool PredictTheMeeting(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.CanReachPlayer = BallOf(player).GetPositionAndVelocityDecideBallPosVel(player.Pos(), d.ballReachPos,
                                                                              d.ballReachVel, d.ballReachTime);
    return d.CanReachPlayer;
}

// tempBallPos must hold the foot point beforehand, and just its z goes into the question. How far
// the answer lies from him is not settled here, which is why WaitForTheBall measures the flat
// distance afterwards.
bool PredictAtTheFoot(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.CanReachPlayer = BallOf(player).GetPositionAndVelocityAppointZPos(d.tempBallPos.z, d.ballReachPos,
                                                                         d.ballReachVel, d.ballReachTime);
    return d.CanReachPlayer;
}

void RunToTheBall(MyPlayerBase& player) {
    player.Body()->SetCurrentRunMode(run_mode::Seek, SoccerBall::Pos());
    player.m_dMyPlayerBaseData.currentStopBallState = Stop::RunToBall;
}

}  // namespace

void CommonRuntoReceiveBall::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.currentReceiveState = Receive::Init;
    d.currentStopBallState = Stop::Init;
    d.updateTimeCommonState.ResetPeriodTime(PredictionInterval);
    player->Team()->SetControllingPlayer(player);
}

void CommonRuntoReceiveBall::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    const SoccerBall* ball = &BallOf(*player);
    // Asked before the switch because the first four states all leave for StopBall as soon as he
    // can stop the ball, ahead of chasing or running. Once in StopBall the answer is not used, so
    // a changed answer does not break off a control under way.
    const bool canStop = player->CanReceiverStopBall(player, ball);
    switch (d.currentReceiveState) {
        case Receive::Init:
            if (canStop) {
                StartStopping(d);
            } else if (player->ShouldChaseBall(ball, player->Pos())) {
                d.currentReceiveState = Receive::ChaseBall;
            } else {
                PlanARun(*player, true);
            }
            return;
        case Receive::RunTodestination:
            if (canStop) {
                StartStopping(d);
            } else if (player->ShouldChaseBall(ball, player->Pos())) {
                d.currentReceiveState = Receive::ChaseBall;
            } else if (player->Body()->IfArriveDestination()) {
                d.currentReceiveState = Receive::Wait;
                player->Body()->SetRotationToBall();
            }
            return;
        case Receive::ChaseBall:
            if (canStop) {
                StartStopping(d);
            } else {
                player->Body()->SetCurrentRunMode(run_mode::Seek, SoccerBall::Pos());
            }
            return;
        case Receive::Wait:
            if (canStop) {
                StartStopping(d);
            } else if (player->ShouldChaseBall(ball, player->Pos())) {
                d.currentReceiveState = Receive::ChaseBall;
            } else if (PredictTheMeeting(*player)) {
                StartStopping(d);
            } else {
                PlanARun(*player, true);
            }
            return;
        case Receive::StopBall:
            StopTheBall(*player);
            return;
        case Receive::FinishReceive:
            FinishReceive(*player);
            return;
    }
}

void CommonRuntoReceiveBall::StopTheBall(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    switch (d.currentStopBallState) {
        case Stop::Init:
            if (!PredictTheMeeting(player)) {
                RunToTheBall(player);
                return;
            }
            if (d.ballReachPos.y > ParamLoader::PlayerStopBallLowHighest) {
                PredictTheMeeting(player);
            } else {
                // For a low ball the question is narrowed from his body to his foot, so
                // ballReachTime becomes the time at the foot and the clip is timed for that.
                d.tempBallPos = SharedStateRules::FootPoint(player, A::StopBallLowBallOffset);
                PredictAtTheFoot(player);
            }
            ChooseTheControl(player);
            return;
        case Stop::RunToBall:
            d.ballReachPos = SoccerBall::Pos().Flat();
            player.Body()->SetCurrentRunMode(run_mode::Seek, d.ballReachPos);
            // ballReachPos is the ball's ground point from this same step, as FinishAtOnce needs
            // it. The low control is noted first because FinishReceive looks up its clip to decide
            // where the ball is put down.
            if (FlatDistanceSqr(d.ballReachPos, player.Pos()) < ParamLoader::PlayerStopBallLowDisSqr) {
                d.currentStopBallState = Stop::Wait;
                d.useWitchAnimation = UseWitchAnimation::LowStopBall;
                player.Body()->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
                FinishAtOnce(player);
            }
            return;
        case Stop::Wait:
            WaitForTheBall(player);
            return;
        case Stop::PlayReachAni:
            TouchTheBall(player);
            return;
        case Stop::PlayAfterAni:
            if (d.timeRegulatorCommonStates.IsTimeEnd()) d.currentReceiveState = Receive::FinishReceive;
            return;
        case Stop::PlayReachAniEnd:
            return;
    }
}

void CommonRuntoReceiveBall::WaitForTheBall(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player& body = *player.Body();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    d.ballReachPos = SoccerBall::Pos().Flat();
    if (FlatDistanceSqr(d.ballReachPos, player.Pos()) < ParamLoader::PlayerStopBallLowDisSqr &&
        SoccerBall::Pos().y < ParamLoader::PlayerStopBallLowHighest) {
        d.useWitchAnimation = UseWitchAnimation::LowStopBall;
        FinishAtOnce(player);
    }
    if (d.updateTimeCommonState.IsTimeEnd()) {
        d.updateTimeCommonState.ReEnableRegulator();
        if (const StopBallClip* control = StopBallClipOf(d.useWitchAnimation)) {
            d.tempBallPos = SharedStateRules::FootPoint(player, control->ballOffset);
        }
        const bool meets = PredictAtTheFoot(player);
        // The limit is 2 m. A meeting point 2.5 m off gives 6.25, more than 4, and the reception
        // starts again from Init with a new plan; at 1.5 m (2.25) he keeps his place, and if the
        // ball still meets him the control and its timing are chosen afresh.
        if (FlatDistanceSqr(d.ballReachPos, player.Pos()) > kMeetingMovedSqr) {
            d.currentReceiveState = Receive::Init;
            return;
        }
        if (meets) {
            ChooseTheControl(player);
        } else {
            RunToTheBall(player);
        }
    }
    if (d.timeRegulatorCommonStates.IsTimeEnd()) {
        const StopBallClip* control = StopBallClipOf(d.useWitchAnimation);
        // A low ball slower than about 0.7 m/s is stopped without the clip, for example at 0.6 m/s
        // (0.36 squared). The wait of reachTime and the change to PlayReachAni happen all the
        // same.
        const bool fastEnough = BallOf(player).GetVelocity().SqrMagnitude() > kLowClipSpeedSqr;
        if (control && (d.useWitchAnimation != UseWitchAnimation::LowStopBall || fastEnough)) {
            PlayClip(body, control->clip);
        }
        d.timeRegulatorCommonStates.ResetPeriodTime(control ? control->reachTime : 0.0f);
        d.currentStopBallState = Stop::PlayReachAni;
    }
}

void CommonRuntoReceiveBall::TouchTheBall(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SoccerBall& ball = BallOf(player);
    d.ballReachPos = SoccerBall::Pos().Flat();
    const float distanceSqr = FlatDistanceSqr(d.ballReachPos, player.Pos());
    if (distanceSqr < kAtTheFeetSqr ||
        (d.useWitchAnimation == UseWitchAnimation::LowStopBall && distanceSqr < kAtTheLowFootSqr)) {
        // Being near enough counts as the touch even before the clip's reach time is up, so the
        // timer is run out by hand and the test below lets the step go on.
        d.timeRegulatorCommonStates.ResetPeriodTime(-1.0f);
    }
    if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
    if (distanceSqr > kGotAwaySqr) {
        d.currentStopBallState = Stop::Init;
        return;
    }
    d.currentStopBallState = Stop::PlayAfterAni;
    const StopBallClip* control = StopBallClipOf(d.useWitchAnimation);
    if (!control) return;
    if (ball.GetVelocity().SqrMagnitude() > kTouchSoundSpeedSqr) SharedStateRules::PlaySound(AudioType::Ball_Touch);
    if (d.useWitchAnimation == UseWitchAnimation::LowStopBall) {
        // The flat speed is taken away and a third of the vertical speed is kept, turned downward:
        // a ball rising or falling at 3 m/s leaves at 1 m/s toward the ground.
        ball.SetVelocity({0.0f, -std::fabs(ball.GetVelocity().y) / 3.0f, 0.0f});
    } else {
        // A high or chest ball stays held by the body for the rest of the clip; FinishReceive lets
        // go of it, or Exit when the state is left earlier.
        ball.StopBall();
        player.Body()->HoldTheBall(ball, true);
    }
    d.timeRegulatorCommonStates.ResetPeriodTime(control->afterTime);
}

void CommonRuntoReceiveBall::Exit(MyPlayerBase* player) {
    if (player->Body()->HoldsTheBall()) player->Body()->HoldTheBall(BallOf(*player), false);
}

void CommonRuntoReceiveBall::FinishReceive(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    SoccerBall& ball = BallOf(player);
    Vector3 putDown = d.ballReachPos;
    // The clip may say where the ball lies afterwards. Without such an offset it stays where it is
    // now, and without a clip the last ballReachPos is used. The place is worked out before the
    // ball is let go and set after it.
    if (const StopBallClip* control = StopBallClipOf(d.useWitchAnimation)) {
        putDown = control->afterBallOffset ? SharedStateRules::FootPoint(player, *control->afterBallOffset)
                                         : SoccerBall::Pos();
    }
    player.Body()->HoldTheBall(ball, false);
    ball.SetPosition(putDown);
    OpenPlayEvents::BallControlled(player);
    SoccerPitch& pitch = *player.Pitch();
    const GameFoulPara& foul = pitch.m_dSoccerPitchData.m_dFoulParameter;
    // The flag is read before the dribble message goes out, so whatever the handling of that
    // message does to the foul record cannot change the answer.
    const bool offside = foul.hasOffside && foul.offsideReceiver == &player;
    SharedStateRules::SendToSelf(player, MessageType::Msg_Dribble);
    if (offside) {
        MessageDispatcher::GetInstance()->DispatchMsg(0, pitch.m_dSoccerPitchData.pitchEntity->ID(),
                                                      MessageType::Msg_HasOffside);
    }
    if (pitch.m_dMatchState.pitch.pitchCurrentState == pitch_state::GameTutorial) {
        pitch.m_dSoccerPitchData.pitchEntity->m_dSoccerPitchEntityData.tutorialParameter.OppsHasReceiveBall = true;
    }
}
