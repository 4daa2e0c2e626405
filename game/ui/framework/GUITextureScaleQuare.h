#pragma once
// Fits a square screen texture to the real screen, when created: its inset's corner is scaled
// like any other (x by screen width / 800, y by screen height / 480), and its side by one of the
// two ratios, so that it stays square: the width's (side = width / 800 × screen width) or the
// height's (side = height / 480 × screen height).

#include "game/ui/framework/ScreenTextureFit.h"

enum class WidthOrHeightRadio : int { width = 0, height = 1 };

class GUITextureScaleQuare : public ScreenTextureFit {
public:
    // Set on the templates.
    WidthOrHeightRadio currentRadio = WidthOrHeightRadio::width;

protected:
    void OnCreated() override;
};
