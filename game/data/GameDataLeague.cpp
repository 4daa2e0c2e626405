// The club league operations of GameData: the season draw, the next opponent, the standings.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"

namespace {

// After a home matchday the next is at home with probability 0.35, after an away matchday with
// probability 0.65, so home and away tend to alternate.
constexpr float kHomeAfterHome = 0.65f;
constexpr float kHomeAfterAway = 0.35f;
constexpr float kFirstHome = 0.5f;

}  // namespace

// Slot 0 of the draw belongs to the user's club, and slot n names the opponent of matchday n. When
// the stored table has the user's club in a later slot, the two entries trade places, so each club
// keeps exactly the entries it had. The swap changes only the table in memory; nothing is saved
// here.
void GameData::ReadClubTeamGroup() {
    StoredValue::ReadTeamTable("Club_Team_Group_Name", Club_Team_Group);
    const int myClub = ReadMyClubTeamNumber();
    const auto mine = std::find(Club_Team_Group.begin(), Club_Team_Group.end(), myClub);
    // Finding the club at the front means the draw is already in order. Not finding it leaves the
    // table as read, since there is no entry to swap.
    if (mine == Club_Team_Group.begin() || mine == Club_Team_Group.end()) return;
    engine::Log::Warning("Club_Team_Group_Name holds the user's club " + std::to_string(myClub) + " at matchday " +
                         std::to_string(mine - Club_Team_Group.begin()) + "; it is read first, club " +
                         std::to_string(Club_Team_Group[0]) + " on that matchday");
    std::iter_swap(Club_Team_Group.begin(), mine);
}

// Starts a season: a new draw, an empty table, and played counts back at zero so that
// GetClubNextTeamNumber begins again at slot 1.
void GameData::ClearClubAllScoreAndResplitGroup() {
    ClubResplitGroup();
    ClearClubAllScore();
    SaveClubModePlayedSumNumber(0);
    SaveClubModeRefreshCurrentPlayedNumber(0);
}

void GameData::ClubResplitGroup() {
    engine::Random& random = engine::Random::Platform();
    const int myClub = ReadMyClubTeamNumber();
    // The pool holds every other club in slots 1 to 31: club 0 takes the user's slot.
    std::array<int, TeamCount> pool{};
    std::iota(pool.begin(), pool.end(), 0);
    pool[static_cast<std::size_t>(myClub)] = 0;
    Club_Team_Group[0] = myClub;
    for (int r = 1; r < TeamCount; ++r) {
        // The draw covers only slots r and up, which hold the clubs not yet placed. The upper
        // bound has to be exclusive, as pool[TeamCount] lies outside the array.
        const int j = random.Range(r, TeamCount);
        Club_Team_Group[static_cast<std::size_t>(r)] = pool[static_cast<std::size_t>(j)];
        // The undrawn club of slot r moves into the slot just emptied; without this it would be
        // lost and club j could be drawn twice.
        pool[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(r)];
    }
    ClearWeScoreAndSetIsHome();
    SaveClubTeamGroup();
}

void GameData::ClearClubAllScore() {
    for (auto* ranking : {&club_mode_team_last_ranking, &club_mode_current_ranking, &club_mode_team_current_ranking}) {
        // With no results yet, position and club number coincide, so both directions of the
        // ranking agree.
        std::iota(ranking->begin(), ranking->end(), 0);
    }
    for (auto* table : {&club_mode_Score, &club_mode_W, &club_mode_D, &club_mode_L, &club_mode_GF, &club_mode_GA}) {
        table->fill(0);
    }
    SaveClubModeLastRanking();
    SaveClubModeCurrentRanking();
    SaveClubModeTeamCurrentRanking();
    SaveClubModeScore();
    SaveClubModeW();
    SaveClubModeD();
    SaveClubModeL();
    SaveClubModeGF();
    SaveClubModeGA();
}

void GameData::ClearWeScoreAndSetIsHome() {
    Club_We_Score_My.fill(0);
    Club_We_Score_Opp.fill(0);
    SaveClubWeScoreMy();
    SaveClubWeScoreOpp();
    engine::Random& random = engine::Random::Platform();
    Club_We_Is_Home_Field[0] = random.Value() > kFirstHome;
    for (std::size_t r = 1; r < Club_We_Is_Home_Field.size(); ++r) {
        const float x = random.Value();
        // Each venue depends on the one before, so the loop must run forward. A value of 0.5 gives
        // away after a home matchday and home after an away one.
        Club_We_Is_Home_Field[r] = x > (Club_We_Is_Home_Field[r - 1] ? kHomeAfterHome : kHomeAfterAway);
    }
    SaveClubWeIsHomeField();
}

int GameData::GetClubNextTeamNumber() {
    ReadClubTeamGroup();
    const int played = ReadClubModePlayedSumNumber();
    // The double remainder keeps a negative count in range: 0 gives matchday 1 and -1 gives
    // LeagueMatchdays. Slot 0, the user's own club, is never picked.
    const int matchday = (played % LeagueMatchdays + LeagueMatchdays) % LeagueMatchdays + 1;
    return Club_Team_Group[static_cast<std::size_t>(matchday)];
}

void GameData::SortCurrentClubScore() {
    ReadClubModeTeamCurrentRanking();
    ReadClubModeCurrentRanking();
    ReadClubModeLastRanking();
    ReadClubModeScore();
    ReadClubModeGF();
    ReadClubModeGA();

    // The old positions must be kept before the sort replaces them. A second call without new
    // results makes last and current positions equal.
    club_mode_team_last_ranking = club_mode_team_current_ranking;
    SaveClubModeLastRanking();

    // The sort reorders copies, because the member tables stay indexed by club number.
    std::array<int, TeamCount> points = club_mode_Score;
    std::array<int, TeamCount> goalsFor = club_mode_GF;
    std::array<int, TeamCount> goalsAgainst = club_mode_GA;
    std::array<int, TeamCount> club{};
    std::iota(club.begin(), club.end(), 0);
    // Points decide first, then goal difference: at equal points, 12:5 (+7) ranks above 15:9 (+6).
    const auto better = [&](std::size_t a, std::size_t b) {
        if (points[a] != points[b]) return points[a] > points[b];
        return goalsFor[a] - goalsAgainst[a] > goalsFor[b] - goalsAgainst[b];
    };
    // Selection sort: a later entry replaces the best so far only when strictly better.
    for (std::size_t i = 0; i < club.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < club.size(); ++j) {
            if (better(j, best)) best = j;
        }
        // All four arrays swap together so that an index keeps describing one club. Level clubs
        // can change order: with points 1, 1, 2 the result is clubs 2, 1, 0.
        std::swap(points[i], points[best]);
        std::swap(goalsFor[i], goalsFor[best]);
        std::swap(goalsAgainst[i], goalsAgainst[best]);
        std::swap(club[i], club[best]);
        club_mode_current_ranking[i] = club[i];
    }
    for (int position = 0; position < TeamCount; ++position) {
        // Inverts the ranking from position-to-club into club-to-position: club 7 at position 2
        // stores 2 in entry 7, counting from zero.
        club_mode_team_current_ranking[static_cast<std::size_t>(club_mode_current_ranking[static_cast<std::size_t>(position)])] =
            position;
    }
    SaveClubModeTeamCurrentRanking();
    SaveClubModeCurrentRanking();
}
