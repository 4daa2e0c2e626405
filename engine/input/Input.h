#pragma once
// The input of the current frame: touches, mouse, keys, joystick buttons and stick axes.
// Advancing to a new frame compares what is held with the frame before, so that a button
// counts as pressed in the first frame it is held and as released in the first frame it is not.
// Input::Main() is the application's input: an engine module that reads its source at the start
// of every frame of the main loop.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"

namespace engine {

inline constexpr std::string_view kHorizontalAxis = "Horizontal";
inline constexpr std::string_view kVerticalAxis = "Vertical";

class Input : public EngineModule {
public:
    // Registered with the main loop on first use.
    static Input& Main();

    // The source read by BeginFrame; not owned. Without one every frame is empty.
    void SetSource(InputSource* source) { source_ = source; }
    InputSource* Source() const { return source_; }
    // Reads the next frame from the source and makes it current.
    void BeginFrame();
    // Makes the frame current. Axis values are clamped to [-1, 1]; a value that is not a number
    // is taken as 0 with a warning.
    void Advance(const InputFrame& frame);
    // Back to nothing held, as at start-up (the source stays).
    void Reset() { state_ = {}; }

    void OnFrameStart() override { BeginFrame(); }

    // Touches in platform order.
    const std::vector<Touch>& Touches() const { return state_.touches; }
    int TouchCount() const { return static_cast<int>(state_.touches.size()); }

    Vector2 MousePosition() const { return state_.mousePosition; }
    // The wheel's turn this frame in notches (InputFrame::mouseWheel); not a number counts as 0.
    Vector2 MouseWheel() const { return state_.mouseWheel; }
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
    struct State {
        std::vector<Touch> touches;
        Vector2 mousePosition;
        Vector2 mouseWheel;
        ButtonStates<kMouseButtonCount> mouse;
        ButtonStates<kKeyCount> keys;
        ButtonStates<kJoystickButtonCount> joystick;
        float horizontal = 0.0f;
        float vertical = 0.0f;
    };

    InputSource* source_ = nullptr;
    State state_;
};

}  // namespace engine
