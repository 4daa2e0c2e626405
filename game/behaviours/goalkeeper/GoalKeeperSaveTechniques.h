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
};
