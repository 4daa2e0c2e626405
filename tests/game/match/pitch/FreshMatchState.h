#pragma once
// A fixture member that starts a test from a fresh match record and leaves one behind: the current
// record (the process-wide one while no pitch runs) is MatchState{} when the member is made and
// again when it goes. Declared before the members that own a match, it goes after them, once their
// pitch has handed its record back.

#include "game/match/pitch/MatchState.h"

struct FreshMatchState {
    FreshMatchState() { MatchState::Current() = MatchState{}; }
    ~FreshMatchState() { MatchState::Current() = MatchState{}; }
    FreshMatchState(const FreshMatchState&) = delete;
    FreshMatchState& operator=(const FreshMatchState&) = delete;
};
