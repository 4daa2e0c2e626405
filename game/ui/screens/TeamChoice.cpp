/*
 * Writes a team choice to the game's store, one function per mode: cup, league season and
 * friendly. Each saves the team number and copies the team's initial record over the mode's
 * current one; the cup and the season also redraw their groups.
 */
#include "game/ui/screens/TeamChoice.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/ClubModePlayers.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace TeamChoice {

namespace {

void LogMissing(const char* what, int team) {
    engine::Log::Error(std::string("no initial record of ") + what + " " + std::to_string(team) + "; none is stored");
}

}  // namespace

void StartWorldCup(int country) {
    GameData::SaveIsFirstTimeChooseWorldCup(false);
    GameData::SaveMyCountryTeamNumber(country);
    // Without an initial record the rest still goes ahead: the number is saved, an error is logged
    // and the current record stays as it was.
    if (const auto initial = ReadTeamAndPlayerData::GetTeamCountryInitialData(country))
        ReadTeamAndPlayerData::SetTeamCountryCurrentData(*initial);
    else
        LogMissing("country", country);
    GameData::ReSplitGroupWorldCup();
    GameData::SaveWorldCupHasSplitGroup(true);
    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::chooseCountry, country);
}

void StartSeason(int club) {
    GameData::SaveClubModePlayedSumNumber(0);
    GameData::SaveClubModeRefreshCurrentPlayedNumber(0);
    GameData::SaveIsFirstTimeChooseLeague(false);
    GameData::SaveMyClubTeamNumber(club);
    GameData::ClearClubAllScoreAndResplitGroup();
    // The acquired players are merged in before storing, because the initial record replaces the
    // whole current squad.
    if (const auto initial = ReadTeamAndPlayerData::GetTeamClubInitialData(club))
        ReadTeamAndPlayerData::SetTeamClubCurrentData(ClubModePlayers::WithAcquiredPlayers(*initial));
    else
        LogMissing("club", club);
    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::chooseClub, club);
}

void StoreFriendly(int myClub, int opponentClub) {
    GameData::SaveQuickPlayMyTeamNumber(myClub);
    if (const auto initial = ReadTeamAndPlayerData::GetTeamClubInitialData(myClub))
        ReadTeamAndPlayerData::SetTeamQuickPlayCurrentData(*initial);
    else
        LogMissing("club", myClub);
    // The opponent is kept as a number only; no squad record is written for it.
    GameData::SaveQucikPlayeOppsTeamNumber(opponentClub);
}

}  // namespace TeamChoice
