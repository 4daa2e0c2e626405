#pragma once
// The creator of the match's touch pad (the joystick and buttons A and B), an in-match screen.
// The input layer drives the pad's joystick drawing through it. A resized window makes the pad
// again at the new size.

#include "engine/core/Vector3.h"
#include "game/ui/framework/UI_ScreenCreator.h"

// What the pad screen offers its creator.
class UI_DoubleTouchBase : public UIScreen {
public:
    // The fixed centre of the joystick, screen fractions: every joystick touch starts here.
    static constexpr engine::Vector2 RockStartPosition{0.2f, 0.3f};

    // Steps buttons A and B.
    virtual void MyUpdate() = 0;
    virtual void SetRockStartPosition(engine::Vector2 relativityPosition) = 0;
    virtual void InitRockPosition() = 0;
    virtual void SetRockPosition(engine::Vector2 relPos, engine::Vector2 relDistance, bool rockOut) = 0;

    // Button A's reports, for the input layer: a touch began on it, it is held (with the seconds
    // so far), it is released or the finger slid off.
    virtual void ButtonAFirstTouch() = 0;
    virtual void ButtonAContinueTouched(float touchTime) = 0;
    virtual void ButtonAFinishedTouched() = 0;

protected:
    ~UI_DoubleTouchBase() = default;
};

class UI_DoubleTouch_Creator : public UI_CreatorOf<UI_DoubleTouch_Creator> {
public:
    UI_DoubleTouch_Creator()
        : UI_CreatorOf({.templatePath = "UIPrefab/UI_DoubleTouch", .gets = ScreenGets::Creator,
                        .afterHide = AfterHide::Inactive, .remadeOnResize = true}) {}

    void MyUpdate();
    void SetRockStartPosition(engine::Vector2 relativityPosition);
    void InitRockPosition();
    void SetRockPosition(engine::Vector2 relPos, engine::Vector2 relDistance, bool rockOut);
};
