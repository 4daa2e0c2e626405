/*
 * Lays the tutorial overlay out from one class-wide hint record. OnShow first lets a hint carried
 * by the message write into that record, then ShowCurrentArea sets the texts, panels and marks
 * from it. The finger waits for the next frame: the layout raises ReShowFingerShow and FingerStep
 * consumes it. TouchInArea reads the same record, so it must be asked after the layout, which may
 * have swapped the two areas.
 */
#include "game/ui/screens/UI_Tutorial.h"

#include <utility>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/StringName.h"

namespace {

using engine::Vector2;
using Mode = UITurialShowMode;

float ScreenWidth() { return static_cast<float>(engine::Screen::width); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height); }

// Moves an element to a screen point, keeping its depth.
void MoveTo(engine::Object& element, Vector2 point) {
    engine::Transform& transform = element.GetTransform();
    transform.SetLocalPosition({point.x, point.y, transform.LocalPosition().z});
}

// Shows the element at the point, or hides it.
void ShowAt(engine::Object* element, bool shown, Vector2 point) {
    if (element == nullptr) return;
    if (shown)
        MoveTo(*element, point);
    else
        element->SetActive(false);
}

// A panel with its lower-left corner at a screen point, sized in fractions of the screen.
void Place(engine::ScreenTexture* panel, float x, float y, float width, float height) {
    if (panel == nullptr) return;
    MoveTo(panel->Owner(), {x, y});
    // The corner comes from the transform, in screen fractions, while the inset is in pixels: a
    // width of 0.25 on a screen 1280 wide gives 320.
    panel->SetPixelInset({0.0f, 0.0f, width * ScreenWidth(), height * ScreenHeight()});
}

}  // namespace

void UI_Tutorial::OnShow(const UIShowArguments& arguments) {
    if (const auto* hint = std::get_if<TutorialHintWrite>(&arguments.content)) (*hint)(uiTutorialParameter);
    ShowCurrentArea();
}

void UI_Tutorial::ShowCurrentArea() {
    UI_Tutorial_Parameter& hint = uiTutorialParameter;
    if (objectTexts != nullptr) objectTexts->GetTransform().SetLocalPosition({hint.textPosition.x, hint.textPosition.y, 0.0f});
    const auto& lines = StringName::PromptTutorials;
    // An unknown row empties the labels, so no text of the previous hint stays behind.
    const bool rowKnown = hint.textNumber >= 0 && static_cast<size_t>(hint.textNumber) < lines.size();
    // Label n takes entry n of the row, so a row needs an entry for each label.
    for (size_t line = 0; line < guiTexts.size(); ++line)
        if (guiTexts[line] != nullptr)
            guiTexts[line]->SetText(rowKnown ? lines[static_cast<size_t>(hint.textNumber)][line] : std::string());
    for (engine::ScreenTexture* panel : guiTextures)
        if (panel != nullptr) panel->SetTint({0.5f, 0.5f, 0.5f, hint.guiBackAlpha});
    LayPanels(hint);
    // Raised on each layout, even for a hint without a finger, because FingerStep is also what
    // hides the finger.
    hint.ReShowFingerShow = true;
    ShowAt(objectCircle, hint.CircleShow, hint.CirclePosition);
    ShowAt(objectBlueFrame, hint.BlueFrameShow, hint.BlueFrameLeftDownPosition);
    if (hint.BlueFrameShow && guiTextureBlueFrame != nullptr) {
        const Vector2 size = hint.BlueFrameRightTopPosition - hint.BlueFrameLeftDownPosition;
        guiTextureBlueFrame->SetPixelInset({0.0f, 0.0f, size.x * ScreenWidth(), size.y * ScreenHeight()});
    }
    ShowAt(objectArrowCurve, hint.ArrowCurveShow, hint.ArrowCurvePosition);
    ShowAt(objectArrowStraight, hint.ArrowStraightShow, hint.ArrowStraightPosition);
}

void UI_Tutorial::LayPanels(UI_Tutorial_Parameter& hint) {
    // Panels are numbered from 1 here, the array from 0.
    const auto panel = [this](int number) { return guiTextures[static_cast<size_t>(number - 1)]; };
    const auto hide = [&panel](int from, int to) {
        for (int number = from; number <= to; ++number)
            if (engine::ScreenTexture* texture = panel(number)) texture->Owner().SetActive(false);
    };
    // References into the record, so the swaps below change what TouchInArea sees afterwards.
    Vector2& L1 = hint.ShowingArea1LeftDownPosition;
    Vector2& R1 = hint.ShowingArea1RightTopPosition;
    Vector2& L2 = hint.ShowingArea2LeftDownPosition;
    Vector2& R2 = hint.ShowingArea2RightTopPosition;
    switch (hint.CurrentShowMode) {
        case Mode::ShowOneArea:
            hide(5, 7);
            // Panel 1 covers the band above the area, 2 and 3 its left and right at the area's
            // height, 4 the band below. For an area from (0.2, 0.3) to (0.6, 0.7), panel 1 starts
            // at y 0.7 with height 0.3, panels 2 and 3 are 0.2 and 0.4 wide and 0.4 high, and
            // panel 4 is 0.3 high. They meet without overlapping, so the dimming is even.
            Place(panel(1), 0.0f, R1.y, 1.0f, 1.0f - R1.y);
            Place(panel(2), 0.0f, L1.y, L1.x, R1.y - L1.y);
            Place(panel(3), R1.x, L1.y, 1.0f - R1.x, R1.y - L1.y);
            Place(panel(4), 0.0f, 0.0f, 1.0f, L1.y);
            break;
        case Mode::ShowTwoArea_TopAndDown:
            // Area 1 becomes the lower one, in the record too.
            if (L1.y > L2.y) {
                // Both corners are swapped together, so each area stays whole; JudgeFirstArea then
                // means the lower area, whichever one the caller wrote first.
                std::swap(L1, L2);
                std::swap(R1, R2);
            }
            // Panels 1 to 3 frame the upper area, 4 fills the band between the areas, 5 to 7 frame
            // the lower one. The areas must not overlap in height, or panel 4's height, L2.y -
            // R1.y, turns negative.
            Place(panel(1), 0.0f, R2.y, 1.0f, 1.0f - R2.y);
            Place(panel(2), 0.0f, L2.y, L2.x, R2.y - L2.y);
            Place(panel(3), R2.x, L2.y, 1.0f - R2.x, R2.y - L2.y);
            Place(panel(4), 0.0f, R1.y, 1.0f, L2.y - R1.y);
            Place(panel(5), 0.0f, L1.y, L1.x, R1.y - L1.y);
            Place(panel(6), R1.x, L1.y, 1.0f - R1.x, R1.y - L1.y);
            Place(panel(7), 0.0f, 0.0f, 1.0f, L1.y);
            break;
        case Mode::ShowTwoArea_LeftAndRight:
            // Area 1 becomes the left one, in the record too.
            if (L1.x > L2.x) {
                std::swap(L1, L2);
                std::swap(R1, R2);
            }
            // The same idea in columns: 1, 4 and 7 run the full height left of, between and right
            // of the areas, while 2 and 3 close the left area's column above and below, and 5 and
            // 6 the right one's.
            Place(panel(1), 0.0f, 0.0f, L1.x, 1.0f);
            Place(panel(2), L1.x, R1.y, R1.x - L1.x, 1.0f - R1.y);
            Place(panel(3), L1.x, 0.0f, R1.x - L1.x, L1.y);
            Place(panel(4), R1.x, 0.0f, L2.x - R1.x, 1.0f);
            Place(panel(5), L2.x, R2.y, R2.x - L2.x, 1.0f - R2.y);
            Place(panel(6), L2.x, 0.0f, R2.x - L2.x, L2.y);
            Place(panel(7), R2.x, 0.0f, 1.0f - R2.x, 1.0f);
            break;
        case Mode::ShowNullArea:
            Place(panel(1), 0.0f, 0.0f, 1.0f, 1.0f);
            hide(2, 7);
            break;
    }
}

void UI_Tutorial::OnFrame() {
    UIScreenPattern::OnFrame();
    FingerStep();
}

void UI_Tutorial::FingerStep() {
    UI_Tutorial_Parameter& hint = uiTutorialParameter;
    if (!hint.ReShowFingerShow) return;
    hint.ReShowFingerShow = false;
    if (objectFinger == nullptr) return;
    if (!hint.FingerShow) {
        objectFinger->SetActive(false);
        return;
    }
    // The request is used up here: a next hint that does not set FingerShow again hides the
    // finger.
    hint.FingerShow = false;
    objectFinger->SetActive(true);
    MoveTo(*objectFinger, hint.FingerPosition);
    const int type = hint.FingerAnimationType;
    auto* animation = objectFinger->Get<engine::animation::AnimationComponent>();
    // Types 1 to 4 pick a clip; with any other the finger stands still at its place.
    if (animation == nullptr || type < 1 || type > static_cast<int>(kFingerClips.size())) return;
    const char* clip = kFingerClips[static_cast<size_t>(type - 1)];
    // Stopped first, as the same clip may still be running from the previous hint.
    animation->Clips().Stop(clip);
    animation->Clips().Play(clip);
}

bool UI_Tutorial::TouchInArea(float position_x, float position_y, UITurialJudgeWhichArea currentArea) {
    const UI_Tutorial_Parameter& hint = uiTutorialParameter;
    engine::Rect area;
    // Turns fractions into pixels: on 1280 by 720, corners (0.25, 0.5) and (0.75, 1.0) give x 320,
    // y 360, width 640, height 360. The point must therefore be measured from the lower-left
    // corner too.
    const auto fromCorners = [](Vector2 leftDown, Vector2 rightTop) {
        return engine::Rect(leftDown.x * ScreenWidth(), leftDown.y * ScreenHeight(), (rightTop.x - leftDown.x) * ScreenWidth(),
                            (rightTop.y - leftDown.y) * ScreenHeight());
    };
    if (currentArea == UITurialJudgeWhichArea::JudgeFirstArea)
        area = fromCorners(hint.ShowingArea1LeftDownPosition, hint.ShowingArea1RightTopPosition);
    else if (currentArea == UITurialJudgeWhichArea::JudgeSecondArea)
        area = fromCorners(hint.ShowingArea2LeftDownPosition, hint.ShowingArea2RightTopPosition);
    return area.Contains({position_x, position_y});
}
