/*
 * Maps a game mode to the functions and tables that supply a side's record and kit. Of picks one
 * of three shared sources, each a set of function pointers and a texture folder, and StoredRecord
 * and KitTexture then choose between user and opponent by colour. The stored numbers are read on
 * each call, so a changed opponent or kit is picked up without rebuilding a source.
 */
#include "game/team/TeamLineUpSource.h"

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/ResourcesName.h"

namespace {

using R = ReadTeamAndPlayerData;
using G = GameData;

// The id is used as an index without a check here; KitTexture tests the range before it calls
// through kitName_.
const std::string& ClubName(int id) { return ResourcesName::ClubFlagString[static_cast<size_t>(id)]; }
const std::string& CountryName(int id) { return ResourcesName::ForResourceCountryFlagString[static_cast<size_t>(id)]; }

}  // namespace

const TeamLineUpSource& TeamLineUpSource::Of(GameMode mode) {
    // The three sources are built on the first call and live until the program ends, so callers
    // may keep the returned reference. A source holds its folder by reference, so that string must
    // live as long.
    static const TeamLineUpSource club(&R::GetTeamClubCurrentData, &R::GetTeamClubInitialData,
                                       &G::ReadClubOppsTeamNumber, &G::ReadClubMyTeamClothesNumber,
                                       &G::ReadClubOppsTeamClothesNumber, ResourcesName::ClubTextureDir, &ClubName,
                                       ResourcesName::ClubFlagCount);
    static const TeamLineUpSource country(&R::GetTeamCountryCurrentData, &R::GetTeamCountryInitialData,
                                          &G::ReadCountryOppsTeamNumber, &G::ReadCountryMyTeamClothesNumber,
                                          &G::ReadCountryOppsTeamClothesNumber, ResourcesName::CountryTextureDir,
                                          &CountryName, ResourcesName::CountryFlagCount);
    // Quick play has its own user record, opponent number and kit numbers, but takes the
    // opponents' initial records, the texture folder and the team names from the club tables.
    static const TeamLineUpSource quickPlay(&R::GetTeamQuickPlayCurrentData, &R::GetTeamClubInitialData,
                                            &G::ReadQuickPlayOppsTeamNumber, &G::ReadQuick_PlayerMyTeamClothesNumber,
                                            &G::ReadQuick_PlayerOppsTeamClothesNumber, ResourcesName::ClubTextureDir,
                                            &ClubName, ResourcesName::ClubFlagCount);
    switch (mode) {
        case GM_Country: return country;
        case GM_QuickPlay: return quickPlay;
        default: return club;
    }
}

std::optional<CountryTeamProperties> TeamLineUpSource::StoredRecord(team_color color) const {
    // Only the red branch needs a team number; the user's reader takes none.
    return color == team_color::red ? opponentInitial_(opponentNumber_()) : userCurrent_();
}

std::string TeamLineUpSource::KitTexture(team_color color, int teamID) const {
    // Must come before the name lookup, which indexes the table with this id. The count is that of
    // the source's own table, so an id valid for one mode can be out of range for another.
    if (teamID < 0 || teamID >= nameCount_) {
        engine::Log::Warning("SoccerTeam: no kit texture for team " + std::to_string(teamID));
        return "";
    }
    const int kit = color == team_color::red ? opponentKit_() : userKit_();
    return kitFolder_ + kitName_(teamID) + std::to_string(kit);
}
