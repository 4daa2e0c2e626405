#pragma once
// The quick-play team selection. Whoever opens it for a new friendly asks it to draw a random
// pair of teams.

class UI_SelectTeams {
public:
    static inline bool shouldRangeNumber = false;
};
