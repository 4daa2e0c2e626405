#pragma once
// Reads the TV remote and the game pad into InputJoystickPool once per rendered frame, in TV mode
// only (elsewhere it does nothing):
// 1. A: joystick button 0 or K. Going down sets A clicked and A begun; else held sets A held;
//    else coming up sets A ended.
// 2. B, X, Y going down: joystick buttons 1, 3, 4 or the keys L, I, O.
// 3. The stick: (Horizontal, -Vertical), the old value kept as the last.
// 4. Both axes strictly inside ±0.6 set HasArriveCenter.
// 5. With HasArriveCenter: h > 0.8 right, else h < -0.8 left, else v < -0.8 down, else v > 0.8
//    top. HasArriveCenter stays set: the reader clears it with the direction.
// 6. W, S, A, D going down, in that order, each overwrite the direction, with no return to the
//    centre needed.
// One manager serves the whole run; the newest one is the instance.

#include "engine/core/Component.h"

namespace engine {
class Input;
}

class InputJoystickManager : public engine::Component {
public:
    static constexpr float kCentreZone = 0.6f;
    static constexpr float kDirectionThreshold = 0.8f;

    static InputJoystickManager* GetInstance() { return instance; }

    // Fills the pool from one frame's input.
    static void ReadInput(const engine::Input& input);

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static inline InputJoystickManager* instance = nullptr;
};
