// The limited-time offer on the shipped players: the countdown on the local clock, the pack by
// formation with the players the user has replaced, the purchase, and the Store for too few
// points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/ReadAndSaveSystemTime.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_LimitedTimeBuy.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "tests/game/ui/ClubGainsFixture.h"

namespace {

// Drives the limited-time offer through its screen, from the countdown to the purchase, with a
// clock the tests move by hand. A test stores the time of the first show and sets the player data,
// then opens the offer by a screen message and reads its label, button and texture or taps to buy.
// What a tap did is read back from the stored balances, the acquired players, the club record and
// the screen requests. The pack itself is also checked without a screen, through PackFor.
const engine::DateTime kFirstShow{2026, 3, 2, 10, 0, 0};

// Open and Close belong together: a reference from Open is good only until the offer is hidden,
// after which GetInstance gives null.
class LimitedOfferTest : public ClubGainsTest {
protected:
    UI_LimitedTimeBuy& Open() {
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_LimitedTimeBuy);
        Frames(1);
        // Drops the request made by opening, so that a test compares only those its own tap
        // causes.
        screens->requests.clear();
        return *UI_LimitedTimeBuy::GetInstance();
    }
    void Close() {
        screens->HandleMessage(M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL);
        Frames(1);
    }
    static std::string Left(const UI_LimitedTimeBuy& offer) { return offer.LimitedTimeLeft->Text(); }
    static bool BuyOnOffer(const UI_LimitedTimeBuy& offer) { return offer.btBuy->Owner().ActiveSelf(); }
};

struct CountdownCase {
    const char* name;
    // May be negative, for a clock set back to before the first show.
    int64_t secondsAfterFirstShow;
    std::string text;
    bool buy;
};

TEST_F(LimitedOfferTest, TheCountdownFollowsTheLocalClockAndEndsTheOfferAtFourDays) {
    // Four days are 96 hours, and the label counts hours without splitting off days, so one second
    // in it reads 95:59:59.
    constexpr int64_t kFourDays = 4 * 86400;
    // The end is inclusive: at exactly four days the label is at zero but the pack can still be
    // bought, and one second later it cannot. A clock an hour before the first show also ends the
    // offer and does not show more than 96 hours.
    const CountdownCase cases[] = {
        {"a second after the first show", 1, "95:59:59", true},
        {"7 h 3 min 9 s left", kFourDays - (7 * 3600 + 3 * 60 + 9), "07:03:09", true},
        {"at four days", kFourDays, "00:00:00", true},
        {"a second later", kFourDays + 1, "00:00:00", false},
        {"a clock set back before the first show", -3600, "00:00:00", false},
    };
    ReadAndSaveSystemTime::SetSavedSystemTime(kFirstShow);
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // MoveClock adds to the current time, so each case starts again from the first show.
        SetLocalTime(kFirstShow);
        MoveClock(c.secondsAfterFirstShow);
        UI_LimitedTimeBuy& offer = Open();
        EXPECT_EQ(Left(offer), c.text);
        EXPECT_EQ(BuyOnOffer(offer), c.buy);
        // The first texture goes with an offer that can be bought, the second with one that is
        // over.
        EXPECT_EQ(offer.guiBuy->Texture(), offer.guiBuyedTexture[c.buy ? 0 : 1]);
        Close();
    }
}

TEST_F(LimitedOfferTest, TheCountdownRefreshesEveryThreeTenthsOfASecondOfRealTime) {
    ReadAndSaveSystemTime::SetSavedSystemTime(kFirstShow);
    SetLocalTime(kFirstShow);
    MoveClock(1);
    UI_LimitedTimeBuy& offer = Open();
    // Moves only the local clock; no frame passes, so the label cannot change yet. The refresh is
    // timed by the frames drawn, the text by the local clock.
    MoveClock(60);
    Frames(15);
    EXPECT_EQ(Left(offer), "95:59:59") << "under 0.3 s";
    // These frames take the total past 0.3 s. The label then jumps the whole minute at once, from
    // 95:59:59 to 95:58:59.
    Frames(5);
    EXPECT_EQ(Left(offer), "95:58:59");
    // Together with the 61 seconds before, this is past the four days. The next refresh has to
    // take the button away without the offer being opened again.
    MoveClock(4 * 86400);
    Frames(20);
    EXPECT_EQ(Left(offer), "00:00:00");
    EXPECT_FALSE(BuyOnOffer(offer)) << "the window passed while the offer was open";
}

struct PackCase {
    const char* name;
    int formation;
    // Runs after the acquired players are cleared, so each case states all that the user has.
    std::function<void()> arrange;
    std::vector<int> pack;
    int coins;
};

// Formation 3's eleven; out-of-range formations clamped; a player the user has (acquired or in
// his club) replaced by the first one he has not from the slot's range outside the pack, or paid
// for in coins when the range has none.
TEST_F(LimitedOfferTest, ThePackIsTheFormationsElevenWithThePlayersTheUserHasReplaced) {
    // Ids 14 to 49 are the whole range the keeper's slot can be filled from. The last case's
    // lambda holds this vector by reference, so it has to outlive the cases.
    std::vector<int> keepers;
    for (int id = 14; id <= 49; ++id) keepers.push_back(id);
    // The pack is listed by slot, and a replacement takes the slot of the player he replaces. With
    // 50 and 52 acquired, the search for slot two passes 51, 53 and 54 as pack members and 52 as
    // acquired, and stops at 55. With every keeper acquired the slot is left out: ten players
    // remain and 6250 coins stand in for the eleventh.
    const PackCase cases[] = {
        {"formation 3", 3, [] {}, {23, 50, 51, 88, 120, 53, 54, 96, 114, 64, 65}, 0},
        {"formation 14 clamped to 11", 14, [] {}, {23, 50, 51, 88, 120, 87, 96, 61, 62, 81, 66}, 0},
        {"formation -1 clamped to 0", -1, [] {}, {23, 50, 51, 88, 120, 53, 54, 61, 62, 96, 66}, 0},
        {"23 acquired", 3, [] { Acquire({23}); }, {14, 50, 51, 88, 120, 53, 54, 96, 114, 64, 65}, 0},
        {"50 and 52 acquired", 3, [] { Acquire({50, 52}); }, {23, 55, 51, 88, 120, 53, 54, 96, 114, 64, 65}, 0},
        {"23 and every keeper acquired", 3, [&] { Acquire(keepers); }, {50, 51, 88, 120, 53, 54, 96, 114, 64, 65}, 6250},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::ClearClubModeBuyAndReleasePlayers();
        c.arrange();
        const UI_LimitedTimeBuy::Pack pack = UI_LimitedTimeBuy::PackFor(c.formation);
        EXPECT_EQ(pack.players, c.pack);
        EXPECT_EQ(pack.coins, c.coins);
    }
}

// 60 points: 5 left, 1000 coins more, the eleven in the club and on the list once each, the offer
// over and the prompt up.
TEST_F(LimitedOfferTest, BuyingGivesTheElevenAndTheCoinsAndEndsTheOffer) {
    CountryTeamProperties club = ChooseClub();
    // The squad's formation decides the pack, so this gives formation 3's eleven.
    club.teamSquad = 3;
    club.otherTeammates = std::vector<int>{96};
    // The count is stored beside the list and has to be changed with it.
    club.otherTeammatesNumber = 1;
    ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
    GameData::SaveMySumPoints(60);
    GameData::SaveMySumCoins(100);
    GameData::SaveClubBuyedPlayerGrades(0);
    ReadAndSaveSystemTime::SetSavedSystemTime(kFirstShow);
    // Stored before the menu opens, because the menu's button for the offer is tapped below.
    GameData::SaveLimitedTimeHasShown(true);
    OpenMenu();
    UI_MainMenu& menu = *UI_MainMenu::GetInstance();
    ASSERT_TRUE(menu.LimitedBuyObjects->ActiveSelf());
    Tap(menu.bt_LimitedBuy);
    UI_LimitedTimeBuy& offer = *UI_LimitedTimeBuy::GetInstance();
    // Clears the request that opened the offer, leaving only those of the purchase to compare.
    screens->requests.clear();
    Tap(offer.btBuy);

    // The pack costs 55 points, 60 - 55 = 5, and the 1000 coins come on top of the 100.
    EXPECT_EQ(GameData::ReadMySumPoints(), 5);
    EXPECT_EQ(GameData::ReadMySumCoins(), 1100);
    EXPECT_TRUE(GameData::ReadLimitedTimeHasCancel());
    EXPECT_EQ(host.Count("SendAnalyticsEvent"), 1);
    EXPECT_FALSE(menu.LimitedBuyObjects->ActiveSelf());
    // From here on the offer reference must not be used; the menu's is still good.
    EXPECT_EQ(UI_LimitedTimeBuy::GetInstance(), nullptr) << "hidden and gone";
    EXPECT_EQ(UI_GameWindow::gameWindowType, GameWindowType::LimitedBuySuccess);
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL},
                                                       {M::UMM_NULL, M::UMM_Show_GameWindow}}));
    // 96 is in the club already: the first free of 50..121 outside the pack takes his slot.
    const std::vector<int> pack = {23, 50, 51, 88, 120, 53, 54, 52, 114, 64, 65};
    EXPECT_EQ(Acquired(), pack);
    std::vector<int> others = {96};
    others.insert(others.end(), pack.begin(), pack.end());
    // The club's own player keeps his place at the front and the eleven follow in pack order.
    EXPECT_EQ(ClubOthers(), others);
    EXPECT_GT(GameData::ReadClubBuyedPlayerGrades(), 0);
}

TEST_F(LimitedOfferTest, TooFewPointsOpenTheStoresPointsTabAndStoreNothing) {
    ChooseClub();
    // One point short of the price of 55.
    GameData::SaveMySumPoints(54);
    ReadAndSaveSystemTime::SetSavedSystemTime(kFirstShow);
    // Both statics start on other values than the ones expected, so the checks below pass only if
    // the tap sets them.
    UI_Store::whichCall = WhichUIShowStore::UI_Transfers;
    UI_Store::currentWindow = StoreShowWhich::Training;
    UI_LimitedTimeBuy& offer = Open();
    Tap(offer.btBuy);
    // The order counts: the offer and the menu are hidden before the Store is shown.
    EXPECT_EQ(screens->requests, (std::vector<Request>{{M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL},
                                                       {M::UMM_Hide_UIMainMenu, M::UMM_NULL},
                                                       {M::UMM_NULL, M::UMM_Show_Store}}));
    EXPECT_EQ(UI_Store::whichCall, WhichUIShowStore::UI_MainMenu);
    EXPECT_EQ(UI_Store::currentWindow, StoreShowWhich::Points);
    EXPECT_EQ(GameData::ReadMySumPoints(), 54);
    EXPECT_TRUE(Acquired().empty());
    EXPECT_FALSE(GameData::ReadLimitedTimeHasCancel());
}

// A club record that cannot be read, or a squad without room for the eleven, buys nothing and pays
// nothing: the offer stays on.
TEST_F(LimitedOfferTest, AnUnreadableOrFullSquadBuysNothing) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"unreadable", [] { GameData::SaveMyClubTeamCurrentData("{\"teammatesStarting\":null}"); }},
        {"full",
         [] {
             CountryTeamProperties club = ReadTeamAndPlayerData::GetTeamClubInitialData(kClub).value();
             // Leaves room for ten more players, one fewer than the pack brings.
             club.teammatesNumberHighest = club.otherTeammatesNumber + 10;
             ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // Gives each case a whole club again before it is damaged, so the first case's record does
        // not reach the second.
        ChooseClub();
        damage();
        // Taken after the damage: the refused purchase must leave even an unreadable record
        // exactly as it found it.
        const std::string record = GameData::ReadMyClubTeamCurrentData();
        // Enough for the price, so the refusal can only come from the squad and not from the
        // points.
        GameData::SaveMySumPoints(60);
        ReadAndSaveSystemTime::SetSavedSystemTime(kFirstShow);
        UI_LimitedTimeBuy& offer = Open();
        engine::LogCapture log;
        Tap(offer.btBuy);
        EXPECT_EQ(GameData::ReadMySumPoints(), 60);
        EXPECT_TRUE(Acquired().empty());
        EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), record);
        EXPECT_FALSE(GameData::ReadLimitedTimeHasCancel());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the offer is not bought"));
        Close();
    }
}

}  // namespace
