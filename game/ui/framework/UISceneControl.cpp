/*
 * Opens the menu scene by translating uiFirstShow into a show message and sending it to the screen
 * manager between the background and the curtain's fade-out. HandleMessage takes a hide message
 * first and a show message second, with UMM_NULL filling the side not used.
 */
#include "game/ui/framework/UISceneControl.h"

#include "game/data/GameData.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_SelectTeams.h"

namespace {

using M = UI_Manage_Message;

M FirstScreen(UISceneFirstShow first) {
    switch (first) {
        case UISceneFirstShow::UI_MainMenu:
            return M::UMM_Show_UIMainMenu;
        case UISceneFirstShow::UI_Club:
            return M::UMM_Show_UICareer;
        case UISceneFirstShow::UI_Country:
            // The choice depends on saved progress: Progress_32 opens the group stage, any other
            // value the GroupStageAll screen.
            return GameData::ReadWorldCupCountryCurrentProgress() == Progress_32 ? M::UMM_Show_GroupStage
                                                                               : M::UMM_Show_GroupStageAll;
        case UISceneFirstShow::UI_QuickPlay:
            // The quick-play selection draws a random pair.
            UI_SelectTeams::shouldRangeNumber = true;
            return M::UMM_Show_SelectTeams;
        case UISceneFirstShow::UI_ClubHintTraningPlayer:
            return M::UMM_Show_Club_HintsShouldTraning;
    }
    // Reached only by a value outside the enum; OnFirstFrame then sends no screen message.
    return M::UMM_NULL;
}

}  // namespace

void UISceneControl::OnFirstFrame() {
    if (UISceneAudioControl* audio = UISceneAudioControl::GetInstance()) audio->PlaySound(AudioType::MenuMusic);
    UI_Manage* screens = UI_Manage::GetInstance();
    // The music has already started by now, so it plays even without a screen manager.
    if (screens == nullptr) return;
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_GameBackGround);
    if (const M first = FirstScreen(uiFirstShow); first != M::UMM_NULL) screens->HandleMessage(M::UMM_NULL, first);
    screens->HandleMessage(M::UMM_Hide_GameLoadingSlowly, M::UMM_NULL);
}
