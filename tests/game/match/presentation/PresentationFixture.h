#pragma once
// A match scene whose match logic is held (its controller's frame callback is off, so no logic
// step moves anything or asks for a set-up), with the game's sounds, for looking at the
// presentation on its own: the camera, the fade, the markers, the mini-map and the sounds run on
// frames of 1/60 s.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/player/PlayerData.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/match/presentation/MatchSounds.h"

class PresentationTest : public MatchTest {
protected:
    void SetUp() override {
        RegisterMatchSoundsOnce();
        SoccerPitch::FollowBallCameraFieldOfView = 38.0f;
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        Hold();
    }
    void TearDown() override {
        engine::Time::SetScale(1.0f);
    }

    // A new match scene on frames of `frameLength`, its logic held.
    void Restart(float frameLength) {
        StartLoop(frameLength);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        Hold();
    }
    void Hold() { pitch->SetEnabled(false); }

    MainCamera& Camera() const { return *MainCamera::GetInstance(); }
    engine::Transform& CameraPlace() const { return Camera().GetTransform(); }
    PlayingControlObject& Markers() const {
        return *engine::Scene::Find(SoccerPitch::PlayingControlObjectName)->Get<PlayingControlObject>();
    }

    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
    }
    // Within a tenth of a degree of the Euler angles.
    static void ExpectRotation(const engine::Quaternion& actual, const engine::Vector3& euler) {
        EXPECT_LT(engine::Quaternion::Angle(actual, engine::Quaternion::Euler(euler)), 0.1f) << actual.EulerAngles();
    }

    SoccerPitch* pitch = nullptr;
};
