#pragma once
// The match's touch pad. Its buttons A ("AButton", a MyButtonForCalTime) and B ("BButton", a
// MyButtonLogicUpdate) are stepped, A first, each time the input layer steps the pad, and their
// reports and clicks go through the input entity into the input pool for the next logic step.
// The joystick is still a stand-in with no look: it keeps where the input layer puts it, and its
// plate's half width (a template setting, in screen widths) is the stick's radius from the
// pad's first frame on.

#include "engine/core/Vector3.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"

class MyButtonForCalTime;
class MyButtonLogicUpdate;

class UI_DoubleTouch : public UIScreenPattern<UI_DoubleTouch, UI_DoubleTouchBase> {
public:
    void MyUpdate() override;
    void SetRockStartPosition(engine::Vector2 relativityPosition) override { rockStartPosition = relativityPosition; }
    void InitRockPosition() override {
        rockPosition = rockStartPosition;
        rockOut = false;
    }
    void SetRockPosition(engine::Vector2 relPos, engine::Vector2, bool out) override {
        rockPosition = relPos;
        rockOut = out;
    }
    void ButtonAFirstTouch() override;
    void ButtonAContinueTouched(float touchTime) override;
    void ButtonAFinishedTouched() override;
    // The buttons' click messages.
    void AButtonOnClicked(float time);
    void BButtonOnClicked();

    // Set in the template.
    MyButtonForCalTime* btButtonA = nullptr;
    MyButtonLogicUpdate* btButtonB = nullptr;

    float rockBackHalfWidth = 0.06f;
    engine::Vector2 rockStartPosition;
    engine::Vector2 rockPosition;
    bool rockOut = false;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};
