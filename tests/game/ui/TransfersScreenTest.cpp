// The transfer market shown through the shell: the stored or first-drawn offer, choosing a row,
// Buy Now by the row's buy type, the purchase's records, Refresh free or paid, the Store for a
// shortfall, and Back by opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/render/TextLabel.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/club/UI_Transfers_PlayersItem.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "tests/game/ui/ClubScreenFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using M = UI_Manage_Message;

// Tests drive the real screen against stored game data: a test writes the offer, players and
// balances through GameData, opens the screen, taps its buttons, then compares the rows on show
// with the stored offer and the requests that reached the screen manager. StoreOffer and
// StoredOffer are the two ends of that offer, ShownIds reads it off the screen, and Others and
// Acquired tell what a purchase changed. Data goes in before Open, since the rows are built from
// it as the screen opens. It outlives the screen, so Close followed by Open stands for a later
// visit.
class TransfersTest : public ClubScreenTest {
protected:
    void SetUp() override {
        ClubScreenTest::SetUp();
        // The offer is drawn from players 0 to 11. The club's own players have far higher ids,
        // such as 118, so an id alone tells which side a player is on.
        StoreClub(0, 12);
        // The opener is a static and outlives a test, so it is set afresh here; Back picks its
        // target by it.
        UI_Transfers::whitchCallMe = WhichCallTransfer::TeamManager;
    }

    // Stores the offer as if drawn before.
    static void StoreOffer(const std::vector<int>& ids) {
        // Without this flag the visit would count as the first one, and a newly drawn offer would
        // replace the ids stored here.
        GameData::SaveClubModeHasRefreshedPlayer(true);
        // Assigning by index does not grow the container, so the list has to fit in it. Entries
        // past the list keep their old values, which is why the count is saved too.
        for (size_t i = 0; i < ids.size(); ++i) GameData::Club_Mode_Current_Can_Buy_Players[i] = ids[i];
        GameData::SaveClubModeCurrentCanBuyNumber(static_cast<int>(ids.size()));
        GameData::SaveClubModeCurrentCanBuyPlayers();
    }
    static std::vector<int> StoredOffer() {
        GameData::ReadClubModeCurrentCanBuyPlayers();
        const int count = GameData::ReadClubModeCurrentCanBuyNumber();
        // The container can hold more entries than the offer has; the stored count sets where the
        // offer ends.
        return {GameData::Club_Mode_Current_Can_Buy_Players.begin(), GameData::Club_Mode_Current_Can_Buy_Players.begin() + count};
    }
    void Open() {
        Show(M::UMM_Show_Transfers);
        ASSERT_NE(UI_Transfers::GetInstance(), nullptr);
        // Host calls made while opening are dropped, so a later Count covers just what the test
        // itself sets off.
        host.ClearCalls();
    }
    void Close() {
        // The null second message shows nothing in the screen's place. The frame after it lets the
        // hide run its course before a test opens the screen again.
        screens->HandleMessage(M::UMM_Hide_Transfers, M::UMM_NULL);
        Frames(1);
    }
    static UI_Transfers& Screen() { return *UI_Transfers::GetInstance(); }
    static UI_Transfers_PlayersList& Offer() { return *Screen().uiTransfersPlayersList; }
    static std::vector<int> ShownIds() {
        std::vector<int> ids;
        // The rows are read up to currentShowNumber, in display order, so comparing with
        // StoredOffer checks the order as well as the ids.
        for (int i = 0; i < Offer().currentShowNumber; ++i) ids.push_back(Offer().Row(i)->ID);
        return ids;
    }
    // Returned by value, so a test can change a plain field such as teammatesNumberHighest without
    // touching the current club data.
    static CountryTeamProperties Club() { return *ReadTeamAndPlayerData::GetTeamClubCurrentData(); }
    static std::vector<int> Others() {
        // One copy supplies both iterators; begin and end taken from two separate calls might not
        // belong to the same list.
        const CountryTeamProperties club = Club();
        return {club.otherTeammates->begin(), club.otherTeammates->begin() + club.otherTeammatesNumber};
    }
    static std::vector<int> Acquired() {
        // Reads the stored list back into the static first, so the result is what was saved and
        // not merely what memory held.
        GameData::ReadClubModeBuyPlayers();
        return GameData::Club_Mode_Buy_Players;
    }
};

TEST_F(TransfersTest, TheFirstVisitDrawsAnOfferAndStoresItAtOnce) {
    Open();
    EXPECT_TRUE(GameData::ReadClubModeHasRefreshedPlayer());
    EXPECT_EQ(Offer().currentShowNumber, 8);
    EXPECT_EQ(StoredOffer(), ShownIds());
    for (const int id : ShownIds()) EXPECT_LT(id, 12) << "only the pool, never the club's own players";
    // Copied before Close, because ShownIds reads the rows of the open screen.
    const std::vector<int> first = ShownIds();
    Close();
    Open();
    EXPECT_EQ(ShownIds(), first) << "a later visit shows the stored offer";
}

TEST_F(TransfersTest, ATappedRowIsChosenAndShowsItsPlayer) {
    StoreOffer({3, 4, 5});
    Open();
    EXPECT_EQ(Offer().touchedIndex, 0) << "the first row is chosen at first";
    // Row 2 holds the third id of the offer, player 5, whose name the info panel must then show.
    Tap(Offer().Row(2)->bt_Choose);
    EXPECT_EQ(Offer().touchedIndex, 2);
    // The chosen row shows its name in the black label and the others in the white one, so exactly
    // one of the two is active per row. Going through all three rows also proves that row 0 gave
    // up the choice.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const UI_Transfers_PlayersItem& row = *Offer().Row(i);
        EXPECT_EQ(Active(row.objectButtonChoosed), i == 2);
        EXPECT_EQ(Active(&row.textPlayerName.black->Owner()), i == 2);
        EXPECT_EQ(Active(&row.textPlayerName.white->Owner()), i != 2);
    }
    EXPECT_EQ(Text(Offer().uiTrainingPlayerInfo->playerName), "Player 5");
}

TEST_F(TransfersTest, ARowShowsThePricesOfItsBuyType) {
    // The players' prices are stored before Open, since the rows take them from the player
    // records.
    StorePlayer({.id = 3, .buyType = 0, .money = 700});
    StorePlayer({.id = 4, .buyType = 1, .points = 30});
    StorePlayer({.id = 5, .buyType = 2, .money = 900, .points = 40});
    StoreOffer({3, 4, 5});
    Open();
    // The flags stand in the order left coins, right points, middle coins, middle points. A single
    // price sits in the middle; a player with both prices uses the two sides.
    const auto shown = [](const UI_Transfers_PlayersItem& row) {
        return std::vector<bool>{Active(row.objectLeftMoney.object), Active(row.objectRightPoint.object),
                                 Active(row.objectMiddleMoney.object), Active(row.objectMiddlePoint.object)};
    };
    EXPECT_EQ(shown(*Offer().Row(0)), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(shown(*Offer().Row(1)), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(shown(*Offer().Row(2)), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Text(Offer().Row(2)->objectLeftMoney.white), "900");
    EXPECT_EQ(Text(Offer().Row(2)->objectRightPoint.white), "40");
}

TEST_F(TransfersTest, BuyNowPaysByTheBuyTypeOrOpensTheStoresPointTab) {
    struct Case {
        const char* name;
        int buyType;
        std::pair<int, int> before, after;
        bool bought;
    };
    // The price is 100 coins or 10 points. Type 2 tries coins first: with 99 coins it takes 10
    // points (50 to 40), while exactly 100 coins are enough and leave 0. Type 0 with 99 coins is
    // refused although 50 points would cover the point price, so points do not stand in for coins
    // there.
    const Case cases[] = {
        {"type 0 pays coins", 0, {500, 50}, {400, 50}, true},
        {"type 1 pays points", 1, {500, 50}, {500, 40}, true},
        {"type 2 with too few coins pays points", 2, {99, 50}, {99, 40}, true},
        {"type 2 with enough coins pays coins", 2, {100, 50}, {0, 50}, true},
        {"type 0 without the coins", 0, {99, 50}, {99, 50}, false},
        {"type 2 without either", 2, {99, 9}, {99, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorePlayer({.id = 6, .grade = 2, .buyType = c.buyType, .money = 100, .points = 10});
        // Player 6 comes first and is therefore the chosen row when the screen opens; Buy Now
        // needs no tap on a row.
        StoreOffer({6, 7});
        SetBalances(c.before.first, c.before.second);
        Open();
        Tap(Screen().bt_BuyNow);
        EXPECT_EQ(Balances(), c.after);
        // The club starts with one further player, so a purchase makes two.
        EXPECT_EQ(Others().size(), c.bought ? 2u : 1u);
        if (c.bought) {
            EXPECT_EQ(screens->requests, std::vector<Request>{});
        } else {
            EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Transfers, M::UMM_Show_Store}}));
            EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Points) << "the point tab even for a coin price";
            EXPECT_EQ(UI_Store::whichCall, WhichUIShowStore::UI_Transfers);
            // A refused purchase leaves the player on offer, so he can still be bought after a
            // trip to the Store.
            EXPECT_EQ(StoredOffer(), (std::vector<int>{6, 7}));
        }
        // Enough frames for the change to the Store to finish. The hide messages after it go out
        // in both branches, so the next case starts with neither screen open.
        Frames(96);
        screens->HandleMessage(M::UMM_Hide_Store, M::UMM_NULL);
        Close();
        // A fresh club for the next case.
        StoreClub(0, 12);
        // The list of bought players, its stored number and the sum of grade points are set back
        // one by one, so that a purchase in one case cannot count in the next.
        GameData::Club_Mode_Buy_Players.clear();
        GameData::SaveClubModeBuyPlayerNumber(0);
        GameData::SaveClubBuyedPlayerGrades(0);
    }
}

TEST_F(TransfersTest, APurchaseRecordsThePlayerOnceAndRemovesHisRow) {
    // Points by grade. The sums below take entry 4 for player 4 and entry 2 for player 2: 50 after
    // the first purchase, 50 + 10 = 60 after the second.
    const int gradePoints[] = {1, 4, 10, 25, 50};
    StoreOffer({2, 3, 4, 5, 6});
    SetBalances(10000, 0);
    Open();
    Tap(Offer().Row(2)->bt_Choose);
    Tap(Screen().bt_BuyNow);
    EXPECT_EQ(Acquired(), std::vector<int>{4});
    EXPECT_EQ(Others(), (std::vector<int>{118, 4}));
    EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), gradePoints[4]);
    EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(StoredOffer(), ShownIds());
    // The choice falls back to the first row instead of staying at index 2, where player 5 has
    // moved up.
    EXPECT_EQ(Offer().touchedIndex, 0);
    EXPECT_TRUE(Active(Offer().Row(0)->objectButtonChoosed));
    EXPECT_EQ(Text(Offer().uiTrainingPlayerInfo->playerName), "Player 2");
    EXPECT_EQ(host.Count("NotifyPurchaseMade"), 1);
    // The stripes follow the new positions: player 6 moves from row 4, without a background, to
    // row 3, with one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Offer().Row(i)->showBackground, i % 2 == 1) << i;

    // No row is tapped here: this buys player 2, whom the fallback to row 0 has chosen.
    Tap(Screen().bt_BuyNow);
    EXPECT_EQ(Acquired(), (std::vector<int>{4, 2}));
    EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), gradePoints[4] + gradePoints[2]);
    // A number of 0 makes Refresh free. The club has no points, so a paid refresh would lead to
    // the Store and draw nothing.
    GameData::SaveTransferFreeRefreshLeftClubNumber(0);
    // One draw of 8 from 12 players could miss both bought ones by chance, hence several. Without
    // them 10 players remain, still enough for 8 rows. A free refresh sets the number to 4, so it
    // is put back to 0 after each tap.
    for (int draw = 0; draw < 5; ++draw) {
        Tap(Screen().bt_Refresh);
        GameData::SaveTransferFreeRefreshLeftClubNumber(0);
        for (const int id : ShownIds()) EXPECT_TRUE(id != 4 && id != 2) << "a bought player is never offered again";
    }
}

// Buy Now buys into the club record only when it reads whole and has room for the player: a
// record that cannot be read, or a full squad, pays nothing, changes no record and says so; the
// stored record stays as it is (an unreadable one for the club's own squad to stand in for).
TEST_F(TransfersTest, AnUnreadableClubRecordOrAFullSquadBuysNothingAndKeepsTheRecord) {
    // The club's one further player, 118, already fills a limit of 1. The change is made to a copy
    // and reaches the game only as the JSON text stored below.
    CountryTeamProperties full = Club();
    full.teammatesNumberHighest = 1;  // room for the one further player the club has
    const std::string fullSquad = engine::json::Write(full);
    // The texts range from the wrong JSON type to an object that parses but lacks most of a squad.
    // Each comes with the warning it must cause.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "the club record cannot be read; player 3 is not bought"},
        {"null", "the club record cannot be read"},
        {"42", "the club record cannot be read"},
        {"{\"teammatesStarting\":[100,101,102],\"teammatesSubstitutes\":[]}", "the club record cannot be read"},
        {"", "the club record cannot be read"},
        {fullSquad, "the squad is full (1 further players); player 3 is not bought"},
    };
    for (const auto& [text, warning] : cases) {
        SCOPED_TRACE(text);
        GameData::SaveMyClubTeamCurrentData(text);
        StoreOffer({3, 4});
        // Ample coins and points, so a refusal can only come from the club record. Nothing is
        // bought in any pass, and each one overwrites record, offer and balances, so the loop
        // needs no other reset.
        SetBalances(10000, 100);
        Open();
        // Created after Open, so the warning has to come from the tap and not from opening the
        // screen.
        LogCapture log;
        Tap(Screen().bt_BuyNow);
        EXPECT_EQ(Balances(), (std::pair{10000, 100}));
        // Compared as raw text: the record must not be repaired or written anew, even with equal
        // content.
        EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), text);
        EXPECT_EQ(Acquired(), std::vector<int>{});
        EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), 0);
        EXPECT_EQ(ShownIds(), (std::vector<int>{3, 4}));
        EXPECT_EQ(StoredOffer(), (std::vector<int>{3, 4}));
        EXPECT_EQ(host.Count("NotifyPurchaseMade"), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, warning));
        Close();
    }
}

// An offered id without a player record has no price: it leaves the offer instead of being sold
// for nothing.
TEST_F(TransfersTest, AnOfferedPlayerWithoutARecordLeavesTheOffer) {
    StoreOffer({3, 190, -5, 4});
    // Created before Open this time, because the ids without a record are dropped while the screen
    // opens.
    LogCapture log;
    Open();
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 4}));
    // The shortened offer is stored too, so the dropped ids, one too high and one negative, do not
    // come back on the next visit.
    EXPECT_EQ(StoredOffer(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the offered player 190 has no record; he leaves the offer"));
    Close();

    // A stored count that cannot be read is no offer: a new one is drawn.
    store.Store().SetInt("Club_Mode_Current_Can_Buy_Number_Name", 40);
    Open();
    EXPECT_EQ(Offer().currentShowNumber, 8);
    EXPECT_EQ(StoredOffer(), ShownIds());
}

TEST_F(TransfersTest, BuyNowWithoutARowOnlyStoresTheOffer) {
    // An empty offer with a readable count of 0 is a valid one: no new offer is drawn in its
    // place, unlike with an unreadable count.
    StoreOffer({});
    SetBalances(10000, 100);
    Open();
    // With no rows the index is -1, so Buy Now has to check it before it looks up a row.
    EXPECT_EQ(Offer().touchedIndex, -1);
    Tap(Screen().bt_BuyNow);
    EXPECT_EQ(Balances(), (std::pair{10000, 100}));
    EXPECT_EQ(GameData::ReadClubModeCurrentCanBuyNumber(), 0);
    EXPECT_EQ(Offer().listItemPara.MaxY, 0.0001f);
}

TEST_F(TransfersTest, BackAndBuyNowInOneFrameBuyNothing) {
    StoreOffer({3, 4});
    SetBalances(10000, 100);
    Open();
    // The flags are set by hand because both clicks must be waiting when the one frame runs; two
    // taps would come one after the other. Back wins, and the purchase is dropped although the
    // club could pay for it.
    Screen().bt_Back->isClick = true;
    Screen().bt_BuyNow->isClick = true;
    Frames(1);
    EXPECT_EQ(Balances(), (std::pair{10000, 100}));
    EXPECT_EQ(Others().size(), 1u);
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Transfers, M::UMM_Show_UITeamManagement}}));
}

TEST_F(TransfersTest, RefreshIsFreeAtNoughtThenCostsFivePointsOrOpensTheStore) {
    // A single row, so the 8 rows after the refresh prove that a new offer was drawn.
    StoreOffer({3});
    SetBalances(0, 6);
    GameData::SaveTransferFreeRefreshLeftClubNumber(0);
    Open();
    EXPECT_EQ(Text(Screen().textNextRefreshNumber), "0");
    EXPECT_TRUE(Active(Screen().objectCostFree));
    Tap(Screen().bt_Refresh);
    EXPECT_EQ(Text(Screen().textNextRefreshNumber), "4");
    EXPECT_EQ(GameData::ReadTransferFreeRefreshLeftClubNumber(), 4);
    EXPECT_FALSE(Active(Screen().objectCostFree));
    EXPECT_TRUE(Active(Screen().objectCostNotFree));
    EXPECT_EQ(Offer().currentShowNumber, 8);
    EXPECT_EQ(StoredOffer(), ShownIds());
    EXPECT_EQ(Balances(), (std::pair{0, 6}));
    Close();

    // With 3 left the refresh is paid: 5 of the 6 points go, 1 remains, and the number stays at 3.
    // It changes in the free case above, from 0 to 4.
    GameData::SaveTransferFreeRefreshLeftClubNumber(3);
    Open();
    EXPECT_EQ(Text(Screen().textNextRefreshNumber), "3");
    EXPECT_EQ(Text(Screen().textRefreshCost), "5");
    Tap(Screen().bt_Refresh);
    EXPECT_EQ(Balances(), (std::pair{0, 1}));
    EXPECT_EQ(GameData::ReadTransferFreeRefreshLeftClubNumber(), 3);
    EXPECT_EQ(StoredOffer(), ShownIds());

    // The 1 point left is less than the cost of 5, so this tap must keep the offer as it is and
    // ask for the Store instead.
    const std::vector<int> before = StoredOffer();
    Tap(Screen().bt_Refresh);
    EXPECT_EQ(Balances(), (std::pair{0, 1}));
    EXPECT_EQ(StoredOffer(), before);
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Transfers, M::UMM_Show_Store}}));
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Points);
}

TEST_F(TransfersTest, BackReturnsToTheOpenerAlsoAfterAStoreTrip) {
    StoreOffer({3});
    const struct {
        WhichCallTransfer opener;
        M back;
    } cases[] = {{WhichCallTransfer::TeamManager, M::UMM_Show_UITeamManagement}, {WhichCallTransfer::Career, M::UMM_Show_UICareer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opener));
        // Set once per case, before the Store trip; the opener has to survive the trip for Back to
        // find its way.
        UI_Transfers::whitchCallMe = c.opener;
        Open();
        Tap(UI_GameMoneyShow::GetInstance()->bt_PointAdd);
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Transfers, M::UMM_Show_Store}}));
        // Each wait lets the change of screens finish, so that the next screen exists before its
        // buttons are used.
        Frames(96);
        ASSERT_NE(UI_Store::GetInstance(), nullptr);
        Tap(UI_Store::GetInstance()->bt_Back);
        Frames(96);
        ASSERT_NE(UI_Transfers::GetInstance(), nullptr);
        // The trip has left its own requests in the list; cleared, it holds just what Back asks
        // for.
        screens->requests.clear();
        PressBack();
        EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_Transfers, c.back}}));
        Frames(96);
        // Relies on the enum's order: the value right after a screen's show message is taken as
        // its hide message. This closes the opener's screen before the next case.
        screens->HandleMessage(static_cast<M>(static_cast<int>(c.back) + 1), M::UMM_NULL);
        Frames(1);
    }
}

TEST_F(TransfersTest, TheFirstVisitWithTutorialsShowsThreeHintsInOrderWithTheButtonsDead) {
    GameData::SaveSettingTutorials(true);
    Open();
    Frames(1);
    // The numbers are the hints' text numbers in order, and Buy Now is the button that must stay
    // dead meanwhile. The stored flag is passed as a function, so it can be read at the moment it
    // matters.
    WalkTutorial({7, 8, 9}, Screen(), *Screen().bt_BuyNow, [] { return GameData::ReadTutorialTransferHasShown(); });
    EXPECT_EQ(StoredOffer(), ShownIds()) << "the touches bought nothing";

    Close();
    Open();
    Frames(1);
    // The setting for tutorials is still on, so it is the stored flag that keeps the hints away.
    EXPECT_TRUE(Screen().bt_Enable) << "no tutorial on the next visit";
}

}  // namespace
