/*
 * Translates SDL's key and controller codes into the engine's own with two stateless lookups.
 * Neither keeps track of what is held down, so they can be called in any order.
 */
#include "engine/backend/sdl/InputMapping.h"

namespace engine {

namespace {

KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
    // SDL numbers letters and digits consecutively, so SDLK_c gives A plus 2. This relies on
    // KeyCode listing A to Z, and Digit0 to Digit9, without gaps in the same order.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Digit0, key - SDLK_0);
    switch (key) {
        case SDLK_UP: return KeyCode::ArrowUp;
        case SDLK_DOWN: return KeyCode::ArrowDown;
        case SDLK_LEFT: return KeyCode::ArrowLeft;
        case SDLK_RIGHT: return KeyCode::ArrowRight;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        // Android's back key arrives as SDLK_AC_BACK.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        default: return KeyCode::None;
    }
}

std::optional<int> JoystickButtonFromSdl(Uint8 controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_A: return 0;
        case SDL_CONTROLLER_BUTTON_B: return 1;
        case SDL_CONTROLLER_BUTTON_X: return 3;
        case SDL_CONTROLLER_BUTTON_Y: return 4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 6;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 7;
        case SDL_CONTROLLER_BUTTON_BACK: return 10;
        case SDL_CONTROLLER_BUTTON_START: return 11;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 12;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 13;
        // SDL's invalid button, -1, becomes 255 in a Uint8 and ends here too.
        default: return std::nullopt;
    }
}

}  // namespace engine
