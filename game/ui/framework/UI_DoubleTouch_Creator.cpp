/*
 * Passes the input layer's calls on to the pad screen. Each method asks ScreenAs for the pad again
 * instead of keeping a pointer, since a resize replaces it, and does nothing when there is none.
 */
#include "game/ui/framework/UI_DoubleTouch_Creator.h"

void UI_DoubleTouch_Creator::MyUpdate() {
    if (UI_DoubleTouchBase* pad = ScreenAs<UI_DoubleTouchBase>()) pad->MyUpdate();
}

void UI_DoubleTouch_Creator::SetRockStartPosition(engine::Vector2 relativityPosition) {
    if (UI_DoubleTouchBase* pad = ScreenAs<UI_DoubleTouchBase>()) pad->SetRockStartPosition(relativityPosition);
}

void UI_DoubleTouch_Creator::InitRockPosition() {
    if (UI_DoubleTouchBase* pad = ScreenAs<UI_DoubleTouchBase>()) pad->InitRockPosition();
}

void UI_DoubleTouch_Creator::SetRockPosition(engine::Vector2 relPos, engine::Vector2 relDistance, bool rockOut) {
    if (UI_DoubleTouchBase* pad = ScreenAs<UI_DoubleTouchBase>()) pad->SetRockPosition(relPos, relDistance, rockOut);
}
