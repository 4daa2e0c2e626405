#pragma once
// Every value the game keeps between runs, read and written through static accessors on the
// engine's key-value store. Keys are exact and case-sensitive, misspellings included, so that a
// stored game reads back. Accessors write through at once and leave flushing to the store.
//
// Stored tables have a class-wide working copy: `Read...()` fills the whole array from the
// store, callers change entries in place, `Save...()` writes it back (lists: the first count
// entries, the count read back from the store).
//
// Values that index a table (team numbers, the match length, the difficulty, the number of
// stored offers, the fixture, standings and World Cup tables) are checked on read: a stored
// value out of range is logged and reads as the default. Amounts (balances, counts, tallies,
// training cards) read a stored negative as 0, with a warning, and change through Amounts::Sum.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Amounts.h"
#include "game/data/GameMode.h"
#include "game/data/PendingReward.h"
#include "game/data/StoredValue.h"
#include "game/data/WorldCupProgress.h"

// Each line below declares the Read/Save pair of one stored key.
#define GAME_DATA_INT(ReadName, SaveName, key, absent)                  \
    static int ReadName() { return StoredValue::ReadInt(key, absent); } \
    static void SaveName(int value) { StoredValue::SaveInt(key, value); }
#define GAME_DATA_BOOL(ReadName, SaveName, key, absent)                   \
    static bool ReadName() { return StoredValue::ReadBool(key, absent); } \
    static void SaveName(bool value) { StoredValue::SaveBool(key, value); }
#define GAME_DATA_INDEX(ReadName, SaveName, key, absent, min, max)                  \
    static int ReadName() { return StoredValue::ReadIndex(key, absent, min, max); } \
    static void SaveName(int value) { StoredValue::SaveInt(key, value); }
#define GAME_DATA_AMOUNT(ReadName, SaveName, AddName, key, absent)                   \
    static int ReadName() { return StoredValue::ReadAmount(key, absent); }               \
    static void SaveName(int value) { StoredValue::SaveInt(key, value); }                \
    static void AddName(int change) { SaveName(Amounts::Sum(ReadName(), change)); }
#define GAME_DATA_TEAM(ReadName, SaveName, key) GAME_DATA_INDEX(ReadName, SaveName, key, 0, 0, TeamCount - 1)
#define GAME_DATA_TEXT(ReadName, SaveName, key)                      \
    static std::string ReadName() { return StoredValue::ReadText(key); } \
    static void SaveName(const std::string& text) { StoredValue::SaveText(key, text); }
#define GAME_DATA_RECORD(ReadName, SaveName, key)                                                       \
    static std::string ReadName(int ID) { return StoredValue::ReadText(StoredValue::ElementKey(key, ID)); } \
    static void SaveName(int ID, const std::string& text) { StoredValue::SaveText(StoredValue::ElementKey(key, ID), text); }
#define GAME_DATA_TABLE(ReadName, SaveName, table, key)            \
    static void ReadName() { StoredValue::ReadTable(key, table); } \
    static void SaveName() { StoredValue::SaveTable(key, table); }
#define GAME_DATA_AMOUNT_TABLE(ReadName, SaveName, table, key)            \
    static void ReadName() { StoredValue::ReadAmountTable(key, table); } \
    static void SaveName() { StoredValue::SaveTable(key, table); }
#define GAME_DATA_TEAM_TABLE(ReadName, SaveName, table, key)           \
    static void ReadName() { StoredValue::ReadTeamTable(key, table); } \
    static void SaveName() { StoredValue::SaveTable(key, table); }

class GameData {
public:
    GameData() = delete;

    static constexpr int TeamCount = 32;
    static constexpr int LeagueMatchdays = TeamCount - 1;
    static constexpr int HalfLengthOptions = 7;
    static constexpr int MaxListedPlayers = 1000;
    static constexpr int CapacityCardCount = 18;
    static constexpr int MaxOffers = 8;

    static constexpr int My_Sum_Coins_Default_Value = 400;
    static constexpr int My_Sum_Points_Default_Value = 5;
    static constexpr int Club_Mode_Store_Player_Number_Default_Value = 0;
    static constexpr int Club_Mode_Buy_Player_Number_Default_Value = 0;

    // Answers whether the game runs on a TV box; the host bridge installs it (the tutorials
    // setting reads off in TV mode). Until then the game is not in TV mode.
    static inline std::function<bool()> IsTVModeGame;

    // Writes the store to disk at once (after purchases and rewards, and by the first start).
    static void FlushStore() { StoredValue::Flush(); }

    // --- Launch flags and counters ---
    GAME_DATA_BOOL(ReadIsFirstTimeStartGame, SaveIsFirstTimeStartGame, "Is_First_Time_Start_Game", true)
    GAME_DATA_AMOUNT(ReadHasPlayedGameTimesForMoreGame, SaveHasPlayedGameTimesForMoreGame,
                     AddHasPlayedGameTimesForMoreGame, "Has_Played_Game_Times_For_More_Game", 0)
    GAME_DATA_BOOL(ReadHasTouchedMoreGame, SaveHasTouchedMoreGame, "Has_Touched_More_Game", false)
    GAME_DATA_AMOUNT(ReadSumPlayGameTimes, SaveSumPlayGameTimes, AddSumPlayGameTimes, "Sum_Play_Game_Times", 0)
    GAME_DATA_BOOL(ReadIsFirstTimeStartGameForEveryDayLogin, SaveIsFirstTimeStartGameForEveryDayLogin,
                   "IS_First_Time_Start_Game_For_EveryDay_Login", true)
    GAME_DATA_BOOL(ReadIsFirstTimeStartGameForFackingLoading, SaveIsFirstTimeStartGameForFackingLoading,
                   "IS_First_Time_Start_Game_For_Facking_Loading", true)
    GAME_DATA_BOOL(readHasShowRate, saveHasShowRate, "Has_Shown_Rate", false)
    GAME_DATA_BOOL(ReadShouldShowHintsAtChooseChountry, SaveShouldShowHintsAtChooseChountry,
                   "Should_Show_Hints_At_Choose_Chountry", false)

    // --- Settings ---
    // The match-length option 0 to 6; the options screen and the friendly share this key.
    GAME_DATA_INDEX(ReadSettingSystemHalfLength, SaveSettingSystemHalfLength, "Setting_Half_Length_String_Name", 0, 0,
                    HalfLengthOptions - 1)
    static int ReadQuickPlayHalfLength() { return ReadSettingSystemHalfLength(); }
    static void SaveQuickPlayGameTime(int index) { SaveSettingSystemHalfLength(index); }
    // The match length in seconds from the stored option (240 s for a stored option out of range).
    static int ReadSettingSystemGameTime();
    static int ReadQuickPlayGameTime();
    GAME_DATA_INDEX(ReadSettingDifficultyLevel, SaveSettingDifficultyLevel, "Setting_Difficulty_Level_String_Name_New", 2,
                    0, 2)
    GAME_DATA_BOOL(ReadSettingFloatingDPad, SaveSettingFloatingDPad, "Setting_Floating_D_Pad_Name", false)
    // Off in TV mode whatever is stored.
    static bool ReadSettingTutorials();
    static void SaveSettingTutorials(bool value) { StoredValue::SaveBool("Setting_Tutorials_Name", value); }
    GAME_DATA_INT(ReadSettingMenuMusic, SaveSettingMenuMusic, "Setting_Menu_Music_Name", 50)
    GAME_DATA_BOOL(ReadSettingSFX, SaveSettingSFX, "Setting_SFX_Name", true)
    GAME_DATA_BOOL(ReadSettingRADAR, SaveSettingRADAR, "Setting_RADAR_Name", true)
    // Half length 0, difficulty 2, floating pad off, tutorials on, music 50, sound effects on,
    // radar on.
    static void ResetSettings();

    // --- Mode, teams and kits of the coming match (team numbers 0 to 31) ---
    // Stored 0 reads GM_Club, 1 GM_Country, anything else GM_QuickPlay; saving stores 2 for
    // GM_QuickPlay, 1 for GM_Country and 0 for anything else.
    static GameMode ReadCurrentSelectWhichGameMode();
    static void SaveCurrentSelectWhichGameMode(GameMode mode);
    GAME_DATA_BOOL(ReadIsFirstTimeChooseLeague, SaveIsFirstTimeChooseLeague, "First_Time_Choose_League_Name", true)
    GAME_DATA_BOOL(ReadIsFirstTimeChooseWorldCup, SaveIsFirstTimeChooseWorldCup, "First_Time_Choose_WorldCup_Name", true)
    static void ResetFirstTimeChooseLeagueTeam() { SaveIsFirstTimeChooseLeague(true); }
    static void ResetFirstTimeChooserWorldCupTeam() { SaveIsFirstTimeChooseWorldCup(true); }
    static void ResetFirstTimeChooseLeagueOrWorldCupTeam();
    GAME_DATA_TEAM(ReadMyClubTeamNumber, SaveMyClubTeamNumber, "My_Club_Team_Number_String_Name")
    GAME_DATA_TEAM(ReadMyCountryTeamNumber, SaveMyCountryTeamNumber, "My_Country_Team_Number_String_Name")
    GAME_DATA_TEAM(ReadQuickPlayMyTeamNumber, SaveQuickPlayMyTeamNumber, "Quick_Play_My_Team_String_Name")
    GAME_DATA_TEAM(ReadQuickPlayOppsTeamNumber, SaveQucikPlayeOppsTeamNumber, "Quick_Play_Opps_Team_String_Name")
    GAME_DATA_TEAM(ReadClubOppsTeamNumber, SaveClubOppsTeamNumber, "Club_Opps_Team_Number_String_Name")
    GAME_DATA_TEAM(ReadCountryOppsTeamNumber, SaveCountryOppsTeamNumber, "Country_Opps_Team_Number_String_Name")
    GAME_DATA_BOOL(ReadIsMyTeamServe, SaveIsMyTeamServe, "Is_My_Team_Serve_Name", true)
    GAME_DATA_BOOL(ReadCountryModeServe, SaveCountryModeServe, "Conutry_Mode_Serve_Name", true)
    GAME_DATA_BOOL(ReadQuickPlayModeServe, SaveQuickPlayModeServe, "Quick_Play_Mode_Serve_Name", true)
    // Kit 1 or 2 of each side.
    GAME_DATA_INT(ReadClubMyTeamClothesNumber, SaveClubMyTeamClothesNumber, "Club_My_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_INT(ReadClubOppsTeamClothesNumber, SaveClubOppsTeamClothesNumber,
                  "Club_Opps_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_INT(ReadCountryMyTeamClothesNumber, SaveCountryMyTeamClothesNumber,
                  "Country_My_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_INT(ReadCountryOppsTeamClothesNumber, SaveCountryOppsTeamClothesNumber,
                  "Country_Opps_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_INT(ReadQuick_PlayerMyTeamClothesNumber, SaveQuick_PlayerMyTeamClothesNumber,
                  "Quick_Player_My_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_INT(ReadQuick_PlayerOppsTeamClothesNumber, SaveQuick_PlayerOppsTeamClothesNumber,
                  "Quick_Player_Opps_Team_Clothes_Number_String_Name", 1)
    GAME_DATA_BOOL(ReadHasSelectCountry, SaveHasSelectCountry, "Has_Select_Coiuntry_Name", false)
    GAME_DATA_INT(ReadQuickPlayTime, SaveQuickPlayTime, "Quick_Play_Time_String_Name", 0)

    // --- Currencies ---
    // A stored negative balance is damage: it reads 0. Add credits or (negative) debits within 0 and
    // the int maximum; a debit is made only once the balance is seen to cover it.
    GAME_DATA_AMOUNT(ReadMySumCoins, SaveMySumCoins, AddMySumCoins, "My_Sum_Coins_Name", My_Sum_Coins_Default_Value)
    GAME_DATA_AMOUNT(ReadMySumPoints, SaveMySumPoints, AddMySumPoints, "My_Sum_Points_Name", My_Sum_Points_Default_Value)
    // The season or cup reward fixed by a match's result and not yet credited (kind None when
    // there is none; a stored kind or standing out of range is logged and reads as none or 0).
    static PendingReward ReadPendingReward();
    static void SavePendingReward(const PendingReward& reward);
    static void ClearPendingReward() { SavePendingReward({}); }

    // --- Tutorial flags: a screen shows its tutorial while tutorials are on and its flag is false ---
    GAME_DATA_BOOL(ReadTutorialCareerHasShown, SaveTutorialCareerHasShown, "Tutorial_Career_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialTeamManagementHasShown, SaveTutorialTeamManagementHasShown,
                   "Tutorial_TeamManagement_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialTransferHasShown, SaveTutorialTransferHasShown, "Tutorial_Transfer_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialStoreHasShown, SaveTutorialStoreHasShown, "Tutorial_Store_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialTranningHasShown, SaveTutorialTranningHasShown, "Tutorial_Tranning_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialMySquadHasShown, SaveTutorialMySquadHasShown, "Tutorial_MySquad_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialPlayingHasShown, SaveTutorialPlayingHasShown, "Tutorial_Playing_Has_Shown_Name", false)
    GAME_DATA_BOOL(ReadTutorialGroupHasShown, SaveTutorialGroupHasShown, "Tutorial_Group_Has_Shown_Name", false)

    // --- Record counts and records (JSON text; empty when absent) ---
    GAME_DATA_INT(ReadPlayersSumNumber, SavePlayersSumNumber, "Players_Sum_Number_String_Name", 0)
    GAME_DATA_INT(ReadTeamsCountrySumNumber, SaveTeamsCountrySumNumber, "Teams_Country_Sum_Number_String_Name", 0)
    GAME_DATA_INT(ReadTeamsClubSumNumber, SaveTeamsClubSumNumber, "Teams_Club_Sum_Number_String_Name", 0)
    GAME_DATA_RECORD(ReadPlayersInitialData, SavePlayersInitialData, "Teammates_Initial_Datas_String_Name")
    GAME_DATA_RECORD(ReadClubPlayersAddData, SaveClubPlayersAddData, "Club_Players_Add_Datas_String_Name")
    GAME_DATA_RECORD(ReadWorldCupPlayersAddData, SaveWorldCupPlayersAddData, "World_Cup_Players_Add_Datas_String_Name")
    GAME_DATA_RECORD(ReadTeamsCountryInitialData, SaveTeamsCountryInitialData, "Teams_Country_Initial_Datas_String_Name")
    GAME_DATA_RECORD(ReadTeamsClubInitialData, SaveTeamsClubInitialData, "Teams_Club_Initial_Datas_String_Name")
    GAME_DATA_TEXT(ReadMyClubTeamCurrentData, SaveMyClubTeamCurrentData, "My_Club_Team_String_Name")
    GAME_DATA_TEXT(ReadMyCountryTeamCurrentData, SaveMyCountryTeamCurrentData, "My_Country_Team_String_Name")
    GAME_DATA_TEXT(ReadMyQuickPlayTeamCurrentData, SaveMyQuickPlayTeamCurrentData, "My_QuickPlay_Team_String_Name")

    // --- Club league ---
    // Fixture order: entry 0 the user's club, entry r (1 to 31) the club met on matchday r.
    static inline std::array<int, TeamCount> Club_Team_Group{};
    // Entry r: the user's club plays matchday r at home (any non-zero stored value).
    static inline std::array<bool, TeamCount> Club_We_Is_Home_Field{};
    static inline std::array<int, TeamCount> Club_We_Score_My{};
    static inline std::array<int, TeamCount> Club_We_Score_Opp{};
    // By club number: points, wins, draws, losses, goals for and against.
    static inline std::array<int, TeamCount> club_mode_Score{};
    static inline std::array<int, TeamCount> club_mode_W{};
    static inline std::array<int, TeamCount> club_mode_D{};
    static inline std::array<int, TeamCount> club_mode_L{};
    static inline std::array<int, TeamCount> club_mode_GF{};
    static inline std::array<int, TeamCount> club_mode_GA{};
    // The club at each table position, each club's position, and each club's position before
    // the latest sort.
    static inline std::array<int, TeamCount> club_mode_current_ranking{};
    static inline std::array<int, TeamCount> club_mode_team_current_ranking{};
    static inline std::array<int, TeamCount> club_mode_team_last_ranking{};

    // A stored order without the user's club first is damaged: his club is swapped to the front,
    // with a warning, so that he never meets himself.
    static void ReadClubTeamGroup();
    static void SaveClubTeamGroup() { StoredValue::SaveTable("Club_Team_Group_Name", Club_Team_Group); }
    static void ReadClubWeIsHomeField() { StoredValue::ReadFlagTable("Club_We_Is_Home_Field_Name", Club_We_Is_Home_Field); }
    static void SaveClubWeIsHomeField() { StoredValue::SaveFlagTable("Club_We_Is_Home_Field_Name", Club_We_Is_Home_Field); }
    GAME_DATA_AMOUNT_TABLE(ReadClubWeScoreMy, SaveClubWeScoreMy, Club_We_Score_My, "Club_We_Score_My_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubWeScoreOpp, SaveClubWeScoreOpp, Club_We_Score_Opp, "Club_We_Score_Opp_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeScore, SaveClubModeScore, club_mode_Score, "Club_Mode_Score_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeW, SaveClubModeW, club_mode_W, "Club_Mode_W_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeD, SaveClubModeD, club_mode_D, "Club_Mode_D_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeL, SaveClubModeL, club_mode_L, "Club_Mode_L_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeGF, SaveClubModeGF, club_mode_GF, "Club_Mode_GF_Name")
    GAME_DATA_AMOUNT_TABLE(ReadClubModeGA, SaveClubModeGA, club_mode_GA, "Club_Mode_GA_Name")
    GAME_DATA_TEAM_TABLE(ReadClubModeCurrentRanking, SaveClubModeCurrentRanking, club_mode_current_ranking,
                         "Club_Mode_Current_Ranking_Name")
    GAME_DATA_TEAM_TABLE(ReadClubModeTeamCurrentRanking, SaveClubModeTeamCurrentRanking, club_mode_team_current_ranking,
                         "Club_Mode_Team_Current_Ranking_Name")
    GAME_DATA_TEAM_TABLE(ReadClubModeLastRanking, SaveClubModeLastRanking, club_mode_team_last_ranking,
                         "Club_Mode_Last_Ranking_Name")
    // Matchdays of the season played, 0 to 31.
    GAME_DATA_INT(ReadClubModePlayedSumNumber, SaveClubModePlayedSumNumber, "Club_Mode_Played_Sum_Number_Name", 0)
    // Seasons completed.
    GAME_DATA_AMOUNT(ReadClubModePlayedStage, SaveClubModePlayedStage, AddClubModePlayedStage,
                     "Club_Mode_Played_Sum_Stage_Name", 0)
    GAME_DATA_INT(ReadClubCurrentLoseOrDrawNumber, SaveClubCurrentLoseOrDrawNumber, "Club_Current_Lose_Or_Draw_Number", -1)
    // The user's league goals so far; the computer clubs' bonus is derived from it.
    GAME_DATA_AMOUNT(ReadClubModeCalculateAIAddPropertiesScores, SaveClubModeCalculateAIAddPropertiesScores,
                     AddClubModeCalculateAIAddPropertiesScores, "Club_Mode_Calculate_AI_Add_Properties_Scores", 0)
    GAME_DATA_INT(ReadClubModeRefreshCurrentPlayedNumber, SaveClubModeRefreshCurrentPlayedNumber,
                  "Club_Mode_Refresh_Current_Played_Number_Name", 0)

    // A new league career: new fixture order and home flags, cleared scores and table, no
    // matchday played.
    static void ClearClubAllScoreAndResplitGroup();
    // Draws the fixture order (the user's club first, the other 31 in random order) and new
    // home flags, and stores both.
    static void ClubResplitGroup();
    // Positions back to club order, all points, results and goals 0; stores the nine tables.
    static void ClearClubAllScore();
    // Clears the user's matchday scores and draws new home flags; stores the three tables.
    static void ClearWeScoreAndSetIsHome();
    // The club met on the coming matchday.
    static int GetClubNextTeamNumber();
    // Recomputes the standings from the stored points and goal differences (a stable
    // selection sort: ties keep their working order) and stores them.
    static void SortCurrentClubScore();

    // --- World Cup ---
    static inline std::array<int, TeamCount> world_cup_scores{};
    // The group draw: entries 4g to 4g + 3 form group g; slot k of a group came from pot k.
    static inline std::array<int, 32> world_cup_group_32{};
    // Knockout rounds in bracket order: entries 2k and 2k + 1 meet, entry k of the next round
    // is the winner.
    static inline std::array<int, 16> world_cup_group_16{};
    static inline std::array<int, 8> world_cup_group_8{};
    static inline std::array<int, 4> world_cup_group_4{};
    static inline std::array<int, 2> world_cup_group_2{};
    static inline std::array<int, 1> world_cup_group_1{};

    GAME_DATA_BOOL(ReadWorldCupHasSplitGroup, SaveWorldCupHasSplitGroup, "World_Cup_Has_Split_Group_Name", false)
    static void ResetWorldCupParameter() { SaveWorldCupHasSplitGroup(false); }
    // A stored 32, 16, 8, 4, 2 or 1 reads Progress_32 to Progress_1, anything else
    // Progress_GameOver; a value outside the enumeration is stored as 32.
    static WorldCupProgress ReadWorldCupCountryCurrentProgress();
    static void SaveWorldCupCountryCurrentProgress(WorldCupProgress currentProgress);
    // Group matchdays played, 0 to 3.
    GAME_DATA_INT(ReadWorldCupCurrentProgressSumSets, SaveWorldCupCurrentProgressSumSets,
                  "World_Cup_Current_Progress_Sum_Sets_Name", 0)
    GAME_DATA_AMOUNT_TABLE(ReadWorldCupCountryScores, SaveWorldCupCountryScores, world_cup_scores,
                           "World_Cup_Scores_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup32, SaveWorldCupCountryGroup32, world_cup_group_32,
                         "World_Cup_Group_32_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup16, SaveWorldCupCountryGroup16, world_cup_group_16,
                         "World_Cup_Group_16_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup8, SaveWorldCupCountryGroup8, world_cup_group_8, "World_Cup_Group_8_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup4, SaveWorldCupCountryGroup4, world_cup_group_4, "World_Cup_Group_4_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup2, SaveWorldCupCountryGroup2, world_cup_group_2, "World_Cup_Group_2_Name")
    GAME_DATA_TEAM_TABLE(ReadWorldCupCountryGroup1, SaveWorldCupCountryGroup1, world_cup_group_1, "World_Cup_Group_1_Name")
    // Bonus counter of the computer's teams in the World Cup.
    GAME_DATA_AMOUNT(ReadWorldCupAddCapacity, SaveWorldCupAddCapacity, AddWorldCupAddCapacity, "World_Cup_Add_Capacity",
                     0)

    // A new cup: group points cleared, no matchday played, stage Progress_32, and a new draw
    // that gives every group one country of each pot.
    static void ReSplitGroupWorldCup();
    // The country that leftTeamNumber meets next, by the stored stage; 0 once the cup is over.
    static int GetWorldCupNextTeamNumber(int leftTeamNumber);

    // --- Club market, training cards, login award and limited-time offer ---
    // The pool of players that can be acquired.
    static inline std::array<int, MaxListedPlayers> Club_Mode_Store_Players_ID{};
    // The players the user has acquired in club mode (transfers, login award, offer), in order of
    // acquisition, each once; they stay the user's when another club is chosen.
    static inline std::vector<int> Club_Mode_Buy_Players;
    // The players the user has released from a club; a new club does not take them back.
    static inline std::vector<int> Club_Mode_Release_Players;
    // Training cards owned: card k raises attribute k / 3 (speed, shoot, pass, defend, power,
    // GK) by 1, 3 or 5 for k mod 3 = 0, 1, 2.
    static inline std::array<int, CapacityCardCount> My_Buyed_Capicity_Card{};
    static constexpr std::array<int, CapacityCardCount> My_Buyed_Capicity_Card_Default_Value = {
        1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    // The stored transfer offer.
    static inline std::array<int, MaxOffers> Club_Mode_Current_Can_Buy_Players{};

    GAME_DATA_INT(ReadClubModeStorePlayerNumber, SaveClubModeStorePlayerNumber, "Club_Mode_Store_Player_Number_Name",
                  Club_Mode_Store_Player_Number_Default_Value)
    static void ReadClubModeStorePlayers();
    static void SaveClubModeStorePlayers();
    GAME_DATA_INT(ReadClubModeBuyPlayerNumber, SaveClubModeBuyPlayerNumber, "Club_Mode_Buy_Player_Number_Name",
                  Club_Mode_Buy_Player_Number_Default_Value)
    // Growable lists: Read loads the stored count of entries (a count beyond the room of 1000 is
    // logged and cut); Save stores the entries below the stored count that the list holds.
    static void ReadClubModeBuyPlayers();
    static void SaveClubModeBuyPlayers();
    // Reads the list and, when the id is not listed yet, appends it and stores count and list.
    static void AddClubModeBuyPlayer(int id);
    GAME_DATA_INT(ReadClubModeReleasePlayerNumber, SaveClubModeReleasePlayerNumber,
                  "Club_Mode_Release_Player_Number_Name", 0)
    static void ReadClubModeReleasePlayers();
    static void SaveClubModeReleasePlayers();
    static void AddClubModeReleasePlayer(int id);
    // A new league career: no player acquired or released.
    static void ClearClubModeBuyAndReleasePlayers();
    // Total grade points of the acquired players; sets the market stage.
    GAME_DATA_AMOUNT(ReadClubBuyedPlayerGrades, SaveClubBuyedPlayerGrades, AddClubBuyedPlayerGrades,
                     "Club_Buyed_Player_Grades", 0)
    // Adds the grade points of one acquired player of that grade (1, 4, 10, 25, 50 for grades
    // 0 to 4, nothing for any other grade).
    static void SetClubBuyedPlayerGrades(int grade);
    GAME_DATA_BOOL(ReadClubModeHasRefreshedPlayer, SaveClubModeHasRefreshedPlayer, "Club_Mode_Has_Refresh_Player_Name",
                   false)
    // The number of offers stored, 0 to 8 (0 while none is stored); none when the stored value is
    // out of that range (logged) or no int. Read gives 0 for that.
    static std::optional<int> FindClubModeCurrentCanBuyNumber();
    static int ReadClubModeCurrentCanBuyNumber() { return FindClubModeCurrentCanBuyNumber().value_or(0); }
    static void SaveClubModeCurrentCanBuyNumber(int value);
    GAME_DATA_TABLE(ReadClubModeCurrentCanBuyPlayers, SaveClubModeCurrentCanBuyPlayers, Club_Mode_Current_Can_Buy_Players,
                    "Club_Mode_Current_Can_Buy_Players_Name")
    GAME_DATA_INT(ReadTransferFreeRefreshLeftClubNumber, SaveTransferFreeRefreshLeftClubNumber,
                  "Transfer_Free_Refresh_Left_Club_Number", 0)
    GAME_DATA_AMOUNT_TABLE(ReadMyBuyedCapicityCard, SaveMyBuyedCapicityCard, My_Buyed_Capicity_Card,
                           "My_Buyed_Capicity_Card_Name")
    static void ResetMyBuyedCapicityCard();
    // Day 1 to 7 of the login streak whose award was last claimed (0 before the first; anything
    // else is logged and reads 0).
    GAME_DATA_INDEX(ReadAwardHasContinuedLogin, SaveAwardHasContinuedLogin, "Award_Has_Continuee_Login_Name", 0, 0, 7)
    // The day number on which the login award was last claimed.
    static int64_t ReadAwardLastLoginTime() { return StoredValue::ReadInt64("Award_Last_Login_Time_Name"); }
    static void SaveAwardLastLoginTime(int64_t day) { StoredValue::SaveInt64("Award_Last_Login_Time_Name", day); }
    static bool ReadLimitedTimeHasShown() { return StoredValue::ReadBool("Limited_Time_Has_Shown_Name", false); }
    static void SaveLimitedTimeHasShown(bool value);
    GAME_DATA_BOOL(ReadLimitedTimeHasCancel, SaveLimitedTimeHasCancel, "Limited_Time_Has_Cancel_Name", false)
    // The JSON date record of the offer's first showing.
    GAME_DATA_TEXT(ReadLimitedTimeFirstTimeShowTime, SaveLimitedTimeFirstTimeShowTime,
                   "Limited_Time_First_Time_Show_Time_Name")
};

#undef GAME_DATA_INT
#undef GAME_DATA_BOOL
#undef GAME_DATA_INDEX
#undef GAME_DATA_TEAM
#undef GAME_DATA_TEXT
#undef GAME_DATA_RECORD
#undef GAME_DATA_TABLE
#undef GAME_DATA_TEAM_TABLE
#undef GAME_DATA_AMOUNT
#undef GAME_DATA_AMOUNT_TABLE
