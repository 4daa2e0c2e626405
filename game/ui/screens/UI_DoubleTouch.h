#pragma once
// The match's touch pad, a stand-in with no look: it keeps where the input layer puts the
// joystick and how often it steps the buttons.

#include "engine/core/Vector3.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"

class UI_DoubleTouch : public UIScreenPattern<UI_DoubleTouch, UI_DoubleTouchBase> {
public:
    void MyUpdate() override { ++buttonSteps; }
    void SetRockStartPosition(engine::Vector2 relativityPosition) override { rockStartPosition = relativityPosition; }
    void InitRockPosition() override {
        rockPosition = rockStartPosition;
        rockOut = false;
    }
    void SetRockPosition(engine::Vector2 relPos, engine::Vector2, bool out) override {
        rockPosition = relPos;
        rockOut = out;
    }

    int buttonSteps = 0;
    engine::Vector2 rockStartPosition;
    engine::Vector2 rockPosition;
    bool rockOut = false;
};
