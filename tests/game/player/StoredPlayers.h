#pragma once
// Stores a base record of 50 in every attribute and no training gains for the players a match of
// the match fixture builds: the referees' record 0 and the starters of both teams (team * 100 +
// slot).

#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"

inline void StorePlayersOfTeams(int userTeam, int opponentTeam) {
    const int lastId = (userTeam > opponentTeam ? userTeam : opponentTeam) * 100 + 10;
    GameData::SavePlayersSumNumber(lastId + 1);
    PlayerProperties base;
    base.speed = base.shoot = base.defend = base.pass = base.power = base.GK = 50;
    PlayerAddProperties none;
    for (const int team : {0, userTeam, opponentTeam}) {
        for (int slot = 0; slot <= (team == 0 ? 0 : 10); ++slot) {
            base.ID = none.ID = team * 100 + slot;
            GameData::SavePlayersInitialData(base.ID, engine::json::Write(base));
            GameData::SaveClubPlayersAddData(none.ID, engine::json::Write(none));
        }
    }
}
