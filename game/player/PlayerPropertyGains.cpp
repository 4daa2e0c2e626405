/*
 * Works out what is added to a player's base attributes, by side and stored game mode. The red
 * side's path reads the stored progress, turns it into one limited bonus and spreads that over the
 * attributes, so its players all gain alike. Any other side's path looks up the player's own
 * training record instead. The overloads that take their values as arguments read nothing stored,
 * so they give the same answer for the same input.
 */
#include "game/player/PlayerPropertyGains.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"

namespace {

constexpr int kRedGainBelowBonus = 5;

// How much a World Cup stage adds to the stored World Cup bonus.
int WorldCupStageBonus(WorldCupProgress progress) {
    switch (progress) {
        case Progress_16: return 2;
        case Progress_8: return 4;
        case Progress_4: return 6;
        case Progress_2: return 8;
        default: return 0;
    }
}

// Replaces an unreadable record by default gains that still carry the player's id, and logs a
// warning, so callers need no check of their own.
PlayerAddProperties OrNoGains(const std::optional<PlayerAddProperties>& stored, int playerID) {
    if (stored) return *stored;
    engine::Log::Warning("PlayerPropertyGains: no training gains could be read for player " + std::to_string(playerID) +
                         "; he plays with none");
    PlayerAddProperties none;
    none.ID = playerID;
    return none;
}

}  // namespace

PlayerAddProperties PlayerPropertyGains::ForSide(team_color color, int playerID) {
    // The player id plays no part for red, and the gains returned do not carry it.
    if (color == team_color::red) return RedGains(RedBonus(GameData::ReadCurrentSelectWhichGameMode()));
    return TrainingGains(playerID);
}

PlayerAddProperties PlayerPropertyGains::TrainingGains(int playerID) {
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_Club: return OrNoGains(ReadTeamAndPlayerData::GetClubPlayerAddData(playerID), playerID);
        case GM_Country: return OrNoGains(ReadTeamAndPlayerData::GetWorldCupPlayerAddData(playerID), playerID);
        // A mode without training is no failure, so nothing is logged and the id is left at its
        // default.
        default: return PlayerAddProperties{};
    }
}

int PlayerPropertyGains::RedBonus(GameMode mode) {
    return RedBonus(mode, GameData::ReadWorldCupAddCapacity(), GameData::ReadWorldCupCountryCurrentProgress(),
                    GameData::ReadClubModeCalculateAIAddPropertiesScores());
}

int PlayerPropertyGains::RedBonus(GameMode mode, int worldCupAddCapacity, WorldCupProgress progress, int clubScore) {
    // Summed in 64 bits so that no stored value can overflow the sum before it is limited.
    long long bonus = 0;
    // Worked values: in the World Cup an addition of 10 at Progress_4 gives 10 + 6 = 16; in the
    // club league a score of 9 gives (9 + 3) / 4 = 3.
    switch (mode) {
        case GM_Country: bonus = static_cast<long long>(worldCupAddCapacity) + WorldCupStageBonus(progress); break;
        // The quarter of the score, rounded up for a score of zero or more.
        case GM_Club: bonus = (static_cast<long long>(clubScore) + 3) / 4; break;
        default: bonus = 0; break;
    }
    // Both limits are applied before the cast, so the narrowed value always fits an int.
    if (bonus < 0) return 0;
    return bonus > MaxRedBonus ? MaxRedBonus : static_cast<int>(bonus);
}

PlayerAddProperties PlayerPropertyGains::RedGains(int bonus) {
    PlayerAddProperties gains;
    // Negative for a bonus under 5: a bonus of 0 gives -5, the full 30 gives 25.
    const int attributeGain = bonus - kRedGainBelowBonus;
    gains.speed = attributeGain;
    gains.shoot = attributeGain;
    gains.defend = attributeGain;
    gains.pass = attributeGain;
    gains.power = attributeGain;
    // The division drops the remainder: a bonus of 14 gives 4 - 5 = -1, and the full 30 gives 10 -
    // 5 = 5, so keeping grows far more slowly than the rest.
    gains.GK = bonus / 3 - kRedGainBelowBonus;
    return gains;
}
