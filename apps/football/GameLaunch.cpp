#include "apps/football/GameLaunch.h"

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/store/Store.h"
#include "game/data/FirstStart.h"
#include "game/data/ReadConfigure.h"
#include "game/match/pitch/FootballScene.h"

namespace football {

namespace {

std::filesystem::path StoreFile(const PlayOptions& options) {
    if (options.dataDir.empty()) return engine::Store::DefaultPath("football");
    return std::filesystem::path(options.dataDir) / "football.db";
}

engine::DesktopHost& TvBox() {
    static engine::DesktopHost host(true);
    return host;
}

}  // namespace

GameLaunch::GameLaunch(const PlayOptions& options) {
    engine::Host::Install(options.tv ? &TvBox() : nullptr);
    engine::Store::Open(StoreFile(options));
    startup_.emplace();
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
    engine::SceneManager::LoadScene(FootballScene::SceneName);
}

GameLaunch::~GameLaunch() { engine::Host::Install(nullptr); }

}  // namespace football
