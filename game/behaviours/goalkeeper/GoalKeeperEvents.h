#pragma once
// The keeper's events in the match's event log: "save" when a touch is resolved (a save's, a catch
// in front of him, a low pick-up), with his side, the technique, the outcome ("caught", "pushed",
// "not_touched") and the ball's speed at the touch; "keeper_kick" when he kicks the ball, with his
// side and what it follows ("catch" or "goal_kick").

#include <string>

#include "game/player/BehaviourPhases.h"

class MyPlayerBase;

class GoalKeeperEvents {
public:
    static constexpr const char* FacingCatch = "FacingCatch";
    static constexpr const char* LowPickUp = "LowPickUp";
    static constexpr const char* AfterCatch = "catch";
    static constexpr const char* AfterGoalKick = "goal_kick";

    static void Save(const MyPlayerBase& keeper, const std::string& technique, PushBallType outcome, float speed);
    static void KeeperKick(const MyPlayerBase& keeper, const char* after);
};
