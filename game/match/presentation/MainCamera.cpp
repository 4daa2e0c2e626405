/*
 * Puts the match camera into a chosen set-up, then moves it once per rendered frame.
 * SetCurrentState does the one-time work: it stops the running clip, applies a pose or jumps to
 * the ball, and leaves the motion, its targets and its limits in m_dMainCameraData. OnAfterFrame
 * reads them back, first advancing the walk clip and then running the motion named by
 * currentCamState. The following, orbiting and offside motions ease toward their target by the
 * same per-frame fraction, so a set-up can leave the camera far from its goal. A missing ball or
 * engine camera is tolerated throughout.
 */
#include "game/match/presentation/MainCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/PlayerData.h"
#include "game/team/SoccerTeamData.h"

namespace {

using engine::Log;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// An orbit radius below this leaves nothing to orbit: the camera stands on the ball spot.
constexpr float kLeastOrbitRadius = 0.01f;

}  // namespace

// The rows name the poses by pointer to member, so the pose is read from the component when the
// row is applied and values set in the scene count. The ball spot and angle limits are held in the
// table itself. A null result means that the state is no corner or goal kick, which
// SetCurrentState relies on.
const MainCamera::OrbitRow* MainCamera::FindOrbitRow(CameraState state) {
    using S = CameraState;
    using G = GameRegion;
    using M = MainCamera;
    static const OrbitRow rows[] = {
        {S::goal_serve_left_top, {&M::goalServeLeftTopPos, &M::goalServeLeftTopRotation, &M::leftTopFieldOfView},
         G::goalServeBallPosLeftTop, 200.0f, 332.0f, true},
        {S::goal_serve_left_down, {&M::goalServeLeftDownPos, &M::goalServeLeftDownRotation, &M::leftDownFieldOfView},
         G::goalServeBallPosLeftDown, 200.0f, 352.0f, true},
        {S::goal_serve_right_top, {&M::goalServeRightTopPos, &M::goalServeRightTopRotation, &M::rightTopFieldOfView},
         G::goalServeBallPosRightTop, 20.0f, 160.0f, false},
        // Wider than the other goal kicks' orbits, as the game has always had it.
        {S::goal_serve_right_down,
         {&M::goalServeRightDownPos, &M::goalServeRightDownRotation, &M::rightDownFieldOfView},
         G::goalServeBallPosRightDown, 20.0f, 352.0f, false},
        {S::corner_serve_left_top,
         {&M::cornerServeLeftTopPos, &M::cornerServeLeftTopRotation, &M::cornerLeftTopFieldOfView},
         G::cornerServeBallPosLeftTop, 180.0f, 230.0f, true},
        {S::corner_serve_left_down,
         {&M::cornerServeLeftDownPos, &M::cornerServeLeftDownRotation, &M::cornerLeftDownFieldOfView},
         G::cornerServeBallPosLeftDown, 320.0f, 360.0f, true},
        {S::corner_serve_right_top,
         {&M::cornerServeRightTopPos, &M::cornerServeRightTopRotation, &M::cornerRightTopFieldOfView},
         G::cornerServeBallPosRightTop, 135.0f, 177.0f, false},
        {S::corner_serve_right_down,
         {&M::cornerServeRightDownPos, &M::cornerServeRightDownRotation, &M::cornerRightDownFieldOfView},
         G::cornerServeBallPosRightDown, 12.0f, 46.0f, false},
    };
    for (const OrbitRow& row : rows)
        if (row.state == state) return &row;
    return nullptr;
}

engine::Camera* MainCamera::Camera() const { return Owner().Get<engine::Camera>(); }

// Height is left unclamped, so a ball in the air raises the camera. With the starting values, a
// ball at x 40, z -50 gives x 64.57, held to 50.49529, and z -50, held to -44.27551.
Vector3 MainCamera::FollowTarget(const Vector3& ballPosition) const {
    Vector3 target = fbStartPosition + ballPosition;
    target.x = Mathf::Clamp(target.x, Xmin, Xmax);
    target.z = Mathf::Clamp(target.z, Zmin, Zmax);
    return target;
}

void MainCamera::SetCurrentState(CameraState state) {
    using S = CameraState;
    using M = MainCamera;
    MainCameraData& d = m_dMainCameraData;
    // Must come before any pose is set: while a clip plays, PlayWalkClip writes the camera's
    // transform each frame and would overwrite the new pose.
    clips_.StopAll();
    switch (state) {
        case S::walk_to_pitch1:
            clips_.Play(WalkClipName);
            // The clip still moves the camera in this run state, because OnAfterFrame advances it
            // before looking at currentCamState.
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::walk_to_pitch2:
            ApplyPose(walkToPitch2Position, walkToPitch2Rotation, walkToPitch2FieldOfView);
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::show_left_formation:
            ApplyPose({&M::slfStartPosition, &M::slfStartRotation, &M::slfFieldOfView});
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::show_right_formation:
            ApplyPose({&M::srfStartPosition, &M::srfStartRotation, &M::srfFieldOfView});
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::follow_ball:
            StartFollowingBall();
            return;
        case S::follow_ball_reset_position:
            // Here the offset is used as a place in the world. The camera jumps there and then
            // eases toward the ball, whereas follow_ball starts at the target at once.
            ApplyPose({&M::fbStartPosition, &M::fbStartRotation, &M::fbFieldOfView});
            d.currentCamState = CameraRunState::follow_ball;
            return;
        case S::game_penalties_left:
            ApplyPose({&M::gamePenalitiesLeftPitchPos, &M::gamePenalitiesLeftPitchRotation,
                       &M::gamePenalitiesLeftPitchFieldOfView});
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::game_penalties_right:
            ApplyPose({&M::gamePenalitiesRightPitchPos, &M::gamePenalitiesRightPitchRotation,
                       &M::gamePenalitiesRightPitchFieldOfView});
            d.currentCamState = CameraRunState::do_not_move;
            return;
        case S::offside:
            StartOffsideGlide();
            return;
        // Leaves pose and run state as they were, apart from the clip stopped above; returning
        // here also keeps the state from reaching the warning below.
        case S::goal_serve:
            return;
        default:
            break;
    }
    if (const OrbitRow* row = FindOrbitRow(state)) {
        StartOrbit(*row);
        return;
    }
    Log::Warning("MainCamera: no camera set-up " + std::to_string(static_cast<int>(state)) +
                 "; the camera keeps its motion");
}

void MainCamera::ApplyPose(const Vector3& position, const Vector3& rotation, float fieldOfView) {
    GetTransform().SetPosition(position);
    GetTransform().SetEulerAngles(rotation);
    if (engine::Camera* camera = Camera()) camera->SetFieldOfView(fieldOfView);
}

bool MainCamera::BallPosition(Vector3& position, const char* what) const {
    if (soccer == nullptr) {
        Log::Warning(std::string("MainCamera: no ball in the scene; ") + what);
        return false;
    }
    position = soccer->Position();
    return true;
}

// The run state is set before the ball is looked for, so without a ball the camera holds its place
// and FollowBall returns early each frame. With one, the camera jumps straight to its target, so
// play does not open with a long glide.
void MainCamera::StartFollowingBall() {
    MainCameraData& d = m_dMainCameraData;
    d.currentCamState = CameraRunState::follow_ball;
    Vector3 ball;
    if (!BallPosition(ball, "the camera stays where it is")) return;
    d.targetPosition = FollowTarget(ball);
    GetTransform().SetPosition(d.targetPosition);
    GetTransform().SetEulerAngles(fbStartRotation);
    if (engine::Camera* camera = Camera()) camera->SetFieldOfView(SoccerPitch::FollowBallCameraFieldOfView);
}

void MainCamera::StartOrbit(const OrbitRow& row) {
    MainCameraData& d = m_dMainCameraData;
    // The pose comes first because the radius and start angle below are measured from the position
    // it sets.
    ApplyPose(row.pose);
    Vector3 ball;
    if (!BallPosition(ball, "the camera keeps the corner or goal-kick pose")) {
        d.currentCamState = CameraRunState::do_not_move;
        return;
    }
    d.soccerPos = ball;
    d.CameraPos = GetTransform().Position();
    // The offset is taken from the row's fixed spot, while Orbit centres the circle on the ball's
    // real position in soccerPos. Dropping y makes the radius horizontal; CameraPos keeps the
    // pose's height, which Orbit leaves alone.
    d.toBall = d.CameraPos - row.ballSpot;
    d.toBall.y = 0.0f;
    d.radius = d.toBall.Magnitude();
    d.minAngle = row.minAngle;
    d.maxAngle = row.maxAngle;
    // Written as a negated comparison so that a NaN radius is caught too; it also keeps the
    // division below away from zero.
    if (!(d.radius >= kLeastOrbitRadius)) {
        Log::Warning("MainCamera: the camera stands on the ball spot; it keeps its pose instead of orbiting");
        d.currentCamState = CameraRunState::do_not_move;
        return;
    }
    float cosine = d.toBall.x / d.radius;
    // The arc cosine of a value even slightly beyond 1 is NaN, which would then spread to the
    // angle and the camera's position.
    if (!(cosine >= -1.0f && cosine <= 1.0f)) {
        Log::Warning("MainCamera: the orbit's start cosine lies beyond -1 to 1 (rounding); taken at the nearest end");
        cosine = Mathf::Clamp(cosine, -1.0f, 1.0f);
    }
    // The arc cosine gives 0 to 180 degrees and loses the sign of z, so a camera on the -z side of
    // the spot needs the full-turn form. For an offset of x 3, z -4 the radius is 5, the cosine
    // 0.6 and the angle 53.13; 360 - 53.13 = 306.87, whose sine is -0.8, giving z -4 again.
    const float angle = std::acos(cosine) * Mathf::Rad2Deg;
    d.tempAngle = row.fromFullTurn ? 360.0f - angle : angle;
    d.currentCamState = CameraRunState::corner_goal_serve;
}

// Reads the offside z once, so MatchState must hold it before this set-up is chosen. The camera
// itself is not moved here; GlideToOffside starts from wherever it stands.
void MainCamera::StartOffsideGlide() {
    MainCameraData& d = m_dMainCameraData;
    d.offsideEndPosition.z = MatchState::Current().team.ZOffsidePos;
    d.targetPosition = d.offsideEndPosition;
    d.targetRotation = Quaternion::Euler(d.offsideEndRotation);
    d.targetFieldOfView = d.offsideFieldOfView;
    d.currentCamState = CameraRunState::offside;
}

void MainCamera::OnAfterFrame() {
    const float dt = engine::Time::Delta();
    if (dt <= 0.0f) return;
    PlayWalkClip(dt);
    switch (m_dMainCameraData.currentCamState) {
        case CameraRunState::walk_to_pitch:
            GetTransform().SetPosition(GetTransform().Position() + wtpWalkSpeed * dt);
            return;
        case CameraRunState::follow_ball:
            FollowBall(dt);
            return;
        case CameraRunState::corner_goal_serve:
            Orbit(dt);
            return;
        case CameraRunState::offside:
            GlideToOffside(dt);
            return;
        default:
            return;
    }
}

// With smooth at 4, a frame of 0.02 s closes 0.08 of the gap, and one of 0.25 s or more closes all
// of it. Without the cap, a long frame would carry the unclamped interpolation past its target.
float MainCamera::Fraction(float dt) const { return std::min(dt * smooth, 1.0f); }

void MainCamera::PlayWalkClip(float dt) {
    if (!clips_.IsPlaying()) return;
    clips_.Advance(dt);
    const engine::animation::Pose& pose = clips_.CurrentPose();
    const auto vector = [](const engine::animation::PropertyValue& v) {
        return Vector3{v.values[0], v.values[1], v.values[2]};
    };
    // A property that the clip does not animate leaves that part of the camera as it is.
    if (const auto* position = pose.Property("position")) GetTransform().SetPosition(vector(*position));
    if (const auto* rotation = pose.Property("rotation")) GetTransform().SetEulerAngles(vector(*rotation));
    if (const auto* fieldOfView = pose.Property("fieldOfView"))
        if (engine::Camera* camera = Camera()) camera->SetFieldOfView(fieldOfView->values[0]);
}

// Moves the position alone; rotation and field of view stay as the set-up left them. The target is
// worked out anew each frame from the ball's present position.
void MainCamera::FollowBall(float dt) {
    if (soccer == nullptr) return;
    MainCameraData& d = m_dMainCameraData;
    d.targetPosition = FollowTarget(soccer->Position());
    GetTransform().SetPosition(Vector3::LerpUnclamped(GetTransform().Position(), d.targetPosition, Fraction(dt)));
}

void MainCamera::Orbit(float dt) {
    if (soccer == nullptr) return;
    MainCameraData& d = m_dMainCameraData;
    const RockMovePara& stick = MatchState::Current().player.rockPara;
    if (stick.isRocking) {
        // An angle strictly between 90 and 270 raises the orbit angle, while 90, 270 and the rest
        // lower it. At 15 degrees per second, a 0.02 s frame turns it by 0.3.
        const bool anticlockwise = stick.angle > 90.0f && stick.angle < 270.0f;
        d.tempAngle += (anticlockwise ? angleSpeed : -angleSpeed) * dt;
        // The limits do not wrap: in a row ending at 360, the angle stops there instead of going
        // on from 0. They first apply when the stick is held, so a start angle outside them moves
        // to the nearer limit then.
        d.tempAngle = Mathf::Clamp(d.tempAngle, d.minAngle, d.maxAngle);
        const float radians = d.tempAngle * Mathf::Deg2Rad;
        d.CameraPos.x = d.soccerPos.x + d.radius * std::cos(radians);
        d.CameraPos.z = d.soccerPos.z + d.radius * std::sin(radians);
    }
    // Runs with the stick released as well, so the camera finishes easing to the last orbit point.
    // It looks at the ball's present position, not at the stored centre.
    GetTransform().SetPosition(Vector3::LerpUnclamped(GetTransform().Position(), d.CameraPos, Fraction(dt)));
    GetTransform().LookAt(soccer->Position());
}

// Position, rotation and field of view close the same fraction of their gaps, so they arrive
// together. At a fraction of 0.08, a view of 38 degrees heading for 42 becomes 38.32.
void MainCamera::GlideToOffside(float dt) {
    MainCameraData& d = m_dMainCameraData;
    const float f = Fraction(dt);
    GetTransform().SetPosition(Vector3::LerpUnclamped(GetTransform().Position(), d.offsideEndPosition, f));
    GetTransform().SetRotation(Quaternion::Slerp(GetTransform().Rotation(), d.targetRotation, f));
    if (engine::Camera* camera = Camera()) {
        camera->SetFieldOfView(camera->FieldOfView() + (d.targetFieldOfView - camera->FieldOfView()) * f);
    }
}
