/*
 * Puts the league and World Cup data of GameData into known states for the career and cup tests.
 * The functions fill the global arrays and save them too, so memory and store agree. PlayRound
 * adds to the season StartSeason cleared; StartCup resets the stage, so StoreBracket has to come
 * after it.
 */
#include "tests/game/ui/CareerFixture.h"

#include <numeric>

#include "game/data/GameData.h"
#include "game/data/GameMode.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/screens/UI_GameOver.h"

namespace careertest {

void StartSeason() {
    // Reseeding comes before the season is drawn, so the fixture order is the same on each run.
    engine::Random::Platform().Reseed(7);
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    GameData::SaveMyClubTeamNumber(kUserClub);
    GameData::ClearClubAllScoreAndResplitGroup();
}

void PlayRound(int userGoals, int opponentGoals, engine::Random& random, bool finished) {
    // The opponent is looked up while the count still leaves this round out; counting first would
    // ask for the round after.
    GoalScoresController score(kUserClub, "Blue", userGoals, GameData::GetClubNextTeamNumber(), "Red", opponentGoals);
    GameData::SaveClubModePlayedSumNumber(GameData::ReadClubModePlayedSumNumber() + 1);
    UI_GameOver::CalClubScores(finished, score, random);
}

void StoreUserAt(int p) {
    int next = 0;
    for (int position = 0; position < GameData::TeamCount; ++position) {
        // Steps over the user's number: with p = 0, positions 1 to 9 get clubs 0 to 8 and position
        // 10 gets club 10.
        if (next == kUserClub) ++next;
        const int club = position == p ? kUserClub : next++;
        GameData::club_mode_current_ranking[static_cast<size_t>(position)] = club;
        GameData::club_mode_team_current_ranking[static_cast<size_t>(club)] = position;
    }
    GameData::club_mode_team_last_ranking = GameData::club_mode_team_current_ranking;
    GameData::SaveClubModeCurrentRanking();
    GameData::SaveClubModeTeamCurrentRanking();
    GameData::SaveClubModeLastRanking();
}

void StartCup(int userSlot, const std::array<int, 4>& groupPoints) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Country);
    GameData::SaveMyCountryTeamNumber(kUserCountry);
    auto& draw = GameData::world_cup_group_32;
    std::iota(draw.begin(), draw.end(), 0);
    std::swap(draw[static_cast<size_t>(kUserCountry)], draw[static_cast<size_t>(userSlot)]);
    GameData::SaveWorldCupCountryGroup32();
    GameData::world_cup_scores.fill(0);
    const int first = userSlot / 4 * 4;
    // Scores are indexed by country, so the draw turns each slot into its country; for slot 31 the
    // group starts at 28.
    for (int k = 0; k < 4; ++k) GameData::world_cup_scores[static_cast<size_t>(draw[static_cast<size_t>(first + k)])] = groupPoints[static_cast<size_t>(k)];
    GameData::SaveWorldCupCountryScores();
    GameData::SaveWorldCupCountryCurrentProgress(Progress_32);
}

void StoreBracket(int stage, unsigned firstWinsMask) {
    auto& r16 = GameData::world_cup_group_16;
    std::iota(r16.begin(), r16.end(), 0);
    unsigned bit = 0;
    const auto advance = [&](const auto& before, auto& round) {
        // The default mask 0x5555 sends 0, 3, 4, 7, 8, 11, 12 and 15 through, then 0, 7, 8 and 15,
        // then 0 and 15.
        for (size_t k = 0; k < round.size(); ++k) round[k] = ((firstWinsMask >> bit++) & 1u) ? before[2 * k] : before[2 * k + 1];
    };
    advance(r16, GameData::world_cup_group_8);
    advance(GameData::world_cup_group_8, GameData::world_cup_group_4);
    advance(GameData::world_cup_group_4, GameData::world_cup_group_2);
    GameData::SaveWorldCupCountryGroup16();
    GameData::SaveWorldCupCountryGroup8();
    GameData::SaveWorldCupCountryGroup4();
    GameData::SaveWorldCupCountryGroup2();
    GameData::SaveWorldCupCountryCurrentProgress(static_cast<WorldCupProgress>(stage));
}

}  // namespace careertest
