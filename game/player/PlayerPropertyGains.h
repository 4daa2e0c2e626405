#pragma once
// What a side adds to its players' base attributes in a match. The user's blue side gets the
// training gains earned in the club league or the World Cup (none in a friendly). The computer's
// red side gets a difficulty bonus that grows with the user's progress, limited to 0..30, from
// which every attribute gains bonus - 5 and the keeping bonus / 3 - 5: in a friendly the
// computer's players stand 5 points below their base.

#include "game/data/GameMode.h"
#include "game/data/PlayerAddProperties.h"
#include "game/data/WorldCupProgress.h"
#include "game/team/TeamColor.h"

class PlayerPropertyGains {
public:
    static constexpr int MaxRedBonus = 30;

    // The gains of the player with that record id on the side of that colour, in the stored game
    // mode. A stored gain record that cannot be read counts as no gains.
    static PlayerAddProperties ForSide(team_color color, int playerID);
    // The training gains of the player with that record id in the stored game mode, whatever his
    // side: club or World Cup gains, none in a friendly.
    static PlayerAddProperties TrainingGains(int playerID);

    // The red side's bonus in a mode, from the stored World Cup addition and stage or the stored
    // club score; limited to 0..MaxRedBonus.
    static int RedBonus(GameMode mode);
    // The same from the stored values given.
    static int RedBonus(GameMode mode, int worldCupAddCapacity, WorldCupProgress progress, int clubScore);
    // The red side's gains for a bonus.
    static PlayerAddProperties RedGains(int bonus);
};
