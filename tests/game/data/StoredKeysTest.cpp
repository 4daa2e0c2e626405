// The stored keys of GameData: exact literals, absent values, the checked reads and the mappings.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/StoreValue.h"
#include "game/data/Amounts.h"
#include "game/data/GameData.h"
#include "tests/game/data/TempStore.h"

#include <limits>
#include <string>
#include <variant>

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Pins how GameData uses the store: a test writes under a literal key and reads through GameData,
// or saves through GameData and looks at the raw key. Tables of keys and function pointers drive
// the plain values, while separate tests take those that are corrected, capped or mapped. Each
// test opens a temporary store, and GameData works on that same store. GameData's static arrays
// and its TV mode hook are not part of the store, so tests fill, load or reset them explicitly.
struct IntKey {
    const char* key;
    int (*read)();
    void (*save)(int);
    // What read returns while the key is not stored. It must differ from sample, or the last check
    // on the key could not tell a saved value from a missing one.
    int absent;
    int sample;  // a value the key may legitimately hold
};

struct BoolKey {
    const char* key;
    bool (*read)();
    void (*save)(bool);
    // There is no sample beside it, because the test tries the same fixed set of stored numbers on
    // each of these keys.
    bool absent;
};

// The half-length key is listed twice because two pairs of functions share it. Absent values are
// not all 0: coins start at 400, points at 5, music at 50, difficulty at 2, clothes at 1 and the
// lose-or-draw number at -1. Samples must lie in the range that a checked read accepts, such as 31
// for a club team; the refresh number may be negative, as its sample of -100 shows.
const IntKey kIntKeys[] = {
    {"Has_Played_Game_Times_For_More_Game", GameData::ReadHasPlayedGameTimesForMoreGame,
     GameData::SaveHasPlayedGameTimesForMoreGame, 0, 7},
    {"Sum_Play_Game_Times", GameData::ReadSumPlayGameTimes, GameData::SaveSumPlayGameTimes, 0, 12},
    {"Setting_Half_Length_String_Name", GameData::ReadSettingSystemHalfLength, GameData::SaveSettingSystemHalfLength, 0, 4},
    {"Setting_Half_Length_String_Name", GameData::ReadQuickPlayHalfLength, GameData::SaveQuickPlayGameTime, 0, 5},
    {"Setting_Difficulty_Level_String_Name_New", GameData::ReadSettingDifficultyLevel, GameData::SaveSettingDifficultyLevel,
     2, 1},
    {"Setting_Menu_Music_Name", GameData::ReadSettingMenuMusic, GameData::SaveSettingMenuMusic, 50, 73},
    {"My_Club_Team_Number_String_Name", GameData::ReadMyClubTeamNumber, GameData::SaveMyClubTeamNumber, 0, 31},
    {"My_Country_Team_Number_String_Name", GameData::ReadMyCountryTeamNumber, GameData::SaveMyCountryTeamNumber, 0, 17},
    {"Quick_Play_My_Team_String_Name", GameData::ReadQuickPlayMyTeamNumber, GameData::SaveQuickPlayMyTeamNumber, 0, 3},
    {"Quick_Play_Opps_Team_String_Name", GameData::ReadQuickPlayOppsTeamNumber, GameData::SaveQucikPlayeOppsTeamNumber, 0,
     4},
    {"Club_Opps_Team_Number_String_Name", GameData::ReadClubOppsTeamNumber, GameData::SaveClubOppsTeamNumber, 0, 5},
    {"Country_Opps_Team_Number_String_Name", GameData::ReadCountryOppsTeamNumber, GameData::SaveCountryOppsTeamNumber, 0,
     6},
    {"Club_My_Team_Clothes_Number_String_Name", GameData::ReadClubMyTeamClothesNumber,
     GameData::SaveClubMyTeamClothesNumber, 1, 2},
    {"Club_Opps_Team_Clothes_Number_String_Name", GameData::ReadClubOppsTeamClothesNumber,
     GameData::SaveClubOppsTeamClothesNumber, 1, 2},
    {"Country_My_Team_Clothes_Number_String_Name", GameData::ReadCountryMyTeamClothesNumber,
     GameData::SaveCountryMyTeamClothesNumber, 1, 2},
    {"Country_Opps_Team_Clothes_Number_String_Name", GameData::ReadCountryOppsTeamClothesNumber,
     GameData::SaveCountryOppsTeamClothesNumber, 1, 2},
    {"Quick_Player_My_Team_Clothes_Number_String_Name", GameData::ReadQuick_PlayerMyTeamClothesNumber,
     GameData::SaveQuick_PlayerMyTeamClothesNumber, 1, 2},
    {"Quick_Player_Opps_Team_Clothes_Number_String_Name", GameData::ReadQuick_PlayerOppsTeamClothesNumber,
     GameData::SaveQuick_PlayerOppsTeamClothesNumber, 1, 2},
    {"Quick_Play_Time_String_Name", GameData::ReadQuickPlayTime, GameData::SaveQuickPlayTime, 0, 3},
    {"My_Sum_Coins_Name", GameData::ReadMySumCoins, GameData::SaveMySumCoins, 400, 12345},
    {"My_Sum_Points_Name", GameData::ReadMySumPoints, GameData::SaveMySumPoints, 5, 77},
    {"Players_Sum_Number_String_Name", GameData::ReadPlayersSumNumber, GameData::SavePlayersSumNumber, 0, 1300},
    {"Teams_Country_Sum_Number_String_Name", GameData::ReadTeamsCountrySumNumber, GameData::SaveTeamsCountrySumNumber, 0,
     32},
    {"Teams_Club_Sum_Number_String_Name", GameData::ReadTeamsClubSumNumber, GameData::SaveTeamsClubSumNumber, 0, 32},
    {"Club_Mode_Played_Sum_Number_Name", GameData::ReadClubModePlayedSumNumber, GameData::SaveClubModePlayedSumNumber, 0,
     30},
    {"Club_Mode_Played_Sum_Stage_Name", GameData::ReadClubModePlayedStage, GameData::SaveClubModePlayedStage, 0, 2},
    {"Club_Current_Lose_Or_Draw_Number", GameData::ReadClubCurrentLoseOrDrawNumber,
     GameData::SaveClubCurrentLoseOrDrawNumber, -1, 1},
    {"Club_Mode_Calculate_AI_Add_Properties_Scores", GameData::ReadClubModeCalculateAIAddPropertiesScores,
     GameData::SaveClubModeCalculateAIAddPropertiesScores, 0, 41},
    {"Club_Mode_Refresh_Current_Played_Number_Name", GameData::ReadClubModeRefreshCurrentPlayedNumber,
     GameData::SaveClubModeRefreshCurrentPlayedNumber, 0, -100},
    {"World_Cup_Current_Progress_Sum_Sets_Name", GameData::ReadWorldCupCurrentProgressSumSets,
     GameData::SaveWorldCupCurrentProgressSumSets, 0, 2},
    {"World_Cup_Add_Capacity", GameData::ReadWorldCupAddCapacity, GameData::SaveWorldCupAddCapacity, 0, 9},
    {"Club_Mode_Store_Player_Number_Name", GameData::ReadClubModeStorePlayerNumber,
     GameData::SaveClubModeStorePlayerNumber, 0, 160},
    {"Club_Mode_Buy_Player_Number_Name", GameData::ReadClubModeBuyPlayerNumber, GameData::SaveClubModeBuyPlayerNumber, 0,
     3},
    {"Club_Mode_Release_Player_Number_Name", GameData::ReadClubModeReleasePlayerNumber,
     GameData::SaveClubModeReleasePlayerNumber, 0, 2},
    {"Club_Buyed_Player_Grades", GameData::ReadClubBuyedPlayerGrades, GameData::SaveClubBuyedPlayerGrades, 0, 64},
    {"Club_Mode_Current_Can_Buy_Number_Name", GameData::ReadClubModeCurrentCanBuyNumber,
     GameData::SaveClubModeCurrentCanBuyNumber, 0, 8},
    {"Transfer_Free_Refresh_Left_Club_Number", GameData::ReadTransferFreeRefreshLeftClubNumber,
     GameData::SaveTransferFreeRefreshLeftClubNumber, 0, 4},
    {"Award_Has_Continuee_Login_Name", GameData::ReadAwardHasContinuedLogin, GameData::SaveAwardHasContinuedLogin, 0, 7},
};

// The literals are data, so their odd spellings and mixed capitals, as in
// \"Conutry_Mode_Serve_Name\", have to stay: a value saved under another spelling would no longer
// be found, and the read would give its absent value instead.
const BoolKey kBoolKeys[] = {
    {"Is_First_Time_Start_Game", GameData::ReadIsFirstTimeStartGame, GameData::SaveIsFirstTimeStartGame, true},
    {"Has_Touched_More_Game", GameData::ReadHasTouchedMoreGame, GameData::SaveHasTouchedMoreGame, false},
    {"IS_First_Time_Start_Game_For_EveryDay_Login", GameData::ReadIsFirstTimeStartGameForEveryDayLogin,
     GameData::SaveIsFirstTimeStartGameForEveryDayLogin, true},
    {"IS_First_Time_Start_Game_For_Facking_Loading", GameData::ReadIsFirstTimeStartGameForFackingLoading,
     GameData::SaveIsFirstTimeStartGameForFackingLoading, true},
    {"Has_Shown_Rate", GameData::readHasShowRate, GameData::saveHasShowRate, false},
    {"Should_Show_Hints_At_Choose_Chountry", GameData::ReadShouldShowHintsAtChooseChountry,
     GameData::SaveShouldShowHintsAtChooseChountry, false},
    {"Setting_Floating_D_Pad_Name", GameData::ReadSettingFloatingDPad, GameData::SaveSettingFloatingDPad, false},
    {"Setting_Tutorials_Name", GameData::ReadSettingTutorials, GameData::SaveSettingTutorials, true},
    {"Setting_SFX_Name", GameData::ReadSettingSFX, GameData::SaveSettingSFX, true},
    {"Setting_RADAR_Name", GameData::ReadSettingRADAR, GameData::SaveSettingRADAR, true},
    {"First_Time_Choose_League_Name", GameData::ReadIsFirstTimeChooseLeague, GameData::SaveIsFirstTimeChooseLeague, true},
    {"First_Time_Choose_WorldCup_Name", GameData::ReadIsFirstTimeChooseWorldCup, GameData::SaveIsFirstTimeChooseWorldCup,
     true},
    {"Is_My_Team_Serve_Name", GameData::ReadIsMyTeamServe, GameData::SaveIsMyTeamServe, true},
    {"Conutry_Mode_Serve_Name", GameData::ReadCountryModeServe, GameData::SaveCountryModeServe, true},
    {"Quick_Play_Mode_Serve_Name", GameData::ReadQuickPlayModeServe, GameData::SaveQuickPlayModeServe, true},
    {"Has_Select_Coiuntry_Name", GameData::ReadHasSelectCountry, GameData::SaveHasSelectCountry, false},
    {"Tutorial_Career_Has_Shown_Name", GameData::ReadTutorialCareerHasShown, GameData::SaveTutorialCareerHasShown, false},
    {"Tutorial_TeamManagement_Has_Shown_Name", GameData::ReadTutorialTeamManagementHasShown,
     GameData::SaveTutorialTeamManagementHasShown, false},
    {"Tutorial_Transfer_Has_Shown_Name", GameData::ReadTutorialTransferHasShown, GameData::SaveTutorialTransferHasShown,
     false},
    {"Tutorial_Store_Has_Shown_Name", GameData::ReadTutorialStoreHasShown, GameData::SaveTutorialStoreHasShown, false},
    {"Tutorial_Tranning_Has_Shown_Name", GameData::ReadTutorialTranningHasShown, GameData::SaveTutorialTranningHasShown,
     false},
    {"Tutorial_MySquad_Has_Shown_Name", GameData::ReadTutorialMySquadHasShown, GameData::SaveTutorialMySquadHasShown,
     false},
    {"Tutorial_Playing_Has_Shown_Name", GameData::ReadTutorialPlayingHasShown, GameData::SaveTutorialPlayingHasShown,
     false},
    {"Tutorial_Group_Has_Shown_Name", GameData::ReadTutorialGroupHasShown, GameData::SaveTutorialGroupHasShown, false},
    {"World_Cup_Has_Split_Group_Name", GameData::ReadWorldCupHasSplitGroup, GameData::SaveWorldCupHasSplitGroup, false},
    {"Club_Mode_Has_Refresh_Player_Name", GameData::ReadClubModeHasRefreshedPlayer,
     GameData::SaveClubModeHasRefreshedPlayer, false},
    {"Limited_Time_Has_Shown_Name", GameData::ReadLimitedTimeHasShown, GameData::SaveLimitedTimeHasShown, false},
    {"Limited_Time_Has_Cancel_Name", GameData::ReadLimitedTimeHasCancel, GameData::SaveLimitedTimeHasCancel, false},
};

TEST(StoredKeys, IntKeysReadTheirAbsentValueAndWhatIsStoredUnderTheirLiteral) {
    for (const IntKey& k : kIntKeys) {
        // A new store for each entry, so that the first read finds its key absent.
        TempStore store;
        EXPECT_EQ(k.read(), k.absent) << k.key;
        // Writing past GameData shows that read looks under this very literal; a matching mistake
        // in read and save would go unnoticed if just the two were used together.
        store.Store().SetInt(k.key, k.sample);
        EXPECT_EQ(k.read(), k.sample) << k.key;
        k.save(k.absent);
        // The fallback is the sample, so a save that missed the key shows up. For the music key,
        // 50 is saved and expected, and a missing key would give 73.
        EXPECT_EQ(store.Store().GetInt(k.key, k.sample), k.absent) << k.key;
    }
}

TEST(StoredKeys, BoolKeysReadTrueOnlyForAStoredOne) {
    for (const BoolKey& k : kBoolKeys) {
        TempStore store;
        EXPECT_EQ(k.read(), k.absent) << k.key;
        // Just a stored 1 means true; 2 and -1 read as false, also for keys whose absent value is
        // true. A test for non-zero would fail on both.
        for (const auto& [stored, reads] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
            store.Store().SetInt(k.key, stored);
            EXPECT_EQ(k.read(), reads) << k.key << " holding " << stored;
        }
        k.save(true);
        // -5 is neither 0 nor 1, so a save that did not reach this key cannot pass as either
        // value.
        EXPECT_EQ(store.Store().GetInt(k.key, -5), 1) << k.key;
        k.save(false);
        EXPECT_EQ(store.Store().GetInt(k.key, -5), 0) << k.key;
    }
}

TEST(StoredKeys, TextKeysAreStoredUnderTheirLiteral) {
    TempStore store;
    EXPECT_EQ(GameData::ReadMyClubTeamCurrentData(), "");
    GameData::SaveMyClubTeamCurrentData("club");
    GameData::SaveMyCountryTeamCurrentData("country");
    GameData::SaveMyQuickPlayTeamCurrentData("friendly");
    GameData::SaveLimitedTimeFirstTimeShowTime("date");
    // In the keyed tables the id follows the literal directly as plain digits, so player 12 is
    // stored under a key that ends in Name12.
    GameData::SavePlayersInitialData(12, "player");
    GameData::SaveClubPlayersAddData(3, "league gains");
    GameData::SaveWorldCupPlayersAddData(4, "cup gains");
    GameData::SaveTeamsCountryInitialData(5, "country team");
    GameData::SaveTeamsClubInitialData(31, "club team");
    // The nine texts all differ, so two savers with their keys swapped would be caught.
    const std::pair<const char*, const char*> stored[] = {
        {"My_Club_Team_String_Name", "club"},
        {"My_Country_Team_String_Name", "country"},
        {"My_QuickPlay_Team_String_Name", "friendly"},
        {"Limited_Time_First_Time_Show_Time_Name", "date"},
        {"Teammates_Initial_Datas_String_Name12", "player"},
        {"Club_Players_Add_Datas_String_Name3", "league gains"},
        {"World_Cup_Players_Add_Datas_String_Name4", "cup gains"},
        {"Teams_Country_Initial_Datas_String_Name5", "country team"},
        {"Teams_Club_Initial_Datas_String_Name31", "club team"},
    };
    for (const auto& [key, text] : stored) EXPECT_EQ(store.Store().GetString(key, ""), text) << key;
}

TEST(StoredKeys, TableElementsCarryTheirIndexWithoutLeadingZeros) {
    TempStore store;
    // The array is a static member that can still hold values from earlier use, and
    // SaveClubModeScore takes what it writes from there, so it is cleared first.
    GameData::club_mode_Score.fill(0);
    GameData::club_mode_Score[10] = 9;
    GameData::club_mode_Score[3] = 4;
    GameData::SaveClubModeScore();
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Score_Name10", -1), 9);
    EXPECT_EQ(store.Store().GetInt("Club_Mode_Score_Name3", -1), 4);
    // Two-digit indexes do not make the one-digit ones pad: element 3 is stored under Name3,
    // beside Name10.
    EXPECT_FALSE(store.Store().HasKey("Club_Mode_Score_Name03"));

    store.Store().SetInt("My_Buyed_Capicity_Card_Name17", 6);
    // The read returns nothing; it loads the stored values into the static array, which is where
    // element 17 is then looked up.
    GameData::ReadMyBuyedCapicityCard();
    EXPECT_EQ(GameData::My_Buyed_Capicity_Card[17], 6);
}

TEST(StoredKeys, HomeFlagsReadAnyNonZeroAsTrue) {
    TempStore store;
    // A 2 counts as true here, unlike in the single flags, where just a 1 does. The two kinds of
    // read cannot be swapped for one another.
    store.Store().SetInt("Club_We_Is_Home_Field_Name4", 2);
    store.Store().SetInt("Club_We_Is_Home_Field_Name5", 1);
    GameData::ReadClubWeIsHomeField();
    EXPECT_TRUE(GameData::Club_We_Is_Home_Field[4]);
    EXPECT_TRUE(GameData::Club_We_Is_Home_Field[5]);
    // Nothing is stored for match 6, so its flag reads as false.
    EXPECT_FALSE(GameData::Club_We_Is_Home_Field[6]);
}

TEST(StoredKeys, MatchLengthFollowsTheSharedHalfLengthOption) {
    TempStore store;
    // The lengths are in seconds and follow no single step: indexes 0 to 4 rise by 120, and the
    // last two by 240. Index 4 gives 720, and index 5 gives 960, not 840.
    const std::pair<int, int> lengths[] = {{0, 240}, {1, 360}, {2, 480}, {3, 600}, {4, 720}, {5, 960}, {6, 1200}};
    for (const auto& [index, seconds] : lengths) {
        GameData::SaveSettingSystemHalfLength(index);
        EXPECT_EQ(GameData::ReadSettingSystemGameTime(), seconds);
        EXPECT_EQ(GameData::ReadQuickPlayGameTime(), seconds);
    }
    // Saving through the quick-play function changes the settings option too, because both use one
    // key: index 3 gives 600 seconds in either place.
    GameData::SaveQuickPlayGameTime(3);
    EXPECT_EQ(GameData::ReadSettingSystemHalfLength(), 3);
    EXPECT_EQ(GameData::ReadSettingSystemGameTime(), 600);
}

TEST(StoredKeys, OutOfRangeIndexesReadTheirDefaultWithAWarning) {
    TempStore store;
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    // The stored numbers lie outside their ranges at one end or the other: 7 is one past the last
    // match length, 9 is one past the 8 that the key table uses as a legitimate value, and -1 and
    // -3 try the lower end.
    const Case cases[] = {
        // A match length option out of range gives the quick-play default, never a match of 0 s.
        {"Setting_Half_Length_String_Name", 7, GameData::ReadSettingSystemGameTime, 240},
        {"Setting_Half_Length_String_Name", -1, GameData::ReadQuickPlayGameTime, 240},
        {"Setting_Difficulty_Level_String_Name_New", 5, GameData::ReadSettingDifficultyLevel, 2},
        {"My_Club_Team_Number_String_Name", 40, GameData::ReadMyClubTeamNumber, 0},
        {"Country_Opps_Team_Number_String_Name", -3, GameData::ReadCountryOppsTeamNumber, 0},
        {"Club_Mode_Current_Can_Buy_Number_Name", 9, GameData::ReadClubModeCurrentCanBuyNumber, 0},
    };
    for (const Case& c : cases) {
        store.Store().SetInt(c.key, c.stored);
        // The capture starts after the write, so the warning has to come from the read.
        LogCapture log;
        EXPECT_EQ(c.read(), c.expected) << c.key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.key)) << c.key;
    }
    // Country indexes run from 0 to 31, so 32 is the first bad one. Element 6 falls back to its
    // own index; a 0 would put country 0 in the draw twice.
    store.Store().SetInt("World_Cup_Group_32_Name6", 32);
    LogCapture log;
    GameData::ReadWorldCupCountryGroup32();
    EXPECT_EQ(GameData::world_cup_group_32[6], 6) << "a draw of one stored entry reads as the countries in order";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "World_Cup_Group_32_Name6"));
}

// Every credit and debit stays within 0 and the int maximum. A debit beyond the amount is a
// caller's fault (a shortfall opens the store first), so it is logged; a stored negative amount is
// damage, read as 0 with a warning.
TEST(StoredKeys, AmountsStayWithinNoughtAndTheIntMaximum) {
    TempStore store;
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Sum {
        int amount, change, sum;
        // Whether one warning is expected. Reaching the int maximum is silent, and so is a
        // negative starting amount, which is reported where it is read from the store.
        bool logged;
    };
    // The first two sums would overflow an int and stop at the maximum. 3 - 5 stops at 0 and is
    // logged. For -500 + 5 the amount is first taken as 0, so the credit counts in full and gives
    // 5, not 0.
    const Sum sums[] = {{kMost, 5, kMost, false},   {kMost - 1, kMost, kMost, false}, {400, -100, 300, false},
                        {3, -5, 0, true},            {0, 0, 0, false},                 {-500, 5, 5, false}};
    for (const Sum& c : sums) {
        LogCapture log;
        EXPECT_EQ(Amounts::Sum(c.amount, c.change), c.sum) << c.amount << " " << c.change;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.logged ? 1 : 0) << c.amount << " " << c.change;
    }

    store.Store().SetInt("My_Sum_Coins_Name", kMost);
    // The same limit has to hold on the whole path of reading, adding and saving; a plain int
    // addition would overflow here.
    GameData::AddMySumCoins(5);
    EXPECT_EQ(GameData::ReadMySumCoins(), kMost);

    struct Damaged {
        const char* key;
        // One pointer type serves all the cases, so reads that return a struct or fill an array
        // are wrapped in lambdas that hand back a single int.
        int (*read)();
    };
    const Damaged damaged[] = {
        {"My_Sum_Coins_Name", GameData::ReadMySumCoins},
        {"My_Sum_Points_Name", GameData::ReadMySumPoints},
        {"Club_Buyed_Player_Grades", GameData::ReadClubBuyedPlayerGrades},
        {"Pending_Reward_Coins_Name", [] { return GameData::ReadPendingReward().coins; }},
        {"My_Buyed_Capicity_Card_Name4",
         [] {
             // The array has to be loaded after the bad value is stored; looking at the element
             // alone would show what it held before.
             GameData::ReadMyBuyedCapicityCard();
             return GameData::My_Buyed_Capicity_Card[4];
         }},
        {"Club_Mode_GF_Name7",
         [] {
             GameData::ReadClubModeGF();
             return GameData::club_mode_GF[7];
         }},
    };
    // A kind is stored so that the coins below belong to a pending club season reward.
    store.Store().SetInt("Pending_Reward_Kind_Name", static_cast<int>(PendingRewardKind::ClubSeason));
    for (const Damaged& c : damaged) {
        store.Store().SetInt(c.key, -1000000);
        LogCapture log;
        // A damaged amount reads as 0, not as the absent value: -1000000 coins give 0, although a
        // missing coins key gives 400.
        EXPECT_EQ(c.read(), 0) << c.key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string(c.key) + " holds -1000000, a negative amount")) << c.key;
    }
}

// A value stored as another kind (a store written elsewhere, or damaged) is warned of by its key
// and reads as the number it holds exactly, else as its default.
TEST(StoredKeys, ValuesOfAnotherKindWarnAndReadOnlyWhatTheyHoldExactly) {
    TempStore store;
    struct Case {
        const char* key;
        // The variant carries the kind as well as the value, so one table can plant both reals and
        // texts under keys that are read as ints.
        engine::StoreValue stored;
        int (*read)();
        int expected;
    };
    // 2.5 is no whole number, so the default 0 is used and it is not rounded, while 20.0 is read
    // as 20. The text \"3\" is read as 3, but \"lots\" gives the coins' default of 400. The radar
    // flag is true when absent, so a false result proves that the text \"0\" was read.
    const Case cases[] = {
        {"Setting_Half_Length_String_Name", 2.5f, GameData::ReadSettingSystemHalfLength, 0},
        {"Setting_Half_Length_String_Name", std::string("3"), GameData::ReadSettingSystemHalfLength, 3},
        {"My_Sum_Coins_Name", std::string("777777"), GameData::ReadMySumCoins, 777777},
        {"My_Sum_Coins_Name", std::string("lots"), GameData::ReadMySumCoins, 400},
        {"Setting_Menu_Music_Name", 20.0f, GameData::ReadSettingMenuMusic, 20},
        {"Setting_RADAR_Name", std::string("0"), [] { return static_cast<int>(GameData::ReadSettingRADAR()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store.Reopen();
        // The kind held in the variant picks the setter, so the value enters the store as a real
        // or as a text and is not converted on the way in.
        if (const float* real = std::get_if<float>(&c.stored)) store.Store().SetFloat(c.key, *real);
        if (const std::string* text = std::get_if<std::string>(&c.stored)) store.Store().SetString(c.key, *text);
        LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        // The warning is expected in all six cases, also where the number could be read exactly.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("key \"") + c.key + "\" holds"));
    }
}

TEST(StoredKeys, GameModeMapsToAndFromTheStoredInt) {
    TempStore store;
    // Numbers with no mode of their own, such as 5 and -1, read as quick play, just as 2 does.
    const std::pair<int, GameMode> reads[] = {{0, GM_Club}, {1, GM_Country}, {2, GM_QuickPlay}, {5, GM_QuickPlay}, {-1, GM_QuickPlay}};
    for (const auto& [stored, mode] : reads) {
        store.Store().SetInt("Current_Select_Which_Game_Mode_Name", stored);
        EXPECT_EQ(GameData::ReadCurrentSelectWhichGameMode(), mode) << stored;
    }
    // Saving falls back the other way: a mode outside the three is stored as 0, which reads back
    // as the club mode, not as quick play.
    const std::pair<GameMode, int> saves[] = {{GM_Club, 0}, {GM_Country, 1}, {GM_QuickPlay, 2}, {static_cast<GameMode>(7), 0}};
    for (const auto& [mode, stored] : saves) {
        GameData::SaveCurrentSelectWhichGameMode(mode);
        EXPECT_EQ(store.Store().GetInt("Current_Select_Which_Game_Mode_Name", -1), stored);
    }
}

TEST(StoredKeys, TutorialsReadOffInTVModeWhateverIsStored) {
    TempStore store;
    GameData::SaveSettingTutorials(true);
    // The hook is asked at the time of the read and overrules the stored true without changing it,
    // so the tutorials are back on once the hook answers false.
    GameData::IsTVModeGame = [] { return true; };
    EXPECT_FALSE(GameData::ReadSettingTutorials());
    GameData::IsTVModeGame = [] { return false; };
    EXPECT_TRUE(GameData::ReadSettingTutorials());
    // The hook is static and would otherwise stay set for later tests; EXPECT does not leave the
    // test on a failure, so this line is still reached.
    GameData::IsTVModeGame = nullptr;
}

TEST(StoredKeys, LoginDayIsA64BitDecimalText) {
    TempStore store;
    EXPECT_EQ(GameData::ReadAwardLastLoginTime(), 0);
    // The value is far above the 32-bit maximum of 2147483647, so it is kept as decimal text and
    // not under an int key.
    GameData::SaveAwardLastLoginTime(739'250'123'456LL);
    EXPECT_EQ(store.Store().GetString("Award_Last_Login_Time_Name", ""), "739250123456");
    EXPECT_EQ(GameData::ReadAwardLastLoginTime(), 739'250'123'456LL);
    // The whole text must be a number: \"12days\" does not read as 12, and the leading space makes
    // \" 5\" unreadable. Both read as 0, the same as an absent day.
    for (const char* unreadable : {"", "12days", "x", " 5"}) {
        store.Store().SetString("Award_Last_Login_Time_Name", unreadable);
        EXPECT_EQ(GameData::ReadAwardLastLoginTime(), 0) << unreadable;
    }
}

TEST(StoredKeys, ResetsWriteTheirDefaults) {
    TempStore store;
    GameData::ResetSettings();
    // The fallback of -1 is none of the defaults, so the reset must really write each of these
    // keys. Reading through GameData would prove nothing, because an absent key gives the same
    // defaults.
    EXPECT_EQ(store.Store().GetInt("Setting_Half_Length_String_Name", -1), 0);
    EXPECT_EQ(store.Store().GetInt("Setting_Difficulty_Level_String_Name_New", -1), 2);
    EXPECT_EQ(store.Store().GetInt("Setting_Floating_D_Pad_Name", -1), 0);
    EXPECT_EQ(store.Store().GetInt("Setting_Tutorials_Name", -1), 1);
    EXPECT_EQ(store.Store().GetInt("Setting_Menu_Music_Name", -1), 50);
    EXPECT_EQ(store.Store().GetInt("Setting_SFX_Name", -1), 1);
    EXPECT_EQ(store.Store().GetInt("Setting_RADAR_Name", -1), 1);

    // Both flags read as true when absent, so they are stored as false first; otherwise a reset
    // that did nothing would pass.
    GameData::SaveIsFirstTimeChooseLeague(false);
    GameData::SaveIsFirstTimeChooseWorldCup(false);
    GameData::ResetFirstTimeChooseLeagueOrWorldCupTeam();
    EXPECT_TRUE(GameData::ReadIsFirstTimeChooseLeague());
    EXPECT_TRUE(GameData::ReadIsFirstTimeChooseWorldCup());

    // 9 is neither of the values the reset writes, so an element it skipped would stand out.
    GameData::My_Buyed_Capicity_Card.fill(9);
    GameData::ResetMyBuyedCapicityCard();
    for (int k = 0; k < GameData::CapacityCardCount; ++k) {
        // The first card in each group of three starts at 1 and the other two at 0: cards 0, 3 and
        // 6 hold 1, while 1, 2, 4 and 5 hold 0.
        EXPECT_EQ(store.Store().GetInt("My_Buyed_Capicity_Card_Name" + std::to_string(k), -1), k % 3 == 0 ? 1 : 0);
    }
}

TEST(StoredKeys, LimitedOfferShownFlagIsLogged) {
    TempStore store;
    LogCapture log;
    // Both values are saved because the logged text ends in the value, written as True or False
    // with a capital; a change of wording or of level fails here.
    GameData::SaveLimitedTimeHasShown(true);
    GameData::SaveLimitedTimeHasShown(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveLimitedTimeHasShown:True"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveLimitedTimeHasShown:False"));
}

}  // namespace
