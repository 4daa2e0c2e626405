/*
 * Holds a bar's progress as a fraction, draws it as a texture's width and saves it in whole
 * percent. Show only sets and draws; AddProgress saves as well.
 */
#include "game/ui/framework/GUIProgressControl.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/UISceneAudioControl.h"

namespace {

constexpr float kPercent = 100.0f;
// Added before truncating, so that 0.23 held as 0.2299999 stores 23.
constexpr float kRoundingGuard = 0.01f;

}  // namespace

void GUIProgressControl::Show(float progress) {
    currentProgress = progress / kPercent;
    Redraw();
}

void GUIProgressControl::AddProgress(float addLength) {
    currentProgress = std::clamp(currentProgress + addLength, 0.0f, 1.0f);
    Redraw();
    const int setting = static_cast<int>(currentProgress * kPercent + kRoundingGuard);
    GameData::SaveSettingMenuMusic(setting);
    // The setting is already saved by now, so outside the menu scene only the volume change is
    // left out.
    if (GameLoadingControl::loadingWhichScene != LoadGameScene::Loading_UI) return;
    if (UISceneAudioControl* audio = UISceneAudioControl::GetInstance()) audio->SetMusicVolume(setting);
}

void GUIProgressControl::Redraw() {
    screenLength = maxXOffset - minXOffset;
    if (guiProgress == nullptr) return;
    engine::Rect inset = guiProgress->PixelInset();
    // With offsets 0.2 and 0.7, a screen 800 wide and progress 0.5, the width is 0.5 × 800 × 0.5 =
    // 200 pixels.
    inset.width = screenLength * static_cast<float>(engine::Screen::width) * currentProgress;
    guiProgress->SetPixelInset(inset);
}
