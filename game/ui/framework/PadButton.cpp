/*
 * Sets where the pad's buttons depart from ButtonBase's defaults and turns the sampled fingers
 * into touches.
 */
#include "game/ui/framework/PadButton.h"

#include "engine/render/ScreenTexture.h"
#include "game/control/input/InputTouch.h"

// Static, because the result is an argument of the base constructor and is needed before the
// object exists; settings not named here keep Variant's defaults.
ButtonBase::Variant PadButton::Defaults(float sendMessageWaitTime) {
    Variant variant;
    variant.sendMessageWaitTime = sendMessageWaitTime;
    variant.activedScale = {0.01f, 0.01f, 0.0f};
    variant.tintFromTexture = false;
    variant.releaseRestoresMainOnly = true;
    variant.disabledTint = false;
    return variant;
}

PadButton::PadButton(float sendMessageWaitTime) : ButtonBase(Defaults(sendMessageWaitTime)) {}

bool PadButton::Hits(engine::Vector2 screenPoint) const {
    const engine::ScreenTexture* texture = Texture();
    // Without a texture no point hits.
    return texture != nullptr && texture->HitTestInside(screenPoint);
}

ButtonTouch PadButton::Touch1() {
    return {InputTouch::touchPhase1, {InputTouch::touchPosition1.x, InputTouch::touchPosition1.y}};
}

ButtonTouch PadButton::Touch2() {
    return {InputTouch::touchPhase2, {InputTouch::touchPosition2.x, InputTouch::touchPosition2.y}};
}
