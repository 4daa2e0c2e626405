#pragma once
// The match scene's camera. Match code chooses a set-up (CameraState) from inside a logic step or
// a screen; the set-up places the camera at a pose, plays the camera's walk-in clip, or selects a
// motion (CameraRunState) that the camera performs once per rendered frame, after the frame's
// other updates, on scaled frame time: following the ball within a box, orbiting the ball at a
// corner or goal kick while the user holds the stick, or gliding to the offside view. Nothing
// moves at time scale 0.
//
// The engine camera on the same object does the projection; `soccer` is the ball's transform,
// set in the scene. The poses, limits and speeds below are the values the component starts with;
// the scene may set others. Rotations are Euler angles in degrees (x pitch, y yaw, z roll).
//
// The walk-in clip "CameraAnimationWalk" is one of the camera's own clips: it animates the
// properties "position" (x, y, z), "rotation" (Euler degrees) and "fieldOfView".

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Vector3.h"
#include "game/match/framework/SolenInstance.h"
#include "game/match/presentation/MainCameraData.h"

namespace engine {
class Camera;
class Transform;
}

class MainCamera : public SolenInstance<MainCamera> {
public:
    static constexpr const char* WalkClipName = "CameraAnimationWalk";
    // The walk-on's second shot, the same for every scene.
    static constexpr engine::Vector3 walkToPitch2Position{70.80698f, 23.40815f, -0.6372395f};
    static constexpr engine::Vector3 walkToPitch2Rotation{24.11915f, 270.0f, 0.0f};
    static constexpr float walkToPitch2FieldOfView = 21.0f;

    void SetCurrentState(CameraState state);
    // The engine camera on this object, or null.
    engine::Camera* Camera() const;
    // The camera's own clips.
    engine::animation::ClipPlayer& Clips() { return clips_; }
    // Where the follow motion wants the camera for a ball at `ballPosition`: the offset from the
    // ball, clamped to the box.
    engine::Vector3 FollowTarget(const engine::Vector3& ballPosition) const;

    MainCameraData m_dMainCameraData;
    engine::Transform* soccer = nullptr;
    engine::Vector3 wtpWalkSpeed{-1.0f, 0.0f, 0.0f};
    engine::Vector3 slfStartPosition{31.30508f, 9.289398f, 16.07623f};
    engine::Vector3 slfStartRotation{17.43434f, 216.0087f, 358.1125f};
    float slfFieldOfView = 42.0f;
    engine::Vector3 srfStartPosition{31.30508f, 9.289398f, -16.07623f};
    engine::Vector3 srfStartRotation{18.22547f, 325.7589f, 357.4747f};
    float srfFieldOfView = 42.0f;
    // An offset from the ball for follow_ball, an absolute position for follow_ball_reset_position.
    engine::Vector3 fbStartPosition{24.57023f, 12.0f, 0.0f};
    engine::Vector3 fbStartRotation{31.86768f, 270.0012f, 0.0f};
    float fbFieldOfView = 38.0f;
    // Interpolation rate per second: each frame closes dt × smooth of the gap, at most all of it.
    float smooth = 4.0f;
    float Zmax = 44.27551f;
    float Zmin = -44.27551f;
    float Xmax = 50.49529f;
    float Xmin = 0.0f;
    engine::Vector3 goalServeLeftTopPos{-8.376835f, 4.880953f, -60.29008f};
    engine::Vector3 goalServeLeftTopRotation{11.69365f, 0.0f, 0.0f};
    float leftTopFieldOfView = 53.0f;
    engine::Vector3 goalServeLeftDownPos{8.376835f, 4.880953f, -60.29008f};
    engine::Vector3 goalServeLeftDownRotation{11.69365f, 0.0f, 0.0f};
    float leftDownFieldOfView = 53.0f;
    engine::Vector3 goalServeRightTopPos{-8.376835f, 4.880953f, 60.29008f};
    engine::Vector3 goalServeRightTopRotation{11.69365f, 180.0f, 0.0f};
    float rightTopFieldOfView = 53.0f;
    engine::Vector3 goalServeRightDownPos{8.376835f, 4.880953f, 60.29008f};
    engine::Vector3 goalServeRightDownRotation{11.69365f, 180.0f, 0.0f};
    float rightDownFieldOfView = 53.0f;
    engine::Vector3 cornerServeLeftTopPos{-42.02246f, 3.571244f, -51.85402f};
    engine::Vector3 cornerServeLeftTopRotation{11.69365f, 70.92754f, 0.0f};
    float cornerLeftTopFieldOfView = 47.0f;
    engine::Vector3 cornerServeLeftDownPos{42.02246f, 3.571244f, -51.85402f};
    engine::Vector3 cornerServeLeftDownRotation{11.69365f, -70.92754f, 0.0f};
    float cornerLeftDownFieldOfView = 47.0f;
    engine::Vector3 cornerServeRightTopPos{-42.02246f, 3.571244f, 53.85402f};
    engine::Vector3 cornerServeRightTopRotation{11.69365f, 107.5f, 0.0f};
    float cornerRightTopFieldOfView = 47.0f;
    engine::Vector3 cornerServeRightDownPos{42.02246f, 3.571244f, 53.85402f};
    engine::Vector3 cornerServeRightDownRotation{11.69365f, -107.5f, 0.0f};
    float cornerRightDownFieldOfView = 47.0f;
    engine::Vector3 gamePenalitiesLeftPitchPos{0.0f, 5.671455f, -25.4399f};
    engine::Vector3 gamePenalitiesLeftPitchRotation{14.64599f, 180.0f, 0.0f};
    float gamePenalitiesLeftPitchFieldOfView = 26.0f;
    engine::Vector3 gamePenalitiesRightPitchPos{0.0f, 5.671455f, 25.4399f};
    engine::Vector3 gamePenalitiesRightPitchRotation{14.64599f, 0.0f, 0.0f};
    float gamePenalitiesRightPitchFieldOfView = 26.0f;
    // Orbit speed while the stick is held, in degrees per second.
    float angleSpeed = 15.0f;

protected:
    void OnAfterFrame() override;

private:
    // A fixed pose of a set-up, as members of this component.
    struct PoseFields {
        engine::Vector3 MainCamera::*position;
        engine::Vector3 MainCamera::*rotation;
        float MainCamera::*fieldOfView;
    };
    struct OrbitRow {
        CameraState state;
        PoseFields pose;
        engine::Vector3 ballSpot;
        float minAngle;
        float maxAngle;
        // The start angle is 360 minus the arc cosine (the left-hand and top ends).
        bool fromFullTurn;
    };
    static const OrbitRow* FindOrbitRow(CameraState state);

    void ApplyPose(const engine::Vector3& position, const engine::Vector3& rotation, float fieldOfView);
    void ApplyPose(const PoseFields& pose) {
        ApplyPose(this->*pose.position, this->*pose.rotation, this->*pose.fieldOfView);
    }
    void StartFollowingBall();
    void StartOrbit(const OrbitRow& row);
    void StartOffsideGlide();
    // The ball's position, or nothing (with a warning naming `what`) when the scene gave none.
    bool BallPosition(engine::Vector3& position, const char* what) const;

    void PlayWalkClip(float dt);
    void FollowBall(float dt);
    void Orbit(float dt);
    void GlideToOffside(float dt);
    // The fraction of the gap a frame closes.
    float Fraction(float dt) const;

    engine::animation::ClipPlayer clips_;
};
