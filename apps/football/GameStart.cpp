#include "apps/football/GameStart.h"

#include <filesystem>

#include "apps/football/PitchPreview.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "game/data/FirstStart.h"
#include "game/data/ReadConfigure.h"
#include "tools/sound-synth/GameSounds.h"

namespace football {

namespace {

// The store lives in the data folder the options name, else in the user's data folder.
std::filesystem::path StoreFile(const PlayOptions& options) {
    if (options.dataDir.empty()) return engine::Store::DefaultPath("football");
    return std::filesystem::path(options.dataDir) / "football.db";
}

}  // namespace

void StartGame(const PlayOptions& options) {
    static engine::DesktopHost tvBox(true);
    engine::Host::Install(options.tv ? &tvBox : nullptr);
    static const int sounds = soundsynth::RegisterGameSounds(engine::AudioSystem::Main().Clips());
    (void)sounds;
    engine::Store::Open(StoreFile(options));
    engine::StoreFrameCommit::Install();
    // Until the loading scene exists, the launch runs the first start of an installation.
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
    // Until the game's own scenes exist the start scene is the pitch preview.
    engine::SceneManager::Register(kStartScene, BuildPitchPreview);
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace football
