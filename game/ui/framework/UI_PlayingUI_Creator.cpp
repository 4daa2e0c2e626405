#include "game/ui/framework/UI_PlayingUI_Creator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/GameData.h"

namespace {

void ShowMiniMap(bool show) {
    if (engine::Object* map = engine::Scene::Find(UI_PlayingUI_Creator::MiniMapObjectName)) map->SetActive(show);
}

}  // namespace

void UI_PlayingUI_Creator::Show() {
    UI_ScreenCreator::Show();
    ShowMiniMap(GameData::ReadSettingRADAR());
}

void UI_PlayingUI_Creator::Hide() {
    UI_ScreenCreator::Hide();
    ShowMiniMap(false);
}
