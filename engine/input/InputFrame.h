#pragma once
// Everything a device reports for one frame: the touches in platform order, the mouse, the
// keys, joystick buttons and the two stick axes that are held down. Whether a button went down
// or up this frame is derived by Input from two frames in a row.

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

inline constexpr std::size_t kMouseButtonCount = 3;      // 0 primary, 1 secondary, 2 middle
inline constexpr std::size_t kJoystickButtonCount = 20;  // buttons 0 to 19

struct InputFrame {
    std::vector<Touch> touches;
    Vector2 mousePosition;  // pixels, origin bottom left
    // The mouse wheel's turn since the last frame, in notches: x to the right, y away from the
    // user (the way that scrolls a page up).
    Vector2 mouseWheel;
    std::bitset<kMouseButtonCount> mouseButtons;
    std::bitset<kKeyCount> keys;
    std::bitset<kJoystickButtonCount> joystickButtons;
    float horizontal = 0.0f;  // stick axes, -1 to 1
    float vertical = 0.0f;

    // Setters for scripted input; an index outside its range is ignored with a warning.
    InputFrame& HoldKey(KeyCode key);
    InputFrame& HoldMouseButton(int button);
    InputFrame& HoldJoystickButton(int button);
    InputFrame& AddTouch(int fingerId, TouchPhase phase, Vector2 position);
};

}  // namespace engine
