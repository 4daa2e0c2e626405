// The keeper with the ball: his run-out and long kick after a catch, and the restarts: his goal
// kick and his place at a corner.
#include <algorithm>

#include "game/behaviours/common/RestartSpots.h"
#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/behaviours/goalkeeper/GoalKeeperEvents.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Telegram.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace GoalKeeperStates {

namespace {

using engine::Vector3;
using Throw = ThrowBallStates;
using Serve = goalReserveState;

// He carries the ball at this height while he runs out, kept this far inside the lines.
constexpr float kCarryHeight = 1.5f;
constexpr float kCarryInside = 0.1f;
// A keeper already beyond the run-out line runs this much farther out.
constexpr float kFurtherOut = 0.2f;
// The goal kick: he takes it from among the last three members.
constexpr int kGoalKickReceivers = 3;
constexpr int kXZPlane = 2;

// One timer serves every phase of both states, so each phase that waits must have had it reset by
// the phase before.
FlexibleTimeController& Timer(GoalKeeper& keeper) { return keeper.m_dMyPlayerBaseData.timeRegulatorCommonStates; }

// Goes by message from the keeper's ID to the pitch entity's ID, so the pitch reacts through its
// own message handling.
void TellThePitchTheRestartIsTaken(GoalKeeper& keeper) {
    MessageDispatcher::GetInstance()->DispatchMsg(keeper.ID(), keeper.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
}

// The run-out point: on the line z +-45 in front of his goal, or a little farther out when he is
// beyond it already.
Vector3 RunOutPoint(const GoalKeeper& keeper) {
    const Vector3 at = keeper.Pos();
    constexpr float line = ParamLoader::GolaServeThrowBallZpos;
    // x is kept, so he runs straight along the pitch. Defending z > 0 with the line at 45, a
    // keeper at z 50 runs to 45, while one already at 44 runs to 43.8.
    if (keeper.DefendsRightHalf()) return {at.x, 0.0f, at.z < line ? at.z - kFurtherOut : line};
    return {at.x, 0.0f, at.z > -line ? at.z + kFurtherOut : -line};
}

// The receiver must be in the record before this is called, since the speed of the ball is worked
// out from him. The team gives up the keeper's control only after the ball has been hit.
void KickToTheReceiver(GoalKeeper& keeper) {
    keeper.Body()->HitBall(SoccerTeam::GetSpeedPassToReceiver(&keeper, keeper.m_dMyPlayerBaseData.receiver));
    keeper.Pitch()->ShouldSaveCurrentFrameData();
    keeper.Team()->SetGoalKeeperUnControlBall();
}

// The order matters: the match ball is let go first, then put at the clip's foot offset, then hit
// from there. The offset and the time of the follow-through were stored by the ReadyToThrowBall
// phase.
void KickAfterTheCatch(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    GoalKeeperBody::ReleaseTheBall(keeper);
    GoalKeeperBody::Ball(keeper).SetPosition(GoalKeeperBody::PointOf(keeper, d.ballOffset));
    KickToTheReceiver(keeper);
    GoalKeeperEvents::KeeperKick(keeper, GoalKeeperEvents::AfterCatch);
    Timer(keeper).ResetPeriodTime(d.AfterBallAniTime);
    d.currentThrowBallState = Throw::AfterThrowingAni;
}

// The kick is over: the receiver is named and the restart reported; the computer's receiver is
// told, the user's is handed to the user.
void HandOverToTheReceiver(GoalKeeper& keeper) {
    MyPlayerBase* receiver = keeper.m_dMyPlayerBaseData.receiver;
    keeper.Team()->SetReceiver(receiver);
    TellThePitchTheRestartIsTaken(keeper);
    // The two sides differ because a computer's footballer acts on a message, while the user's
    // control has to be moved onto the receiver's body, already in the state of running to the
    // ball.
    if (keeper.Team()->IsComputerDriven()) {
        SoccerTeam::SendToPlayer(receiver, MessageType::Msg_ReceiveBall, keeper.ID());
    } else if (MyControlPlayer* user = keeper.Pitch()->m_dSoccerPitchData.m_pControlledPlayer;
               user != nullptr && receiver != nullptr) {
        user->SetControlPlayer(receiver->Body(), MyControlPlayerStates::RunToReceiveBall::GetInstance());
    }
}

}  // namespace

// The receiver and the run-out point are fixed once here, from where everyone stands on entry; the
// later phases only read them.
void GK_HungBallRunAndThrowBall::Enter(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    d.isLongPass = keeper->GetGKIsLongPass(d.receiver);
    d.runToDestination = RunOutPoint(*keeper);
    // He faces away from his own goal, towards -z when he defends z > 0.
    keeper->Body()->SetRotation(Vector3{0.0f, 0.0f, keeper->DefendsRightHalf() ? -1.0f : 1.0f});
    Timer(*keeper).ResetPeriodTime(-1.0f);
    GoalKeeperBody::Play(*keeper, animation_type::GK_HungBallIdle);
    d.currentThrowBallState = Throw::ReactionTime;
}

// Handles one phase a step: reaction, run-out, readying, the swing up to the foot's reach, the
// follow-through and the hand-over. A phase that ends sets up the timer, clip or velocity the next
// one relies on, so the phases cannot be reordered on their own.
void GK_HungBallRunAndThrowBall::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    Player& body = *keeper->Body();
    // Written on each step whatever the phase, so his side stays recorded as the last to touch the
    // ball while he has it.
    keeper->Match().pitch.lastTouchTheSoccerTeam = keeper->Team()->Color();
    switch (d.currentThrowBallState) {
        case Throw::ReactionTime: {
            if (!Timer(*keeper).IsTimeEnd()) return;
            d.currentThrowBallState = Throw::RunToDestination;
            // Facing and velocity are set once for the whole run; the steps after this only carry
            // the ball and watch for the end.
            const Vector3 run = (d.runToDestination - body.Pos()).Flat();
            body.SetCurrentRunMode(run_mode::AppointVel, d.runToDestination);
            body.SetRotation(run);
            body.SetVelocity(run.Normalized() * RunOutSpeed);
            GoalKeeperBody::Play(*keeper, animation_type::GK_HungBallRunning);
            // Limits the run, so he goes on to kick even if he never reaches the point.
            Timer(*keeper).ResetPeriodTime(LongestRunOut);
            return;
        }
        case Throw::RunToDestination: {
            const Vector3 at = body.Pos();
            // The match ball follows him at chest height, held 0.1 m inside the lines, so its
            // position cannot cross a line even when he stands on one.
            GoalKeeperBody::Ball(*keeper).SetPosition(
                GoalKeeperBody::WithinThePitch({at.x, kCarryHeight, at.z}, kCarryInside));
            // Ends on arrival or on the timer, whichever is first; a click from the user also
            // works through the timer.
            if (!body.IfArriveDestination() && !Timer(*keeper).IsTimeEnd()) return;
            d.currentThrowBallState = Throw::ReadyToThrowBall;
            body.SetVelocity(Vector3::zero());
            GoalKeeperBody::Play(*keeper, animation_type::GK_HungBallIdle);
            // He turns to the receiver before the kick clip starts, because the ball's place at
            // the foot is later worked out from this yaw.
            if (d.receiver != nullptr) body.SetRotation(d.receiver->Pos() - body.Pos());
            return;
        }
        case Throw::ReadyToThrowBall:
            // The clip, its foot offset and its two times go into the record, as the swing and the
            // follow-through read them from there in later steps. The timer first runs only to the
            // moment the foot meets the ball.
            d.useWitchThrowBallAnimation = UseWitchThrowBallAnimation::ThrowBallKick;
            d.aniType = animation_type::GK_ThrowBallKick;
            d.ballOffset = AnimationPara::GK_ThrowBallKickOffset;
            d.ballReachTime = AnimationPara::GK_ThrowBallKickReachTime;
            d.AfterBallAniTime = AnimationPara::GK_ThrowBallKickAfterTime;
            GoalKeeperBody::Play(*keeper, d.aniType);
            Timer(*keeper).ResetPeriodTime(d.ballReachTime);
            d.currentThrowBallState = Throw::IsThrowingAni;
            return;
        case Throw::IsThrowingAni:
            if (Timer(*keeper).IsTimeEnd()) KickAfterTheCatch(*keeper);
            return;
        case Throw::AfterThrowingAni:
            if (Timer(*keeper).IsTimeEnd()) d.currentThrowBallState = Throw::FinishThrowingAni;
            return;
        case Throw::FinishThrowingAni:
            // No phase follows this one, so the hand-over is repeated on each Execute until he
            // leaves the state.
            HandOverToTheReceiver(*keeper);
            return;
    }
}

// Lets the user cut the run-out short: a zero period makes the time run out, so the next Execute
// stops him and readies the kick. Clicks in other phases, or for a computer's side, change
// nothing, and the return is false in each case.
bool GK_HungBallRunAndThrowBall::OnMessage(GoalKeeper* keeper, const Telegram& telegram) {
    const bool click = telegram.msg == MessageType::Msg_ClickedA || telegram.msg == MessageType::Msg_ClickedB;
    if (click && !keeper->Team()->IsComputerDriven() &&
        keeper->m_dMyPlayerBaseData.currentThrowBallState == Throw::RunToDestination) {
        Timer(*keeper).ResetPeriodTime(0.0f);
    }
    return false;
}

// Records the touch and the keeper's control for either side, but only a computer's side gets the
// run-up prepared here; Execute makes the same two checks.
void GameGoalReserve::Enter(GoalKeeper* keeper) {
    if (!keeper->GetIsServer()) return;
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    keeper->Match().pitch.lastTouchTheSoccerTeam = keeper->Team()->Color();
    keeper->Team()->SetGoalKeeperControlBall();
    // The user takes his own side's goal kick.
    if (!keeper->Team()->IsComputerDriven()) return;
    Player& body = *keeper->Body();
    const RestartSpots::Spots spots = RestartSpots::GoalKick(keeper->DefendsRightHalf(), keeper->Match());
    d.tempBallPos = spots.ball;
    d.standPos = spots.start;
    // The ball goes down first, then the keeper, then his turn to the ball, because the end of the
    // run-up below is worked out from that yaw.
    GoalKeeperBody::Ball(*keeper).SetPosition(d.tempBallPos);
    body.SetPosition(d.standPos);
    body.SetRotationToBall();
    // The place where he must stand for the clip's foot to be on the ball: the ball's spot less
    // the turned foot offset. At yaw 0 with an offset of 0.5 m ahead, he would stop 0.5 m short of
    // it.
    d.endPos = (d.tempBallPos - VectorCal::TurnVec3WithAngle(AnimationPara::GoalBallOffset, body.Angle(), kXZPlane)).Flat();
    d.currentServeState = Serve::beforeShoot;
    PitchPresentation::Camera(CameraState::follow_ball);
    PitchPresentation::Fade(1.0f);
}

// Runs the computer's goal kick one phase a step: start the wait, run up, kick, and report once
// the clip is over.
void GameGoalReserve::Execute(GoalKeeper* keeper) {
    if (!keeper->GetIsServer() || !keeper->Team()->IsComputerDriven()) return;
    MyPlayerBaseData& d = keeper->m_dMyPlayerBaseData;
    Player& body = *keeper->Body();
    switch (d.currentServeState) {
        case Serve::beforeShoot:
            // Started here and not in Enter, so the pause counts from the first step of the state.
            Timer(*keeper).ResetPeriodTime(WaitBeforeRunUp);
            d.currentServeState = Serve::wait;
            return;
        case Serve::wait:
            if (!Timer(*keeper).IsTimeEnd()) return;
            GoalKeeperBody::Play(*keeper, animation_type::GK_GoalBallServeKick);
            Timer(*keeper).ResetPeriodTime(AnimationPara::GoalBallReachTime);
            d.currentServeState = Serve::isRunning;
            // Distance over the clip's reach time, so he arrives just as the foot meets the ball:
            // 3 m with a reach time of 1.5 s would give 2 m/s.
            d.runVelocity = (d.endPos - d.standPos) / AnimationPara::GoalBallReachTime;
            body.SetCurrentRunMode(run_mode::AppointVel, d.endPos);
            body.SetVelocity(d.runVelocity);
            return;
        case Serve::isRunning:
            if (!Timer(*keeper).IsTimeEnd()) return;
            d.currentServeState = Serve::afterHit;
            // Drawn at the moment of the kick and before it, since the pass speed is worked out
            // for this receiver.
            d.receiver = keeper->DrawReceiverAmongTheLast(kGoalKickReceivers);
            KickToTheReceiver(*keeper);
            GoalKeeperEvents::KeeperKick(*keeper, GoalKeeperEvents::AfterGoalKick);
            SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_ReceiveBall, keeper->ID());
            keeper->Team()->SetControllingPlayer(d.receiver);
            // The rest of the clip plays out with him standing still, and the next phase waits for
            // it.
            Timer(*keeper).ResetPeriodTime(AnimationPara::GoalBallOverTime);
            body.SetVelocity(Vector3::zero());
            PitchPresentation::Sound(AudioType::Ball_Shoot);
            return;
        case Serve::afterHit:
            // The pitch hears that the restart is taken only now, after the clip, although the
            // ball left earlier. The receiver is told and given control a second time along with
            // it.
            if (!Timer(*keeper).IsTimeEnd()) return;
            GoalKeeperBody::Play(*keeper, animation_type::Run_idle);
            keeper->Team()->SetReceiver(d.receiver);
            TellThePitchTheRestartIsTaken(*keeper);
            SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_ReceiveBall, keeper->ID());
            keeper->Team()->SetControllingPlayer(d.receiver);
            return;
        case Serve::reachShootPos:
            return;
    }
}

// Puts him straight on his corner spot, facing away from his goal, with no run to it; the spots
// come from the table of the half he defends.
void GameCornerReserve::Enter(GoalKeeper* keeper) {
    const auto& spots = keeper->DefendsRightHalf() ? GameRegion::CornerServeRightRegionAttackPosition_1_start
                                                   : GameRegion::CornerServeLeftRegionAttackPosition_1_start;
    const int index = keeper->m_dMyPlayerBaseData.m_pStandPositionParameter.cornerStandIndex;
    // An index below zero or past the table's end falls back to the first spot, so -1 gives spot
    // 0; the sign is tested before the cast, which would turn -1 into a huge number.
    const size_t spot = index >= 0 && static_cast<size_t>(index) < spots.size() ? static_cast<size_t>(index) : 0;
    Player& body = *keeper->Body();
    body.SetPosition(spots[spot]);
    body.SetRotation(Vector3{0.0f, 0.0f, keeper->DefendsRightHalf() ? -1.0f : 1.0f});
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

}  // namespace GoalKeeperStates
