#pragma once
// How SDL's keys and game-controller buttons map onto the engine's input. A game pad's A, B, X
// and Y are joystick buttons 0, 1, 3 and 4 (the numbers the game reads); the shoulder buttons
// 6 and 7, Back 10, Start 11 and the two stick clicks 12 and 13. Its Back button is also the
// back key, Escape, and its direction pad moves the stick axes like the stick does.

#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

// KeyCode::None for a key the engine does not report.
KeyCode KeyFromSdl(SDL_Keycode key);
// The joystick button of a controller button; none for the direction pad and unmapped buttons.
std::optional<int> JoystickButtonFromSdl(Uint8 controllerButton);

}  // namespace engine
