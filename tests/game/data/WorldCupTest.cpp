// The World Cup: the stored stage, the group draw from the pots and the next opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/match/tables/GameParam.h"
#include "tests/game/data/TempStore.h"

namespace {

// Checks the World Cup state, which GameData holds in static arrays and in the current key-value
// store. A test fills an array, saves it, sets the stage or the matchday count, and then asks for
// the next opponent or reads the values back. Each test has its own temporary store, but the
// static arrays outlive a test, so one that depends on an array fills it first.
class WorldCupTest : public ::testing::Test {
protected:
    // Reseeding before each test keeps numbers drawn from this generator independent of the tests
    // that ran earlier.
    void SetUp() override { engine::Random::Platform().Reseed(77); }

    // Group table entry i holds country i, so that an answer names its entry.
    static void StoreLabelledGroups() {
        std::iota(GameData::world_cup_group_32.begin(), GameData::world_cup_group_32.end(), 0);
        GameData::SaveWorldCupCountryGroup32();
    }

    // Built before SetUp runs and makes itself the current store, so what GameData saves in a test
    // goes to a folder that is deleted with the fixture.
    TempStore store;
};

TEST_F(WorldCupTest, StageIsStoredAsTheNumberOfTeamsLeft) {
    // Nothing has been saved in the fresh store yet, and a missing entry reads as the first stage.
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
    // Numbers that match no stage, here 7 and 0, read as game over, just as -1 does.
    const std::pair<int, WorldCupProgress> reads[] = {{-1, Progress_GameOver}, {32, Progress_32}, {16, Progress_16},
                                                      {8, Progress_8},          {4, Progress_4},   {2, Progress_2},
                                                      {1, Progress_1},          {7, Progress_GameOver}, {0, Progress_GameOver}};
    for (const auto& [stored, stage] : reads) {
        // Written under the raw key, past the Save method, so that unexpected numbers can be
        // stored as well.
        store.Store().SetInt("World_Cup_Current_Progress_Name", stored);
        EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), stage) << stored;
    }
    GameData::SaveWorldCupCountryCurrentProgress(Progress_GameOver);
    EXPECT_EQ(store.Store().GetInt("World_Cup_Current_Progress_Name", 0), -1);
    GameData::SaveWorldCupCountryCurrentProgress(Progress_4);
    EXPECT_EQ(store.Store().GetInt("World_Cup_Current_Progress_Name", 0), 4);
    // Saving differs from reading here: the value 9 is stored as 32, so it comes back as
    // Progress_32 and not as game over.
    GameData::SaveWorldCupCountryCurrentProgress(static_cast<WorldCupProgress>(9));
    EXPECT_EQ(store.Store().GetInt("World_Cup_Current_Progress_Name", 0), 32);
    EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
}

TEST_F(WorldCupTest, EveryGroupHoldsOneCountryOfEachPotInPotOrder) {
    for (int cup = 0; cup < 10; ++cup) {
        // Scores of 3 and a count of 2 stand for an earlier cup, so the zeros expected at the end
        // show that the draw reset them.
        GameData::world_cup_scores.fill(3);
        GameData::SaveWorldCupCountryScores();
        GameData::SaveWorldCupCurrentProgressSumSets(2);
        GameData::ReSplitGroupWorldCup();
        // Wipes the copy in memory, so the groups checked below must have come from the store.
        GameData::world_cup_group_32.fill(-1);
        GameData::ReadWorldCupCountryGroup32();
        std::array<int, 32> drawn = GameData::world_cup_group_32;
        for (int g = 0; g < 8; ++g) {
            for (int k = 0; k < 4; ++k) {
                const auto& pot = GameParam::WorldCupResplitGroup[k];
                // Slot k of group g is entry 4 * g + k and must come from pot k: the last slot of
                // group 2 is entry 11 and is looked up in pot 3.
                EXPECT_NE(std::find(pot.begin(), pot.end(), drawn[4 * g + k]), pot.end()) << "group " << g << " slot " << k;
            }
        }
        std::sort(drawn.begin(), drawn.end());
        // After sorting, entry i can equal i throughout only if each of the 32 countries was drawn
        // exactly once.
        for (int country = 0; country < 32; ++country) EXPECT_EQ(drawn[country], country);
        EXPECT_TRUE(GameData::ReadWorldCupHasSplitGroup());
        EXPECT_EQ(GameData::ReadWorldCupCountryCurrentProgress(), Progress_32);
        EXPECT_EQ(GameData::ReadWorldCupCurrentProgressSumSets(), 0);
        GameData::ReadWorldCupCountryScores();
        EXPECT_EQ(std::count(GameData::world_cup_scores.begin(), GameData::world_cup_scores.end(), 0), 32);
    }
}

TEST_F(WorldCupTest, GroupOpponentsComeInSlotOrder) {
    StoreLabelledGroups();
    // From each slot of group 2 (entries 8 to 11), the opponents on matchdays 0, 1 and 2.
    const std::array<std::array<int, 3>, 4> opponents = {{{9, 10, 11}, {8, 10, 11}, {8, 9, 11}, {8, 9, 10}}};
    for (int slot = 0; slot < 4; ++slot) {
        for (int played = 0; played < 3; ++played) {
            GameData::SaveWorldCupCurrentProgressSumSets(played);
            // The opponents are the other three entries in order, skipping the country itself:
            // country 9 meets 8 first, so with one match played its next opponent is 10.
            EXPECT_EQ(GameData::GetWorldCupNextTeamNumber(8 + slot), opponents[slot][played]) << slot << " " << played;
        }
    }
}

TEST_F(WorldCupTest, AMatchdayCountOutOfRangeIsLoggedAndStaysInTheGroup) {
    StoreLabelledGroups();
    // Matchday counts 0 to 2 are valid; these values lie just above, well above and below that
    // range.
    for (int played : {3, 7, -2}) {
        GameData::SaveWorldCupCurrentProgressSumSets(played);
        engine::LogCapture log;
        // Country 31 holds the last entry of the table, so its group is 28 to 31 and a step past
        // its own slot would leave the array.
        const int opponent = GameData::GetWorldCupNextTeamNumber(31);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ReadWorldCupCurrentProgressSumSets is out range!"));
        EXPECT_GE(opponent, 28);
        EXPECT_LE(opponent, 30);
    }
}

TEST_F(WorldCupTest, KnockoutOpponentIsTheOtherMemberOfThePair) {
    // Each round starts its labels at a different number; here entry i holds country 10 + i, so
    // country 15 sits at entry 5.
    std::iota(GameData::world_cup_group_16.begin(), GameData::world_cup_group_16.end(), 10);
    GameData::SaveWorldCupCountryGroup16();
    std::iota(GameData::world_cup_group_8.begin(), GameData::world_cup_group_8.end(), 20);
    GameData::SaveWorldCupCountryGroup8();
    std::iota(GameData::world_cup_group_4.begin(), GameData::world_cup_group_4.end(), 4);
    GameData::SaveWorldCupCountryGroup4();
    GameData::world_cup_group_2 = {6, 9};
    GameData::SaveWorldCupCountryGroup2();
    struct Case {
        WorldCupProgress stage;
        int country;
        int opponent;
    };
    // Entries pair up as 0 with 1, 2 with 3 and so on: country 15 at entry 5 meets 14 at entry 4.
    // Country 3 is not in the round of 16 and gets 11, the same answer as the holder of entry 0.
    // Once the final is over the answer is 0, which is also a country number, so the stage has to
    // be looked at first.
    const Case cases[] = {
        {Progress_16, 15, 14}, {Progress_16, 14, 15}, {Progress_16, 10, 11}, {Progress_16, 3, 11},
        {Progress_8, 27, 26},  {Progress_4, 5, 4},    {Progress_4, 6, 7},
        // In the final a country that is neither finalist gets entry 0.
        {Progress_2, 6, 9},    {Progress_2, 9, 6},    {Progress_2, 12, 6},
        {Progress_1, 6, 0},    {Progress_GameOver, 6, 0},
    };
    for (const Case& c : cases) {
        GameData::SaveWorldCupCountryCurrentProgress(c.stage);
        EXPECT_EQ(GameData::GetWorldCupNextTeamNumber(c.country), c.opponent) << c.stage << " " << c.country;
    }
}

}  // namespace
