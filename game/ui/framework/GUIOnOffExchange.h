#pragma once
// The options screen's on/off switch: a knob that stands at MaxX when on and at MinX when off,
// over an On or an Off background with its text. Show sets it at once. ExchangeOnOff toggles it:
// in the match scene (whose options run at time scale 0) it snaps; in the menu scene the state
// flips at once and the knob slides at moveSpeed per second of game time, the texts changing
// when it arrives.

#include "engine/core/Component.h"

namespace engine {
class ScreenTexture;
}

enum class ButtonMoveState : int { MoveLeft = 0, MoveRight = 1, MoveStop = 2 };

class GUIOnOffExchange : public engine::Component {
public:
    void Show(bool OnOff);
    // Returns the new state.
    bool ExchangeOnOff();
    bool IsOn() const { return currentOnOff; }
    ButtonMoveState MoveState() const { return currentMoveState; }

    // Set on the templates.
    engine::ScreenTexture* guiOnText = nullptr;
    engine::ScreenTexture* guiOffText = nullptr;
    engine::ScreenTexture* guiOnBackGround = nullptr;
    engine::ScreenTexture* guiOffBackGround = nullptr;
    engine::ScreenTexture* guiButton = nullptr;
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float moveSpeed = 0.0f;

protected:
    void OnFrame() override;

private:
    bool currentOnOff = false;
    ButtonMoveState currentMoveState = ButtonMoveState::MoveStop;
};
