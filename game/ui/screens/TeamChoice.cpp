#include "game/ui/screens/TeamChoice.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace TeamChoice {

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The players acquired in club mode, in their stored order, and those released since.
std::vector<int> AcquiredPlayers() {
    if (GameData::ReadClubModeBuyPlayerNumber() <= 0) return {};
    GameData::ReadClubModeBuyPlayers();
    return GameData::Club_Mode_Buy_Players;
}

std::vector<int> ReleasedPlayers() {
    if (GameData::ReadClubModeReleasePlayerNumber() <= 0) return {};
    GameData::ReadClubModeReleasePlayers();
    return GameData::Club_Mode_Release_Players;
}

void LogMissing(const char* what, int team) {
    engine::Log::Error(std::string("no initial record of ") + what + " " + std::to_string(team) + "; none is stored");
}

}  // namespace

CountryTeamProperties WithAcquiredPlayers(CountryTeamProperties record, const std::vector<int>& acquired,
                                          const std::vector<int>& released) {
    std::vector<int> others = record.otherTeammates.value_or(std::vector<int>{});
    for (int id : acquired) {
        if (Contains(released, id) || Contains(record.teammatesStarting, id) || Contains(record.teammatesSubstitutes, id) ||
            Contains(others, id))
            continue;
        others.push_back(id);
    }
    record.otherTeammatesNumber = static_cast<int>(others.size());
    record.otherTeammates = std::move(others);
    return record;
}

void StartWorldCup(int country) {
    GameData::SaveIsFirstTimeChooseWorldCup(false);
    GameData::SaveMyCountryTeamNumber(country);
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
    if (const auto initial = ReadTeamAndPlayerData::GetTeamClubInitialData(club))
        ReadTeamAndPlayerData::SetTeamClubCurrentData(WithAcquiredPlayers(*initial, AcquiredPlayers(), ReleasedPlayers()));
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
    GameData::SaveQucikPlayeOppsTeamNumber(opponentClub);
}

}  // namespace TeamChoice
