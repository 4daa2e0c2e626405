#pragma once
// The input of the current frame: touches, mouse, keys, joystick buttons and stick axes.
// Advancing to a new frame compares what is held with the frame before, so that a button
// counts as pressed in the first frame it is held and as released in the first frame it is not.
// Input::Main() is the application's input, advanced at the start of every frame of the loop.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/input/ButtonStates.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"

namespace engine {

inline constexpr std::string_view kHorizontalAxis = "Horizontal";
inline constexpr std::string_view kVerticalAxis = "Vertical";

class Input {
public:
    static Input& Main();

    // The source read by BeginFrame; not owned. Without one every frame is empty.
    void SetSource(InputSource* source) { source_ = source; }
    // Reads the next frame from the source and makes it current.
    void BeginFrame();
    // Makes the frame current. Axis values are clamped to [-1, 1]; a value that is not a number
    // is taken as 0 with a warning.
    void Advance(const InputFrame& frame);
    // Back to nothing held, as at start-up (the source stays).
    void Reset();

    // Touches in platform order.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }

    Vector2 MousePosition() const { return mousePosition_; }
    bool MouseButtonHeld(int button) const;
    bool MouseButtonPressed(int button) const;
    bool MouseButtonReleased(int button) const;

    bool KeyHeld(KeyCode key) const;
    bool KeyPressed(KeyCode key) const;
    bool KeyReleased(KeyCode key) const;

    bool JoystickButtonHeld(int button) const;
    bool JoystickButtonPressed(int button) const;
    bool JoystickButtonReleased(int button) const;

    // kHorizontalAxis or kVerticalAxis, -1 to 1; any other name is 0 with a warning.
    float Axis(std::string_view name) const;

private:
    InputSource* source_ = nullptr;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    ButtonStates<kMouseButtonCount> mouse_;
    ButtonStates<kKeyCount> keys_;
    ButtonStates<kJoystickButtonCount> joystick_;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
};

}  // namespace engine
