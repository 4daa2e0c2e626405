#pragma once
// Decisions measured on animated bodies, recorded for the instant replay: clip timing differs
// between the live run and the replay, so a replay takes the recorded answer instead of measuring.
// The list only grows; a snapshot keeps its length and a replay reads on from there.

#include <vector>

struct BoolDataRelativeToBody {
    bool isClose = false;
};

class SaveDataRelativeToBody {
public:
    static inline std::vector<BoolDataRelativeToBody> m_dDataRelativeToBody;
    static inline int m_dBoolDataRelativeToBodyIndex = 0;

    static void AddBoolDataRelativeToBody(bool isClose) { m_dDataRelativeToBody.push_back({isClose}); }
    // The entry at the read position, which then advances; false once the list is used up.
    static bool GetBoolDataRelativeToBody() {
        const int at = m_dBoolDataRelativeToBodyIndex;
        if (at < 0 || static_cast<size_t>(at) >= m_dDataRelativeToBody.size()) return false;
        ++m_dBoolDataRelativeToBodyIndex;
        return m_dDataRelativeToBody[static_cast<size_t>(at)].isClose;
    }
};
