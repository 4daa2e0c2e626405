// The Store shown through the shell: its tabs, its Back by opener, the training cards it sells
// for coins or points, the packs it asks the host to sell, the rewarded video's button and its
// first-visit tutorial.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputFrame.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_Packs.h"
#include "game/ui/club/UI_Store_TrainingItem.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/club/UI_Store_IJC.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/BillingManager.h"
#include "tests/game/ui/ClubScreenFixture.h"

namespace {

using M = UI_Manage_Message;
using engine::HostCall;

class StoreTest : public ClubScreenTest {
protected:
    void SetUp() override {
        ClubScreenTest::SetUp();
        GameData::ResetMyBuyedCapicityCard();
    }

    // The opener and the tab are static and must be set before the message that shows the screen.
    // The host's calls are cleared last, so a test finds only those made after opening. The ASSERT
    // leaves Open() alone, not the test that called it.
    void Open(StoreShowWhich tab, WhichUIShowStore opener = WhichUIShowStore::UI_TeamManagement) {
        UI_Store::whichCall = opener;
        UI_Store::currentWindow = tab;
        Show(M::UMM_Show_Store);
        ASSERT_NE(UI_Store::GetInstance(), nullptr);
        host.ClearCalls();
    }
    void Close() {
        screens->HandleMessage(M::UMM_Hide_Store, M::UMM_NULL);
        Frames(1);
    }
    // Valid only while the Store is open; a reference kept past Close() must not be used.
    static UI_Store& Store() { return *UI_Store::GetInstance(); }
    // The list holds a more general item type, so the cast yields null for another kind of item;
    // at() throws when `k` is out of range.
    static UI_Store_TrainingItem* Card(int k) {
        return dynamic_cast<UI_Store_TrainingItem*>(Store().uiStoreTrainingList->items.at(static_cast<size_t>(k)));
    }
    void TapCard(int k) { Tap(Card(k)->bt_Choose); }
    static int Owned(int k) {
        // The read comes first, so that the count is taken from the array just after it has been
        // refreshed.
        GameData::ReadMyBuyedCapicityCard();
        return GameData::My_Buyed_Capicity_Card[static_cast<size_t>(k)];
    }
    // Which of the three tabs' contents show: cards, coin packs, point packs.
    static std::vector<bool> Shown() {
        // The order of cards, coins and points is also that of `looks` in the tab test, which lets
        // one expected vector serve both.
        return {Active(&Store().uiStoreTrainingList->Owner()), Active(&Store().uiStoreGold->Owner()),
                Active(&Store().uiStorePoints->Owner())};
    }
};

TEST_F(StoreTest, TheCardsShowTheirAttributeGainAndPrice) {
    Open(StoreShowWhich::Training);
    ASSERT_EQ(Store().uiStoreTrainingList->items.size(), 18u);
    // The cases follow a grid of three gains per attribute. Card 4 is in group 4 / 3 = 1,
    // shooting, with gain 4 % 3 = 1, that is +3; card 17 is the last of group 5, GK with +5. The
    // +1 and +3 cards cost coins, the +5 cards points.
    const struct {
        int k;
        std::string name, gain, cost;
    } cases[] = {{0, "Pace", "+1", "50"}, {4, "Shooting", "+3", "125"}, {8, "Passing", "+5", "2"}, {17, "GK", "+5", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(Text(Card(c.k)->guiTextCapacityName), c.name);
        EXPECT_EQ(Text(Card(c.k)->guiTextCapacityADD), c.gain);
        EXPECT_EQ(Text(Card(c.k)->guiTextCost), c.cost);
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(StoreTest, ACardIsPaidOnceFromItsCurrencyAndCounted) {
    struct Case {
        const char* name;
        int card;
        std::pair<int, int> before, after;
        int analyticsEvent, analyticsValue;
    };
    // The first and third cases spend a balance down to exactly 0, so a price equal to the balance
    // must be accepted. The analytics event goes by attribute, 21 for pace and 22 for shooting,
    // and its value by gain: 2 for +1, 3 for +3 and 1 for +5.
    const Case cases[] = {
        {"the last 50 coins buy a +1 pace card", 0, {50, 0}, {0, 0}, 21, 2},
        {"125 coins buy a +3 shooting card", 4, {200, 3}, {75, 3}, 22, 3},
        {"2 points buy a +5 pace card", 2, {10, 2}, {10, 0}, 21, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(c.before.first, c.before.second);
        Open(StoreShowWhich::Training);
        // Compared with the count before the tap, as a card may start with a default number owned.
        const int owned = Owned(c.card);
        TapCard(c.card);
        EXPECT_EQ(Balances(), c.after);
        EXPECT_EQ(Owned(c.card), owned + 1);
        EXPECT_EQ(Text(UI_GameMoneyShow::GetInstance()->textMoney), std::to_string(c.after.first));
        EXPECT_EQ(Text(UI_GameMoneyShow::GetInstance()->textPoint), std::to_string(c.after.second));
        // The whole list is compared, so the purchase makes one analytics call and asks nothing
        // else of the host.
        EXPECT_EQ(host.Calls(), (std::vector<HostCall>{{"SendAnalyticsEvent", {c.analyticsEvent, c.analyticsValue}}}));
        EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Training);
        Close();
    }
}

TEST_F(StoreTest, AShortBalanceSwitchesToTheTabSellingThatCurrencyAndBuysNothing) {
    // Each balance is one short of the price while the other currency is plentiful, which shows
    // that neither stands in for the other.
    const struct {
        const char* name;
        int card;
        std::pair<int, int> balances;
        StoreShowWhich tab;
        std::vector<bool> shown;
    } cases[] = {
        {"49 coins on a +1 card", 0, {49, 100}, StoreShowWhich::Gold, {false, true, false}},
        {"1 point on a +5 card", 2, {5000, 1}, StoreShowWhich::Points, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(c.balances.first, c.balances.second);
        Open(StoreShowWhich::Training);
        TapCard(c.card);
        EXPECT_EQ(UI_Store::currentWindow, c.tab);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Balances(), c.balances);
        // Nothing bought means the default count of the card, which need not be 0.
        EXPECT_EQ(Owned(c.card), GameData::My_Buyed_Capicity_Card_Default_Value[static_cast<size_t>(c.card)]);
        EXPECT_EQ(host.Count("SendAnalyticsEvent"), 0);
        Close();
    }
}

TEST_F(StoreTest, EachTapBuysOneCard) {
    SetBalances(400, 5);
    Open(StoreShowWhich::Training);
    for (int i = 0; i < 3; ++i) TapCard(1);
    // Card 1 is the +3 pace card at 125 coins: 400 - 3 * 125 = 25, with the points untouched.
    EXPECT_EQ(Balances(), (std::pair{25, 5}));
    EXPECT_EQ(Owned(1), 3);
}

TEST_F(StoreTest, TheTabButtonsAndTheMoneyPlusesSwitchTabsAndLooks) {
    Open(StoreShowWhich::Training);
    const auto looks = [] {
        std::vector<bool> selected;
        for (const auto* pair : {&Store().guiTraining, &Store().guiGold, &Store().guiPoints})
            selected.push_back(Active(&pair->at(0)->Owner()) && !Active(&pair->at(1)->Owner()));
        return selected;
    };
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
    // The order matters: each case leads to a tab other than the one before it, starting from the
    // cards, so a button that does nothing is noticed.
    const struct {
        const char* name;
        // A function rather than a pointer, so the button is looked up when its case runs and not
        // when the table is built.
        std::function<MyButton*()> button;
        StoreShowWhich tab;
        std::vector<bool> shown;
    } cases[] = {
        {"points tab", [] { return Store().bt_Points; }, StoreShowWhich::Points, {false, false, true}},
        {"coin tab", [] { return Store().bt_Gold; }, StoreShowWhich::Gold, {false, true, false}},
        {"card tab", [] { return Store().bt_Training; }, StoreShowWhich::Training, {true, false, false}},
        {"points +", [] { return UI_GameMoneyShow::GetInstance()->bt_PointAdd; }, StoreShowWhich::Points, {false, false, true}},
        {"coins +", [] { return UI_GameMoneyShow::GetInstance()->bt_MoneyAdd; }, StoreShowWhich::Gold, {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(c.button());
        EXPECT_EQ(UI_Store::currentWindow, c.tab);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(looks(), c.shown);
    }
    // Tabs change within the Store; no request may reach the screen manager.
    EXPECT_TRUE(screens->requests.empty());
}

TEST_F(StoreTest, BackAndTheBackKeyReturnToTheOpener) {
    // Each `back` must be a show message whose hide message has the next number, since the loop
    // hides the opener with `back` + 1.
    const struct {
        WhichUIShowStore opener;
        M back;
    } cases[] = {
        {WhichUIShowStore::UI_Transfers, M::UMM_Show_Transfers},
        {WhichUIShowStore::UI_TeamManagement, M::UMM_Show_UITeamManagement},
        {WhichUIShowStore::UI_MainMenu, M::UMM_Show_UIMainMenu},
        {WhichUIShowStore::UI_Tranning, M::UMM_Show_Training},
        {WhichUIShowStore::UI_Career, M::UMM_Show_UICareer},
    };
    for (const auto& c : cases) {
        // Every opener is tried with the button and with the key, each on a newly opened Store,
        // since leaving hides it.
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.opener)) + (key ? " back key" : " Back"));
            Open(StoreShowWhich::Training, c.opener);
            if (key)
                PressBack();
            else
                Tap(Store().bt_Back);
            // Hiding the Store and showing the opener must go out as one request, not two.
            EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Store, c.back}}));
            Frames(96);
            // The opener is shown now; hide it so that it takes no back key of the next case.
            screens->HandleMessage(static_cast<M>(static_cast<int>(c.back) + 1), M::UMM_NULL);
            Frames(1);
        }
    }
}

TEST_F(StoreTest, APackStartsItsPurchaseAndOnlyTheHostsReportCreditsIt) {
    SetBalances(400, 5);
    // `pack` is the index within its tab, while `billing` is the number the host is given: here
    // point pack 4 goes out as 10. The balances are set once and carry over, so the second case
    // starts from the 6400 coins the first one left and adds 340 points to 5.
    const struct {
        StoreShowWhich tab;
        int pack, billing;
        std::string product, amount;
        std::pair<int, int> credited;
    } cases[] = {
        {StoreShowWhich::Gold, 2, 2, "football_gold_3", "6000", {6400, 5}},
        {StoreShowWhich::Points, 4, 10, "football_points_5", "340 Points", {6400, 345}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        Open(c.tab);
        // Both branches are cast to the common base, because the conditional operator needs one
        // type for the two tabs.
        UI_Store_Packs& tab = c.tab == StoreShowWhich::Gold ? static_cast<UI_Store_Packs&>(*Store().uiStoreGold)
                                                            : static_cast<UI_Store_Packs&>(*Store().uiStorePoints);
        EXPECT_EQ(Text(tab.AddCoin.at(static_cast<size_t>(c.pack))), c.amount);
        const std::pair<int, int> before = Balances();
        Tap(tab.bt_Button.at(static_cast<size_t>(c.pack)));
        // The tap only asks the host; the coins or points wait for its report.
        EXPECT_EQ(host.Calls(), (std::vector<HostCall>{{"Purchase", {c.billing}}}));
        EXPECT_EQ(Balances(), before) << "nothing is credited before the host reports";
        host.FirePurchaseSucceeded(c.product);
        // The same report a second time must add nothing: 400 + 6000 stays 6400.
        host.FirePurchaseSucceeded(c.product);
        Frames(1);
        EXPECT_EQ(Balances(), c.credited) << "credited once";
        Close();
    }
}

TEST_F(StoreTest, TheVideoButtonFollowsTheHostWithinASecond) {
    // Set before opening, so the tab finds videos offered but none ready when it first shows: the
    // button is disabled and the second background is used.
    host.Answers().rewardedVideosOffered = true;
    host.Answers().rewardedVideoReady = false;
    Open(StoreShowWhich::Gold);
    UI_Store_Gold& tab = *Store().uiStoreGold;
    EXPECT_EQ(tab.btMovie->buttonState, ButtonState::Disable);
    EXPECT_EQ(tab.MovieBack->Texture(), tab.MovieBackTextures.at(1));
    host.Answers().rewardedVideoReady = true;
    // At the shell fixture's default of 1/64 s a frame, 70 frames are about 1.09 s, just over the
    // second within which the tab has to notice the change.
    Frames(70);
    EXPECT_EQ(tab.btMovie->buttonState, ButtonState::Normal);
    EXPECT_EQ(tab.MovieBack->Texture(), tab.MovieBackTextures.at(0));
    host.ClearCalls();
    Tap(tab.btMovie);
    EXPECT_EQ(host.Count("ShowRewardedVideo"), 1);

    host.Answers().rewardedVideosOffered = false;
    Frames(70);
    EXPECT_FALSE(Active(tab.objectMovies)) << "a build without videos hides the area";
    // Offering videos again does not undo the hiding, even after more than a second.
    host.Answers().rewardedVideosOffered = true;
    Frames(70);
    EXPECT_FALSE(Active(tab.objectMovies)) << "and it stays hidden while the tab is open";
}

TEST_F(StoreTest, WhileTheScreenIsOffNeitherPackTabNorCardReacts) {
    SetBalances(400, 5);
    Open(StoreShowWhich::Gold);
    // Both taps below land on buttons that would otherwise act: one would ask for a purchase, the
    // other change the tab.
    Store().DisableButtons();
    Tap(Store().uiStoreGold->bt_Button.at(0));
    Tap(Store().bt_Points);
    EXPECT_EQ(host.Count("Purchase"), 0);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Gold);
}

TEST_F(StoreTest, TheFirstVisitWithTutorialsShowsTheCoinTabAndTwoHints) {
    // Must be saved before opening, since the tutorial replaces the tab asked for as the Store
    // shows.
    GameData::SaveSettingTutorials(true);
    Open(StoreShowWhich::Training);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Gold);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    Frames(2);
    EXPECT_FALSE(Store().bt_Enable) << "the tutorial keeps the buttons off";
    for (int hint = 0; hint < 2; ++hint) {
        // One touch anywhere on the screen moves past one hint, so two rounds end the tutorial and
        // turn the buttons on again.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Began, {400, 240}));
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, engine::TouchPhase::Ended, {400, 240}));
        Frames(4);
    }
    EXPECT_TRUE(Store().bt_Enable);
    EXPECT_TRUE(GameData::ReadTutorialStoreHasShown());
    EXPECT_EQ(screens->requests.back(), (Request{M::UMM_Hide_Tutorial, M::UMM_NULL}));

    // Leaves and comes back to show that the saved flag, not the tutorial setting, which is still
    // on, decides whether the tutorial runs.
    Tap(Store().bt_Back);
    Frames(96);
    Open(StoreShowWhich::Training);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Training) << "later visits show the tab asked for";
}

TEST_F(StoreTest, OnATvBoxEachCardHasANodeThatBuysIt) {
    // Set before opening, so that the Store is shown with the TV flag on.
    AndroidZandorInteract::IsTVModeGame = true;
    SetBalances(400, 5);
    Open(StoreShowWhich::Training);
    const InputJoystickButtonContainerList& cards = *Store().uiStoreIJC->storeTrainingList;
    // The 18 cards lie in two lists of nine. ASSERT guards the indexing that follows.
    ASSERT_EQ(cards.buttonLists.size(), 2u);
    ASSERT_EQ(cards.buttonLists[0]->buttonNodes.size(), 9u);
    ASSERT_EQ(cards.buttonLists[1]->buttonNodes.size(), 9u);
    // Card 5 is node 2 of list 1, which fits numbering down the columns: 5 % 2 = 1 for the list
    // and 5 / 2 = 2 for the node. Counting along the rows would put it in list 0.
    InputJoystickButtonNode* card5 = cards.buttonLists[1]->buttonNodes[2];
    EXPECT_EQ(card5->button, Card(5)->bt_Choose);
    // Presses the node itself, with no touch on the screen; the frames after it let the press
    // reach the button.
    card5->SetCurrentButtonState(InputJoystickButtonState::PressState);
    Frames(3);
    EXPECT_EQ(Owned(5), 1);
    // Card 5 is the +5 shooting card, paid with 2 points: 5 - 2 = 3, with the coins unchanged.
    EXPECT_EQ(Balances(), (std::pair{400, 3}));
    // Switches the tab by a direct call, which has to move the joystick focus along with the
    // contents.
    Store().ShowWindow(StoreShowWhich::Gold);
    EXPECT_FALSE(cards.Enable) << "only the tab shown takes the focus";
    EXPECT_TRUE(Store().uiStoreIJC->storeGoldList->Enable);
}

}  // namespace
