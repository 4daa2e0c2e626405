/*
 * Turns finger phases into presses, clicks and drops, and each of these into a button state with
 * its look. SingleTouch and TwoTouches decide what happened and call Press, Click or Drop, which
 * go through SetState to the look methods. isTouchEnter remembers that a press is under way
 * between frames, separately from the look, so a button can look released while its press still
 * counts. Init must have captured the released look before a state changes, which is why the
 * public entry points that alter looks call it first.
 */
#include "game/ui/framework/ButtonBase.h"

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/UIScreen.h"

namespace {

using engine::TouchPhase;

// Below this time scale a click message goes out without waiting.
constexpr float kStillTimeScale = 0.01f;

bool Held(TouchPhase phase) { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }

engine::animation::AnimationComponent* AnimationOf(const engine::Object& object) {
    return object.Get<engine::animation::AnimationComponent>();
}

}  // namespace

ButtonBase::ButtonBase(const Variant& variant)
    : sendMessageWaitTime(variant.sendMessageWaitTime), activedScale(variant.activedScale), variant_(variant) {}

void ButtonBase::SetTextureScale(engine::Object& object, const engine::Vector3& scale) {
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
}

engine::ScreenTexture* ButtonBase::Texture() const { return Owner().Get<engine::ScreenTexture>(); }

void ButtonBase::Init() {
    // TextureScale multiplies the inset in place, so a second run would scale it twice and also
    // use up another id.
    if (isInit) return;
    isInit = true;
    // Scaling comes before the inset is read, so the stored value is the scaled one and RestoreAll
    // can write it back unchanged.
    TextureScale();
    if (const engine::ScreenTexture* texture = Texture()) {
        normalTexture = texture->Texture();
        normalPixelInset = texture->PixelInset();
        if (variant_.tintFromTexture) normalColor = Color32::FromTint(texture->Tint());
    }
    activatedPixelInset = normalPixelInset;
    id = TakeId();
}

void ButtonBase::TextureScale() {
    if (engine::ScreenTexture* texture = Texture()) texture->ScaleInsetToScreen();
}

void ButtonBase::Show() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    Init();
}

void ButtonBase::Hide() {
    engine::Routines::CancelAllOf(*this);
    ScreenPattern::SetActiveWithChildren(Owner(), false);
}

void ButtonBase::ChangeMainTexture(engine::TexturePtr texture) {
    Init();
    normalTexture = std::move(texture);
    // The new picture appears at once in whatever state the button is, and RestoreAll returns to
    // it from then on.
    if (engine::ScreenTexture* screenTexture = Texture()) screenTexture->SetTexture(normalTexture);
}

void ButtonBase::ChangeActivatedTexture(engine::TexturePtr texture) {
    Init();
    activatedTexture = std::move(texture);
}

void ButtonBase::SetState(ButtonState newState) {
    Init();
    // Repeating a state does nothing. The touch rules can thus ask for Normal on every held frame
    // while OnReleasing runs once per release.
    if (newState == buttonState) return;
    buttonState = newState;
    switch (newState) {
        case ButtonState::Actived:
            SetActived();
            break;
        case ButtonState::Normal:
            OnReleasing();
            SetNormal();
            break;
        case ButtonState::Disable:
            SetDisable();
            // A click the screen has not read yet is dropped when the button is disabled.
            isClick = false;
            break;
    }
}

void ButtonBase::SetActived() {
    engine::ScreenTexture* texture = Texture();
    switch (buttonActivedType) {
        case ButtonActivedType::None:
            return;
        case ButtonActivedType::ChangeScale:
            SetTextureScale(Owner(), activedScale);
            break;
        case ButtonActivedType::ChangeColor:
            if (texture != nullptr) texture->SetTint(activedColor.ToTint());
            break;
        case ButtonActivedType::ChangeTexture:
            if (texture != nullptr) texture->SetTexture(activatedTexture);
            break;
        case ButtonActivedType::Animated:
            if (auto* animation = AnimationOf(Owner())) animation->Clips().PlayDefault();
            // Animated, like Extend below, returns before the inset is written, leaving the look
            // to the clip or the hook.
            return;
        case ButtonActivedType::Extend:
            if (activedMethod) activedMethod(id);
            return;
        case ButtonActivedType::ChangeMainGUITexture:
            if (MainGUITexture != nullptr) SetTextureScale(*MainGUITexture, activedScale);
            break;
    }
    if (texture != nullptr) texture->SetPixelInset(activatedPixelInset);
}

void ButtonBase::SetNormal() {
    switch (buttonActivedType) {
        case ButtonActivedType::None:
            return;
        case ButtonActivedType::Animated:
            if (auto* animation = AnimationOf(Owner())) animation->Clips().StopAll();
            // Stopping the clips is followed by the full restore below, which puts back the
            // picture, scale, tint and inset.
            break;
        case ButtonActivedType::Extend:
            if (normalMethod) normalMethod(id);
            return;
        case ButtonActivedType::ChangeMainGUITexture:
            if (MainGUITexture != nullptr) SetTextureScale(*MainGUITexture, normalScale);
            // For such a class the button's own picture, scale, tint and inset are left as they
            // are.
            if (variant_.releaseRestoresMainOnly) return;
            break;
        case ButtonActivedType::ChangeScale:
        case ButtonActivedType::ChangeColor:
        case ButtonActivedType::ChangeTexture:
            break;
    }
    RestoreAll();
}

// Disabled has no look data of its own: ChangeColor and ChangeTexture borrow the pressed tint and
// picture, and Extend leaves it to its hook.
void ButtonBase::SetDisable() {
    engine::ScreenTexture* texture = Texture();
    switch (buttonActivedType) {
        case ButtonActivedType::ChangeColor:
            if (variant_.disabledTint && texture != nullptr) texture->SetTint(activedColor.ToTint());
            break;
        case ButtonActivedType::ChangeTexture:
            if (isDisableChangeFace && texture != nullptr) texture->SetTexture(activatedTexture);
            break;
        case ButtonActivedType::Extend:
            if (disableMethod) disableMethod(id);
            break;
        case ButtonActivedType::None:
        case ButtonActivedType::ChangeScale:
        case ButtonActivedType::Animated:
        case ButtonActivedType::ChangeMainGUITexture:
            break;
    }
}

void ButtonBase::RestoreAll() {
    engine::ScreenTexture* texture = Texture();
    if (texture != nullptr) texture->SetTexture(normalTexture);
    // The scale belongs to the object, so it is restored even when there is no texture; the tint
    // and inset need one.
    SetTextureScale(Owner(), normalScale);
    if (texture == nullptr) return;
    texture->SetTint(normalColor.ToTint());
    texture->SetPixelInset(normalPixelInset);
}

void ButtonBase::Press() {
    SetState(ButtonState::Actived);
    isTouchEnter = true;
    OnPressed();
}

void ButtonBase::Click() {
    isClick = true;
    // With no wait the message is sent from here, while the state is not yet Normal and
    // isTouchEnter is still true.
    OnClicked();
    SetState(ButtonState::Normal);
    isTouchEnter = false;
}

void ButtonBase::Drop() {
    isTouchEnter = false;
    SetState(ButtonState::Normal);
}

void ButtonBase::SingleTouch(const ButtonTouch& touch) {
    const bool inside = Hits(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (!inside) return;
        Press();
        OnPressedBySingleTouch();
    } else if (Held(touch.phase)) {
        // A finger that slides off and comes back with its press kept returns here, so the button
        // keeps its released look although lifting the finger on it still clicks.
        if (isTouchEnter && inside) return;
        // Slid off (or never pressed here): the released look; a kept press still clicks if it
        // ends back on the button.
        if (SlideOffEndsPress()) isTouchEnter = false;
        SetState(ButtonState::Normal);
    } else if (isTouchEnter && inside) {
        Click();
    } else {
        Drop();
    }
}

void ButtonBase::TwoTouches(const ButtonTouch& touch1, const ButtonTouch& touch2) {
    const TouchPhase p1 = touch1.phase, p2 = touch2.phase;
    // A frame with a cancelled finger is skipped whole: a press under way neither clicks nor drops
    // in it.
    if (p1 == TouchPhase::Canceled || p2 == TouchPhase::Canceled) return;
    const bool in1 = Hits(touch1.position), in2 = Hits(touch2.position);
    const bool began1 = p1 == TouchPhase::Began, began2 = p2 == TouchPhase::Began;
    const bool ended1 = p1 == TouchPhase::Ended, ended2 = p2 == TouchPhase::Ended;
    if (began1 && began2) {
        if (in1 || in2) Press();
        return;
    }
    if (!isTouchEnter) {
        // Only a finger that begins on the button presses it.
        if ((began1 && in1) || (began2 && in2)) Press();
        return;
    }
    // From here a press is under way. It lasts while at least one held finger is on the button;
    // lifting a finger on the button clicks.
    if (Held(p1) && Held(p2)) {
        if (!in1 && !in2) Drop();
    } else if (Held(p1) && ended2) {
        // The lifted finger is checked first: on the button it clicks even if the other still
        // rests there. Lifted elsewhere, it leaves the press to the held finger, which drops it
        // when it is off the button too.
        if (in2) Click();
        else if (!in1) Drop();
    } else if (ended1 && Held(p2)) {
        if (in1) Click();
        else if (!in2) Drop();
    } else if (Held(p1) && began2) {
        // A finger that has just begun does not take over the press; the held finger alone decides
        // whether it goes on.
        if (!in1) Drop();
    } else if (began1 && Held(p2)) {
        if (!in2) Drop();
    } else if (ended1 && ended2) {
        if (in1 || in2) Click();
        else Drop();
    } else if (began1 && ended2) {
        if (in2) Click();
        else Drop();
    } else if (ended1 && began2) {
        if (in1) Click();
        else SetState(ButtonState::Normal);
    }
}

void ButtonBase::OnClicked() {
    if (receiveMessage == nullptr) return;
    // The wait runs on scaled time, so at scale 0 it would never end, and at 0.005 a wait of 0.1
    // would last 20 real seconds. Below the limit the message goes out at once.
    const float wait = engine::Time::Scale() < kStillTimeScale ? 0.0f : sendMessageWaitTime;
    if (wait <= 0.0f) {
        SendClickMessage();
        return;
    }
    StartDelayed(wait, engine::TimeBase::Scaled, [this] { SendClickMessage(); });
}

void ButtonBase::SendClickMessage() {
    // Checked again because the receiver may have been cleared or destroyed during the wait.
    if (receiveMessage == nullptr || receiveMessage->IsDestroyed()) return;
    // The object's name is part of the message: a button named Buy sends "BuyOnClicked", so
    // renaming the object changes which handler is called.
    receiveMessage->SendMessage(Owner().Name() + "OnClicked", ClickArgument());
}
