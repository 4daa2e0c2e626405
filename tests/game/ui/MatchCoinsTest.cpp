// The match coins by result and difficulty, and the pending reward as the store keeps it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "tests/game/ui/RulesFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

using MatchCoinsTest = RulesTest;

// Results and expected coins are run through both modes and all three difficulties, 42 matches in
// total, and neither mode nor difficulty changes the coins. A win pays 60 plus 5 for each goal of
// margin: 3:1 gives 60 + 10 = 70 and 5:0 gives 60 + 25 = 85. A draw pays 20, a defeat 5 whatever
// its margin, and an unfinished match nothing even at 2:0.
TEST_F(MatchCoinsTest, AFinishedMatchEarnsItsResultsCoinsAndFiveAGoalOfMargin) {
    struct Case {
        int userGoals, opponentGoals;
        bool finished;
        int coins;
    };
    const Case cases[] = {{3, 1, true, 70}, {1, 1, true, 20}, {0, 0, true, 20}, {0, 1, true, 5},
                          {0, 4, true, 5},  {5, 0, true, 85}, {2, 0, false, 0}};
    for (const GameMode mode : {GM_QuickPlay, GM_Club}) {
        GameData::SaveCurrentSelectWhichGameMode(mode);
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            GameData::SaveSettingDifficultyLevel(difficulty);
            for (const Case& c : cases) {
                // The balance keeps growing over the loops, so each match is measured against the
                // sum read just before it.
                const int before = GameData::ReadMySumCoins();
                const Earnings e = Coins(c.finished, Result(3, c.userGoals, 4, c.opponentGoals));
                EXPECT_EQ(e.earnedCoins, c.coins)
                    << c.userGoals << ":" << c.opponentGoals << " difficulty " << difficulty;
                // The inner parentheses keep the macro from splitting its arguments at the commas
                // inside the braces.
                EXPECT_EQ((std::array{e.earnedPoints, e.LastEarnedCoins, e.LastEarnedPoints}), (std::array{0, 0, 0}));
                EXPECT_EQ(GameData::ReadMySumCoins(), before + c.coins);
            }
        }
    }
    // The points are still the 5 the test began with, after all the matches.
    EXPECT_EQ(GameData::ReadMySumPoints(), 5);
    EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None);
    EXPECT_TRUE(Events().empty());
}

// A finished 1:0 win earns no final reward with 0, 1 or 30 rounds played, and reading the same
// number back shows that Coins does not advance the round count itself.
TEST_F(MatchCoinsTest, TheLeagueAsksForNoRewardBeforeItsLastRound) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    for (const int rounds : {0, 1, 30}) {
        GameData::SaveClubModePlayedSumNumber(rounds);
        const Earnings e = Coins(true, Result(3, 1, 4, 0));
        EXPECT_EQ(e.LastEarnedCoins, 0) << rounds;
        EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), rounds);
    }
    EXPECT_EQ(GameData::ReadClubModePlayedStage(), 0);
}

TEST_F(MatchCoinsTest, APendingRewardReadsBackAndAnEarlierOneIsCreditedNotLost) {
    GameData::SavePendingReward({PendingRewardKind::WorldCup, 200, 1, Progress_4});
    // Reopening between the save and the read makes this a check of what the store kept.
    store.Reopen();
    const PendingReward read = GameData::ReadPendingReward();
    EXPECT_EQ(read.kind, PendingRewardKind::WorldCup);
    EXPECT_EQ((std::array{read.coins, read.points, read.standing}), (std::array{200, 1, int(Progress_4)}));

    // The title is fixed while the semi-final's reward is still pending.
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveWorldCupCountryCurrentProgress(Progress_1);
    UI_GameOver::LastWorldCupProgress = Progress_2;
    LogCapture log;
    // The match counts as unfinished and earns nothing itself, so the balances below can move only
    // by the earlier reward.
    const Earnings e = Coins(false, Result(3, 0, 4, 0));
    EXPECT_EQ((std::array{e.LastEarnedCoins, e.LastEarnedPoints}), (std::array{500, 5}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "still pending"));
    // The older 200 coins and 1 point are paid into the balances when the new reward takes their
    // place. The new 500 is not in the sum yet: it waits as the pending reward.
    EXPECT_EQ(GameData::ReadMySumCoins(), 400 + 200);
    EXPECT_EQ(GameData::ReadMySumPoints(), 5 + 1);
    EXPECT_EQ(GameData::ReadPendingReward().coins, 500);

    GameData::ClearPendingReward();
    EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None);
}

TEST_F(MatchCoinsTest, ADamagedPendingRewardIsLoggedAndReadsSafely) {
    struct Case {
        int kind, standing;
        PendingRewardKind readKind;
        int readStanding;
    };
    const Case cases[] = {{5, 3, PendingRewardKind::None, 0},
                          {1, 40, PendingRewardKind::ClubSeason, 0},
                          {2, 9, PendingRewardKind::WorldCup, 0},
                          {1, 31, PendingRewardKind::ClubSeason, 31}};
    for (const Case& c : cases) {
        // The values go in under their raw keys, past SavePendingReward, so that kinds and
        // standings out of range can reach the reader.
        store.Store().SetInt("Pending_Reward_Kind_Name", c.kind);
        store.Store().SetInt("Pending_Reward_Coins_Name", 300);
        store.Store().SetInt("Pending_Reward_Standing_Name", c.standing);
        LogCapture log;
        const PendingReward read = GameData::ReadPendingReward();
        EXPECT_EQ(read.kind, c.readKind) << c.kind << " " << c.standing;
        EXPECT_EQ(read.standing, c.readStanding) << c.kind << " " << c.standing;
        // One warning is due when the kind or the standing was replaced: {1, 40} reads standing 0
        // and warns once, while {1, 31} comes back whole and warns not at all.
        EXPECT_EQ(log.Count(LogLevel::Warning),
                  c.readStanding == c.standing && c.readKind != PendingRewardKind::None ? 0 : 1);
    }
}

}  // namespace
