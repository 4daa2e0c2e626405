#pragma once
// The set-ups match code asks the match camera for, and the motions the camera then performs
// each rendered frame.

enum class CameraState : int {
    walk_to_pitch1 = 0,
    walk_to_pitch2 = 1,
    show_left_formation = 2,
    show_right_formation = 3,
    follow_ball = 4,
    follow_ball_reset_position = 5,
    goal_serve = 6,
    goal_serve_left_top = 7,
    goal_serve_left_down = 8,
    goal_serve_right_top = 9,
    goal_serve_right_down = 10,
    corner_serve_left_top = 11,
    corner_serve_left_down = 12,
    corner_serve_right_top = 13,
    corner_serve_right_down = 14,
    game_penalties_left = 15,
    game_penalties_right = 16,
    offside = 17,
};

enum class CameraRunState : int {
    do_not_move = 0,
    walk_to_pitch = 1,
    follow_ball = 2,
    corner_goal_serve = 3,
    offside = 4,
};
