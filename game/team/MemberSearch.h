#pragma once
// The candidate search of the side's decisions: over the members in list order, the one with the
// strictly greatest score above a start value, so the first of equal candidates wins and one that
// never beats the start is never chosen. A score of nullopt leaves the member out.

#include <optional>
#include <vector>

#include "game/player/MyPlayerBase.h"

inline bool IsKeeper(const MyPlayerBase* member) { return member->Role() == PlayerRole::goal_keeper; }

template <class Score>
MyPlayerBase* BestMember(const std::vector<MyPlayerBase*>& members, float start, Score score) {
    MyPlayerBase* best = nullptr;
    float bestScore = start;
    for (MyPlayerBase* member : members) {
        const std::optional<float> value = score(member);
        if (value && *value > bestScore) {
            best = member;
            bestScore = *value;
        }
    }
    return best;
}
