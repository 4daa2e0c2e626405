#pragma once
// What a clip does when its time runs past either end.

namespace engine::animation {

enum class WrapMode {
    Once,   // plays to the end, then stops; the pose stays as last sampled
    Loop,   // starts again from the other end
    Clamp,  // holds the end pose and keeps playing
};

}  // namespace engine::animation
