// The keeper's saves: choosing the technique, the save itself, the catch in front of him, the chase
// of a loose ball and the pick-up of a slow one.
#include <algorithm>
#include <cmath>

#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/behaviours/goalkeeper/GoalKeeperEvents.h"
#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/behaviours/goalkeeper/GoalKeeperTouch.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace GoalKeeperStates {

namespace {

using engine::Vector3;
using Phase = CatchBallCommonStates;
using PickPhase = GK_PushOrPickBallStates;
using Outcome = PushBallType;
using T = PickBallTypes;
using P = ParamLoader;

// The refresh of the prediction while he waits for the ball (s), and the margins of his waits.
constexpr float kRefreshTime = 0.3f;
// Each margin is taken off the time left before the clip must start, so he is ready slightly
// early. With the ball 1.0 s away and a clip that needs 0.4 s, this one leaves a run-up of 0.5 s.
constexpr float kStepInMargin = 0.1f;
constexpr float kWaitMargin = 0.04f;
// Smaller than kWaitMargin because it serves the last check before the dive, where a larger one
// would start the clip too soon.
constexpr float kDiveMargin = 0.02f;
// A far ball: more than 1 s and 25 m away.
constexpr float kFarBallTime = 1.0f;
// The square of 25 m, compared with a squared distance so that no root is needed.
constexpr float kFarBallDistanceSqr = 625.0f;
// The dive's meeting point stays this far inside the goal lines; a sure catch keeps the ball this
// far inside them. Within these margins of a goal line the wait ends.
constexpr float kDiveInsideTheLine = 0.5f;
constexpr float kSureCatchLineMargin = 1.0f;
constexpr float kLineMargin = 0.5f;
// A ball no faster than this (squared, flat) has stopped coming; it is picked up at height 0 below
// this squared speed.
constexpr float kStillBallSpeedSqr = 0.1f;
// An attacker this near the loose ball (squared) ends the chase.
constexpr float kAttackerAtTheBallSqr = 2.25f;

SoccerBall& BallOf(const GoalKeeper& keeper) { return GoalKeeperBody::Ball(keeper); }
MyPlayerBaseData& Record(GoalKeeper& keeper) { return keeper.m_dMyPlayerBaseData; }
FlexibleTimeController& Timer(GoalKeeper& keeper) { return keeper.m_dMyPlayerBaseData.timeRegulatorCommonStates; }

// Where and when the ball reaches the point, or his line at that z, into his record. A ball at
// rest on the line reaches it where it lies, now.
bool Predicted(GoalKeeper& keeper, bool reaches) {
    Record(keeper).CanReachPlayer = reaches;
    return reaches;
}
// Seeds the record with the ball as it is now. A prediction that leaves its outputs unwritten then
// yields the present position and a time of zero, not values left by an earlier prediction.
void StartFromTheBall(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    d.ballReachPos = BallOf(keeper).GetPosition();
    d.ballReachVel = BallOf(keeper).GetVelocity();
    d.ballReachTime = 0.0f;
}
// Overwrites ballReachPos, ballReachVel and ballReachTime as well as returning the answer, so
// callers that still need the former values must use them first.
bool PredictAt(GoalKeeper& keeper, const Vector3& point) {
    StartFromTheBall(keeper);
    MyPlayerBaseData& d = Record(keeper);
    return Predicted(keeper, BallOf(keeper).GetPositionAndVelocityDecideBallPosVel(point, d.ballReachPos,
                                                                                    d.ballReachVel, d.ballReachTime));
}
// The line is passed by value on purpose: WaitForTheBall passes ballReachPos.z, which
// StartFromTheBall overwrites at once. A reference would turn the wanted line into the ball's own
// z. Unlike PredictAt, this leaves CanReachPlayer as it was.
bool PredictAtLine(GoalKeeper& keeper, float z) {
    StartFromTheBall(keeper);
    MyPlayerBaseData& d = Record(keeper);
    return BallOf(keeper).GetPositionAndVelocityAppointZPos(z, d.ballReachPos, d.ballReachVel, d.ballReachTime);
}

// The next state may reuse the same record, so callers in this file do no further work on it after
// a change.
void Change(GoalKeeper& keeper, State<GoalKeeper>* state) { keeper.GetFSM()->ChangeState(state); }
void BackToPositioning(GoalKeeper& keeper) { Change(keeper, DueToTeamStateDecideState::GetInstance()); }

float TopRunningSpeed(const GoalKeeper& keeper) {
    const auto& steering = keeper.Body()->m_dPlayerData.steering;
    // Without a steering object the top speed comes from his capacity values.
    return steering ? steering->m_dMySteeringBehaviorsData.m_dMaxSpeedRunWithoutBall : keeper.Capacity().MaxSpeedRun;
}

// A far ball he can run to in time is met facing it instead of with a dive.
void PreferFacingForAFarBall(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    const float distanceSqr = Vector3::SqrDistance(SoccerBall::Pos().Flat(), keeper.Pos().Flat());
    // Both limits must be passed. The time was predicted by the caller, so PredictAt has to run
    // before this method.
    if (d.ballReachTime <= kFarBallTime || distanceSqr <= kFarBallDistanceSqr) return;
    const T facing = GoalKeeperSaveTechniques::Facing(d.ballReachPos.y, d.ballReachVel);
    const float run = Vector3::Distance(keeper.Pos().Flat(), d.ballReachPos.Flat());
    const float speed = TopRunningSpeed(keeper);
    // The run must end before the facing clip has to start. For a ball 1.5 s away, a run of 5 m at
    // 5 m/s takes 1.0 s; with a clip of 0.4 s there are 1.1 s to spare, so he faces it. The speed
    // test also keeps the division from a zero divisor.
    if (speed > 0.0f && run / speed < d.ballReachTime - GoalKeeperSaveTechniques::Of(facing).reachTime) {
        d.pickBallType = facing;
    }
}

void StandFacingTheBall(GoalKeeper& keeper) {
    Player& body = *keeper.Body();
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    GoalKeeperBody::Play(keeper, animation_type::GK_Idle);
    // This is the heading stored in InitState, against the ball's way at that moment, not the
    // direction to where the ball is now.
    body.SetRotation(Record(keeper).ReceiveHeading);
}

// Waits for the ball from where he stands: the time left before the clip must start.
bool WaitForTheBall(GoalKeeper& keeper, float margin) {
    MyPlayerBaseData& d = Record(keeper);
    // Predicts again for the line already in the record. False means that the state has already
    // been changed, so the caller must return at once.
    if (!PredictAtLine(keeper, d.ballReachPos.z)) {
        BackToPositioning(keeper);
        return false;
    }
    // Zero or less means that the clip is due. With the ball 0.8 s away, a clip of 0.5 s and a
    // margin of 0.04 s, 0.26 s remain.
    d.waitTime = d.ballReachTime - d.ReachBallAniTime - margin;
    return true;
}

// Where the run-up ends: the meeting point in his area, at most BestReceiveXZDis short of it.
void ChooseTheStepIn(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    // The answer is ignored here; the call refreshes ballReachTime for the meeting point, from
    // which InitState then works out the wait.
    PredictAt(keeper, d.runToDestination);
    // A meeting point outside his area is given up, and he waits where he stands.
    if (!keeper.BallInBigExclusionArea(d.runToDestination)) d.runToDestination = keeper.Pos();
    d.runToDestination.y = 0.0f;
    const Vector3 toPoint = (d.runToDestination - keeper.Pos()).Flat();
    const float distance = toPoint.Magnitude();
    if (distance > d.BestReceiveXZDis) {
        // The clip's own reach covers the rest of the way. With the point 3 m off and a best
        // distance of 1 m, he runs 2 m.
        d.runToDestination = keeper.Pos().Flat() + toPoint.Normalized() * (distance - d.BestReceiveXZDis);
    }
}

void Dive(GoalKeeper& keeper) {
    // Order matters here: the dive's offset is worked out and stored in runOffset first, because
    // the PredictAt that follows replaces ballReachPos.
    MyPlayerBaseData& d = Record(keeper);
    Player& body = *keeper.Body();
    constexpr float lineZ = GameRegion::pitchRightTop.z - kDiveInsideTheLine;
    // Aims at where the ball will be when the clip reaches its touch, not at where it is when the
    // clip starts.
    d.ballReachPos = BallOf(keeper).GetBallFuturePosition(d.ReachBallAniTime);
    d.ballReachPos.z = std::clamp(d.ballReachPos.z, -lineZ, lineZ);
    const Vector3 hand = GoalKeeperBody::PointOf(keeper, d.AniOffset);
    // Measured from the hand's place in the clip, not from his feet, since it is the hand that has
    // to meet the ball.
    Vector3 offset = (d.ballReachPos - hand).Flat();
    // The offset is still flat at this point, so the cap limits the reach across alone. Its height
    // is set afterwards and has limits of its own; setting it earlier would let a high ball
    // shorten the dive sideways.
    if (offset.Magnitude() > d.MaxXZoffset) offset = offset.Normalized() * d.MaxXZoffset;
    offset.y = std::clamp(d.ballReachPos.y - hand.y, d.MinYoffset, d.MaxYoffset);
    d.runOffset = offset;
    // A ball that will no longer come to him is chased, and the dive is dropped before any clip
    // has started.
    if (!PredictAt(keeper, keeper.Pos())) {
        Change(keeper, ChaseBall::GetInstance());
        return;
    }
    GoalKeeperBody::Play(keeper, d.aniType);
    body.SetCurrentRunMode(run_mode::AppointVel, body.Pos() + d.runOffset);
    // Spreads the offset over the clip's reach time, so the body covers it as the timer set below
    // runs out: 1.5 m in 0.5 s gives 3 m/s.
    body.SetVelocity(d.runOffset / d.ReachBallAniTime);
    Timer(keeper).ResetPeriodTime(d.ReachBallAniTime);
    d.catchBallCommonStatesCurrentState = Phase::playAnimaition;
}

// First phase of the save: checks that the ball still comes, picks the meeting point and starts
// the run-up. On both failures the state is changed and the phase is left as it was.
void InitState(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    Player& body = *keeper.Body();
    const SoccerBall& ball = BallOf(keeper);
    body.SetRotationToBall();
    d.ReceiveHeading = (-ball.GetVelocity()).Flat();
    if (!PredictAt(keeper, keeper.Pos())) {
        Change(keeper, ChaseBall::GetInstance());
        return;
    }
    // Fills runToDestination with the nearest point where the ball's height suits the chosen
    // technique, between MinHigh and MaxHigh.
    if (!keeper.GetGKClosestPositionToBall(ball.GetPosition(), ball.GetVelocity(), d.MinHigh, d.MaxHigh,
                                           d.runToDestination)) {
        // Choosing again helps only while the ball still comes; a ball that has stopped coming
        // cannot reach him.
        const bool stillComing = ball.GetVelocity().Flat().SqrMagnitude() > kStillBallSpeedSqr;
        // Entering the choosing state again lets it pick another technique for the ball as it now
        // moves. The cast gives both arms of the conditional one pointer type.
        Change(keeper, stillComing ? static_cast<State<GoalKeeper>*>(GK_CommonPushOrPickBall::GetInstance())
                                   : DueToTeamStateDecideState::GetInstance());
        return;
    }
    // Has to come before the wait is worked out, since it replaces ballReachTime with the time for
    // the meeting point.
    ChooseTheStepIn(keeper);
    body.SetCurrentRunMode(run_mode::Seek, d.runToDestination);
    d.waitTime = d.ballReachTime - d.ReachBallAniTime - kStepInMargin;
    Timer(keeper).ResetPeriodTime(d.waitTime);
    d.catchBallCommonStatesCurrentState = Phase::runToDestination;
}

// The run-up ends by arrival or by the timer. In both cases the ball is predicted afresh, since
// its way may have changed during the run.
void RunToTheMeetingPoint(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    const bool arrived = keeper.Body()->IfArriveDestination();
    if (!arrived && !Timer(keeper).IsTimeEnd()) return;
    if (arrived) StandFacingTheBall(keeper);
    if (!WaitForTheBall(keeper, kWaitMargin)) return;
    // The timer ended but the new prediction leaves time, so he keeps running under a new timer.
    // With no time left he stops short and goes on to the wait from where he is.
    if (!arrived && d.waitTime > 0.0f) {
        Timer(keeper).ResetPeriodTime(d.waitTime);
        return;
    }
    if (!arrived) StandFacingTheBall(keeper);
    Timer(keeper).ResetPeriodTime(d.waitTime);
    d.catchBallCommonStatesCurrentState = Phase::waitBallArrive;
}

void WaitForTheDive(GoalKeeper& keeper) {
    MyPlayerBaseData& d = Record(keeper);
    // Near the line the period is cut to zero to bring on the timed branch below. That branch
    // still predicts the ball again and dives if no wait is left.
    if (GoalKeeperTouch::NearAGoalLine(d.MustCanGetBall ? kSureCatchLineMargin : kLineMargin)) {
        Timer(keeper).ResetPeriodTime(0.0f);
    }
    if (Timer(keeper).IsTimeEnd()) {
        // Checks once more right before the dive. With a clip of 0.55 s, a ball 0.60 s away gives
        // another wait of 0.03 s, while one 0.56 s away gives -0.01 s and he dives.
        if (!WaitForTheBall(keeper, kDiveMargin)) return;
        if (d.waitTime > 0.0f) {
            Timer(keeper).ResetPeriodTime(d.waitTime);
            return;
        }
        Dive(keeper);
        return;
    }
    if (!d.updateTimeCommonState.IsTimeEnd()) return;
    // Between dive checks the prediction is renewed at intervals of kRefreshTime, so a ball that
    // slows down or speeds up moves the end of the wait with it.
    d.updateTimeCommonState.ReEnableRegulator();
    if (!WaitForTheBall(keeper, kWaitMargin)) return;
    Timer(keeper).ResetPeriodTime(d.waitTime);
}

// The side in play after a catch in front of him: the computer's controller goes back to its
// common state; on the user's side his footballer waits.
void TellTheSideInPlay(GoalKeeper& keeper) {
    const SoccerPitchData& match = keeper.Pitch()->m_dSoccerPitchData;
    // Any value other than red selects the blue team.
    const SoccerTeam* inPlay = match.m_pCurrentControlTeam == team_color::red ? match.m_pRedTeam : match.m_pBlueTeam;
    if (inPlay == nullptr) return;
    if (inPlay->IsComputerDriven()) {
        // Not the keeper himself, who is in the middle of his catch.
        const MyPlayerBase* controller = inPlay->GetControllingPlayer();
        if (controller != &keeper) SoccerTeam::SendToPlayer(controller, MessageType::Msg_ReturnCommonState, keeper.ID());
        return;
    }
    const Player* user = match.m_pControlledPlayer != nullptr ? match.m_pControlledPlayer->ControlledPlayer() : nullptr;
    // With no controlled footballer on the user's side, no message is sent.
    if (user != nullptr) SoccerTeam::SendToPlayer(user->m_player, MessageType::Msg_Wait, keeper.ID());
}

// A catch or pick-up ends with him holding the ball and running out with it, but in the shoot-out.
void HoldItAndRunOut(GoalKeeper& keeper) {
    // In the shoot-out the state is not changed here, so he stays in his finishing phase and later
    // steps come back to this return.
    if (GoalKeeperBody::InShootout(keeper)) return;
    // The pitch is told that he has the ball before the next state is entered, so that state
    // starts with the ball already his.
    keeper.Pitch()->GoalKeeperGetTheBall(keeper.Team()->Color(), &keeper);
    Change(keeper, GK_HungBallRunAndThrowBall::GetInstance());
}

void TakeIntoHisHands(GoalKeeper& keeper) {
    GoalKeeperBody::HoldTheBall(keeper);
    if (!GoalKeeperBody::InShootout(keeper)) keeper.Team()->SetGoalKeeperControlBall();
}

}  // namespace

// Chooses the save and passes it on. Each path ends in a change of state, so the work is done on
// entry and this state waits for nothing.
void GK_CommonPushOrPickBall::Enter(GoalKeeper* keeper) {
    MyPlayerBaseData& d = Record(*keeper);
    keeper->Body()->SetRotationToBall();
    if (!PredictAt(*keeper, keeper->Pos())) {
        // A loose ball in his area is chased; outside it, the team's state decides what he does.
        Change(*keeper, keeper->BallInBigExclusionArea() ? static_cast<State<GoalKeeper>*>(ChaseBall::GetInstance())
                                                         : DueToTeamStateDecideState::GetInstance());
        return;
    }
    const SoccerBall& ball = BallOf(*keeper);
    // These locals keep the prediction for the goal line apart from the record, whose ballReachPos
    // and ballReachVel are still needed to choose the technique below.
    Vector3 atLine = ball.GetPosition();
    Vector3 lineVelocity = ball.GetVelocity();
    float lineTime = 0.0f;
    if (ball.GetPositionAndVelocityAppointZPos(keeper->OwnGoalLineZ(), atLine, lineVelocity, lineTime) &&
        (std::fabs(atLine.x) > P::GK_CanUsingPickPushMaxX || atLine.y > P::GK_CanUsingPickPushMaxY)) {
        // The ball would cross his line too wide or too high to be worth a save, so he goes back
        // to defending. If no crossing is predicted, this test is passed over and he goes for the
        // ball.
        Change(*keeper, TeamDefending::GetInstance());
        return;
    }
    d.pickBallType =
        GoalKeeperSaveTechniques::Choose(d.ballReachPos, d.ballReachVel, keeper->Pos(), keeper->DefendsRightHalf());
    Change(*keeper, GK_PushAndPickBall::GetInstance());
}

void GK_PushAndPickBall::Enter(GoalKeeper* keeper) {
    MyPlayerBaseData& d = Record(*keeper);
    d.MustCanGetBall = false;
    d.catchBallCommonStatesCurrentState = Phase::initState;
    d.updateTimeCommonState.ResetPeriodTime(kRefreshTime);
    // The order of these three calls matters: the far-ball test needs a fresh reach time, and it
    // may replace pickBallType, so the technique's values are loaded last.
    PredictAt(*keeper, keeper->Pos());
    PreferFacingForAFarBall(*keeper);
    GoalKeeperSaveTechniques::Load(d, d.pickBallType);
}

// Runs one phase per call: the start, the run-up, the wait, then the dive. Dive sets
// playAnimaition, and from then on GoalKeeperTouch steps the save.
void GK_PushAndPickBall::Execute(GoalKeeper* keeper) {
    switch (Record(*keeper).catchBallCommonStatesCurrentState) {
        case Phase::initState:
            InitState(*keeper);
            return;
        case Phase::runToDestination:
            RunToTheMeetingPoint(*keeper);
            return;
        case Phase::waitBallArrive:
            WaitForTheDive(*keeper);
            return;
        case Phase::playAnimaition:
        case Phase::playRestAnimation:
        case Phase::finishCatchBall:
            GoalKeeperTouch::StepTheDive(*keeper, GoalKeeperTouch::Dive::Save);
            return;
        case Phase::reachTouchBall:
            return;
    }
}

// Decides on entry whether the catch is certain, from the distance and the ball's way at that
// moment. A catch that is not certain is settled by his capacity when the clip reaches the ball.
void GK_FacingCatchingBall::Enter(GoalKeeper* keeper) {
    MyPlayerBaseData& d = Record(*keeper);
    d.catchBallCommonStatesCurrentState = Phase::initState;
    d.hasCatchTheBall = false;
    const Vector3 ball = SoccerBall::Pos().Flat();
    const Vector3 toKeeper = keeper->Pos().Flat() - ball;
    d.distanceSqr = toKeeper.SqrMagnitude();
    // The vector runs from the ball to the keeper, so a positive product means that the ball comes
    // closer and zero covers a ball at rest. A ball moving at -5 along z toward a keeper 1 m away
    // on that side gives 5.
    const bool comingOrStill = Vector3::Dot(BallOf(*keeper).GetVelocity(), toKeeper) >= 0.0f;
    d.MustCanGetBall = d.distanceSqr <= P::GK_MustCanCatchBallSqr ||
                       (d.distanceSqr <= P::Gk_WillFacingCatchedBallSqr && comingOrStill);
}

void GK_FacingCatchingBall::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = Record(*keeper);
    Player& body = *keeper->Body();
    switch (d.catchBallCommonStatesCurrentState) {
        case Phase::initState: {
            body.SetRotationToBall();
            constexpr float t = AnimationPara::GK_FacingCatchingBallReachTime;
            const Vector3 hands = GoalKeeperBody::PointOf(*keeper, AnimationPara::GK_FacingCatchingBallOffset);
            body.SetCurrentRunMode(run_mode::AppointVel, SoccerBall::Pos());
            // Moves him so that his hands, not his feet, arrive where the ball is now when the
            // clip reaches its touch. The velocity has a vertical part too, which is why his
            // height is put back to zero after the catch.
            body.SetVelocity((SoccerBall::Pos() - hands) / t);
            Timer(*keeper).ResetPeriodTime(t);
            GoalKeeperBody::Play(*keeper, animation_type::GK_FacingCatchingBall);
            d.catchBallCommonStatesCurrentState = Phase::playAnimaition;
            return;
        }
        case Phase::playAnimaition: {
            if (!Timer(*keeper).IsTimeEnd()) return;
            // Read before the ball is held, so that the event carries its speed at the touch.
            const float speed = BallOf(*keeper).GetVelocity().Magnitude();
            // A certain catch skips the capacity test.
            d.hasCatchTheBall =
                d.MustCanGetBall || PlayerCapacitySteeringClass::GK_FacingCatchBall(keeper, SoccerBall::Pos());
            if (d.hasCatchTheBall) {
                GoalKeeperBody::HoldTheBall(*keeper);
                TellTheSideInPlay(*keeper);
            }
            GoalKeeperEvents::Save(*keeper, GoalKeeperEvents::FacingCatch,
                                   d.hasCatchTheBall ? Outcome::CatchedBall : Outcome::NotTouchBall, speed);
            // The phase moves on in the same step, so the catch is decided and logged once.
            d.catchBallCommonStatesCurrentState = Phase::reachTouchBall;
            return;
        }
        case Phase::reachTouchBall:
            // Ends the glide toward the ball; without this he would go on moving through the rest
            // of the clip.
            body.SetVelocity(Vector3::zero());
            if (d.hasCatchTheBall) TakeIntoHisHands(*keeper);
            body.SetPositionYzero();
            Timer(*keeper).ResetPeriodTime(AnimationPara::GK_FacingCatchingBallAfterTime);
            d.catchBallCommonStatesCurrentState = Phase::playRestAnimation;
            return;
        case Phase::playRestAnimation:
            if (Timer(*keeper).IsTimeEnd()) d.catchBallCommonStatesCurrentState = Phase::finishCatchBall;
            return;
        case Phase::finishCatchBall:
            if (d.hasCatchTheBall) {
                HoldItAndRunOut(*keeper);
            } else {
                // After a miss he goes back to positioning, where a new save or catch can be
                // chosen.
                BackToPositioning(*keeper);
            }
            return;
        // This state sets neither of these phases; it has no run-up and no wait.
        case Phase::runToDestination:
        case Phase::waitBallArrive:
            return;
    }
}

void ChaseBall::Enter(GoalKeeper* keeper) {
    keeper->m_dMyPlayerBaseData.ball = &BallOf(*keeper);
    // A ball already out of play is not worth a run, so he leaves before the pursuit starts.
    if (!keeper->Pitch()->PlayingArea()->Inside(SoccerBall::Pos())) {
        BackToPositioning(*keeper);
        return;
    }
    keeper->Body()->SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
}

void ChaseBall::Execute(GoalKeeper* keeper) {
    SoccerPitch& pitch = *keeper->Pitch();
    const Vector3 ball = SoccerBall::Pos();
    if (!pitch.PlayingArea()->Inside(ball)) {
        BackToPositioning(*keeper);
        return;
    }
    if (keeper->Body()->CanStopBall()) {
        // Inside his area he may use his hands and goes on to the low pick-up. Outside it he takes
        // control as a footballer would and gets ready to pass.
        if (keeper->BallInBigExclusionArea()) {
            Change(*keeper, GK_FacingPickUpLowBallStopBefore::GetInstance());
            return;
        }
        pitch.SetControlTeam(keeper->Team()->Color(), keeper);
        Change(*keeper, ReadyToPass::GetInstance());
        return;
    }
    const bool hisSideHasIt = pitch.m_dSoccerPitchData.m_pCurrentControlTeam == keeper->Team()->Color();
    // When his own side has the ball the threat is the opponent nearest to it; otherwise it is the
    // opponents' controller. With neither, the chase goes on.
    const MyPlayerBase* attacker =
        hisSideHasIt ? keeper->OpponentNearestTheBall() : keeper->Team()->GetOpponents()->GetControllingPlayer();
    if (attacker == nullptr) return;
    // When his side has the ball its height counts in the distance. For an attacker on the ground
    // 1.2 m away across and a ball 1 m up, 1.44 + 1 = 2.44 is over 2.25 and he keeps chasing; with
    // the flat position, 1.44 ends the chase.
    const Vector3 from = hisSideHasIt ? ball : ball.Flat();
    if (Vector3::SqrDistance(attacker->Pos(), from) < kAttackerAtTheBallSqr) BackToPositioning(*keeper);
}

void GK_FacingPickUpLowBallStopBefore::Enter(GoalKeeper* keeper) {
    Record(*keeper).currentPushOrPickBallState = PickPhase::InitState;
}

void GK_FacingPickUpLowBallStopBefore::Execute(GoalKeeper* keeper) {
    MyPlayerBaseData& d = Record(*keeper);
    Player& body = *keeper->Body();
    const Vector3 groundBall = SoccerBall::Pos().Flat();
    // Worked out on each step but used in the first two phases alone; once the clip has started,
    // the ball's distance no longer stops the pick-up.
    const bool withinTwoMetres =
        Vector3::SqrDistance(groundBall, keeper->Pos().Flat()) <= P::Gk_WillFacingCatchedBallSqr;
    switch (d.currentPushOrPickBallState) {
        case PickPhase::InitState:
            // The ball may have moved since the chase ended, so its place is tested again before
            // he runs on.
            if (!keeper->BallInBigExclusionArea(groundBall) || !withinTwoMetres) {
                BackToPositioning(*keeper);
                return;
            }
            body.SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
            d.currentPushOrPickBallState = PickPhase::RunTodestination;
            return;
        case PickPhase::RunTodestination: {
            if (!withinTwoMetres) {
                BackToPositioning(*keeper);
                return;
            }
            Vector3 ball = SoccerBall::Pos();
            // A ball that has all but stopped is measured as if on the ground, so that its height
            // cannot keep him from reaching the pick-up distance.
            if (BallOf(*keeper).GetVelocity().SqrMagnitude() <= kStillBallSpeedSqr) ball.y = 0.0f;
            if (Vector3::SqrDistance(ball, keeper->Pos()) > P::GK_FacingPickUpLowBallSqrDis) return;
            body.SetCurrentRunMode(run_mode::AppointVel, body.Pos());
            // He stands still for the clip; the pursuit would otherwise carry on beneath it.
            body.SetVelocity(Vector3::zero());
            body.SetRotationToBall();
            Timer(*keeper).ResetPeriodTime(AnimationPara::GK_FacingPickUpLowBallReachTime);
            GoalKeeperBody::Play(*keeper, animation_type::GK_FacingPickUpLowBall);
            d.currentPushOrPickBallState = PickPhase::PlayReachAnimation;
            return;
        }
        case PickPhase::PlayReachAnimation:
            if (Timer(*keeper).IsTimeEnd()) d.currentPushOrPickBallState = PickPhase::WhenReachBall;
            return;
        case PickPhase::WhenReachBall: {
            // As in the catch in front of him, the speed is read before the ball is taken. No
            // capacity test is made here: once the clip reaches the ball, the pick-up counts as
            // caught.
            const float speed = BallOf(*keeper).GetVelocity().Magnitude();
            TakeIntoHisHands(*keeper);
            GoalKeeperEvents::Save(*keeper, GoalKeeperEvents::LowPickUp, Outcome::CatchedBall, speed);
            Timer(*keeper).ResetPeriodTime(AnimationPara::GK_FacingPickUpLowBallAfterTime);
            d.currentPushOrPickBallState = PickPhase::PlayAfterAnimation;
            return;
        }
        case PickPhase::PlayAfterAnimation:
            BallOf(*keeper).SetObjectActivity(false);
            if (Timer(*keeper).IsTimeEnd()) d.currentPushOrPickBallState = PickPhase::FinishAnimaition;
            return;
        case PickPhase::FinishAnimaition:
            BallOf(*keeper).SetObjectActivity(false);
            // Comes before the hand-over because that may change the state. In the shoot-out,
            // where it does not, he is left holding this pose.
            GoalKeeperBody::Play(*keeper, animation_type::GK_HungBallIdle);
            HoldItAndRunOut(*keeper);
            return;
    }
}

}  // namespace GoalKeeperStates
