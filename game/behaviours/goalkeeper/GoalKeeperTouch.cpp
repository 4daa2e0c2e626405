#include "game/behaviours/goalkeeper/GoalKeeperTouch.h"

#include <algorithm>
#include <cmath>

#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/behaviours/goalkeeper/GoalKeeperBody.h"
#include "game/behaviours/goalkeeper/GoalKeeperEvents.h"
#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using Outcome = PushBallType;
using T = PickBallTypes;

// A pick-up holds a ball that a hand comes within this many times its range of.
constexpr float kSureCatchReachFactor = 2.0f;
// He comes down at this speed after a dive, and is put back this far inside a line he crossed.
constexpr Vector3 kFallingVelocity{0.0f, -5.0f, 0.0f};
constexpr float kBackInside = 0.1f;
// Within this margin of a goal line the dive's touch comes at once (a sure catch: the wider one,
// keeping the ball this far inside the line).
constexpr float kLineMargin = 0.5f;
constexpr float kSureCatchLineMargin = 1.0f;
constexpr float kSureCatchInsideTheLine = 0.2f;

// The ball at his hands: live, the two hand points measured and recorded (left, then right); in a
// replay, the recorded ones. The smaller squared distance to the ball.
float HandToBallSqr(const GoalKeeper& keeper) {
    Vector3 left;
    Vector3 right;
    MatchState& match = keeper.Match();
    if (match.pitchReplay.isPlayingBack) {
        left = SaveDataRelativeToBody::GetVec3DataRelativeToBody(match);
        right = SaveDataRelativeToBody::GetVec3DataRelativeToBody(match);
    } else {
        left = PlayerCapacitySteeringClass::GK_HandPoint(keeper, true);
        right = PlayerCapacitySteeringClass::GK_HandPoint(keeper, false);
        SaveDataRelativeToBody::AddVec3DataRelativeToBody(match, left);
        SaveDataRelativeToBody::AddVec3DataRelativeToBody(match, right);
    }
    const Vector3 ball = SoccerBall::Pos();
    return std::min(Vector3::SqrDistance(left, ball), Vector3::SqrDistance(right, ball));
}

// His hands reach the ball and his skill holds it.
bool Touches(const GoalKeeper& keeper, const SoccerBall& ball) {
    if (!PlayerCapacitySteeringClass::GK_PushOrPickBall(&keeper, SoccerBall::Pos(), ball.OldPos())) return false;
    const float handSqr = HandToBallSqr(keeper);
    return PlayerCapacitySteeringClass::GetGoalKeeperCanGetBall(keeper.Capacity().GKPushBallProbability,
                                                                ball.GetVelocity(), handSqr);
}

bool Parries(float speed) {
    if (speed <= GoalKeeperTouch::SurelyCaughtSpeed) return false;
    if (speed >= GoalKeeperTouch::SurelyParriedSpeed) return true;
    return MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f) < GoalKeeperTouch::ParryChance(speed);
}

bool IsLeftDive(T technique) { return technique == T::PushLeftDownBall || technique == T::PushLeftUpBall; }

// A dive's push across the goal toward the side he dived to (his left is +x for a keeper of the
// right half).
Vector3 SidePush(const GoalKeeper& keeper, Vector3 p) {
    const bool towardPlusX = IsLeftDive(keeper.m_dMyPlayerBaseData.pickBallType) == keeper.DefendsRightHalf();
    const float across = std::max(GoalKeeperTouch::SidePushSpeed, std::fabs(p.x));
    p.x = towardPlusX ? across : -across;
    return p;
}

void SetControlToHisSide(const GoalKeeper& keeper) {
    if (!GoalKeeperBody::InShootout(keeper)) keeper.Pitch()->m_dSoccerPitchData.m_pCurrentControlTeam = keeper.Team()->Color();
}

// The outcome carried out: a catch of a ball out of play only stops it; a pushed ball takes the
// push; a caught one goes into his hands (possession but in the shoot-out).
void CarryOut(GoalKeeper& keeper, Vector3 push, float speed) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    SoccerBall& ball = GoalKeeperBody::Ball(keeper);
    if (d.pushBallType == Outcome::CatchedBall && !keeper.Pitch()->PlayingArea()->Inside(SoccerBall::Pos())) {
        d.pushBallType = Outcome::PushedBall;
        push = Vector3::zero();
    }
    if (d.pushBallType == Outcome::PushedBall) {
        keeper.Match().pitch.lastTouchTheSoccerTeam = keeper.Team()->Color();
        ball.SetVelocity(push);
    } else if (d.pushBallType == Outcome::CatchedBall) {
        GoalKeeperBody::HoldTheBall(keeper);
        if (!GoalKeeperBody::InShootout(keeper)) keeper.Team()->SetGoalKeeperControlBall();
        keeper.Match().pitch.lastTouchTheSoccerTeam = keeper.Team()->Color();
    }
    GoalKeeperEvents::Save(keeper, GoalKeeperSaveTechniques::NameOf(d.pickBallType), d.pushBallType, speed);
}


// A sure catch keeps the ball short of his goal line; the touch comes at once when the ball nears a
// line.
void EndAtTheLine(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    float margin = kLineMargin;
    if (d.MustCanGetBall) {
        constexpr float limit = GameRegion::pitchRightTop.z - kSureCatchInsideTheLine;
        SoccerBall& ball = GoalKeeperBody::Ball(keeper);
        const Vector3 at = ball.GetPosition();
        if (std::fabs(at.z) >= limit) ball.SetPosition({at.x, at.y, at.z > 0.0f ? limit : -limit});
        margin = kSureCatchLineMargin;
    }
    if (GoalKeeperTouch::NearAGoalLine(margin)) d.timeRegulatorCommonStates.ResetPeriodTime(0.0f);
}

// After the touch: back inside the pitch, falling to the ground over the rest of the clip.
void GetUp(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    Player& body = *keeper.Body();
    d.runOffset.x = 0.0f;
    d.runOffset.z = 0.0f;
    body.SetPosition(GoalKeeperBody::BackInsideThePitch(body.Pos(), kBackInside));
    body.SetVelocity(kFallingVelocity);
    d.timeRegulatorCommonStates.ResetPeriodTime(d.AfterBallAniTime);
    d.catchBallCommonStatesCurrentState = CatchBallCommonStates::playRestAnimation;
}

// The rest of the clip: on the ground at its end.
void RestStep(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    Player& body = *keeper.Body();
    if (body.Pos().y < 0.0f) {
        body.SetPositionYzero();
        body.SetVelocity(Vector3::zero());
    }
    if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
    body.SetPositionYzero();
    body.SetVelocity(Vector3::zero());
    d.catchBallCommonStatesCurrentState = CatchBallCommonStates::finishCatchBall;
}

void Finish(GoalKeeper& keeper, GoalKeeperTouch::Dive dive) {
    const bool save = dive == GoalKeeperTouch::Dive::Save;
    if (save && GoalKeeperBody::InShootout(keeper)) return;
    StateMachine<GoalKeeper>& machine = *keeper.GetFSM();
    switch (keeper.m_dMyPlayerBaseData.pushBallType) {
        case Outcome::CatchedBall: {
            SoccerPitch& pitch = *keeper.Pitch();
            GoalKeeperBody::Play(keeper, animation_type::GK_HungBallIdle);
            pitch.GoalKeeperGetTheBall(keeper.Team()->Color(), &keeper);
            machine.ChangeState(GoalKeeperStates::GK_HungBallRunAndThrowBall::GetInstance());
            return;
        }
        case Outcome::PushedBall:
            keeper.Match().pitch.lastTouchTheSoccerTeam = keeper.Team()->Color();
            machine.ChangeState(GoalKeeperStates::DueToTeamStateDecideState::GetInstance());
            return;
        case Outcome::NotTouchBall:
            machine.ChangeState(GoalKeeperStates::DueToTeamStateDecideState::GetInstance());
            return;
    }
}

}  // namespace

float GoalKeeperTouch::ParryChance(float speed) {
    if (speed <= SurelyCaughtSpeed) return 0.0f;
    if (speed >= SurelyParriedSpeed) return 1.0f;
    return 0.2f + (speed - SurelyCaughtSpeed) * 0.5f / (SurelyParriedSpeed - SurelyCaughtSpeed);
}

void GoalKeeperTouch::ResolveSave(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    const SoccerBall& ball = GoalKeeperBody::Ball(keeper);
    const Vector3 p = ball.GetVelocity();
    const float speed = p.Magnitude();
    d.pushBallType = Outcome::NotTouchBall;
    Vector3 push;
    if (d.MustCanGetBall) {
        const float reach = kSureCatchReachFactor * d.CatchBallRangeSqr;
        if (PlayerCapacitySteeringClass::GK_PushOrPickBall(&keeper, SoccerBall::Pos(), ball.OldPos(), reach)) {
            d.pushBallType = Outcome::CatchedBall;
        }
    } else if (Touches(keeper, ball)) {
        SetControlToHisSide(keeper);
        const bool parry = Parries(speed);
        switch (d.pickBallType) {
            case T::PushHighBall:
                d.pushBallType = Outcome::PushedBall;
                push = {p.x / 1.5f, std::clamp(std::fabs(2.0f * p.y), LowestPushUp, HighestPushUp), p.z / 3.0f};
                break;
            case T::PushLeftDownBall:
            case T::PushLeftUpBall:
            case T::PushRightDownBall:
            case T::PushRightUpBall:
                if (parry) {
                    d.pushBallType = Outcome::PushedBall;
                    push = SidePush(keeper, p);
                    push.z = p.z / 3.0f;
                } else {
                    d.pushBallType = Outcome::CatchedBall;
                }
                break;
            case T::PickUpLowBall:
            case T::PickUpMiddleBall:
            case T::PickUpHighBall:
                d.pushBallType = Outcome::CatchedBall;
                break;
        }
    }
    CarryOut(keeper, push, speed);
}

void GoalKeeperTouch::ResolvePenaltyDive(GoalKeeper& keeper) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    const SoccerBall& ball = GoalKeeperBody::Ball(keeper);
    const Vector3 p = ball.GetVelocity();
    d.pushBallType = Outcome::NotTouchBall;
    Vector3 push;
    if (Touches(keeper, ball)) {
        SetControlToHisSide(keeper);
        // In the shoot-out a touch of the wrong-way dive never holds the ball.
        const bool fast = p.SqrMagnitude() > ParamLoader::GK_UsingMiddleHighPushOrPickSpeedSqr;
        if (fast || GoalKeeperBody::InShootout(keeper)) {
            d.pushBallType = Outcome::PushedBall;
            push = SidePush(keeper, p);
        } else {
            d.pushBallType = Outcome::CatchedBall;
        }
    }
    CarryOut(keeper, push, p.Magnitude());
}

void GoalKeeperTouch::StepTheDive(GoalKeeper& keeper, Dive dive) {
    MyPlayerBaseData& d = keeper.m_dMyPlayerBaseData;
    switch (d.catchBallCommonStatesCurrentState) {
        case CatchBallCommonStates::playAnimaition:
            EndAtTheLine(keeper);
            if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
            if (dive == Dive::Save) {
                ResolveSave(keeper);
            } else {
                ResolvePenaltyDive(keeper);
            }
            GetUp(keeper);
            return;
        case CatchBallCommonStates::playRestAnimation:
            RestStep(keeper);
            return;
        case CatchBallCommonStates::finishCatchBall:
            Finish(keeper, dive);
            return;
        default:
            return;
    }
}

bool GoalKeeperTouch::NearAGoalLine(float margin) {
    const float z = SoccerBall::Pos().z;
    return z >= GameRegion::pitchRightTop.z - margin || z <= GameRegion::pitchLeftBottom.z + margin;
}
