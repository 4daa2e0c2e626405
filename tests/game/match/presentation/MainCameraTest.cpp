/*
 * Checks how the match camera is placed and moved. SetCurrentState runs the set-up of a
 * CameraState, which either places the camera at once, starts the walk-in clip or stores targets,
 * and in most cases selects the CameraRunState that later frames carry out. The tests therefore
 * put the ball and the shared match state in place, call the set-up, run frames and compare
 * position, rotation and field of view. The order matters, because a set-up reads the ball and the
 * match state at the moment it is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/team/SoccerTeamData.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

using engine::Vector3;
using S = CameraState;
using G = GameRegion;

class MainCameraTest : public PresentationTest {
protected:
    float FieldOfView() const { return Camera().Camera()->FieldOfView(); }
    // Where the ball shows in the camera's viewport.
    Vector3 BallOnScreen() const { return Camera().Camera()->WorldToViewport(pitch->Ball()->GetPosition()); }
    // A frame's worth of stick held at an angle.
    static void HoldStick(float angle) {
        // The values stay in the shared MatchState until they are written again, so one call holds
        // the stick for as many frames as a test then runs.
        MatchState::Current().player.rockPara.isRocking = true;
        MatchState::Current().player.rockPara.angle = angle;
    }
};

TEST_F(MainCameraTest, PoseSetUpsPlaceTheCameraAtOnceAndKeepItThere) {
    const MainCamera& c = Camera();
    struct Case {
        CameraState state;
        Vector3 position, rotation;
        float fieldOfView;
    };
    for (const Case& k : {
             Case{S::walk_to_pitch2, {70.80698f, 23.40815f, -0.6372395f}, {24.11915f, 270.0f, 0.0f}, 21.0f},
             Case{S::show_left_formation, c.slfStartPosition, c.slfStartRotation, c.slfFieldOfView},
             Case{S::show_right_formation, c.srfStartPosition, c.srfStartRotation, c.srfFieldOfView},
             Case{S::game_penalties_left, c.gamePenalitiesLeftPitchPos, c.gamePenalitiesLeftPitchRotation, 26.0f},
             Case{S::game_penalties_right, c.gamePenalitiesRightPitchPos, c.gamePenalitiesRightPitchRotation, 26.0f},
         }) {
        SCOPED_TRACE(static_cast<int>(k.state));
        Camera().SetCurrentState(k.state);
        // The pose is compared exactly and before a frame has run, so these set-ups must write it
        // themselves and not glide towards it.
        EXPECT_EQ(CameraPlace().Position(), k.position);
        ExpectRotation(CameraPlace().Rotation(), k.rotation);
        EXPECT_EQ(FieldOfView(), k.fieldOfView);
        EXPECT_EQ(c.m_dMainCameraData.currentCamState, CameraRunState::do_not_move);
        RunFrames(10);
        EXPECT_EQ(CameraPlace().Position(), k.position);
    }
    // The cases above take their expected poses from the camera's own fields and would follow a
    // changed value. These two literals pin the fields themselves.
    EXPECT_EQ(c.gamePenalitiesLeftPitchPos, (Vector3{0.0f, 5.671455f, -25.4399f}));
    EXPECT_EQ(c.slfStartPosition, (Vector3{31.30508f, 9.289398f, 16.07623f}));
}

TEST_F(MainCameraTest, TheFollowTargetIsTheOffsetFromTheBallClampedToTheBox) {
    // The offset is about (24.57, 12, 0): x goes from -10 to 14.57, y from 0.1 to 12.1, and z is
    // the ball's own.
    ExpectNear(Camera().FollowTarget({-10.0f, 0.1f, 20.0f}), {14.57023f, 12.1f, 20.0f});
    // With the same offset, x = -30 would give -5.43 and is held at 0, while x = 30 would give
    // 54.57 and is held at 50.49529. Along z the box is symmetric, so 50 and -50 stop at 44.27551
    // either side.
    EXPECT_EQ(Camera().FollowTarget({-30.0f, 0.1f, 0.0f}).x, 0.0f);
    EXPECT_EQ(Camera().FollowTarget({30.0f, 0.1f, 0.0f}).x, 50.49529f);
    EXPECT_EQ(Camera().FollowTarget({0.0f, 0.1f, 50.0f}).z, 44.27551f);
    EXPECT_EQ(Camera().FollowTarget({0.0f, 0.1f, -50.0f}).z, -44.27551f);
}

// The ball at rest after the follow set-up shows at the same point whatever the screen, higher
// up the narrower the tier's field of view.
TEST_F(MainCameraTest, TheFollowViewShowsTheBallAtRestAboveTheMiddleByTheTiersFieldOfView) {
    HoldBallAt(*pitch, {-10.0f, 0.1f, 20.0f});
    for (const auto& [fieldOfView, height] : {std::pair{38.0f, 0.648f}, std::pair{36.0f, 0.657f}, std::pair{34.0f, 0.667f}}) {
        SCOPED_TRACE(fieldOfView);
        // The tier's value has to be written before the set-up, which applies it to the camera.
        SoccerPitch::FollowBallCameraFieldOfView = fieldOfView;
        Camera().SetCurrentState(S::follow_ball);
        EXPECT_EQ(FieldOfView(), fieldOfView);
        EXPECT_EQ(Camera().m_dMainCameraData.currentCamState, CameraRunState::follow_ball);
        RunFrames(5);
        EXPECT_NEAR(BallOnScreen().x, 0.5f, 5e-4f);
        // The ball's angle above the view axis is the same in each tier, so its height over the
        // middle grows as the view narrows: 0.148 * tan 19, 0.157 * tan 18 and 0.167 * tan 17
        // degrees all come to about 0.051.
        EXPECT_NEAR(BallOnScreen().y, height, 5e-4f);
    }
}

TEST_F(MainCameraTest, EachFrameClosesTheGapByFrameTimeTimesSmoothAtMostAllOfIt) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    Camera().SetCurrentState(S::follow_ball);
    // The ball is moved after the set-up has placed the camera at z = 0, which leaves a gap of 15
    // to close. One frame closes 1 of it, a fifteenth, so the smooth factor is 4 at 1/60 s a
    // frame.
    HoldBallAt(*pitch, {0.0f, 0.1f, 15.0f});
    RunFrames(1);
    EXPECT_NEAR(CameraPlace().Position().z, 1.0f, 1e-4f);

    // With a frame of 0.3 s the share would be 0.3 * 4 = 1.2, and the camera would overshoot to z
    // = 18. Held to 1, it lands exactly on the target.
    Restart(0.3f);
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    Camera().SetCurrentState(S::follow_ball);
    HoldBallAt(*pitch, {0.0f, 0.1f, 15.0f});
    RunFrames(1);
    EXPECT_EQ(CameraPlace().Position(), Camera().FollowTarget({0.0f, 0.1f, 15.0f}));
}

TEST_F(MainCameraTest, OrbitSetUpsMeasureTheRadiusAndStartAngleFromTheirBallSpot) {
    struct Case {
        CameraState state;
        float radius, angle;
    };
    // Angles are measured around the ball spot in the ground plane, with x along the cosine and z
    // along the sine. The two right corners mirror each other in x: they share a radius, and
    // 166.7853 is 180 - 13.2147.
    for (const Case& k : {Case{S::goal_serve_left_top, 12.90839f, 268.9208f}, Case{S::corner_serve_left_top, 8.36456f, 180.2456f},
                          Case{S::corner_serve_right_top, 8.59199f, 166.7853f},
                          Case{S::corner_serve_right_down, 8.59199f, 13.2147f}}) {
        SCOPED_TRACE(static_cast<int>(k.state));
        Camera().SetCurrentState(k.state);
        const MainCameraData& d = Camera().m_dMainCameraData;
        EXPECT_NEAR(d.radius, k.radius, 1e-4f);
        EXPECT_NEAR(d.tempAngle, k.angle, 1e-3f);
        EXPECT_EQ(d.currentCamState, CameraRunState::corner_goal_serve);
    }
    // The widest orbit, as it has always been.
    Camera().SetCurrentState(S::goal_serve_right_down);
    EXPECT_EQ(Camera().m_dMainCameraData.minAngle, 20.0f);
    EXPECT_EQ(Camera().m_dMainCameraData.maxAngle, 352.0f);
}

TEST_F(MainCameraTest, TheStickTurnsTheOrbitAtFifteenDegreesASecondUpToItsLimit) {
    HoldBallAt(*pitch, G::cornerServeBallPosLeftTop);
    Camera().SetCurrentState(S::corner_serve_left_top);
    const MainCameraData& d = Camera().m_dMainCameraData;
    HoldStick(180.0f);
    // 192 frames are 3.2 s, so the angle grows by 48 to about 228.25. Twelve more would add 3 and
    // pass 230, where the limit holds it exactly, and another four seconds of stick change
    // nothing.
    RunFrames(192);
    EXPECT_NEAR(d.tempAngle, 180.2456f + 15.0f * 3.2f, 0.01f);
    RunFrames(12);
    EXPECT_EQ(d.tempAngle, 230.0f);
    RunFrames(240);
    EXPECT_EQ(d.tempAngle, 230.0f);
    const float radians = 230.0f * engine::Mathf::Deg2Rad;
    // The expected place is rebuilt from the stored radius and the limit angle. Just x and z go
    // round the spot; the height stays that of the set-up position.
    const Vector3 orbit = G::cornerServeBallPosLeftTop + Vector3{d.radius * std::cos(radians), 0.0f, d.radius * std::sin(radians)};
    ExpectNear(CameraPlace().Position(), {orbit.x, Camera().cornerServeLeftTopPos.y, orbit.z}, 1e-3f);
    const Vector3 toBall = (pitch->Ball()->GetPosition() - CameraPlace().Position()).Normalized();
    EXPECT_LT(Vector3::Angle(CameraPlace().Forward(), toBall), 0.1f);

    // The stick the other way turns it back.
    HoldStick(0.0f);
    // One second at 15 degrees a second leads from 230 back to 215, so reaching the limit does not
    // block the way back.
    RunFrames(60);
    EXPECT_NEAR(d.tempAngle, 215.0f, 0.01f);
}

TEST_F(MainCameraTest, WithTheStickIdleTheOrbitKeepsItsPoseAndLooksAtTheBall) {
    HoldBallAt(*pitch, {-30.0f, 0.1f, -48.0f});
    Camera().SetCurrentState(S::corner_serve_left_top);
    RunFrames(30);
    // The position must match exactly, without the tolerance that the turned orbit needs: with the
    // stick idle the camera turns towards the ball but is not moved.
    EXPECT_EQ(CameraPlace().Position(), Camera().cornerServeLeftTopPos);
    const Vector3 toBall = (pitch->Ball()->GetPosition() - CameraPlace().Position()).Normalized();
    EXPECT_LT(Vector3::Angle(CameraPlace().Forward(), toBall), 0.1f);
}

TEST_F(MainCameraTest, TheOffsideSetUpOnlySetsTargetsAndTheCameraGlidesThere) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    Camera().SetCurrentState(S::follow_ball);
    const Vector3 before = CameraPlace().Position();
    // The offside line must be set before the set-up, which copies it into the z of the end
    // position.
    MatchState::Current().team.ZOffsidePos = 10.0f;
    Camera().SetCurrentState(S::offside);
    // The pose and the field of view are still those of the follow view right after the set-up;
    // the frames below do the moving.
    EXPECT_EQ(CameraPlace().Position(), before);
    EXPECT_EQ(FieldOfView(), 38.0f);
    EXPECT_EQ(Camera().m_dMainCameraData.offsideEndPosition.z, 10.0f);
    RunFrames(60);
    EXPECT_NEAR(FieldOfView(), 41.94f, 0.01f);
    RunFrames(240);
    ExpectNear(CameraPlace().Position(), {49.04102f, 20.15369f, 10.0f}, 1e-3f);
    ExpectRotation(CameraPlace().Rotation(), {33.12086f, 270.0f, 0.0f});
    // The match state is shared, so the offside line is put back to zero for whatever runs next.
    MatchState::Current().team.ZOffsidePos = 0.0f;
}

TEST_F(MainCameraTest, TheWalkInClipMovesTheCameraUntilASetUpStopsIt) {
    Camera().SetCurrentState(S::walk_to_pitch1);
    EXPECT_TRUE(Camera().Clips().IsPlaying(MainCamera::WalkClipName));
    RunFrames(60);
    const Vector3 walking = CameraPlace().Position();
    RunFrames(60);
    EXPECT_NE(CameraPlace().Position(), walking);

    // The goal-kick set-up and values outside the set-ups only stop the clip; the motion stays.
    for (const int state : {6, 18, -1}) {
        SCOPED_TRACE(state);
        // Every round begins from the follow view and starts the clip by hand. That gives a known
        // motion, so the check for follow_ball below shows that the tested value left it alone.
        Camera().SetCurrentState(S::follow_ball);
        Camera().Clips().Play(MainCamera::WalkClipName);
        Camera().SetCurrentState(static_cast<CameraState>(state));
        EXPECT_FALSE(Camera().Clips().IsPlaying());
        EXPECT_EQ(Camera().m_dMainCameraData.currentCamState, CameraRunState::follow_ball);
    }
}

TEST_F(MainCameraTest, NothingMovesAtTimeScaleZero) {
    HoldBallAt(*pitch, G::cornerServeBallPosLeftTop);
    // Each entry leaves the camera with movement still to do: a running clip, a ball 10 away from
    // where the view was set up, a held stick, or offside targets not yet reached. Without that, a
    // still camera would prove nothing.
    const std::vector<std::function<void()>> setUps{
        [this] { Camera().SetCurrentState(S::walk_to_pitch1); },
        [this] {
            Camera().SetCurrentState(S::follow_ball);
            HoldBallAt(*pitch, G::cornerServeBallPosLeftTop + Vector3{0.0f, 0.0f, 10.0f});
        },
        [this] {
            Camera().SetCurrentState(S::corner_serve_left_top);
            HoldStick(180.0f);
        },
        [this] { Camera().SetCurrentState(S::offside); },
    };
    for (size_t i = 0; i < setUps.size(); ++i) {
        SCOPED_TRACE(i);
        // The round before left the scale at zero, so it is raised for the set-up and lowered
        // again before the pose is noted. What is compared is then the frames' work and not the
        // set-up's.
        engine::Time::SetScale(1.0f);
        setUps[i]();
        engine::Time::SetScale(0.0f);
        const Vector3 position = CameraPlace().Position();
        const engine::Quaternion rotation = CameraPlace().Rotation();
        const float fieldOfView = FieldOfView();
        RunFrames(10);
        EXPECT_EQ(CameraPlace().Position(), position);
        EXPECT_EQ(CameraPlace().Rotation(), rotation);
        EXPECT_EQ(FieldOfView(), fieldOfView);
    }
}

TEST_F(MainCameraTest, ACameraWithoutItsBallOrOnTheBallSpotKeepsItsPoseWithAWarning) {
    engine::LogCapture log;
    // With the camera on the ball spot the radius is zero and no start angle can be measured. The
    // set-up then selects do_not_move, so even a held stick has no effect.
    Camera().cornerServeLeftTopPos = G::cornerServeBallPosLeftTop;
    Camera().SetCurrentState(S::corner_serve_left_top);
    EXPECT_EQ(Camera().m_dMainCameraData.currentCamState, CameraRunState::do_not_move);
    HoldStick(180.0f);
    RunFrames(10);
    EXPECT_EQ(CameraPlace().Position(), G::cornerServeBallPosLeftTop);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ball spot"));

    // Without a ball there is nothing to follow, and neither the set-up nor the ten frames after
    // it may move the camera.
    Camera().soccer = nullptr;
    const Vector3 before = CameraPlace().Position();
    Camera().SetCurrentState(S::follow_ball);
    RunFrames(10);
    EXPECT_EQ(CameraPlace().Position(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no ball"));
}

}  // namespace
