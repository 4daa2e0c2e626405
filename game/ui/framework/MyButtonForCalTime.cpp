/*
 * Times a held press and reports it to the pad screen, then runs ButtonBase's touch rules on the
 * sampled fingers, which come back through OnPressed and OnReleasing.
 */
#include "game/ui/framework/MyButtonForCalTime.h"

#include "game/control/input/InputTouch.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"

void MyButtonForCalTime::MyUpdate() {
    if (AndroidZandorInteract::IsTVModeGame || InputTouch::touchCount == 0) return;
    if (isCalTime) {
        // Reported before the step is added: with steps of 0.02 s a held press reports 0, then
        // 0.02, then 0.04.
        if (isTouchEnter && uiDoubleTouch != nullptr) uiDoubleTouch->ButtonAContinueTouched(touchTime);
        touchTime += MatchState::Current().pitch.updateTime;
    }
    if (InputTouch::touchCount == 1)
        SingleTouch(Touch1());
    else if (isTwoTouch)
        TwoTouches(Touch1(), Touch2());
}

void MyButtonForCalTime::OnPressed() {
    if (!isCalTime) return;
    touchTime = 0.0f;
    if (uiDoubleTouch != nullptr) uiDoubleTouch->ButtonAFirstTouch();
}

void MyButtonForCalTime::OnReleasing() {
    if (isCalTime && uiDoubleTouch != nullptr) uiDoubleTouch->ButtonAFinishedTouched();
}
