#pragma once
// One finger on the screen in one frame. Positions are pixels with the origin at the bottom
// left of the screen, y upward.

#include "engine/core/Vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;

    bool operator==(const Touch&) const = default;
};

}  // namespace engine
