#pragma once
// The match's touch pad. Its buttons A ("AButton", a MyButtonForCalTime) and B ("BButton", a
// MyButtonLogicUpdate) are stepped, A first, each time the input layer steps the pad, and their
// reports and clicks go through the input entity into the input pool for the next logic step.
// The joystick is a back plate and a knob, set up at each show centred on RockStartPosition; the
// plate's half width (a fraction of the screen width) is the stick's radius. The input layer
// moves the knob: a finger beyond the radius keeps it on the plate's rim, a circle on the screen.
// The captions follow possession: Pass and Shoot while the user's side has the ball, Switch and
// Slide otherwise, switched only when possession changes (never on a TV box, whose remote needs
// no pad: objectIJC stays hidden there).

#include "engine/core/Vector3.h"

class GUITextureScaleQuare;
#include "game/ui/framework/UI_DoubleTouch_Creator.h"

class MyButtonForCalTime;
class MyButtonLogicUpdate;

class UI_DoubleTouch : public UIScreenPattern<UI_DoubleTouch, UI_DoubleTouchBase> {
public:
    void MyUpdate() override;
    void SetRockStartPosition(engine::Vector2 relativityPosition) override;
    void InitRockPosition() override;
    void SetRockPosition(engine::Vector2 relPos, engine::Vector2 realDistance, bool out) override;
    void ButtonAFirstTouch() override;
    void ButtonAContinueTouched(float touchTime) override;
    void ButtonAFinishedTouched() override;
    // The buttons' click messages.
    void AButtonOnClicked(float time);
    void BButtonOnClicked();

    // Set in the template.
    MyButtonForCalTime* btButtonA = nullptr;
    MyButtonLogicUpdate* btButtonB = nullptr;
    engine::Object* rockBack = nullptr;
    engine::Object* rockButton = nullptr;
    engine::Object* nameShoot = nullptr;
    engine::Object* namePass = nullptr;
    engine::Object* nameSlide = nullptr;
    engine::Object* nameSwitch = nullptr;
    GUITextureScaleQuare* rockBackScale = nullptr;
    GUITextureScaleQuare* rockButtonScale = nullptr;
    engine::Object* objectIJC = nullptr;

    bool isAttack = true;
    engine::Vector3 rockBackHalfVec;
    engine::Vector3 rockButtonHalfVec;
    engine::Vector3 rockBackInitPos;
    engine::Vector3 rockButtonInitPos;
    engine::Vector2 rockButtonStartPos;
    float widthRadioHeight = 1.0f;

protected:
    void OnCreated() override;
    void OnShow(const UIShowArguments&) override;
    void OnFirstFrame() override;

private:
    void ShowCaptions(bool attack);
};
