/*
 * Runs the curtain's fades as a small state machine. Show and Hide each start a clip, arm the
 * shared timer with its length and set the state; OnFrame waits for that timer, then finishes the
 * fade and hands control to the screen manager.
 */
#include "game/ui/framework/UI_GameLoading.h"

#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UI_Manage.h"

namespace {

constexpr float kAppearSpeed = 0.5f;
constexpr float kDisappearSpeed = 0.6f;
constexpr float kNeutral = 0.5f;

}  // namespace

void UI_GameLoading::Tint(float alpha) {
    if (LoadingBackground != nullptr) LoadingBackground->SetTint({kNeutral, kNeutral, kNeutral, alpha});
}

float UI_GameLoading::PlayFade(std::string_view clip, float speed) {
    if (LoadingClips == nullptr) return 0.0f;
    // From its start, as the timer is armed for the whole fade.
    LoadingClips->Clips().StopAll();
    LoadingClips->Clips().SetSpeed(clip, speed);
    LoadingClips->Clips().Play(clip);
    // Slower playback lasts longer: a 1 second clip at speed 0.5 takes 2 seconds.
    return LoadingClips->Clips().Length(clip) / speed;
}

void UI_GameLoading::Show() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    // Starts transparent, so the newly activated picture does not flash before the clip takes
    // over.
    Tint(0.0f);
    timeRegulator.ResetPeriodTime(PlayFade(kAppear, kAppearSpeed));
    gameLoadingState = GameLoadingState::Showing;
}

void UI_GameLoading::SetShowing() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    // At once: a fade still running would take the tint back.
    if (LoadingClips != nullptr) LoadingClips->Clips().StopAll();
    Tint(kNeutral);
}

void UI_GameLoading::SetHide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

void UI_GameLoading::Hide() {
    timeRegulator.ResetPeriodTime(PlayFade(kDisappear, kDisappearSpeed));
    gameLoadingState = GameLoadingState::Hiding;
}

void UI_GameLoading::OnFrame() {
    if (!timeRegulator.IsTimeEnd()) return;
    UI_Manage* screens = UI_Manage::GetInstance();
    if (gameLoadingState == GameLoadingState::Showing) {
        // Set before the hand-over, because Hide may run inside it and sets Hiding, which a later
        // assignment would overwrite.
        gameLoadingState = GameLoadingState::Waiting;
        SetShowing();
        if (screens != nullptr)
            screens->HideAndLoadUI();
        else
            Hide();
    } else if (gameLoadingState == GameLoadingState::Hiding) {
        SetHide();
        // Comes after SetHide, so the new screen is enabled only once the curtain is gone.
        if (screens != nullptr) screens->EnableShowUI();
    }
}
