/*
 * Drives a league season or a World Cup through the game's own store. A start function writes the
 * mode and the user's team, ChooseTheComingMatch stores opponent and home side before a match, and
 * CountTheMatch fills in goals and position after it. Over then tells whether to go on, and TheEnd
 * collects the reward and the stored sums. The functions keep no state here: they meet in
 * GameData, so they must run in that order around each match.
 */
#include "apps/football-sim/SimCompetition.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/screens/UI_Career.h"
#include "game/ui/screens/UI_GameOver.h"

namespace footballsim::SimCompetition {

namespace {

using R = ReadTeamAndPlayerData;

size_t At(int index) { return static_cast<size_t>(index); }

// The user's group position after a group matchday, 1 first.
int GroupPosition(int country) {
    GameData::ReadWorldCupCountryGroup32();
    GameData::ReadWorldCupCountryScores();
    const int slot = UI_GameOver::WorldCupSlotOf(country);
    const std::array<int, 4> ranked = UI_GameOver::RankWorldCupGroup(slot);
    // Place 0 is position 1, so a slot ranked third is found at place 2 and gives 3. A slot
    // missing from the ranking gives 0, which the reports treat as no position.
    for (size_t place = 0; place < ranked.size(); ++place)
        if (ranked[place] == slot) return static_cast<int>(place) + 1;
    return 0;
}

int TablePosition(int club) {
    GameData::ReadClubModeTeamCurrentRanking();
    return GameData::club_mode_team_current_ranking[At(club)] + 1;
}

}  // namespace

// When a career is already stored, the club passed in is ignored and play goes on from there, so
// the returned club, round and seasons are read back from the store.
SimCompetitionStart StartTheSeason(int club) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    // The club choice of a new career, as the menus make it.
    if (GameData::ReadIsFirstTimeChooseLeague()) {
        GameData::SaveClubModePlayedSumNumber(0);
        GameData::SaveClubModeRefreshCurrentPlayedNumber(0);
        GameData::SaveIsFirstTimeChooseLeague(false);
        GameData::SaveMyClubTeamNumber(club);
        GameData::ClearClubAllScoreAndResplitGroup();
        if (const auto record = R::GetTeamClubInitialData(club)) R::SetTeamClubCurrentData(*record);
    }
    return {GameData::ReadMyClubTeamNumber(), UI_Career::ComingRound(), GameData::ReadClubModePlayedStage()};
}

SimCompetitionStart StartTheCup(int country) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    // The country choice, as the menus make it.
    GameData::SaveIsFirstTimeChooseWorldCup(false);
    GameData::SaveMyCountryTeamNumber(country);
    if (const auto record = R::GetTeamCountryInitialData(country)) R::SetTeamCountryCurrentData(*record);
    GameData::ReSplitGroupWorldCup();
    GameData::SaveWorldCupHasSplitGroup(true);
    return {country, 0, GameData::ReadClubModePlayedStage()};
}

SimCompetitionMatch ChooseTheComingMatch(bool cup) {
    SimCompetitionMatch match;
    if (cup) {
        match.stage = GameData::ReadWorldCupCountryCurrentProgress();
        GameData::SaveCountryOppsTeamNumber(GameData::GetWorldCupNextTeamNumber(GameData::ReadMyCountryTeamNumber()));
        // The kit choice draws the cup's home side.
        GameData::SaveCountryModeServe(engine::Random::Platform().Range(0, 2) == 1);
        match.home = GameData::ReadCountryModeServe();
    } else {
        // The round the career screen shows coming, and its slot of the fixture order.
        match.round = UI_Career::ComingRound();
        GameData::ReadClubTeamGroup();
        // The round itself is the index, without subtracting 1: round 5 reads element 5 here and
        // in the home-field array.
        GameData::SaveClubOppsTeamNumber(GameData::Club_Team_Group[At(match.round)]);
        GameData::ReadClubWeIsHomeField();
        match.home = GameData::Club_We_Is_Home_Field[At(match.round)];
    }
    GameData::SaveIsMyTeamServe(match.home);
    return match;
}

void CountTheMatch(bool cup, const SimResult& result, SimCompetitionMatch& match) {
    match.result = result;
    const bool givenUp = result.end == "forfeit";
    // A forfeit replaces the score on the pitch: a match given up at 2:1 counts as 0:3.
    match.userGoals = givenUp ? 0 : result.score.BlueTeamScores;
    match.opponentGoals = givenUp ? 3 : result.score.RedTeamSocers;
    const PendingReward& reward = result.earnings.reward;
    if (cup) {
        // Uses the stage noted before the match, so the match passed in must be the one
        // ChooseTheComingMatch returned.
        match.position = match.stage == Progress_32 ? GroupPosition(result.score.BlueTeamID) : 0;
    } else {
        // The match that brings the season reward takes its position from there; standing counts
        // from 0, so 2 gives position 3. Earlier rounds read the stored table.
        match.position = reward.kind == PendingRewardKind::ClubSeason ? reward.standing + 1
                                                                       : TablePosition(result.score.BlueTeamID);
    }
}

bool Over(bool cup, const std::vector<SimCompetitionMatch>& matches) {
    // Before the first match nothing is over, and back() below needs a match to read.
    if (matches.empty()) return false;
    if (cup) {
        const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
        return stage == Progress_GameOver || stage == Progress_1;
    }
    return matches.back().result.earnings.reward.kind == PendingRewardKind::ClubSeason;
}

SimCompetitionEnd TheEnd(const std::vector<SimCompetitionMatch>& matches) {
    SimCompetitionEnd end;
    if (!matches.empty()) end.reward = matches.back().result.earnings.reward;
    end.coins = GameData::ReadMySumCoins();
    end.points = GameData::ReadMySumPoints();
    end.seasons = GameData::ReadClubModePlayedStage();
    return end;
}

}  // namespace footballsim::SimCompetition
