#pragma once
// The match pad's button A (pass): a PadButton that measures how long it is held. With
// isCalTime it reports to the pad screen its first touch, its hold time on every step while held
// and every return to Normal, and its hold time grows by the logic step length on every step,
// held or not. A press that slides off is over: it cannot click any more. It clicks at once (no
// wait) with the hold time as the message's argument, "AButtonOnClicked(touchTime)" for the
// object "AButton". Nothing in TV mode.

#include "game/ui/framework/PadButton.h"

class UI_DoubleTouchBase;

class MyButtonForCalTime : public PadButton {
public:
    static constexpr float kSendMessageWaitTime = 0.0f;

    MyButtonForCalTime() : PadButton(kSendMessageWaitTime) {}

    void MyUpdate() override;

    // Set on the templates.
    UI_DoubleTouchBase* uiDoubleTouch = nullptr;
    bool isCalTime = false;
    // Seconds the current press has been held.
    float touchTime = 0.0f;

protected:
    int TakeId() override { return idCount++; }
    void OnPressed() override;
    void OnReleasing() override;
    bool SlideOffEndsPress() const override { return true; }
    engine::MessageArg ClickArgument() const override { return touchTime; }

private:
    static inline int idCount = 0;
};
