/*
 * Turns a node's state into a look on its textures and a click flag on its button.
 * SetCurrentButtonState records the state and applies its look once; OnFrame then carries on the
 * two pulsing looks for as long as the recorded state is FocusState. Calling SetFocused, SetNormal
 * or SetPress directly changes the look but not the state, so it neither starts nor stops the
 * stepping. Each pulse is prepared on focus, which fixes its two ends and its speed, and the steps
 * reverse that speed at the ends.
 */
#include "game/ui/framework/InputJoystickButtonNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/ButtonBase.h"
#include "game/ui/framework/MyButton.h"

namespace {

constexpr float kChannels = 255.0f;

engine::Color Channels(Color32 colour) { return {1.0f * colour.r, 1.0f * colour.g, 1.0f * colour.b, 1.0f * colour.a}; }

}  // namespace

InputJoystickButtonNode* InputJoystickButtonNode::Create(engine::Object& parent) {
    engine::Object* object = engine::Templates::Instantiate(kTemplate, &parent);
    return object != nullptr ? object->Get<InputJoystickButtonNode>() : nullptr;
}

// Recording PressState or NormalState also stops the pulse, since OnFrame steps only in
// FocusState. Null records the state and leaves the look alone.
void InputJoystickButtonNode::SetCurrentButtonState(InputJoystickButtonState buttonState) {
    currentButtonState = buttonState;
    switch (buttonState) {
        case InputJoystickButtonState::FocusState:
            SetFocused();
            break;
        case InputJoystickButtonState::PressState:
            SetPress();
            break;
        case InputJoystickButtonState::NormalState:
            SetNormal();
            break;
        case InputJoystickButtonState::Null:
            break;
    }
}

void InputJoystickButtonNode::SetFocused() {
    if (MainTexture != nullptr) {
        switch (focusedAniType) {
            case BeFocusedAniType::ChangeColor:
                MainTexture->SetTint(activeColor.ToTint());
                break;
            case BeFocusedAniType::ChangeScale:
                SetScale(activeScale);
                break;
            case BeFocusedAniType::ChangeScaleAni:
                StartScalePulse();
                break;
            case BeFocusedAniType::ChangeScaleAndAniColor:
                SetScale(activeScale);
                // The tint at focus becomes normalColor, replacing the template's value, so that
                // SetNormal can bring it back. This must come before StartTintPulse, which takes
                // normalColor as one end of the pulse.
                normalColor = Color32::FromTint(MainTexture->Tint());
                StartTintPulse();
                break;
            case BeFocusedAniType::SetTextureEnable:
                // The texture's whole object is switched, so everything on it appears and
                // disappears with the focus look.
                MainTexture->Owner().SetActive(true);
                break;
            case BeFocusedAniType::Null:
                break;
        }
    }
    // Drops a click that was set but not yet taken, so gaining the focus does not press the
    // button.
    if (buttonEnable && button != nullptr) button->isClick = false;
}

void InputJoystickButtonNode::SetNormal() {
    if (MainTexture != nullptr) {
        switch (focusedAniType) {
            case BeFocusedAniType::ChangeColor:
                MainTexture->SetTint(normalColor.ToTint());
                break;
            case BeFocusedAniType::ChangeScale:
                SetScale(normalScale);
                break;
            case BeFocusedAniType::ChangeScaleAni:
                // This look has zero as its unfocused scale, not normalScale, so the texture
                // vanishes and the next pulse grows from nothing.
                SetScale(engine::Vector3::zero());
                break;
            case BeFocusedAniType::ChangeScaleAndAniColor:
                SetScale(normalScale);
                MainTexture->SetTint(normalColor.ToTint());
                break;
            case BeFocusedAniType::SetTextureEnable:
                MainTexture->Owner().SetActive(false);
                break;
            case BeFocusedAniType::Null:
                break;
        }
    }
    if (buttonEnable && button != nullptr) button->isClick = false;
}

void InputJoystickButtonNode::SetPress() {
    // SetTextureEnable is the only pressed look carried out; the click below is made whichever
    // type is set.
    if (PressedAniType == BeFocusedAniType::SetTextureEnable && PressedTexture != nullptr)
        PressedTexture->Owner().SetActive(true);
    if (buttonEnable && button != nullptr) button->isClick = true;
}

// Undoes the look only: the recorded state and the button's click flag stay.
void InputJoystickButtonNode::RecoverPress() {
    if (PressedAniType == BeFocusedAniType::SetTextureEnable && PressedTexture != nullptr)
        PressedTexture->Owner().SetActive(false);
}

void InputJoystickButtonNode::SetBPress() {
    if (buttonEnable && B_button != nullptr) B_button->isClick = true;
}

std::optional<engine::Vector2> InputJoystickButtonNode::ScreenPosition() const {
    if (MainTexture == nullptr) return std::nullopt;
    const engine::Vector3 at = MainTexture->GetTransform().Position();
    if (RenderCamera == nullptr) return engine::Vector2{at.x, at.y};
    const engine::Rect& viewport = RenderCamera->Viewport();
    // In a viewport that starts at x 0.5 and is 0.5 wide, a texture at x 0.2 stands at 0.5 + 0.5 ×
    // 0.2 = 0.6 of the screen. This puts nodes seen by different cameras on one measure, which the
    // nearest-node search relies on.
    return engine::Vector2{viewport.x + viewport.width * at.x, viewport.y + viewport.height * at.y};
}

void InputJoystickButtonNode::OnFrame() {
    if (currentButtonState != InputJoystickButtonState::FocusState || MainTexture == nullptr) return;
    if (focusedAniType == BeFocusedAniType::ChangeScaleAni) StepScalePulse();
    if (focusedAniType == BeFocusedAniType::ChangeScaleAndAniColor) StepTintPulse();
}

// The pulse runs between the scale it starts from and activeScale, taking activeTime a leg.
void InputJoystickButtonNode::StartScalePulse() {
    const engine::Vector3 current = MainTexture->GetTransform().LocalScale();
    const float s = current.x;
    // At exactly activeScale there is no distance to cover, so the ends and the speed of the last
    // pulse are kept.
    if (s != activeScale.x) {
        minScale = std::min(s, activeScale.x);
        maxScale = std::max(s, activeScale.x);
        if (activeTime > 0.0f) {
            // From 0 to 0.02 in 0.8 s gives 0.025 per second.
            speed = (activeScale - current) / activeTime;
        } else {
            engine::Log::Warning(Owner().Name() + ": activeTime must be above 0; the focus does not pulse");
            speed = engine::Vector3::zero();
        }
    }
    // Keeps the pulse off the z scale, which may differ between the current scale and activeScale.
    speed.z = 0.0f;
}

void InputJoystickButtonNode::StepScalePulse() {
    engine::Transform& transform = MainTexture->GetTransform();
    const engine::Vector3 scale = transform.LocalScale() + speed * engine::Time::Delta();
    transform.SetLocalScale(scale);
    // The scale may overshoot an end by part of a step. Testing only the end that lies in the
    // direction of travel keeps the speed from flipping again while the scale is still on its way
    // back.
    if ((speed.x >= 0.0f && scale.x > maxScale) || (speed.x < 0.0f && scale.x < minScale)) speed = speed * -1.0f;
}

// The pulse runs between the texture's tint at focus and activeColor, the one with the smaller
// red part being the lower end; equal red parts keep the last pulse.
void InputJoystickButtonNode::StartTintPulse() {
    // Started afresh here, so the first step does not count the time since an earlier pulse.
    currentTime = engine::Time::RealTimeSinceStartup();
    const engine::Color normal = Channels(normalColor);
    const engine::Color active = Channels(activeColor);
    if (normal.r == active.r) return;
    // The colours are swapped whole by their red part, so minColor may hold the larger green, blue
    // or alpha.
    minColor = normal.r < active.r ? normal : active;
    maxColor = normal.r < active.r ? active : normal;
    if (activeTime > 0.0f) {
        // Red from 128 to 64 in 0.8 s gives -80 per second; a channel equal in both colours gets 0
        // and stays still.
        colorSpeed = (active - normal) * (1.0f / activeTime);
    } else {
        engine::Log::Warning(Owner().Name() + ": activeTime must be above 0; the focus does not pulse");
        colorSpeed = {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

void InputJoystickButtonNode::StepTintPulse() {
    const float now = engine::Time::RealTimeSinceStartup();
    engine::Color tint = Tint() + colorSpeed * (now - currentTime);
    currentTime = now;
    // Red alone decides when to turn, for all four channels. Setting the whole tint to the end
    // colour removes the overshoot, so the channels stay in step however long the pulse runs.
    if (colorSpeed.r < 0.0f && tint.r < minColor.r) {
        tint = minColor;
        colorSpeed = colorSpeed * -1.0f;
    } else if (colorSpeed.r >= 0.0f && tint.r > maxColor.r) {
        tint = maxColor;
        colorSpeed = colorSpeed * -1.0f;
    }
    SetTint(tint);
}

void InputJoystickButtonNode::SetScale(const engine::Vector3& scale) { ButtonBase::SetTextureScale(MainTexture->Owner(), scale); }

void InputJoystickButtonNode::SetTint(const engine::Color& channels) {
    // Clamped before dividing: 300 becomes 255 and then 1, and a negative channel becomes 0.
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, kChannels) / kChannels; };
    MainTexture->SetTint({unit(channels.r), unit(channels.g), unit(channels.b), unit(channels.a)});
}

// Reads the tint back from the texture in channels of 0 to 255, so each pulse step builds on what
// is shown and not on a stored copy. MainTexture must be set, which OnFrame checks before
// stepping.
engine::Color InputJoystickButtonNode::Tint() const { return MainTexture->Tint() * kChannels; }
