#pragma once
// The keeper's eight save techniques: for each its clip, the time from the clip's start to the
// touch and the rest of the clip, the hand point in his frame, the height band it meets the ball
// in, how far short of the meeting point he stops, how far the dive may carry him (up, down and
// across), how near a hand must come to the ball, and whether the catch cannot fail (the three
// pick-ups).

#include "engine/core/Vector3.h"
#include "game/player/AnimationType.h"
#include "game/player/BehaviourPhases.h"

class MyPlayerBaseData;

struct SaveTechnique {
    PickBallTypes technique;
    animation_type clip;
    float reachTime;
    float afterTime;
    engine::Vector3 handOffset;
    float minHigh;
    float maxHigh;
    float bestReceiveXZDis;
    float minYoffset;
    float maxYoffset;
    float maxXZoffset;
    float catchBallRangeSqr;
    bool mustCanGetBall;
};

class GoalKeeperSaveTechniques {
public:
    static const SaveTechnique& Of(PickBallTypes technique);
    // The technique's values into the keeper's record (pickBallType included).
    static void Load(MyPlayerBaseData& record, PickBallTypes technique);
    // "PickUpLowBall", ... "PushRightUpBall".
    static const char* NameOf(PickBallTypes technique);
    // The technique for a ball reaching a keeper at `keeper` (facing up the pitch from his goal at
    // z > 0 when defendsRightHalf): within 0.8 m a pick-up by the reach height, or at 1.8 m and up
    // faster than 10 m/s the push over the bar; farther a dive to the side of the reach point (equal
    // x counts as his right), the high one above 1.3 m.
    static PickBallTypes Choose(const engine::Vector3& reachPos, const engine::Vector3& reachVel,
                                const engine::Vector3& keeper, bool defendsRightHalf);
    // The facing technique by the reach height.
    static PickBallTypes Facing(float height, const engine::Vector3& reachVel);
};
