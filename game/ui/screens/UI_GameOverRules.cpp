// The competition rules shared by both competitions, and the club league: a league match applied
// to the table with the rest of its round simulated.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/Amounts.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

using Flurry = AndroidZandorInteract::FlurryType;

// The user's goals, goals conceded and goal difference, by difficulty: easy, normal, hard.
struct GoalEvents {
    Flurry goal, concede, gd;
};
// The stored difficulty level is used directly as the index, so the rows must stay in the order of
// that setting's values, 0 to 2.
constexpr std::array<GoalEvents, 3> kGoalEvents = {{{Flurry::goal_easy, Flurry::concede_easy, Flurry::gd_easy},
                                                    {Flurry::goal_normal, Flurry::concede_normal, Flurry::gd_normal},
                                                    {Flurry::goal_hard, Flurry::concede_hard, Flurry::gd_hard}}};

// The result written for a match that was quit or forfeited.
constexpr int kGiveUpMyGoals = 0;
constexpr int kGiveUpOppGoals = 3;

constexpr int kWinPoints = 3;
constexpr int kDrawPoints = 1;

// The clubs of a round other than the user's match.
constexpr std::size_t kOtherClubs = GameData::TeamCount - 2;

std::size_t At(int number) { return static_cast<std::size_t>(number); }

// Fills the shared GameData arrays from the saved state. CalClubModeScore adds to whatever those
// arrays hold, so this has to run before the first match of a round is entered.
void LoadClubTable() {
    GameData::ReadClubModeScore();
    GameData::ReadClubTeamGroup();
    GameData::ReadClubModeGF();
    GameData::ReadClubModeGA();
    GameData::ReadClubModeW();
    GameData::ReadClubModeD();
    GameData::ReadClubModeL();
}

// The fixture order is read to pair the round, never changed: it is not written back.
void StoreClubTable() {
    // These are the six tables that CalClubModeScore changes. A further column would have to be
    // added here, in LoadClubTable and in CalClubModeScore, or its changes would not be saved with
    // the rest.
    GameData::SaveClubModeScore();
    GameData::SaveClubModeGF();
    GameData::SaveClubModeGA();
    GameData::SaveClubModeW();
    GameData::SaveClubModeD();
    GameData::SaveClubModeL();
}

}  // namespace

int UI_GameOver::GetRandomScore(engine::Random& random) { return ScoreForDraw(random.Value()); }

// Returns the first goal count whose ScoreProbability entry is at least r, so the entries work as
// cumulative upper limits. If the first two were 0.3 and 0.6, a draw of 0.5 would pass the first
// and give 1 goal.
int UI_GameOver::ScoreForDraw(float r) {
    for (int goals = 0; goals < scoreMax; ++goals) {
        if (r <= ScoreProbability[At(goals)]) return goals;
    }
    // A draw above every entry falls back to the highest count, which keeps the result within 0 to
    // scoreMax - 1.
    return scoreMax - 1;
}

// May rewrite the score it is given: an unfinished match becomes 0-3 and sends no goal events.
// Callers therefore have to run it before they read the goals for a table.
void UI_GameOver::TakeUserResult(bool FinshedGame, GoalScoresController& score) {
    if (!FinshedGame) {
        WriteGiveUpScore(score);
        return;
    }
    const GoalEvents& events = kGoalEvents[At(GameData::ReadSettingDifficultyLevel())];
    AndroidZandorInteract::FlurryTouched(events.goal, score.BlueTeamScores);
    AndroidZandorInteract::FlurryTouched(events.concede, score.RedTeamSocers);
    // The difference is signed: a 1-3 defeat sends -2.
    AndroidZandorInteract::FlurryTouched(events.gd, score.BlueTeamScores - score.RedTeamSocers);
}

void UI_GameOver::WriteGiveUpScore(GoalScoresController& score) {
    score.BlueTeamScores = kGiveUpMyGoals;
    score.RedTeamSocers = kGiveUpOppGoals;
}

// Team numbers index the 32-entry tables directly, so they are checked here first. The caller
// decides what a refusal means: CalClubModeScore drops the whole match, while SeasonEndReward
// falls back to the last position.
bool UI_GameOver::IsCompetitionTeam(int number, const char* rule) {
    if (number >= 0 && number < GameData::TeamCount) return true;
    engine::Log::Warning(std::string(rule) + ": team " + std::to_string(number) +
                         " is not one of the 32; its result is left out");
    return false;
}

// SeasonEndReward reads the final ranking before it calls this. The played count returns to 0 but
// CalClubScores accepts 1 to 31, so the count must be raised before the next match is scored, or
// that match restarts the season.
void UI_GameOver::StartNextSeason() {
    GameData::ClearClubAllScore();
    GameData::ClearWeScoreAndSetIsHome();
    GameData::SaveClubModePlayedSumNumber(0);
    GameData::SaveClubModeRefreshCurrentPlayedNumber(0);
}

// Changes only the arrays in memory, so it belongs between LoadClubTable and StoreClubTable. A 2-1
// result gives team1 3 points, a win, 2 goals for and 1 against; team2 gets a loss, 1 for and 2
// against.
void UI_GameOver::CalClubModeScore(int team1Number, int score1, int team2Number, int score2) {
    // Both numbers are checked before anything is written, so a match counts for both clubs or for
    // neither.
    if (!IsCompetitionTeam(team1Number, "CalClubModeScore") || !IsCompetitionTeam(team2Number, "CalClubModeScore"))
        return;
    const std::size_t team1 = At(team1Number);
    const std::size_t team2 = At(team2Number);
    const auto add = [](std::array<int, GameData::TeamCount>& table, std::size_t team, int amount) {
        table[team] = Amounts::Sum(table[team], amount);
    };
    if (score1 > score2) {
        add(GameData::club_mode_Score, team1, kWinPoints);
        add(GameData::club_mode_W, team1, 1);
        add(GameData::club_mode_L, team2, 1);
    } else if (score1 == score2) {
        add(GameData::club_mode_Score, team1, kDrawPoints);
        add(GameData::club_mode_Score, team2, kDrawPoints);
        add(GameData::club_mode_D, team1, 1);
        add(GameData::club_mode_D, team2, 1);
    } else {
        add(GameData::club_mode_Score, team2, kWinPoints);
        add(GameData::club_mode_W, team2, 1);
        add(GameData::club_mode_L, team1, 1);
    }
    // Goals against are crossed over: each club concedes what the other scored.
    add(GameData::club_mode_GA, team1, score2);
    add(GameData::club_mode_GA, team2, score1);
    add(GameData::club_mode_GF, team1, score1);
    add(GameData::club_mode_GF, team2, score2);
}

// The stored round number must already include this match, since it is read here and not raised.
void UI_GameOver::CalClubScores(bool FinshedGame, GoalScoresController& score, engine::Random& random) {
    int round = GameData::ReadClubModePlayedSumNumber();
    if (round < 1 || round > GameData::LeagueMatchdays) {
        engine::Log::Warning("CalClubScores: " + std::to_string(round) +
                             " league rounds played is outside 1 to 31; the season starts again with this match");
        // The restart comes before LoadClubTable, so the match is added to the tables of the new
        // season. It also stores a count of 0, which is why round 1 is saved again afterwards.
        StartNextSeason();
        round = 1;
        GameData::SaveClubModePlayedSumNumber(round);
    }

    LoadClubTable();
    // Has to precede the two copies below, so that a match given up enters the table and the
    // history as 0-3.
    TakeUserResult(FinshedGame, score);
    const int myGoals = score.BlueTeamScores;
    const int oppGoals = score.RedTeamSocers;
    GameData::AddClubModeCalculateAIAddPropertiesScores(myGoals);
    CalClubModeScore(score.BlueTeamID, myGoals, score.RedTeamID, oppGoals);

    // The rest of the round: the other 30 clubs in fixture order, two by two.
    std::vector<int> others;
    for (const int club : GameData::Club_Team_Group) {
        if (club != score.BlueTeamID && club != score.RedTeamID) others.push_back(club);
    }
    if (others.size() != kOtherClubs) {
        engine::Log::Warning("CalClubScores: the fixture order holds " + std::to_string(others.size()) +
                             " other clubs, not 30; the round pairs those it holds");
    }
    // Thirty clubs give 15 matches, with i running from 0 to 28. The i + 1 test leaves out the
    // last club when the number is odd.
    for (std::size_t i = 0; i + 1 < others.size(); i += 2) {
        // Two separate statements fix the order of the draws. As arguments of one call they could
        // be evaluated in either order, and the same random sequence could then give different
        // results.
        const int earlierGoals = GetRandomScore(random);
        const int laterGoals = GetRandomScore(random);
        CalClubModeScore(others[i], earlierGoals, others[i + 1], laterGoals);
    }
    StoreClubTable();
    GameData::SortCurrentClubScore();

    // Both histories are loaded before one entry is replaced, so that saving them keeps the
    // results of the other rounds.
    GameData::ReadClubWeScoreMy();
    GameData::ReadClubWeScoreOpp();
    // The index is the round itself, 1 to 31, so entry 0 is not written here. The range check at
    // the top keeps this index valid.
    GameData::Club_We_Score_My[At(round)] = myGoals;
    GameData::Club_We_Score_Opp[At(round)] = oppGoals;
    GameData::SaveClubWeScoreMy();
    GameData::SaveClubWeScoreOpp();
}
