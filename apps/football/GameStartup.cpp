/*
 * Prepares what a run needs before its first scene, split by how long it lasts. Content is
 * registered once per process, the shell's scenes are registered for each GameStartup, and the
 * saved game is opened by a static call that needs no instance, so a launch can make it first.
 */
#include "apps/football/GameStartup.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadConfigure.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/screens/MatchScreens.h"
#include "tools/sound-synth/GameSounds.h"

namespace football {

namespace {

// The registries of the process: filled once, whichever run comes first.
void RegisterContentOnce() {
    // The initialiser of a static runs once, so a second GameStartup in the same process skips
    // these registrations.
    static const bool registered = [] {
        RegisterScreens();
        soundsynth::RegisterGameSounds(engine::AudioSystem::Main().Clips());
        engine::StoreFrameCommit::Install();
        return true;
    }();
    (void)registered;
}

}  // namespace

GameStartup::GameStartup() {
    RegisterContentOnce();
    ShellScenes::Register();
}
void GameStartup::OpenSavedGame(const std::string& dataDir) {
    const std::filesystem::path file =
        dataDir.empty() ? engine::Store::DefaultPath("football") : std::filesystem::path(dataDir) / "football.db";
    engine::Store::Open(file);
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
}

}  // namespace football
