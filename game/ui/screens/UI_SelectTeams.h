#pragma once
// The quick-play team selection. Whoever opens it for a new friendly asks it to draw a random
// pair of teams; the two strips start at the clubs chosen last (or picked on the all-teams grid).

class UI_SelectTeams {
public:
    static inline bool shouldRangeNumber = false;
    static inline int leftTeamShowNumber = 0;
    static inline int rightTeamShowNumber = 0;
};
