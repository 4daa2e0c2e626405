#pragma once
// The events of open play, for whoever listens to the match's event log: a pass with its offside
// flag, a pass received (a team-mate of the passer controls the ball before any opponent touched
// it), a shot with its aim, a standing or sliding tackle with its outcome, and the ball going to
// the other side. Footballers are named by their player ids. The side's record keeps whether its
// last pass still awaits its reception, and whether its last shot, counted on target, is still in
// play.
//
// Shots on target are counted here, in the match's score record, the same way for both sides and
// for the user: every shot, header and penalty whose aim is on target when it is struck (what the
// shot event's on_target says), and every goal that did not come from one of those (a shot
// judged off target that went in off the woodwork or the keeper), so that a goal is always among
// its side's shots on target.

#include "engine/core/Vector3.h"

class MyPlayerBase;
class SoccerTeam;

enum class TackleOutcome : int { won = 0, failed = 1, foul = 2, nothing = 3 };

class OpenPlayEvents {
public:
    // The pass is played; it awaits its reception.
    static void Pass(const MyPlayerBase& passer, const MyPlayerBase& receiver, bool offside);
    // The footballer has the ball under control: the pass his side awaits is received.
    static void BallControlled(const MyPlayerBase& player);
    // One step of the side in possession: an opponent's touch takes its awaited pass away.
    static void WatchTouches(SoccerTeam& side);
    // The shot is on target when its aim lies within the posts and under the bar.
    static void Shot(const MyPlayerBase& shooter, const engine::Vector3& aim);
    // A goal for the side: whether it is counted as a shot on target itself (it did not come from
    // the side's shot on target still in play). The goal's own event reports the answer.
    static bool GoalCountsAsShotOnTarget(SoccerTeam& scoring);
    static void Tackle(const MyPlayerBase& tackler, bool slide, TackleOutcome outcome);
    // The ball has gone to the side: the other side's shot is no longer in play.
    static void Possession(const SoccerTeam& side, const MyPlayerBase* player);
};
