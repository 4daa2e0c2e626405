#pragma once
// The ground of the match scene: a frictionless plane that gives back 0.3 of a ball's fall, and
// the grass with the pitch markings (touchlines, goal lines, halfway line, centre circle and spot,
// penalty and goal areas, penalty spots) drawn from the pitch tables.

namespace engine {
class Object;
}

class PitchGround {
public:
    static constexpr float GroundBounce = 0.3f;

    static engine::Object* Build();
};
