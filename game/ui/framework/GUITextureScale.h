#pragma once
// Fits a screen texture laid out for the 800 × 480 reference screen to the real screen: once,
// when created or at the first GetHalfWidthAndHeight, it multiplies the pixel inset of its
// object's screen texture by (screen width / 800, screen height / 480).

#include "game/ui/framework/ScreenTextureFit.h"

class GUITextureScale : public ScreenTextureFit {
public:
    void Init();

protected:
    void OnCreated() override { Init(); }
    void EnsureFitted() override { Init(); }

private:
    bool init = false;
};
