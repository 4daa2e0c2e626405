#pragma once
// One ball state as the input recorder stores it in JSON: position and velocity, split into
// doubles.

#include "engine/core/Vector3.h"
#include "engine/json/JsonRecord.h"

class SoccerBall;

struct BallPos {
    static BallPos Of(const engine::Vector3& position, const engine::Vector3& velocity);
    // Puts the ball object there with that velocity, directly, without the ball's bookkeeping.
    void ResumBall(SoccerBall& ball) const;

    double positionX = 0.0;
    double positionY = 0.0;
    double positionZ = 0.0;
    double velocityX = 0.0;
    double velocityY = 0.0;
    double velocityZ = 0.0;

    bool operator==(const BallPos&) const = default;

    FOOTBALL_JSON_RECORD(BallPos, positionX, positionY, positionZ, velocityX, velocityY, velocityZ)
};
