/*
 * Drives a kick clip by the clock: a table of times is loaded into the player's data, and at each
 * update the kick, the slide toward the ball and the turn are carried out as their times come.
 * Start must run first, as it restarts the timers together and resets the progress flags; after
 * that Step is called until it returns false. KickClipRecord gives the shared code access to the
 * player's own fields, so what one step writes the next one reads. The turn angle is not part of
 * the table and has to be in the player's data before the move begins.
 */
#include "game/behaviours/common/TimedKickClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace {

using A = AnimationPara;

// Marks a clip without a turn. YawAtTheReach tests for it, and StepTurn relies on a timer with
// this period not running out.
constexpr float kNoTurn = std::numeric_limits<float>::infinity();

// Running and standing shots share these times; only the clip and the turn window differ. The
// values go in by position, so their order must match the fields of KickClip.
KickClip ShotClip(animation_type clip, bool turns) {
    return {clip,
            A::IdleShootSumTime,
            A::IdleShootReachTime,
            A::IdleShootMoveBeginTime,
            A::IdleShootMoveEndTime,
            turns ? A::IdleShootTurnBeginTime : kNoTurn,
            turns ? A::IdleShootTurnEndTime : kNoTurn,
            A::IdleShootBeginNextAnimationTime,
            A::IdleShootBallOffset};
}

// The short pass turns toward the ball's way until the foot meets it.
constexpr KickClip kSlowPass{animation_type::Kick_passBall,
                             A::ZhongChangKaiQiuSumTime,
                             A::ZhongChangKaiQiuReachTime,
                             0.0f,
                             A::ZhongChangKaiQiuReachTime,
                             0.0f,
                             A::ZhongChangKaiQiuReachTime,
                             A::ZhongChangKaiQiuSumTime,
                             A::ZhongChangKaiQiuBallOffset};

}  // namespace

// Binds the record to the player's fields rather than copying them, which is why a const or
// temporary record can still be written through. The order must match the record's members: two
// neighbouring times swapped here would compile without complaint.
KickClipRecord KickClipRecord::Of(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    return {*player.Body(),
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
            d.dribbleTurnMoveState,
            d.dribbleTurnTurnState,
            d.hasKickBall,
            d.turnAngle,
            d.turnSpeed,
            d.endAngle,
            d.tempBallPos,
            d.moveSpeed};
}

// The back kick is tested first, so a slow pass to a point behind him still gets a turning shot
// clip. A slow pass to the front wins over running, and a speed of exactly runningSpeed counts as
// standing.
ShootType TimedKickClip::KindOf(float turnAngle, float speed, bool slowPass) {
    const bool running = speed > runningSpeed;
    if (SharedStateRules::IsBackKick(turnAngle)) return running ? ShootType::RunShootBack : ShootType::IdleShootBack;
    if (slowPass) return ShootType::PassFrontSlowSpeed;
    return running ? ShootType::RunShootFront : ShootType::IdleShootFront;
}

KickClip TimedKickClip::ClipOf(ShootType kind) {
    switch (kind) {
        case ShootType::RunShootFront: return ShotClip(animation_type::Shoot_Running, false);
        case ShootType::RunShootBack: return ShotClip(animation_type::Shoot_Running, true);
        case ShootType::IdleShootFront: return ShotClip(animation_type::Shoot_Idle, false);
        case ShootType::IdleShootBack: return ShotClip(animation_type::Shoot_Idle, true);
        case ShootType::PassFrontSlowSpeed: return kSlowPass;
    }
    // Reached only by a value outside the enumeration, which is then treated as the short pass.
    return kSlowPass;
}

// Makes a large turn go the other way round: if 270 degrees lies above the edge it becomes -90, so
// StepTurn makes a quarter turn instead of three quarters.
float TimedKickClip::ClipTurn(float turnAngle) { return turnAngle > SharedStateRules::turnAngleEdge ? turnAngle - 360.0f : turnAngle; }

float TimedKickClip::YawAtTheReach(const KickClipRecord& clip) {
    // Covers a clip without a turn and also an empty turn window, which would otherwise divide by
    // zero below.
    if (!std::isfinite(clip.turnBeginTime) || clip.turnEndTime <= clip.turnBeginTime) return clip.body.Angle();
    const float turned =
        std::clamp((clip.reachKickTime - clip.turnBeginTime) / (clip.turnEndTime - clip.turnBeginTime), 0.0f, 1.0f);
    return clip.body.Angle() + clip.turnAngle * turned;
}

// Chooses a constant velocity that brings the foot to the ball at the end of the move window: a
// gap of 0.6 m over 0.3 s gives 2 m/s. The window must be longer than zero because it is the
// divisor. Without a ball, the point already stored in tempBallPos is the target.
void TimedKickClip::MoveToTheBall(const KickClipRecord& clip) {
    const float moveTime = clip.moveEndTime - clip.moveBeginTime;
    if (clip.ball != nullptr) clip.tempBallPos = clip.ball->GetBallFuturePosition(moveTime);
    // The foot that meets the ball is where it will be once the clip has turned him: a back kick
    // taken with the foot of the facing before the turn would leave the ball behind him.
    const engine::Vector3 foot = clip.body.Pos() + VectorCal::TurnVec3WithAngle(clip.ballOffset, YawAtTheReach(clip), 2);
    // The run mode is switched with a zero vector, so the real velocity has to be set after it.
    clip.body.SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    clip.moveSpeed = (clip.tempBallPos - foot) / moveTime;
    clip.body.SetVelocity(clip.moveSpeed);
}

// MoveToTheBall writes moveSpeed into the player's data through the record, so it can be read back
// here. Multiplied by the move time it gives the whole way to the ball again.
void KickClipSteps::BeginMove(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.moveTime = d.animationMoveEndTime - d.animationMoveBeginTime;
    TimedKickClip::MoveToTheBall(KickClipRecord::Of(player));
    d.toTarget = d.moveSpeed * d.moveTime;
}

void TimedKickClip::Start(const KickClipRecord& clip, const KickClip& times) {
    clip.aniType = times.aniType;
    clip.sumTime = times.sumTime;
    clip.reachKickTime = times.reachKickTime;
    clip.moveBeginTime = times.moveBeginTime;
    clip.moveEndTime = times.moveEndTime;
    clip.turnBeginTime = times.turnBeginTime;
    clip.turnEndTime = times.turnEndTime;
    clip.finishTime = times.finishTime;
    clip.ballOffset = times.ballOffset;
    // The timers all start at this moment, so the times in the table are measured from the start
    // of the clip and not from one another.
    clip.sumTimer.ResetPeriodTime(clip.sumTime);
    clip.reachKickTimer.ResetPeriodTime(clip.reachKickTime);
    clip.moveBeginTimer.ResetPeriodTime(clip.moveBeginTime);
    clip.moveEndTimer.ResetPeriodTime(clip.moveEndTime);
    clip.turnBeginTimer.ResetPeriodTime(clip.turnBeginTime);
    clip.turnEndTimer.ResetPeriodTime(clip.turnEndTime);
    clip.finishTimer.ResetPeriodTime(clip.finishTime);
    // Left over from an earlier clip, an EndState would skip the move or the turn, and a set
    // hasKickBall would suppress the kick.
    clip.moveState = ThreeStates::BeginState;
    clip.turnState = ThreeStates::BeginState;
    clip.hasKickBall = false;
    if (AnimationController* animation = clip.body.animationCtrl) animation->PlayAnimation(times.aniType);
}

void TimedKickClip::Start(MyPlayerBase& player, const KickClip& clip) { Start(KickClipRecord::Of(player), clip); }

// Whichever time runs out first ends the clip, so a finish time below the full length lets the
// next animation begin early.
bool TimedKickClip::Ended(const KickClipRecord& clip) { return clip.sumTimer.IsTimeEnd() || clip.finishTimer.IsTimeEnd(); }

// Answers true once per Start and marks the kick as done while answering. A caller must therefore
// act on the result, as asking again gives false.
bool TimedKickClip::ReachesBall(const KickClipRecord& clip) {
    if (!clip.reachKickTimer.IsTimeEnd() || clip.hasKickBall) return false;
    clip.hasKickBall = true;
    return true;
}

bool TimedKickClip::MoveBegun(const KickClipRecord& clip) { return clip.moveBeginTimer.IsTimeEnd(); }

bool TimedKickClip::Step(MyPlayerBase& player, KickClipSteps& steps) {
    const KickClipRecord clip = KickClipRecord::Of(player);
    if (Ended(clip)) return false;
    // The kick comes before the move and the turn, so it sees the velocity and facing of the
    // previous update. In the short pass the reach and the end of the move fall together, and this
    // order lets the kick happen before StepMove stops him.
    if (ReachesBall(clip)) steps.Kick(player);
    if (MoveBegun(clip)) StepMove(player, steps);
    StepTurn(clip);
    return true;
}

// The move for callers that hold only a record: it stops dead at the end of the window, with no
// braking. The first call only sets the velocity, and the end is tested from the next call on.
void TimedKickClip::StepStoppingMove(const KickClipRecord& clip) {
    switch (clip.moveState) {
        case ThreeStates::BeginState:
            MoveToTheBall(clip);
            clip.moveState = ThreeStates::RunningState;
            return;
        case ThreeStates::RunningState:
            if (!clip.moveEndTimer.IsTimeEnd()) return;
            clip.body.SetVelocity(engine::Vector3::zero());
            clip.moveState = ThreeStates::EndState;
            return;
        case ThreeStates::DecelerateState:
        case ThreeStates::EndState:
            return;
    }
}

void TimedKickClip::StepMove(MyPlayerBase& player, KickClipSteps& steps) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    switch (d.dribbleTurnMoveState) {
        case ThreeStates::BeginState:
            steps.BeginMove(player);
            d.dribbleTurnMoveState = ThreeStates::RunningState;
            return;
        case ThreeStates::RunningState:
            if (!d.animationMoveEndTimeReg.IsTimeEnd()) return;
            // The steps decide how the move ends: a time makes him brake for that long, no value
            // stops him at once.
            if (const std::optional<float> braking = steps.BrakingTime(player)) {
                d.moveTime = *braking;
                SharedStateRules::StartDeceleration(player, d.moveSpeed, d.moveTime);
                // The timer of the move's end is used again for the braking, and moveTime now
                // holds the braking time instead of the length of the move.
                d.animationMoveEndTimeReg.ResetPeriodTime(d.moveTime);
                d.dribbleTurnMoveState = ThreeStates::DecelerateState;
            } else {
                player.Body()->SetVelocity(engine::Vector3::zero());
                d.dribbleTurnMoveState = ThreeStates::EndState;
            }
            return;
        case ThreeStates::DecelerateState:
            if (d.animationMoveEndTimeReg.IsTimeEnd()) {
                // Velocity is set to zero outright, because braking in steps need not land exactly
                // on it.
                player.Body()->SetVelocity(engine::Vector3::zero());
                d.dribbleTurnMoveState = ThreeStates::EndState;
            } else {
                SharedStateRules::Decelerate(player);
            }
            return;
        case ThreeStates::EndState:
            return;
    }
}

void TimedKickClip::StepTurn(const KickClipRecord& clip) {
    if (!clip.turnBeginTimer.IsTimeEnd()) return;
    switch (clip.turnState) {
        case ThreeStates::BeginState:
            // The goal is fixed from his facing at the moment the turn begins, so the steps that
            // follow do not shift it.
            clip.endAngle = clip.body.Angle() + clip.turnAngle;
            // A turn of -90 degrees in 0.3 s gives -300 degrees per second, or -6 in an update of
            // 0.02 s. The turn window must not be empty, since its length is the divisor.
            clip.turnSpeed = clip.turnAngle / (clip.turnEndTime - clip.turnBeginTime);
            clip.turnState = ThreeStates::RunningState;
            return;
        case ThreeStates::RunningState:
            clip.body.SetRotation(clip.body.Angle() + clip.turnSpeed * clip.body.Match().pitch.updateTime);
            if (clip.turnEndTimer.IsTimeEnd()) {
                // Steps need not add up to the full turn: at -12 degrees each they pass from -84
                // to -96, and this puts him at exactly -90.
                clip.body.SetRotation(clip.endAngle);
                clip.turnState = ThreeStates::EndState;
            }
            return;
        case ThreeStates::DecelerateState:
        case ThreeStates::EndState:
            return;
    }
}
