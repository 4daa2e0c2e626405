// The user's receivers, the computer's fallback receiver, the pass itself and pass velocities.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/MemberSearch.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The user's pass: a cone this wide (widened level with the penalty area), scored from this.
constexpr float kWideControlPassAngle = 90.0f;
// Serves as the worst mismatch allowed: a member is taken only if his own is strictly below it.
constexpr float kNoReceiverScore = 10000.0f;
// A ball into space is aimed at this share of its way to its stop point; team-mates within this
// of the aim score for nearness.
constexpr float kSpaceAimShare = 0.75f;
// A team-mate 5 m from the aim gets 0.5 * 15 / 20 = 0.375 for nearness; from 20 m on he gets 0.
constexpr float kSpaceNearness = 20.0f;
// The fallback pass favours a team-mate straight ahead at this squared distance (15 m).
constexpr float kFallbackBestSqr = 225.0f;
// A pass into space goes at least this fast, and between these shares of the strongest pass.
constexpr float kSlowestPassIntoSpace = 5.0f;
constexpr float kSpaceBaseShare = 0.3f;
constexpr float kSpaceBarShare = 0.5f;

// Both vectors lose their height first, so a difference in y cannot widen the angle.
float FlatAngle(const Vector3& from, const Vector3& to) { return Vector3::Angle(from.Flat(), to.Flat()); }

}  // namespace

// Picks the team-mate whose distance, as a share of the passer's reach, best matches the touch.
// With a reach of 40 m and a progress of 0.5 the ideal is 20 m: a member at 24 m misses by 0.1 and
// beats one at 10 m, who misses by 0.25.
MyPlayerBase* SoccerTeam::GetReceiverWhenControlling(float touchProgress, const MyPlayerBase* passer,
                                                     const Vector3& heading) const {
    if (passer == nullptr) return nullptr;
    const float strongest = PlayerCapacitySteeringClass::GetMaxPassXZSpeed(passer->Capacity().PassPower);
    // Stopping distance under a constant deceleration, v * v / (2 * a): 20 m/s against 5 would
    // roll 40 m.
    const float reach = strongest * strongest / (2.0f * SoccerBall::drags);
    const MyPlayerBase* controller = GetControllingPlayer();
    const auto inCone = [&](float cone) {
        // The strict minimum of the mismatch, as the strict maximum of its negation.
        return BestMember(GetMembers(), -kNoReceiverScore, [&](const MyPlayerBase* member) -> std::optional<float> {
            if (member == controller) return std::nullopt;
            const Vector3 toMember = (member->Pos() - passer->Pos()).Flat();
            // The dot product drops everyone level with or behind the passer, whatever the cone.
            // It also drops the passer himself when he isn't the controller, as his offset is
            // zero.
            if (Vector3::Dot(heading.Flat(), toMember) <= 0.0f || FlatAngle(heading, toMember) > cone) {
                return std::nullopt;
            }
            return -std::fabs(touchProgress - toMember.Magnitude() / reach);
        });
    };
    if (MyPlayerBase* receiver = inCone(ParamLoader::controlPassAngle)) return receiver;
    // The wider cone is tried only after the normal one found nobody, so it never displaces a
    // receiver from the narrow search.
    return passer->InBigExclusionEdgeArea() ? inCone(kWideControlPassAngle) : nullptr;
}

// Works from the ball's present velocity and stop point, so it describes a ball already on its
// way. Direction and nearness give up to 0.5 each: 36 degrees off the path and 10 m from the aim
// make 0.4 + 0.25 = 0.65.
MyPlayerBase* SoccerTeam::GetReceiverWhenWithoutReceiver(const MyPlayerBase* passPlayer) const {
    const SoccerBall* ball = Pitch() != nullptr ? Pitch()->Ball() : nullptr;
    if (ball == nullptr) return nullptr;
    const Vector3 ballPos = SoccerBall::Pos().Flat();
    // A ball at z 0 that would stop at z 40 is aimed at z 30.
    const Vector3 aim = (ballPos + (ball->GetBallStopPosition().Flat() - ballPos) * kSpaceAimShare).Flat();
    const Vector3 motion = ball->GetVelocity().Flat();
    // The score must exceed 0, so a member directly behind the ball's motion and 20 m or more from
    // the aim is not chosen, and the result can be null.
    return BestMember(GetMembers(), 0.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member == passPlayer || IsKeeper(member)) return std::nullopt;
        const float angle = FlatAngle(motion, member->Pos() - ballPos);
        const float distance = Vector3::Distance(aim, member->Pos().Flat());
        const float nearness = distance > kSpaceNearness ? 0.0f : 0.5f * (kSpaceNearness - distance) / kSpaceNearness;
        return 0.5f * (180.0f - angle) / 180.0f + nearness;
    });
}

// Scores stay between 0 and 1, above the -1 start, so any other member will do and null means
// there is none.
MyPlayerBase* SoccerTeam::GetPassPlayer(const MyPlayerBase* passer) const {
    if (passer == nullptr) return nullptr;
    return BestMember(GetMembers(), -1.0f, [&](const MyPlayerBase* member) -> std::optional<float> {
        if (member == passer) return std::nullopt;
        const Vector3 toMember = member->Pos() - passer->Pos();
        const float angle = FlatAngle(passer->Heading(), toMember);
        // The cap at 450 keeps the distance part between 0 and 1: it is 1 at 15 m and 0 both at no
        // distance and from about 21 m on. Uncapped, a team-mate 30 m off would get -2.
        const float distanceSqr = std::min(toMember.Flat().SqrMagnitude(), 2.0f * kFallbackBestSqr);
        return 0.4f * (180.0f - angle) / 180.0f +
               0.6f * (1.0f - std::fabs(distanceSqr - kFallbackBestSqr) / kFallbackBestSqr);
    });
}

// The receiver is made the controlling player before either telegram goes out, so the handlers
// already find him in that role. Both footballers may be null; a null receiver is still handed to
// SetControllingPlayer.
void SoccerTeam::HasPass(const MyPlayerBase* passer, MyPlayerBase* receiver) {
    SetControllingPlayer(receiver);
    if (passer != nullptr) SendToPlayer(passer, MessageType::Msg_Attacking, passer->ID());
    if (receiver != nullptr) SendToPlayer(receiver, MessageType::Msg_ReceiveBall, receiver->ID());
}

Vector3 SoccerTeam::GetSpeedPassToReceiver(const MyPlayerBase* passer, const MyPlayerBase* receiver) {
    if (passer == nullptr || receiver == nullptr) return Vector3::zero();
    const PlayerCapacity& capacity = passer->Capacity();
    // The passer's precision shifts the landing point for an outfield receiver, while a keeper is
    // passed to exactly where he stands.
    const Vector3 landing =
        IsKeeper(receiver) ? receiver->Pos()
                           : PlayerCapacitySteeringClass::GetPassLandPosition(capacity.PassPrecise, passer->Pos(),
                                                                              receiver->Pos());
    // Speed is taken from the receiver's real position, not from the shifted landing point.
    const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(capacity.PassPower, passer->Pos(), receiver->Pos());
    Vector3 velocity = SoccerBall::getBallFlyingToPositionSpeed(SoccerBall::Pos(), landing, speed);
    // Keeps the ball from being hit downwards or higher than a shot of this speed allows.
    velocity.y = std::clamp(velocity.y, 0.0f, SoccerBall::GetHitBallYSpeed(speed));
    return velocity;
}

Vector3 SoccerTeam::GetSpeedPassToReceiver(const Player* fromPlayer, const Player* toPlayer) {
    if (fromPlayer == nullptr || toPlayer == nullptr) return Vector3::zero();
    // Either m_player may be null here; the overload above answers that with a zero velocity.
    return GetSpeedPassToReceiver(fromPlayer->m_player, toPlayer->m_player);
}

Vector3 SoccerTeam::GetSpeedPassToNobody(const MyPlayerBase* passer, float progress, const Vector3& hitDir) {
    if (passer == nullptr) return Vector3::zero();
    const float strongest = PlayerCapacitySteeringClass::GetMaxPassXZSpeed(passer->Capacity().PassPower);
    // The bar runs from 0.3 to 0.8 of the strongest pass: with a strongest of 20, a progress of
    // 0.5 gives 5 + 6 = 11.
    const float share = progress * kSpaceBarShare * strongest + kSpaceBaseShare * strongest;
    // The lower bound is applied last, so it wins even over a strongest pass below 5.
    const float speed = std::max(std::min(share, strongest), kSlowestPassIntoSpace);
    Vector3 velocity = hitDir.Flat().Normalized() * speed;
    velocity.y = 0.5f * SoccerBall::GetHitBallYSpeed(speed);
    return velocity;
}
