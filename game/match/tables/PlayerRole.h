#pragma once
// The role of a footballer or referee, which decides his role class, z line, base x and side:
// 0 to 22 the outfield roles (forwards 0-7, halfbacks 8-15, rearguards 16-22), then the keeper and
// the three referees.

enum class PlayerRole : int {
    center_forward = 0,
    left_center_winger = 1,
    right_center_winger = 2,
    left_winger = 3,
    right_winger = 4,
    left_attacking_midfielder = 5,
    attacking_midfielder = 6,
    right_attacking_midfielder = 7,
    left_midfielder = 8,
    right_midfielder = 9,
    midfielder = 10,
    left_center_midfielder = 11,
    right_center_midfielder = 12,
    left_defending_midfielder = 13,
    defending_midfielder = 14,
    right_defending_midfielder = 15,
    left_back = 16,
    left_WingerBack = 17,
    right_back = 18,
    right_WingerBack = 19,
    left_center_back = 20,
    right_center_back = 21,
    center_back = 22,
    goal_keeper = 23,
    top_referee = 24,
    down_referee = 25,
    main_referee = 26,
};
