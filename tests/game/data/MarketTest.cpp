// The club market: the stored player lists, grade points and stages, and the transfer offer draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProperties.h"
#include "game/data/TransferOfferOdds.h"
#include "tests/game/data/TempStore.h"

namespace {

// Stores players 0 .. grades.size() - 1 with the given grades, all of them in the pool.
void StorePool(const std::vector<int>& grades) {
    // The id equals the index into grades, so a test can look up a player's grade by the id it was
    // offered.
    for (std::size_t id = 0; id < grades.size(); ++id) {
        PlayerProperties player;
        player.ID = static_cast<int>(id);
        player.grade = grades[id];
        GameData::SavePlayersInitialData(player.ID, engine::json::Write(player));
        GameData::Club_Mode_Store_Players_ID[id] = player.ID;
    }
    // The count is saved before the list. The buy list needs this order, since its save writes no
    // more entries than the stored count.
    GameData::SavePlayersSumNumber(static_cast<int>(grades.size()));
    GameData::SaveClubModeStorePlayerNumber(static_cast<int>(grades.size()));
    GameData::SaveClubModeStorePlayers();
}

// Goes through the game's own append, which skips an id already on the list, so a test may acquire
// the same player twice.
void Acquire(const std::vector<int>& ids) {
    for (int id : ids) GameData::AddClubModeBuyPlayer(id);
}

// Wraps the pointer interface: the call gets room for maxNumber ids and reports how many it
// filled, and the buffer is then cut to that count. A count left at -1 becomes an empty offer, so
// a test that must tell -1 from 0 makes the call itself.
std::vector<int> Offer(int maxNumber) {
    std::vector<int> ids(static_cast<std::size_t>(maxNumber), -1);
    int count = -1;
    CountryTeamProperties().GetTeamCurrentShowingPlayer(ids.data(), count, maxNumber);
    ids.resize(static_cast<std::size_t>(std::max(count, 0)));
    return ids;
}

// The engine clock is shared by the whole process. The fixture installs a counting tick source
// before each test and passes nullptr afterwards, so that the source does not carry over into
// later tests.
class MarketTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(11)); }
    void TearDown() override { engine::Clock::SetSource(nullptr); }

    TempStore store;
};

TEST_F(MarketTest, SavingAListWritesOnlyTheStoredCountOfEntries) {
    GameData::Club_Mode_Buy_Players = {70, 71, 72};
    GameData::SaveClubModeBuyPlayerNumber(3);
    GameData::SaveClubModeBuyPlayers();
    // With the count lowered to 1, saving {80, 81} replaces only entry 0. Entries 1 and 2 keep 71
    // and 72 from the first save, and 81 is not written.
    GameData::SaveClubModeBuyPlayerNumber(1);
    GameData::Club_Mode_Buy_Players = {80, 81};
    GameData::SaveClubModeBuyPlayers();
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Buy_Player_Number_Name0", -1), 80);
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Buy_Player_Number_Name1", -1), 71);
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Buy_Player_Number_Name2", -1), 72);

    // The leftover 71 and 72 stay out of the list because the read stops at the stored count of 1.
    GameData::ReadClubModeBuyPlayers();
    EXPECT_EQ(GameData::Club_Mode_Buy_Players, std::vector<int>{80});

    // A stored count beyond what the working list holds writes only what it holds.
    GameData::SaveClubModeBuyPlayerNumber(4);
    GameData::Club_Mode_Buy_Players = {90};
    GameData::SaveClubModeBuyPlayers();
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Buy_Player_Number_Name0", -1), 90);
    // Entries 1 and 2 still exist from the first save, so key 3 is the first whose absence shows
    // that the save stopped at the end of the list.
    EXPECT_FALSE(store.Store().HasKey("Club_Mode_Buy_Player_Number_Name3"));
}

// Both lists append an id once, store count and entries under their own keys, and start from
// what is stored rather than from a stale working copy.
TEST_F(MarketTest, AcquiredAndReleasedListsAppendEachIdOnce) {
    // Bundles the functions of one list so the same steps run on both. The working member is a
    // reference, so changing it changes the GameData list itself.
    struct List {
        const char* key;
        void (*add)(int);
        void (*read)();
        std::vector<int>& working;
    };
    const List lists[] = {
        {"Club_Mode_Buy_Player_Number_Name", GameData::AddClubModeBuyPlayer, GameData::ReadClubModeBuyPlayers,
         GameData::Club_Mode_Buy_Players},
        {"Club_Mode_Release_Player_Number_Name", GameData::AddClubModeReleasePlayer,
         GameData::ReadClubModeReleasePlayers, GameData::Club_Mode_Release_Players},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.key);
        // The store holds the single id 123 while the working list holds 1, 2, 3. An append that
        // trusted the working list would keep those three.
        store.Store().SetInt(list.key, 1);
        store.Store().SetInt(std::string(list.key) + "0", 123);
        list.working = {1, 2, 3};
        // 124 is appended, 123 and the second 124 are already there, and 302 is appended, which
        // leaves three entries. The bare key holds the count, and the key plus an index holds an
        // entry.
        for (int id : {124, 123, 124, 302}) list.add(id);
        EXPECT_EQ(store.Store().GetInt(list.key, -1), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(store.Store().GetInt(std::string(list.key) + std::to_string(i), -1), (std::array{123, 124, 302}[i]));
        list.working.clear();
        list.read();
        EXPECT_EQ(list.working, (std::vector<int>{123, 124, 302}));
    }
}

TEST_F(MarketTest, ALeagueResetEmptiesBothLists) {
    GameData::AddClubModeBuyPlayer(50);
    GameData::AddClubModeReleasePlayer(50);
    GameData::ClearClubModeBuyAndReleasePlayers();
    GameData::ReadClubModeBuyPlayers();
    GameData::ReadClubModeReleasePlayers();
    EXPECT_TRUE(GameData::Club_Mode_Buy_Players.empty());
    EXPECT_TRUE(GameData::Club_Mode_Release_Players.empty());
    // The next id after a reset must land in entry 0, which shows that the count was reset along
    // with the lists.
    GameData::AddClubModeReleasePlayer(51);
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Release_Player_Number_Name0", -1), 51);
}

TEST_F(MarketTest, AListCountBeyondItsRoomIsKeptWithinIt) {
    store.Store().SetInt("Club_Mode_Store_Player_Number_Name", 5000);
    // Index 999 is the last of the 1000 places, so finding 42 there shows that the excessive count
    // is cut to the room and the list is not dropped.
    store.Store().SetInt("Club_Mode_Store_Player_Number_Name999", 42);
    engine::LogCapture log;
    GameData::ReadClubModeStorePlayers();
    EXPECT_EQ(GameData::Club_Mode_Store_Players_ID[999], 42);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Club_Mode_Store_Player_Number_Name"));
    GameData::SaveClubModeStorePlayers();
    // Key 1000 would be the first one past the room.
    EXPECT_FALSE(store.Store().HasKey("Club_Mode_Store_Player_Number_Name1000"));
}

TEST_F(MarketTest, GradePointsSetTheStage) {
    // The pairs sit on both sides of each limit: stage 2 starts at 20 points, stage 3 at 60 and
    // stage 4 at 150.
    const std::pair<int, int> stages[] = {{0, 1}, {19, 1}, {20, 2}, {59, 2}, {60, 3}, {149, 3}, {150, 4}, {900, 4}};
    for (const auto& [points, stage] : stages) {
        GameData::SaveClubBuyedPlayerGrades(points);
        EXPECT_EQ(CountryTeamProperties().GetTeamCurrentStage(), stage) << points;
    }
    GameData::SaveClubBuyedPlayerGrades(0);
    // Each call adds to the stored sum. Grades 0 to 4 add 1, 4, 10, 25 and 50, 90 in all, while 5
    // and -1 are no grades and add nothing.
    for (int grade : {0, 1, 2, 3, 4, 5, -1}) GameData::SetClubBuyedPlayerGrades(grade);
    EXPECT_EQ(GameData::ReadClubBuyedPlayerGrades(), 1 + 4 + 10 + 25 + 50);
}

TEST_F(MarketTest, OfferGradeFollowsTheStageOddsAndNeverWantsAGradeWithoutChance) {
    struct Case {
        int stage;
        float draw;
        int grade;
    };
    // Draws are placed near the limits: at stage 1, 0.59 still gives grade 0 and 0.6 gives grade
    // 1. The same draw can be worth more at a higher stage, as 0.99 gives grade 3 at stage 3 and
    // grade 4 at stage 4.
    const Case cases[] = {
        {1, 0.0f, 0}, {1, 0.59f, 0}, {1, 0.6f, 1}, {1, 0.94f, 1}, {1, 0.96f, 2},
        {2, 0.5f, 1}, {2, 0.985f, 2}, {2, 0.995f, 3},
        {3, 0.99f, 3}, {3, 0.9999f, 4}, {4, 0.97f, 3}, {4, 0.99f, 4},
        // Stages 1 and 2 give grade 4 (and stage 1 grade 3) no chance, even at the top of the range.
        {1, 0.99999994f, 2}, {1, 1.0f, 2}, {2, 0.99999994f, 3}, {2, 1.0f, 3},
        {3, 1.0f, 4}, {4, 1.0f, 4},
    };
    // The function takes the draw first and the stage second, the reverse of the order in the
    // table.
    for (const Case& c : cases) EXPECT_EQ(TransferOfferGrade(c.draw, c.stage), c.grade) << c.stage << " " << c.draw;
}

TEST_F(MarketTest, OfferHoldsNotYetAcquiredPoolPlayersHighestGradeFirst) {
    StorePool({0, 1, 2, 3, 4, 0, 1, 2, 0, 1, 0, 0});
    // Player 4 is the only one of grade 4. 200 points mean stage 4, where grade 4 can be drawn, so
    // the offer must fill its 8 places even when the wanted grade has nobody left.
    Acquire({4, 9});
    GameData::SaveClubBuyedPlayerGrades(200);
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<int> offer = Offer(8);
        ASSERT_EQ(offer.size(), 8u);
        // A set drops repeats, so a size of 8 means that no player is offered twice.
        EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 8u);
        for (int id : offer) EXPECT_TRUE(id != 4 && id != 9) << id;
        std::vector<int> grades;
        for (int id : offer) grades.push_back(engine::json::Read<PlayerProperties>(GameData::ReadPlayersInitialData(id))->grade);
        // Read backwards the grades must not fall, which puts the highest first and allows equal
        // neighbours.
        EXPECT_TRUE(std::is_sorted(grades.rbegin(), grades.rend()));
    }
}

TEST_F(MarketTest, OfferIsAsLongAsTheCandidatesAllow) {
    StorePool({0, 1, 2, 3, 0});
    Acquire({0, 3});
    // Players 1, 2 and 4 are left, so an offer with room for 8 holds 3.
    EXPECT_EQ(Offer(8).size(), 3u);
    Acquire({0, 1, 2, 3, 4});
    // Called directly because Offer turns an untouched -1 into an empty list and would hide a
    // count that was not set.
    int count = -1;
    int ids[8];
    CountryTeamProperties().GetTeamCurrentShowingPlayer(ids, count, 8);
    EXPECT_EQ(count, 0);
}

TEST_F(MarketTest, AtTheFirstStageOffersComeFromTheGradesWithAChance) {
    std::vector<int> grades;
    // Eight players of each grade from 0 to 2 can fill an offer from one grade alone, so a
    // shortage never forces the draw on to the four players of grade 4.
    for (int grade : {0, 1, 2}) grades.insert(grades.end(), 8, grade);
    grades.insert(grades.end(), 4, 4);
    StorePool(grades);
    for (int draw = 0; draw < 50; ++draw) {
        for (int id : Offer(8)) EXPECT_LT(grades[static_cast<std::size_t>(id)], 3) << id;
    }
}

}  // namespace
