/*
 * Checks at the first frame whether a pitch exists, so the pitch must be built before then, and
 * either begins the match and lifts the curtain or sends the player back through the loading
 * scene.
 */
#include "game/ui/framework/GamePlayingUIControl.h"

#include "engine/core/Log.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/MatchResult.h"

void GamePlayingUIControl::OnFirstFrame() {
    UI_Manage* screens = UI_Manage::GetInstance();
    if (SoccerPitch::GetInstance() != nullptr) {
        MatchResult::BeginMatch();
        if (screens != nullptr) screens->HandleMessage(UI_Manage_Message::UMM_Hide_GameLoadingSlowly, UI_Manage_Message::UMM_NULL);
        return;
    }
    engine::Log::Error("GamePlayingUIControl: no match was built; back to the main menu");
    // Both statics are set before the message, since the loading scene takes its target from
    // loadingWhichScene.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    UISceneControl::uiFirstShow = UISceneFirstShow::UI_MainMenu;
    if (screens != nullptr) screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Loading_GameLoadingScene);
}
