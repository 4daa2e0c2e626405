/*
 * Runs the options screen. OnShow loads the stored settings into the controls, and OnFrame polls
 * the table of condition and action pairs built in OnCreated. A condition takes the button's
 * click; its action changes the control and stores the value the control returns. The music arrows
 * are the exception: they are timed by hand in every polled frame, as a hold moves the bar and a
 * tap steps it.
 */
#include "game/ui/screens/UI_Options.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameWindow.h"

namespace {

using M = UI_Manage_Message;
using ScreenButtons::Request;
using ScreenButtons::TakeClick;

// The screen also opens from the pause menu, so the scene has to be asked for before a menu-only
// button may act.
bool InMenuScene() { return GameLoadingControl::loadingWhichScene == LoadGameScene::Loading_UI; }

}  // namespace

std::vector<MyButton*> UI_Options::Buttons() const {
    return {bt_Back,     bt_DeleteTeam, bt_HalfLenthLeft, bt_HalfLenthRight, bt_Tutorials, bt_MusicLeft,
            bt_MusicRight, bt_SFX,      bt_RADAR,         bt_Default,        btResetLeague, btResetCup};
}

void UI_Options::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates(Buttons(), true);
}

void UI_Options::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates(Buttons(), false);
}

void UI_Options::InitItems() {
    if (halfLength != nullptr) halfLength->Show(GameData::ReadSettingSystemHalfLength());
    if (tutorials != nullptr) tutorials->Show(GameData::ReadSettingTutorials());
    if (MenuMusicControl != nullptr) MenuMusicControl->Show(static_cast<float>(GameData::ReadSettingMenuMusic()));
    if (SFX != nullptr) SFX->Show(GameData::ReadSettingSFX());
    if (RADAR != nullptr) RADAR->Show(GameData::ReadSettingRADAR());
}

// The click is taken first, so a press outside the menu scene is used up and cannot fire later.
bool UI_Options::TakeMenuSceneClick(MyButton* button) const { return TakeClick(button) && InMenuScene(); }

void UI_Options::OnCreated() {
    UIScreenPattern::OnCreated();
    // The control is held by reference to the member pointer, so its value at the time of the
    // press counts, not the one at creation. Pass the member itself: a temporary pointer would
    // leave the reference dangling.
    const auto toggle = [](GUIOnOffExchange* const& control, void (*store)(bool)) {
        return [&control, store] {
            if (control != nullptr) store(control->ExchangeOnOff());
        };
    };
    inputs = {
        {[this] {
             // The back key does the same as the button; it is not asked when a click was already
             // taken.
             const bool clicked = TakeClick(bt_Back);
             return clicked || ScreenButtons::BackKeyWentDown();
         },
         [this] { Back(); }},
        {[this] { return TakeMenuSceneClick(bt_HalfLenthLeft); },
         [this] {
             if (halfLength != nullptr) GameData::SaveSettingSystemHalfLength(halfLength->ChangeLeft());
         }},
        {[this] { return TakeMenuSceneClick(bt_HalfLenthRight); },
         [this] {
             if (halfLength != nullptr) GameData::SaveSettingSystemHalfLength(halfLength->ChangeRight());
         }},
        {[this] { return TakeMenuSceneClick(bt_Tutorials); }, toggle(tutorials, GameData::SaveSettingTutorials)},
        {[this] {
             // The work is done inside the condition, which returns false so that the empty action
             // never runs. Holds go before releases, because a release judges tap or hold by the
             // touch time the hold step writes.
             HoldMusicArrow(musicLeft);
             HoldMusicArrow(musicRight);
             ReleaseMusicArrow(musicLeft);
             ReleaseMusicArrow(musicRight);
             return false;
         },
         [] {}},
        {[this] { return TakeClick(bt_SFX); }, toggle(SFX, GameData::SaveSettingSFX)},
        {[this] { return TakeClick(bt_RADAR); }, toggle(RADAR, GameData::SaveSettingRADAR)},
        {[this] { return TakeMenuSceneClick(bt_Default); },
         [this] {
             GameData::ResetSettings();
             // Showing again with the kept arguments makes the controls read the reset values; the
             // volume is handed to the sound control separately.
             Show(shownWith);
             if (UISceneAudioControl* audio = UISceneAudioControl::GetInstance())
                 audio->SetMusicVolume(GameData::ReadSettingMenuMusic());
         }},
        {[this] { return TakeMenuSceneClick(btResetLeague); }, [this] { AskReset(GameWindowType::Delete_Club); }},
        {[this] { return TakeMenuSceneClick(btResetCup); }, [this] { AskReset(GameWindowType::Delete_Country); }},
        // The button has no action; its click is only dropped.
        {[this] {
             TakeClick(bt_DeleteTeam);
             return false;
         },
         [] {}},
    };
}

void UI_Options::OnShow(const UIShowArguments& arguments) {
    // Kept for the reset to defaults, which shows the screen again in the same way.
    shownWith = arguments;
    uiParent = arguments.creator;
    InitItems();
    if (whichCallMe == WhichCallMe::UI_MainMenu)
        for (engine::ScreenTexture* cover : textureCoverBack)
            if (cover != nullptr) ScreenPattern::SetActiveWithChildren(cover->Owner(), false);
    if (uiOptionsIJC == nullptr) return;
    if (!AndroidZandorInteract::IsTVModeGame) {
        uiOptionsIJC->SetGameobjectActive(false);
    } else if (!hasInitIJC) {
        // Built on the first showing in TV mode only; hasInitIJC stops later showings from
        // building the focus nodes twice.
        uiOptionsIJC->CreateButtonRelative(whichCallMe);
        hasInitIJC = true;
    }
}

void UI_Options::OnFrame() {
    // With the buttons off neither the remote nor the input table is served, so the music arrows
    // stand still too.
    if (!bt_Enable) return;
    if (uiOptionsIJC != nullptr) uiOptionsIJC->UpdateWithScreen();
    ScreenPattern::PollInputs(*this, inputs);
}

void UI_Options::Back() {
    // Opened from the pause screen, its background is hidden along with the options and the pause
    // screen comes back; otherwise one request swaps the options for the main menu.
    if (whichCallMe == WhichCallMe::UI_GamePase) {
        Request(M::UMM_Hide_GameBackGround, M::UMM_NULL);
        Request(M::UMM_Hide_Options, M::UMM_NULL);
        Request(M::UMM_NULL, M::UMM_Show_GamePause);
        return;
    }
    Request(M::UMM_Hide_Options, M::UMM_Show_UIMainMenu);
}

// Every held frame past 0.7 s moves the bar by the rate of the hold's time times the frame's
// share of it, so the frame that crosses 0.7 s or 2 s counts whole at the new rate.
void UI_Options::HoldMusicArrow(MusicArrow& arrow) {
    // The arrow names its button and timers as member pointers, so one routine serves both
    // directions.
    MyButton* button = this->*arrow.button;
    if (button == nullptr || !button->isTouchEnter) return;
    const float now = engine::Time::RealTimeSinceStartup();
    if (!arrow.holding) {
        arrow.holding = true;
        startCalTime = true;
        // Taken on the first held frame only; t is therefore 0 in that frame and the bar stays
        // still.
        this->*arrow.startTime = now;
        this->*arrow.beforeTime = 0.0f;
    }
    const float t = now - this->*arrow.startTime;
    this->*arrow.touchTime = t;
    if (t > MusicAddEdgeTime && MenuMusicControl != nullptr) {
        const float rate = t < MusicAddQuickTime ? AddSlowSpeed : AddQuickSpeed;
        // Only the time since the last held frame is added: from 0.75 s to 0.78 s the bar moves by
        // 0.03 times the slow rate, in the arrow's direction.
        MenuMusicControl->AddProgress(arrow.direction * rate * (t - this->*arrow.beforeTime));
    }
    // Kept up below 0.7 s as well; otherwise the first moving frame would add the whole wait at
    // once.
    this->*arrow.beforeTime = t;
}

// A release on the arrow within 0.7 s is a tap; any end of a hold clears its timing.
void UI_Options::ReleaseMusicArrow(MusicArrow& arrow) {
    MyButton* button = this->*arrow.button;
    if (button == nullptr) return;
    // Taken once and stored, since taking uses the click up and both tests below need the answer.
    const bool clicked = TakeClick(button);
    // A click after 0.3 s adds one step; after 1.1 s it adds none, as the hold has already moved
    // the bar.
    if (clicked && this->*arrow.touchTime <= MusicAddEdgeTime && MenuMusicControl != nullptr)
        MenuMusicControl->AddProgress(arrow.direction * MusicTapStep);
    // Sliding off the arrow ends a hold without a click, so no step is added then.
    if (clicked || (arrow.holding && !button->isTouchEnter)) {
        arrow.holding = false;
        startCalTime = false;
        // Back to zero, so that a click with no held frame before it still counts as a tap.
        this->*arrow.touchTime = 0.0f;
    }
}

void UI_Options::AskReset(GameWindowType kind) {
    DisableButtons();
    // Set before the window is requested, so the kind is in place when the window shows. Nothing
    // is reset here; the buttons go off first so that no second request can follow from this
    // screen.
    UI_GameWindow::gameWindowType = kind;
    Request(M::UMM_NULL, M::UMM_Show_GameWindow);
}
