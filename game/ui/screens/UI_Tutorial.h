#pragma once
// The tutorial overlay: dims the whole screen but one or two areas with up to seven panels,
// shows up to four lines of text and, as the hint asks, a circle, a blue frame, a curved and a
// straight arrow and an animated finger. The calling screen fills the class-wide hint record
// uiTutorialParameter and sends UMM_Show_Tutorial (65), or sends a message that carries the hint,
// which the overlay writes into the record as it shows (how the match tells it); sending it again
// over the shown overlay lays it out for the next hint. It has no buttons. Positions in the record are fractions of the
// screen from its lower-left corner.

#include <array>

#include "engine/core/Vector3.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_Tutorial_Parameter.h"

namespace engine {
class Object;
class ScreenTexture;
class TextLabel;
}  // namespace engine

enum class UITurialJudgeWhichArea : int { JudgeFirstArea = 0, JudgeSecondArea = 1 };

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
    void OnShow(const UIShowArguments& arguments) override;
    void OnFrame() override;

private:
    void LayPanels(UI_Tutorial_Parameter& hint);
    void FingerStep();
};
