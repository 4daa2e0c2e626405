#include "apps/football/GameStartup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/TemplateFiles.h"
#include "engine/store/StoreFrameCommit.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/SystemStartSetUp.h"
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
        return true;
    }();
    (void)registered;
}

}  // namespace

GameStartup::GameStartup() {
    RegisterContentOnce();
    SystemStartSetUp::SetQualityTier(engine::Screen::height);
    FootballScene::Register();
}

}  // namespace football
