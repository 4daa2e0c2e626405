/*
 * Reads and writes the stored JSON records of players, training gains and teams. A getter by ID
 * checks the ID against the stored count, takes the text from GameData and hands it to a Parse
 * function, which repairs values out of range and logs what it changed; a failure at any of these
 * steps gives an empty result. The current team of each mode has no ID to check, and an empty
 * store there is normal. The setters write the record as given, so the checks happen on reading.
 */
#include "game/data/ReadTeamAndPlayerData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/data/SquadData.h"

namespace {

using engine::Log;

// The id is below the stored count; otherwise the error line is logged.
bool IdInRange(int ID, int count, const char* message) {
    // Ids start at 0, so a count of 32 admits 0 to 31.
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
    // For values that select an entry, where the nearest valid one would mean nothing special: a
    // grade of 7 with 5 grades becomes the fallback 0, not 4. The fallback itself is not checked.
    if (value >= 0 && value < count) return;
    Log::Warning(std::string(what) + " " + std::to_string(value) + " is out of range; using " + std::to_string(fallback));
    value = fallback;
}

// The further players of a record that name a player, up to the record's limit: only a damaged
// store holds others; each of the two reasons is logged once.
void KeepKnownOthersWithinLimit(CountryTeamProperties& team) {
    // Unknown ids are removed before the limit is applied, so they do not use up places. With 100
    // players and a limit of 2, the list 4, -1, 9, 12 first becomes 4, 9, 12 and then 4, 9.
    if (!team.otherTeammates) return;
    std::vector<int>& others = *team.otherTeammates;
    const int players = GameData::ReadPlayersSumNumber();
    const auto unknown = [players](int id) { return id < 0 || id >= players; };
    const auto first = std::find_if(others.begin(), others.end(), unknown);
    if (first != others.end()) {
        // Counting can start at the first unknown id, since those before it have passed the test.
        const auto dropped = std::count_if(first, others.end(), unknown);
        Log::Warning("Team record " + std::to_string(team.ID) + " names " + std::to_string(dropped) +
                     " further players that do not exist (player " + std::to_string(*first) + " first); they are left out");
        // Has to follow the warning, because remove_if moves later ids forward and *first would
        // then name another player.
        others.erase(std::remove_if(first, others.end(), unknown), others.end());
    }
    const std::size_t limit = static_cast<std::size_t>(team.OtherTeammatesLimit());
    if (others.size() > limit) {
        Log::Warning("Team record " + std::to_string(team.ID) + " holds " + std::to_string(others.size()) +
                     " further players, more than its " + std::to_string(limit) + "; the first " +
                     std::to_string(limit) + " are read");
        others.resize(limit);
    }
    // Either step may have shortened the list, so the count is set again from its real length.
    team.otherTeammatesNumber = static_cast<int>(others.size());
}

// The scale of every attribute, its ceiling and its training gain.
constexpr int kAttributeScale = 100;

// A stored value outside [min, max] is logged and kept within it: attributes and gains are summed
// and weighed, prices paid, and a damaged one must not wrap those sums or pay the user.
void Clamp(int& value, int min, int max, const std::string& what) {
    // Unlike CheckIndex, this moves a value to the nearest bound: on the attribute scale, 130
    // becomes 100 and -4 becomes 0. A value already in range returns early and logs nothing.
    if (value >= min && value <= max) return;
    const int kept = std::clamp(value, min, max);
    Log::Warning(what + " " + std::to_string(value) + " is outside " + std::to_string(min) + " to " +
                 std::to_string(max) + "; using " + std::to_string(kept));
    value = kept;
}

// Shared by the club and country getters, which supply their own count, message and text. The
// caller has already fetched the text, so the range check decides whether it is used, not whether
// it is read.
std::optional<CountryTeamProperties> InitialTeam(int ID, int count, const char* countMessage, std::string text) {
    if (!IdInRange(ID, count, countMessage)) return std::nullopt;
    const std::optional<std::string> stored = StoredRecord(std::move(text), "team", ID);
    if (!stored) return std::nullopt;
    // The requested ID is the fallback, so a record whose own ID is out of range takes the one it
    // was asked for under. An ID that is in range is kept as stored.
    return ReadTeamAndPlayerData::ParseTeamRecord(*stored, ID);
}

// A current record absent from the store is the normal state before a team is chosen.
std::optional<CountryTeamProperties> CurrentTeam(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // No ID was requested here, so a damaged team ID falls back to team 0.
    return ReadTeamAndPlayerData::ParseTeamRecord(text, 0);
}

// Both modes use the stored number of players as the limit, because gains are kept per player and
// not per squad.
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
    if (!player) return player;
    CheckIndex(player->grade, PlayerProperties::GradeCount, 0, "Player grade");
    const std::string of = " of player " + std::to_string(player->ID);
    PlayerProperties& p = *player;
    // The pointers lead into the record that is returned, so clamping through them changes the
    // result itself.
    const std::pair<int*, const char*> scaled[] = {
        {&p.speed, "speed"},   {&p.speedHighest, "speedHighest"}, {&p.shoot, "shoot"}, {&p.shootHighest, "shootHighest"},
        {&p.defend, "defend"}, {&p.defendHighest, "defendHighest"}, {&p.pass, "pass"},  {&p.passHighest, "passHighest"},
        {&p.power, "power"},   {&p.powerHighest, "powerHighest"}, {&p.GK, "GK"},       {&p.GKHighest, "GKHighest"}};
    for (const auto& [value, name] : scaled) Clamp(*value, 0, kAttributeScale, name + of);
    // The upper bound is the largest int, so just negative prices are changed, and they become 0.
    Clamp(p.buyMoney, 0, std::numeric_limits<int>::max(), "buyMoney" + of);
    Clamp(p.buyPoint, 0, std::numeric_limits<int>::max(), "buyPoint" + of);
    return player;
}

std::optional<PlayerAddProperties> ReadTeamAndPlayerData::ParsePlayerAddRecord(std::string_view text) {
    std::optional<PlayerAddProperties> gains = engine::json::Read<PlayerAddProperties>(text);
    if (!gains) return gains;
    const std::string of = " gain of player " + std::to_string(gains->ID);
    PlayerAddProperties& g = *gains;
    const std::pair<int*, const char*> scaled[] = {{&g.speed, "speed"}, {&g.shoot, "shoot"}, {&g.defend, "defend"},
                                                   {&g.pass, "pass"},   {&g.power, "power"}, {&g.GK, "GK"}};
    // With base values and gains both kept within 0 to 100, a base plus its gain is at most 200,
    // far from overflowing in GetPlayerScore.
    for (const auto& [value, name] : scaled) Clamp(*value, 0, kAttributeScale, name + of);
    return gains;
}

// Treats damage in two ways: a line-up of the wrong size rejects the record, while a bad team ID,
// formation or list of further players is repaired and the record is kept.
std::optional<CountryTeamProperties> ReadTeamAndPlayerData::ParseTeamRecord(std::string_view text, int fallbackID) {
    // The line-up is read from the text or not at all: a record without it starts with none.
    CountryTeamProperties withoutLineUp;
    withoutLineUp.teammatesStarting.clear();
    withoutLineUp.teammatesSubstitutes.clear();
    std::optional<CountryTeamProperties> team = engine::json::Read(text, std::move(withoutLineUp));
    if (!team) return std::nullopt;
    // The lists were cleared before reading, so a text without a line-up arrives here with size 0
    // and is rejected instead of passing with default players.
    if (team->teammatesStarting.size() != CountryTeamProperties::StartingCount ||
        team->teammatesSubstitutes.size() != CountryTeamProperties::SubstituteCount) {
        Log::Error("Team record " + std::to_string(team->ID) + " does not hold 11 starters and 7 substitutes");
        return std::nullopt;
    }
    CheckIndex(team->ID, SquadData::TeamCount, fallbackID, "Team ID");
    CheckIndex(team->teamSquad, SquadData::FormationCount, 0, "Team formation");
    // The copy keeps the count of further players within the ids the record holds.
    CountryTeamProperties checked(*team);
    // Comparing the copy with the original shows whether copying corrected the count. A record
    // that counts 8 further players but holds 5 is logged here and continues with 5.
    if (checked.otherTeammatesNumber != team->otherTeammatesNumber) {
        Log::Warning("Team record " + std::to_string(checked.ID) + " counts " + std::to_string(team->otherTeammatesNumber) +
                     " further players but holds " + std::to_string(checked.otherTeammatesNumber));
    }
    // Works on the corrected copy and comes last, since it may shorten the list once more and
    // rewrite its count.
    KeepKnownOthersWithinLimit(checked);
    return checked;
}

// An empty result can mean an ID out of range, no stored text or text that does not parse, so
// callers must be ready for it even with a valid ID.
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

// The record's own ID decides where it is stored, so it must be set before the call. Neither the
// ID nor the gains are checked here.
void ReadTeamAndPlayerData::SetClubPlayerAddData(const PlayerAddProperties& playerAdd) {
    GameData::SaveClubPlayersAddData(playerAdd.ID, engine::json::Write(playerAdd));
}

void ReadTeamAndPlayerData::SetWorldCupPlayerAddData(const PlayerAddProperties& playerAdd) {
    GameData::SaveWorldCupPlayersAddData(playerAdd.ID, engine::json::Write(playerAdd));
}

// Club and country teams are numbered separately, so the same ID names different teams here and in
// GetTeamCountryInitialData.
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

// An empty result stands both for no team chosen yet and for a record that was rejected; the
// caller cannot tell them apart from the value alone.
std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamClubCurrentData() {
    return CurrentTeam(GameData::ReadMyClubTeamCurrentData());
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamCountryCurrentData() {
    return CurrentTeam(GameData::ReadMyCountryTeamCurrentData());
}

std::optional<CountryTeamProperties> ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData() {
    return CurrentTeam(GameData::ReadMyQuickPlayTeamCurrentData());
}

// Replaces the whole record, so a caller that changes one field should start from the team it
// read. What is written must keep the full line-up, or ParseTeamRecord rejects it on the next
// read.
void ReadTeamAndPlayerData::SetTeamClubCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyClubTeamCurrentData(engine::json::Write(temp));
}

void ReadTeamAndPlayerData::SetTeamCountryCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyCountryTeamCurrentData(engine::json::Write(temp));
}

void ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(const CountryTeamProperties& temp) {
    GameData::SaveMyQuickPlayTeamCurrentData(engine::json::Write(temp));
}
