#include "game/behaviours/common/TimedKickClip.h"

#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/ball/SoccerBall.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

void KickClipSteps::BeginMove(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.moveTime = d.animationMoveEndTime - d.animationMoveBeginTime;
    if (d.ball != nullptr) d.tempBallPos = d.ball->GetBallFuturePosition(d.moveTime);
    d.toTarget = d.tempBallPos - SharedStateRules::FootPoint(player, d.ballOffset);
    Player* body = player.Body();
    body->SetCurrentRunMode(run_mode::AppointVel, engine::Vector3::zero());
    d.moveSpeed = d.toTarget / d.moveTime;
    body->SetVelocity(d.moveSpeed);
}

void TimedKickClip::Start(MyPlayerBase& player, const KickClip& clip) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.aniType = clip.aniType;
    d.animationSumTime = clip.sumTime;
    d.animationReachKickTime = clip.reachKickTime;
    d.animationMoveBeginTime = clip.moveBeginTime;
    d.animationMoveEndTime = clip.moveEndTime;
    d.animationTurnBeginTime = clip.turnBeginTime;
    d.animationTurnEndTime = clip.turnEndTime;
    d.animationFinshTime = clip.finishTime;
    d.ballOffset = clip.ballOffset;
    d.animationSumTimeReg.ResetPeriodTime(d.animationSumTime);
    d.animationReachKickTimeReg.ResetPeriodTime(d.animationReachKickTime);
    d.animationMoveBeginTimeReg.ResetPeriodTime(d.animationMoveBeginTime);
    d.animationMoveEndTimeReg.ResetPeriodTime(d.animationMoveEndTime);
    d.animationTurnBeginTimeReg.ResetPeriodTime(d.animationTurnBeginTime);
    d.animationTurnEndTimeReg.ResetPeriodTime(d.animationTurnEndTime);
    d.animationFinshTimeRed.ResetPeriodTime(d.animationFinshTime);
    d.dribbleTurnMoveState = ThreeStates::BeginState;
    d.dribbleTurnTurnState = ThreeStates::BeginState;
    d.hasKickBall = false;
    if (AnimationController* animation = player.Body()->animationCtrl) animation->PlayAnimation(clip.aniType);
}

bool TimedKickClip::Step(MyPlayerBase& player, KickClipSteps& steps) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    if (d.animationSumTimeReg.IsTimeEnd() || d.animationFinshTimeRed.IsTimeEnd()) return false;
    if (d.animationReachKickTimeReg.IsTimeEnd() && !d.hasKickBall) {
        d.hasKickBall = true;
        steps.Kick(player);
    }
    if (d.animationMoveBeginTimeReg.IsTimeEnd()) StepMove(player, steps);
    if (d.animationTurnBeginTimeReg.IsTimeEnd()) StepTurn(player);
    return true;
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
            if (const std::optional<float> braking = steps.BrakingTime(player)) {
                d.moveTime = *braking;
                SharedStateRules::StartDeceleration(player, d.moveSpeed, d.moveTime);
                d.animationMoveEndTimeReg.ResetPeriodTime(d.moveTime);
                d.dribbleTurnMoveState = ThreeStates::DecelerateState;
            } else {
                player.Body()->SetVelocity(engine::Vector3::zero());
                d.dribbleTurnMoveState = ThreeStates::EndState;
            }
            return;
        case ThreeStates::DecelerateState:
            if (d.animationMoveEndTimeReg.IsTimeEnd()) {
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

void TimedKickClip::StepTurn(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player* body = player.Body();
    switch (d.dribbleTurnTurnState) {
        case ThreeStates::BeginState:
            d.endAngle = body->Angle() + d.turnAngle;
            d.turnSpeed = d.turnAngle / (d.animationTurnEndTime - d.animationTurnBeginTime);
            d.dribbleTurnTurnState = ThreeStates::RunningState;
            return;
        case ThreeStates::RunningState:
            body->SetRotation(body->Angle() + d.turnSpeed * SoccerPitchData::updateTime);
            if (d.animationTurnEndTimeReg.IsTimeEnd()) {
                body->SetRotation(d.endAngle);
                d.dribbleTurnTurnState = ThreeStates::EndState;
            }
            return;
        case ThreeStates::DecelerateState:
        case ThreeStates::EndState:
            return;
    }
}
