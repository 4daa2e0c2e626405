#pragma once
// What the touch button (MyButton) and the match pad's twins (MyButtonForCalTime for A,
// MyButtonLogicUpdate for B) share: the fields set on the templates, the three looks of each
// ButtonActivedType, the state changes, the single-touch and two-touch rules and the delayed
// click message. The classes differ where their hooks say.
//
// - Init, once: the texture's pixel inset is scaled to the screen, the released look is taken
//   from the texture (its picture, inset and, for MyButton, its tint) and the button takes its
//   class's next id.
// - SetState applies the look of a new state; writing buttonState directly keeps the look.
// - A click sets isClick (the screen reads and clears it) and, with a receiver, sends it the
//   message "<object name>OnClicked" after the wait on scaled time (no wait below time scale
//   0.01). A zero wait sends at once; hiding or destroying the button cancels a message waiting.
// - Texture scales are the screen-relative part of the texture's size (x and y of the object's
//   scale); the object's z scale, which places its children in depth, is left alone.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "game/ui/framework/ButtonTypes.h"

namespace engine {
class Object;
class ScreenTexture;
}  // namespace engine

// One finger as the buttons' rules read it: its phase and its point in screen pixels.
struct ButtonTouch {
    engine::TouchPhase phase = engine::TouchPhase::Canceled;
    engine::Vector2 position;
};

class ButtonBase : public engine::Component {
public:
    // The Extend looks' hooks; each gets the button's id.
    using Hook = std::function<void(int)>;

    void Init();
    // Multiplies the texture's pixel inset by the screen's scale against 800 × 480.
    void TextureScale();
    // Activates the button's object with its children, then Init.
    void Show();
    // Deactivates them, cancelling a click message still waiting.
    void Hide();
    void ChangeMainTexture(engine::TexturePtr texture);
    void ChangeActivatedTexture(engine::TexturePtr texture);
    void SetState(ButtonState newState);
    // With a receiver, starts the delayed click message.
    void OnClicked();
    // Sets the screen-relative part of a texture's size (x and y), keeping the object's z scale.
    static void SetTextureScale(engine::Object& object, const engine::Vector3& scale);

    // Set on the templates.
    ButtonActivedType buttonActivedType = ButtonActivedType::ChangeTexture;
    engine::Object* MainGUITexture = nullptr;
    ButtonState buttonState = ButtonState::Normal;
    engine::TexturePtr activatedTexture;
    engine::Object* receiveMessage = nullptr;
    float sendMessageWaitTime;
    engine::Vector3 activedScale;
    Color32 activedColor{64, 64, 64, 128};
    Color32 normalColor{128, 128, 128, 128};
    bool isClick = false;
    bool isTouchEnter = false;
    bool isTwoTouch = false;
    Hook normalMethod;
    Hook activedMethod;
    Hook disableMethod;
    int id = 0;
    bool isDisableChangeFace = false;

protected:
    // Where a class's defaults and looks differ from the touch button's.
    struct Variant {
        float sendMessageWaitTime = 0.1f;
        engine::Vector3 activedScale{-0.02f, -0.02f, 0.0f};
        // The released tint comes from the texture (else normalColor keeps its template value).
        bool tintFromTexture = true;
        // ChangeMainGUITexture's released look restores the main texture's scale only.
        bool releaseRestoresMainOnly = false;
        // ChangeColor's disabled look tints the button.
        bool disabledTint = true;
    };

    explicit ButtonBase(const Variant& variant);

    void OnCreated() override { Init(); }

    // The rules of one finger, and of two fingers in the platform's order.
    void SingleTouch(const ButtonTouch& touch);
    void TwoTouches(const ButtonTouch& touch1, const ButtonTouch& touch2);

    // Whether the point hits the button.
    virtual bool Hits(engine::Vector2 screenPoint) const = 0;
    // The class's running id.
    virtual int TakeId() = 0;
    // A press began (by one finger or in the two-finger rules).
    virtual void OnPressed() {}
    // A single finger began a press (MyButton's press sound).
    virtual void OnPressedBySingleTouch() {}
    // The state becomes Normal from another one, before the released look.
    virtual void OnReleasing() {}
    // A press that slides off the button is over (button A) rather than kept (the others).
    virtual bool SlideOffEndsPress() const { return false; }
    // The click message's argument, taken when it is sent.
    virtual engine::MessageArg ClickArgument() const { return {}; }

    engine::ScreenTexture* Texture() const;

private:
    void SetActived();
    void SetNormal();
    void SetDisable();
    void RestoreAll();
    void Press();
    void Click();
    void Drop();
    void SendClickMessage();

    Variant variant_;
    engine::TexturePtr normalTexture;
    engine::Rect normalPixelInset;
    engine::Rect activatedPixelInset;
    bool isInit = false;
    engine::Vector3 normalScale;
};
