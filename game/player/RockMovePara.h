#pragma once
// The joystick of the user-controlled footballer. Added for the pitch's restart states as a
// stand-in (whether the stick is held) until user control exists; the body's owner replaces it.

struct RockMovePara {
    bool isRocking = false;
};
