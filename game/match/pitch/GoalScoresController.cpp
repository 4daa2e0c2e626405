#include "game/match/pitch/GoalScoresController.h"

#include <utility>

GoalScoresController::GoalScoresController(int _MyID, std::string _BlueTeamName, int _BlueTeamScores, int _OppsID,
                                           std::string _RedTeamName, int _RedTeamSocers)
    : BlueTeamScores(_BlueTeamScores),
      RedTeamSocers(_RedTeamSocers),
      BlueTeamName(std::move(_BlueTeamName)),
      RedTeamName(std::move(_RedTeamName)),
      BlueTeamID(_MyID),
      RedTeamID(_OppsID) {}
