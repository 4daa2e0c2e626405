#pragma once
// The five lists a replay reads back, handled together: their lengths for a snapshot, their read
// positions set from a snapshot, and the dropping of entries no kept snapshot can reach, which
// bounds their memory by the stretch of play since the oldest snapshot.

#include <cstddef>

#include "game/match/replay/InputAndRandomInfo.h"

class ReplayRecords {
public:
    static InputAndRandomInfo Lengths();
    // Every read position set to the length saved for its list.
    static void ReadFrom(const InputAndRandomInfo& lengths);
    // Drops the entries made before those lengths.
    static void DropBefore(const InputAndRandomInfo& lengths);
    // Drops every entry; positions go on counting (a restart).
    static void DropAll();
    // Empty, positions and read positions from 0 (a new match).
    static void Clear();
    static size_t HeldBytes();
};
