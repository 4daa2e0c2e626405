/*
 * Steps a player through heading a cross by the phase kept in Work: the run under the flight, the
 * wait, the clip, the contact, the drop and the landing. Begin must come first, as it fixes the
 * side and with it the clip, its times and the head offset on which Predict and the run target
 * depend. Execute then handles one phase per call, and one timer serves in turn for the wait, the
 * reach to the ball and the rest of the clip. Work holds references, so what one call finds is
 * there for the next.
 */
#include "game/behaviours/common/CornerHeader.h"

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace CornerHeader {

namespace {

using engine::Vector3;
using A = AnimationPara;
using Catch = CatchBallCommonStates;

constexpr int kXZPlane = 2;
// The wait is cut this much short (s) before the run and while waiting.
constexpr float kRunMargin = 0.1f;
constexpr float kWaitMargin = 0.04f;
// The prediction is made again this often (s) while he waits.
constexpr float kRePredictEvery = 0.5f;
// After the header the body falls back at this vertical speed (m/s).
constexpr float kDropSpeed = -5.0f;

void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

// Where and when the ball's flight comes down through the head's height; the wait before the
// clip starts, cut `margin` short. False when the flight never gets that high.
bool Predict(Work& w, SoccerBall* ball, float margin) {
    w.reachable = ball != nullptr && ball->getBallFlyingPosition(w.aniOffset.y, false, w.ballReachPos, w.ballReachTime);
    // With the ball due in 1.8 s, a reachAniTime of 0.5 s and a margin of 0.1 s the wait is 1.2 s.
    // When the flight is out of reach, waitTime keeps its last value.
    if (w.reachable) w.waitTime = w.ballReachTime - w.reachAniTime - margin;
    return w.reachable;
}

void FaceTheCross(const Work& w, Player& body) {
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    body.SetRotation(w.facing);
}

void StartTheHeader(Work& w, Player& body, SoccerBall* ball, Moves& moves) {
    // The aim moves to where the ball will be at the contact. This has to come before
    // IntoTheHeader, since the owner's move may read ballReachPos. Without a ball the last
    // prediction stands.
    if (ball != nullptr) w.ballReachPos = ball->GetBallFuturePosition(w.reachAniTime);
    PlayClip(body, w.clip);
    moves.IntoTheHeader();
    w.timer.ResetPeriodTime(w.reachAniTime);
    w.phase = Catch::playAnimaition;
}

// The contact: live, the head within 1 m of the ball, recorded; in a replay, as recorded.
bool HeaderMade(const Work& w, const Player& body, const Moves& moves) {
    MatchState& match = body.Match();
    if (match.pitchReplay.isPlayingBack) return SaveDataRelativeToBody::GetBoolDataRelativeToBody(match);
    const Vector3 head = w.headPoint != nullptr ? body.NodePosition(*w.headPoint) : moves.HeadWithoutPoint();
    const bool made = Vector3::SqrDistance(head, SoccerBall::Pos()) < ParamLoader::TouQiuWithHeadSqr;
    SaveDataRelativeToBody::AddBoolDataRelativeToBody(match, made);
    return made;
}

// On a contact the ball is headed on and the heading side attacks; in every case he drops back.
void Head(Work& w, Player& body, MyPlayerBase& header, SoccerBall* ball, SoccerPitch* pitch, Moves& moves) {
    // HeaderMade stands first so that one result, hit or miss, is recorded or read back per header
    // even without a ball, and a replay reads as many results as were written.
    if (HeaderMade(w, body, moves) && ball != nullptr) {
        Vector3 aim;
        body.HitBall(PlayerCapacitySteeringClass::GetHeadHitSpeed(&header, ball->GetPosition(), ball->GetVelocity(), &aim));
        if (pitch != nullptr) pitch->SetControlTeam(header.Team()->Color(), &header);
        MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_AllPlayers, header.ID(), MessageType::Msg_HasShoot);
        OpenPlayEvents::Shot(header, aim);
    }
    w.moveOffset.x = 0.0f;
    w.moveOffset.z = 0.0f;
    moves.DropBack({0.0f, kDropSpeed, 0.0f});
    w.timer.ResetPeriodTime(w.afterAniTime);
    w.phase = Catch::playRestAnimation;
}

void Land(Player& body) {
    body.SetPositionYzero();
    body.SetVelocity(Vector3::zero());
}

}  // namespace

void Begin(Work& w, bool defendsTheRightHalf, const Player& body) {
    w.phase = Catch::initState;
    w.rePredict.ResetPeriodTime(kRePredictEvery);
    const bool minusX = SoccerBall::Pos().x < 0.0f;
    // With the ball at x = -30 and the right half defended both values are true, so he heads to
    // the left and faces 270; a side defending the left half heads the same ball to the right. A
    // ball at x = 0 counts as the +x side.
    w.side = defendsTheRightHalf == minusX ? WitchSide::left : WitchSide::right;
    w.facing = minusX ? 270.0f : 90.0f;
    const bool left = w.side == WitchSide::left;
    w.clip = left ? animation_type::HeadKick_touQiuLeft : animation_type::HeadKick_touQiuRight;
    w.reachAniTime = left ? A::TouQiuLeftReachTime : A::TouQiuRightReachTime;
    w.afterAniTime = left ? A::TouQiuLeftOverTime : A::TouQiuRightOverTime;
    w.aniOffset = left ? A::TouQiuLeftBallOffset : A::TouQiuRightBallOffset;
    w.headPoint = left ? body.headLeftPoint : body.headRightPoint;
}

Step Execute(Work& w, Player& body, MyPlayerBase& header, SoccerBall* ball, SoccerPitch* pitch, Moves& moves) {
    FlexibleTimeController& timer = w.timer;
    switch (w.phase) {
        case Catch::initState:
            // The phase stays initState here, so a caller that goes on after GivenUp has to move
            // it on itself, or the prediction is tried again.
            if (!Predict(w, ball, kRunMargin)) return Step::GivenUp;
            // The run ends where his feet must be for his head to meet the ball: with the ball
            // coming down at x = -3 and a turned head offset of 0.4 in x, he runs to x = -3.4.
            w.runTo = (w.ballReachPos - VectorCal::TurnVec3WithAngle(w.aniOffset, w.facing, kXZPlane)).Flat();
            body.SetCurrentRunMode(run_mode::Seek, w.runTo);
            timer.ResetPeriodTime(w.waitTime);
            w.phase = Catch::runToDestination;
            return Step::Going;
        case Catch::runToDestination:
            if (body.IfArriveDestination()) {
                FaceTheCross(w, body);
                Predict(w, ball, kWaitMargin);
                timer.ResetPeriodTime(w.waitTime);
                w.phase = Catch::waitBallArrive;
                return Step::Going;
            }
            if (!timer.IsTimeEnd()) return Step::Going;
            Predict(w, ball, kRunMargin);
            timer.ResetPeriodTime(w.waitTime);
            if (w.waitTime <= 0.0f) {
                FaceTheCross(w, body);
                w.phase = Catch::waitBallArrive;
            }
            return Step::Going;
        case Catch::waitBallArrive:
            if (!timer.IsTimeEnd()) {
                if (w.rePredict.IsTimeEnd()) {
                    w.rePredict.ResetPeriodTime(kRePredictEvery);
                    if (Predict(w, ball, kWaitMargin)) timer.ResetPeriodTime(w.waitTime);
                }
                return Step::Going;
            }
            // One more prediction before the clip: if the ball needs longer than thought he waits
            // out the rest. A flight that no longer comes down through his head's height does not
            // hold him back, and the header starts.
            if (Predict(w, ball, kWaitMargin) && w.waitTime > 0.0f) {
                timer.ResetPeriodTime(w.waitTime);
                return Step::Going;
            }
            StartTheHeader(w, body, ball, moves);
            return Step::Going;
        case Catch::playAnimaition:
            if (timer.IsTimeEnd()) Head(w, body, header, ball, pitch, moves);
            return Step::Going;
        case Catch::playRestAnimation:
            // Falling at 5 m/s from 0.5 m he is down after 0.1 s, perhaps before the clip is over,
            // so he is stopped at the ground at once. The Land after the timer also brings down a
            // body still in the air.
            if (body.Pos().y < 0.0f) Land(body);
            if (!timer.IsTimeEnd()) return Step::Going;
            Land(body);
            w.phase = Catch::finishCatchBall;
            return Step::Going;
        case Catch::finishCatchBall:
            return Step::Finished;
        default:
            return Step::Going;
    }
}

}  // namespace CornerHeader
