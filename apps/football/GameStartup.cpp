#include "apps/football/GameStartup.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/TemplateFiles.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadConfigure.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/SystemStartSetUp.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "game/ui/screens/MatchScreens.h"
#include "tools/sound-synth/GameSounds.h"

namespace football {

namespace {

// The registries of the process: filled once, whichever run comes first.
void RegisterContentOnce() {
    static const bool registered = [] {
        engine::FrameDrawing::Instance();
        engine::TemplateFiles::InstallDefault();
        soundsynth::RegisterGameSounds(engine::AudioSystem::Main().Clips());
        engine::StoreFrameCommit::Install();
        RegisterMatchScreens();
        return true;
    }();
    (void)registered;
}

// Until the loading scene exists, the run opens the screen manager itself.
void OpenScreenManager() {
    engine::Object* shell = engine::Scene::CreateObject("UI_Manage");
    shell->Add<UI_Manage>();
    shell->Add<UI_DoubleTouch_Creator>();
    shell->Add<UI_PlayingUI_Creator>();
    shell->Add<UI_GamePause_Creator>();
}

}  // namespace

GameStartup::GameStartup() {
    RegisterContentOnce();
    SystemStartSetUp::SetQualityTier(engine::Screen::height);
    FootballScene::Register();
    OpenScreenManager();
}

void GameStartup::OpenSavedGame(const std::string& dataDir) {
    const std::filesystem::path file =
        dataDir.empty() ? engine::Store::DefaultPath("football") : std::filesystem::path(dataDir) / "football.db";
    engine::Store::Open(file);
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
    GameData::SaveSettingTutorials(false);
}

}  // namespace football
