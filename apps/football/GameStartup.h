#pragma once
// What a run of the game sets up before its first scene and keeps for the run: the physics (one
// world, gravity 9.81 m/s^2), the per-frame drawing, the screens' templates, the synthesised
// sounds, the store's commit at the end of each frame, the quality tier of the screen, and the
// game's scenes with the templates they are built from. The game and the simulation share it.
//
// Make it after the main loop, whose start resets the time settings the tier chooses.

#include "engine/physics/PhysicsModule.h"

namespace football {

class GameStartup {
public:
    GameStartup();

private:
    engine::physics::PhysicsModule physics_;
};

}  // namespace football
