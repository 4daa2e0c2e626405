/*
 * Counts goals, shots on target and possession for both sides, each time asking the current match
 * whether a replay is playing back, because a re-run move must not count twice.
 */
#include "game/match/pitch/GoalScoresController.h"

#include <utility>

#include "game/match/pitch/MatchState.h"

GoalScoresController::GoalScoresController(int _MyID, std::string _BlueTeamName, int _BlueTeamScores, int _OppsID,
                                           std::string _RedTeamName, int _RedTeamSocers)
    : BlueTeamScores(_BlueTeamScores),
      RedTeamSocers(_RedTeamSocers),
      BlueTeamName(std::move(_BlueTeamName)),
      RedTeamName(std::move(_RedTeamName)),
      BlueTeamID(_MyID),
      RedTeamID(_OppsID) {}

void GoalScoresController::BlueTeamGetScore() {
    if (!MatchState::Current().pitchReplay.isPlayingBack) ++BlueTeamScores;
}

void GoalScoresController::RedTeamGetScore() {
    if (!MatchState::Current().pitchReplay.isPlayingBack) ++RedTeamSocers;
}

void GoalScoresController::AddShootInTarget(team_color shooter) {
    if (MatchState::Current().pitchReplay.isPlayingBack) return;
    // The conditional picks the counter itself, not a copy; any side other than red counts as
    // blue.
    ++(shooter == team_color::red ? RedShootInTarget : BlueShootInTarget);
}

void GoalScoresController::AddPossessionTime(team_color side, float time) {
    if (MatchState::Current().pitchReplay.isPlayingBack) return;
    (side == team_color::red ? RedPossessionTime : BluePossessionTime) += time;
}

int GoalScoresController::BluePossessionPercent() const {
    const float inPossession = BluePossessionTime + RedPossessionTime;
    // With 20 seconds for blue and 40 for red this gives 33, leaving red 67. The test also avoids
    // dividing by zero.
    return inPossession > 0.0f ? static_cast<int>(BluePossessionTime / inPossession * 100.0f) : 50;
}
