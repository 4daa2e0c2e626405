/*
 * Writes a small squad into the saved game data, so that squad screens can be tested on known
 * players. StoreSquad() creates each player through StorePlayer(), gathers the ids in a team
 * record and saves it under the given mode; Stored() reads that record back. The record holds ids
 * only, so the players' attributes are looked up apart from it. StoreGains() has to come after the
 * players are stored, because StorePlayer() overwrites both gain records of its id.
 */
#include "tests/game/ui/SquadFixture.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/SquadData.h"

namespace squadtest {

// The attributes rise at different rates with `level` and defend falls, so the level shifts the
// balance between them. Level 10 gives speed 50, shoot 50, pass 55, defend 50 and power 55.
void StorePlayer(int id, const std::string& stand, int level, int grade) {
    PlayerProperties player;
    player.ID = id;
    player.name = "Player " + std::to_string(id);
    player.stand = stand;
    player.speed = 40 + level;
    player.shoot = 30 + 2 * level;
    player.pass = 50 + level / 2;
    player.defend = 60 - level;
    player.power = 45 + level;
    player.GK = stand == "GK" ? 70 : 10;
    player.grade = grade;
    // Raises the number of players to at least 200 but never lowers a larger one.
    GameData::SavePlayersSumNumber(std::max(GameData::ReadPlayersSumNumber(), 200));
    GameData::SavePlayersInitialData(id, engine::json::Write(player));
    // Empty gains are saved for both the club and the World Cup, replacing what an earlier call
    // may have left for this id.
    PlayerAddProperties none;
    none.ID = id;
    ReadTeamAndPlayerData::SetClubPlayerAddData(none);
    ReadTeamAndPlayerData::SetWorldCupPlayerAddData(none);
}

CountryTeamProperties StoreSquad(GameMode mode) {
    GameData::SaveCurrentSelectWhichGameMode(mode);
    const SquadData squads;
    CountryTeamProperties record;
    record.ID = 9;
    record.teamSquad = 0;
    for (int slot = 0; slot < CountryTeamProperties::StartingCount; ++slot) {
        // The starter in slot 3, for example, gets id 4, level 9 and the code of that slot in
        // formation 0, the one `teamSquad` names.
        StorePlayer(slot + 1, squads.MySquadName[0][static_cast<size_t>(slot)], slot * 3);
        record.teammatesStarting[static_cast<size_t>(slot)] = slot + 1;
    }
    const char* benchCodes[] = {"GK", "CB", "LB", "CM", "CAM", "ST", "RW"};
    for (int i = 0; i < CountryTeamProperties::SubstituteCount; ++i) {
        // The levels jump about instead of rising with the id: 0, 8, 16, 4, 12, 0, 8. A bench
        // sorted by id is thus not sorted by strength.
        StorePlayer(kFirstSub + i, benchCodes[i], (i * 7) % 5 * 4, i % 5);
        record.teammatesSubstitutes[static_cast<size_t>(i)] = kFirstSub + i;
    }
    // The list is optional, so it needs a value before the pushes below go through it.
    record.otherTeammates = std::vector<int>();
    for (int i = 0; i < kOthers; ++i) {
        StorePlayer(kFirstOther + i, "CM", i * 5);
        record.otherTeammates->push_back(kFirstOther + i);
    }
    record.otherTeammatesNumber = kOthers;
    switch (mode) {
        case GM_Country: ReadTeamAndPlayerData::SetTeamCountryCurrentData(record); break;
        case GM_QuickPlay: ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(record); break;
        default: ReadTeamAndPlayerData::SetTeamClubCurrentData(record); break;
    }
    return record;
}

// The cases must match those of StoreSquad(), with other modes going to the club record. A mode
// with nothing stored yields a default record.
CountryTeamProperties Stored(GameMode mode) {
    switch (mode) {
        case GM_Country: return ReadTeamAndPlayerData::GetTeamCountryCurrentData().value_or(CountryTeamProperties{});
        case GM_QuickPlay: return ReadTeamAndPlayerData::GetTeamQuickPlayCurrentData().value_or(CountryTeamProperties{});
        default: return ReadTeamAndPlayerData::GetTeamClubCurrentData().value_or(CountryTeamProperties{});
    }
}

// Only the country and club modes have gains; for another mode the call does nothing.
void StoreGains(GameMode mode, const PlayerAddProperties& gains) {
    if (mode == GM_Country) ReadTeamAndPlayerData::SetWorldCupPlayerAddData(gains);
    if (mode == GM_Club) ReadTeamAndPlayerData::SetClubPlayerAddData(gains);
}

}  // namespace squadtest
