#include "game/ui/framework/UI_Manage.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"

namespace {

using M = UI_Manage_Message;

// A screen's show and hide messages and its creator (null while none exists).
struct CreatorMessages {
    M show;
    M hide;
    UI_ScreenCreator* (*creator)();
};

template <class Creator>
UI_ScreenCreator* InstanceOf() {
    return Creator::GetInstance();
}

constexpr CreatorMessages kCreators[] = {
    {M::UMM_Show_UIDoubleTouch, M::UMM_Hide_UIDoubleTouch, &InstanceOf<UI_DoubleTouch_Creator>},
    {M::UMM_Show_UIPlaying, M::UMM_Hide_UIPlaying, &InstanceOf<UI_PlayingUI_Creator>},
    {M::UMM_Show_GamePause, M::UMM_Hide_GamePause, &InstanceOf<UI_GamePause_Creator>},
};

}  // namespace

void UI_Manage::OnCreated() {
    if (instance != nullptr) {
        engine::Scene::Destroy(this);
        return;
    }
    instance = this;
    engine::SceneManager::MarkSurvivesSceneLoads(&Owner());
}

void UI_Manage::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void UI_Manage::HandleMessage(UI_Manage_Message HideUI, UI_Manage_Message ShowUI) {
    CurrentHideMsg = HideUI;
    CurrentShowMsg = ShowUI;
    requests.emplace_back(HideUI, ShowUI);
    for (const CreatorMessages& screen : kCreators) {
        UI_ScreenCreator* creator = screen.creator();
        if (creator == nullptr) continue;
        if (HideUI == screen.hide) creator->Hide();
        if (ShowUI == screen.show) creator->Show();
    }
}
