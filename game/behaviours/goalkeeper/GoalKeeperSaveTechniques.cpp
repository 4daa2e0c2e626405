/*
 * Picks the save a keeper uses against a ball and supplies that save's numbers. Choose first
 * measures how far the reach point lies from the keeper across the ground: a near ball goes to
 * Facing, which decides by height and speed, and a farther one becomes a dive by side and height.
 * The technique found is then the index into a constant table, from which Load fills the keeper's
 * record. Nothing is remembered here between calls.
 */
#include "game/behaviours/goalkeeper/GoalKeeperSaveTechniques.h"

#include <array>

#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBaseData.h"

namespace {

using A = AnimationPara;
using P = ParamLoader;
using T = PickBallTypes;
using C = animation_type;

// The low pick-up stops short of the meeting point by the dives' distance, not by its own (0).
constexpr std::array<SaveTechnique, 8> kTechniques{{
    {T::PickUpLowBall, C::GK_FacingPickUpLowBall, A::GK_FacingPickUpLowBallReachTime,
     A::GK_FacingPickUpLowBallAfterTime, A::GK_FacingPickUpLowBallOffset, -0.1f, P::GK_MiddleLowPickHighest,
     P::GK_XZbestReceiveDisPushRightUpBall, -0.1f, 0.1f, 1.2f, P::GK_MiddleLowPickWithHandSqr, true},
    {T::PickUpMiddleBall, C::GK_FacingPickUpMiddleBall, A::GK_FacingPickUpMiddleBallReachTime,
     A::GK_FacingPickUpMiddleBallAfterTime, A::GK_FacingPickUpMiddleBallOffset, P::GK_MiddleLowPickHighest,
     P::GK_MiddleMidlePickHighest, P::GK_XZbestReceiveDisPickUpMiddleBall, -0.1f, 1.5f, 1.2f,
     P::GK_MiddleMiddlePickWithHandSqr, true},
    {T::PickUpHighBall, C::GK_FacingPickUpHighBall, A::GK_FacingPickUpHighBallReachTime,
     A::GK_FacingPickUpHighBallAfterTime, A::GK_FacingPickUpHighBallOffset, P::GK_MiddleMidlePickHighest,
     P::GK_MiddleHighPickHighest, P::GK_XZbestReceiveDisPickUpHighBall, -1.0f, 1.0f, 1.2f,
     P::GK_MiddleHighPickWithHandSqr, true},
    {T::PushHighBall, C::GK_FacingPushHighBall, A::GK_FacingPushHighBallReachTime, A::GK_FacingPushHighBallAfterTime,
     A::GK_FacingPushHighBallOffset, P::GK_MiddleHighPushLowest, P::GK_MiddleHighPushHighest,
     P::GK_XZbestReceiveDisPushHighBall, -1.0f, 0.8f, 1.2f, P::GK_MiddleHighPushWithHandSqr, false},
    {T::PushLeftDownBall, C::GK_PushLeftDownBall, A::GK_PushLeftDownReachTime, A::GK_PushLeftDownAfterTime,
     A::GK_PushLeftDownBallOffset, -0.1f, P::GK_EdgeDownEdgeHighest, P::GK_XZbestReceiveDisPushLeftDownBall, -0.1f,
     1.5f, 2.0f, P::GK_LeftLowWithHandSqr, false},
    {T::PushLeftUpBall, C::GK_PushLeftUpBall, A::GK_PushLeftUpReachTime, A::GK_PushLeftUpAfterTime,
     A::GK_PushLeftUpBallOffset, P::GK_EdgeUpEdgeLowest, P::GK_EdgeUpEdgeHighest,
     P::GK_XZbestReceiveDisPushLeftUpBall, -1.0f, 1.5f, 2.0f, P::GK_LeftUpWithHandSqr, false},
    {T::PushRightDownBall, C::GK_PushRightDownBall, A::GK_PushRightDownReachTime, A::GK_PushRightDownAfterTime,
     A::GK_PushRightDownBallOffset, -0.1f, P::GK_EdgeDownEdgeHighest, P::GK_XZbestReceiveDisPushRightDownBall, -0.1f,
     1.5f, 2.0f, P::GK_RightLowWithHandSqr, false},
    {T::PushRightUpBall, C::GK_PushRightUpBall, A::GK_PushRightUpReachTime, A::GK_PushRightUpAfterTime,
     A::GK_PushRightUpBallOffset, P::GK_EdgeUpEdgeLowest, P::GK_EdgeUpEdgeHighest,
     P::GK_XZbestReceiveDisPushRightUpBall, -1.0f, 1.5f, 2.0f, P::GK_RightUpWithHandSqr, false},
}};

// A name's position is its enumerator's value, so this list must keep the order of PickBallTypes,
// as must the rows of kTechniques. Two names swapped would still compile and would label the wrong
// saves.
constexpr const char* kNames[] = {"PickUpLowBall",    "PickUpMiddleBall", "PickUpHighBall",    "PushHighBall",
                                  "PushLeftDownBall", "PushLeftUpBall",   "PushRightDownBall", "PushRightUpBall"};

}  // namespace

// The row is found by position alone; its own technique field is not compared. The argument must
// be one of the eight values, 0 to 7, because operator[] does not check the index. The reference
// is to static data and stays valid for the whole run.
const SaveTechnique& GoalKeeperSaveTechniques::Of(PickBallTypes technique) {
    return kTechniques[static_cast<size_t>(technique)];
}

const char* GoalKeeperSaveTechniques::NameOf(PickBallTypes technique) { return kNames[static_cast<size_t>(technique)]; }

// Each field of SaveTechnique has its assignment here. A field added to the struct needs one too,
// or the record would go on holding the value of the technique loaded before.
void GoalKeeperSaveTechniques::Load(MyPlayerBaseData& record, PickBallTypes technique) {
    const SaveTechnique& row = Of(technique);
    record.pickBallType = technique;
    record.aniType = row.clip;
    record.ReachBallAniTime = row.reachTime;
    record.AfterBallAniTime = row.afterTime;
    record.AniOffset = row.handOffset;
    record.MinHigh = row.minHigh;
    record.MaxHigh = row.maxHigh;
    record.BestReceiveXZDis = row.bestReceiveXZDis;
    record.MinYoffset = row.minYoffset;
    record.MaxYoffset = row.maxYoffset;
    record.MaxXZoffset = row.maxXZoffset;
    record.CatchBallRangeSqr = row.catchBallRangeSqr;
    record.MustCanGetBall = row.mustCanGetBall;
}

PickBallTypes GoalKeeperSaveTechniques::Facing(float height, const engine::Vector3& reachVel) {
    // The bands are tested from the top down, so the test below only sees heights under this
    // limit. A height equal to a limit belongs to the upper band.
    if (height >= P::GK_MiddleMidlePickHighest) {
        // The whole velocity counts, its vertical part included, and the limit itself still allows
        // a pick-up: (6, 0, 8) gives 36 + 64 = 100, exactly 10 m/s, and is held.
        return reachVel.SqrMagnitude() <= P::GK_UsingMiddleHighPushOrPickSpeedSqr ? T::PickUpHighBall : T::PushHighBall;
    }
    // Speed no longer matters here, and there is no lower limit: a ball on the ground gives
    // PickUpLowBall.
    return height >= P::GK_MiddleLowPickHighest ? T::PickUpMiddleBall : T::PickUpLowBall;
}

PickBallTypes GoalKeeperSaveTechniques::Choose(const engine::Vector3& reachPos, const engine::Vector3& reachVel,
                                               const engine::Vector3& keeper, bool defendsRightHalf) {
    // Height is left out of the distance, otherwise a ball right above him would count as far and
    // bring a dive. With the keeper at (0, 0, 50) and the ball at (0.3, 1, 49.6) the sum is 0.09 +
    // 0.16 = 0.25, under 0.8 squared = 0.64, so Facing decides with height 1.
    if (engine::Vector3::SqrDistance(reachPos.Flat(), keeper.Flat()) <= P::GK_UsingMiddleMaxEdgeXZsqr) {
        return Facing(reachPos.y, reachVel);
    }
    // His left is +x when he faces -z (the right half).
    const bool left = defendsRightHalf ? reachPos.x > keeper.x : reachPos.x < keeper.x;
    // A ball exactly at the edge height gets the low dive. For a keeper at x = 1 in the right
    // half, a ball at x = 3 and height 1 gives PushLeftDownBall; in the left half the same ball
    // gives PushRightDownBall.
    const bool high = reachPos.y > P::GK_EdgeUpAndDownEdge;
    if (left) return high ? T::PushLeftUpBall : T::PushLeftDownBall;
    return high ? T::PushRightUpBall : T::PushRightDownBall;
}
