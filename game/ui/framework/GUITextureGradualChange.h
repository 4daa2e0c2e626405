#pragma once
// A one-of-N picture chooser (the half-length choosers and the carousels): one picture of the
// array shows at SrcColor, the others are hidden at DesColor. Moving left or right cross-fades:
// the old picture plays "UI_TextureDisappear" and the new one "UI_TextureAppear", each through
// the picture's ScreenTextureClips on real time (added with the screens' clip set where the
// template gives none). Without isRecyling the ends stop the move.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class ScreenTexture;
}

class GUITextureGradualChange : public engine::Component {
public:
    // Shows picture `index` alone; an index outside the array hides every picture, with a log line.
    void Show(int index);
    // Return the new index.
    int ChangeLeft();
    int ChangeRight();
    void ExchangeGUITexture(int indexBefore, int indexAfter);
    int CurrentIndex() const { return currentIndex; }

    // Set on the templates.
    std::vector<engine::ScreenTexture*> guiTextureArray;
    bool isRecyling = false;
    float animationDisappearSpeed = 1.0f;
    float animationAppearSpeed = 1.0f;

private:
    int LastIndex() const { return static_cast<int>(guiTextureArray.size()) - 1; }
    void MoveTo(int index);

    int currentIndex = 0;
    std::string GUIDisappearAniName = "UI_TextureDisappear";
    std::string GUIappearAniName = "UI_TextureAppear";
    engine::Color SrcColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color DesColor{0.5f, 0.5f, 0.5f, 0.0f};
};
