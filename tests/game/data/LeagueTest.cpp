// The club league: the season draw, the next opponent and the standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "tests/game/data/TempStore.h"

namespace {

// Each test drives the static GameData functions through one round trip: fill a working array or a
// store key, call the save, draw or sort function, read the stored values back into the working
// arrays and compare. Those arrays are static and outlive a test, so a test sets or rereads what
// it checks. A club number 0 to 31 indexes the per-club arrays, while the fixture order and the
// ranking are indexed by place and hold club numbers. The fixture reseeds the platform generator
// first and owns the store object through which tests plant and inspect raw keys.
class LeagueTest : public ::testing::Test {
protected:
    // The constant seed makes draws from this generator repeat from run to run, which keeps the
    // percentage limits on the home flags from failing by chance.
    void SetUp() override { engine::Random::Platform().Reseed(2024); }

    // Stores the points and goals of every club and sorts the table.
    static void Sort(const std::array<int, 32>& points, const std::array<int, 32>& goalsFor,
                     const std::array<int, 32>& goalsAgainst) {
        // The values go into the working arrays and into the store before the sort, so both agree
        // when it runs.
        GameData::club_mode_Score = points;
        GameData::club_mode_GF = goalsFor;
        GameData::club_mode_GA = goalsAgainst;
        GameData::SaveClubModeScore();
        GameData::SaveClubModeGF();
        GameData::SaveClubModeGA();
        GameData::SortCurrentClubScore();
        // The rankings are reread after the sort, so the tests compare what was stored and not
        // only what the sort left in memory.
        GameData::ReadClubModeCurrentRanking();
        GameData::ReadClubModeTeamCurrentRanking();
        GameData::ReadClubModeLastRanking();
    }

    TempStore store;
};

TEST_F(LeagueTest, FixtureOrderIsTheUsersClubThenAPermutationOfTheOtherClubs) {
    // 0 and 31 are the two ends of the club range, where an error in leaving out the user's club
    // would show first.
    for (int myClub : {0, 7, 31}) {
        for (int season = 0; season < 5; ++season) {
            GameData::SaveMyClubTeamNumber(myClub);
            GameData::ClubResplitGroup();
            // No club has number -1, so an entry the read fails to fill breaks the comparison
            // below.
            GameData::Club_Team_Group.fill(-1);
            GameData::ReadClubTeamGroup();
            EXPECT_EQ(GameData::Club_Team_Group[0], myClub);
            std::array<int, 32> sorted = GameData::Club_Team_Group;
            std::sort(sorted.begin() + 1, sorted.end());
            std::array<int, 31> others{};
            std::iota(others.begin(), others.end(), 0);
            // This closes the gap at the user's club. With myClub 7 the values 0 to 6 stay and 7
            // to 30 become 8 to 31; with 31 nothing moves, and with 0 every value moves up by one.
            for (int& club : others) club += club >= myClub ? 1 : 0;
            EXPECT_TRUE(std::equal(others.begin(), others.end(), sorted.begin() + 1)) << myClub;
        }
    }
}

TEST_F(LeagueTest, AClubNumberOutOfRangeIsDrawnAsClubZero) {
    // The number is written straight to its key, because 40 lies outside the 32 clubs and the test
    // is about what the draw makes of such a stored value.
    store.Store().SetInt("My_Club_Team_Number_String_Name", 40);
    GameData::ClubResplitGroup();
    GameData::ReadClubTeamGroup();
    EXPECT_EQ(GameData::Club_Team_Group[0], 0);
    // Club 0 now stands in for the user's club, so it must not turn up again among the opponents.
    EXPECT_EQ(std::count(GameData::Club_Team_Group.begin() + 1, GameData::Club_Team_Group.end(), 0), 0);
}

TEST_F(LeagueTest, NewSeasonDrawsHomeFlagsAndClearsTheMatchdayScores) {
    // Non-zero scores are stored first, so the zeros counted at the end can only come from the
    // clearing.
    GameData::Club_We_Score_My.fill(3);
    GameData::Club_We_Score_Opp.fill(2);
    GameData::SaveClubWeScoreMy();
    GameData::SaveClubWeScoreOpp();
    int homeGames = 0;
    int switches = 0;
    for (int season = 0; season < 40; ++season) {
        GameData::ClearWeScoreAndSetIsHome();
        for (int r = 0; r < 32; ++r) {
            // The default -1 makes a flag that was never stored fail the check on the next line.
            const int flag = store.Store().GetInt("Club_We_Is_Home_Field_Name" + std::to_string(r), -1);
            ASSERT_TRUE(flag == 0 || flag == 1);
            homeGames += flag;
            // Matchday 0 has no predecessor within its season, so 40 seasons give 40 * 31 = 1240
            // pairs to compare.
            if (r > 0) switches += GameData::Club_We_Is_Home_Field[r] != GameData::Club_We_Is_Home_Field[r - 1];
        }
    }
    // Home and away tend to alternate: a change follows 65 % of the matchdays.
    EXPECT_GT(switches, 40 * 31 * 55 / 100);
    // Of 1280 flags, more than 512 and fewer than 768 must be home games. The limit on changes
    // above is 682 of 1240, which independent even draws, at about 620, would normally miss.
    EXPECT_GT(homeGames, 40 * 32 * 40 / 100);
    EXPECT_LT(homeGames, 40 * 32 * 60 / 100);
    GameData::ReadClubWeScoreMy();
    GameData::ReadClubWeScoreOpp();
    EXPECT_EQ(std::count(GameData::Club_We_Score_My.begin(), GameData::Club_We_Score_My.end(), 0), 32);
    EXPECT_EQ(std::count(GameData::Club_We_Score_Opp.begin(), GameData::Club_We_Score_Opp.end(), 0), 32);
}

TEST_F(LeagueTest, NextOpponentFollowsTheMatchdaysPlayed) {
    GameData::SaveMyClubTeamNumber(31);
    // After the reversal entry k holds club 31 - k, so the user's club 31 is in entry 0 and the
    // expected opponents can be worked out by hand.
    std::iota(GameData::Club_Team_Group.begin(), GameData::Club_Team_Group.end(), 0);
    std::reverse(GameData::Club_Team_Group.begin(), GameData::Club_Team_Group.end());
    GameData::SaveClubTeamGroup();
    // A damaged negative count still names an opponent, never the user's own club in entry 0.
    const std::pair<int, int> opponents[] = {{0, 30}, {5, 25}, {30, 0}, {31, 30}, {-1, 0}};
    // The opponent after p matches is entry p + 1: 5 played gives entry 6, club 25. At 31 played
    // the order starts over at entry 1, club 30, and -1 gives the last entry, club 0.
    for (const auto& [played, club] : opponents) {
        GameData::SaveClubModePlayedSumNumber(played);
        EXPECT_EQ(GameData::GetClubNextTeamNumber(), club) << played;
    }
}

// A damaged fixture order still holds each club once with the user's first: a repeat or a number
// out of range reads as a club the order lacks, so no club is met twice and the user never meets
// his own club.
TEST_F(LeagueTest, ADamagedFixtureOrderReadsEachClubOnceWithTheUsersClubFirst) {
    // An order that was never stored reads as 32 zeros. That is the state before the first draw
    // and not damage, so it must not log a warning.
    engine::LogCapture none;
    GameData::ReadClubTeamGroup();
    EXPECT_EQ(std::count(GameData::Club_Team_Group.begin(), GameData::Club_Team_Group.end(), 0), 32) << "none drawn yet";
    EXPECT_EQ(none.Count(engine::LogLevel::Warning), 0);

    GameData::SaveMyClubTeamNumber(7);
    GameData::ClubResplitGroup();
    // A copy is needed because the later read overwrites the working array.
    const std::array<int, 32> drawn = GameData::Club_Team_Group;
    // Entry 3 now repeats the club of entry 5, and entry 9 is out of range, so the clubs drawn for
    // 3 and 9 are lost. Entry 0 and entry 12 have changed places, which puts the user's club 7 at
    // matchday 12.
    store.Store().SetInt("Club_Team_Group_Name3", drawn[5]);
    store.Store().SetInt("Club_Team_Group_Name9", 99);
    store.Store().SetInt("Club_Team_Group_Name0", drawn[12]);
    store.Store().SetInt("Club_Team_Group_Name12", 7);
    engine::LogCapture log;
    GameData::ReadClubTeamGroup();
    EXPECT_EQ(GameData::Club_Team_Group[0], 7);
    EXPECT_EQ(GameData::Club_Team_Group[12], drawn[12]);
    std::array<int, 32> sorted = GameData::Club_Team_Group;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 32> everyClub{};
    std::iota(everyClub.begin(), everyClub.end(), 0);
    EXPECT_EQ(sorted, everyClub);
    EXPECT_EQ(GameData::Club_Team_Group[3], drawn[5]) << "the first of two entries keeps its club";
    // If the draw had put 20 in entry 3 and 4 in entry 9, entry 5 would now hold 4 and entry 9
    // would hold 20.
    EXPECT_EQ((std::array{GameData::Club_Team_Group[5], GameData::Club_Team_Group[9]}),
              (std::array{std::min(drawn[3], drawn[9]), std::max(drawn[3], drawn[9])}))
        << "the repeat and the number out of range take the clubs the order lost, lowest first";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Club_Team_Group_Name has 2 entries"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "holds the user's club 7 at matchday 12"));
    // Counts 0 to 30 reach entries 1 to 31, so every opponent of the season is checked.
    for (int played = 0; played < 31; ++played) {
        GameData::SaveClubModePlayedSumNumber(played);
        EXPECT_NE(GameData::GetClubNextTeamNumber(), 7) << played;
    }
}

TEST_F(LeagueTest, ANewCareerResetsTheTable) {
    // The match count and the wins start above zero, so the zeros expected below prove a reset.
    GameData::SaveClubModePlayedSumNumber(12);
    GameData::club_mode_W.fill(4);
    GameData::SaveClubModeW();
    GameData::ClearClubAllScoreAndResplitGroup();
    EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), 0);
    EXPECT_EQ(GameData::ReadClubModeRefreshCurrentPlayedNumber(), 0);
    GameData::ReadClubModeW();
    GameData::ReadClubModeCurrentRanking();
    for (int club = 0; club < 32; ++club) {
        EXPECT_EQ(GameData::club_mode_W[club], 0);
        // A fresh table ranks the clubs by number, so position and club number agree.
        EXPECT_EQ(GameData::club_mode_current_ranking[club], club);
    }
}

TEST_F(LeagueTest, AllLevelStandingsKeepClubOrder) {
    // Empty braces give arrays of zeros, so no club is ahead on points or goal difference and both
    // rankings must be the identity.
    Sort({}, {}, {});
    for (int p = 0; p < 32; ++p) {
        EXPECT_EQ(GameData::club_mode_current_ranking[p], p);
        EXPECT_EQ(GameData::club_mode_team_current_ranking[p], p);
    }
}

TEST_F(LeagueTest, StandingsRankByPointsThenGoalDifference) {
    std::array<int, 32> points{}, goalsFor{}, goalsAgainst{};
    // The goal differences are 2 for club 3, 5 for club 8, 2 for club 20 and 20 for club 12, which
    // gives the order 5, 8, 3, 20, 12.
    points[5] = 9;
    points[3] = 6, goalsFor[3] = 3, goalsAgainst[3] = 1;
    points[8] = 6, goalsFor[8] = 5;
    points[20] = 6, goalsFor[20] = 2;
    // Fewer points but a far better goal difference stays below.
    points[12] = 3, goalsFor[12] = 20;
    Sort(points, goalsFor, goalsAgainst);
    EXPECT_EQ(GameData::club_mode_current_ranking[0], 5);
    EXPECT_EQ(GameData::club_mode_current_ranking[1], 8);
    // 3 and 20 are level on points and goal difference: the earlier in the working order stays first.
    EXPECT_EQ(GameData::club_mode_current_ranking[2], 3);
    EXPECT_EQ(GameData::club_mode_current_ranking[3], 20);
    EXPECT_EQ(GameData::club_mode_current_ranking[4], 12);
    // One array maps a position to its club and the other a club to its position, so applying both
    // must return the starting position.
    for (int p = 0; p < 32; ++p) EXPECT_EQ(GameData::club_mode_team_current_ranking[GameData::club_mode_current_ranking[p]], p);

    // With 30 points club 12 climbs from position 4 to 0 and pushes club 5 from 0 to 1. The last
    // ranking is indexed by club and still holds the old 4 and 0.
    points[12] = 30;
    Sort(points, goalsFor, goalsAgainst);
    EXPECT_EQ(GameData::club_mode_current_ranking[0], 12);
    // Each club's position before this sort is kept for the standings' moves.
    EXPECT_EQ(GameData::club_mode_team_last_ranking[12], 4);
    EXPECT_EQ(GameData::club_mode_team_last_ranking[5], 0);
    EXPECT_EQ(GameData::club_mode_current_ranking[1], 5);
}

}  // namespace
