// The user's footballer with the ball at his feet: the dribble, the turn clip, the stopping clip,
// and the short state after he is robbed.
#include <algorithm>
#include <cmath>

#include "game/control/states/ControlKickClip.h"
#include "game/control/states/ControlStateSupport.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/pitch/TutorialParameter.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace MyControlPlayerStates {

namespace {

using engine::Vector3;
namespace Support = ControlStateSupport;

// Seconds between two checks whether a nearer team-mate should take over.
constexpr float kHandOverCheckTime = 1.0f;
// The ball farther than this (squared metres) may go to a nearer team-mate.
constexpr float kBallRanAwaySqr = 100.0f;
// Squared speed: above about 0.32 m/s the ball counts as rolling.
constexpr float kRollingSqr = 0.1f;
constexpr float kHighBall = 0.5f;
constexpr float kLostTouchDistance = 1.0f;
// Limits in m/s for the plain touch when a turn is called off.
constexpr float kTurnBackOutSpeedMin = 3.0f;
constexpr float kTurnBackOutSpeedMax = 5.0f;
constexpr float kSideTurnBallSpeed = 3.5f;
constexpr float kBackTurnBallSpeed = 4.0f;
// A cap on speed in m/s, not on a distance: TurnStep compares it with moveSpeed.
constexpr float kLongestTurnStep = 2.0f;
// The least speed in m/s at which he goes down when robbed.
constexpr float kFallSpeed = 7.0f;
// Squared: below 0.2 m/s he counts as standing and does not fall.
constexpr float kStandingSpeedSqr = 0.04f;
constexpr float kWaitAfterRobbed = 0.5f;

// The time of one logic step; accelerations and turning speeds per second are multiplied by it.
float StepLength(const Player& body) { return body.Match().pitch.updateTime; }

float Speed(const MyPlayerBase& entity) { return entity.m_dMyPlayerBaseData.m_pPlayerCapacity.MaxSpeedRun; }

void PlayTouchSound() {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Ball_Touch);
}

// The buttons and the joystick's first touch, alike in the three states with the ball: A passes
// with the strength of its hold, B shoots.
bool OnTheBallMessage(MyControlPlayer* owner, const Telegram& msg, bool dribbling) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    // The pass bar sees the message first, and one it accepts goes no further.
    if (Support::PassBarMessage(owner, msg)) return true;
    switch (msg.msg) {
        // The stick takes over his running in all three states, but only the dribble counts it as
        // the tutorial's step.
        case MessageType::Msg_FirstTouchRock:
            body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
            if (dribbling)
                Support::TutorialAllows(owner, GameTutorialSubStates::StepFour_ShowingDragRock, &TutorialParameter::HasTouchRock);
            return true;
        case MessageType::Msg_ClickedA:
            // The tutorial may refuse the button. The message still counts as handled then, so
            // true is returned without a change of state.
            if (Support::TutorialAllows(owner, GameTutorialSubStates::StepFive_WaitingTouchPassButton, &TutorialParameter::HasTouchPassButton)) {
                owner->GetFSM()->ChangeState(ReadyToPass::GetInstance(owner, Support::PassStrength(msg)));
            }
            return true;
        case MessageType::Msg_ClickedB:
            if (Support::TutorialAllows(owner, GameTutorialSubStates::StepSix_WaitingTouchShootButton, &TutorialParameter::HasTouchShootButton))
                owner->GetFSM()->ChangeState(ReadyToShoot::GetInstance());
            return true;
        // False tells the caller that the message was not used here.
        default:
            return false;
    }
}

// Control goes to the team-mate nearest a ball that ran more than 10 m away, when he is nearer.
bool HandTheBallOn(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // Until the period ends nothing is measured, so the search for the nearest team-mate runs at
    // most once a second.
    if (!d.commonTimeRegulator.IsTimeEnd()) return false;
    const float ownSqr = Vector3::SqrDistance(SoccerBall::Pos(), d.controlPlayer->Pos());
    if (ownSqr > kBallRanAwaySqr) {
        SoccerTeam* team = Support::TeamOf(owner);
        // The closest player and his distance are worked out here first; the two getters below
        // read that result.
        team->CalculateClosestPlayerToBall();
        MyPlayerBase* nearest = team->GetPlayerCloestToBall();
        // Strictly nearer, so control stays put at equal distances, which also covers the case
        // that he is the closest himself.
        if (nearest != nullptr && team->ClosestDistToBallSq() < ownSqr) {
            // The record's controlled body changes here. The true returned makes Execute stop for
            // this step instead of dribbling on with the new man.
            owner->SetControlPlayer(nearest->Body(), RunWithBall::GetInstance());
            team->SetControllingPlayer(nearest);
            return true;
        }
    }
    d.commonTimeRegulator.ResetPeriodTime(kHandOverCheckTime);
    return false;
}

// Splits the stick's direction by its angle to his facing: small angles are steered with a touch,
// larger ones need the turn clip. In both cases nothing happens until the body allows the next
// kick.
void DribbleWithTheStick(MyControlPlayer* owner) {
    Player& body = *owner->ControlledPlayer();
    const RockMovePara& stick = body.Match().player.rockPara;
    // The difference is brought within 180 degrees either way. With the stick at 350 and his
    // facing at 10, the raw 340 becomes -20, a small correction and not almost a full turn.
    const float offFacing = MathCal::ChangeAngleIn180(stick.angle - body.Angle());
    if (std::fabs(offFacing) <= ParamLoader::dribbleLeftOrRightAngle) {
        if (!body.CanDribbleKickBall()) return;
        // The kick interval restarts with the touch, so the next steps do not kick again at once.
        body.resetKickRegulator();
        body.SetRotation(stick.angle);
        body.HitBall();
        return;
    }
    if (!body.CanDribbleTurnKickBall()) return;
    // Without this flag a sharp angle gives just a touch along his present facing; he is not
    // rotated toward the stick.
    if (stick.rockSentive) {
        owner->GetFSM()->ChangeState(DribbleToTurn::GetInstance());
        return;
    }
    body.resetKickRegulator();
    body.HitBall();
}

// With the stick released he brings the ball to rest, or goes after it when it has got away.
void DribbleWithoutTheStick(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    const float ballSpeedSqr = d.ball->GetVelocity().SqrMagnitude();
    if (body.CanStopBall()) {
        // Within stopping reach there are three cases: a rolling ball gets the stopping clip, a
        // slow one above 0.5 m is hit on, and a slow low one lets him stand.
        if (ballSpeedSqr > kRollingSqr) {
            owner->GetFSM()->ChangeState(DribbleStopBall::GetInstance());
        } else if (SoccerBall::Pos().y > kHighBall) {
            body.HitBall();
        } else {
            body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        }
        return;
    }
    // Out of stopping reach, a ball that still rolls or lies 1 m or more away must be fetched.
    // Both sides of the distance test are squared.
    if (ballSpeedSqr > kRollingSqr || Support::BallDistanceSqr(owner) >= kLostTouchDistance * kLostTouchDistance) {
        // Lost touch: after the ball at full speed.
        body.SetRotationToBall();
        // The heading is read after the rotation above, so the velocity points at the ball.
        const Vector3 velocity = body.Heading() * Speed(*body.m_player);
        Support::MoveAt(owner, velocity);
        if (body.animationCtrl != nullptr) body.animationCtrl->PlayRun(velocity.Magnitude());
    } else {
        body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    }
}

// One side of the dribble turn: its clip and timings.
struct TurnClip {
    // The times count along the clip: contact, start and end of the step, start and end of the
    // rotation. ballSpeed is what the ball gets at contact.
    TurnType type;
    animation_type clip;
    float sumTime, reachTime, moveBeginTime, moveEndTime, turnBeginTime, turnEndTime, nextTime;
    Vector3 ballOffset;
    float ballSpeed;
};

// Positive angles turn right, negative ones left. The three tables are built at the first call and
// then shared, so the returned reference stays valid.
const TurnClip& TurnClipFor(float turnAngle) {
    using A = AnimationPara;
    static const TurnClip left{TurnType::turnLeft, animation_type::Dribble_TurnLeft, A::DribbleTurnLeftSumTime,
                               A::DribbleTurnLeftReachTime, A::DribbleTurnLeftMoveBeginTime,
                               A::DribbleTurnLeftMoveEndTime, A::DribbleTurnLeftTurnBeginTime,
                               A::DribbleTurnLeftTurnEndTime, A::DribbleTurnLeftBeginNextAnimationTime,
                               A::DribbleTurnLeftBallOffset, kSideTurnBallSpeed};
    static const TurnClip right{TurnType::turnRight, animation_type::Dribble_TurnRight, A::DribbleTurnRightSumTime,
                                A::DribbleTurnRightReachTime, A::DribbleTurnRightMoveBeginTime,
                                A::DribbleTurnRightMoveEndTime, A::DribbleTurnRightTurnBeginTime,
                                A::DribbleTurnRightTurnEndTime, A::DribbleTurnRightBeginNextAnimationTime,
                                A::DribbleTurnRightBallOffset, kSideTurnBallSpeed};
    static const TurnClip back{TurnType::turnBack, animation_type::Dribble_TurnBack, A::DribbleTurnBackSumTime,
                               A::DribbleTurnBackReachTime, A::DribbleTurnBackMoveBeginTime,
                               A::DribbleTurnBackMoveEndTime, A::DribbleTurnBackTurnBeginTime,
                               A::DribbleTurnBackTurnEndTime, A::DribbleTurnBackBeginNextAnimationTime,
                               A::DribbleTurnBackBallOffset, kBackTurnBallSpeed};
    // Both limits belong to the side turns. Were they 45 and 135, then 45 and 90 would give right,
    // -90 left and 170 back. An angle below the lower limit would also end up as back, so callers
    // must rule it out first.
    if (turnAngle >= ParamLoader::dribbleLeftOrRightAngle && turnAngle <= ParamLoader::dribbleBackAngle) return right;
    if (turnAngle >= -ParamLoader::dribbleBackAngle && turnAngle <= -ParamLoader::dribbleLeftOrRightAngle) return left;
    return back;
}

// Finds the table again from the stored side by passing an angle that falls in its range. This
// works for the sides because TurnClipFor includes the limits themselves.
const TurnClip& TurnClipOf(TurnType type) {
    switch (type) {
        case TurnType::turnRight:
            return TurnClipFor(ParamLoader::dribbleLeftOrRightAngle);
        case TurnType::turnLeft:
            return TurnClipFor(-ParamLoader::dribbleLeftOrRightAngle);
        default:
            return TurnClipFor(180.0f);
    }
}

void StartTheTurnClip(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    const TurnClip& clip = TurnClipFor(d.turnAngle);
    d.turnType = clip.type;
    // A side turn is cut off once its rotation is done: a clip of 1.0 s whose rotation ends at 0.7
    // s lasts 0.7 s. The back turn plays its full length.
    const float sumTime = clip.type != TurnType::turnBack ? std::min(clip.sumTime, clip.turnEndTime) : clip.sumTime;
    // The values are matched to KickClip by position, so their order here must follow its fields.
    TimedKickClip::Start(ControlKickClip::RecordOf(owner),
                         KickClip{clip.clip, sumTime, clip.reachTime, clip.moveBeginTime, clip.moveEndTime, clip.turnBeginTime,
                                  clip.turnEndTime, clip.nextTime, clip.ballOffset});
    d.currentDribbleTurnState = DribbleTurnStates::PlayAnimation;
}

void TurnInit(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    // Measured from the facing he has now against the stick angle stored by Enter.
    d.turnAngle = MathCal::ChangeAngleIn180(d.desAngle - body.Angle());
    if (std::fabs(d.turnAngle) > ParamLoader::dribbleLeftOrRightAngle) {
        StartTheTurnClip(owner);
        return;
    }
    // The stick came back toward the facing: a plain touch.
    body.SetRotation(body.Match().player.rockPara.angle);
    // The heading already follows the stick here. The hit speed is kept between 3 and 5 m/s: 8
    // becomes 5, and 2 becomes 3.
    body.HitBall(body.Heading() * std::clamp(body.GetHitSpeed(), kTurnBackOutSpeedMin, kTurnBackOutSpeedMax));
    owner->GetFSM()->ChangeState(RunWithBall::GetInstance());
}

// Carries his body through the clip so that his foot is at the ball: wait, move at a steady speed,
// then slow to a halt. The rotation runs beside it in TurnInTheClip with its own state.
void TurnStep(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    switch (d.moveState) {
        case ThreeStates::BeginState: {
            if (!d.animationMoveBeginTimeReg.IsTimeEnd()) return;
            const float moveTime = d.animationMoveEndTime - d.animationMoveBeginTime;
            // He aims for where the ball will be when the step ends, not where it is now.
            d.ballTempPos = d.ball->GetBallFuturePosition(moveTime);
            // The way still missing between the clip's contact point and the ball. If the ball
            // will be 1.5 m ahead and the clip wants it 0.6 m ahead, he must cover 0.9 m; in 0.3 s
            // that is 3 m/s, which the cap reduces to 2.
            const Vector3 target = d.ballTempPos - Support::TurnedOffset(owner, d.ballOffset);
            // The height is left out, so a bouncing ball does not lift him.
            d.moveSpeed = Vector3{target.x, 0.0f, target.z} / moveTime;
            if (d.moveSpeed.Magnitude() > kLongestTurnStep) d.moveSpeed = d.moveSpeed.Normalized() * kLongestTurnStep;
            Support::MoveAt(owner, d.moveSpeed);
            d.moveState = ThreeStates::RunningState;
            break;
        }
        case ThreeStates::RunningState:
            if (d.animationMoveEndTimeReg.IsTimeEnd()) {
                const TurnClip& clip = TurnClipOf(d.turnType);
                // The slowing down lasts as long as the table's clip runs after contact.
                const float moveTime = clip.sumTime - clip.reachTime;
                // Chosen so that the speed reaches zero at the end of that time: 2 m/s over 0.5 s
                // gives -4 m/s per second.
                d.decelerate = d.moveSpeed * (-1.0f / moveTime);
                // The timer that ended the step is used again for the slowing down, so
                // DecelerateState waits on the new period.
                d.animationMoveEndTimeReg.ResetPeriodTime(moveTime);
                d.moveState = ThreeStates::DecelerateState;
            }
            break;
        case ThreeStates::DecelerateState:
            body.SetVelocity(body.GetVelocity() + d.decelerate * StepLength(body));
            if (d.animationMoveEndTimeReg.IsTimeEnd()) {
                // Adding in steps seldom ends exactly at zero; this removes the remainder so that
                // he does not drift.
                body.SetVelocity(Vector3::zero());
                d.moveState = ThreeStates::EndState;
            }
            break;
        case ThreeStates::EndState:
            break;
    }
}

// Spreads the turn evenly over the clip's rotation time and finishes on the exact angle.
void TurnInTheClip(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    switch (d.turnState) {
        case ThreeStates::BeginState:
            if (!d.animationTurnBeginTimeReg.IsTimeEnd()) return;
            // Stored before the turn angle may change sign below. Both describe the same final
            // facing: from 0, a turn of 170 ends at 170, and so does one of -190.
            d.endAngle = body.Angle() + d.turnAngle;
            // Every back turn turns the negative way.
            if (d.turnType == TurnType::turnBack && d.turnAngle > 0.0f) d.turnAngle -= 360.0f;
            // With -190 degrees in 0.5 s he turns at -380 degrees per second.
            d.turnSpeed = d.turnAngle / (d.animationTurnEndTime - d.animationTurnBeginTime);
            d.turnState = ThreeStates::RunningState;
            break;
        case ThreeStates::RunningState:
            body.SetRotation(body.Angle() + d.turnSpeed * StepLength(body));
            if (d.animationTurnEndTimeReg.IsTimeEnd()) {
                d.turnState = ThreeStates::EndState;
                // The steps can overshoot or fall short by part of one step, so the stored angle
                // is set at the end.
                body.SetRotation(d.endAngle);
            }
            break;
        default:
            break;
    }
}

void TurnPlayAnimation(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // Whichever timer ends first closes the clip, and it is tested before the contact and the
    // movement, so neither runs in the last step.
    if (d.animationSumTimeReg.IsTimeEnd() || d.animationFinshTimeRed.IsTimeEnd()) {
        d.currentDribbleTurnState = DribbleTurnStates::AfterTurn;
        return;
    }
    // hasKickBall lets the contact happen once, though its timer stays ended for the rest of the
    // clip.
    if (d.animationReachKickTimeReg.IsTimeEnd() && !d.hasKickBall) {
        d.hasKickBall = true;
        PlayTouchSound();
        // The ball leaves toward the stored stick angle while his body is still turning, at 3.5
        // m/s for a side turn and 4 m/s for a back turn.
        d.ball->SetVelocity(Player::RockHeading(d.desAngle) * TurnClipOf(d.turnType).ballSpeed);
    }
    // The step and the rotation follow their own timers, so both are advanced; a wait in one does
    // not hold up the other.
    TurnStep(owner);
    TurnInTheClip(owner);
}

// Decides once, on entering the robbed state, whether he falls over the tackler or just loses a
// moment.
void FallOrWait(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    const SoccerTeam* team = Support::TeamOf(owner);
    const MyPlayerBase* tackler = team != nullptr ? team->GetOpponents()->GetControllingPlayer() : nullptr;
    const Vector3 apart = body.Pos() - (tackler != nullptr ? tackler->Pos() : Vector3::zero());
    // He keeps his feet when the two are already apart or when he hardly moves; the fall is
    // skipped and the 0.5 s wait begins at once.
    if (apart.SqrMagnitude() > BeStealed::SeperateSqr || body.GetVelocity().SqrMagnitude() < kStandingSpeedSqr) {
        d.currentBeStealedState = BeStealState::AfterAnimaitionWaitingTime;
        d.commonTimeRegulator.ResetPeriodTime(kWaitAfterRobbed);
        return;
    }
    d.currentBeStealedState = BeStealState::PlayAnimationBeStealed;
    // A slow runner is raised to 7 m/s so that the slide matches the fall: 3 becomes 7, while 8
    // stays 8.
    const Vector3 velocity = body.Heading() * std::max(body.GetVelocity().Magnitude(), kFallSpeed);
    Support::MoveAt(owner, velocity);
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Steal_BeStealDropDown);
    // Brings that speed to zero just as the clip ends: 7 m/s over a clip of 1.4 s would be -5 m/s
    // per second. The timer below must therefore use the same length.
    d.decelerate = velocity * (-1.0f / AnimationPara::BeStealedFropDownSumTime);
    d.commonTimeRegulator.ResetPeriodTime(AnimationPara::BeStealedFropDownSumTime);
}

}  // namespace

// He has the ball under control, however it came to him: a pass his side awaits is received.
void RunWithBall::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    OpenPlayEvents::BallControlled(*body.m_player);
    body.SetRotationToBall();
    body.SetCurrentRunMode(run_mode::RockControl, Vector3::zero());
    // The states share commonTimeRegulator, so it is set anew here; HandTheBallOn would otherwise
    // read a period left by the state before.
    d.commonTimeRegulator.ResetPeriodTime(kHandOverCheckTime);
    // The regulator may not exist, so it is tested before its interval is restarted.
    if (body.m_dPlayerData.m_pShootRegulator) body.m_dPlayerData.m_pShootRegulator->ReSetTimeRegulator();
}

// A hand-over ends the step, because the body that the dribble would move is no longer the same.
void RunWithBall::Execute(MyControlPlayer* owner) {
    if (HandTheBallOn(owner)) return;
    if (owner->Match().player.rockPara.isRocking) {
        DribbleWithTheStick(owner);
    } else {
        DribbleWithoutTheStick(owner);
    }
}

void RunWithBall::Exit(MyControlPlayer* owner) {
    // The pass markers belong to the dribble and must not stay on the pitch after it; the front
    // may be absent.
    if (PlayingControlObject* markers = owner->m_dMyControlePlayerData.playingControl) markers->DisablePassShow();
}

bool RunWithBall::OnMessage(MyControlPlayer* owner, const Telegram& msg) { return OnTheBallMessage(owner, msg, true); }

void DribbleToTurn::Enter(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    // The direction is fixed on entry, so moving the stick during the clip does not bend the turn.
    // TurnInit reads the live stick just for the plain touch.
    d.desAngle = owner->Match().player.rockPara.angle;
    d.currentDribbleTurnState = DribbleTurnStates::InitState;
    // His run is stopped first; the clip's own movement is set later by TurnStep.
    Support::StandStill(owner);
}

void DribbleToTurn::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    switch (d.currentDribbleTurnState) {
        case DribbleTurnStates::InitState:
            TurnInit(owner);
            break;
        case DribbleTurnStates::PlayAnimation:
            TurnPlayAnimation(owner);
            break;
        // One step after the clip he leaves with half his slow running speed along the new
        // heading, so the dribble does not begin from a standstill.
        case DribbleTurnStates::AfterTurn: {
            Player& body = *d.controlPlayer;
            body.SetVelocity(body.Heading() * (body.m_player->m_dMyPlayerBaseData.m_pPlayerCapacity.SlowSpeedRun / 2.0f));
            owner->GetFSM()->ChangeState(RunWithBall::GetInstance());
            break;
        }
    }
}

// The false keeps a stick touch during the turn from counting for the tutorial.
bool DribbleToTurn::OnMessage(MyControlPlayer* owner, const Telegram& msg) { return OnTheBallMessage(owner, msg, false); }

void DribbleStopBall::Enter(MyControlPlayer* owner) {
    owner->m_dMyControlePlayerData.currentDribbleStopBallState = DribbleStopBallStates::InitState;
}

// Moves him so that the clip's foot position meets the rolling ball, stops both at contact, lets
// the clip run out and returns to the dribble.
void DribbleStopBall::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    switch (d.currentDribbleStopBallState) {
        case DribbleStopBallStates::InitState:
            d.animationReachTime = AnimationPara::DribbleStopBallReachTime;
            d.animationAfterTime = AnimationPara::DribbleStopBallOverTime;
            d.ballOffset = AnimationPara::DribbleStopBallBallOffset;
            body.SetRotationToBall();
            d.ballTempPos = d.ball->GetBallFuturePosition(d.animationReachTime);
            // The way from the contact point to the ball's future place, divided by the time to
            // contact: 0.6 m in 0.3 s gives 2 m/s. He must face the ball before this, as the
            // offset turns with him.
            Support::MoveAt(owner, (d.ballTempPos - Support::TurnedOffset(owner, d.ballOffset)) / d.animationReachTime);
            if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Dribble_StopBall);
            d.commonTimeRegulator.ResetPeriodTime(d.animationReachTime);
            d.currentDribbleStopBallState = DribbleStopBallStates::PlayReachAnimation;
            break;
        case DribbleStopBallStates::PlayReachAnimation:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            // Contact: body and ball stop in the same step, so the ball rests at his foot.
            body.SetVelocity(Vector3::zero());
            // The velocity given to MoveAt above was not flattened as in TurnStep, so his height
            // is set back to the ground.
            body.SetPositionYzero();
            d.ball->SetVelocity(Vector3::zero());
            d.commonTimeRegulator.ResetPeriodTime(d.animationAfterTime);
            d.currentDribbleStopBallState = DribbleStopBallStates::AfterReachAnimation;
            break;
        case DribbleStopBallStates::AfterReachAnimation:
            if (!d.commonTimeRegulator.IsTimeEnd()) return;
            d.currentDribbleStopBallState = DribbleStopBallStates::FinshDribbleTurn;
            // The standing clip follows at once, while the change of state waits for the next
            // Execute.
            if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Run_idleNoWait);
            break;
        case DribbleStopBallStates::FinshDribbleTurn:
            owner->GetFSM()->ChangeState(RunWithBall::GetInstance());
            break;
        case DribbleStopBallStates::Rotate:
            break;
    }
}

bool DribbleStopBall::OnMessage(MyControlPlayer* owner, const Telegram& msg) { return OnTheBallMessage(owner, msg, false); }

void BeStealed::Enter(MyControlPlayer* owner) {
    owner->m_dMyControlePlayerData.currentBeStealedState = BeStealState::InitState;
}

// Passes from the fall, or straight from the start, through a short wait to running without the
// ball.
void BeStealed::Execute(MyControlPlayer* owner) {
    MyControlePlayerData& d = owner->m_dMyControlePlayerData;
    Player& body = *d.controlPlayer;
    switch (d.currentBeStealedState) {
        case BeStealState::InitState:
            FallOrWait(owner);
            break;
        case BeStealState::PlayAnimationBeStealed:
        case BeStealState::NotPlayAnimationDecTime:
            // The slowing from FallOrWait is applied in steps, so he slides to a halt during the
            // clip.
            body.SetVelocity(body.GetVelocity() + d.decelerate * StepLength(body));
            if (d.commonTimeRegulator.IsTimeEnd()) {
                d.currentBeStealedState = BeStealState::AfterAnimaitionWaitingTime;
                d.commonTimeRegulator.ResetPeriodTime(kWaitAfterRobbed);
                // Idle ends what is left of the slide before the wait begins.
                body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
            }
            break;
        case BeStealState::AfterAnimaitionWaitingTime:
            // Both paths come through this wait, so he is out of play for at least 0.5 s whether
            // he fell or not.
            if (d.commonTimeRegulator.IsTimeEnd()) d.currentBeStealedState = BeStealState::FinshedBeStealedState;
            break;
        case BeStealState::FinshedBeStealedState:
            owner->GetFSM()->ChangeState(RunWithoutBall::GetInstance());
            break;
    }
}

}  // namespace MyControlPlayerStates
