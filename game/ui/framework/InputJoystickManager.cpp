/*
 * Polls the input once a frame in TV mode and leaves the result in InputJoystickPool's static
 * fields. Buttons are read first, then the stick, then the direction keys, each step only setting
 * flags or overwriting the direction. The menus' direction from the stick is gated by
 * HasArriveCenter, while the keys bypass that gate.
 */
#include "game/ui/framework/InputJoystickManager.h"

#include "engine/input/Input.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

using engine::Input;
using engine::KeyCode;
using Pool = InputJoystickPool;

struct RemoteButton {
    int joystickButton;
    KeyCode key;
};

constexpr RemoteButton kA{0, KeyCode::K};
constexpr RemoteButton kB{1, KeyCode::L};
constexpr RemoteButton kX{3, KeyCode::I};
constexpr RemoteButton kY{4, KeyCode::O};

bool WentDown(const Input& input, RemoteButton button) {
    return input.JoystickButtonPressed(button.joystickButton) || input.KeyPressed(button.key);
}

bool Held(const Input& input, RemoteButton button) {
    return input.JoystickButtonHeld(button.joystickButton) || input.KeyHeld(button.key);
}

bool CameUp(const Input& input, RemoteButton button) {
    return input.JoystickButtonReleased(button.joystickButton) || input.KeyReleased(button.key);
}

// The pad button and the key count as one button. If K comes up while joystick button 0 is still
// held, the held branch wins and no end is reported. On the frame A goes down only clicked and
// begun are set, not held.
void ReadButtons(const Input& input) {
    if (WentDown(input, kA)) {
        Pool::ButtonJoystickAClicked = true;
        Pool::ButtonJoystickABeginTouched = true;
    } else if (Held(input, kA)) {
        Pool::ButtonJoystickATouching = true;
    } else if (CameUp(input, kA)) {
        Pool::ButtonJoystickAEndTouched = true;
    }
    if (WentDown(input, kB)) Pool::ButtonJoystickBClicked = true;
    if (WentDown(input, kX)) Pool::ButtonJoystickXClicked = true;
    if (WentDown(input, kY)) Pool::ButtonJoystickYClicked = true;
}

void ReadStick(const Input& input) {
    constexpr float zone = InputJoystickManager::kCentreZone;
    constexpr float full = InputJoystickManager::kDirectionThreshold;
    // The old value must be saved before the new one is written below, or both would hold this
    // frame's stick.
    Pool::LastAxisJoystickHorizontalAndVertical = Pool::AxisJoystickHorizontalAndVertical;
    const float h = input.Axis(engine::kHorizontalAxis);
    const float v = -input.Axis(engine::kVerticalAxis);
    Pool::AxisJoystickHorizontalAndVertical = {h, v};
    // Between 0.6 and 0.8 nothing changes: h = 0.7 neither arms the gate nor gives a direction.
    // The gap keeps a stick trembling near one limit from giving repeated moves.
    if (-zone < h && h < zone && -zone < v && v < zone) Pool::HasArriveCenter = true;
    if (!Pool::HasArriveCenter) return;
    // Horizontal wins on a diagonal: h = 0.9 with v = 0.9 gives MoveRight. A raw vertical axis of
    // 0.9 arrives here as v = -0.9, so MoveDown. Until a reader clears the gate, the direction is
    // written again each frame the stick stays over.
    if (h > full)
        Pool::currentRockType = RockTypeForUI::MoveRight;
    else if (h < -full)
        Pool::currentRockType = RockTypeForUI::MoveLeft;
    else if (v < -full)
        Pool::currentRockType = RockTypeForUI::MoveDown;
    else if (v > full)
        Pool::currentRockType = RockTypeForUI::MoveTop;
}

void ReadDirectionKeys(const Input& input) {
    constexpr std::pair<KeyCode, RockTypeForUI> kKeys[] = {
        {KeyCode::W, RockTypeForUI::MoveTop},
        {KeyCode::S, RockTypeForUI::MoveDown},
        {KeyCode::A, RockTypeForUI::MoveLeft},
        {KeyCode::D, RockTypeForUI::MoveRight},
    };
    for (const auto& [key, direction] : kKeys)
        if (input.KeyPressed(key)) Pool::currentRockType = direction;
}

}  // namespace

void InputJoystickManager::ReadInput(const Input& input) {
    ReadButtons(input);
    ReadStick(input);
    // Last, so that a key pressed this frame replaces the stick's direction; with W and D pressed
    // together, D's MoveRight remains.
    ReadDirectionKeys(input);
}

void InputJoystickManager::OnFrame() {
    if (AndroidZandorInteract::IsTVModeGame) ReadInput(Input::Main());
}

void InputJoystickManager::OnDestroyed() {
    // An older manager destroyed after a newer one was created must not clear the newer one's
    // registration.
    if (instance == this) instance = nullptr;
}
