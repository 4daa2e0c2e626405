#pragma once
// The match camera's changing values, a copyable value that the replay snapshot keeps: the motion
// it performs each frame, the orbit around the ball at a corner or goal kick, and the targets of
// the follow and offside motions. It has no class-wide values, so putting a copy back needs
// nothing more than the copy.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/match/presentation/CameraState.h"

struct MainCameraData {
    // A copy for a replay snapshot.
    MainCameraData Snapshot() const { return *this; }
    void ResumeStateAndStaticData() const {}

    CameraRunState currentCamState = CameraRunState::do_not_move;
    // Where the orbit wants the camera.
    engine::Vector3 CameraPos;
    float radius = 0.0f;
    // The orbit's limits, in degrees.
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    // The camera's position minus the orbit's ball spot, on the ground plane.
    engine::Vector3 toBall;
    // The offside view; its z becomes the offside line when the offside set-up is applied.
    engine::Vector3 offsideEndPosition{49.04102f, 20.15369f, 17.6406f};
    engine::Vector3 offsideEndRotation{33.12086f, 270.0f, 0.0f};
    float offsideFieldOfView = 42.0f;
    // The ball's position when an orbit set-up was applied: the orbit's centre.
    engine::Vector3 soccerPos;
    // The orbit angle in degrees, on the ground plane from +x toward +z.
    float tempAngle = 0.0f;
    engine::Vector3 targetPosition;
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    float targetFieldOfView = 0.0f;
};
