#pragma once
// The match scene's camera. For now it keeps the set-ups asked for and leaves the camera where the
// scene put it; the engine camera on the same object does the projection.

#include <vector>

#include "game/match/framework/SolenInstance.h"

namespace engine {
class Camera;
}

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

class MainCamera : public SolenInstance<MainCamera> {
public:
    void SetCurrentState(CameraState state) { requestedStates.push_back(state); }
    // The engine camera on this object, or null.
    engine::Camera* Camera() const;

    std::vector<CameraState> requestedStates;
};
