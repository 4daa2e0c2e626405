/*
 * Runs the menu tests on the imported asset data and wraps the club-mode store in short helpers.
 * SetUp imports first and then starts the menu fixture; the helpers write through GameData and
 * ReadTeamAndPlayerData, and the two readers take the stored state back.
 */
#include "tests/game/ui/ClubGainsFixture.h"

#include <algorithm>

#include "engine/core/TextAssets.h"
#include "game/data/FirstStart.h"
#include "game/data/GameData.h"
#include "game/data/ReadConfigure.h"
#include "game/data/ReadTeamAndPlayerData.h"

void ClubGainsTest::SetUp() {
    engine::TextAssets::SetRoot(FOOTBALL_SOURCE_DIR "/assets");
    ReadConfigure reader;
    FirstStart::Run(reader);
    MenuTest::SetUp();
}

void ClubGainsTest::TearDown() {
    engine::TextAssets::SetRoot({});
    MenuTest::TearDown();
}

void ClubGainsTest::Acquire(const std::vector<int>& ids) {
    for (int id : ids) GameData::AddClubModeBuyPlayer(id);
}

void ClubGainsTest::Offer(const std::vector<int>& ids) {
    // The ids overwrite the offer from slot 0, so they must fit the array; later slots keep their
    // old values and only the count saved below tells how many are offered.
    std::copy(ids.begin(), ids.end(), GameData::Club_Mode_Current_Can_Buy_Players.begin());
    GameData::SaveClubModeCurrentCanBuyPlayers();
    GameData::SaveClubModeCurrentCanBuyNumber(static_cast<int>(ids.size()));
    GameData::SaveClubModeHasRefreshedPlayer(true);
}

CountryTeamProperties ClubGainsTest::ChooseClub() {
    CountryTeamProperties club = *ReadTeamAndPlayerData::GetTeamClubInitialData(kClub);
    ReadTeamAndPlayerData::SetTeamClubCurrentData(club);
    GameData::SaveMyClubTeamNumber(kClub);
    GameData::SaveIsFirstTimeChooseLeague(false);
    return club;
}

std::vector<int> ClubGainsTest::Acquired() {
    // Reloads the list from the store, so a test sees what was saved.
    GameData::ReadClubModeBuyPlayers();
    return GameData::Club_Mode_Buy_Players;
}

std::vector<int> ClubGainsTest::ClubOthers() {
    const std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!club || !club->otherTeammates) return {};
    return {club->otherTeammates->begin(), club->otherTeammates->begin() + club->otherTeammatesNumber};
}
