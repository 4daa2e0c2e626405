/*
 * Keeps the user's club mode players in two places: the acquired list in GameData and, once a club
 * has been chosen, the further players of the club's stored record. Give writes the list first and
 * the record second, so a player the record cannot take is still listed. WithAcquiredPlayers goes
 * the other way and fills a record from the list. Reading the lists reloads GameData's class-wide
 * working copies, so unsaved edits to those can be lost when these functions run.
 */
#include "game/data/ClubModePlayers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool ClubChosen() { return !GameData::ReadIsFirstTimeChooseLeague(); }

// The players acquired in club mode, in their stored order, and those released since.
std::vector<int> AcquiredPlayers() {
    // With no stored entries the shared working list is not reloaded and may hold older ids, so an
    // empty list is returned instead of it.
    if (GameData::ReadClubModeBuyPlayerNumber() <= 0) return {};
    GameData::ReadClubModeBuyPlayers();
    return GameData::Club_Mode_Buy_Players;
}

std::vector<int> ReleasedPlayers() {
    if (GameData::ReadClubModeReleasePlayerNumber() <= 0) return {};
    GameData::ReadClubModeReleasePlayers();
    return GameData::Club_Mode_Release_Players;
}

void WarnOfNoRoom(const CountryTeamProperties& club, std::size_t left) {
    engine::Log::Warning("ClubModePlayers: club " + std::to_string(club.ID) + " has room for " +
                         std::to_string(club.OtherTeammatesLimit()) + " further players; " + std::to_string(left) +
                         " acquired players stay on the acquired list only");
}

}  // namespace

namespace ClubModePlayers {

CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record, const std::vector<int>& acquired,
                                          const std::vector<int>& released) {
    std::vector<int> others = record.otherTeammates.value_or(std::vector<int>{});
    // The count matters only as far as there are ids: 5 ids with a count of 3 keep the first 3,
    // and a count of 9 keeps all 5.
    others.resize(static_cast<std::size_t>(std::clamp<int>(record.otherTeammatesNumber, 0, static_cast<int>(others.size()))));
    const std::size_t limit = static_cast<std::size_t>(record.OtherTeammatesLimit());
    std::size_t left = 0;
    for (int id : acquired) {
        // The record is not changed until the end, so `others` is searched too; this catches an id
        // that stands twice in `acquired`.
        if (Contains(released, id) || record.Holds(id) || Contains(others, id)) continue;
        if (others.size() < limit) {
            others.push_back(id);
        } else {
            ++left;
        }
    }
    if (left > 0) WarnOfNoRoom(record, left);
    record.otherTeammatesNumber = static_cast<int>(others.size());
    record.otherTeammates = std::move(others);
    return record;
}

CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record) {
    return WithAcquiredPlayers(std::move(record), AcquiredPlayers(), ReleasedPlayers());
}

bool UserHas(int id) {
    GameData::ReadClubModeBuyPlayers();
    if (Contains(GameData::Club_Mode_Buy_Players, id)) return true;
    if (!ClubChosen()) return false;
    const std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    return club && club->Holds(id);
}

void Give(std::span<const int> ids) {
    for (int id : ids) GameData::AddClubModeBuyPlayer(id);
    if (!ClubChosen()) return;
    std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!club) {
        engine::Log::Error("ClubModePlayers: no club record to give the players to; they stay on the acquired list");
        return;
    }
    std::size_t left = 0;
    for (int id : ids) {
        // AddOtherTeammate also answers true for a player already held, so without this test his
        // grade points would be added a second time.
        if (club->Holds(id)) continue;
        if (!club->AddOtherTeammate(id)) {
            ++left;
            continue;
        }
        // The player is in the record by now; if his own data cannot be read, only the grade
        // points are left out.
        if (const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id))
            GameData::SetClubBuyedPlayerGrades(player->grade);
    }
    if (left > 0) WarnOfNoRoom(*club, left);
    ReadTeamAndPlayerData::SetTeamClubCurrentData(*club);
}

bool HasRoomFor(int players) {
    if (!ClubChosen()) return true;
    const std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    return !club || club->OtherTeammatesRoom() >= players;
}

int BuyMoney(int id) {
    const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id);
    return player ? player->buyMoney : 0;
}

}  // namespace ClubModePlayers
