#pragma once
// A built match for the benchmarks of match code: the headless loop, a store of its own in a
// temporary folder (removed afterwards) opened with the first start, tutorials off, and the match
// scene loaded. The quality tier is the one of engine::Screen::height when it is built.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "apps/football/GameStartup.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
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

struct BuiltMatch {
    BuiltMatch() : loop(backend) {
        ReadConfigure reader;
        FirstStart::RunIfFirstTime(reader);
        GameData::SaveSettingTutorials(false);
        engine::SceneManager::LoadScene(FootballScene::SceneName);
    }
    // The match controller, or null when no match was built.
    SoccerPitch* Pitch() const { return SoccerPitch::GetInstance(); }

    engine::HeadlessBackend backend{1.0f / 60.0f};
    engine::MainLoop loop;
    const TemporaryStore store;
    const football::GameStartup startup;
};

}  // namespace bench_match
