#pragma once
// What a match is built from in the store: the game mode, the user's team record, the opponent's
// record and the match length.

#include <optional>

#include "game/data/CountryTeamProperties.h"
#include "game/data/GameMode.h"

struct MatchRecords {
    GameMode mode = GM_Club;
    // The user's squad (UserTeamRecord::Squad): his current record of the mode, or his team's own
    // squad while none is stored or the stored one cannot be read.
    CountryTeamProperties user;
    // The initial record of the stored opponent (a club in quick play).
    CountryTeamProperties opponent;
    // In seconds.
    float matchLength = 0.0f;

    // None, with an error line that says which, when either team record cannot be read.
    static std::optional<MatchRecords> Read();
};
