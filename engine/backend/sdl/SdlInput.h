#pragma once
// The input of the desktop: SDL's events gathered between frames into each frame's input.
// - The mouse's primary button is one finger on a touch screen (Began, Moved or Stationary,
//   Ended), besides being the mouse; a real touch screen's fingers pass through as touches, and
//   the mouse events SDL makes up from them are left out.
// - Keys by the letter or symbol on them; Escape (and a device's back key) is the back key.
// - Game pads through SDL's game-controller layer (see InputMapping); the arrow keys and W, A, S,
//   D move the axes too. "Horizontal" runs from -1 (left) to 1 (right) and "Vertical" from -1
//   (up) to 1 (down), as a stick's axes do.
// - The mouse wheel's notches since the last frame, as the system turns them (its natural
//   scrolling setting included).
// Losing the input focus lets go of everything held.

#include <SDL.h>

#include <map>

#include "engine/backend/sdl/DeviceButtons.h"
#include "engine/backend/sdl/FingerTracker.h"
#include "engine/input/InputSource.h"
#include "engine/render/Rect.h"

namespace engine {

class SdlInput : public InputSource {
public:
    // Where window coordinates land on the screen: the drawable's size in pixels and the pixels
    // per window coordinate.
    void SetScreen(ScreenSize drawable, Vector2 pixelsPerPoint);
    void Handle(const SDL_Event& event);
    InputFrame NextFrame() override;

private:
    struct GamePad {
        DeviceButtons<kJoystickButtonCount> buttons;
        DeviceButtons<4> directions;  // left, right, up, down
        float stickX = 0.0f, stickY = 0.0f;
    };

    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandlePad(const SDL_Event& event);
    void LetGoOfEverything();
    Vector2 FromWindow(int x, int y) const;

    ScreenSize drawable_;
    Vector2 pixelsPerPoint_{1.0f, 1.0f};
    Vector2 mouse_;
    Vector2 wheel_;
    DeviceButtons<kMouseButtonCount> mouseButtons_;
    DeviceButtons<kKeyCount> keys_;
    FingerTracker fingers_;
    std::map<SDL_JoystickID, GamePad> pads_;
};

}  // namespace engine
