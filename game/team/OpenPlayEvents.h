#pragma once
// The events of open play, for whoever listens to the match's event log: a pass with its offside
// flag, a pass received (a team-mate of the passer controls the ball before any opponent touched
// it), a shot with its aim, a standing or sliding tackle with its outcome, and the ball going to
// the other side. Footballers are named by their player ids. The side's record keeps whether its
// last pass still awaits its reception.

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
    static void Tackle(const MyPlayerBase& tackler, bool slide, TackleOutcome outcome);
    static void Possession(const SoccerTeam& side, const MyPlayerBase* player);
};
