// The World Cup rules: the group ranking, a group matchday, the group's end and the round of 16,
// the knockout rounds and the final, each end with its bonus and reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "tests/game/ui/RulesFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The arrays in GameData are working copies of what is stored: a test fills one and saves it, or
// reads it before looking at it. Leaving out the read would compare values the rules may never
// have stored.
class WorldCupRulesTest : public RulesTest {
protected:
    // Puts the cup at its start: no points, no matchday played, the group stage and no reward
    // waiting. One test calls it again halfway to drop the state its first part left.
    void SetUp() override {
        GameData::SaveCurrentSelectWhichGameMode(GM_Country);
        // Slot i holds country i, so that a country names its slot.
        std::iota(GameData::world_cup_group_32.begin(), GameData::world_cup_group_32.end(), 0);
        GameData::SaveWorldCupCountryGroup32();
        GameData::world_cup_scores.fill(0);
        GameData::SaveWorldCupCountryScores();
        // This counts the matchdays played in the group. At 2 the next match is the last one.
        GameData::SaveWorldCupCurrentProgressSumSets(0);
        GameData::SaveWorldCupCountryCurrentProgress(Progress_32);
        GameData::ClearPendingReward();
    }

    // The points of slots 4g to 4g + 3 (labelled draw: slot = country).
    static void StoreGroupPoints(int group, const std::array<int, 4>& points) {
        // The read comes first because the save writes all 32 scores: without it, whatever the
        // array held for the other groups would be stored as well.
        GameData::ReadWorldCupCountryScores();
        for (int k = 0; k < 4; ++k) GameData::world_cup_scores[4 * group + k] = points[k];
        GameData::SaveWorldCupCountryScores();
    }
    static std::array<int, 4> GroupPoints(int group) {
        // Read again so that the answer is what the rules saved.
        GameData::ReadWorldCupCountryScores();
        std::array<int, 4> points{};
        for (int k = 0; k < 4; ++k) points[k] = GameData::world_cup_scores[4 * group + k];
        return points;
    }

    // A cup match of the user's country against its stored next opponent, applied as the result
    // step applies it; the match coins and the reward answered.
    Earnings Play(int user, bool finished, int userGoals, int opponentGoals) {
        // The opponent has to be asked for before the scores are applied, since applying them
        // moves the cup on to its next match.
        GoalScoresController score = Result(user, userGoals, GameData::GetWorldCupNextTeamNumber(user), opponentGoals);
        UI_GameOver::CalWorldCupScores(finished, score, random);
        // Comes after the scores: the coins depend on whether this match ended the run, and a quit
        // match may have had its goals rewritten in `score`.
        return Coins(finished, score);
    }

    // Keeps the values of the cup results alone, in order. An empty list means the run did not
    // end, and on the way it checks that no season start was reported from a cup match.
    static std::vector<int> CupEnds(const std::vector<Event>& events) {
        std::vector<int> values;
        for (const Event& event : events) {
            EXPECT_NE(event.first, Flurry::season_Start);
            if (event.first == Flurry::cupResul) values.push_back(event.second);
        }
        return values;
    }
};

TEST_F(WorldCupRulesTest, OneRankingByPointsThenTheUsersCountryThenDrawOrder) {
    struct Case {
        // The points, the user's slot and the ranking are all counted within the group, 0 to 3.
        std::array<int, 4> points;
        int userSlot;
        std::array<int, 4> ranking;
    };
    // With 6, 6, 6, 0 the user in slot 2 moves ahead of 0 and 1, which keep draw order. With 1, 4,
    // 4, 3 the user stays last, because the preference counts only between equal points.
    const Case cases[] = {
        {{6, 6, 6, 0}, 0, {0, 1, 2, 3}}, {{6, 6, 6, 0}, 2, {2, 0, 1, 3}}, {{9, 3, 3, 0}, 2, {0, 2, 1, 3}},
        {{0, 4, 4, 0}, 0, {1, 2, 0, 3}}, {{3, 3, 3, 3}, 3, {3, 0, 1, 2}}, {{1, 4, 4, 3}, 0, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        // Group 5 holds slots 20 to 23. A group other than the first shows that the ranking starts
        // from the user's own group.
        StoreGroupPoints(5, c.points);
        GameData::ReadWorldCupCountryGroup32();
        std::array<int, 4> want = c.ranking;
        // The ranking answers slots of the whole draw, so the expected places move up by the
        // group's first slot: {2, 0, 1, 3} becomes {22, 20, 21, 23}.
        for (int& slot : want) slot += 20;
        EXPECT_EQ(UI_GameOver::RankWorldCupGroup(20 + c.userSlot), want)
            << c.points[0] << c.points[1] << c.points[2] << c.points[3] << " user " << c.userSlot;
    }
}

TEST_F(WorldCupRulesTest, AGroupMatchdayPlaysTheGroupsOtherPairEarlierSlotFirst) {
    // Group 3 (slots 12 to 15), the user in slot 13: matchday 1 against 12, so 14 meets 15.
    const Earnings e = Play(13, true, 2, 0);
    // Replays the draws made by the fixture's `random`. This holds only while both start from the
    // same seed and the rules draw nothing before these two scores; another draw or another order
    // would break the expectation.
    engine::Random twin(2024);
    const int earlier = UI_GameOver::GetRandomScore(twin);
    const int later = UI_GameOver::GetRandomScore(twin);
    // In slot order: 12 lost to the user and has 0, the user has 3, then 14 and 15 share their
    // match as 3 and 0 or as 1 each.
    const std::array<int, 4> want = {0, 3,
                                     earlier > later    ? 3
                                     : earlier == later ? 1
                                                        : 0,
                                     later > earlier    ? 3
                                     : earlier == later ? 1
                                                        : 0};
    EXPECT_EQ(GroupPoints(3), want);
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 1);
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    EXPECT_EQ(UI_GameOver::LastWorldCupProgress, Progress_32);
    // No other group plays.
    GameData::ReadWorldCupCountryScores();
    // The sum over all 32 equals this group's own, which is 6 points, or 5 if the other pair drew,
    // so nothing was given elsewhere.
    EXPECT_EQ(std::accumulate(GameData::world_cup_scores.begin(), GameData::world_cup_scores.end(), 0),
              std::accumulate(want.begin(), want.end(), 0));
    EXPECT_EQ(e.earnedCoins, 70);
    // The match itself pays, but the end-of-cup coins stay at 0 while the run goes on.
    EXPECT_EQ(e.LastEarnedCoins, 0);
    // The whole list is compared, so a cup result reported too early would fail here as well.
    EXPECT_EQ(Events(), (std::vector<Event>{{Flurry::goal_hard, 2}, {Flurry::concede_hard, 0}, {Flurry::gd_hard, 2}}));
}

TEST_F(WorldCupRulesTest, AQuitGroupMatchIsNilThreeAndKeepsTheUserInTheCup) {
    // The user is leading 2:1 when quitting, so the 0:3 below cannot be the score as played.
    GoalScoresController score = Result(0, 2, GameData::GetWorldCupNextTeamNumber(0), 1);
    UI_GameOver::CalWorldCupScores(false, score, random);
    // The rules rewrite the caller's score, so whatever uses it afterwards sees the forfeit.
    EXPECT_EQ((std::array{score.BlueTeamScores, score.RedTeamSocers}), (std::array{0, 3}));
    EXPECT_EQ(GroupPoints(0)[0], 0);
    EXPECT_EQ(GroupPoints(0)[1], 3);
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 1);
    // A quit counts as a played matchday and no more. In the knockout rounds it ends the run.
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    // Coins is not called here, so this shows that applying the scores reports no event by itself.
    EXPECT_TRUE(Events().empty());
}

TEST_F(WorldCupRulesTest, TheGroupsEndSendsTheTopTwoOnAndDrawsTheOtherGroupsQualifiers) {
    // The user (slot 6 of group 1) meets slot 7 on the last matchday; slot 4's 4 points keep it
    // ahead of slot 5 whatever their match gives.
    StoreGroupPoints(1, {4, 0, 6, 0});
    // Two matchdays are behind, so this win closes the group. The user goes from 6 to 9 points,
    // slot 4 ends with at least 4 and slot 5 with at most 3, which fixes winner 6 and runner-up 4.
    GameData::SaveWorldCupCurrentProgressSumSets(2);
    Play(6, true, 1, 0);
    ASSERT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_16);
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 3);
    GameData::ReadWorldCupCountryGroup16();
    // A reference to the working array, which holds the stored round only because of the read just
    // before.
    const auto& round = GameData::world_cup_group_16;
    // Entry i holds group G[i]'s winner (first eight even, then swapped) or runner-up.
    const std::array<int, 16> group = {0, 1, 2, 3, 4, 5, 6, 7, 1, 0, 3, 2, 5, 4, 7, 6};
    // Dividing by 4 gives the group because a country's number is its slot. Winners stand in the
    // even entries and runners-up in the odd ones, so each neighbouring pair joins two groups:
    // entries 8 and 9 are the winner of group 1 and the runner-up of group 0.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(round[i] / 4, group[i]) << "entry " << i;
    EXPECT_EQ(round[8], 6);  // W1
    EXPECT_EQ(round[1], 4);  // R1
    // Each group's winner and runner-up are two countries (W0 at 0 and R0 at 9, and so on).
    const std::array<std::pair<int, int>, 8> pairs = {
        {{0, 9}, {8, 1}, {2, 11}, {10, 3}, {4, 13}, {12, 5}, {6, 15}, {14, 7}}};
    // The group check alone would pass if one country had taken both of its group's places.
    for (const auto& [winner, runnerUp] : pairs) EXPECT_NE(round[winner], round[runnerUp]) << winner;
    // Going on brings no capacity bonus, no hint and no reward; those belong to the end of a run.
    EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 0);
    EXPECT_FALSE(GameData::ReadShouldShowHintsAtChooseChountry());
    EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None);
    // The user's next opponent is the runner-up of group 0.
    EXPECT_EQ(GameData::GetWorldCupNextTeamNumber(6), round[9]);
}

TEST_F(WorldCupRulesTest, OutInTheGroupEarnsFortyUnlessLastOfItAndNoBonus) {
    struct Case {
        std::array<int, 4> points;  // after the last matchday, the user in slot 0
        // The coins for the run, and the value expected in the cup result event.
        int coins, result;
    };
    // In the second case the user is level with slot 3 on 3 points and ranks ahead as the user's
    // country, so is third and earns 40. One more point for slot 3 makes the user last, with
    // nothing.
    const Case cases[] = {{{1, 4, 4, 3}, 0, 0}, {{3, 4, 4, 3}, 40, 1}, {{3, 4, 4, 4}, 0, 0}};
    for (const Case& c : cases) {
        // Events and the waiting reward would otherwise carry over from the case before.
        host.ClearCalls();
        GameData::ClearPendingReward();
        StoreGroupPoints(0, c.points);
        // Sets by hand what applying the last match leaves behind: the cup over now, and the group
        // stage as the stage before it. Coins works from these two and the stored points.
        GameData::SaveWorldCupCountryCurrentProgress(Progress_GameOver);
        UI_GameOver::LastWorldCupProgress = Progress_32;
        const Earnings e = Coins(true, Result(0, 0, 1, 1));
        EXPECT_EQ((std::array{e.LastEarnedCoins, e.LastEarnedPoints}), (std::array{c.coins, 0})) << c.points[0];
        EXPECT_EQ(CupEnds(Events()), std::vector<int>{c.result});
        const PendingReward pending = GameData::ReadPendingReward();
        // A reward is left waiting even when it holds 0 coins, and its standing names the stage in
        // which the run ended.
        EXPECT_EQ(pending.kind, PendingRewardKind::WorldCup);
        EXPECT_EQ((std::array{pending.coins, pending.standing}), (std::array{c.coins, int(Progress_32)}));
    }

    // Through the rules: third in the group on the last matchday.
    SetUp();
    // Slots 1 and 2 have 6 points each and the user has none after the defeat, so the top two are
    // out of reach whatever the other match gives.
    StoreGroupPoints(0, {0, 6, 6, 0});
    GameData::SaveWorldCupCurrentProgressSumSets(2);
    Play(0, true, 0, 2);
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_GameOver);
    EXPECT_TRUE(GameData::ReadShouldShowHintsAtChooseChountry());
    EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 0);
}

// Each case runs one match from a freshly stored stage, then checks the stage, bonus, coins,
// reward and events, the next round's list if there is one, and finally that a further match no
// longer counts.
TEST_F(WorldCupRulesTest, EachKnockoutRoundSendsTheWinnerOnOrEndsTheRunWithItsBonusAndReward) {
    struct Case {
        // The stage before the match; `next` is the one expected after it.
        WorldCupProgress stage;
        int userGoals, opponentGoals;
        bool finished;
        WorldCupProgress next;
        // The bonus is the capacity added, and a result of -1 means the run goes on, with no cup
        // result to expect.
        int bonus, coins, points, result;
    };
    // The bonus grows by one for each round reached: 1 for going out in the round of 16, 4 for
    // losing the final and 5 for winning it. A level score sends the user on, and leading does not
    // help a user who quits.
    const Case cases[] = {
        {Progress_16, 2, 1, true, Progress_8, 0, 0, 0, -1},
        {Progress_8, 2, 2, true, Progress_4, 0, 0, 0, -1},  // level after the shoot-out's goals
        {Progress_4, 1, 0, true, Progress_2, 0, 0, 0, -1},
        {Progress_16, 0, 1, true, Progress_GameOver, 1, 80, 0, 2},
        {Progress_8, 3, 0, false, Progress_GameOver, 2, 120, 0, 3},  // quit while leading
        {Progress_4, 0, 2, true, Progress_GameOver, 3, 200, 1, 4},
        {Progress_2, 1, 2, true, Progress_GameOver, 4, 300, 2, 5},
        {Progress_2, 1, 0, true, Progress_1, 5, 500, 5, 6},
    };
    // The user (country 5) in entry 1 of every knockout list, the other entries labelled.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.userGoals) + ":" +
                     std::to_string(c.opponentGoals));
        host.ClearCalls();
        GameData::ClearPendingReward();
        // Starting from 7 tells an added bonus from one that was simply stored: a lost final must
        // give 11.
        GameData::SaveWorldCupAddCapacity(7);
        GameData::SaveShouldShowHintsAtChooseChountry(false);
        // Entry i holds country 10 + i, so a country in a later list shows which pair it came
        // from. Pair k is 10 + 2k and 11 + 2k.
        std::iota(GameData::world_cup_group_16.begin(), GameData::world_cup_group_16.end(), 10);
        std::iota(GameData::world_cup_group_8.begin(), GameData::world_cup_group_8.end(), 10);
        std::iota(GameData::world_cup_group_4.begin(), GameData::world_cup_group_4.end(), 10);
        std::iota(GameData::world_cup_group_2.begin(), GameData::world_cup_group_2.end(), 10);
        // Entry 1 puts the user second in the first pair, against country 10 in every round.
        for (auto* entry : {&GameData::world_cup_group_16[1], &GameData::world_cup_group_8[1],
                            &GameData::world_cup_group_4[1], &GameData::world_cup_group_2[1]})
            *entry = 5;
        GameData::SaveWorldCupCountryGroup16();
        GameData::SaveWorldCupCountryGroup8();
        GameData::SaveWorldCupCountryGroup4();
        GameData::SaveWorldCupCountryGroup2();
        // Stored last of the setup; it decides which of the four lists the opponent lookup below
        // uses.
        GameData::SaveWorldCupCountryCurrentProgress(c.stage);

        GoalScoresController score = Result(5, c.userGoals, GameData::GetWorldCupNextTeamNumber(5), c.opponentGoals);
        EXPECT_EQ(score.RedTeamID, 10);
        UI_GameOver::CalWorldCupScores(c.finished, score, random);
        const Earnings e = Coins(c.finished, score);
        // Unlike in the group, a quit here leaves the goals alone: the 3:0 stays 3:0 and the run
        // still ends.
        EXPECT_EQ((std::array{score.BlueTeamScores, score.RedTeamSocers}), (std::array{c.userGoals, c.opponentGoals}));
        EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), c.next);
        EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 7 + c.bonus);
        EXPECT_EQ((std::array{e.LastEarnedCoins, e.LastEarnedPoints}), (std::array{c.coins, c.points}));
        const bool ended = c.result >= 0;
        // The flag was cleared above, so finding it set means that this match set it.
        EXPECT_EQ(GameData::ReadShouldShowHintsAtChooseChountry(), ended);
        EXPECT_EQ(CupEnds(Events()), ended ? std::vector<int>{c.result} : std::vector<int>{});
        const PendingReward pending = GameData::ReadPendingReward();
        EXPECT_EQ(pending.kind, ended ? PendingRewardKind::WorldCup : PendingRewardKind::None);
        // The standing is the stage in which the user went out, except after a won final, where it
        // is Progress_1.
        if (ended) {
            EXPECT_EQ((std::array{pending.coins, pending.points, pending.standing}),
                      (std::array{c.coins, c.points, int(c.next == Progress_1 ? Progress_1 : c.stage)}));
        }

        // Only a round that leads to another has a list to check; a lost match and the final have
        // none.
        if (c.next == Progress_8 || c.next == Progress_4 || c.next == Progress_2) {
            // The next list: the user's pair sends the user on, every other pair one of its two.
            const std::vector<int> next =
                c.next == Progress_8
                    ? std::vector<int>(GameData::world_cup_group_8.begin(), GameData::world_cup_group_8.end())
                : c.next == Progress_4
                    ? std::vector<int>(GameData::world_cup_group_4.begin(), GameData::world_cup_group_4.end())
                    : std::vector<int>(GameData::world_cup_group_2.begin(), GameData::world_cup_group_2.end());
            // Wipes the working copies, so that the reads below can only bring back what was
            // saved. A list updated in memory alone would differ from `next`.
            GameData::world_cup_group_16.fill(-1);
            GameData::world_cup_group_8.fill(-1);
            GameData::world_cup_group_4.fill(-1);
            GameData::world_cup_group_2.fill(-1);
            GameData::ReadWorldCupCountryGroup8();
            GameData::ReadWorldCupCountryGroup4();
            GameData::ReadWorldCupCountryGroup2();
            const auto stored =
                c.next == Progress_8
                    ? std::vector<int>(GameData::world_cup_group_8.begin(), GameData::world_cup_group_8.end())
                : c.next == Progress_4
                    ? std::vector<int>(GameData::world_cup_group_4.begin(), GameData::world_cup_group_4.end())
                    : std::vector<int>(GameData::world_cup_group_2.begin(), GameData::world_cup_group_2.end());
            EXPECT_EQ(stored, next);
            // The first pair's winner takes the first entry, so the user moves from entry 1 to
            // entry 0.
            EXPECT_EQ(next[0], 5);
            // The other pairs are decided by chance, so either country is accepted: pair 1 must
            // send on 12 or 13.
            for (std::size_t k = 1; k < next.size(); ++k) {
                EXPECT_TRUE(next[k] == int(10 + 2 * k) || next[k] == int(11 + 2 * k)) << "pair " << k;
            }
        }

        // A match after the run's end changes and pays nothing.
        if (ended) {
            host.ClearCalls();
            GameData::ClearPendingReward();
            const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
            // A win on purpose: if the ended run were still counted, this would move the stage or
            // pay.
            GoalScoresController after = Result(5, 1, 10, 0);
            UI_GameOver::CalWorldCupScores(true, after, random);
            const Earnings again = Coins(true, after);
            EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), stage);
            // The bonus stays as it was, not added a second time.
            EXPECT_EQ(GameData::ReadWorldCupAddCapacity(), 7 + c.bonus);
            EXPECT_EQ((std::array{again.LastEarnedCoins, again.LastEarnedPoints}), (std::array{0, 0}));
            EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None);
            EXPECT_TRUE(CupEnds(Events()).empty());
        }
    }
}

// A damaged draw holds each country once: the repeat reads as the country it lost, which keeps its
// place in the cup; its opponent from outside its group plays no other match of the group.
TEST_F(WorldCupRulesTest, ARepeatInTheDrawReadsAsTheMissingCountryAndPlaysNoOtherMatch) {
    // Slot 0 now holds 31 as slot 31 does. The first of the two is kept and the later one is the
    // repeat, so country 0 is found in slot 31.
    GameData::world_cup_group_32[0] = 31;  // country 0 drawn nowhere, 31 twice
    GameData::SaveWorldCupCountryGroup32();
    // Must exist before the draw is read again, or the warning would be missed.
    LogCapture log;
    // Country 1 is given directly, not looked up: it sits in group 0, while the user now counts as
    // a member of group 7.
    GoalScoresController score = Result(0, 1, 1, 0);
    UI_GameOver::CalWorldCupScores(true, score, random);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "World_Cup_Group_32_Name has 1 entries"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "not in the draw"));
    EXPECT_EQ(UI_GameOver::WorldCupSlotOf(0), 31);
    GameData::ReadWorldCupCountryScores();
    // Scores are kept by country and not by slot: the win is at 0 although the user stands in slot
    // 31. The other tests cannot tell the two apart, since their draw is labelled.
    EXPECT_EQ(GameData::world_cup_scores[0], 3);
    EXPECT_EQ(GroupPoints(0), (std::array{3, 0, 0, 0}));
    // Three points in all are the user's win alone; one more match would have added two or three.
    EXPECT_EQ(std::accumulate(GameData::world_cup_scores.begin(), GameData::world_cup_scores.end(), 0), 3);
    // The matchday still counts, so the cup can go on from a damaged draw.
    EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 1);
}

}  // namespace
