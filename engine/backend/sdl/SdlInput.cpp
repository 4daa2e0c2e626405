/*
 * Gathers SDL events into held state and hands it out frame by frame. Handle sorts events into
 * keys, mouse buttons, fingers, wheel and pads; NextFrame takes a snapshot of them and works out
 * the horizontal and vertical axes from keys and pads together. The left mouse button doubles as a
 * finger, so code that reads touches also sees the mouse. Positions are drawable pixels from the
 * lower-left corner, so SetScreen has to come before the first mouse or touch event.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/InputMapping.h"

namespace engine {

namespace {

// The mouse's own finger, apart from any touch device's fingers.
constexpr int64_t kMouseFinger = -1;

// The values index a pad's four direction bits, which NextFrame reads back by the same names.
enum Direction { kLeft, kRight, kUp, kDown };

std::optional<Direction> DirectionOf(Uint8 controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kDown;
        default: return std::nullopt;
    }
}

// Numbers left, right and middle as 0, 1 and 2, unlike SDL, which puts the middle button before
// the right one; other buttons give nothing.
std::optional<size_t> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

// A Sint16 reaches one step further below zero than above: -32768 / 32767 falls just under -1 and
// is clamped.
float StickValue(Sint16 value) { return std::max(static_cast<float>(value) / 32767.0f, -1.0f); }

bool KeyHeld(const std::bitset<kKeyCount>& keys, KeyCode a, KeyCode b) {
    return keys[static_cast<size_t>(KeyIndex(a))] || keys[static_cast<size_t>(KeyIndex(b))];
}

// The stronger of two deflections, so a stick and a pad or keys do not add up past full.
float Stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

void SdlInput::SetScreen(ScreenSize drawable, Vector2 pixelsPerPoint) {
    drawable_ = drawable;
    pixelsPerPoint_ = pixelsPerPoint;
}

Vector2 SdlInput::FromWindow(int x, int y) const {
    // Window points run down from the top, these pixels up from the bottom: with a height of 1200
    // and 2 pixels per point, y 100 becomes 1200 - 200 = 1000.
    return {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(drawable_.height) - static_cast<float>(y) * pixelsPerPoint_.y};
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) {
                const auto index = static_cast<size_t>(KeyIndex(key));
                event.type == SDL_KEYDOWN ? keys_.Down(index) : keys_.Up(index);
            }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERDEVICEREMOVED: HandlePad(event); break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus send no release here and would
            // otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGoOfEverything();
            break;
        default: break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    // SDL's copies of touches as mouse events are left out: the touches come as fingers.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse_ = FromWindow(event.motion.x, event.motion.y);
        fingers_.Move(kMouseFinger, mouse_);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = FromWindow(event.button.x, event.button.y);
    const auto button = MouseButtonOf(event.button.button);
    if (!button) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    down ? mouseButtons_.Down(*button) : mouseButtons_.Up(*button);
    // Only the left button acts as a finger; the others are reported as mouse buttons alone.
    if (*button != 0) return;
    down ? fingers_.Down(kMouseFinger, mouse_) : fingers_.Up(kMouseFinger, mouse_);
}

void SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // As the system reports them, so that its natural-scrolling setting holds here too.
    wheel_.x += wheel.preciseX;
    wheel_.y += wheel.preciseY;
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // Finger ids are per touch device; together they name one finger.
    const int64_t device = (static_cast<int64_t>(finger.touchId) << 16) ^ static_cast<int64_t>(finger.fingerId);
    // SDL gives finger positions as fractions from the top-left corner: y 0.25 on a height of 1000
    // becomes 750 from the bottom.
    const Vector2 at{finger.x * static_cast<float>(drawable_.width), (1.0f - finger.y) * static_cast<float>(drawable_.height)};
    if (finger.type == SDL_FINGERDOWN)
        fingers_.Down(device, at);
    else if (finger.type == SDL_FINGERUP)
        fingers_.Up(device, at);
    else
        fingers_.Move(device, at);
}

void SdlInput::HandlePad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        pads_.erase(event.cdevice.which);
        return;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        // Indexing the map adds the pad on its first event, so no connection event is needed.
        GamePad& pad = pads_[event.caxis.which];
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = StickValue(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stickY = StickValue(event.caxis.value);
        return;
    }
    GamePad& pad = pads_[event.cbutton.which];
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    const Uint8 button = event.cbutton.button;
    // One button may count both as a direction and as a joystick button, so both mappings are
    // asked.
    if (const auto direction = DirectionOf(button)) down ? pad.directions.Down(*direction) : pad.directions.Up(*direction);
    if (const auto index = JoystickButtonFromSdl(button)) down ? pad.buttons.Down(static_cast<size_t>(*index)) : pad.buttons.Up(static_cast<size_t>(*index));
    // Back also works as Escape, through the same key state the keyboard uses.
    if (button == SDL_CONTROLLER_BUTTON_BACK) {
        const auto escape = static_cast<size_t>(KeyIndex(KeyCode::Escape));
        down ? keys_.Down(escape) : keys_.Up(escape);
    }
}

void SdlInput::LetGoOfEverything() {
    keys_.ReleaseAll();
    mouseButtons_.ReleaseAll();
    fingers_.LiftAll();
    for (auto& [id, pad] : pads_) {
        pad.buttons.ReleaseAll();
        pad.directions.ReleaseAll();
    }
}

InputFrame SdlInput::NextFrame() {
    InputFrame frame;
    frame.touches = fingers_.NextFrame();
    frame.mousePosition = mouse_;
    frame.mouseWheel = wheel_;
    // Wheel events add up between frames; clearing the sum reports each turn in one frame only.
    wheel_ = {};
    frame.mouseButtons = mouseButtons_.NextFrame();
    frame.keys = keys_.NextFrame();
    // Opposite keys held together cancel out, 1 - 1 = 0. The frame's own key snapshot is read, so
    // the axes agree with the keys reported.
    float horizontal = static_cast<float>(KeyHeld(frame.keys, KeyCode::ArrowRight, KeyCode::D)) -
                       static_cast<float>(KeyHeld(frame.keys, KeyCode::ArrowLeft, KeyCode::A));
    // Down is positive, as on SDL's stick axis, so stick values combine with it without a change
    // of sign.
    float vertical = static_cast<float>(KeyHeld(frame.keys, KeyCode::ArrowDown, KeyCode::S)) -
                     static_cast<float>(KeyHeld(frame.keys, KeyCode::ArrowUp, KeyCode::W));
    for (auto& [id, pad] : pads_) {
        frame.joystickButtons |= pad.buttons.NextFrame();
        const std::bitset<4> directions = pad.directions.NextFrame();
        // The strongest source wins across keys and pads: keys at 1 and a stick at -0.4 give 1,
        // not 0.6. On equal strength the earlier one stays, so keys win over a pad.
        horizontal = Stronger(horizontal, Stronger(pad.stickX, static_cast<float>(directions[kRight]) - static_cast<float>(directions[kLeft])));
        vertical = Stronger(vertical, Stronger(pad.stickY, static_cast<float>(directions[kDown]) - static_cast<float>(directions[kUp])));
    }
    frame.horizontal = horizontal;
    frame.vertical = vertical;
    return frame;
}

}  // namespace engine
