/*
 * Keeps the switch's state apart from its looks. ExchangeOnOff flips the state, and Show brings
 * the textures and the knob into line with it, either directly or when OnFrame sees the knob
 * arrive. Show also stops any slide, so it can be called at any moment.
 */
#include "game/ui/framework/GUIOnOffExchange.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/GameLoadingControl.h"

namespace {

// A part the template leaves out is skipped.
void SetActive(engine::ScreenTexture* texture, bool active) {
    if (texture != nullptr) texture->Owner().SetActive(active);
}

void SetX(engine::ScreenTexture& texture, float x) {
    engine::Transform& transform = texture.GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace

void GUIOnOffExchange::Show(bool OnOff) {
    currentOnOff = OnOff;
    SetActive(guiOnText, OnOff);
    SetActive(guiOnBackGround, OnOff);
    SetActive(guiOffText, !OnOff);
    SetActive(guiOffBackGround, !OnOff);
    SetActive(guiButton, true);
    if (guiButton != nullptr) SetX(*guiButton, OnOff ? MaxX : MinX);
    currentMoveState = ButtonMoveState::MoveStop;
}

bool GUIOnOffExchange::ExchangeOnOff() {
    if (GameLoadingControl::loadingWhichScene == LoadGameScene::Loading_Playing) {
        Show(!currentOnOff);
    } else {
        // A second call during a slide turns the knob back from where it is, as OnFrame always
        // starts from its present x.
        currentOnOff = !currentOnOff;
        currentMoveState = currentOnOff ? ButtonMoveState::MoveRight : ButtonMoveState::MoveLeft;
    }
    return currentOnOff;
}

void GUIOnOffExchange::OnFrame() {
    if (currentMoveState == ButtonMoveState::MoveStop || guiButton == nullptr) return;
    const float step = moveSpeed * engine::Time::Delta();
    const float x = guiButton->GetTransform().LocalPosition().x;
    if (currentMoveState == ButtonMoveState::MoveRight) {
        SetX(*guiButton, x + step);
        // Show also takes back the overshoot: with MaxX 0.6, a step from 0.58 to 0.63 ends at 0.6.
        if (x + step >= MaxX) Show(true);
    } else {
        SetX(*guiButton, x - step);
        if (x - step <= MinX) Show(false);
    }
}
