/*
 * Walks or runs the keeper to his stand point with a small phase machine. Each Execute first
 * refreshes toTarget and distanceSqr in his record, and the helpers read those, so they must not
 * be called before that refresh. Idle picks a way of going and plays its clip once; the moving
 * phases then set only facing and velocity until arrival returns the phase to Idle. Enter has to
 * come first, since it sets the velocity run mode and the runSpeed used later.
 */
#include "game/behaviours/goalkeeper/CommonGoalKeeperMoveControl.h"

#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/match/framework/VectorCal.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace {

using engine::Vector3;
using Move = GK_CurrentMoveState;
using S = CommonGoalKeeperMoveControl;

// Run is left out on purpose: a running keeper keeps running until he arrives, even when he comes
// nearer than 2.5 m, and his run clip is not restarted.
bool Stepping(Move move) {
    return move == Move::MoveLeft || move == Move::MoveRight || move == Move::MoveForward || move == Move::MoveBack;
}

// Sets only the phase and the clip; the velocity comes from the Run case, in the same Execute when
// he was stepping, in the next one when he was idle.
void StartRunning(MyPlayerBase& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    d.GK_CurrentState = Move::Run;
    if (AnimationController* clips = keeper.Body()->animationCtrl) clips->PlayRun(d.runSpeed);
}

// The step toward the point from standing, by its signed turn from his facing.
void ChooseAStep(MyPlayerBase& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    const float a = VectorCal::GetAngleBetweenVec3(keeper.Body()->Heading(), d.toTarget);
    // For example a turn of -90 degrees plays the left step, 90 the right one and 150 the back
    // step; exactly 60 is still forward and exactly 120 still right.
    if (a >= -S::forwardStepAngle && a <= S::forwardStepAngle) {
        d.GK_CurrentState = Move::MoveForward;
        GoalKeeperBody::Play(keeper, animation_type::GK_MoveForward);
    } else if (a >= -S::sideStepAngle && a < -S::forwardStepAngle) {
        d.GK_CurrentState = Move::MoveLeft;
        GoalKeeperBody::Play(keeper, animation_type::GK_MoveLeft);
    } else if (a > S::forwardStepAngle && a <= S::sideStepAngle) {
        d.GK_CurrentState = Move::MoveRight;
        GoalKeeperBody::Play(keeper, animation_type::GK_MoveRight);
    } else {
        d.GK_CurrentState = Move::MoveBack;
        GoalKeeperBody::Play(keeper, animation_type::GK_MoveBack);
    }
}

// toTarget is flat, so he gets no vertical speed, and callers come here only beyond the arrival
// distance, so it has a length to normalise.
void MoveAt(MyPlayerBase& keeper, float speed) {
    keeper.Body()->SetVelocity(keeper.m_dMyPlayerBaseData.toTarget.Normalized() * speed);
}

}  // namespace

void CommonGoalKeeperMoveControl::Enter(MyPlayerBase* player) {
    Player& body = *player->Body();
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    body.SetCurrentRunMode(run_mode::AppointVel, body.Pos());
    body.SetVelocity(Vector3::zero());
    GoalKeeperBody::Play(*player, player->BallInDangerousRegion() ? animation_type::GK_Idle : animation_type::Run_idle);
    d.GK_CurrentState = Move::Idle;
    d.runSpeed = player->Capacity().MaxSpeedRun;
}

void CommonGoalKeeperMoveControl::Execute(MyPlayerBase* player) {
    Player& body = *player->Body();
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.toTarget = (d.m_pStandPositionParameter.runDestination - body.Pos()).Flat();
    d.distanceSqr = d.toTarget.SqrMagnitude();
    // Comes before the switch so that a stepping keeper whose point has moved away runs in this
    // very step.
    if (Stepping(d.GK_CurrentState) && d.distanceSqr >= sitMoveDisSqr) StartRunning(*player);
    switch (d.GK_CurrentState) {
        case Move::Idle:
            if (d.distanceSqr <= notMoveDisSqr) {
                body.SetVelocity(Vector3::zero());
                body.SetRotationToBall();
                GoalKeeperBody::Play(*player, animation_type::GK_Idle);
            } else if (d.distanceSqr > sitMoveDisSqr) {
                StartRunning(*player);
            } else {
                ChooseAStep(*player);
            }
            return;
        case Move::MoveForward:
        case Move::MoveLeft:
        case Move::MoveRight:
            // 0.1 m² is about 0.32 m. The velocity is not cleared here; the Idle case does that on
            // the next step if the point is still as near.
            if (d.distanceSqr <= arriveDisSqr) {
                d.GK_CurrentState = Move::Idle;
                return;
            }
            body.SetRotationToBall();
            MoveAt(*player, d.GK_CurrentState == Move::MoveForward ? forwardSpeed : leftRightSpeed);
            return;
        case Move::MoveBack:
            if (d.distanceSqr <= arriveDisSqr) {
                d.GK_CurrentState = Move::Idle;
                return;
            }
            MoveAt(*player, backSpeed);
            return;
        case Move::Run:
            if (d.distanceSqr <= arriveDisSqr) {
                d.GK_CurrentState = Move::Idle;
                return;
            }
            body.SetRotation(d.toTarget);
            MoveAt(*player, d.runSpeed);
            return;
    }
}
