/*
 * Extends the base creator's Show and Hide with a pause object built from the template and
 * destroyed on hiding.
 */
#include "game/ui/framework/UI_GamePause_Creator.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

void UI_GamePause_Creator::Show() {
    UI_ScreenCreator::Show();
    // A repeated Show keeps the existing object.
    if (screen == nullptr && engine::Templates::Exists(kTemplatePath))
        screen = engine::Templates::Instantiate(kTemplatePath, &Owner());
}

void UI_GamePause_Creator::Hide() {
    UI_ScreenCreator::Hide();
    if (screen != nullptr) engine::Scene::Destroy(screen);
    screen = nullptr;
}
