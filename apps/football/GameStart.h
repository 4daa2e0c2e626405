#pragma once
// What every run of the game does on the loop it runs on, whichever backend drives it: installs
// the host (a TV box with --tv), makes the game's sounds, opens the store and commits it each
// frame, runs the first start of an installation, then loads the start scene.

#include "apps/football/CommandLine.h"

namespace football {

inline constexpr const char* kStartScene = "Start";

// Call after the main loop is made.
void StartGame(const PlayOptions& options);

}  // namespace football
