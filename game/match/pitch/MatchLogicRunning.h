#pragma once
// Marks the match logic as running (SoccerPitch::runningMatchLogic) for as long as it lives: a
// logic step, the match's build.

#include "game/match/pitch/SoccerPitch.h"

class MatchLogicRunning {
public:
    MatchLogicRunning() : outer_(SoccerPitch::runningMatchLogic) { SoccerPitch::runningMatchLogic = true; }
    ~MatchLogicRunning() { SoccerPitch::runningMatchLogic = outer_; }
    MatchLogicRunning(const MatchLogicRunning&) = delete;
    MatchLogicRunning& operator=(const MatchLogicRunning&) = delete;

private:
    bool outer_;
};
