#pragma once
// Decisions measured on animated bodies, recorded for the instant replay: clip timing differs
// between the live run and the replay, so a replay takes the recorded answer instead of measuring.
// Two lists, yes/no answers (a keeper's hands or a receiver's head close enough to the ball) and
// positions (a keeper's body points when he pushes or picks up the ball), each with its read
// position. Recorded only while replays are enabled; a snapshot keeps the lengths and a replay
// reads on from there.

// The lists live in the match's record (MatchState::body), which each call is given.

#include "engine/core/Vector3.h"

struct MatchState;

class SaveDataRelativeToBody {
public:
    static void AddBoolDataRelativeToBody(MatchState& match, bool isClose);
    // The entry at the read position, which then advances; false once the list is used up.
    static bool GetBoolDataRelativeToBody(MatchState& match);
    static void AddVec3DataRelativeToBody(MatchState& match, const engine::Vector3& position);
    // The entry at the read position, which then advances; the zero vector once used up.
    static engine::Vector3 GetVec3DataRelativeToBody(MatchState& match);
};
