// The main menu: the requests and values of its seven buttons, the World Cup's entry by the
// cup's stage, the launch wait and the interstitial, the run's one login check, the offer's first
// show and its window, the rewarded video's refresh, and the back key with the exit dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/ReadAndSaveSystemTime.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_ExitTheGame.h"
#include "game/ui/screens/UI_LimitedTimeBuy.h"
#include "game/ui/screens/UI_LoginAward.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_Options.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

using Host = AndroidZandorInteract;
using M = UI_Manage_Message;
using Request = std::pair<M, M>;

bool Active(const engine::Object* object) { return object != nullptr && object->IsActiveInHierarchy(); }

class MainMenuTest : public MenuTest {
protected:
    UI_MainMenu& Menu() { return *UI_MainMenu::GetInstance(); }
    // Every menu of the run hidden, the change behind the curtain over.
    void LeaveMenu() {
        screens->HandleMessage(M::UMM_Hide_UIMainMenu, M::UMM_NULL);
        Frames(100);
    }
    int Analytics(Host::FlurryType kind) const {
        int count = 0;
        for (const engine::HostCall& call : host.Calls())
            if (call.name == "SendAnalyticsEvent" && call.args == std::vector<int>{static_cast<int>(kind), 0}) ++count;
        return count;
    }
    void StoreOfferShown(const engine::DateTime& firstShow) {
        GameData::SaveLimitedTimeHasShown(true);
        ReadAndSaveSystemTime::SetSavedSystemTime(firstShow);
    }
};

struct ButtonCase {
    const char* name;
    std::function<void()> arrange;
    std::function<MyButton*(UI_MainMenu&)> button;
    Request request;  // {} for none
    std::function<void()> check;
};

TEST_F(MainMenuTest, EachButtonSendsItsRequestAndSetsItsValuesFirst) {
    const engine::DateTime now{2026, 3, 2, 10, 0, 0};
    const std::vector<ButtonCase> cases = {
        {"League, no club yet", [] { GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay); },
         [](UI_MainMenu& m) { return m.bt_League; }, {M::UMM_Hide_UIMainMenu, M::UMM_Show_UIChooseClub},
         [] { EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), GM_Club); }},
        {"League, club chosen", [] { GameData::SaveIsFirstTimeChooseLeague(false); },
         [](UI_MainMenu& m) { return m.bt_League; }, {M::UMM_Hide_UIMainMenu, M::UMM_Show_UICareer}, [] {}},
        {"Friendly", [] { UI_SelectTeams::shouldRangeNumber = false; }, [](UI_MainMenu& m) { return m.bt_Friendiy; },
         {M::UMM_Hide_UIMainMenu, M::UMM_Show_SelectTeams},
         [this] {
             EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), GM_QuickPlay);
             EXPECT_TRUE(UI_SelectTeams::shouldRangeNumber);
             EXPECT_EQ(Analytics(Host::FlurryType::friendly_enter), 1);
         }},
        {"Options", [] { UI_Options::whichCallMe = WhichCallMe::UI_GamePase; }, [](UI_MainMenu& m) { return m.bt_Options; },
         {M::UMM_Hide_UIMainMenu, M::UMM_Show_Options}, [] { EXPECT_EQ(UI_Options::whichCallMe, WhichCallMe::UI_MainMenu); }},
        {"Offer", [&] { StoreOfferShown(now); }, [](UI_MainMenu& m) { return m.bt_LimitedBuy; },
         {M::UMM_NULL, M::UMM_Show_LimitedTimeBuy}, [this] { EXPECT_FALSE(Menu().bt_Enable); }},
        {"More games", [] { GameData::SaveHasPlayedGameTimesForMoreGame(2); }, [](UI_MainMenu& m) { return m.bt_MoreGames; },
         {},
         [this] {
             EXPECT_EQ(host.Count("ShowMoreGames"), 1);
             EXPECT_TRUE(GameData::ReadHasTouchedMoreGame());
             EXPECT_FALSE(Active(Menu().objectMoreGamePoint));
         }},
        {"Rewarded video",
         [this] {
             host.Answers().rewardedVideosOffered = true;
             host.Answers().rewardedVideoReady = true;
         },
         [](UI_MainMenu& m) { return m.bt_Rate; }, {}, [this] { EXPECT_EQ(host.Count("ShowRewardedVideo"), 1); }},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        OpenMenu();
        Tap(c.button(Menu()));
        EXPECT_EQ(screens->requests.empty() ? Request{} : screens->requests.front(), c.request);
        c.check();
        LeaveMenu();
    }
}

TEST_F(MainMenuTest, MoreGamesOnATvBoxDropsTheClick) {
    OpenMenu();
    Host::IsTVModeGame = true;
    Menu().bt_MoreGames->isClick = true;
    Frames(1);
    EXPECT_FALSE(Menu().bt_MoreGames->isClick);
    EXPECT_EQ(host.Count("ShowMoreGames"), 0);
    Host::IsTVModeGame = false;
}

struct CupCase {
    const char* name;
    bool firstChoice;
    bool drawn;
    WorldCupProgress stage;
    M show;
};

TEST_F(MainMenuTest, TheWorldCupButtonGoesByTheCupsStage) {
    const CupCase cases[] = {
        {"no country yet", true, false, Progress_32, M::UMM_Show_UIChooseCountry},
        {"groups drawn", false, true, Progress_32, M::UMM_Show_GroupStage},
        {"round of 16", false, true, Progress_16, M::UMM_Show_GroupStageAll},
        {"quarter-finals", false, true, Progress_8, M::UMM_Show_GroupStageAll},
        {"semi-finals", false, true, Progress_4, M::UMM_Show_GroupStageAll},
        {"final", false, true, Progress_2, M::UMM_Show_GroupStageAll},
        {"no draw yet", false, false, Progress_32, M::UMM_Show_GroupStage},
        {"won", false, true, Progress_1, M::UMM_Show_UIChooseCountry},
        {"out", false, true, Progress_GameOver, M::UMM_Show_UIChooseCountry},
    };
    for (const CupCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::SaveCurrentSelectWhichGameMode(GM_Club);
        GameData::SaveIsFirstTimeChooseWorldCup(c.firstChoice);
        GameData::SaveWorldCupHasSplitGroup(c.drawn);
        GameData::SaveWorldCupCountryCurrentProgress(c.stage);
        OpenMenu();
        Tap(Menu().bt_WorldCup);
        EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_UIMainMenu, c.show}));
        EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), GM_Country);
        EXPECT_TRUE(GameData::ReadWorldCupHasSplitGroup() || c.show == M::UMM_Show_UIChooseCountry) << "a draw is made";
        if (c.stage == Progress_1 || c.stage == Progress_GameOver) EXPECT_TRUE(GameData::ReadIsFirstTimeChooseWorldCup());
        LeaveMenu();
    }
}

// The menu waits out the host's launch loading screen, then asks for the launch interstitial;
// while that is on screen only the back key acts, and it closes the interstitial.
TEST_F(MainMenuTest, WaitsOutTheLaunchAndTakesNoButtonUnderTheInterstitial) {
    host.Answers().runTimeSeconds = 4.0f;  // one second of the wait is left
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
    Frames(60);
    screens->requests.clear();
    Tap(Menu().bt_Options);
    EXPECT_TRUE(Host::isWaittingLaunch);
    EXPECT_TRUE(screens->requests.empty());
    Frames(10);
    EXPECT_FALSE(Host::isWaittingLaunch);
    EXPECT_EQ(host.Count("ShowInterstitial"), 1);
    EXPECT_EQ(host.Count("HideLaunchLoading"), 1);

    host.Answers().interstitialShowing = true;
    Tap(Menu().bt_Options);
    EXPECT_TRUE(screens->requests.empty()) << "the interstitial covers the menu";
    PressBack();
    EXPECT_EQ(host.Count("HideInterstitial"), 1);
    EXPECT_FALSE(UI_ExitTheGame::Find()->IsShowing());
    host.Answers().interstitialShowing = false;
    Tap(Menu().bt_Options);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_UIMainMenu, M::UMM_Show_Options}));
}

// On the first run the first menu makes no check; the next menu of that run opens the award,
// the one after that does not, whatever the day.
TEST_F(MainMenuTest, TheLoginCheckWaitsForTheFirstRunsSecondMenuAndIsMadeOnce) {
    host.Answers().serverTimeSeconds = 3 * 86400 + 5;
    GameData::SaveIsFirstTimeStartGameForEveryDayLogin(true);
    OpenMenu();
    EXPECT_FALSE(GameData::ReadIsFirstTimeStartGameForEveryDayLogin());
    EXPECT_EQ(UI_LoginAward::GetInstance(), nullptr);
    EXPECT_TRUE(Menu().bt_Enable);
    LeaveMenu();

    OpenMenu();
    ASSERT_NE(UI_LoginAward::GetInstance(), nullptr);
    EXPECT_TRUE(UI_LoginAward::GetInstance()->IsShowing());
    EXPECT_FALSE(Menu().bt_Enable) << "the award stands over the menu";
    Tap(UI_LoginAward::GetInstance()->btExit);
    EXPECT_TRUE(Menu().bt_Enable);
    LeaveMenu();

    OpenMenu();
    EXPECT_EQ(UI_LoginAward::GetInstance(), nullptr) << "once a run";
}

// With a round of the season played the offer shows itself, once; an award that is due comes
// first and the offer follows once the award has closed.
TEST_F(MainMenuTest, AfterALeagueRoundTheOfferShowsItselfOnceAfterTheAward) {
    OpenMenu();
    EXPECT_FALSE(GameData::ReadLimitedTimeHasShown()) << "no round played";
    LeaveMenu();

    GameData::SaveClubModePlayedSumNumber(1);
    host.Answers().serverTimeSeconds = 86400;
    UI_MainMenu::IsFirstTimeLogin = true;
    screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIMainMenu);
    Frames(4);
    ASSERT_NE(UI_LoginAward::GetInstance(), nullptr);
    EXPECT_EQ(UI_LimitedTimeBuy::GetInstance(), nullptr);
    Tap(UI_LoginAward::GetInstance()->btExit);
    Frames(2);
    ASSERT_NE(UI_LimitedTimeBuy::GetInstance(), nullptr);
    EXPECT_TRUE(UI_LimitedTimeBuy::GetInstance()->IsShowing());
    EXPECT_TRUE(GameData::ReadLimitedTimeHasShown());
    EXPECT_EQ(ReadAndSaveSystemTime::GetSavedSystemTime(), (engine::DateTime{2026, 3, 2, 10, 0, 0}));
    EXPECT_EQ(Analytics(Host::FlurryType::LTO_show), 1);
    EXPECT_TRUE(Active(Menu().LimitedBuyObjects));
    EXPECT_FALSE(Menu().bt_Enable);
    Tap(UI_LimitedTimeBuy::GetInstance()->btExit);
    EXPECT_TRUE(Menu().bt_Enable);
    LeaveMenu();

    OpenMenu();
    EXPECT_EQ(UI_LimitedTimeBuy::GetInstance(), nullptr) << "shown once";
    EXPECT_EQ(Analytics(Host::FlurryType::LTO_show), 0);
}

struct WindowCase {
    const char* name;
    std::function<void()> arrange;
    bool buttonShown;
};

// The offer's button stands for four days of the local clock from the first show; from 4.0 days,
// on a clock set back before the first show, or on a first-show date that does not read, the
// offer is over for good.
TEST_F(MainMenuTest, TheOffersButtonStandsForFourDaysOfTheLocalClock) {
    const engine::DateTime firstShow{2026, 3, 2, 10, 0, 0};
    const WindowCase cases[] = {
        {"just shown", [&] { StoreOfferShown(firstShow); }, true},
        {"3.9 days on", [&] { StoreOfferShown(firstShow); MoveClock(4 * 86400 - 8640); }, true},
        {"clock moved on within the window", [&] { StoreOfferShown(firstShow); MoveClock(2 * 86400); }, true},
        {"4.0 days on", [&] { StoreOfferShown(firstShow); MoveClock(4 * 86400); }, false},
        {"clock set back before the first show", [&] { StoreOfferShown(firstShow); MoveClock(-3600); }, false},
        {"first-show date does not read",
         [] {
             GameData::SaveLimitedTimeHasShown(true);
             GameData::SaveLimitedTimeFirstTimeShowTime("{\"year\":2026,\"month\":2,\"day\":30}");
         },
         false},
        {"never shown", [] {}, false},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalTime(firstShow);
        GameData::SaveLimitedTimeHasCancel(false);
        GameData::SaveLimitedTimeHasShown(false);
        c.arrange();
        engine::LogCapture log;
        OpenMenu();
        EXPECT_EQ(Active(Menu().LimitedBuyObjects), c.buttonShown);
        const bool shown = GameData::ReadLimitedTimeHasShown();
        EXPECT_EQ(GameData::ReadLimitedTimeHasCancel(), shown && !c.buttonShown);
        if (shown && !c.buttonShown && std::string(c.name) != "4.0 days on")
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "offer")) << "the clock's or the date's fault is logged";
        LeaveMenu();
        GameData::SaveLimitedTimeHasCancel(false);
        OpenMenu();
        EXPECT_EQ(Active(Menu().LimitedBuyObjects), c.buttonShown) << "the next menu agrees";
        LeaveMenu();
    }
}

// Where the host may offer adverts the button follows the advert's readiness once a second of
// real time; where it may not, the button's group is hidden.
TEST_F(MainMenuTest, TheRewardedVideoButtonFollowsTheAdvertEverySecond) {
    OpenMenu();
    EXPECT_FALSE(Active(Menu().objectMovie)) << "no adverts on this host";
    LeaveMenu();

    host.Answers().rewardedVideosOffered = true;
    OpenMenu();
    ASSERT_TRUE(Active(Menu().objectMovie));
    EXPECT_EQ(Menu().bt_Rate->buttonState, ButtonState::Disable);
    EXPECT_EQ(Menu().MovieBack->Texture(), Menu().MovieBackTextures[1]);
    host.Answers().rewardedVideoReady = true;
    Frames(20);
    EXPECT_EQ(Menu().bt_Rate->buttonState, ButtonState::Disable) << "not a second yet";
    Frames(50);
    EXPECT_EQ(Menu().bt_Rate->buttonState, ButtonState::Normal);
    EXPECT_EQ(Menu().MovieBack->Texture(), Menu().MovieBackTextures[0]);
    EXPECT_EQ(Menu().MovieGold->Texture(), Menu().MovieGoldTextures[0]);
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitDialogAndOnATvBoxQuits) {
    OpenMenu();
    PressBack();
    UI_ExitTheGame* exit = UI_ExitTheGame::Find();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->IsShowing());
    EXPECT_FALSE(Menu().bt_Enable);
    EXPECT_FALSE(engine::Application::IsQuitting());
    PressBack();
    EXPECT_FALSE(exit->IsShowing());
    EXPECT_TRUE(Menu().bt_Enable) << "the dialog hands the menu its buttons back";
    EXPECT_EQ(host.Count("HideInterstitial"), 1);

    Host::IsTVModeGame = true;
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(engine::Application::IsQuitting()) << "at once, without the dialog";
    Host::IsTVModeGame = false;
}

// The dialog sits beside the host's exit advert while that is up and takes its plain page once
// the advert has gone; Yes quits a tenth of a second later, with every button off meanwhile.
TEST_F(MainMenuTest, TheExitDialogFollowsTheAdvertAndYesQuitsATenthOfASecondLater) {
    OpenMenu();
    host.Answers().interstitialReady = true;
    PressBack();
    UI_ExitTheGame* exit = UI_ExitTheGame::Find();
    EXPECT_EQ(host.Count("ShowExitInterstitial"), 1);
    EXPECT_EQ(exit->CurrentState(), ShowingState::NotShowingSmallExit) << "the advert did not come";
    host.Answers().interstitialShowing = true;
    Frames(1);
    EXPECT_EQ(exit->CurrentState(), ShowingState::ShowingSmallExit);
    EXPECT_TRUE(Active(exit->ShowingSmallExit));
    EXPECT_FALSE(Active(exit->NotShowingSmallExit));
    host.Answers().interstitialShowing = false;
    Frames(1);
    EXPECT_EQ(exit->CurrentState(), ShowingState::NotShowingSmallExit);
    EXPECT_TRUE(Active(exit->NotShowingSmallExit));

    Tap(exit->btYes_NotShowing);
    EXPECT_EQ(exit->btNo_NotShowing->buttonState, ButtonState::Disable);
    EXPECT_FALSE(engine::Application::IsQuitting()) << "not yet";
    Frames(8);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

// On a TV box the remote's A presses the focused button in the frame it goes down; the offer's
// node takes the focus only while the offer's button shows.
TEST_F(MainMenuTest, OnATvBoxTheRemoteMovesOverTheButtonsAndPressesTheFocusedOne) {
    Host::IsTVModeGame = true;
    OpenMenu();
    EXPECT_FALSE(Menu().uiMainMenuIJC->bt_LimitedTimeBuy->buttonEnable) << "no offer running";
    backend.ScriptedInput().Push(engine::InputFrame().HoldKey(engine::KeyCode::K));
    Frames(1);
    EXPECT_EQ(screens->requests.front(), (Request{M::UMM_Hide_UIMainMenu, M::UMM_Show_UIChooseClub}));
    LeaveMenu();

    StoreOfferShown({2026, 3, 2, 10, 0, 0});
    OpenMenu();
    EXPECT_TRUE(Menu().uiMainMenuIJC->bt_LimitedTimeBuy->buttonEnable);
    Host::IsTVModeGame = false;
}

}  // namespace
