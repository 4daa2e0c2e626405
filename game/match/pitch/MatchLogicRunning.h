#pragma once
// Marks the match logic of a record as running (its runningMatchLogic) for as long as it lives: a
// logic step, the match's build.

#include "game/match/pitch/MatchState.h"

class MatchLogicRunning {
public:
    explicit MatchLogicRunning(MatchState& match)
        : running_(match.pitchReplay.runningMatchLogic), outer_(running_) {
        running_ = true;
    }
    ~MatchLogicRunning() { running_ = outer_; }
    MatchLogicRunning(const MatchLogicRunning&) = delete;
    MatchLogicRunning& operator=(const MatchLogicRunning&) = delete;

private:
    bool& running_;
    bool outer_;
};
