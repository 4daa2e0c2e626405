#pragma once
// The training gains of one player, kept apart for the league and the World Cup, and the
// position-weighted rating of base plus gains.

#include <string_view>

#include "engine/json/JsonRecord.h"
#include "game/data/PlayerProperties.h"

struct PlayerAddProperties {
    int ID = 0;
    int speed = 0;
    int shoot = 0;
    int defend = 0;
    int pass = 0;
    int power = 0;
    int GK = 0;

    // The rating at the player's own position code.
    int GetPlayerScore(const PlayerProperties& initialPlayer) const;
    // The rating at standPos (upper-cased first; LCB and RCB rate as CB; an unknown code is
    // logged and rates with equal weights for the five outfield attributes).
    int GetPlayerScore(const PlayerProperties& initialPlayer, std::string_view standPos) const;

    FOOTBALL_JSON_RECORD(PlayerAddProperties, ID, speed, shoot, defend, pass, power, GK)
};
