#pragma once
// The score of the match and the statistics the result screens show, for the blue (user's) and the
// red side. A replay snapshot shares the live controller, so the goals, shots on target and
// possession are counted through the operations below, which count nothing while a replay re-runs
// a move; the pitch states write the other counters directly, never during a replay. Both sides'
// shots on target are counted alike, from the shots themselves (OpenPlayEvents).

#include <string>

#include "game/team/TeamColor.h"

class GoalScoresController {
public:
    GoalScoresController(int _MyID, std::string _BlueTeamName, int _BlueTeamScores, int _OppsID,
                         std::string _RedTeamName, int _RedTeamSocers);

    void BlueTeamGetScore();
    void RedTeamGetScore();
    // A shot on target by that side.
    void AddShootInTarget(team_color shooter);
    void AddPossessionTime(team_color side, float time);
    // Each side's share of the time either side was in possession, in whole per cent: the user's
    // truncated, the computer's the rest; 50 each while neither has had the ball.
    int BluePossessionPercent() const;
    int RedPossessionPercent() const { return 100 - BluePossessionPercent(); }
    int GetBlueTeamScores() const { return BlueTeamScores; }
    int GetRedTeamScores() const { return RedTeamSocers; }
    bool GetScoreEquals() const { return BlueTeamScores == RedTeamSocers; }

    // The user quit the match from the pause screen's prompt.
    bool isGiveUpGame = false;
    int BlueTeamScores;
    int RedTeamSocers;
    std::string BlueTeamName;
    std::string RedTeamName;
    int BlueTeamID;
    int RedTeamID;
    int BlueShootInTarget = 0;
    int RedShootInTarget = 0;
    // Logic seconds with the side in control of the ball.
    float BluePossessionTime = 0.0f;
    float RedPossessionTime = 0.0f;
    int BlueBookings = 0;
    int RedBookings = 0;
    int BlueFouls = 0;
    int RedFouls = 0;
    int BlueCorners = 0;
    int RedCorners = 0;
    int BlueOffsides = 0;
    int RedOffsides = 0;
    // Penalties taken and scored, in the match and in the shoot-out together.
    int BluePenaltyGoalSum = 0;
    int BluePenaltyGoalRight = 0;
    int RedPenaltyGoalSum = 0;
    int RedPenaltyGoalRight = 0;
};
