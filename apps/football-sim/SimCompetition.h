#pragma once
// A season or a World Cup in football-sim, chosen in the store as the menus choose it: the career
// or the cup started, then before each match the coming opponent and the home side, and after
// it what the competition shows of the user.

#include <string>
#include <vector>

#include "apps/football-sim/SimRun.h"
#include "game/data/PendingReward.h"
#include "game/data/WorldCupProgress.h"

namespace footballsim {

// Where the stored career stood when the run began, or the cup's start.
struct SimCompetitionStart {
    int club = 0;
    // The round of the first match, 1 to 31 (a cup: 0), and the seasons completed before it.
    int round = 0;
    int seasons = 0;
};

// One match of the season or the cup, as the competition counted it.
struct SimCompetitionMatch {
    // The league round, 1 to 31; in a cup 0.
    int round = 0;
    // The World Cup stage the match was played in; in a season Progress_GameOver.
    WorldCupProgress stage = Progress_GameOver;
    bool home = true;
    SimResult result;
    // The goals as counted: a quit or forfeit is the user's 0:3.
    int userGoals = 0;
    int opponentGoals = 0;
    // The user's table or group position after the match, 1 first; 0 in a cup's knockouts. After a
    // season's last round, the final position of the reward.
    int position = 0;
};

struct SimCompetitionEnd {
    // The reward of the season or the cup run (its standing the final position, or the stage the
    // run ended in), kind None when the run ended without one.
    PendingReward reward;
    int coins = 0;
    int points = 0;
    int seasons = 0;
};

// The store writes of a season or a cup, and what they show after each match.
namespace SimCompetition {

// The stored career, or a new one of the club when none is stored: its fixture order, an empty
// table and the club's initial record.
SimCompetitionStart StartTheSeason(int club);
// A new World Cup of the country: its record, a new draw and no matchday played.
SimCompetitionStart StartTheCup(int country);
// The opponent and home side of the coming match from the fixture order or the cup's draw.
SimCompetitionMatch ChooseTheComingMatch(bool cup);
// Fills in what the match left: the counted goals and the position after it.
void CountTheMatch(bool cup, const SimResult& result, SimCompetitionMatch& match);
// Whether the season has reached its end (the rounds count started again) or the cup run is over.
bool Over(bool cup, const std::vector<SimCompetitionMatch>& matches);
SimCompetitionEnd TheEnd(const std::vector<SimCompetitionMatch>& matches);

}  // namespace SimCompetition

}  // namespace footballsim
