/*
 * Turns the frames a source delivers into the state that the queries read. Advance copies touches
 * and the mouse position, replaces unusable wheel and axis numbers and shifts each button group by
 * one frame. The query methods only look at that state, so their answers stay the same until the
 * next Advance or Reset. Button queries go through Ask, which checks the index before a bitset is
 * read.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {

template <std::size_t N>
using ButtonQuery = bool (ButtonStates<N>::*)(std::size_t) const;

// Answers a query about one button of a group; an index outside the group is false.
template <std::size_t N>
bool Ask(const ButtonStates<N>& states, int index, std::string_view group, ButtonQuery<N> query) {
    // The check has to come first, since bitset's operator[] does no bounds checking.
    // KeyCode::None arrives here as -1 and so gives false with a warning.
    const auto i = CheckedButtonIndex(index, N, group);
    return i && (states.*query)(*i);
}

float CheckedAxis(float value, std::string_view name) {
    // Comparisons with NaN are false, so clamping alone could not be relied on to remove it.
    // Infinities become 0 as well, not 1 or -1.
    if (std::isfinite(value)) return Mathf::Clamp(value, -1.0f, 1.0f);
    Log::Warning("input: axis \"" + std::string(name) + "\" is not a number; taken as 0");
    return 0.0f;
}

// Unlike an axis, the wheel is not clamped: 3.5 notches in one frame stay 3.5.
float CheckedWheel(float notches) { return std::isfinite(notches) ? notches : 0.0f; }

}  // namespace

Input& Input::Main() {
    static Input* main = [] {
        static Input input;
        EngineModule::Register(input);
        return &input;
    }();
    return *main;
}

// Without a source the empty frame still advances the state, so a key held until now counts as
// released for one frame.
void Input::BeginFrame() { Advance(source_ ? source_->NextFrame() : InputFrame{}); }

void Input::Advance(const InputFrame& frame) {
    state_.touches = frame.touches;
    state_.mousePosition = frame.mousePosition;
    state_.mouseWheel = {CheckedWheel(frame.mouseWheel.x), CheckedWheel(frame.mouseWheel.y)};
    // Run this once per frame: a second call with the same frame makes both remembered states
    // equal, and Pressed and Released turn false.
    state_.mouse.Advance(frame.mouseButtons);
    state_.keys.Advance(frame.keys);
    state_.joystick.Advance(frame.joystickButtons);
    state_.horizontal = CheckedAxis(frame.horizontal, kHorizontalAxis);
    state_.vertical = CheckedAxis(frame.vertical, kVerticalAxis);
}

bool Input::MouseButtonHeld(int button) const { return Ask(state_.mouse, button, "mouse button", &ButtonStates<kMouseButtonCount>::Held); }
bool Input::MouseButtonPressed(int button) const { return Ask(state_.mouse, button, "mouse button", &ButtonStates<kMouseButtonCount>::Pressed); }
bool Input::MouseButtonReleased(int button) const { return Ask(state_.mouse, button, "mouse button", &ButtonStates<kMouseButtonCount>::Released); }

bool Input::KeyHeld(KeyCode key) const { return Ask(state_.keys, KeyIndex(key), "key", &ButtonStates<kKeyCount>::Held); }
bool Input::KeyPressed(KeyCode key) const { return Ask(state_.keys, KeyIndex(key), "key", &ButtonStates<kKeyCount>::Pressed); }
bool Input::KeyReleased(KeyCode key) const { return Ask(state_.keys, KeyIndex(key), "key", &ButtonStates<kKeyCount>::Released); }

bool Input::JoystickButtonHeld(int button) const {
    return Ask(state_.joystick, button, "joystick button", &ButtonStates<kJoystickButtonCount>::Held);
}
bool Input::JoystickButtonPressed(int button) const {
    return Ask(state_.joystick, button, "joystick button", &ButtonStates<kJoystickButtonCount>::Pressed);
}
bool Input::JoystickButtonReleased(int button) const {
    return Ask(state_.joystick, button, "joystick button", &ButtonStates<kJoystickButtonCount>::Released);
}

float Input::Axis(std::string_view name) const {
    if (name == kHorizontalAxis) return state_.horizontal;
    if (name == kVerticalAxis) return state_.vertical;
    Log::Warning("input: no axis \"" + std::string(name) + "\"");
    return 0.0f;
}

}  // namespace engine
