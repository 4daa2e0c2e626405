#pragma once
// What a slide tackle touches first in a step: nothing, the ball carrier (with the card the angle
// earns), or the ball.

enum class SlidingBallStates : int {
    TouchNothing = 0,
    FirstTouchPlayer_RedCard = 1,
    FirstTouchPlayer_YellowCard = 2,
    FirstTouchPlayer_NoCard = 3,
    FirstTouchBall = 4,
};
