#pragma once
// A footballer's identity as the labels show it.

#include <string>

struct PlayerInfo {
    // The player record's id.
    int playerID = 0;
    std::string playerName;
    // The formation slot's position code.
    std::string playerStand;
    int playerNumber = 0;
};
