#pragma once
// The options screen's menu-music bar: a texture whose width is the part of the span from
// minXOffset to maxXOffset (fractions of the screen width) that the progress fills. AddProgress
// moves it and stores the menu-music setting, which in the menu scene also sets the music's
// volume. The setting is the progress in percent, truncated after a hundredth is added, so that
// float error never loses a point (0.11 less 0.1 stores 1).

#include "engine/core/Component.h"

namespace engine {
class ScreenTexture;
}

class GUIProgressControl : public engine::Component {
public:
    // `progress` in percent, 0 to 100.
    void Show(float progress);
    // By a fraction of the span, kept within 0 to 1.
    void AddProgress(float addLength);
    float CurrentProgress() const { return currentProgress; }

    // Set on the templates.
    engine::ScreenTexture* guiProgress = nullptr;
    float minXOffset = 0.0f;
    float maxXOffset = 0.0f;

private:
    void Redraw();

    float screenLength = 0.0f;
    float currentProgress = 0.0f;
};
