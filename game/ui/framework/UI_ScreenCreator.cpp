/*
 * Builds a screen from its template on demand and destroys it on hiding, so the methods reach it
 * through Screen(), which gives null when there is none. ShowScreen also records the size the
 * screen was shown at. FollowTheScreensSize compares that with the current size and has the screen
 * remade by a full Hide and Show.
 */
#include "game/ui/framework/UI_ScreenCreator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

// The pointer can outlast its object, so a null test alone is not enough.
bool Alive(const engine::Object* object) { return object != nullptr && !object->IsDestroyed(); }

}  // namespace

UIScreen* UI_ScreenCreator::Screen() const {
    return Alive(creator.ojUI) ? creator.ojUI->Get<UIScreen>() : nullptr;
}

void UI_ScreenCreator::ShowScreen(ChooseClubOrConutry chooserKind, const ScreenMessageContent& content) {
    engine::Object& own = CreatorObject();
    own.SetActive(true);
    // The template is built only when no live screen object exists; the warning is for a newly
    // built one that lacks a UIScreen.
    if (!Alive(creator.ojUI) && creator.createUI(own, settings_.templatePath) != nullptr && Screen() == nullptr) {
        engine::Log::Warning("the template " + std::string(settings_.templatePath) + " has no screen component");
    }
    UIScreen* screen = Screen();
    if (screen == nullptr) return;
    laidOutFor_ = engine::CurrentScreen();
    UIShowArguments arguments;
    if (settings_.gets != ScreenGets::Nothing) arguments.creator = this;
    if (settings_.gets == ScreenGets::CreatorAndCamera) arguments.renderCamera = renderCamera;
    arguments.chooserKind = chooserKind;
    arguments.content = content;
    screen->Show(arguments);
}

void UI_ScreenCreator::FollowTheScreensSize() {
    // The remake ends in ShowScreen, which stores the new size, so one resize leads to one remake.
    if (settings_.remadeOnResize && laidOutFor_ != engine::CurrentScreen() && IsShowing()) RemakeAtTheScreensSize();
}

void UI_ScreenCreator::RemakeAtTheScreensSize() {
    // The widgets' ratios too: the remote's stick on the pad reads them.
    GlobalDefine::TakeTheResizedScreen();
    // Hide must come first, since ShowScreen would reuse the screen laid out for the old size;
    // both calls are virtual, so a creator's overrides run.
    Hide();
    Show();
}

void UI_ScreenCreator::Hide() {
    if (settings_.hidesFeatureView) AndroidZandorInteract::hideFeatureView();
    if (UIScreen* screen = Screen()) screen->Hide();
    creator.destroyUI();
    CreatorObject().SetActive(settings_.afterHide == AfterHide::Active);
}

void UI_ScreenCreator::EnableButtons() {
    if (UIScreen* screen = Screen()) screen->EnableButtons();
}

void UI_ScreenCreator::DisableButtons() {
    if (UIScreen* screen = Screen()) screen->DisableButtons();
}

bool UI_ScreenCreator::IsShowing() const {
    const UIScreen* screen = Screen();
    return screen != nullptr && screen->IsShowing();
}
