#pragma once
// One place the remote's focus can stand on a screen: a touch button that A presses (and, on a
// Double node, one that B presses) and the texture that shows the focus. The focus controllers
// move the focus between nodes and set their states; a node only shows them.
//
// - FocusState shows the focus look of focusedAniType, NormalState the unfocused look, PressState
//   the pressed look and clicks `button` (the screen sees a click at its next poll). A node with
//   buttonEnable false presses nothing.
// - While focused, ChangeScaleAni pulses the texture's scale on game time (it stands still at
//   time scale 0) and ChangeScaleAndAniColor pulses its tint on real time (it goes on while the
//   game is paused). Tints are reckoned in float channels of 0 to 255, kept within that range.
// - The node's position is its MainTexture's place as fractions of the screen: the texture's
//   point in its camera's viewport, mapped through RenderCamera's viewport when it has one.
// - Looks need MainTexture; without it they are skipped.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "game/ui/framework/ButtonTypes.h"

namespace engine {
class Camera;
class Object;
class ScreenTexture;
}  // namespace engine
class MyButton;

enum class InputJoystickButtonState : int { Null = 0, FocusState = 1, PressState = 2, NormalState = 3 };

// How a node shows focus or press.
enum class BeFocusedAniType : int {
    Null = 0,
    ChangeColor = 1,
    ChangeScale = 2,
    ChangeScaleAni = 3,
    ChangeScaleAndAniColor = 4,
    SetTextureEnable = 5,
};

// Double: a node that also has a B action.
enum class ButtonType : int { Null = 0, Single = 1, Double = 2 };

class InputJoystickButtonNode : public engine::Component {
public:
    static constexpr const char* kTemplate = "UIPrefab/InputJoystickButtonNode";

    // A node made from the template under `parent`; null when the template is missing.
    static InputJoystickButtonNode* Create(engine::Object& parent);

    void SetCurrentButtonState(InputJoystickButtonState buttonState);
    InputJoystickButtonState CurrentButtonState() const { return currentButtonState; }
    void SetFocused();
    void SetNormal();
    void SetPress();
    // Takes the pressed texture away again.
    void RecoverPress();
    void SetBPress();
    void SetButtonEnable(bool enable) { buttonEnable = enable; }
    // Where the node stands, as fractions of the screen; nothing without MainTexture.
    std::optional<engine::Vector2> ScreenPosition() const;

    // Set on the templates or by the screen that makes the node.
    ButtonType currentButtonType = ButtonType::Single;
    // The screen's own tag for the node.
    int buttonType = -1;
    MyButton* button = nullptr;
    MyButton* B_button = nullptr;
    bool buttonEnable = true;
    engine::Camera* RenderCamera = nullptr;
    engine::ScreenTexture* MainTexture = nullptr;
    engine::ScreenTexture* PressedTexture = nullptr;
    BeFocusedAniType focusedAniType = BeFocusedAniType::Null;
    BeFocusedAniType PressedAniType = BeFocusedAniType::Null;
    Color32 normalColor{128, 128, 128, 128};
    Color32 activeColor{64, 64, 64, 128};
    engine::Vector3 activeScale{0.02f, 0.02f, 0.0f};
    float activeTime = 0.8f;

protected:
    void OnFrame() override;

private:
    void StartScalePulse();
    void StartTintPulse();
    void StepScalePulse();
    void StepTintPulse();
    void SetScale(const engine::Vector3& scale);
    void SetTint(const engine::Color& channels);
    engine::Color Tint() const;

    InputJoystickButtonState currentButtonState = InputJoystickButtonState::Null;
    // Tint pulse: per second, its two ends and the real time of its last step; channels 0 to 255.
    engine::Color colorSpeed{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color minColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color maxColor{0.0f, 0.0f, 0.0f, 0.0f};
    float currentTime = 0.0f;
    engine::Vector3 normalScale{0.0f, 0.0f, 1.0f};
    // Scale pulse: its two ends (x of the scale) and its change per second.
    float minScale = 0.0f;
    float maxScale = 0.0f;
    engine::Vector3 speed;
};
