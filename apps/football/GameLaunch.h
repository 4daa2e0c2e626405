#pragma once
// What every run of the game does on the main loop it runs on, whichever backend drives it:
// installs the host (the desktop's, answering as a TV box with --tv), opens the saved game in the
// data folder the options name (else the user's) with the first start of an installation when it
// is due (GameStartup::OpenSavedGame), sets the run up (GameStartup) and starts the launch
// scene, which goes on through "GameLoading" to the menus. Make it after the main loop; it lasts for the run.

#include <optional>

#include "apps/football/CommandLine.h"
#include "apps/football/GameStartup.h"

namespace football {

class GameLaunch {
public:
    explicit GameLaunch(const PlayOptions& options);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

private:
    std::optional<GameStartup> startup_;
};

}  // namespace football
