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

void UI_GameLoading::Show() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    const float length = LoadingClips != nullptr ? LoadingClips->Clips().Length(kAppear) : 0.0f;
    timeRegulator.ResetPeriodTime(length / kAppearSpeed);
    Tint(0.0f);
    if (LoadingClips != nullptr) {
        LoadingClips->Clips().SetSpeed(kAppear, kAppearSpeed);
        LoadingClips->Clips().Play(kAppear);
    }
    gameLoadingState = GameLoadingState::Showing;
}

void UI_GameLoading::SetShowing() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    Tint(kNeutral);
}

void UI_GameLoading::SetHide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

void UI_GameLoading::Hide() {
    const float length = LoadingClips != nullptr ? LoadingClips->Clips().Length(kDisappear) : 0.0f;
    timeRegulator.ResetPeriodTime(length / kDisappearSpeed);
    if (LoadingClips != nullptr) {
        LoadingClips->Clips().SetSpeed(kDisappear, kDisappearSpeed);
        LoadingClips->Clips().Play(kDisappear);
    }
    gameLoadingState = GameLoadingState::Hiding;
}

void UI_GameLoading::OnFrame() {
    if (!timeRegulator.IsTimeEnd()) return;
    UI_Manage* screens = UI_Manage::GetInstance();
    if (gameLoadingState == GameLoadingState::Showing) {
        gameLoadingState = GameLoadingState::Waiting;
        SetShowing();
        if (screens != nullptr)
            screens->HideAndLoadUI();
        else
            Hide();
    } else if (gameLoadingState == GameLoadingState::Hiding) {
        SetHide();
        if (screens != nullptr) screens->EnableShowUI();
    }
}
