// Settings, mode, lists, grade points, training cards and offer flags of GameData.
#include "game/data/GameData.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"

namespace {

using engine::Log;

// Seconds of a match by the half-length option.
constexpr std::array<int, GameData::HalfLengthOptions> kMatchSeconds = {240, 360, 480, 600, 720, 960, 1200};

// Grade points of one acquired player by grade.
constexpr std::array<int, 5> kGradePoints = {1, 4, 10, 25, 50};

// Each of the three list keys serves twice: the count is stored as an int under it, and the table
// calls take the same key for the entries. The count accessors in GameData.h repeat these
// literals, so both places must change together. The offer key holds a count only; the offered ids
// have their own key.
constexpr const char* kStorePlayersKey = "Club_Mode_Store_Player_Number_Name";
constexpr const char* kBuyPlayersKey = "Club_Mode_Buy_Player_Number_Name";
constexpr const char* kReleasePlayersKey = "Club_Mode_Release_Player_Number_Name";
constexpr const char* kOfferCountKey = "Club_Mode_Current_Can_Buy_Number_Name";

// The stored length of a player list, kept within the room of its working array.
int ListCount(const char* key) {
    // A count out of range is cut for this read and not corrected in the store: 1200 is used as
    // 1000, -3 as 0.
    const int count = StoredValue::ReadInt(key, 0);
    const int kept = std::clamp(count, 0, GameData::MaxListedPlayers);
    if (kept != count) {
        Log::Warning(std::string(key) + " holds " + std::to_string(count) + " entries; " + std::to_string(kept) +
                     " are used");
    }
    return kept;
}

// Entries past the stored count keep what the array held before, so callers must stop at the
// count.
void ReadList(const char* key, std::array<int, GameData::MaxListedPlayers>& list) {
    StoredValue::ReadTable(key, std::span<int>(list).first(static_cast<std::size_t>(ListCount(key))));
}

void SaveList(const char* key, const std::array<int, GameData::MaxListedPlayers>& list) {
    StoredValue::SaveTable(key, std::span<const int>(list).first(static_cast<std::size_t>(ListCount(key))));
}

void ReadList(const char* key, std::vector<int>& list) {
    // Sizes the list to the stored count, dropping unsaved entries, before the table is read into
    // it.
    list.assign(static_cast<std::size_t>(ListCount(key)), 0);
    StoredValue::ReadTable(key, list);
}

void SaveList(const char* key, const std::vector<int>& list) {
    // A stored count of 5 with 3 ids held writes 3 entries and leaves the count at 5.
    const std::size_t count = std::min(static_cast<std::size_t>(ListCount(key)), list.size());
    StoredValue::SaveTable(key, std::span<const int>(list).first(count));
}

void AppendOnce(const char* key, std::vector<int>& list, int id) {
    // Loading first makes the duplicate test and the append work on the stored ids, not on an
    // outdated working copy.
    ReadList(key, list);
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    if (static_cast<int>(list.size()) >= GameData::MaxListedPlayers) {
        Log::Warning(std::string(key) + " is full; player " + std::to_string(id) + " is not listed");
        return;
    }
    list.push_back(id);
    // The count goes first because SaveList reads it back: with 4 ids stored and a fifth appended,
    // the other order would write only 4.
    StoredValue::SaveInt(key, static_cast<int>(list.size()));
    SaveList(key, list);
}

}  // namespace

// The index needs no check here, as its reader answers only 0 to 6, the places of the table.
// Option 2 gives 480 seconds.
int GameData::ReadSettingSystemGameTime() { return kMatchSeconds[static_cast<std::size_t>(ReadSettingSystemHalfLength())]; }

int GameData::ReadQuickPlayGameTime() { return ReadSettingSystemGameTime(); }

bool GameData::ReadSettingTutorials() {
    // Calling an empty std::function throws, and the hook is empty until the host installs it.
    if (IsTVModeGame && IsTVModeGame()) return false;
    return StoredValue::ReadBool("Setting_Tutorials_Name", true);
}

void GameData::ResetSettings() {
    // These equal the values the readers give for absent keys, so a new default has to change in
    // both places.
    SaveSettingSystemHalfLength(0);
    SaveSettingDifficultyLevel(2);
    SaveSettingFloatingDPad(false);
    SaveSettingTutorials(true);
    SaveSettingMenuMusic(50);
    SaveSettingSFX(true);
    SaveSettingRADAR(true);
}

GameMode GameData::ReadCurrentSelectWhichGameMode() {
    switch (StoredValue::ReadInt("Current_Select_Which_Game_Mode_Name", 0)) {
        case 0: return GM_Club;
        case 1: return GM_Country;
        default: return GM_QuickPlay;
    }
}

void GameData::SaveCurrentSelectWhichGameMode(GameMode mode) {
    // Spelled out rather than cast, so that the stored numbers do not depend on the enumerators'
    // own values.
    const int stored = mode == GM_QuickPlay ? 2 : mode == GM_Country ? 1 : 0;
    StoredValue::SaveInt("Current_Select_Which_Game_Mode_Name", stored);
}

void GameData::ResetFirstTimeChooseLeagueOrWorldCupTeam() {
    ResetFirstTimeChooseLeagueTeam();
    ResetFirstTimeChooserWorldCupTeam();
}

void GameData::ReadClubModeStorePlayers() { ReadList(kStorePlayersKey, Club_Mode_Store_Players_ID); }

void GameData::SaveClubModeStorePlayers() { SaveList(kStorePlayersKey, Club_Mode_Store_Players_ID); }

void GameData::ReadClubModeBuyPlayers() { ReadList(kBuyPlayersKey, Club_Mode_Buy_Players); }

void GameData::SaveClubModeBuyPlayers() { SaveList(kBuyPlayersKey, Club_Mode_Buy_Players); }

void GameData::AddClubModeBuyPlayer(int id) { AppendOnce(kBuyPlayersKey, Club_Mode_Buy_Players, id); }

void GameData::ReadClubModeReleasePlayers() { ReadList(kReleasePlayersKey, Club_Mode_Release_Players); }

void GameData::SaveClubModeReleasePlayers() { SaveList(kReleasePlayersKey, Club_Mode_Release_Players); }

void GameData::AddClubModeReleasePlayer(int id) { AppendOnce(kReleasePlayersKey, Club_Mode_Release_Players, id); }

void GameData::ClearClubModeBuyAndReleasePlayers() {
    Club_Mode_Buy_Players.clear();
    Club_Mode_Release_Players.clear();
    // Reads go by the count, so at 0 the old entries are out of reach and need no erasing.
    SaveClubModeBuyPlayerNumber(0);
    SaveClubModeReleasePlayerNumber(0);
}

void GameData::SetClubBuyedPlayerGrades(int grade) {
    // Tested before the cast, which would turn a negative grade into a huge index.
    if (grade < 0 || grade >= static_cast<int>(kGradePoints.size())) return;
    AddClubBuyedPlayerGrades(kGradePoints[static_cast<std::size_t>(grade)]);
}

std::optional<int> GameData::FindClubModeCurrentCanBuyNumber() {
    // Tells a store that has no offer yet (0) from one whose count is damaged (none).
    if (!StoredValue::Has(kOfferCountKey)) return 0;
    return StoredValue::FindIndex(kOfferCountKey, 0, MaxOffers);
}

void GameData::SaveClubModeCurrentCanBuyNumber(int value) { StoredValue::SaveInt(kOfferCountKey, value); }

void GameData::ResetMyBuyedCapicityCard() {
    // Saving writes the working table, so that is filled first. The defaults give one card at 0,
    // 3, 6, 9, 12 and 15, the +1 card of each attribute.
    My_Buyed_Capicity_Card = My_Buyed_Capicity_Card_Default_Value;
    SaveMyBuyedCapicityCard();
}

void GameData::SaveLimitedTimeHasShown(bool value) {
    Log::Info(std::string("SaveLimitedTimeHasShown:") + (value ? "True" : "False"));
    StoredValue::SaveBool("Limited_Time_Has_Shown_Name", value);
}
