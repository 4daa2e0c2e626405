#include "game/ui/screens/UI_DoubleTouch.h"

#include <variant>

#include "game/control/input/InputEntity.h"
#include "game/match/framework/GlobalDefine.h"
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

void UI_DoubleTouch::OnFirstFrame() {
    SetRockStartPosition(RockStartPosition);
    InitRockPosition();
    GlobalDefine::SetRockButtonRadioWidth(rockBackHalfWidth);
}

void UI_DoubleTouch::MyUpdate() {
    if (btButtonA != nullptr) btButtonA->MyUpdate();
    if (btButtonB != nullptr) btButtonB->MyUpdate();
}

void UI_DoubleTouch::ButtonAFirstTouch() { InputEntity::ButtonAFirstTouched(); }

void UI_DoubleTouch::ButtonAContinueTouched(float touchTime) { InputEntity::ButtonAContinueTouched(touchTime); }

void UI_DoubleTouch::ButtonAFinishedTouched() { InputEntity::ButtonAFinishedTouched(); }

void UI_DoubleTouch::AButtonOnClicked(float time) { InputEntity::ButtonAClicked(time); }

void UI_DoubleTouch::BButtonOnClicked() { InputEntity::ButtonBClicked(); }
