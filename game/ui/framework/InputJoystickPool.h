#pragma once
// What the TV remote and the game pad pressed, as the screens read it in TV mode: for now the
// clicks of buttons A and B. A reader that acts on a click clears both.

class InputJoystickPool {
public:
    static inline bool ButtonJoystickAClicked = false;
    static inline bool ButtonJoystickBClicked = false;
};
