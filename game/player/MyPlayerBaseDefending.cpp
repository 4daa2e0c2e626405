// The numbers of the duel for the ball: where and how the computer's defenders mark and tackle
// (by the attacker's area and the difficulty), what a slide touches first, and when the user's
// footballer wins the ball by running into it.

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using Area = DefendedPlayerStandArea;

// How far from the attacker, toward his own goal, a defender marks.
float MarkingDistance(Area area, int difficulty) {
    // A difficulty outside 0 to 2 marks as easy does, whereas GetDefendPlayerParameter leaves its
    // outputs alone in that case. A harder game marks closer: backwardArea at difficulty 2 gives 8
    // - 2 = 6 m.
    const int column = difficulty >= 0 && difficulty <= 2 ? difficulty : 0;
    switch (area) {
        case Area::forwardArea:
        case Area::midfieldArea: return 9.0f - static_cast<float>(column);
        case Area::backwardArea: return 8.0f - static_cast<float>(column);
        case Area::BigExclusionArea: return 5.0f - static_cast<float>(column);
    }
    return 10.0f;
}

struct MarkingTimings {
    float WaitBallTime;
    float UpdateTime;
    float StealProbability;
};

// By area (rows) and difficulty (columns).
constexpr MarkingTimings kMarkingTimings[4][3] = {
    {{4.0f, 3.0f, 0.1f}, {4.0f, 3.0f, 0.2f}, {3.0f, 3.0f, 0.3f}},
    {{4.0f, 3.0f, 0.4f}, {4.0f, 3.0f, 0.5f}, {3.0f, 3.0f, 0.6f}},
    {{4.0f, 1.5f, 0.5f}, {3.5f, 1.5f, 0.65f}, {3.0f, 1.5f, 0.8f}},
    {{2.0f, 1.0f, 0.7f}, {2.0f, 1.0f, 0.8f}, {2.0f, 1.0f, 1.0f}},
};

// Indexed by the area's enum value, like the rows of kMarkingTimings, so reordering the enum means
// reordering both tables.
constexpr float kStealTimes[4] = {5.0f, 6.25f, 7.5f, 15.0f};

// Guards the casts to an array index; it relies on the enum running from 0 at forwardArea to 3 at
// BigExclusionArea.
bool InTable(Area area) { return area >= Area::forwardArea && area <= Area::BigExclusionArea; }

constexpr float kMarkingZLimit = 50.0f;
constexpr float kMarkingXLimit = 30.0f;
// A slide reaches a ball lower than this.
constexpr float kSlideBallHeight = 1.5f;
// A slide is a foul within this angle of the line to the victim or this near him; otherwise a
// draw above this many times the slider's tackling decides.
constexpr float kSlideFoulAngle = 25.0f;
// Squared metres, so 0.04 stands for 0.2 m; the squared limits below work the same way and spare a
// square root.
constexpr float kSlideFoulDistanceSqr = 0.04f;
constexpr float kSlideFoulDrawFactor = 1.3f;
// The user's player wins a ball his side controls within 1 m, and never one faster than 15 m/s.
constexpr float kOwnBallReachSqr = 1.0f;
constexpr float kStealBallSpeedSqr = 225.0f;
constexpr float kStealAtFeetSqr = 0.09f;

}  // namespace

Vector3 MyPlayerBase::OwnGoalDefendRef() const {
    if (Team() == nullptr) return Vector3::zero();
    switch (Team()->m_dSoccerTeamData.m_pTeamRegion) {
        case team_region::left: return GameRegion::leftGoalDefendRef;
        case team_region::right: return GameRegion::rightGoalDefendRef;
        default: return Vector3::zero();
    }
}

// The bands are seen from the defender's own goal, which lies toward positive z for the right
// region and negative z for the left, so the two cases mirror each other. The penalty-area test
// only matters in the band nearest that goal. The comparisons are strict: for the right region, z
// equal to the edge is still midfield.
DefendedPlayerStandArea MyPlayerBase::GetDefendedPlayerStandArea(const Vector3& standPosition) const {
    constexpr float edge = GameRegion::MidfielderAndBackcourtEdge;
    const float z = standPosition.z;
    const Area own = BallInBigExclusionArea(standPosition) ? Area::BigExclusionArea : Area::backwardArea;
    if (Team() == nullptr) return Area::midfieldArea;
    switch (Team()->m_dSoccerTeamData.m_pTeamRegion) {
        case team_region::right: return z > edge ? own : z > -edge ? Area::midfieldArea : Area::forwardArea;
        case team_region::left: return z < -edge ? own : z < edge ? Area::midfieldArea : Area::forwardArea;
        default: return Area::midfieldArea;
    }
}

// Steps from the attacker along the unit vector to the goal reference point, and leaves the
// distance, reference point and result in the members as well as returning the point.
Vector3 MyPlayerBase::GetNormalDefendPlayerStandPosition(DefendedPlayerStandArea attackerArea, int GameDifficulty,
                                                         const Vector3& DefendPlayPosition) {
    distance = MarkingDistance(attackerArea, GameDifficulty);
    triplePoint = OwnGoalDefendRef();
    Vector3 point = DefendPlayPosition + (triplePoint - DefendPlayPosition).Normalized() * distance;
    // Clamped after the step, so the marker can end up nearer the attacker than the distance asked
    // for. An attacker at z 45 marked 8 m straight toward positive z would give 53, which becomes
    // 50.
    MathCal::Clamp(point.z, -kMarkingZLimit, kMarkingZLimit);
    MathCal::Clamp(point.x, -kMarkingXLimit, kMarkingXLimit);
    destination = point;
    return destination;
}

void MyPlayerBase::GetDefendPlayerParameter(DefendedPlayerStandArea defendedPlayerArea, float& WaitBallTime,
                                            float& UpdateTime, float& StealProbability) const {
    const int difficulty = m_dMyPlayerBaseData.gameDifficulty;
    // Checked before anything is written, so the three outputs change together or not at all; the
    // caller must have set them beforehand.
    if (!InTable(defendedPlayerArea) || difficulty < 0 || difficulty > 2) return;
    const MarkingTimings& timings = kMarkingTimings[static_cast<int>(defendedPlayerArea)][difficulty];
    WaitBallTime = timings.WaitBallTime;
    UpdateTime = timings.UpdateTime;
    StealProbability = timings.StealProbability;
}

void MyPlayerBase::GetStealTime(DefendedPlayerStandArea defendedPlayerArea, float& StealTime) const {
    if (InTable(defendedPlayerArea)) StealTime = kStealTimes[static_cast<int>(defendedPlayerArea)];
}

// The parameter hides the member of the same name, so only destination is updated here and the
// marking distance and triplePoint stay as they were. Unlike the marking point, this one is not
// clamped to the pitch limits.
Vector3 MyPlayerBase::GetStealBallStandPosition(float distance, const Vector3& DefendPlayPosition) {
    destination = DefendPlayPosition + (OwnGoalDefendRef() - DefendPlayPosition).Normalized() * distance;
    return destination;
}

SlidingBallStates MyPlayerBase::GetCurrentSlidingBallStates(const Vector3& dribblePos,
                                                            const Vector3& ballposition) const {
    Vector3 corners[4];
    VectorCal::GetRectangleVertex(Pos(), Heading(), width, height, corners[0], corners[1], corners[2], corners[3]);
    // Tests the rectangle edge by edge; the modulo joins corner 3 back to corner 0, so the corners
    // must come in order around the outline.
    const auto touches = [&corners](const Vector3& center, float radiusSqr) {
        for (int edge = 0; edge < 4; ++edge) {
            if (VectorCal::LineInterCircle(corners[edge], corners[(edge + 1) % 4], center, radiusSqr)) return true;
        }
        return false;
    };
    const Vector3 ballOnGround = ballposition.Flat();
    // The ball is tested before the carrier, so a slide that touches both in the same step counts
    // as winning the ball and earns no card.
    if (ballposition.y < kSlideBallHeight && touches(ballOnGround, BallRadiusSqr))
        return SlidingBallStates::FirstTouchBall;
    if (!touches(dribblePos, DirbbleRadiusSqr)) return SlidingBallStates::TouchNothing;
    // Along the carrier's line to the ball, that is from behind him, is the red card.
    const float angle = Vector3::Angle(Heading(), ballOnGround - dribblePos.Flat());
    // The limits are tried from the narrowest up: 5 degrees is red, 20 is yellow, 40 is no card,
    // and exactly 7.5 already falls to yellow.
    if (angle < RedCardDegree) return SlidingBallStates::FirstTouchPlayer_RedCard;
    if (angle < YellowCardDegree) return SlidingBallStates::FirstTouchPlayer_YellowCard;
    return SlidingBallStates::FirstTouchPlayer_NoCard;
}

bool MyPlayerBase::GetPlayerSlidingBallFlouled(const MyPlayerBase* BeStealedPlayer) const {
    if (BeStealedPlayer == nullptr) return false;
    const Vector3 toVictim = (BeStealedPlayer->Pos() - Pos()).Flat();
    if (Vector3::Angle(Heading(), toVictim) < kSlideFoulAngle) return true;
    if (toVictim.SqrMagnitude() < kSlideFoulDistanceSqr) return true;
    // The draw is made only when neither the angle nor the distance has decided, so those tests
    // also determine whether a random number is consumed. With a StealProbability of 0.5 the limit
    // is 0.65: a draw of 0.7 is a foul, 0.6 is not.
    return MathCal::RandFloat() > kSlideFoulDrawFactor * Capacity().StealProbability;
}

bool MyPlayerBase::CanStealBall(const Vector3& position) const {
    const SoccerBall* ball = m_dMyPlayerBaseData.ball;
    if (ball == nullptr || !ball->Owner().IsActiveInHierarchy() || Team() == nullptr) return false;
    // With his own side in control, the given point, his facing and the body's permission play no
    // part; only the ground distance to the ball counts.
    if (Team()->InControl()) return Vector3::SqrDistance(Pos().Flat(), SoccerBall::Pos().Flat()) < kOwnBallReachSqr;
    if (!PositionInFrontOfPlayer(position) || Body() == nullptr || !Body()->CanStealball()) return false;
    // Compares squared speeds, so a ball at exactly 15 m/s can still be won.
    if (ball->GetVelocity().SqrMagnitude() > kStealBallSpeedSqr) return false;
    const SoccerTeam* opponents = Team()->GetOpponents();
    const MyPlayerBase* controller = opponents != nullptr ? opponents->GetControllingPlayer() : nullptr;
    // Nobody of theirs has the ball at his feet: it is his.
    if (controller == nullptr) return true;
    // A controller was found, so the opponents' team exists; the helper relies on this when it
    // dereferences GetOpponents() without a check.
    return StealFromControllingOpponent(position, *controller);
}

// The order of the tests sets their priority: a ball close to the controller is refused before any
// way of winning it is considered, and the capacity check comes last.
bool MyPlayerBase::StealFromControllingOpponent(const Vector3& position, const MyPlayerBase& controller) const {
    const Vector3 ballOnGround = SoccerBall::Pos().Flat();
    if (Vector3::SqrDistance(controller.Pos().Flat(), ballOnGround) < ParamLoader::canNotStealBallDisSqr) return false;
    // Even the opponents' closest distance to the ball is beyond control range, so the ball counts
    // as loose although they still have a controlling player.
    if (Team()->GetOpponents()->ClosestDistToBallSq() > ParamLoader::canControlBallSqr) return true;
    const Vector3 toPosition = (position - Pos()).Flat();
    const Vector3 toController = (controller.Pos() - Pos()).Flat();
    // Both conditions must hold: the point is nearer to this player than to the controller, and it
    // lies well off the line between them. With the controller 1 m straight ahead and the point
    // 0.5 m to the side, the squared distances are 0.25 against 1.25 and the angle is 90 degrees,
    // which wins if stealAngle is below 90.
    const bool fromTheSide = toPosition.SqrMagnitude() < (position - controller.Pos()).Flat().SqrMagnitude() &&
                             Vector3::Angle(toController, toPosition) > ParamLoader::stealAngle;
    if (fromTheSide) return true;
    // Within 0.3 m of the point, the two players' capacities settle it; farther away the attempt
    // fails.
    if (toPosition.SqrMagnitude() < kStealAtFeetSqr)
        return PlayerCapacitySteeringClass::GetStealBallProbility(this, &controller);
    return false;
}
