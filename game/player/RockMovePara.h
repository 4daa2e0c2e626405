#pragma once
// The joystick of the user's footballer, written by user control and read by the joystick run
// and the turns toward the stick.

#include "engine/core/Vector3.h"

struct RockMovePara {
    // The stick is being touched.
    bool isRocking = false;
    // The stick's direction as a pitch yaw in degrees: (270 + its screen angle) modulo 360.
    float angle = 0.0f;
    engine::Vector2 realDistance;
    // The stick is pushed out to the rim: the sprint speeds are asked for.
    bool rockOut = false;
    bool rockSentive = false;
};
