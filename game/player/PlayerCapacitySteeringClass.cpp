/*
 * Decides the outcomes of play from capacities and positions, keeping no state of its own. Pass,
 * shot and header speeds are bounded by fractions of the ball's fastest shot, and yes-or-no
 * outcomes compare a random draw with a chance once the position tests have passed. Both shot aims
 * go through AimWithMiss, and both keeper hand tests through RecordedHandTest, which in a replay
 * returns the stored answer in place of a measurement. A missing player, team or goal gives a
 * plain default: false, a zero velocity or the aim unchanged.
 */
#include "game/player/PlayerCapacitySteeringClass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

float Draw(float min, float max) { return MyRange::GetRandomFloat(MyRange::TickSeed(), min, max); }

// A header flies at this fraction of the header's fastest shot.
constexpr float kHeaderSpeedDivisor = 1.5f;
// The keeper's reach: the ball's flat speed counts between these, the hand distance up to 2 m.
constexpr float kReachSlowestBall = 8.0f;
// The two limits lie 22 apart, which is the divisor in GetGoalKeeperCanGetBall, so a change to
// either one needs that divisor changed too.
constexpr float kReachFastestBall = 30.0f;
// Compared with a squared distance, so 2 stands for about 1.41 m between hand and ball.
constexpr float kReachFarthestHandSqr = 2.0f;
constexpr float kSureReachSpeed = 11.0f;
// Within this flat squared distance of the goal centre a shot is never aimed off target.
constexpr float kNoMissNearGoalSqr = 64.0f;

// During a replay of the keeper's match the recorded answer; otherwise the measured one, recorded.
template <class Measure>
bool RecordedHandTest(const MyPlayerBase* goalKeeper, Measure measure) {
    // Without a keeper the current match is used, so that even this case has a record to read from
    // or add to.
    MatchState& match = goalKeeper != nullptr ? goalKeeper->Match() : MatchState::Current();
    if (match.pitchReplay.isPlayingBack) return SaveDataRelativeToBody::GetBoolDataRelativeToBody(match);
    const bool isClose = measure();
    // A false answer is stored as well as a true one, because a replay asks for an answer whatever
    // the live result was.
    SaveDataRelativeToBody::AddBoolDataRelativeToBody(match, isClose);
    return isClose;
}

// False for a missing ball as well as for one switched off, so callers need no pointer test of
// their own.
bool BallIsActive(const MyPlayerBase& player) {
    const SoccerBall* ball = player.m_dMyPlayerBaseData.ball;
    return ball != nullptr && ball->Owner().IsActiveInHierarchy();
}

float BallSpeedSqr(const MyPlayerBase& player) {
    const SoccerBall* ball = player.m_dMyPlayerBaseData.ball;
    return ball != nullptr ? ball->GetVelocity().SqrMagnitude() : 0.0f;
}

}  // namespace

float PlayerCapacitySteeringClass::GetMaxPassXZSpeed(float playerPassPower) {
    return (0.5f * playerPassPower + 0.4f) * SoccerBall::GetXZMaxShootSpeed();
}

// The limit applies to the table speed, before the last factor, so the result can exceed
// GetMaxPassXZSpeed. With a pass power of 0.5 and a table speed of 10 below the limit, the ball
// leaves at 1.2 * 10 = 12.
float PlayerCapacitySteeringClass::GetPassXZSpeed(float playerPassPower, const Vector3& fromPosition,
                                                  const Vector3& toPosition) {
    const float distance = (toPosition - fromPosition).Flat().Magnitude();
    const float tableSpeed =
        std::clamp(SoccerBall::GetXZPassSpeedDependDistance(distance), 0.0f, GetMaxPassXZSpeed(playerPassPower));
    return (0.6f * playerPassPower + 0.9f) * tableSpeed;
}

// A pass power of 1 lands exactly on the target. At 0.7 over 20 m the scatter is 0.3 * 20 / 10 =
// 0.6 m. The target's height is kept, since the offset has no y.
Vector3 PlayerCapacitySteeringClass::GetPassLandPosition(float playerPassPower, const Vector3& fromPosition,
                                                         const Vector3& toPosition) {
    const float distance = (toPosition - fromPosition).Flat().Magnitude();
    const float angle = Draw(0.0f, 360.0f) * MathCal::DegToRad;
    const float scatter = (1.0f - playerPassPower) * distance / 10.0f;
    return toPosition + Vector3{std::cos(angle), 0.0f, std::sin(angle)} * scatter;
}

float PlayerCapacitySteeringClass::GetMaxShootSpeed(float playerShootPower) {
    return (0.6f * playerShootPower + 0.4f) * SoccerBall::GetXZMaxShootSpeed();
}

// The incoming ball's velocity plays no part. A shot power of 0.5 gives 0.7 / 1.5, about 0.47 of
// the ball's fastest shot, as the horizontal speed.
Vector3 PlayerCapacitySteeringClass::GetHeadHitSpeed(const MyPlayerBase* shooter, const Vector3& ballPosition,
                                                     const Vector3&, Vector3* aimed) {
    const Goal* goal = shooter != nullptr && shooter->Team() != nullptr ? shooter->Team()->OpponentsGoal() : nullptr;
    // This return leaves `aimed` unwritten, so a caller that reads it must have set it beforehand.
    if (goal == nullptr) {
        engine::Log::Warning("PlayerCapacitySteeringClass: a header without a goal to aim at leaves the ball still");
        return Vector3::zero();
    }
    const Vector3 low = goal->LeftPost();
    const Vector3 high = goal->RightPost();
    Vector3 target;
    // The two posts serve as opposite corners of a box, and separate statements keep the three
    // draws in the order x, y, z.
    target.x = Draw(low.x, high.x);
    target.y = Draw(low.y, high.y);
    target.z = Draw(low.z, high.z);
    if (aimed != nullptr) *aimed = target;
    const float speed = GetMaxShootSpeed(shooter->Capacity().ShootPower) / kHeaderSpeedDivisor;
    Vector3 velocity = (target - ballPosition).Flat().Normalized() * speed;
    // The vertical part is added after the flat direction has been scaled, so it changes the
    // height of the flight without slowing the ball's horizontal travel.
    velocity.y = SoccerBall::GetYShootSpeed(speed, ballPosition, target);
    return velocity;
}

// The chance adds half the capacity, up to 0.6 for a slow ball and up to 0.1 for a near hand.
// Capacity 0.8, speed 19 and squared distance 1 give 0.4 + 0.3 + 0.05 = 0.75. A sum above 1 is a
// certain success.
bool PlayerCapacitySteeringClass::GetGoalKeeperCanGetBall(float GKcapacity, const Vector3& ballVelocity,
                                                          float HandToBallDisSqr) {
    float speed = ballVelocity.Flat().Magnitude();
    // Tested on the unclamped speed, and decided without a random draw.
    if (HandToBallDisSqr < kReachFarthestHandSqr && speed < kSureReachSpeed) return true;
    speed = std::clamp(speed, kReachSlowestBall, kReachFastestBall);
    // A hand farther away only loses the nearness bonus and is not refused, so a caller who wants
    // a strict reach has to test it himself.
    const float hand = std::clamp(HandToBallDisSqr, 0.0f, kReachFarthestHandSqr);
    const float chance =
        0.5f * GKcapacity + (kReachFastestBall - speed) * 0.6f / 22.0f + (kReachFarthestHandSqr - hand) * 0.05f;
    return MathCal::RandFloat() <= chance;
}

bool PlayerCapacitySteeringClass::GetGKPushRightPosition(float GKcapacity) {
    return MathCal::RandFloat() <= GKcapacity;
}

bool PlayerCapacitySteeringClass::GK_FacingCatchBall(const MyPlayerBase* goalKeeper, const Vector3& ballPos) {
    return RecordedHandTest(goalKeeper, [&] {
        // Tested inside the measurement, because a return before RecordedHandTest would leave this
        // call out of the record.
        if (goalKeeper == nullptr) return false;
        constexpr float reach = ParamLoader::GK_FacingCatchedBallSqr;
        return Vector3::SqrDistance(GK_HandPoint(*goalKeeper, true), ballPos) <= reach ||
               Vector3::SqrDistance(GK_HandPoint(*goalKeeper, false), ballPos) <= reach;
    });
}

// Falls back in two steps: the footballer's own position without a body, then the body's position
// without the hand node.
Vector3 PlayerCapacitySteeringClass::GK_HandPoint(const MyPlayerBase& goalKeeper, bool left) {
    const Player* body = goalKeeper.Body();
    if (body == nullptr) return goalKeeper.Pos();
    const engine::Object* hand = left ? body->leftHandCenter : body->rightHandCenter;
    return hand != nullptr ? body->NodePosition(*hand) : body->Pos();
}

bool PlayerCapacitySteeringClass::GK_PushOrPickBall(const MyPlayerBase* goalKeeper, const Vector3& ballPos,
                                                    const Vector3& OldPos) {
    // The 0 for a missing keeper is never compared with a distance, as the other overload answers
    // false for him first.
    const float reach = goalKeeper != nullptr ? goalKeeper->m_dMyPlayerBaseData.CatchBallRangeSqr : 0.0f;
    return GK_PushOrPickBall(goalKeeper, ballPos, OldPos, reach);
}

bool PlayerCapacitySteeringClass::GK_PushOrPickBall(const MyPlayerBase* goalKeeper, const Vector3& ballPos,
                                                    const Vector3& OldPos, float reach) {
    return RecordedHandTest(goalKeeper, [&] {
        if (goalKeeper == nullptr) return false;
        const Vector3 right = GK_HandPoint(*goalKeeper, false);
        const Vector3 left = GK_HandPoint(*goalKeeper, true);
        // The earlier position counts too, so a ball that was in reach a step ago and has since
        // flown past the hands is still caught.
        for (const Vector3& ball : {ballPos, OldPos}) {
            if (Vector3::SqrDistance(right, ball) <= reach || Vector3::SqrDistance(left, ball) <= reach) return true;
        }
        return false;
    });
}

bool PlayerCapacitySteeringClass::GetPlayerWantToSlidingBallProbability(const MyPlayerBase* stealPlayer,
                                                                        const Vector3& ballPos) {
    if (stealPlayer == nullptr || ballPos.y > ParamLoader::slidingBallMaxHigh) return false;
    // Only the ball is flattened, so the defender's own height, if he has one, adds to the
    // distance.
    const float distanceSqr = Vector3::SqrDistance(stealPlayer->Pos(), ballPos.Flat());
    // A ball too near is refused like one too far: a slide needs room. The draw follows only
    // inside this ring.
    if (distanceSqr < ParamLoader::slidingBallMinSqr || distanceSqr > ParamLoader::slidingBallMaxSqr) return false;
    return MathCal::RandFloat() <= stealPlayer->Capacity().WantToDefendRadio;
}

bool PlayerCapacitySteeringClass::CanStealBallSuccess(const MyPlayerBase* stealPlayer,
                                                      const MyPlayerBase* beStealedPlayer, const Vector3& ballPos) {
    if (stealPlayer == nullptr || !BallIsActive(*stealPlayer)) return false;
    // The height limit binds a moving ball only. At a squared speed of 0.1 or less, about 0.32
    // m/s, a high ball can still be won.
    if (ballPos.y > ParamLoader::stealBallHigh && BallSpeedSqr(*stealPlayer) > 0.1f) return false;
    if (Vector3::SqrDistance(stealPlayer->Pos(), ballPos.Flat()) > ParamLoader::canStealBallSqr) return false;
    return GetStealBallProbility(stealPlayer, beStealedPlayer);
}

// Equal tackling and control give an even chance. Tackling 0.8 against control 0.4 gives (0.8 + 1
// - 0.4) / 2 = 0.7. With both values from 0 to 1 the chance stays in that range as well.
bool PlayerCapacitySteeringClass::GetStealBallProbility(const MyPlayerBase* stealPlayer,
                                                        const MyPlayerBase* beStealedPlayer) {
    if (stealPlayer == nullptr || beStealedPlayer == nullptr) return false;
    const float chance =
        (stealPlayer->Capacity().StealProbability + 1.0f - beStealedPlayer->Capacity().ControlPower) / 2.0f;
    return MathCal::RandFloat() <= chance;
}

Vector3 PlayerCapacitySteeringClass::GetAIPlayerPenalityShootPosition(const MyPlayerBase* shooter,
                                                                      const Vector3& srcPosition) {
    // The factor favours the penalty taker: a precision of 0.5 keeps 60 % of his shots on target,
    // against 50 % in open play.
    return AimWithMiss(shooter, srcPosition, 1.2f);
}

Vector3 PlayerCapacitySteeringClass::GetAIPlayerShootPosition(const MyPlayerBase* shooter, const Vector3& srcPosition) {
    return AimWithMiss(shooter, srcPosition, 1.0f);
}

// Returns the given aim when the shot is on target, when there is no goal to miss, or when the
// shooter himself is within 8 m of the goal centre. Otherwise it replaces x, y or both, and z
// stays as given.
Vector3 PlayerCapacitySteeringClass::AimWithMiss(const MyPlayerBase* shooter, const Vector3& srcPosition,
                                                 float preciseFactor) {
    const SoccerTeam* opponents =
        shooter != nullptr && shooter->Team() != nullptr ? shooter->Team()->GetOpponents() : nullptr;
    if (opponents == nullptr || opponents->HomeGoal() == nullptr) return srcPosition;
    if (Vector3::SqrDistance(shooter->Pos().Flat(), opponents->HomeGoal()->Center().Flat()) < kNoMissNearGoalSqr) {
        return srcPosition;
    }
    if (MathCal::RandFloat() < shooter->Capacity().ShootPrecise * preciseFactor) return srcPosition;
    // The misses: 25 % wide of each post, 30 % over the bar, 10 % wide and high on each side.
    Vector3 aim = srcPosition;
    // Each of these helpers sets a single coordinate, so a wide and a high miss can be combined.
    // They draw only when called, and the sideways ones take the goal to be centred on x = 0.
    const auto wideNegative = [&aim] { aim.x = -GameRegion::goalXEdge + Draw(-3.0f, -1.0f); };
    const auto widePositive = [&aim] { aim.x = GameRegion::goalXEdge + Draw(1.0f, 3.0f); };
    const auto high = [&aim] { aim.y = GameRegion::goalYEdge + Draw(0.3f, 1.8f); };
    // A fresh draw is needed: the first one is known to be at least the precision, so at 0.6
    // reusing it would never reach the wide misses below 0.5.
    const float miss = MathCal::RandFloat();
    if (miss < 0.25f) {
        wideNegative();
    } else if (miss < 0.5f) {
        widePositive();
    } else if (miss < 0.8f) {
        high();
    } else if (miss < 0.9f) {
        wideNegative();
        high();
    } else {
        widePositive();
        high();
    }
    return aim;
}

// The chance is the mean of the two values: power 0.6 and precision 0.4 give 0.5.
bool PlayerCapacitySteeringClass::GetFrontCourtShootAspiration(float ShootPower, float ShootPrecise) {
    return MathCal::RandFloat() < (ShootPower + ShootPrecise) / 2.0f;
}
