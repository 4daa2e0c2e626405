#pragma once
// The tutorial overlay: dims the whole screen but one or two areas with up to seven panels,
// shows up to four lines of text and, as the hint asks, a circle, a blue frame, a curved and a
// straight arrow and an animated finger. The calling screen fills the class-wide hint record
// uiTutorialParameter and sends UMM_Show_Tutorial (65); sending it again over the shown overlay
// lays it out for the next hint. It has no buttons. Positions in the record are fractions of the
// screen from its lower-left corner.

#include <array>

#include "engine/core/Vector3.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

enum class UITurialShowMode : int {
    ShowOneArea = 0,
    ShowTwoArea_TopAndDown = 1,
    ShowTwoArea_LeftAndRight = 2,
    ShowNullArea = 3,
};

enum class UITurialJudgeWhichArea : int { JudgeFirstArea = 0, JudgeSecondArea = 1 };

// One hint. It lives for the run and keeps what the last hint wrote, a swap of the areas made by
// a two-area layout included.
struct UI_Tutorial_Parameter {
    static constexpr float kBackAlpha = 0.72f;

    UITurialShowMode CurrentShowMode = UITurialShowMode::ShowOneArea;
    engine::Vector2 ShowingArea1LeftDownPosition;
    engine::Vector2 ShowingArea1RightTopPosition;
    engine::Vector2 ShowingArea2LeftDownPosition;
    engine::Vector2 ShowingArea2RightTopPosition;
    // The hint's row of StringName::PromptTutorials.
    int textNumber = 0;
    engine::Vector2 textPosition;
    float guiBackAlpha = kBackAlpha;
    // Set when the overlay has been laid out; the finger step takes it.
    bool ReShowFingerShow = false;
    bool FingerShow = false;
    // 1 a tap, 2 a move right, 3 and 4 curved moves.
    int FingerAnimationType = 0;
    engine::Vector2 FingerPosition;
    bool CircleShow = false;
    engine::Vector2 CirclePosition;
    bool BlueFrameShow = false;
    engine::Vector2 BlueFrameLeftDownPosition;
    engine::Vector2 BlueFrameRightTopPosition;
    bool ArrowCurveShow = false;
    engine::Vector2 ArrowCurvePosition;
    bool ArrowStraightShow = false;
    engine::Vector2 ArrowStraightPosition;
};

class UI_Tutorial : public UIScreenPattern<UI_Tutorial> {
public:
    static inline UI_Tutorial_Parameter uiTutorialParameter;
    // Seconds; nothing reads them.
    static constexpr float ShowLongTime = 4.0f;
    static constexpr float ShowShortTime = 3.0f;
    static constexpr std::array<const char*, 4> kFingerClips = {
        "UIFingerAnimationTouch", "UIFingerAnimationMoveRight", "UIFingerAnimationMoveCurve",
        "UIFingerAnimationMoveCurve2"};

    // Lays the overlay out from uiTutorialParameter.
    void ShowCurrentArea();
    // Whether a point in screen pixels lies in area 1 or 2 of the record, edges included; any
    // other value tests an empty rectangle at the origin.
    static bool TouchInArea(float position_x, float position_y, UITurialJudgeWhichArea currentArea);

    // Set in the template.
    engine::Object* objectTexts = nullptr;
    std::array<engine::ScreenTexture*, 7> guiTextures{};
    std::array<engine::TextLabel*, 4> guiTexts{};
    engine::Object* objectArrowCurve = nullptr;
    engine::Object* objectArrowStraight = nullptr;
    engine::Object* objectBlueFrame = nullptr;
    engine::ScreenTexture* guiTextureBlueFrame = nullptr;
    engine::Object* objectCircle = nullptr;
    // With an animation holding the four finger clips.
    engine::Object* objectFinger = nullptr;

protected:
    void OnShow(const UIShowArguments&) override { ShowCurrentArea(); }
    void OnFrame() override;

private:
    void LayPanels(UI_Tutorial_Parameter& hint);
    void FingerStep();
};
