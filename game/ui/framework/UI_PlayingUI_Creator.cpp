#include "game/ui/framework/UI_PlayingUI_Creator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/data/GameData.h"

void UI_PlayingUI_Creator::Show() {
    UI_ScreenCreator::Show();
    const bool radar = GameData::ReadSettingRADAR();
    engine::Object* map = engine::Scene::Find(MiniMapObjectName);
    if (map == nullptr && radar) map = engine::Templates::Instantiate(MiniMapTemplate);
    if (map) map->SetActive(radar);
}

void UI_PlayingUI_Creator::Hide() {
    UI_ScreenCreator::Hide();
    if (engine::Object* map = engine::Scene::Find(MiniMapObjectName)) map->SetActive(false);
}
