#pragma once
// The ball's roll as the predictors see it: a horizontal speed that falls at SoccerBall::drags
// until it is zero.

#include <algorithm>
#include <cmath>

#include "game/match/ball/SoccerBall.h"

struct BallRollModel {
    // The farthest a ball rolls from ground speed `speed`.
    static float StopDistance(float speed) { return speed * speed / (2.0f * SoccerBall::drags); }

    // The distance rolled after `time` seconds from ground speed `speed`.
    static float Distance(float speed, float time) {
        if (time < speed / SoccerBall::drags) return speed * time - SoccerBall::drags * time * time / 2.0f;
        return StopDistance(speed);
    }

    // The first moment the ball has rolled `dist` from ground speed `speed`; a distance beyond
    // reach gives the moment it stops.
    static float TimeToRoll(float speed, float dist) {
        const float discriminant = std::max(0.0f, speed * speed - 2.0f * SoccerBall::drags * dist);
        return (speed - std::sqrt(discriminant)) / SoccerBall::drags;
    }
};
