/*
 * Shows and hides the mini-map together with the HUD and stores what the match reports, so that a
 * HUD made later can be given it. Calls that arrive while no HUD exists change only the stored
 * values. The mini-map is looked up by name at each use, not held by pointer.
 */
#include "game/ui/framework/UI_PlayingUI_Creator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/data/GameData.h"

void UI_PlayingUI_Creator::Show() {
    ShowScreen();
    // A new HUD shows no stoppage badge until the match says so again; the pause button stays as
    // the match last set it (none in a shoot-out).
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->ShowPauseButton(pauseButtonShown);
    const bool radar = GameData::ReadSettingRADAR();
    engine::Object* map = engine::Scene::Find(MiniMapObjectName);
    // With the radar off a missing map is not made; an existing one is only deactivated.
    if (map == nullptr && radar) map = engine::Templates::Instantiate(MiniMapTemplate);
    if (map) map->SetActive(radar);
}

void UI_PlayingUI_Creator::Hide() {
    UI_ScreenCreator::Hide();
    if (engine::Object* map = engine::Scene::Find(MiniMapObjectName)) map->SetActive(false);
}

void UI_PlayingUI_Creator::RemakeAtTheScreensSize() {
    // The base call runs Hide and Show, and Show reuses any map that Find still returns, so the
    // old one is destroyed first.
    if (engine::Object* map = engine::Scene::Find(MiniMapObjectName)) engine::Scene::Destroy(map);
    UI_ScreenCreator::RemakeAtTheScreensSize();
    // Show hands on the pause button only, so the stoppage-time box is restored here.
    SetShowAddTime(addTimeShown);
}

void UI_PlayingUI_Creator::UpdateScore() {
    ++scoreUpdates;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->UpdateScore();
}

void UI_PlayingUI_Creator::ShowPauseButton(bool showing) {
    pauseButtonShown = showing;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->ShowPauseButton(showing);
}

void UI_PlayingUI_Creator::SetShowAddTime(bool show) {
    addTimeShown = show;
    if (UI_PlayingUIBase* hud = ScreenAs<UI_PlayingUIBase>()) hud->SetShowAddTime(show);
}
