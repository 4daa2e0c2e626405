#pragma once
// A headless match for the benchmarks that time match logic: a main loop on 1/60 s frames, a store
// of its own in a temporary folder (removed afterwards), the game's start-up and first start, and
// the match scene loaded. Match() is null when no match could be built.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "apps/football/GameStartup.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/data/FirstStart.h"
#include "game/data/ReadConfigure.h"
#include "game/match/pitch/FootballScene.h"
#include "game/match/pitch/SoccerPitch.h"

namespace bench_match {

class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "football-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        engine::Store::Open(folder_ / "football.db");
    }
    ~TemporaryStore() {
        engine::Store::Close();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

private:
    std::filesystem::path folder_;
};

class BenchMatch {
public:
    BenchMatch() {
        ReadConfigure reader;
        FirstStart::RunIfFirstTime(reader);
        engine::SceneManager::LoadScene(FootballScene::SceneName);
    }
    SoccerPitch* Match() const { return SoccerPitch::GetInstance(); }

private:
    engine::HeadlessBackend backend_{1.0f / 60.0f};
    engine::MainLoop loop_{backend_};
    const TemporaryStore store_;
    const football::GameStartup startup_;
};

}  // namespace bench_match
