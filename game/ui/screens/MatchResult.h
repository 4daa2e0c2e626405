#pragma once
// The one result step of a match, run by the game-over screen's first frame for a match played to
// its end, or by the prompt dialog for a quit or a forfeit: the matches played counted, the
// competition rules of the game mode applied (a league match counts its round first), the
// free transfer-list refresh counted down after a league match, the match coins credited into
// the reward screen's amounts, and the end's analytics sent. A match flag, set with the result,
// makes every later call of the same match do nothing, so that a repeated game-over show, a
// second quit or forfeit, or a re-shown reward screen applies, credits and sends nothing.

#include "game/ui/screens/UI_GameOver_ShowCoins.h"

class GoalScoresController;

enum class MatchEnd { Played, Quit, Forfeit };

namespace MatchResult {

// The running match's score record, or null outside a match.
GoalScoresController* Score();
// A new match: its result is still to be applied. The match scene calls it at its start.
void BeginMatch();
bool Applied();
// Applies the result; false, with nothing done, when this match's result was applied already.
// A quit or forfeit is the user's 0:3 defeat and marks the score as given up.
bool Apply(MatchEnd end, GoalScoresController& score);
// The reward panel after the coins panel, from the reward the result has left pending: a season
// end shows the champion's panel (a forfeit always the ranking), a cup run's end its title or
// exit panel (the exit noted in LastCupProgress), any other match the coins panel alone.
UI_GameOver_Show ChooseRewardPanel(MatchEnd end);
// Credits the pending season or cup reward to the balances and clears it, in one store write;
// nothing when none is pending. The reward screen calls it when its first panel is left, the
// start-up for a reward that a run ended before crediting.
void CreditPendingReward();

}  // namespace MatchResult
