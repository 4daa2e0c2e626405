#include "game/data/ReadTeamAndPlayerData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/data/SquadData.h"

namespace {

using engine::Log;

// The id is below the stored count; otherwise the error line is logged.
bool IdInRange(int ID, int count, const char* message) {
    if (ID >= 0 && ID < count) return true;
    Log::Error(std::string(message) + " (ID " + std::to_string(ID) + ", count " + std::to_string(count) + ")");
    return false;
}

// The stored text of a record; empty (with an error line) when nothing is stored.
std::optional<std::string> StoredRecord(std::string text, const char* what, int ID) {
    if (!text.empty()) return text;
    Log::Error(std::string("No stored ") + what + " record for ID " + std::to_string(ID));
    return std::nullopt;
}

// A stored value that indexes a table and lies outside [0, count) is logged and set to `fallback`.
void CheckIndex(int& value, int count, int fallback, const char* what) {
    if (value >= 0 && value < count) return;
    Log::Warning(std::string(what) + " " + std::to_string(value) + " is out of range; using " + std::to_string(fallback));
    value = fallback;
}

std::optional<CountryTeamProperties> InitialTeam(int ID, int count, const char* countMessage, std::string text) {
    if (!IdInRange(ID, count, countMessage)) return std::nullopt;
    const std::optional<std::string> stored = StoredRecord(std::move(text), "team", ID);
    if (!stored) return std::nullopt;
    return ReadTeamAndPlayerData::ParseTeamRecord(*stored, ID);
}

// A current record absent from the store is the normal state before a team is chosen.
std::optional<CountryTeamProperties> CurrentTeam(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ReadTeamAndPlayerData::ParseTeamRecord(text, 0);
}

std::optional<PlayerAddProperties> PlayerAdd(int ID, std::string text) {
    if (!IdInRange(ID, GameData::ReadPlayersSumNumber(), "GetPlayerAddData:ID is big than GameData.ReadPlayersSumNumber!")) {
        return std::nullopt;
    }
    const std::optional<std::string> stored = StoredRecord(std::move(text), "training gain", ID);
    if (!stored) return std::nullopt;
    return ReadTeamAndPlayerData::ParsePlayerAddRecord(*stored);
}

}  // namespace

std::optional<PlayerProperties> ReadTeamAndPlayerData::ParsePlayerRecord(std::string_view text) {
    std::optional<PlayerProperties> player = engine::json::Read<PlayerProperties>(text);
    if (player) CheckIndex(player->grade, PlayerProperties::GradeCount, 0, "Player grade");
    return player;
}

std::optional<PlayerAddProperties> ReadTeamAndPlayerData::ParsePlayerAddRecord(std::string_view text) {
    return engine::json::Read<PlayerAddProperties>(text);
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::ParseTeamRecord(std::string_view text, int fallbackID) {
    std::optional<CountryTeamProperties> team = engine::json::Read<CountryTeamProperties>(text);
    if (!team) return std::nullopt;
    if (team->teammatesStarting.size() != CountryTeamProperties::StartingCount ||
        team->teammatesSubstitutes.size() != CountryTeamProperties::SubstituteCount) {
        Log::Error("Team record " + std::to_string(team->ID) + " does not hold 11 starters and 7 substitutes");
        return std::nullopt;
    }
    CheckIndex(team->ID, SquadData::TeamCount, fallbackID, "Team ID");
    CheckIndex(team->teamSquad, SquadData::FormationCount, 0, "Team formation");
    // The copy keeps the count of further players within the ids the record holds.
    CountryTeamProperties checked(*team);
    if (checked.otherTeammatesNumber != team->otherTeammatesNumber) {
        Log::Warning("Team record " + std::to_string(checked.ID) + " counts " + std::to_string(team->otherTeammatesNumber) +
                     " further players but holds " + std::to_string(checked.otherTeammatesNumber));
    }
    return checked;
}

std::optional<PlayerProperties> ReadTeamAndPlayerData::GetPlayerInitialData(int ID) {
    if (!IdInRange(ID, GameData::ReadPlayersSumNumber(), "GetPlayerInitialData:ID is big than GameData.ReadPlayersSumNumber!")) {
        return std::nullopt;
    }
    const std::optional<std::string> stored = StoredRecord(GameData::ReadPlayersInitialData(ID), "player", ID);
    if (!stored) return std::nullopt;
    return ParsePlayerRecord(*stored);
}

std::optional<PlayerAddProperties> ReadTeamAndPlayerData::GetClubPlayerAddData(int ID) {
    return PlayerAdd(ID, GameData::ReadClubPlayersAddData(ID));
}

std::optional<PlayerAddProperties> ReadTeamAndPlayerData::GetWorldCupPlayerAddData(int ID) {
    return PlayerAdd(ID, GameData::ReadWorldCupPlayersAddData(ID));
}

void ReadTeamAndPlayerData::SetClubPlayerAddData(const PlayerAddProperties& playerAdd) {
    GameData::SaveClubPlayersAddData(playerAdd.ID, engine::json::Write(playerAdd));
}

void ReadTeamAndPlayerData::SetWorldCupPlayerAddData(const PlayerAddProperties& playerAdd) {
    GameData::SaveWorldCupPlayersAddData(playerAdd.ID, engine::json::Write(playerAdd));
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamClubInitialData(int ID) {
    return InitialTeam(ID, GameData::ReadTeamsClubSumNumber(),
                       "GetTeamClubInitialData:ID is big than GameData.ReadTeamsClubSumNumber!",
                       GameData::ReadTeamsClubInitialData(ID));
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamCountryInitialData(int ID) {
    return InitialTeam(ID, GameData::ReadTeamsCountrySumNumber(),
                       "GetTeamCountryInitialData:ID is big than GameData.ReadTeamsCountrySumNumber!",
                       GameData::ReadTeamsCountryInitialData(ID));
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamClubCurrentData() {
    return CurrentTeam(GameData::ReadMyClubTeamCurrentData());
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamCountryCurrentData() {
    return CurrentTeam(GameData::ReadMyCountryTeamCurrentData());
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData() {
    return CurrentTeam(GameData::ReadMyQuickPlayTeamCurrentData());
}

void ReadTeamAndPlayerData::SetTeamClubCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyClubTeamCurrentData(engine::json::Write(temp));
}

void ReadTeamAndPlayerData::SetTeamCountryCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyCountryTeamCurrentData(engine::json::Write(temp));
}

void ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyQuickPlayTeamCurrentData(engine::json::Write(temp));
}
