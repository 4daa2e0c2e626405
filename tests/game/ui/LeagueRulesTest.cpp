// The league rules: a round applied to the table with the rest of it simulated, a quit, the goal
// events, a damaged round count, and the season's end with its reward and the next season.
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

// Plays league rounds for club 9, the user's, through the result rules and checks what they leave
// in GameData's stored values. A round takes one path: PlayRound builds the score against the next
// fixture, raises the stored round count and applies the rules, which may rewrite the score;
// StoredTable::Read then loads the table back for comparison. Coins takes the score as the rules
// left it, so it is called after PlayRound. The fixture's random supplies the simulated results,
// while the fixtures come from the reset in SetUp. Tests that need a late or damaged season write
// the count or the points before playing.
constexpr int kUser = 9;

// The whole league as stored.
struct StoredTable {
    // Two of these are inverses: position is indexed by club and gives its place, clubAt is
    // indexed by place and gives the club, both from 0. The fixtures and the user's goals are
    // indexed by round instead, so round 1 is at index 1.
    std::array<int, 32> points, wins, draws, losses, goalsFor, goalsAgainst, position, clubAt, lastPosition, fixtures,
        myGoals, oppGoals;

    // The Read calls load the stored values into GameData's static arrays, and the return copies
    // those arrays. A table taken before a round therefore stays as it was when the next one is
    // read.
    static StoredTable Read() {
        GameData::ReadClubModeScore();
        GameData::ReadClubModeW();
        GameData::ReadClubModeD();
        GameData::ReadClubModeL();
        GameData::ReadClubModeGF();
        GameData::ReadClubModeGA();
        GameData::ReadClubModeTeamCurrentRanking();
        GameData::ReadClubModeCurrentRanking();
        GameData::ReadClubModeLastRanking();
        GameData::ReadClubTeamGroup();
        GameData::ReadClubWeScoreMy();
        GameData::ReadClubWeScoreOpp();
        // The values fill the members in declaration order. All twelve have the same type, so a
        // swapped pair would still compile and would only show as wrong numbers in the tests.
        return {GameData::club_mode_Score,
                GameData::club_mode_W,
                GameData::club_mode_D,
                GameData::club_mode_L,
                GameData::club_mode_GF,
                GameData::club_mode_GA,
                GameData::club_mode_team_current_ranking,
                GameData::club_mode_current_ranking,
                GameData::club_mode_team_last_ranking,
                GameData::Club_Team_Group,
                GameData::Club_We_Score_My,
                GameData::Club_We_Score_Opp};
    }

    // A quit counts as a match too, since the rules enter it as a defeat.
    int Matches(int club) const { return wins[club] + draws[club] + losses[club]; }
};

class LeagueRulesTest : public RulesTest {
protected:
    void SetUp() override {
        // Seeded before the league is reset, so that whatever the reset draws from the platform's
        // generator is the same in every run.
        engine::Random::Platform().Reseed(7);
        GameData::SaveCurrentSelectWhichGameMode(GM_Club);
        GameData::SaveMyClubTeamNumber(kUser);
        GameData::ClearClubAllScoreAndResplitGroup();
    }

    // One league match as the result step applies it: the round counted first, then the rules.
    GoalScoresController PlayRound(bool finished, int userGoals, int opponentGoals) {
        // The opponent is looked up while the count still stands at the rounds already played:
        // with 0 played it is the club at fixture index 1. Raising the count first would pick the
        // following round's opponent.
        GoalScoresController score = Result(kUser, userGoals, GameData::GetClubNextTeamNumber(), opponentGoals);
        GameData::SaveClubModePlayedSumNumber(GameData::ReadClubModePlayedSumNumber() + 1);
        UI_GameOver::CalClubScores(finished, score, random);
        // Returned after the rules have run, so the caller sees a quit's rewritten goals and not
        // the ones passed in.
        return score;
    }

    // Stores these points for every club, the user's club getting `user`.
    static void StorePoints(int others, int user) {
        // Only the points are set; wins, draws and losses stay as they were. The table does not
        // add up by ExpectConsistentTable's rule until a season's end has cleared it.
        GameData::club_mode_Score.fill(others);
        GameData::club_mode_Score[kUser] = user;
        GameData::SaveClubModeScore();
    }
};

// Every club has played exactly `rounds` matches, the table adds up and is sorted.
void ExpectConsistentTable(const StoredTable& t, int rounds) {
    int goalsFor = 0, goalsAgainst = 0;
    for (int club = 0; club < 32; ++club) {
        EXPECT_EQ(t.Matches(club), rounds) << "club " << club;
        EXPECT_EQ(t.points[club], 3 * t.wins[club] + t.draws[club]) << "club " << club;
        // Place and club have to undo each other for all 32 clubs, which also shows that no club
        // is listed twice.
        EXPECT_EQ(t.clubAt[t.position[club]], club);
        goalsFor += t.goalsFor[club];
        goalsAgainst += t.goalsAgainst[club];
    }
    // Each goal scored is conceded by another club, so the two sums over the league agree whatever
    // was drawn.
    EXPECT_EQ(goalsFor, goalsAgainst);
    // Neighbours may be level on points; the order among equals is not checked here.
    for (int p = 1; p < 32; ++p) EXPECT_GE(t.points[t.clubAt[p - 1]], t.points[t.clubAt[p]]) << "position " << p;
}

TEST_F(LeagueRulesTest, SimulatedGoalCountsFollowTheCumulativeTable) {
    // Each upper bound belongs to the lower count: 0.2 still gives 0 goals and 0.2001 gives 1, as
    // 0.9 gives 4 and 0.9001 gives 5.
    const std::pair<float, int> draws[] = {{0.0f, 0}, {0.2f, 0}, {0.2001f, 1}, {0.4f, 1}, {0.6f, 2},
                                           {0.8f, 3}, {0.9f, 4}, {0.9001f, 5}, {1.0f, 5}};
    for (const auto& [r, goals] : draws) EXPECT_EQ(UI_GameOver::ScoreForDraw(r), goals) << r;

    std::array<int, 6> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[UI_GameOver::GetRandomScore(random)];
    const std::array<double, 6> chances = {0.2, 0.2, 0.2, 0.2, 0.1, 0.1};
    // With 100000 draws the share of a 0.2 chance strays by about 0.0013 as a standard deviation,
    // so 0.01 leaves wide room for luck and still catches a wrong step in the table.
    for (int goals = 0; goals < 6; ++goals) EXPECT_NEAR(counts[goals] / double(kDraws), chances[goals], 0.01) << goals;
}

TEST_F(LeagueRulesTest, AResultGivesPointsResultsAndGoalsToBothClubs) {
    struct Case {
        int goals1, goals2;
        std::array<int, 4> club1, club2;  // points, wins, draws, losses
    };
    const Case cases[] = {
        {3, 1, {3, 1, 0, 0}, {0, 0, 0, 1}}, {2, 2, {1, 0, 1, 0}, {1, 0, 1, 0}}, {0, 4, {0, 0, 0, 1}, {3, 1, 0, 0}}};
    for (const Case& c : cases) {
        // Reloads the stored table to drop the previous case's changes, which are in memory only.
        // Without it the 2:2 case would find club 4 on 3 + 1 = 4 points instead of 1.
        StoredTable::Read();
        UI_GameOver::CalClubModeScore(4, c.goals1, 20, c.goals2);
        // The second club sees the same match mirrored: a 3:1 is 3 for and 1 against for club 4,
        // and 1 for and 3 against for club 20.
        for (const auto& [club, want, goalsFor, goalsAgainst] :
             {std::tuple{4, c.club1, c.goals1, c.goals2}, std::tuple{20, c.club2, c.goals2, c.goals1}}) {
            const std::array<int, 4> got = {GameData::club_mode_Score[club], GameData::club_mode_W[club],
                                            GameData::club_mode_D[club], GameData::club_mode_L[club]};
            EXPECT_EQ(got, want) << c.goals1 << ":" << c.goals2 << " club " << club;
            EXPECT_EQ(GameData::club_mode_GF[club], goalsFor);
            EXPECT_EQ(GameData::club_mode_GA[club], goalsAgainst);
        }
    }
    // A team number outside the league changes nothing.
    LogCapture log;
    const auto before = GameData::club_mode_Score;
    // Clubs are numbered 0 to 31, so 32 is the first number past the arrays.
    UI_GameOver::CalClubModeScore(32, 1, 4, 0);
    EXPECT_EQ(GameData::club_mode_Score, before);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "team 32"));
}

TEST_F(LeagueRulesTest, AWonRoundMovesTheWholeLeagueOnOneMatch) {
    const StoredTable start = StoredTable::Read();
    const GoalScoresController score = PlayRound(true, 3, 1);
    const StoredTable t = StoredTable::Read();
    const int opponent = score.RedTeamID;
    // Round r is played against the club at fixture index r.
    EXPECT_EQ(opponent, start.fixtures[1]);

    ExpectConsistentTable(t, 1);
    EXPECT_EQ((std::array{t.points[kUser], t.goalsFor[kUser], t.goalsAgainst[kUser]}), (std::array{3, 3, 1}));
    EXPECT_EQ((std::array{t.losses[opponent], t.goalsFor[opponent], t.goalsAgainst[opponent]}), (std::array{1, 1, 3}));
    // The places from before the round are kept as the last ones, so a rise or fall can be told
    // from the two.
    EXPECT_EQ(t.lastPosition, start.position);
    EXPECT_EQ(t.fixtures, start.fixtures);

    // The other 30 clubs in fixture order, two by two, the earlier club's goals drawn first.
    std::vector<int> others;
    for (int club : start.fixtures) {
        if (club != kUser && club != opponent) others.push_back(club);
    }
    // The loop below reads the clubs in pairs, so a wrong count has to stop the test before it
    // indexes past the end.
    ASSERT_EQ(others.size(), 30u);
    // Repeats the fixture's draws from the same seed. This works only while nothing draws from
    // random before the round and each pair takes exactly two draws, the earlier club's first.
    engine::Random twin(2024);
    for (std::size_t i = 0; i < others.size(); i += 2) {
        const int earlier = UI_GameOver::GetRandomScore(twin);
        const int later = UI_GameOver::GetRandomScore(twin);
        EXPECT_EQ((std::array{t.goalsFor[others[i]], t.goalsAgainst[others[i]]}), (std::array{earlier, later}))
            << "pair " << i / 2;
        EXPECT_EQ(t.goalsFor[others[i + 1]], later);
    }

    EXPECT_EQ(t.myGoals[1], 3);
    EXPECT_EQ(t.oppGoals[1], 1);
    // The sum over all rounds is still 3, so the goals went to round 1's entry and to no other.
    EXPECT_EQ(std::accumulate(t.myGoals.begin(), t.myGoals.end(), 0), 3);
    EXPECT_EQ(GameData::ReadClubModeCalculateAIAddPropertiesScores(), 3);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    // The last event carries the goal difference from the user's side, here 3 - 1 = 2.
    EXPECT_EQ(Events(), (std::vector<Event>{{Flurry::goal_hard, 3}, {Flurry::concede_hard, 1}, {Flurry::gd_hard, 2}}));
}

TEST_F(LeagueRulesTest, AQuitLeadingTwoNilIsANilThreeDefeatAndTheRoundStillPlays) {
    const GoalScoresController score = PlayRound(false, 2, 0);
    // The rules rewrite the score itself: the 2:0 passed in comes back as 0:3, and the table, the
    // round's goals and the coins all follow from that.
    EXPECT_EQ(score.BlueTeamScores, 0);
    EXPECT_EQ(score.RedTeamSocers, 3);
    const StoredTable t = StoredTable::Read();
    ExpectConsistentTable(t, 1);
    EXPECT_EQ(t.points[score.RedTeamID], 3);
    EXPECT_EQ((std::array{t.points[kUser], t.losses[kUser], t.goalsFor[kUser], t.goalsAgainst[kUser]}),
              (std::array{0, 1, 0, 3}));
    EXPECT_EQ(t.myGoals[1], 0);
    EXPECT_EQ(t.oppGoals[1], 3);
    EXPECT_EQ(GameData::ReadClubModeCalculateAIAddPropertiesScores(), 0);
    EXPECT_TRUE(Events().empty());

    const Earnings e = Coins(false, score);
    EXPECT_EQ((std::array{e.earnedCoins, e.earnedPoints, e.LastEarnedCoins, e.LastEarnedPoints}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ(GameData::ReadMySumCoins(), 400);
}

TEST_F(LeagueRulesTest, GoalEventsAreNamedByDifficulty) {
    const std::array<std::array<Flurry, 3>, 3> names = {
        {{Flurry::goal_easy, Flurry::concede_easy, Flurry::gd_easy},
         {Flurry::goal_normal, Flurry::concede_normal, Flurry::gd_normal},
         {Flurry::goal_hard, Flurry::concede_hard, Flurry::gd_hard}}};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        // The host keeps its calls from round to round, so without this the second difficulty
        // would also find the first one's events.
        host.ClearCalls();
        GameData::SaveSettingDifficultyLevel(difficulty);
        PlayRound(true, 1, 2);
        // A 1:2 defeat gives a difference of -1; the sign is kept.
        EXPECT_EQ(Events(), (std::vector<Event>{
                                {names[difficulty][0], 1}, {names[difficulty][1], 2}, {names[difficulty][2], -1}}))
            << difficulty;
    }
}

TEST_F(LeagueRulesTest, ARoundCountOutsideTheSeasonStartsItAgainWithThisMatchAsRoundOne) {
    // PlayRound adds one before the rules look, so they meet 32, 46 and -3. A stored 31 is thus
    // the nearest count above the season that is refused, since 30 becomes the valid last round.
    for (const int stored : {31, 45, -4}) {
        // Leaves results in the table first, so that the checks below can tell a season started
        // again from one carried on.
        PlayRound(true, 1, 0);
        GameData::SaveClubModePlayedSumNumber(stored);
        LogCapture log;
        PlayRound(true, 2, 2);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside 1 to 31")) << stored;
        EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1) << stored;
        const StoredTable t = StoredTable::Read();
        ExpectConsistentTable(t, 1);
        EXPECT_EQ(t.draws[kUser], 1);
        EXPECT_EQ(t.myGoals[1], 2);
        // Only the 2 goals of this match remain; the goal from the round before is gone.
        EXPECT_EQ(std::accumulate(t.myGoals.begin(), t.myGoals.end(), 0), 2) << stored;
    }
}

// The last round's reward by the user's final position.
TEST_F(LeagueRulesTest, TheLastRoundPaysThePositionsRewardOnceAndStartsTheNextSeason) {
    struct Case {
        const char* name;
        int othersPoints, userPoints, rivalPoints;
        bool finished;
        int position, coins, points;
    };
    // The gaps are wider than one round can close. A champion ends on 201 points, or on 200 after
    // the quit's defeat, against at most 3; a rival on 300 keeps the user second; and with 0
    // points after a defeat the user stays below clubs that have at least 10.
    const Case cases[] = {
        {"champion", 0, 200, 0, true, 0, 3200, 25},
        {"champion after a quit", 0, 200, 0, false, 0, 3200, 25},
        {"second", 0, 200, 300, true, 1, 2500, 15},
        {"last", 10, 0, 10, false, 31, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the league is set up anew here. The balances carry over from case to case, which is
        // why the coins are compared with coinsBefore.
        SetUp();
        GameData::SaveClubModePlayedStage(2);
        GameData::ClearPendingReward();
        StorePoints(c.othersPoints, c.userPoints);
        GameData::ReadClubTeamGroup();
        const std::array<int, 32> fixtures = GameData::Club_Team_Group;
        // Index 5 is not round 31's opponent, so the rival plays a simulated match. In the last
        // case his 10 only repeats what the others have.
        GameData::club_mode_Score[fixtures[5]] = c.rivalPoints;
        GameData::SaveClubModeScore();
        // With 30 rounds stored, PlayRound raises the count to 31, the last round, and the rules
        // end the season within that call.
        GameData::SaveClubModePlayedSumNumber(30);
        const int coinsBefore = GameData::ReadMySumCoins();
        host.ClearCalls();

        const GoalScoresController score = PlayRound(c.finished, 1, 1);
        const Earnings e = Coins(c.finished, score);
        EXPECT_EQ(e.LastEarnedCoins, c.coins);
        EXPECT_EQ(e.LastEarnedPoints, c.points);
        // The 1:1 draw pays 20 coins when played out and nothing when quit, while the season's
        // reward is paid in both cases.
        EXPECT_EQ(e.earnedCoins, c.finished ? 20 : 0);

        // All of it is on file at once: a run ended now and started again finds it.
        store.Reopen();
        const PendingReward pending = GameData::ReadPendingReward();
        EXPECT_EQ(pending.kind, PendingRewardKind::ClubSeason);
        EXPECT_EQ((std::array{pending.coins, pending.points, pending.standing}),
                  (std::array{c.coins, c.points, c.position}));
        EXPECT_EQ(GameData::ReadClubModePlayedStage(), 3);
        EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);
        EXPECT_EQ(GameData::ReadClubModeRefreshCurrentPlayedNumber(), 0);
        const StoredTable t = StoredTable::Read();
        ExpectConsistentTable(t, 0);
        for (int club = 0; club < 32; ++club) {
            EXPECT_EQ(t.points[club] + t.goalsFor[club] + t.goalsAgainst[club], 0);
            // With all clubs level on nothing, the new table stands in club order.
            EXPECT_EQ(t.position[club], club);
            EXPECT_EQ(t.myGoals[club] + t.oppGoals[club], 0);
        }
        EXPECT_EQ(t.fixtures, fixtures);

        std::vector<Event> ends;
        // The match's own goal events are passed over. The result is sent counted from 1, so
        // position 0 goes out as 1, and the season start carries the raised stage.
        for (const Event& event : Events()) {
            if (event.first == Flurry::leagueResult || event.first == Flurry::season_Start) ends.push_back(event);
        }
        EXPECT_EQ(ends, (std::vector<Event>{{Flurry::leagueResult, c.position + 1}, {Flurry::season_Start, 3}}));
        // The credit is the reward screen's: the balance holds the match coins only.
        EXPECT_EQ(GameData::ReadMySumCoins(), coinsBefore + e.earnedCoins);
        EXPECT_EQ(GameData::ReadMySumPoints(), 5);
    }
}

TEST_F(LeagueRulesTest, ASeasonOfThirtyOneRoundsPaysOnlyAtItsEndAndTheNextOneMeetsTheSameClubsAgain) {
    GameData::ReadClubTeamGroup();
    const std::array<int, 32> fixtures = GameData::Club_Team_Group;
    int matchCoins = 0;
    for (int round = 1; round <= 31; ++round) {
        // Rounds 7, 14, 21 and 28 are quits; round 31 is played out and ends 3:1.
        const bool finished = round % 7 != 0;
        const GoalScoresController score = PlayRound(finished, round % 4, round % 3);
        EXPECT_EQ(score.RedTeamID, fixtures[round]);
        const Earnings e = Coins(finished, score);
        matchCoins += e.earnedCoins;
        if (round < 31) {
            EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), round);
            EXPECT_EQ(GameData::ReadPendingReward().kind, PendingRewardKind::None) << round;
            ExpectConsistentTable(StoredTable::Read(), round);
        } else {
            const PendingReward pending = GameData::ReadPendingReward();
            EXPECT_EQ(pending.kind, PendingRewardKind::ClubSeason);
            // The standing counts from 0 and is the index into the rewards, so the champion's is
            // the first entry.
            EXPECT_EQ(pending.coins, UI_GameOver::ClubCoins[pending.standing]);
            EXPECT_EQ(e.LastEarnedCoins, pending.coins);
        }
    }
    // The balance grows by the match coins of the rounds alone; the season's reward is still
    // pending.
    EXPECT_EQ(GameData::ReadMySumCoins(), 400 + matchCoins);
    EXPECT_EQ(GameData::ReadClubModePlayedStage(), 1);

    // The count went back to 0 at the season's end, so this match is round 1 again and meets the
    // club at index 1.
    const GoalScoresController next = PlayRound(true, 0, 0);
    EXPECT_EQ(next.RedTeamID, fixtures[1]);
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 1);
    ExpectConsistentTable(StoredTable::Read(), 1);
}

}  // namespace
