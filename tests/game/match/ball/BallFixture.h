#pragma once
// A ball on the scene object "Soccer" with its sphere body in a running physics module, for tests
// that drive its logic step by hand; gravity off unless asked for, logic steps of 0.04 s.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsModule.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "tests/game/match/pitch/FreshMatchState.h"

class BallTest : public ::testing::Test {
protected:
    ~BallTest() override { engine::Scene::DestroyAll(); }

    FreshMatchState fresh;

    SoccerBall& MakeBall(const engine::Vector3& position, const engine::Vector3& velocity = {}, bool gravity = false) {
        engine::Object* object = engine::Scene::CreateObject("Soccer");
        object->GetTransform().SetPosition(position);
        engine::physics::PhysicsBody* body = object->Add<engine::physics::PhysicsBody>(0.43f, 0.1f);
        body->SetUseGravity(gravity);
        body->SetVelocity(velocity);
        return *object->Add<SoccerBall>();
    }

    engine::physics::PhysicsModule physics;
};
