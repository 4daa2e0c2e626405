/*
 * Reads and stores the user's team record under the game mode selected at the moment of each call,
 * and rates players from base data plus training gains. Nothing is cached here.
 */
#include "game/ui/screens/MySquadRecord.h"

#include <cctype>
#include <string>

#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/player/PlayerPropertyGains.h"

namespace MySquadRecord {

namespace {

constexpr float kOppositeSideFactor = 0.9f;

char SideLetter(std::string_view code) {
    // The cast to unsigned char is needed because toupper is undefined for negative values. An
    // empty code gives '\0', which matches neither side.
    return code.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(code.front())));
}

}  // namespace

std::optional<CountryTeamProperties> Read() { return UserTeamRecord::Read(GameData::ReadCurrentSelectWhichGameMode()); }

void Store(const CountryTeamProperties& record) {
    UserTeamRecord::Write(GameData::ReadCurrentSelectWhichGameMode(), record);
}

int OwnRating(int playerID) {
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(playerID);
    return base ? PlayerPropertyGains::TrainingGains(playerID).GetPlayerScore(*base) : 0;
}

int SlotRating(int playerID, std::string_view slotCode) {
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(playerID);
    if (!base) return 0;
    const int rating = PlayerPropertyGains::TrainingGains(playerID).GetPlayerScore(*base, slotCode);
    // A player without a position code counts as having an empty one, so nothing is taken off.
    if (!OppositeSides(base->stand.value_or(std::string()), slotCode)) return rating;
    // The cast drops the fraction: a rating of 85 becomes 76.5 and is shown as 76.
    return static_cast<int>(static_cast<float>(rating) * kOppositeSideFactor);
}

bool OppositeSides(std::string_view own, std::string_view slot) {
    const char a = SideLetter(own);
    const char b = SideLetter(slot);
    return (a == 'L' && b == 'R') || (a == 'R' && b == 'L');
}

}  // namespace MySquadRecord
