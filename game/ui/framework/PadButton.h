#pragma once
// What the match pad's two buttons share beside ButtonBase: they are stepped by the pad screen
// from the touches the input layer sampled for the frame (InputTouch), never by themselves and
// whatever buttonState says; their hit test counts the edges as outside and uses no camera; they
// play no sound; a pressed look grows the picture by 1 % of the screen; the released tint is the
// template's; ChangeMainGUITexture's released look restores only the main texture's scale, and
// ChangeColor's disabled look changes nothing.

#include "game/ui/framework/ButtonBase.h"

class PadButton : public ButtonBase {
public:
    // One input step, once per rendered frame while the pad takes input.
    virtual void MyUpdate() = 0;

protected:
    explicit PadButton(float sendMessageWaitTime);

    bool Hits(engine::Vector2 screenPoint) const override;

    // The sampled fingers.
    static ButtonTouch Touch1();
    static ButtonTouch Touch2();

private:
    static Variant Defaults(float sendMessageWaitTime);
};
