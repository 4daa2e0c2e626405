#pragma once
// The kind of a body's current speed limit. The sprint stamina spends its budget on the two
// sprints (1 and 3) and refills it on the resting kinds (0, 4 and 5).

enum class SpeedType : int {
    Null = 0,
    MaxSpeedRunWithBall = 1,
    SlowSpeedRunWithBall = 2,
    MaxSpeedRunWithoutBall = 3,
    SlowSpeedRunWithoutBall = 4,
    Walk = 5,
};
