#pragma once

// The user's World Cup stage. Stored as the number of teams left: -1 (out), 32, 16, 8, 4, 2, 1.
enum WorldCupProgress : int {
    Progress_GameOver = 0,
    Progress_32 = 1,
    Progress_16 = 2,
    Progress_8 = 3,
    Progress_4 = 4,
    Progress_2 = 5,
    Progress_1 = 6,
};
