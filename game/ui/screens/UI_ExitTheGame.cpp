/*
 * Runs the exit dialog as a small state machine over two pages that share one set of actions.
 * show() activates everything, then SetCurrentState hides the page not in use; each frame OnFrame
 * reads the buttons of the current page and, if none acted, matches the page to the host's advert.
 * Once Yes is taken, quitting stops all of this until the application ends.
 */
#include "game/ui/screens/UI_ExitTheGame.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/ScreenFocusControllers.h"

namespace {

using Host = AndroidZandorInteract;
using ScreenButtons::TakeClick;

void Appear(const std::vector<engine::ScreenTexture*>& pictures) {
    for (engine::ScreenTexture* picture : pictures) {
        ScreenTextureClips* clips = picture != nullptr ? picture->Owner().Get<ScreenTextureClips>() : nullptr;
        if (clips == nullptr) continue;
        // Stopped first so that a clip still running starts over when its page comes up again.
        clips->Clips().Stop("UI_TextureAppear");
        clips->Clips().Play("UI_TextureAppear");
    }
}

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

}  // namespace

UI_ExitTheGame* UI_ExitTheGame::Find() {
    const UI_Manage* screens = UI_Manage::GetInstance();
    return screens != nullptr && screens->ui_ExitTheGame != nullptr ? screens->ui_ExitTheGame->Get<UI_ExitTheGame>()
                                                                     : nullptr;
}

std::vector<MyButton*> UI_ExitTheGame::Buttons() const {
    return {btMoreGame_Showing, btYes_Showing, btNo_Showing, btMoreGame_NotShowing, btYes_NotShowing, btNo_NotShowing};
}

void UI_ExitTheGame::show() {
    quitting = false;
    // This switches on both pages, so one of the SetCurrentState calls below must follow to hide
    // one of them.
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    if (uiExitGameIJC != nullptr) {
        // The focus graph is built before SetCurrentState, which tells the controller which page
        // is up. Without TV mode the controller's object is switched off, after the line above
        // switched it on.
        if (Host::IsTVModeGame)
            uiExitGameIJC->CreateButtonRelative();
        else
            uiExitGameIJC->SetGameobjectActive(false);
    }
    if (Host::isFullScreenSmallReady()) {
        Host::showFullScreenSmallExit();
        SetCurrentState(ShowingState::ShowingSmallExit);
    } else {
        SetCurrentState(ShowingState::NotShowingSmallExit);
    }
    SetButtonEnable(true);
}

void UI_ExitTheGame::hide() {
    SetButtonEnable(false);
    ScreenPattern::SetActiveWithChildren(Owner(), false);
    // The main menu may not exist, in which case there are no buttons to hand back.
    if (UI_MainMenu_Creator* menu = UI_MainMenu_Creator::GetInstance()) menu->EnableButtons();
    Host::hideFullScreenSmall();
}

bool UI_ExitTheGame::IsShowing() const { return Owner().ActiveSelf(); }

void UI_ExitTheGame::SetCurrentState(ShowingState state) {
    currentShowingState = state;
    const bool advertPage = state == ShowingState::ShowingSmallExit;
    SetActive(ShowingSmallExit, advertPage);
    SetActive(NotShowingSmallExit, !advertPage);
    Appear(advertPage ? ShowingSmallExitGUI : NotShowingSmallExitGUI);
    if (Host::IsTVModeGame && uiExitGameIJC != nullptr) uiExitGameIJC->ShowingSmallScreen(advertPage);
}

void UI_ExitTheGame::SetButtonEnable(bool enable) {
    for (MyButton* button : Buttons()) {
        if (button == nullptr) continue;
        // Cleared both on enabling and on disabling, so a click left from an earlier showing
        // cannot act when the dialog opens again.
        button->isClick = false;
        button->buttonState = enable ? ButtonState::Normal : ButtonState::Disable;
    }
}

void UI_ExitTheGame::EquitGame() { engine::Application::Quit(); }

void UI_ExitTheGame::OnFrame() {
    if (quitting) return;
    if (Host::IsTVModeGame && uiExitGameIJC != nullptr) uiExitGameIJC->MyUpdate();
    // The page is read once, so the buttons tested below all belong to the page that was up when
    // the frame began.
    const bool advertPage = currentShowingState == ShowingState::ShowingSmallExit;
    MyButton* moreGames = advertPage ? btMoreGame_Showing : btMoreGame_NotShowing;
    MyButton* yes = advertPage ? btYes_Showing : btYes_NotShowing;
    MyButton* no = advertPage ? btNo_Showing : btNo_NotShowing;
    if (TakeClick(moreGames)) {
        Host::showMoreGames();
        return;
    }
    if (TakeClick(yes)) {
        // Together with quitting this keeps No or a second Yes from acting during the delay. The
        // delay counts real time, so it does not depend on the game's clock.
        SetButtonEnable(false);
        quitting = true;
        engine::Routines::Start(*this, QuitDelaySeconds, engine::TimeBase::Real, [this] { EquitGame(); });
        return;
    }
    // Returning after hide() matters: the page check below would otherwise still run on the closed
    // dialog.
    if (TakeClick(no) || ScreenButtons::BackKeyWentDown()) {
        hide();
        return;
    }
    // The page is set only when it disagrees with the advert. Setting it every frame would restart
    // the appear clips each time.
    if (advertPage && !Host::isFullScreenSmallShowing())
        SetCurrentState(ShowingState::NotShowingSmallExit);
    else if (!advertPage && Host::isFullScreenSmallShowing())
        SetCurrentState(ShowingState::ShowingSmallExit);
}
