// The team, player and training-gain records: their JSON form, ratings, copies and checked reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "tests/game/data/TempStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

CountryTeamProperties Team(int ID) {
    CountryTeamProperties team;
    team.ID = ID;
    team.name = "Rhone United";
    team.teamSquad = 3;
    team.teammatesNumber = 20;
    for (int k = 0; k < 11; ++k) team.teammatesStarting[k] = 100 + k;
    for (int k = 0; k < 7; ++k) team.teammatesSubstitutes[k] = 200 + k;
    team.otherTeammatesNumber = 2;
    team.otherTeammates = std::vector<int>{300, 301};
    return team;
}

TEST(Records, NewRecordsWriteEveryMemberInFieldOrder) {
    EXPECT_EQ(engine::json::Write(PlayerProperties()),
              "{\"ID\":0,\"name\":null,\"number\":0,\"stand\":null,\"speed\":0,\"speedHighest\":0,\"shoot\":0,"
              "\"shootHighest\":0,\"defend\":0,\"defendHighest\":0,\"pass\":0,\"passHighest\":0,\"power\":0,"
              "\"powerHighest\":0,\"GK\":0,\"GKHighest\":0,\"buyMoney\":0,\"buyPoint\":0,\"grade\":0,\"buyType\":0}");
    EXPECT_EQ(engine::json::Write(PlayerAddProperties()),
              "{\"ID\":0,\"speed\":0,\"shoot\":0,\"defend\":0,\"pass\":0,\"power\":0,\"GK\":0}");
    EXPECT_EQ(engine::json::Write(CountryTeamProperties()),
              "{\"ID\":0,\"name\":\"\",\"teamSquad\":0,\"teammatesNumber\":0,\"teammatesNumberHighest\":30,"
              "\"teammatesStarting\":[0,0,0,0,0,0,0,0,0,0,0],\"teammatesSubstitutes\":[0,0,0,0,0,0,0],"
              "\"otherTeammatesNumber\":0,\"otherTeammates\":null}");
}

TEST(Records, NamesWithQuotesBackslashesAndAccentsSurviveTheStore) {
    TempStore store;
    GameData::SavePlayersSumNumber(1);
    PlayerProperties player;
    player.name = "Zo\"e \\ Brún-Ødegård \xE6\x9D\x8E";
    player.stand = "CAM";
    player.grade = 3;
    GameData::SavePlayersInitialData(0, engine::json::Write(player));
    CountryTeamProperties team = Team(2);
    team.name = "São \"Paulo\" \\ Ñ";
    ReadTeamAndPlayerData::SetTeamClubCurrentData(team);
    store.Reopen();

    const std::optional<PlayerProperties> back = ReadTeamAndPlayerData::GetPlayerInitialData(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, player.name);
    EXPECT_EQ(back->stand, "CAM");
    EXPECT_EQ(back->grade, 3);
    const std::optional<CountryTeamProperties> teamBack = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    ASSERT_TRUE(teamBack);
    EXPECT_EQ(teamBack->name, team.name);
    EXPECT_EQ(teamBack->teammatesStarting, team.teammatesStarting);
    EXPECT_EQ(teamBack->otherTeammates, team.otherTeammates);
}

TEST(Records, RatingWeighsBasePlusGainsByPosition) {
    PlayerProperties player;
    player.speed = player.shoot = player.defend = player.pass = player.power = player.GK = 50;
    PlayerAddProperties gains;
    LogCapture log;
    // A code outside the list rates with equal outfield weights and is logged.
    EXPECT_EQ(gains.GetPlayerScore(player, "XX"), 50);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not Find XX !"));

    player.stand = "lcb";
    player.speed = 60, player.shoot = 30, player.defend = 80, player.pass = 40, player.power = 70, player.GK = 10;
    gains.defend = 5;
    gains.power = 2;
    // CB weights 0.1, 0.05, 0.4, 0.1, 0.35, 0 on 60, 30, 85, 40, 72, 10: 70.7.
    EXPECT_EQ(gains.GetPlayerScore(player), 70);
    for (const char* code : {"rcb", "Rcb", "RCB", "CB", "LCB"}) EXPECT_EQ(gains.GetPlayerScore(player, code), 70) << code;

    // CAM weights 0.25, 0.3, 0.05, 0.3, 0.1 on 72, 72, 70, 72, 72: 71.9 rates 71.
    PlayerProperties playmaker;
    playmaker.speed = playmaker.shoot = playmaker.pass = playmaker.power = 72;
    playmaker.defend = 70;
    playmaker.GK = 99;
    EXPECT_EQ(PlayerAddProperties().GetPlayerScore(playmaker, "CAM"), 71);
}

TEST(Records, ACopyNeverHoldsMoreOthersThanItsSourceOr10000) {
    CountryTeamProperties big = Team(1);
    big.otherTeammatesNumber = 12000;
    big.otherTeammates = std::vector<int>(12000, 7);
    const CountryTeamProperties copy(big);
    EXPECT_EQ(copy.otherTeammatesNumber, 10000);
    EXPECT_EQ(copy.otherTeammates->size(), 10000u);

    CountryTeamProperties overCounted = Team(1);
    overCounted.otherTeammatesNumber = 50;
    CountryTeamProperties assigned;
    assigned = overCounted;
    EXPECT_EQ(assigned.otherTeammatesNumber, 2);
    EXPECT_EQ(assigned.otherTeammates, (std::vector<int>{300, 301}));
    EXPECT_EQ(assigned.teammatesStarting, overCounted.teammatesStarting);

    CountryTeamProperties none = Team(1);
    none.otherTeammatesNumber = 3;
    none.otherTeammates.reset();
    EXPECT_EQ(CountryTeamProperties(none).otherTeammatesNumber, 0);
}

class RecordReads : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::SavePlayersSumNumber(3);
        GameData::SaveTeamsClubSumNumber(32);
        GameData::SaveTeamsCountrySumNumber(32);
        PlayerProperties player;
        player.ID = 1;
        GameData::SavePlayersInitialData(1, engine::json::Write(player));
        PlayerAddProperties gains;
        gains.ID = 1;
        gains.shoot = 4;
        ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
        GameData::SaveTeamsClubInitialData(5, engine::json::Write(Team(5)));
    }

    TempStore store;
};

TEST_F(RecordReads, StoredRecordsReadBack) {
    EXPECT_TRUE(ReadTeamAndPlayerData::GetPlayerInitialData(1));
    const std::optional<PlayerAddProperties> gains = ReadTeamAndPlayerData::GetClubPlayerAddData(1);
    ASSERT_TRUE(gains);
    EXPECT_EQ(gains->shoot, 4);
    const std::optional<CountryTeamProperties> team = ReadTeamAndPlayerData::GetTeamClubInitialData(5);
    ASSERT_TRUE(team);
    EXPECT_EQ(engine::json::Write(*team), engine::json::Write(Team(5)));
}

TEST_F(RecordReads, IdsOutsideTheCountGiveNoRecordAndAnError) {
    struct Case {
        bool (*read)();
        const char* message;
    };
    const Case cases[] = {
        {[] { return ReadTeamAndPlayerData::GetPlayerInitialData(3).has_value(); },
         "GetPlayerInitialData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetPlayerInitialData(-1).has_value(); },
         "GetPlayerInitialData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetClubPlayerAddData(7).has_value(); },
         "GetPlayerAddData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetWorldCupPlayerAddData(3).has_value(); },
         "GetPlayerAddData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetTeamClubInitialData(32).has_value(); }, "GetTeamClubInitialData"},
        {[] { return ReadTeamAndPlayerData::GetTeamCountryInitialData(40).has_value(); }, "GetTeamCountryInitialData"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.read()) << c.message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
    }
}

TEST_F(RecordReads, MissingOrDamagedRecordsGiveNoRecordAndAnError) {
    const std::pair<const char*, const char*> damaged[] = {
        {"Teams_Club_Initial_Datas_String_Name6", "{\"ID\":6,\"teammatesStarting\":"},
        {"Teams_Club_Initial_Datas_String_Name7", "{\"ID\":7,\"teammatesStarting\":[1,2,3]}"},
        {"Teams_Club_Initial_Datas_String_Name8", "{\"ID\":8,\"teammatesStarting\":null}"},
        {"Teams_Club_Initial_Datas_String_Name9", "[]"},
    };
    for (const auto& [key, text] : damaged) store.Store().SetString(key, text);
    for (int ID : {4, 6, 7, 8, 9}) {
        LogCapture log;
        EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamClubInitialData(ID)) << ID;
        EXPECT_GT(log.Count(LogLevel::Error), 0) << ID;
    }
    LogCapture log;
    EXPECT_FALSE(ReadTeamAndPlayerData::GetPlayerInitialData(0));
    EXPECT_FALSE(ReadTeamAndPlayerData::GetWorldCupPlayerAddData(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RecordReads, CurrentTeamsAreAbsentUntilStored) {
    LogCapture log;
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamClubCurrentData());
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamCountryCurrentData());
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ReadTeamAndPlayerData::SetTeamCountryCurrentData(Team(9));
    ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(Team(10));
    EXPECT_EQ(ReadTeamAndPlayerData::GetTeamCountryCurrentData()->ID, 9);
    EXPECT_EQ(ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData()->ID, 10);
}

TEST_F(RecordReads, OutOfRangeTableIndexesReadTheirDefault) {
    CountryTeamProperties team = Team(40);
    team.teamSquad = 12;
    team.otherTeammatesNumber = 9;
    GameData::SaveTeamsClubInitialData(11, engine::json::Write(team));
    PlayerProperties player;
    player.grade = 7;
    GameData::SavePlayersInitialData(2, engine::json::Write(player));

    LogCapture log;
    const std::optional<CountryTeamProperties> read = ReadTeamAndPlayerData::GetTeamClubInitialData(11);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ID, 11);
    EXPECT_EQ(read->teamSquad, 0);
    EXPECT_EQ(read->otherTeammatesNumber, 2);
    EXPECT_EQ(ReadTeamAndPlayerData::GetPlayerInitialData(2)->grade, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

}  // namespace
