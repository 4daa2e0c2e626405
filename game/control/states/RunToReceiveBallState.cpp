// The receiver of a pass or serve: he runs to where the ball can be met, stops it with a low,
// high or chest clip chosen by its predicted height, and dribbles on with it.
#include <algorithm>

#include "engine/core/Object.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/StopBallClips.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
using Receive = ReceiveBallStates;
using Stop = ReceiveBallStopBallStates;
using Kind = UseWitchAnimation;
namespace Support = ControlStateSupport;

// Seconds between two fresh predictions while he stands waiting; counted on
// commonUpdateTimeRegulator, apart from the timer that starts the clip.
constexpr float kReplanTime = 2.0f;
// A predicted meeting point farther than this (squared, metres) from him starts over.
constexpr float kMeetingPointMovedSqr = 4.0f;
// A ball farther than this (squared) when the clip touches it starts over.
constexpr float kDriftedAwaySqr = 16.0f;
// Squared metres: a ball within about 0.32 m counts as touched, or within 0.6 m for the low clip.
constexpr float kTouchedSqr = 0.1f;
constexpr float kLowTouchedSqr = 0.36f;
// A low ball under this height and no faster than 10 m/s (100 squared) is taken without a clip.
constexpr float kLowBallHeight = 0.5f;
constexpr float kTrappedLowSpeedSqr = 100.0f;
constexpr float kTrapHeight = 0.1f;

// Dereferenced unchecked, as is Entity below: these helpers need a controlled footballer.
Player& Body(MyControlPlayer* owner) { return *owner->ControlledPlayer(); }
MyPlayerBase& Entity(MyControlPlayer* owner) { return *Support::EntityOf(owner); }

// The height is dropped so that the point can serve as a running target and for distances along
// the pitch.
Vector3 BallOnGround() {
    Vector3 ball = SoccerBall::Pos();
    ball.y = 0.0f;
    return ball;
}

// Stays squared, so limits compared with it must be squared too. A point at (3, 2, 4) from a body
// at the origin gives 9 + 16 = 25; the height of 2 does not count.
float GroundDistanceSqr(const Vector3& point, const Player& body) {
    Vector3 d = point - body.Pos();
    d.y = 0.0f;
    return d.SqrMagnitude();
}

// Asks where the ball can be met from his present position. The answer goes into ballReachPos,
// ballReachVel and ballReachTime, which the stopping steps read afterwards, so a later prediction
// replaces an earlier one.
bool PredictMeeting(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.CanReachPlayer =
        d.ball->GetPositionAndVelocityDecideBallPosVel(Body(owner).Pos(), d.ballReachPos, d.ballReachVel, d.ballReachTime);
    return d.CanReachPlayer;
}

// The same record fields as PredictMeeting, but for the ball reaching a given z. It is used with
// the z of the clip's contact point, so that ballReachTime fits the clip and not merely his body.
bool PredictCrossing(MyControlePlayerData& d, float zPos) {
    d.CanReachPlayer = d.ball->GetPositionAndVelocityAppointZPos(zPos, d.ballReachPos, d.ballReachVel, d.ballReachTime);
    return d.CanReachPlayer;
}

// Chooses between running to a fixed point and chasing the ball. The choice is acted on at the
// next Execute; until then he is already seeking the planned point.
void PlanARun(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    Entity(owner).GetReceiveBallPosition(d.ball, body.Pos(), d.runToDesination, d.runTime);
    d.currentReceiveState = Receive::RunTodestination;
    body.SetCurrentRunMode(run_mode::Seek, d.runToDesination);
    const float maxSpeed = Entity(owner).m_dMyPlayerBaseData.m_pPlayerCapacity.MaxSpeedRun;
    // The run must be possible in runTime at his top speed. For 12 m at 6 m/s he needs 2 s, so a
    // runTime of 1.5 s turns the plan into a chase. The test on maxSpeed keeps the division from a
    // zero.
    if (maxSpeed > 0.0f && d.runTime < (d.runToDesination - body.Pos()).Magnitude() / maxSpeed)
        d.currentReceiveState = Receive::ChaseBall;
}

// Both levels are set together: StopTheBall picks its step by the inner state, so a value left
// from an earlier attempt would make it start in the middle.
void StartStopping(MyControlePlayerData& d) {
    d.currentReceiveState = Receive::StopBall;
    d.currentStopBallState = Stop::Init;
}

// The ball is too high: he runs on to meet it lower.
void RunOnUnderIt(MyControlPlayer* owner) {
    // Cleared before planning, so the time of the previous run is not carried into the new plan.
    // PlanARun then also leaves the StopBall state.
    owner->m_dMyControlePlayerData.runTime = 0.0f;
    PlanARun(owner);
}

// The kind for the predicted height, or Null when it is too high to stop.
Kind KindForHeight(float height) {
    // Tested from the highest limit down, so the first match decides. A height exactly on a limit
    // goes to the lower kind.
    if (height > ParamLoader::PlayerStopBallChestHighest) return Kind::Null;
    if (height > ParamLoader::PlayerStopBallHighHighest) return Kind::ChestStopBall;
    if (height > ParamLoader::PlayerStopBallLowHighest) return Kind::HighStopBall;
    return Kind::LowStopBall;
}

// Times the clip so that its contact falls when the ball arrives: with the ball 1.2 s away and
// contact 0.4 s into the clip, he waits 0.8 s. The clip is dereferenced unchecked, so kind must
// not be Null, and ballReachTime must come from a fresh prediction.
void WaitForTheTouch(MyControlPlayer* owner, Kind kind) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.useWitchAnimation = kind;
    d.commonTimeRegulator.ResetPeriodTime(d.ballReachTime - StopBallClipOf(kind)->reachTime);
    Body(owner).SetRotationToBall();
    d.currentStopBallState = Stop::Wait;
}

// The fallback when no meeting is predicted: he goes for the ball itself, and StopRunToBall then
// renews the target at its steps.
void SeekTheBall(MyControlPlayer* owner) {
    Body(owner).SetCurrentRunMode(run_mode::Seek, SoccerBall::Pos());
    owner->m_dMyControlePlayerData.currentStopBallState = Stop::RunToBall;
}

// Stops the ball dead without a clip. Callers first put the ball's own ground position into
// ballReachPos, so it keeps its x and z and only its height changes, to 0.1 m.
void TrapTheBall(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Body(owner).SetRotationToBall();
    d.commonTimeRegulator.ResetPeriodTime(0.0f);
    d.ball->SetVelocity(Vector3::zero());
    d.ball->SetPosition({d.ballReachPos.x, kTrapHeight, d.ballReachPos.z});
    d.currentReceiveState = Receive::FinishReceive;
}

// Picks the clip from the predicted height and sets the wait for it. No prediction leads to a run
// at the ball, and a height above the chest limit to a new run; neither reaches the wait.
void StopInit(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    body.SetRotationToBall();
    if (!PredictMeeting(owner)) {
        SeekTheBall(owner);
        return;
    }
    const Kind kind = KindForHeight(d.ballReachPos.y);
    if (kind == Kind::Null) {
        RunOnUnderIt(owner);
        return;
    }
    if (kind == Kind::LowStopBall) {
        // The offset is turned after he faces the ball, since the contact point moves with his
        // facing. The second prediction then replaces the time taken for his body by the time for
        // that point.
        d.ballTempPos = Support::TurnedOffset(owner, AnimationPara::StopBallLowBallOffset);
        PredictCrossing(d, d.ballTempPos.z);
    } else {
        PredictMeeting(owner);
    }
    WaitForTheTouch(owner, kind);
}

void StopRunToBall(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    // Renewed at this step because the ball moves while he runs.
    d.ballReachPos = BallOnGround();
    body.SetCurrentRunMode(run_mode::Seek, d.ballReachPos);
    if (GroundDistanceSqr(d.ballReachPos, body) >= ParamLoader::PlayerStopBallLowDisSqr) return;
    if (d.useWitchAnimation != Kind::LowStopBall) {
        // FinishReceive leaves the ball where it lies for the low kind, but moves it to the clip's
        // offset for the others. As no clip is played here, the kind must become low before the
        // trap.
        d.useWitchAnimation = Kind::LowStopBall;
        d.currentStopBallState = Stop::Wait;
        body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        TrapTheBall(owner);
    } else {
        // With the low kind already chosen the ball is not halted here; FinishReceive takes it
        // over as it is.
        d.currentReceiveState = Receive::FinishReceive;
    }
}

void StopWait(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    // A slow low ball needs no clip, so this is tested before the standing, the new prediction and
    // the clip start.
    if (d.useWitchAnimation == Kind::LowStopBall && SoccerBall::Pos().y < kLowBallHeight &&
        d.ball->GetVelocity().SqrMagnitude() <= kTrappedLowSpeedSqr) {
        d.currentReceiveState = Receive::FinishReceive;
        return;
    }
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    d.ballReachPos = BallOnGround();
    // A ball that is both near and low is trapped whatever clip was planned. The height test
    // matters because the distance ignores height: a ball passing over his head would otherwise
    // count as near.
    if (GroundDistanceSqr(d.ballReachPos, body) < ParamLoader::PlayerStopBallLowDisSqr &&
        SoccerBall::Pos().y < ParamLoader::PlayerStopBallLowHighest) {
        d.useWitchAnimation = Kind::LowStopBall;
        TrapTheBall(owner);
        return;
    }
    // Deflections and bounces can make the first prediction stale, so it is made again every 2 s
    // of waiting, this time for the contact point of the clip now chosen.
    if (d.commonUpdateTimeRegulator.IsTimeEnd()) {
        d.commonUpdateTimeRegulator.ResetPeriodTime(kReplanTime);
        if (const StopBallClip* clip = StopBallClipOf(d.useWitchAnimation)) {
            d.ballTempPos = Support::TurnedOffset(owner, clip->ballOffset);
            PredictCrossing(d, d.ballTempPos.z);
            // More than 2 m away (4 squared) he cannot take the ball where he stands, so the
            // reception starts again from Init.
            if (GroundDistanceSqr(d.ballReachPos, body) > kMeetingPointMovedSqr) {
                d.currentReceiveState = Receive::Init;
                return;
            }
            if (d.CanReachPlayer) {
                // The new height may call for another clip, and WaitForTheTouch then sets the
                // timer anew from the new arrival time.
                const Kind kind = KindForHeight(d.ballReachPos.y);
                if (kind == Kind::Null) {
                    RunOnUnderIt(owner);
                    return;
                }
                WaitForTheTouch(owner, kind);
            } else {
                SeekTheBall(owner);
            }
        }
    }
    // The wait is over: the clip starts now and the same timer is reused for the time up to its
    // contact.
    if (d.commonTimeRegulator.IsTimeEnd()) {
        if (const StopBallClip* clip = StopBallClipOf(d.useWitchAnimation)) {
            body.animationCtrl->PlayAnimation(clip->clip);
            d.commonTimeRegulator.ResetPeriodTime(clip->reachTime);
        }
        d.currentStopBallState = Stop::PlayReachAni;
    }
}

void StopPlayReachAni(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    d.ballReachPos = BallOnGround();
    const float distanceSqr = GroundDistanceSqr(d.ballReachPos, body);
    // Contact may come before the clip's planned moment; a zero period ends the wait early.
    if (distanceSqr < kTouchedSqr || (d.useWitchAnimation == Kind::LowStopBall && distanceSqr <= kLowTouchedSqr))
        d.commonTimeRegulator.ResetPeriodTime(0.0f);
    if (!d.commonTimeRegulator.IsTimeEnd()) return;
    // More than 4 m off at the moment of contact, the ball was missed, and the stop is planned
    // afresh.
    if (distanceSqr > kDriftedAwaySqr) {
        d.currentStopBallState = Stop::Init;
        return;
    }
    // Read before the ball is stopped below, as both the sound and the damping need the incoming
    // speed. At 1 m/s or less the touch is silent.
    const Vector3 velocity = d.ball->GetVelocity();
    if (velocity.SqrMagnitude() > 1.0f) {
        if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Ball_Touch);
    }
    // The low stop removes the ground speed and turns a third of the vertical speed downward,
    // whichever way it went: 3 m/s up becomes 1 m/s down, and 6 m/s down becomes 2.
    if (d.useWitchAnimation == Kind::LowStopBall) {
        // Damped to the ground.
        d.ball->SetVelocity({0.0f, -std::abs(velocity.y / 3.0f), 0.0f});
        // No wait after a low contact; the other kinds hold the ball for the rest of their clip.
        d.commonTimeRegulator.ResetPeriodTime(0.0f);
    } else if (const StopBallClip* clip = StopBallClipOf(d.useWitchAnimation)) {
        d.ball->SetVelocity(Vector3::zero());
        // The ball stays held through the rest of the clip. FinishReceive lets it go, or Exit if
        // the state is left before that.
        body.HoldTheBall(*d.ball, true);
        d.commonTimeRegulator.ResetPeriodTime(clip->afterTime);
    }
    d.currentStopBallState = Stop::PlayAfterAni;
}

// Runs one inner step per Execute. A step leaves this machine by changing currentReceiveState, not
// the inner state.
void StopTheBall(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentStopBallState) {
        case Stop::Init:
            StopInit(owner);
            break;
        case Stop::RunToBall:
            StopRunToBall(owner);
            break;
        case Stop::Wait:
            StopWait(owner);
            break;
        case Stop::PlayReachAni:
            StopPlayReachAni(owner);
            break;
        case Stop::PlayAfterAni:
            if (d.commonTimeRegulator.IsTimeEnd()) d.currentReceiveState = Receive::FinishReceive;
            break;
        case Stop::PlayReachAniEnd:
            break;
    }
}

// The ball at his feet, control on the ball; an offside receiver is reported now.
void FinishReceive(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    if (d.useWitchAnimation == Kind::LowStopBall) {
        d.ballReachPos = d.ball->GetPosition();
    } else if (const StopBallClip* clip = StopBallClipOf(d.useWitchAnimation)) {
        // A clip without its own final offset uses the contact offset, turned to his present
        // facing.
        d.ballReachPos = Support::TurnedOffset(owner, clip->afterBallOffset.value_or(clip->ballOffset));
    }
    // The hold is released before the ball is placed and before the dribbling state takes over.
    body.HoldTheBall(*d.ball, false);
    d.ball->SetPosition(d.ballReachPos);
    owner->GetFSM()->ChangeState(RunWithBall::GetInstance());
    const SoccerPitch* pitch = owner->Pitch();
    if (pitch != nullptr && pitch->m_dSoccerPitchData.m_dFoulParameter.hasOffside && pitch->m_dSoccerPitchData.pitchEntity != nullptr)
        MessageDispatcher::GetInstance()->DispatchMsg(0, pitch->m_dSoccerPitchData.pitchEntity->ID(), MessageType::Msg_HasOffside);
}

}  // namespace

// The replan timer starts here, not when the waiting begins, so the first new prediction can come
// early in StopWait.
void RunToReceiveBall::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    d.currentReceiveState = Receive::Init;
    d.currentStopBallState = Stop::Init;
    d.commonUpdateTimeRegulator.ResetPeriodTime(kReplanTime);
    MyPlayerBase* entity = Support::EntityOf(owner);
    SoccerTeam* team = entity->Team();
    team->SetControllingPlayer(entity);
    team->SetSupportingPlayer(team->GetBestSupportingAttacker());
}

void RunToReceiveBall::Exit(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = Body(owner);
    // Reached with the ball still held when the reception is broken off during a high or chest
    // clip. After a normal finish it is already released and nothing happens.
    if (body.HoldsTheBall() && d.ball != nullptr) body.HoldTheBall(*d.ball, false);
}

// Side control is tested before anything else, so a lost ball ends the reception even during a
// stopping clip. The changes of currentReceiveState below take effect at the next call.
void RunToReceiveBall::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    MyPlayerBase& entity = Entity(owner);
    if (!entity.Team()->InControl()) {
        owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        return;
    }
    Player& body = Body(owner);
    const bool canStop = entity.CanReceiverStopBall(&entity, d.ball);
    switch (d.currentReceiveState) {
        // The order is the priority: stop the ball if he can, else chase it if he should, else
        // plan a run.
        case Receive::Init:
            if (canStop) StartStopping(d);
            else if (entity.ShouldChaseBall(d.ball, body.Pos())) d.currentReceiveState = Receive::ChaseBall;
            else PlanARun(owner);
            break;
        case Receive::RunTodestination:
            if (canStop) {
                StartStopping(d);
            } else if (entity.ShouldChaseBall(d.ball, body.Pos())) {
                d.currentReceiveState = Receive::ChaseBall;
            } else if (body.IfArriveDestination()) {
                d.currentReceiveState = Receive::Wait;
                body.SetRotationToBall();
            }
            break;
        // A chase has no way back to a planned run; it lasts until he can stop the ball or his
        // side loses it.
        case Receive::ChaseBall:
            if (canStop) StartStopping(d);
            else body.SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
            break;
        case Receive::Wait:
            if (canStop) {
                StartStopping(d);
            } else if (entity.ShouldChaseBall(d.ball, body.Pos())) {
                // Standing at the destination, a predicted meeting is enough to begin stopping,
                // even though canStop is still false. Without one he plans another run.
                d.currentReceiveState = Receive::ChaseBall;
            } else if (PredictMeeting(owner)) {
                StartStopping(d);
            } else {
                RunOnUnderIt(owner);
            }
            break;
        case Receive::StopBall:
            StopTheBall(owner);
            break;
        case Receive::FinishReceive:
            FinishReceive(owner);
            break;
    }
}

}  // namespace MyControlPlayerStates
