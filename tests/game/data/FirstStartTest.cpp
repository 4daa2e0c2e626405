// The first start on the shipped configuration: the complete store it leaves, and that an
// interrupted first start is run again to the same store.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextAssets.h"
#include "engine/json/Json.h"
#include "engine/store/Store.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/SquadData.h"
#include "tests/game/data/TempStore.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

// The keys the first start writes, with the values it writes where they are fixed.
const std::pair<const char*, int> kFirstStartValues[] = {
    {"Is_First_Time_Start_Game", 0},
    {"First_Time_Choose_League_Name", 1},
    {"First_Time_Choose_WorldCup_Name", 1},
    {"Club_Mode_Played_Sum_Number_Name", 0},
    {"World_Cup_Has_Split_Group_Name", 0},
    {"My_Sum_Coins_Name", 400},
    {"My_Sum_Points_Name", 5},
    {"Club_Mode_Buy_Player_Number_Name", 0},
    {"Club_Mode_Release_Player_Number_Name", 0},
    {"Setting_Half_Length_String_Name", 0},
    {"Setting_Difficulty_Level_String_Name_New", 2},
    {"Setting_Floating_D_Pad_Name", 0},
    {"Setting_Tutorials_Name", 1},
    {"Setting_Menu_Music_Name", 50},
    {"Setting_SFX_Name", 1},
    {"Setting_RADAR_Name", 1},
    {"Tutorial_Career_Has_Shown_Name", 0},
    {"Tutorial_TeamManagement_Has_Shown_Name", 0},
    {"Tutorial_Transfer_Has_Shown_Name", 0},
    {"Tutorial_Store_Has_Shown_Name", 0},
    {"Tutorial_Tranning_Has_Shown_Name", 0},
    {"Tutorial_MySquad_Has_Shown_Name", 0},
    {"Tutorial_Playing_Has_Shown_Name", 0},
    {"Tutorial_Group_Has_Shown_Name", 0},
    {"Club_Mode_Has_Refresh_Player_Name", 0},
    {"Limited_Time_Has_Shown_Name", 0},
    {"Limited_Time_Has_Cancel_Name", 0},
    {"Award_Has_Continuee_Login_Name", 0},
    {"IS_First_Time_Start_Game_For_Facking_Loading", 1},
    {"IS_First_Time_Start_Game_For_EveryDay_Login", 1},
    {"Has_Shown_Rate", 0},
    {"Club_Mode_Calculate_AI_Add_Properties_Scores", 0},
    {"Club_Current_Lose_Or_Draw_Number", -1},
};

// The stored value of an int key and of a text key ("text:" and the text), or what is wrong
// with it.
std::string Value(engine::KeyValueStore& store, const std::string& key) {
    // A missing key gets a word of its own instead of a default number, so a key that was never
    // written cannot pass for one holding 0.
    if (!store.HasKey(key)) return "absent";
    const std::optional<int> number = store.FindInt(key);
    return number ? std::to_string(*number) : "not an int";
}

// The prefix keeps the text "0" distinct from the int 0, which Value would return as a plain "0".
// A key of another kind comes out as "text:(not a text)".
std::string Text(engine::KeyValueStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "absent";
    return "text:" + store.GetString(key, "(not a text)");
}

// Every key the first start writes, as the store now holds it.
Snapshot TakeSnapshot(engine::KeyValueStore& store) {
    Snapshot snapshot;
    const auto add = [&](const std::string& key) { snapshot[key] = Value(store, key); };
    const auto addText = [&](const std::string& key) { snapshot[key] = Text(store, key); };
    // Only the keys are taken from the table; the values come from the store, so a snapshot also
    // shows a value that has departed from the table.
    for (const auto& [key, value] : kFirstStartValues) add(key);
    // These counts follow from the configuration, so they have no fixed value in the table above.
    // Three of them also set how many numbered keys belong to a complete store.
    for (const char* key : {"Players_Sum_Number_String_Name", "Teams_Country_Sum_Number_String_Name",
                            "Teams_Club_Sum_Number_String_Name", "Club_Mode_Store_Player_Number_Name"}) {
        add(key);
    }
    addText("Award_Last_Login_Time_Name");
    for (int k = 0; k < GameData::CapacityCardCount; ++k) add("My_Buyed_Capicity_Card_Name" + std::to_string(k));
    // The bare key holds the count and the numbered keys hold the entries: a count of 3 adds the
    // suffixes 0, 1 and 2. A missing count reads as 0 and adds none.
    for (int i = 0; i < store.GetInt("Club_Mode_Store_Player_Number_Name", 0); ++i) {
        add("Club_Mode_Store_Player_Number_Name" + std::to_string(i));
    }
    for (int id = 0; id < store.GetInt("Players_Sum_Number_String_Name", 0); ++id) {
        for (const char* base : {"Teammates_Initial_Datas_String_Name", "Club_Players_Add_Datas_String_Name",
                                 "World_Cup_Players_Add_Datas_String_Name"}) {
            addText(base + std::to_string(id));
        }
    }
    for (int id = 0; id < SquadData::TeamCount; ++id) {
        addText("Teams_Country_Initial_Datas_String_Name" + std::to_string(id));
        addText("Teams_Club_Initial_Datas_String_Name" + std::to_string(id));
    }
    return snapshot;
}

class FirstStartTest : public ::testing::Test {
protected:
    // The asset root is shared by the whole process, so it is set for each test and cleared again
    // in TearDown.
    void SetUp() override { engine::TextAssets::SetRoot(FOOTBALL_SOURCE_DIR "/assets"); }
    void TearDown() override { engine::TextAssets::SetRoot({}); }

    // The store a first start on the shipped assets leaves in a fresh folder.
    static Snapshot CleanFirstStart() {
        // Has to exist before the first start runs, since the snapshot is read from this store and
        // not from the fixture's.
        TempStore clean;
        ReadConfigure reader;
        EXPECT_TRUE(FirstStart::RunIfFirstTime(reader));
        return TakeSnapshot(clean.Store());
    }

    TempStore store;
};

TEST_F(FirstStartTest, LeavesTheCompleteFirstStartStore) {
    ReadConfigure reader;
    ASSERT_TRUE(FirstStart::RunIfFirstTime(reader));
    // Reopening makes the checks below read what was saved to the file, not what was still held in
    // memory.
    store.Reopen();
    engine::KeyValueStore& kv = store.Store();

    for (const auto& [key, value] : kFirstStartValues) EXPECT_EQ(Value(kv, key), std::to_string(value)) << key;
    EXPECT_EQ(Text(kv, "Award_Last_Login_Time_Name"), "text:0");
    for (int k = 0; k < GameData::CapacityCardCount; ++k) {
        // Cards 0, 3, 6 and so on hold 1 and the others 0. The default of -1 matches neither, so a
        // missing key fails.
        EXPECT_EQ(kv.GetInt("My_Buyed_Capicity_Card_Name" + std::to_string(k), -1), k % 3 == 0 ? 1 : 0);
    }

    EXPECT_EQ(GameData::ReadTeamsCountrySumNumber(), 32);
    EXPECT_EQ(GameData::ReadTeamsClubSumNumber(), 32);
    const int players = GameData::ReadPlayersSumNumber();
    // A lower bound leaves room for the configuration to grow; the loop below then requires every
    // id from 0 up to the count to have its records.
    EXPECT_GT(players, 1150);
    for (int id = 0; id < players; ++id) {
        ASSERT_TRUE(ReadTeamAndPlayerData::GetPlayerInitialData(id)) << id;
        for (const auto& gains : {ReadTeamAndPlayerData::GetClubPlayerAddData(id),
                                  ReadTeamAndPlayerData::GetWorldCupPlayerAddData(id)}) {
            ASSERT_TRUE(gains) << id;
            // Comparing the written JSON checks all the fields at once: the player's own id
            // followed by six zero gains.
            EXPECT_EQ(engine::json::Write(*gains), engine::json::Write(PlayerAddProperties{id, 0, 0, 0, 0, 0, 0}));
        }
    }

    const SquadData squad;
    for (int id = 0; id < SquadData::TeamCount; ++id) {
        for (const auto& team : {ReadTeamAndPlayerData::GetTeamCountryInitialData(id),
                                 ReadTeamAndPlayerData::GetTeamClubInitialData(id)}) {
            ASSERT_TRUE(team) << id;
            EXPECT_EQ(team->ID, id);
            for (int slot = 0; slot < SquadData::SlotCount; ++slot) {
                const auto starter = ReadTeamAndPlayerData::GetPlayerInitialData(team->teammatesStarting[slot]);
                ASSERT_TRUE(starter);
                // The team's teamSquad picks a row of MySquadName, and the starter in each slot
                // must have the stand that row names for the slot.
                EXPECT_EQ(starter->stand, squad.MySquadName[team->teamSquad][slot]) << team->name << " slot " << slot;
            }
        }
    }

    EXPECT_GT(GameData::ReadClubModeStorePlayerNumber(), 0);
    // The completed run has stored 0 in the flag, so a second call must decline to run.
    EXPECT_FALSE(FirstStart::RunIfFirstTime(reader));
}

TEST_F(FirstStartTest, RunningItAgainGivesTheSameStore) {
    ReadConfigure reader;
    FirstStart::Run(reader);
    const Snapshot first = TakeSnapshot(store.Store());
    // Moves a value away from the 400 of the first start, so the second run has to overwrite
    // existing keys to match. Run is called directly because RunIfFirstTime would decline once the
    // flag is 0.
    GameData::SaveMySumCoins(12);
    FirstStart::Run(reader);
    EXPECT_EQ(TakeSnapshot(store.Store()), first);
    EXPECT_EQ(first, CleanFirstStart());
}

TEST_F(FirstStartTest, AConfigurationThatCannotBeReadLeavesTheFlagSet) {
    // The reader takes its texts from this function, so one path can be made unreadable while the
    // others still come from the shipped assets.
    ReadConfigure reader([](const std::string& path) -> std::optional<std::string> {
        if (path == "Configure/CanBuyPlayers") return std::nullopt;
        return engine::TextAssets::Read(path);
    });
    engine::LogCapture log;
    FirstStart::Run(reader);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Configure/CanBuyPlayers"));
    // All 32 clubs are already imported when the failure comes, yet the flag is still set, so the
    // next launch repeats the whole first start instead of keeping a partial store.
    EXPECT_TRUE(GameData::ReadIsFirstTimeStartGame());
    EXPECT_EQ(GameData::ReadTeamsClubSumNumber(), 32);
}

// The first start never runs over a played game unless its flag holds 1: a flag stored as the
// text "0" or the real 0.0 reads as done, and one that holds no int at all is taken as done too.
// Over a store without a first start's keys such a flag leaves the first start to run.
TEST_F(FirstStartTest, AFlagOfAnotherKindNeverResetsAPlayedGame) {
    ReadConfigure reader;
    // Fills the store with a first start's keys, which is what makes the flags below count as
    // belonging to a played game.
    ASSERT_TRUE(FirstStart::RunIfFirstTime(reader));
    const struct {
        const char* name;
        std::function<void(engine::KeyValueStore&)> store;
        bool runs;
    } flags[] = {
        {"text 0", [](engine::KeyValueStore& kv) { kv.SetString("Is_First_Time_Start_Game", "0"); }, false},
        {"real 0.0", [](engine::KeyValueStore& kv) { kv.SetFloat("Is_First_Time_Start_Game", 0.0f); }, false},
        {"text abc", [](engine::KeyValueStore& kv) { kv.SetString("Is_First_Time_Start_Game", "abc"); }, false},
        {"real 0.5", [](engine::KeyValueStore& kv) { kv.SetFloat("Is_First_Time_Start_Game", 0.5f); }, false},
        {"int 1", [](engine::KeyValueStore& kv) { kv.SetInt("Is_First_Time_Start_Game", 1); }, true},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.name);
        // Neither 777777 coins nor 12 played matches is a first start value, so a reset shows at
        // once as 400 and 0.
        GameData::SaveMySumCoins(777777);
        GameData::SaveClubModePlayedSumNumber(12);
        flag.store(store.Store());
        // The flag is read back from the file, as a new launch would find it.
        store.Reopen();
        EXPECT_EQ(FirstStart::RunIfFirstTime(reader), flag.runs);
        EXPECT_EQ(GameData::ReadMySumCoins(), flag.runs ? 400 : 777777);
        EXPECT_EQ(GameData::ReadClubModePlayedSumNumber(), flag.runs ? 0 : 12);
    }

    // The same unreadable flag gives the opposite result here, because this store holds none of
    // the other first start keys. The run then replaces it with a proper 0.
    TempStore fresh;
    fresh.Store().SetString("Is_First_Time_Start_Game", "abc");
    EXPECT_TRUE(FirstStart::RunIfFirstTime(reader));
    EXPECT_EQ(GameData::ReadIsFirstTimeStartGame(), false);
}

TEST_F(FirstStartTest, AFirstStartKilledDuringTheImportIsCompletedByTheNextLaunch) {
    // Closed before the fork so that the child does not inherit an open store; parent and child
    // each open the file for themselves.
    store.Close();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The interrupted launch: the players and countries are imported and on disk when the
        // process is killed, the clubs and the rest are not.
        engine::KeyValueStore kv(store.File());
        // Directs the game's reads and writes in the child to the store it has just opened, the
        // same one that is committed before the kill.
        engine::Store::Use(&kv);
        ReadConfigure reader([&](const std::string& path) {
            // The request for the clubs' text marks the point of interruption. Pending writes are
            // committed first, since SIGKILL ends the process with no chance to save anything.
            if (path == "Configure/teamClub") {
                kv.CommitPending();
                raise(SIGKILL);
            }
            return engine::TextAssets::Read(path);
        });
        FirstStart::Run(reader);
        // Reached only if the clubs' text was never requested. The plain exit status then fails
        // the signal check in the parent, and _exit keeps the child from running the test
        // program's own exit handlers.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    store.Reopen();
    // Confirms that the store really is half filled, with players but no clubs and the flag still
    // set; otherwise the completion below would prove nothing.
    EXPECT_TRUE(GameData::ReadIsFirstTimeStartGame());
    EXPECT_GT(GameData::ReadPlayersSumNumber(), 0);
    EXPECT_EQ(GameData::ReadTeamsClubSumNumber(), 0);

    ReadConfigure reader;
    EXPECT_TRUE(FirstStart::RunIfFirstTime(reader));
    store.Reopen();
    // Equality with an uninterrupted first start shows that the leftovers of the killed run
    // neither remain nor alter the result.
    EXPECT_EQ(TakeSnapshot(store.Store()), CleanFirstStart());
}

}  // namespace
