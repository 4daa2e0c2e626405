/*
 * Runs the menu as a chain of duties: OnFrame walks a fixed order of launch wait, host view, login
 * award, first offer, back key and buttons, and returns after the one that applies. The buttons
 * stay off from OnFirstFrame until the launch wait is over, then ShouldEnableButton switches them
 * on once. Opening the award or the offer switches them off, which stops the later duties until
 * EnableButtons is called again. The stored shown and cancelled flags, with the saved time of the
 * first show, decide whether the offer's button is visible.
 */
#include "game/ui/screens/UI_MainMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/WhichCallMe.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/ReadAndSaveSystemTime.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_ExitTheGame.h"
#include "game/ui/screens/UI_Options.h"
#include "game/ui/screens/UI_SelectTeams.h"

namespace {

using M = UI_Manage_Message;
using Host = AndroidZandorInteract;
using ScreenButtons::TakeClick;

constexpr float kMovieRefreshSeconds = 1.0f;

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) ScreenPattern::SetActiveWithChildren(*object, active);
}

// An index past the list leaves the picture with the texture it has.
void SetTexture(engine::ScreenTexture* picture, const std::vector<engine::TexturePtr>& textures, std::size_t index) {
    if (picture != nullptr && index < textures.size()) picture->SetTexture(textures[index]);
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Integer division turns a clock reading into a whole day number: 172799 server seconds give day 1
// and 172800 give day 2. The login award stores and compares these numbers.
int64_t UI_MainMenu::GetCurrentDayTime() {
    if (UsingServeTime) return Host::GetServeTime() / ServeTimeDayDivisor;
    return engine::Clock::Ticks() / NativeTimeDayDivisor;
}

// The buttons that are switched on and off together. Entries may be null when the template leaves
// one out, so the callers test each.
std::vector<MyButton*> UI_MainMenu::Buttons() const {
    return {bt_League, bt_WorldCup, bt_MoreGames, bt_Friendiy, bt_Rate, bt_Options, bt_LimitedBuy};
}

void UI_MainMenu::EnableButtons() {
    UIScreenPattern::EnableButtons();
    // OnFrame compares this with the current frame before it acts on the back key.
    enabledFrame = engine::Time::FrameCount();
    for (MyButton* button : Buttons()) {
        if (button == nullptr) continue;
        // Drops a click left over from before, so that it does not act as soon as the buttons come
        // back.
        button->isClick = false;
        // The video button's state depends on whether an advert is ready, so it is left to
        // SetMovieState below.
        if (button != bt_Rate) button->buttonState = ButtonState::Normal;
    }
    SetMovieState();
}

void UI_MainMenu::DisableButtons() {
    UIScreenPattern::DisableButtons();
    for (MyButton* button : Buttons()) {
        if (button == nullptr) continue;
        button->isClick = false;
        button->buttonState = ButtonState::Disable;
    }
}

void UI_MainMenu::ShowLimitedTimeBuy(bool show) {
    // The joystick controller is told as well, so that its idea of the offer's button agrees with
    // what is shown.
    if (uiMainMenuIJC != nullptr) uiMainMenuIJC->SetLimtiedTimeBuyEnable(show);
    if (bt_LimitedBuy != nullptr) bt_LimitedBuy->isClick = false;
    SetActive(LimitedBuyObjects, show);
}

void UI_MainMenu::SetMovieState() {
    // Where the host may not show adverts there is no look to refresh, so the timer is switched
    // off along with the button's objects.
    if (!Host::CanShowAdsVersion()) {
        SetActive(objectMovie, false);
        m_TimeRegulator.DisableRegulator();
        return;
    }
    const bool ready = Host::IsZandorAdsReady();
    if (bt_Rate != nullptr) bt_Rate->buttonState = ready ? ButtonState::Normal : ButtonState::Disable;
    // Texture 0 is the look with an advert ready, texture 1 the look without.
    const std::size_t look = ready ? 0 : 1;
    SetTexture(MovieBack, MovieBackTextures, look);
    SetTexture(MovieGold, MovieGoldTextures, look);
}

void UI_MainMenu::OnCreated() {
    UIScreenPattern::OnCreated();
    // The handlers below outlive this function, so they capture this helper by value.
    const auto leads = [](M show) { ScreenButtons::Request(M::UMM_Hide_UIMainMenu, show); };
    inputs = {
        {[this] { return TakeClick(bt_League); },
         [leads] {
             GameData::SaveCurrentSelectWhichGameMode(GM_Club);
             leads(GameData::ReadIsFirstTimeChooseLeague() ? M::UMM_Show_UIChooseClub : M::UMM_Show_UICareer);
         }},
        {[this] { return TakeClick(bt_WorldCup); }, [this] { EnterWorldCup(); }},
        {[this] { return TakeClick(bt_MoreGames); }, [this] { OpenMoreGames(); }},
        {[this] { return TakeClick(bt_Friendiy); },
         [leads] {
             Host::FlurryTouched(Host::FlurryType::friendly_enter, 0);
             GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
             UI_SelectTeams::shouldRangeNumber = true;
             leads(M::UMM_Show_SelectTeams);
         }},
        {[this] { return TakeClick(bt_Rate); }, [] { Host::PlayZandorAds(Host::MoneyType::Golds); }},
        // Reached only when none of the five above was clicked: while the menu stands idle the
        // rewarded video's look is refreshed once a second.
        {[this] {
             // This entry does its work inside the test and answers false, so the loop in OnFrame
             // goes on to Options and the offer.
             if (m_TimeRegulator.IsTimeEnd()) {
                 m_TimeRegulator.ResetPeriodTime(kMovieRefreshSeconds);
                 SetMovieState();
             }
             return false;
         },
         [] {}},
        {[this] { return TakeClick(bt_Options); },
         [leads] {
             UI_Options::whichCallMe = WhichCallMe::UI_MainMenu;
             leads(M::UMM_Show_Options);
         }},
        {[this] { return TakeClick(bt_LimitedBuy); },
         [this] {
             // The offer opens over the menu, which is not hidden, so its buttons have to be
             // switched off by hand.
             DisableButtons();
             engine::Log::Info("bt_LimitedBuy UMM_Show_LimitedTimeBuy");
             ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_LimitedTimeBuy);
         }},
    };
}

void UI_MainMenu::OnShow(const UIShowArguments&) {
    engine::Log::Info("UI_MainMenu.Show");
    m_TimeRegulator.ResetPeriodTime(kMovieRefreshSeconds);
    hasShownLimitedTimeBuy = GameData::ReadLimitedTimeHasShown();
    engine::Log::Info(std::string("hasShownLimitedTimeBuy:") + Flag(hasShownLimitedTimeBuy));
    ShowOfferWhileItRuns();
    // The mark needs a play count of at least 2: a count of 1 keeps it hidden. A touch on More
    // games or TV mode hides it too.
    SetActive(objectMoreGamePoint, !GameData::ReadHasTouchedMoreGame() &&
                                       GameData::ReadHasPlayedGameTimesForMoreGame() > 1 && !Host::IsTVModeGame);
    if (uiMainMenuIJC != nullptr) uiMainMenuIJC->ShowWithScreen();
}

// The offer runs for four days of the local clock from its first show. A clock now before that
// show, or a first-show date that does not read, ends it too: otherwise setting the clock back
// would keep the offer open for ever.
void UI_MainMenu::ShowOfferWhileItRuns() {
    if (GameData::ReadLimitedTimeHasCancel() || !hasShownLimitedTimeBuy) {
        ShowLimitedTimeBuy(false);
        return;
    }
    const std::optional<engine::DateTime> firstShow = ReadAndSaveSystemTime::GetSavedSystemTime();
    // A date that does not read becomes -1 and so takes the same path as a clock set back. 3.9
    // days keep the offer open; exactly 4.0 end it.
    const double days = firstShow ? engine::DateTime::DaysBetween(*firstShow, engine::Clock::Now()) : -1.0;
    if (days >= 0.0 && days < LimitedTimeDays) {
        ShowLimitedTimeBuy(true);
        return;
    }
    if (days < 0.0)
        engine::Log::Warning("UI_MainMenu: the local clock stands before the offer's first show, or that date does "
                             "not read; the offer is over");
    ShowLimitedTimeBuy(false);
    // Storing the end makes it final: later shows leave at the first test, even if the clock is
    // moved back into the window.
    GameData::SaveLimitedTimeHasCancel(true);
}

void UI_MainMenu::OnFirstFrame() {
    Host::BeginLaunchWait();
    // The flag is copied before it is cleared. This menu then skips the login check, while
    // IsFirstTimeLogin stays true for the next menu, which reads the cleared flag.
    IsFirstTimeStartGame = GameData::ReadIsFirstTimeStartGameForEveryDayLogin();
    if (IsFirstTimeStartGame) GameData::SaveIsFirstTimeStartGameForEveryDayLogin(false);
    DisableButtons();
}

void UI_MainMenu::OnFrame() {
    if (Host::isWaittingLaunch) {
        Host::StepLaunchWait();
        return;
    }
    if (Host::isFullScreenSmallShowing()) {
        if (ScreenButtons::BackKeyWentDown()) Host::hideFullScreenSmall();
        return;
    }
    if (ShouldEnableButton) {
        EnableButtons();
        ShouldEnableButton = false;
    }
    // This frame ends here even when no award is due, so the offer and the buttons wait for a
    // later frame.
    if (IsFirstTimeLogin && !IsFirstTimeStartGame) {
        CheckLoginAward();
        return;
    }
    // With the buttons off, as while the award or the offer is open, neither the back key nor a
    // click is handled here.
    if (!bt_Enable) return;
    if (uiMainMenuIJC != nullptr) uiMainMenuIJC->UpdateWithScreen();
    if (!hasShownLimitedTimeBuy) {
        ShowOfferTheFirstTime();
        return;
    }
    // The back key that closed an overlay and so gave the menu its buttons back this frame
    // does not open the exit dialog as well.
    if (ScreenButtons::BackKeyWentDown() && enabledFrame != engine::Time::FrameCount()) {
        PressBack();
        return;
    }
    // The order of the list decides between several clicks in one frame: the first one given acts
    // and the rest are not tested.
    for (const ScreenInput& input : inputs) {
        if (!input.given()) continue;
        input.act();
        return;
    }
}

void UI_MainMenu::CheckLoginAward() {
    // Cleared before the comparison, so the check is made once a run whatever its result.
    IsFirstTimeLogin = false;
    // A last claim on day 100 blocks day 100, and also day 99 if the clock has gone back.
    if (GameData::ReadAwardLastLoginTime() >= GetCurrentDayTime()) return;
    DisableButtons();
    ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_LoginAward);
}

void UI_MainMenu::ShowOfferTheFirstTime() {
    // Set in memory first, so this menu does not ask again each frame. When no round has been
    // played the stored flag stays unset, and the next OnShow reads it and allows another try.
    hasShownLimitedTimeBuy = true;
    if (GameData::ReadClubModePlayedSumNumber() <= 0) return;
    Host::FlurryTouched(Host::FlurryType::LTO_show, 0);
    ShowLimitedTimeBuy(true);
    engine::Log::Info("UI_MainMenu GameData.SaveLimitedTimeHasShown(true);");
    GameData::SaveLimitedTimeHasShown(true);
    engine::Log::Info(std::string("UI_MainMenu GameData.ReadLimitedTimeHasShown;") + Flag(GameData::ReadLimitedTimeHasShown()));
    // ShowOfferWhileItRuns measures the four days from this time.
    ReadAndSaveSystemTime::SetSavedSystemTime(engine::Clock::Now());
    DisableButtons();
    engine::Log::Info("UI_MainMenu UMM_Show_LimitedTimeBuy");
    ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_LimitedTimeBuy);
}

void UI_MainMenu::PressBack() {
    if (Host::IsTVModeGame) {
        engine::Application::Quit();
        return;
    }
    DisableButtons();
    if (UI_ExitTheGame* exit = UI_ExitTheGame::Find()) exit->show();
}

void UI_MainMenu::EnterWorldCup() {
    // Read before the reset below, and this earlier value is what the choice of screen further
    // down uses.
    const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
    if (stage == Progress_GameOver || stage == Progress_1) GameData::ResetFirstTimeChooserWorldCupTeam();
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    // UMM_Show_GroupStage stands for groups split just now and for Progress_32. A team still to be
    // chosen goes to the country choice, and another stage with the groups split goes to
    // UMM_Show_GroupStageAll.
    M show = M::UMM_Show_GroupStage;
    if (GameData::ReadIsFirstTimeChooseWorldCup()) {
        show = M::UMM_Show_UIChooseCountry;
    } else if (GameData::ReadWorldCupHasSplitGroup()) {
        if (stage != Progress_32) show = M::UMM_Show_GroupStageAll;
    } else {
        GameData::ReSplitGroupWorldCup();
        // Stored so that the next entry keeps these groups instead of splitting them again.
        GameData::SaveWorldCupHasSplitGroup(true);
    }
    ScreenButtons::Request(M::UMM_Hide_UIMainMenu, show);
}

void UI_MainMenu::OpenMoreGames() {
    if (Host::IsTVModeGame) return;
    Host::showMoreGames();
    // The same limit as in OnShow. A touch made before the mark could appear is not recorded, so
    // the mark can still show later.
    if (GameData::ReadHasPlayedGameTimesForMoreGame() <= 1) return;
    GameData::SaveHasTouchedMoreGame(true);
    SetActive(objectMoreGamePoint, false);
}
