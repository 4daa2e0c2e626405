#pragma once
// What the TV remote and the game pad gave, one record for the whole program: the stick of this
// frame and the last, the buttons' flags and the pending focus direction of the menus. The
// manager (InputJoystickManager) only sets flags, on a TV box; outside TV mode the match's input
// entity has the keys and game pads read in the same way, for the match alone. Each flag stays set
// until the reader that acts on it clears it.
//
// - The menus' focus controllers take currentRockType (clearing it with HasArriveCenter) and A
//   clicked; the match's pad takes both axes and the A begin, held, end and B flags; the other
//   readers take A, B, X or Y clicked.
// - A held stick gives one direction: HasArriveCenter must be set again, by the stick coming back
//   inside its centre zone, before the next.

#include "engine/core/Vector3.h"

namespace engine {
class Input;
}

// A direction for the focus.
enum class RockTypeForUI : int { Null = 0, MoveLeft = 1, MoveRight = 2, MoveTop = 3, MoveDown = 4 };

class InputJoystickPool {
public:
    // Stick dead zone and full deflection in match play.
    static inline float AxisJoystickRangeMin = 0.25f;
    static inline float AxisJoystickRangeMax = 0.95f;
    static inline engine::Vector2 LastAxisJoystickHorizontalAndVertical;
    // (horizontal axis, vertical axis negated): up is positive.
    static inline engine::Vector2 AxisJoystickHorizontalAndVertical;
    // A went down, is held, came up (match play).
    static inline bool ButtonJoystickABeginTouched = false;
    static inline bool ButtonJoystickATouching = false;
    static inline bool ButtonJoystickAEndTouched = false;
    // A went down (menus: press the focused button).
    static inline bool ButtonJoystickAClicked = false;
    static inline bool ButtonJoystickBClicked = false;
    static inline bool ButtonJoystickXClicked = false;
    static inline bool ButtonJoystickYClicked = false;
    // The stick has been back in its centre zone since the last direction was taken.
    static inline bool HasArriveCenter = false;
    static inline RockTypeForUI currentRockType = RockTypeForUI::Null;

    // Both axes to (0, 0), every button flag and HasArriveCenter cleared, no direction; the two
    // ranges stay.
    static void ClearInputPool();
    // A click on a TV box: a release of the left mouse button, or a click of A or B (both taken).
    static bool TakeRemoteClick(const engine::Input& input);
};
