#include "game/ui/screens/UI_DoubleTouch.h"

#include <variant>

#include "game/control/InputPool.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"

void UI_DoubleTouch::OnCreated() {
    UIScreenPattern::OnCreated();
    AddMessageHandler("AButtonOnClicked", [this](const engine::MessageArg& arg) {
        const float* time = std::get_if<float>(&arg);
        AButtonOnClicked(time != nullptr ? *time : 0.0f);
    });
    AddMessageHandler("BButtonOnClicked", [this](const engine::MessageArg&) { BButtonOnClicked(); });
}

void UI_DoubleTouch::MyUpdate() {
    if (btButtonA != nullptr) btButtonA->MyUpdate();
    if (btButtonB != nullptr) btButtonB->MyUpdate();
}

void UI_DoubleTouch::ButtonAFirstTouch() { InputPool::isButtonAFirstTouched = true; }

void UI_DoubleTouch::ButtonAContinueTouched(float touchTime) {
    InputPool::isButtonAContinueTouched = true;
    InputPool::ButtonAClickedContinueTime = touchTime;
}

void UI_DoubleTouch::ButtonAFinishedTouched() { InputPool::isButtonAFinishedTouched = true; }

void UI_DoubleTouch::AButtonOnClicked(float time) {
    InputPool::isButtonAClicked = true;
    InputPool::ButtonAClickedTime = time;
}

void UI_DoubleTouch::BButtonOnClicked() { InputPool::isButtonBClicked = true; }
