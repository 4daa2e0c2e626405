// The login award on the shipped players: the streak by the server's day, the tiles, the
// rewards of the seven days, and the players it gives: never one the user has, on the acquired
// list or in his club, and his price in coins when the range has none left.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/UI_LoginAward.h"
#include "tests/game/ui/ClubGainsFixture.h"

namespace {

constexpr int64_t kDay = 86400;

class LoginAwardTest : public ClubGainsTest {
protected:
    // The award as the main menu opens it, on server day `today`.
    UI_LoginAward& Open(int64_t today) {
        host.Answers().serverTimeSeconds = today * kDay + 3600;
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_LoginAward);
        Frames(2);
        return *UI_LoginAward::GetInstance();
    }
    void Close() {
        screens->HandleMessage(M::UMM_Hide_LoginAward, M::UMM_NULL);
        Frames(1);
    }
    // Collects day `streakDay` of a streak whose previous day was claimed yesterday.
    void CollectStreakDay(int streakDay) {
        GameData::SaveAwardLastLoginTime(99);
        GameData::SaveAwardHasContinuedLogin(streakDay - 1);
        UI_LoginAward& award = Open(100);
        ASSERT_EQ(award.ContinueLogin, streakDay);
        Tap(award.bt_AwardCoins);
        Close();
    }
};

struct StreakCase {
    int stored;
    int64_t last, today;
    int day;
};

// today - last = 1 walks the stored day on ((stored + 1) mod 7, 0 read as 7, below 0 as 1);
// any other gap starts again at 1.
TEST_F(LoginAwardTest, TheStreakFollowsTheDaysSinceTheLastClaim) {
    const StreakCase cases[] = {
        {0, 0, 0, 1},  {0, 0, 20000, 1}, {0, 9, 10, 1}, {3, 9, 10, 4}, {6, 9, 10, 7},
        {7, 9, 10, 1}, {3, 8, 10, 1},    {3, 10, 10, 1}, {-3, 9, 10, 1},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", last " + std::to_string(c.last) + ", today " +
                     std::to_string(c.today));
        GameData::SaveAwardHasContinuedLogin(c.stored);
        GameData::SaveAwardLastLoginTime(c.last);
        UI_LoginAward& award = Open(c.today);
        EXPECT_EQ(award.ContinueLogin, c.day);
        EXPECT_EQ(award.text7Days_White[static_cast<std::size_t>(c.day - 1)]->Text(), "Today");
        Close();
    }
}

// Earlier days of the streak show collected; collecting marks today's tile, pays once and keeps
// the day for tomorrow.
TEST_F(LoginAwardTest, TheTilesShowTheStreakAndTodaysRewardIsCollectedOnce) {
    GameData::SaveAwardLastLoginTime(9);
    GameData::SaveAwardHasContinuedLogin(2);
    const int coins = GameData::ReadMySumCoins();
    UI_LoginAward& award = Open(10);
    ASSERT_EQ(award.ContinueLogin, 3);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const bool collected = i < 2;
        EXPECT_EQ(award.text7Days_Black[i]->Owner().ActiveSelf(), collected);
        EXPECT_EQ(award.text7Days_White[i]->Owner().ActiveSelf(), !collected);
        EXPECT_EQ(award.guiBackTexture[i]->Texture(), (collected ? award.guiAfterGet : award.guiBeforeGet)[award.AwardType[i]]);
        EXPECT_FALSE(award.guiRight[i]->Owner().ActiveSelf());
        EXPECT_EQ(award.TextGetNumber_White[i]->Text(), "+" + std::to_string(award.AwardNumbers[i]));
        if (i != 2) EXPECT_EQ(award.text7Days_White[i]->Text(), std::to_string(i + 1) + " Day");
    }
    EXPECT_EQ(award.TextGetNumber_White[1]->Text(), "+1") << "a player day";
    EXPECT_EQ(award.buttonAchieve->Texture(), award.buyedTextures[0]);

    Tap(award.bt_AwardCoins);
    Tap(award.bt_AwardCoins);
    EXPECT_EQ(GameData::ReadMySumCoins(), coins + 400) << "day 3, once";
    EXPECT_EQ(GameData::ReadAwardLastLoginTime(), 10);
    EXPECT_EQ(GameData::ReadAwardHasContinuedLogin(), 3);
    EXPECT_TRUE(award.guiRight[2]->Owner().ActiveSelf());
    EXPECT_TRUE(award.text7Days_Black[2]->Owner().ActiveSelf());
    EXPECT_EQ(award.guiBackTexture[2]->Texture(), award.guiAfterGet[0]);
    EXPECT_EQ(award.buttonAchieve->Texture(), award.buyedTextures[1]);

    Tap(award.btExit);
    EXPECT_EQ(screens->requests.back(), (Request{M::UMM_Hide_LoginAward, M::UMM_NULL}));
    EXPECT_EQ(UI_LoginAward::GetInstance(), nullptr) << "hidden and gone";
}

// Claims on consecutive days, from the first start: 200, a player, 400, 5 points, 600, 800, a
// special player, then 200 again.
TEST_F(LoginAwardTest, ConsecutiveClaimsWalkTheSevenDaysAndRoundAgain) {
    GameData::SaveMySumCoins(0);
    GameData::SaveMySumPoints(0);
    const int expectedCoins[] = {200, 200, 600, 600, 1200, 2000, 2000, 2200};
    const int expectedPoints[] = {0, 0, 0, 5, 5, 5, 5, 5};
    const std::size_t expectedPlayers[] = {0, 1, 1, 1, 1, 1, 2, 2};
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        UI_LoginAward& award = Open(500 + day);
        EXPECT_EQ(award.ContinueLogin, day % 7 + 1);
        Tap(award.bt_AwardCoins);
        Close();
        EXPECT_EQ(GameData::ReadMySumCoins(), expectedCoins[day]);
        EXPECT_EQ(GameData::ReadMySumPoints(), expectedPoints[day]);
        EXPECT_EQ(Acquired().size(), expectedPlayers[day]);
    }
    EXPECT_EQ(Acquired(), (std::vector<int>{123, 15}));
}

struct PlayerCase {
    const char* name;
    int streakDay;
    std::function<void()> arrange;
    std::vector<int> acquired;  // the list afterwards
    int coins;                  // paid instead of a player
};

TEST_F(LoginAwardTest, APlayerDayGivesAPlayerTheUserHasNotOrHisPrice) {
    std::vector<int> special(35);
    std::iota(special.begin(), special.end(), 15);
    std::vector<int> specialAnd50 = special;
    specialAnd50.push_back(50);
    std::vector<int> specialThen50 = special;
    specialThen50.push_back(50);
    const PlayerCase cases[] = {
        {"day 2 past the acquired and the offered", 2, [] { Acquire({123, 124}); Offer({125, 200}); }, {123, 124, 126}, 0},
        {"day 2 past the club's own players", 2,
         [] {
             CountryTeamProperties club = ChooseClub();
             club.teammatesSubstitutes[0] = 123;
             club.otherTeammates = std::vector<int>{124};
             club.otherTeammatesNumber = 1;
             ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
         },
         {125}, 0},
        {"day 7 with 15 to 49 taken", 7, [&] { Acquire(special); }, specialThen50, 0},
        {"day 7 with 15 to 50 taken", 7, [&] { Acquire(specialAnd50); }, specialAnd50, 2200},
    };
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::ClearClubModeBuyAndReleasePlayers();
        GameData::SaveClubModeHasRefreshedPlayer(false);
        GameData::SaveIsFirstTimeChooseLeague(true);
        GameData::SaveMySumCoins(0);
        c.arrange();
        CollectStreakDay(c.streakDay);
        EXPECT_EQ(Acquired(), c.acquired);
        EXPECT_EQ(GameData::ReadMySumCoins(), c.coins);
    }
}

// Before any club only the list holds the player; with a club he joins its further players once
// and adds his grade points.
TEST_F(LoginAwardTest, TheGivenPlayerJoinsTheClubOnceAClubIsChosen) {
    CollectStreakDay(2);
    EXPECT_EQ(Acquired(), std::vector<int>{123});
    const CountryTeamProperties club = ChooseClub();
    EXPECT_TRUE(ClubOthers().empty() || ClubOthers() == club.otherTeammates.value_or(std::vector<int>{}));

    const std::vector<int> before = ClubOthers();
    GameData::SaveClubBuyedPlayerGrades(0);
    CollectStreakDay(2);
    std::vector<int> expected = before;
    expected.push_back(124);
    EXPECT_EQ(ClubOthers(), expected);
    EXPECT_EQ(Acquired(), (std::vector<int>{123, 124}));
    const int grade = ReadTeamAndPlayerData::GetPlayerInitialData(124)->grade;
    const int points[] = {1, 4, 10, 25, 50};
    EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), points[grade]);

    UI_LoginAward::AddPlayer(124);
    EXPECT_EQ(ClubOthers(), expected) << "no id twice";
    EXPECT_EQ(Acquired(), (std::vector<int>{123, 124}));
}

// A squad with no room for another player is paid the player's price instead.
TEST_F(LoginAwardTest, AFullSquadIsPaidThePlayersPriceInstead) {
    CountryTeamProperties club = ChooseClub();
    club.teammatesNumberHighest = club.otherTeammatesNumber;
    ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
    const std::vector<int> before = ClubOthers();
    GameData::SaveMySumCoins(0);
    CollectStreakDay(2);
    EXPECT_TRUE(Acquired().empty());
    EXPECT_EQ(ClubOthers(), before);
    EXPECT_EQ(GameData::ReadMySumCoins(), ReadTeamAndPlayerData::GetPlayerInitialData(123)->buyMoney);
}

}  // namespace
