#pragma once
// The replay's snapshots, a part of the match's record (MatchState::currentState) that
// CurrentStateData works on: a ring of two and the live state set aside while a replay runs.

#include <array>
#include <cstddef>
#include <optional>

#include "game/match/replay/EachFrameData.h"

struct CurrentStateValues {
    static constexpr int Max_Number_Frame = 2;
    // How many slots a replay steps back from the newest snapshot.
    static constexpr int FrameBackFrameNumber = 1;
    // The slot the next snapshot goes into.
    int current_Frame_Number = 0;
    // The live state saved when a replay started.
    std::optional<EachFrameData> resumeFrameData;
    std::array<std::optional<EachFrameData>, Max_Number_Frame> currentFrameData;
    // The most the snapshots and the recorded lists held at once since the match was built.
    size_t peakBytes = 0;
};
