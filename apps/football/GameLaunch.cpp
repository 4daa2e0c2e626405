/*
 * Takes a run from a fresh main loop to its launch scene in a fixed order, host first, then saved
 * game, startup and scene, and uninstalls the host when the run ends.
 */
#include "apps/football/GameLaunch.h"

#include "engine/core/SceneManager.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "game/ui/framework/ShellScenes.h"

namespace football {

namespace {

engine::DesktopHost& TvBox() {
    static engine::DesktopHost host(true);
    return host;
}

}  // namespace

GameLaunch::GameLaunch(const PlayOptions& options) {
    engine::Host::Install(options.tv ? &TvBox() : nullptr);
    GameStartup::OpenSavedGame(options.dataDir);
    startup_.emplace();
    engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
}

GameLaunch::~GameLaunch() { engine::Host::Install(nullptr); }

}  // namespace football
