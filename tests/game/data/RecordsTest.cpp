// The team, player and training-gain records: their JSON form, ratings, copies and checked reads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "tests/game/data/TempStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Builds records in memory, sends them through their JSON text or a temporary store, and compares
// what the readers hand back. The store tests share a fixture that saves the player and team
// counts before the records, because the readers check ids against those counts. Damage is planted
// as raw text, and the tests then look at both the result and the log: either no record and an
// error, or a corrected record and warnings. Squads come from this helper, whose starters are 100
// to 110, substitutes 200 to 206 and further players 300 and 301, so a misplaced id shows its
// list.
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

// The text is compared whole, so renaming, moving or adding a member fails here. A player's name
// and stand start as null, as does a team's list of further players, while its line-up is written
// as 11 and 7 zeros. The limit of 30 is the one number that does not start at 0.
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
    // The checked read further down needs this count: with 400 players, id 0 is in range.
    GameData::SavePlayersSumNumber(400);
    PlayerProperties player;
    // Quotes and backslashes must be escaped in JSON, and the accented letters take several bytes
    // in UTF-8, so the name tests both the escaping and that the bytes come back unchanged.
    player.name = "Zo\"e \\ Brún-Ødegård \xE6\x9D\x8E";
    player.stand = "CAM";
    player.grade = 3;
    GameData::SavePlayersInitialData(0, engine::json::Write(player));
    CountryTeamProperties team = Team(2);
    team.name = "São \"Paulo\" \\ Ñ";
    ReadTeamAndPlayerData::SetTeamClubCurrentData(team);
    // After reopening, the records have to come from what the store kept, not from something held
    // by the open one.
    store.Reopen();

    const std::optional<PlayerProperties> back = ReadTeamAndPlayerData::GetPlayerInitialData(0);
    // ASSERT ends the test when there is no record, so the lines below do not dereference an empty
    // optional.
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
    // With all six attributes equal, any weights that add up to 1 give 50, so it is the warning
    // that shows the unknown code was noticed.
    player.speed = player.shoot = player.defend = player.pass = player.power = player.GK = 50;
    PlayerAddProperties gains;
    LogCapture log;
    // A code outside the list rates with equal outfield weights and is logged.
    EXPECT_EQ(gains.GetPlayerScore(player, "XX"), 50);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not Find XX !"));

    // Without a code argument the rating goes by stand, here in lower case. Equal outfield weights
    // would give 57 for the values below, not 70.
    player.stand = "lcb";
    player.speed = 60, player.shoot = 30, player.defend = 80, player.pass = 40, player.power = 70, player.GK = 10;
    gains.defend = 5;
    gains.power = 2;
    // CB weights 0.1, 0.05, 0.4, 0.1, 0.35, 0 on 60, 30, 85, 40, 72, 10: 70.7.
    EXPECT_EQ(gains.GetPlayerScore(player), 70);
    // Neither the side letter nor the case matters: these five codes share the CB weights. The
    // 70.7 is cut to 70, where rounding would give 71.
    for (const char* code : {"rcb", "Rcb", "RCB", "CB", "LCB"}) EXPECT_EQ(gains.GetPlayerScore(player, code), 70) << code;

    // CAM weights 0.25, 0.3, 0.05, 0.3, 0.1 on 72, 72, 70, 72, 72: 71.9 rates 71.
    PlayerProperties playmaker;
    playmaker.speed = playmaker.shoot = playmaker.pass = playmaker.power = 72;
    playmaker.defend = 70;
    // A GK of 99 must not lift an outfield rating; the five weights above already add up to 1.
    playmaker.GK = 99;
    EXPECT_EQ(PlayerAddProperties().GetPlayerScore(playmaker, "CAM"), 71);
}

TEST(Records, ACopyNeverHoldsMoreOthersThanItsSourceOr10000) {
    CountryTeamProperties big = Team(1);
    // 12000 is more than the 10000 a copy takes over, so the count and the list are both cut and
    // still agree with each other.
    big.otherTeammatesNumber = 12000;
    big.otherTeammates = std::vector<int>(12000, 7);
    const CountryTeamProperties copy(big);
    EXPECT_EQ(copy.otherTeammatesNumber, 10000);
    EXPECT_EQ(copy.otherTeammates->size(), 10000u);

    CountryTeamProperties overCounted = Team(1);
    // The count claims 50 while the list holds 2. Assignment keeps the smaller number, so a loop
    // that runs up to the count stays inside the list.
    overCounted.otherTeammatesNumber = 50;
    CountryTeamProperties assigned;
    assigned = overCounted;
    EXPECT_EQ(assigned.otherTeammatesNumber, 2);
    EXPECT_EQ(assigned.otherTeammates, (std::vector<int>{300, 301}));
    EXPECT_EQ(assigned.teammatesStarting, overCounted.teammatesStarting);

    CountryTeamProperties none = Team(1);
    none.otherTeammatesNumber = 3;
    // A null list counts as holding nothing, so the copy's count drops from 3 to 0.
    none.otherTeammates.reset();
    EXPECT_EQ(CountryTeamProperties(none).otherTeammatesNumber, 0);
}

// Gives each test a small store: counts for 400 players and 32 teams of both kinds, but records
// for just player 1, his club gains and club team 5. The other ids in range have nothing stored,
// and the test of missing records relies on that.
class RecordReads : public ::testing::Test {
protected:
    void SetUp() override {
        // The counts bound the ids that the checked reads accept: players 0 to 399 and teams 0 to
        // 31. An absent count reads as 0, which would put even the stored records out of range.
        GameData::SavePlayersSumNumber(400);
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

    // Being a member, the store is built before SetUp runs and so is in place for the first save;
    // googletest makes a new fixture for each test.
    TempStore store;
};

TEST_F(RecordReads, StoredRecordsReadBack) {
    EXPECT_TRUE(ReadTeamAndPlayerData::GetPlayerInitialData(1));
    const std::optional<PlayerAddProperties> gains = ReadTeamAndPlayerData::GetClubPlayerAddData(1);
    ASSERT_TRUE(gains);
    EXPECT_EQ(gains->shoot, 4);
    const std::optional<CountryTeamProperties> team = ReadTeamAndPlayerData::GetTeamClubInitialData(5);
    ASSERT_TRUE(team);
    // Comparing the two JSON texts covers all the written members at once, lists included.
    EXPECT_EQ(engine::json::Write(*team), engine::json::Write(Team(5)));
}

TEST_F(RecordReads, IdsOutsideTheCountGiveNoRecordAndAnError) {
    // The readers return different optional types, so each call is wrapped in a lambda without
    // captures, which converts to one plain function pointer type.
    struct Case {
        bool (*read)();
        const char* message;
    };
    // 400 and 32 are the first ids past the counts, and -1 tries the lower end, which is reported
    // in the same words. Club and World Cup gains share a message too.
    const Case cases[] = {
        {[] { return ReadTeamAndPlayerData::GetPlayerInitialData(400).has_value(); },
         "GetPlayerInitialData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetPlayerInitialData(-1).has_value(); },
         "GetPlayerInitialData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetClubPlayerAddData(700).has_value(); },
         "GetPlayerAddData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetWorldCupPlayerAddData(400).has_value(); },
         "GetPlayerAddData:ID is big than GameData.ReadPlayersSumNumber!"},
        {[] { return ReadTeamAndPlayerData::GetTeamClubInitialData(32).has_value(); }, "GetTeamClubInitialData"},
        {[] { return ReadTeamAndPlayerData::GetTeamCountryInitialData(40).has_value(); }, "GetTeamCountryInitialData"},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps an earlier case's error from satisfying this one.
        LogCapture log;
        EXPECT_FALSE(c.read()) << c.message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
    }
}

TEST_F(RecordReads, MissingOrDamagedRecordsGiveNoRecordAndAnError) {
    // The texts are written straight under the keys, which end in the team id. They fail in
    // different ways: JSON cut short, a line-up of 3, a null line-up, a value that is no object,
    // or, under 11, starters without substitutes.
    const std::pair<const char*, const char*> damaged[] = {
        {"Teams_Club_Initial_Datas_String_Name6", "{\"ID\":6,\"teammatesStarting\":"},
        {"Teams_Club_Initial_Datas_String_Name7", "{\"ID\":7,\"teammatesStarting\":[1,2,3]}"},
        {"Teams_Club_Initial_Datas_String_Name8", "{\"ID\":8,\"teammatesStarting\":null}"},
        {"Teams_Club_Initial_Datas_String_Name9", "[]"},
        // Without its line-up a record is no squad: a blank one would read as player 0 eighteen times.
        {"Teams_Club_Initial_Datas_String_Name10", "{}"},
        {"Teams_Club_Initial_Datas_String_Name11", "{\"teammatesStarting\":[1,2,3,4,5,6,7,8,9,10,11]}"},
        {"Teams_Club_Initial_Datas_String_Name12", "null"},
        {"Teams_Club_Initial_Datas_String_Name13", "42"},
    };
    for (const auto& [key, text] : damaged) store.Store().SetString(key, text);
    // Team 4 is within the 32 but has nothing stored, so it is the missing record; 5 is left out
    // because SetUp stores a good one.
    for (int ID : {4, 6, 7, 8, 9, 10, 11, 12, 13}) {
        LogCapture log;
        EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamClubInitialData(ID)) << ID;
        EXPECT_GT(log.Count(LogLevel::Error), 0) << ID;
    }
    LogCapture log;
    // Both ids are in range. Player 0 has no record, and player 1 has gains for the club mode but
    // none for the World Cup, which makes two errors.
    EXPECT_FALSE(ReadTeamAndPlayerData::GetPlayerInitialData(0));
    EXPECT_FALSE(ReadTeamAndPlayerData::GetWorldCupPlayerAddData(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RecordReads, CurrentTeamsAreAbsentUntilStored) {
    LogCapture log;
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamClubCurrentData());
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamCountryCurrentData());
    EXPECT_FALSE(ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData());
    // Having no current team yet is a normal state, unlike a gap in the tables of initial records,
    // so no error is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The different ids, 9 and 10, show that the country and quick-play teams are kept apart.
    ReadTeamAndPlayerData::SetTeamCountryCurrentData(Team(9));
    ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(Team(10));
    EXPECT_EQ(ReadTeamAndPlayerData::GetTeamCountryCurrentData()->ID, 9);
    EXPECT_EQ(ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData()->ID, 10);
}

TEST_F(RecordReads, OutOfRangeTableIndexesReadTheirDefault) {
    // ID 40 is past the 32 teams, but the record is saved under 11 and reads as 11. Squad 12 falls
    // back to 0, and a count of 9 over a list of 2 becomes 2.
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
    // This total covers the team and the player read together. Both records are still returned: a
    // bad index is replaced, while a bad line-up refuses the record.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

// Only a damaged store holds more further players than a record's limit, or ids beyond the
// players: the read keeps those that exist, up to the limit, with one warning for each reason.
TEST_F(RecordReads, FurtherPlayersAreReadUpToTheLimitAndOnlyThoseThatExist) {
    CountryTeamProperties team = Team(5);
    team.otherTeammatesNumber = 1300;
    team.otherTeammates = std::vector<int>();
    // Even k gives 650 ids from 1000 up, none of which exist. Odd k gives 0 to 649, of which 400
    // to 649 are past the last player. That makes 650 + 250 = 900 missing and 400 real players.
    for (int k = 0; k < 1300; ++k) team.otherTeammates->push_back(k % 2 == 0 ? 1000 + k : k / 2);
    GameData::SaveMyClubTeamCurrentData(engine::json::Write(team));

    LogCapture log;
    const std::optional<CountryTeamProperties> read = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    ASSERT_TRUE(read);
    // The real ids keep their order in the list, so the first 30 of them are 0 to 29.
    std::vector<int> expected(30);
    for (int k = 0; k < 30; ++k) expected[static_cast<size_t>(k)] = k;
    EXPECT_EQ(read->otherTeammates, expected);
    EXPECT_EQ(read->otherTeammatesNumber, 30);
    EXPECT_EQ(read->OtherTeammatesRoom(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names 900 further players that do not exist (player 1000 first)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds 400 further players, more than its 30; the first 30 are read"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // A damaged limit reads as the limit of a new record.
    team.teammatesNumberHighest = -4;
    team.otherTeammates = std::vector<int>{7, 8};
    team.otherTeammatesNumber = 2;
    // These calls work on the record in memory, without a read: -4 is taken as 30, and 2 further
    // players leave 30 - 2 = 28 places.
    EXPECT_EQ(team.OtherTeammatesLimit(), 30);
    EXPECT_EQ(team.OtherTeammatesRoom(), 28);
}

// Values that are summed, weighed or paid read within their scale, so that a damaged one can
// neither wrap a rating nor pay the user for a purchase.
TEST_F(RecordReads, AttributesGainsAndPricesReadWithinTheirScale) {
    // An attribute is held within 0 to 100, so the huge speed becomes 100 and -3 becomes 0. A
    // price may go up to the int maximum, so just the negative one is changed.
    GameData::SavePlayersInitialData(2, "{\"ID\":2,\"speed\":2147483647,\"speedHighest\":-3,\"buyMoney\":-5000,"
                                        "\"buyPoint\":40}");
    GameData::SaveClubPlayersAddData(2, "{\"ID\":2,\"shoot\":2147483000,\"GK\":-7,\"pass\":12}");
    LogCapture log;
    const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(2);
    const std::optional<PlayerAddProperties> gains = ReadTeamAndPlayerData::GetClubPlayerAddData(2);
    ASSERT_TRUE(player && gains);
    EXPECT_EQ((std::array{player->speed, player->speedHighest, player->buyMoney, player->buyPoint}),
              (std::array{100, 0, 0, 40}));
    EXPECT_EQ((std::array{gains->shoot, gains->GK, gains->pass}), (std::array{100, 0, 12}));
    // The player gives three warnings, for speed, speedHighest and buyMoney, and the gains give
    // two, for shoot and GK. The values in range, 40 and 12, give none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "buyMoney of player 2 -5000 is outside 0 to 2147483647; using 0"));
    const int rating = gains->GetPlayerScore(*player, "ST");
    EXPECT_GE(rating, 0);
    // 200 is a full attribute of 100 plus a full gain of 100.
    EXPECT_LE(rating, 200);
}

// The user's squad when his current record cannot be read: his club's own, with the players he
// has acquired, and the damaged record is left in the store as it is.
TEST_F(RecordReads, AnUnreadableCurrentRecordStandsAsTheClubsOwnSquadAndIsKept) {
    // Club 5 is the club whose record SetUp stored, so its initial squad is the one to fall back
    // on.
    GameData::SaveMyClubTeamNumber(5);
    GameData::SaveClubModeBuyPlayerNumber(2);
    GameData::Club_Mode_Buy_Players = {350, 301};
    GameData::SaveClubModeBuyPlayers();
    CountryTeamProperties own = Team(5);
    // The club's own further players are 300 and 301, and the bought ones are 350 and 301. Player
    // 301 is in both but is listed once, which leaves three.
    own.otherTeammates = std::vector<int>{300, 301, 350};
    own.otherTeammatesNumber = 3;

    LogCapture none;
    ASSERT_TRUE(UserTeamRecord::Squad(GM_Club));
    EXPECT_EQ(engine::json::Write(*UserTeamRecord::Squad(GM_Club)), engine::json::Write(own));
    EXPECT_EQ(none.Count(LogLevel::Warning), 0) << "none stored yet: the club's own squad, silently";

    // The last text is well-formed JSON with line-ups of 3 and 1 instead of 11 and 7, so parsing
    // without an error is not enough to make a record.
    for (const char* damaged : {"{}", "null", "42", "{\"teammatesStarting\":[1,2,3],\"teammatesSubstitutes\":[4]}"}) {
        SCOPED_TRACE(damaged);
        GameData::SaveMyClubTeamCurrentData(damaged);
        LogCapture log;
        // Read gives nothing for a damaged record, while Squad puts the club's own squad in its
        // place and warns.
        EXPECT_FALSE(UserTeamRecord::Read(GM_Club));
        const std::optional<CountryTeamProperties> squad = UserTeamRecord::Squad(GM_Club);
        ASSERT_TRUE(squad);
        EXPECT_EQ(engine::json::Write(*squad), engine::json::Write(own));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the user's club team record cannot be read"));
        // A damaged record still counts as stored, so this call must not replace it; doing so
        // would destroy what is left of the user's team.
        UserTeamRecord::StoreOwnSquadWhenNone(GM_Club);
        EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), damaged);
    }
    // With the damaged text gone, the same call does write, and what it writes is the fallback
    // squad with the bought player 350 in it.
    GameData::SaveMyClubTeamCurrentData("");
    UserTeamRecord::StoreOwnSquadWhenNone(GM_Club);
    EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), engine::json::Write(own));
}

}  // namespace
