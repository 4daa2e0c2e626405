#pragma once
// Decisions measured on animated bodies, recorded for the instant replay: clip timing differs
// between the live run and the replay, so a replay takes the recorded answer instead of measuring.
// Two lists, yes/no answers (a keeper's hands or a receiver's head close enough to the ball) and
// positions (a keeper's body points when he pushes or picks up the ball), each with its read
// position. Recorded only while replays are enabled; a snapshot keeps the lengths and a replay
// reads on from there.

#include "engine/core/Vector3.h"
#include "game/match/framework/RecordedList.h"

struct BoolDataRelativeToBody {
    bool isClose = false;
};

struct Vec3DataRelativeToBody {
    engine::Vector3 position;
};

class SaveDataRelativeToBody {
public:
    static inline RecordedList<BoolDataRelativeToBody> m_dDataRelativeToBody;
    static inline int m_dBoolDataRelativeToBodyIndex = 0;
    static inline RecordedList<Vec3DataRelativeToBody> m_dVec3DataRelativeToBody;
    static inline int m_dVec3DataRelativeToBodyIndex = 0;

    static void AddBoolDataRelativeToBody(bool isClose);
    // The entry at the read position, which then advances; false once the list is used up.
    static bool GetBoolDataRelativeToBody();
    static void AddVec3DataRelativeToBody(const engine::Vector3& position);
    // The entry at the read position, which then advances; the zero vector once used up.
    static engine::Vector3 GetVec3DataRelativeToBody();
    // Both lists empty, read positions 0 (a new match).
    static void Clear();
};
