/*
 * Shoots the ball at the goals of the loaded match scene to check that net and posts act as solid
 * bodies, and checks that certain objects can be found by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/match/framework/Goal.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

class FootballSceneTest : public MatchTest {
protected:
    void SetUp() override {
        // The frame is as long as the fixed step, 0.02 s, so RunFrames(100) covers 2 s of physics.
        StartLoop(0.02f);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    void Shoot(const Vector3& from, const Vector3& velocity) {
        SoccerBall* ball = pitch->Ball();
        ball->Body()->SetUseGravity(true);
        ball->SetPosition(from);
        ball->Kick(velocity);
    }

    SoccerPitch* pitch = nullptr;
};

TEST_F(FootballSceneTest, TheNetHoldsAShotInTheGoal) {
    Shoot({0.0f, 1.0f, 45.0f}, {0.0f, 2.0f, 25.0f});
    RunFrames(100);
    const Vector3 at = pitch->Ball()->GetPosition();
    EXPECT_TRUE(pitch->m_dSoccerPitchData.m_pRightGoal->Scored(at)) << at;
    // Unstopped at 25 a second, the ball would travel some 50 past z = 45 in 2 s; staying under
    // this bound means the net held it.
    EXPECT_LT(at.z, GameRegion::pitchRightTop.z + GameRegion::goalZposDis);
}

TEST_F(FootballSceneTest, APostSendsTheBallBack) {
    Shoot({GameRegion::goalXEdge, 1.0f, -45.0f}, {0.0f, 1.0f, -25.0f});
    RunFrames(30);
    EXPECT_GT(pitch->Ball()->GetVelocity().z, 0.0f);
    EXPECT_GT(pitch->Ball()->GetPosition().z, GameRegion::pitchLeftBottom.z);
}

TEST_F(FootballSceneTest, TheSceneHoldsWhatTheMatchLooksUp) {
    for (const char* name : {"Soccer", "PlayingControlObject", "MainCamera", "Pitch", "GoalLeft", "GoalRight"}) {
        EXPECT_NE(engine::Scene::Find(name), nullptr) << name;
    }
}

}  // namespace
