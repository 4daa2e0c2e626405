#pragma once
// The loading curtain: a full-screen picture that fades in, lets the screen manager swap screens
// or scenes behind it, and fades out. It belongs to the screen manager's object and is only
// shown and hidden. It times itself on real time, so a change completes at time scale 0.
//
// Showing (fade-in, twice the length of "UI_TextureAppear") -> the screen manager's hand-over at
// the midpoint (HideAndLoadUI), which starts the fade-out -> Hiding (the length of
// "UI_TextureDisappear" / 0.6) -> hidden, and the screen manager enables the new screen
// (EnableShowUI). A curtain shown again at once while Hiding repeats its end every frame.

#include <string_view>

#include "engine/core/Component.h"
#include "game/match/framework/FlexibleRealTimeController.h"

namespace engine {
class ScreenTexture;
}
class ScreenTextureClips;

enum class GameLoadingState : int { Showing = 0, Waiting = 1, Hiding = 2 };

class UI_GameLoading : public engine::Component {
public:
    static constexpr std::string_view kAppear = "UI_TextureAppear";
    static constexpr std::string_view kDisappear = "UI_TextureDisappear";

    // Starts the fade-in.
    void Show();
    // Shows the curtain at once, at its neutral tint (a fade in progress stops).
    void SetShowing();
    // Hides it at once.
    void SetHide();
    // Starts the fade-out.
    void Hide();

    GameLoadingState gameLoadingState = GameLoadingState::Showing;
    // The curtain's picture, with the clips of its fades; set in the scene.
    engine::ScreenTexture* LoadingBackground = nullptr;
    ScreenTextureClips* LoadingClips = nullptr;

protected:
    void OnFirstFrame() override { Show(); }
    void OnFrame() override;

private:
    void Tint(float alpha);
    // Plays the fade from its start at the speed; answers how long it lasts.
    float PlayFade(std::string_view clip, float speed);

    FlexibleRealTimeController timeRegulator;
};
