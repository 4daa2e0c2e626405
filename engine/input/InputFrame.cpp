/*
 * Builds frames by hand and holds the index check shared by these setters and Input's button
 * queries. Each setter returns the frame itself, so calls can be chained.
 */
#include "engine/input/InputFrame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/ButtonStates.h"

namespace engine {

std::optional<std::size_t> CheckedButtonIndex(int index, std::size_t count, std::string_view group) {
    // Negative indices are ruled out before the cast to an unsigned type. With a count of 3, index
    // 2 passes while 3 and -1 give the warning.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return static_cast<std::size_t>(index);
    Log::Warning("input: no " + std::string(group) + " " + std::to_string(index));
    return std::nullopt;
}

InputFrame& InputFrame::HoldKey(KeyCode key) {
    if (const auto i = CheckedButtonIndex(KeyIndex(key), kKeyCount, "key")) keys.set(*i);
    return *this;
}

InputFrame& InputFrame::HoldMouseButton(int button) {
    if (const auto i = CheckedButtonIndex(button, kMouseButtonCount, "mouse button")) mouseButtons.set(*i);
    return *this;
}

InputFrame& InputFrame::HoldJoystickButton(int button) {
    if (const auto i = CheckedButtonIndex(button, kJoystickButtonCount, "joystick button")) joystickButtons.set(*i);
    return *this;
}

InputFrame& InputFrame::AddTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // A second touch with the same finger id is added as a further entry, not merged.
    touches.push_back({fingerId, phase, position});
    return *this;
}

}  // namespace engine
