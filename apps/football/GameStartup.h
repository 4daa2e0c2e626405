#pragma once
// What a run of the game sets up before its first scene and keeps for the run: the physics (one
// world, gravity 9.81 m/s^2), the per-frame drawing, the screens' templates, the synthesised
// sounds, the store's commit at the end of each frame, and the game's scenes with the templates
// they are built from. The launch scene (ShellScenes::LaunchSceneName) then chooses the quality
// tier of the screen and opens the shell that outlives every scene. The game and the simulation
// share it.
//
// Make it after the main loop, whose start resets the time settings the tier chooses.

#include <string>

#include "engine/physics/PhysicsModule.h"

namespace football {

class GameStartup {
public:
    GameStartup();

    // Opens the saved game in `dataDir` (the user's data folder when empty) and runs the first
    // start of an installation when it is due.
    static void OpenSavedGame(const std::string& dataDir);

private:
    engine::physics::PhysicsModule physics_;
};

}  // namespace football
