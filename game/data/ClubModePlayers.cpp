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

bool InRecord(const CountryTeamProperties& club, int id) {
    if (Contains(club.teammatesStarting, id) || Contains(club.teammatesSubstitutes, id)) return true;
    if (!club.otherTeammates) return false;
    const auto end = club.otherTeammates->begin() + std::min<std::ptrdiff_t>(club.otherTeammatesNumber, club.otherTeammates->size());
    return std::find(club.otherTeammates->begin(), end, id) != end;
}

}  // namespace

namespace ClubModePlayers {

bool UserHas(int id) {
    GameData::ReadClubModeBuyPlayers();
    if (Contains(GameData::Club_Mode_Buy_Players, id)) return true;
    if (!ClubChosen()) return false;
    const std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    return club && InRecord(*club, id);
}

void Give(std::span<const int> ids) {
    for (int id : ids) GameData::AddClubModeBuyPlayer(id);
    if (!ClubChosen()) return;
    std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!club) {
        engine::Log::Error("ClubModePlayers: no club record to give the players to; they stay on the acquired list");
        return;
    }
    std::vector<int> others = club->otherTeammates.value_or(std::vector<int>{});
    others.resize(static_cast<std::size_t>(std::clamp<int>(club->otherTeammatesNumber, 0, static_cast<int>(others.size()))));
    for (int id : ids) {
        if (InRecord(*club, id) || Contains(others, id)) continue;
        others.push_back(id);
        if (const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id))
            GameData::SetClubBuyedPlayerGrades(player->grade);
    }
    club->otherTeammatesNumber = static_cast<int>(others.size());
    club->otherTeammates = std::move(others);
    ReadTeamAndPlayerData::SetTeamClubCurrentData(*club);
}

int BuyMoney(int id) {
    const std::optional<PlayerProperties> player = ReadTeamAndPlayerData::GetPlayerInitialData(id);
    return player ? player->buyMoney : 0;
}

}  // namespace ClubModePlayers
