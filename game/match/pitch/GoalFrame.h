#pragma once
// One goal of the match scene: two posts and a crossbar, and a net of back, roof and sides, each a
// physics shape with its visual, sized from the pitch tables.

namespace engine {
class MeshVisual;
class Object;
}

class GoalFrame {
public:
    struct Parts {
        engine::Object* goal = nullptr;
        // The back net's visual, which takes the net material of the quality tier.
        engine::MeshVisual* net = nullptr;
        // The net's shadow on the ground, hidden until the tier shows it.
        engine::Object* shadow = nullptr;
    };

    // The goal on the goal line at the left end (z < 0) or the right end.
    static Parts Build(bool leftEnd);
};
