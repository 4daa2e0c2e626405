/*
 * Puts a small screen with a single Next button behind the My Squad template path, and takes it
 * away again. The registered builder lays out the root, the button and its picture, then hands the
 * button to the screen component. Clicks are taken through the screen's input list and lead on
 * only when the kit screen was the caller. Dropping the choosers' templates is a separate step
 * that shares no state with this.
 */
#include "tests/game/ui/MySquadStandIn.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_SelectTeamsItem.h"

namespace squadstandin {

namespace {

class MySquadNextOnly : public UIScreenPattern<MySquadNextOnly> {
public:
    MyButton* bt_Next = nullptr;

protected:
    void OnCreated() override {
        UIScreenPattern::OnCreated();
        // The first lambda reads bt_Next when it is polled, not here: the builder sets the button
        // only after the component has been added.
        inputs = {{[this] { return ScreenButtons::TakeClick(bt_Next); },
                   [] {
                       // A click under another caller is still taken, but asks for nothing.
                       if (UI_MySquad::whichCallMe != WhichCallMe::UI_ChooseKits) return;
                       // The target is written before the request, so that it stands when the
                       // loading scene is asked for.
                       GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
                       ScreenButtons::Request(UI_Manage_Message::UMM_Hide_MySquad, UI_Manage_Message::UMM_Loading_GameLoadingScene);
                   }}};
    }
};

}  // namespace

void RegisterMySquadStandIn() {
    engine::Templates::Register("UIPrefab/UI_MySquad", [](engine::Object& root) {
        root.SetLayer(ShellScenes::kScreenLayer);
        engine::Object* next = engine::Scene::CreateObject("bt_Next", &root);
        next->SetLayer(ShellScenes::kScreenLayer);
        next->GetTransform().SetPosition({0.85f, 0.065f, 1.0f});
        auto* picture = next->Add<engine::ScreenTexture>();
        picture->SetTexture(engine::TextureRegistry::Shared().Load("UI/MainMenu/bt_League"));
        picture->SetPixelInset({-90.0f, -24.0f, 180.0f, 48.0f});
        auto* screen = root.Add<MySquadNextOnly>();
        screen->bt_Next = next->Add<MyButton>();
    });
}

void UnregisterMySquadStandIn() { engine::Templates::Unregister("UIPrefab/UI_MySquad"); }

void UseTheChoosersOwnTemplates() {
    for (const char* path : {UI_ChooseClubOrCountryAllList::kItemTemplate, UI_ChooseClubOrCountryItem::kTemplate,
                             UI_SelectTeamsItem::kTemplate})
        engine::Templates::Unregister(path);
}

}  // namespace squadstandin
