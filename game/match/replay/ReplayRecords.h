#pragma once
// The five lists a replay reads back, handled together: their lengths for a snapshot, their read
// positions set from a snapshot, and the dropping of entries no kept snapshot can reach, which
// bounds their memory by the stretch of play since the oldest snapshot. The lists are the given
// match record's.

#include <cstddef>

#include "game/match/replay/InputAndRandomInfo.h"

struct MatchState;

class ReplayRecords {
public:
    static InputAndRandomInfo Lengths(const MatchState& match);
    // Every read position set to the length saved for its list.
    static void ReadFrom(MatchState& match, const InputAndRandomInfo& lengths);
    // Drops the entries made before those lengths.
    static void DropBefore(MatchState& match, const InputAndRandomInfo& lengths);
    // Drops every entry; positions go on counting (a restart).
    static void DropAll(MatchState& match);
    // Empty, positions and read positions from 0 (a new match).
    static void Clear(MatchState& match);
    static size_t HeldBytes(const MatchState& match);
};
