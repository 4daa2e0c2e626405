#pragma once
// Fits a screen texture laid out for the 800 × 480 reference screen to the real screen: once,
// when created or at the first GetHalfWidthAndHeight, it multiplies the pixel inset of its
// object's screen texture by (screen width / 800, screen height / 480). On an object without a
// screen texture it does nothing.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class GUITextureScale : public engine::Component {
public:
    void Init();
    // Half the texture's pixel width and height as fractions of the screen's width and height
    // (z 0), after fitting it to the screen.
    engine::Vector3 GetHalfWidthAndHeight();

protected:
    void OnCreated() override { Init(); }

private:
    bool init = false;
};
