/*
 * Turns mouse or touch input into a button's state and click, and plays its sound. Each frame one
 * input path is chosen: the mouse in TV mode, touches otherwise. Hit tests go against the
 * ScreenTexture of an object, and isTouchEnter carries from frame to frame whether the press began
 * on the button. Sounds go to the menus' or the match's audio control, depending on the scene
 * being shown.
 */
#include "game/ui/framework/MyButton.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenTexture.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace {

constexpr int kLeftMouseButton = 0;

// The menus' sound of a button, or nothing.
std::optional<AudioType> MenuSound(ButtonSound sound) {
    switch (sound) {
        case ButtonSound::Button_AddCapacity:
            return AudioType::Button_AddCapacity;
        case ButtonSound::Button_Back:
            return AudioType::Button_Back;
        case ButtonSound::Button_Menu:
            return AudioType::Button_Menu;
        case ButtonSound::Button_PayMoney:
            return AudioType::Button_Pay;
        case ButtonSound::Button_Null:
            break;
    }
    return std::nullopt;
}

// The match's: only the menu and back clicks.
std::optional<AudioType> MatchSound(ButtonSound sound) {
    // Buttons with the capacity or payment sound are silent here, though MenuSound has a sound for
    // them.
    if (sound == ButtonSound::Button_Menu) return AudioType::Button_Menu;
    if (sound == ButtonSound::Button_Back) return AudioType::Button_Back;
    return std::nullopt;
}

}  // namespace

bool MyButton::IsPosIn(engine::Vector2 screenPoint, const engine::Object& area) const {
    const engine::ScreenTexture* texture = area.Get<engine::ScreenTexture>();
    // An area without a texture can't be hit, so such a button never reacts to the mouse.
    if (texture == nullptr) return false;
    return renderCam != nullptr ? texture->HitTest(screenPoint, *renderCam) : texture->HitTest(screenPoint);
}

void MyButton::PlayAudio() const {
    if (GameLoadingControl::loadingWhichScene == LoadGameScene::Loading_UI) {
        UISceneAudioControl* audio = UISceneAudioControl::GetInstance();
        // Both a mapped sound and a live audio control are needed; if either is absent the button
        // stays silent.
        if (const std::optional<AudioType> sound = MenuSound(buttonSound); sound && audio != nullptr)
            audio->PlaySound(*sound);
    } else {
        FootballAudioControl* audio = FootballAudioControl::GetInstance();
        if (const std::optional<AudioType> sound = MatchSound(buttonSound); sound && audio != nullptr)
            audio->PlaySound(*sound);
    }
}

void MyButton::OnFrame() {
    if (buttonState == ButtonState::Disable) return;
    if (AndroidZandorInteract::IsTVModeGame) {
        MouseRules();
        return;
    }
    const std::vector<engine::Touch>& touches = engine::Input::Main().Touches();
    // Three or more touches are ignored, as are two unless isTwoTouch is set.
    if (touches.size() == 1) {
        SingleTouch({touches[0].phase, touches[0].position});
    } else if (touches.size() == 2 && isTwoTouch) {
        TwoTouches({touches[0].phase, touches[0].position}, {touches[1].phase, touches[1].position});
    }
}

// A click needs the press and the release both inside. Press inside, drag out: Normal; drag back:
// Actived; release there: isClick. A press begun outside leaves isTouchEnter false, so dragging
// onto the button neither lights it nor clicks.
void MyButton::MouseRules() {
    const engine::Input& input = engine::Input::Main();
    const bool inside = IsPosIn(input.MousePosition());
    if (input.MouseButtonPressed(kLeftMouseButton) && inside) {
        SetState(ButtonState::Actived);
        isTouchEnter = true;
    }
    if (input.MouseButtonHeld(kLeftMouseButton))
        SetState(isTouchEnter && inside ? ButtonState::Actived : ButtonState::Normal);
    // The three checks are separate ifs, not a chain, so a press and release reported in the same
    // frame still make a click. isTouchEnter is tested before it is reset for the next press.
    if (input.MouseButtonReleased(kLeftMouseButton)) {
        if (isTouchEnter && inside) isClick = true;
        SetState(ButtonState::Normal);
        isTouchEnter = false;
    }
}
