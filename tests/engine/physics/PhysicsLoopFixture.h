#pragma once
// A headless main loop with the physics module, one physics step per 0.02 s frame, and a
// component that writes down the collision notices its object hears.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsModule.h"

namespace physics_test {

class NoticeRecorder : public engine::Component {
public:
    std::vector<engine::CollisionNotice> notices;

    // The kinds of the notices about one other object, in the order they came.
    std::vector<engine::CollisionKind> KindsAbout(const engine::Object* other) const {
        std::vector<engine::CollisionKind> kinds;
        for (const engine::CollisionNotice& notice : notices) {
            if (notice.other == other) kinds.push_back(notice.kind);
        }
        return kinds;
    }

protected:
    void OnCollision(const engine::CollisionNotice& notice) override { notices.push_back(notice); }
};

// One frame, one physics step.
inline constexpr float kFrame = 0.02f;

class PhysicsLoopTest : public ::testing::Test {
protected:
    PhysicsLoopTest() { engine::Time::SetFixedStep(kFrame); }
    void TearDown() override { loop.reset(); }

    // The module outlives the loop, which destroys every object when it goes.
    engine::physics::PhysicsModule physics;
    engine::HeadlessBackend backend{kFrame};
    std::unique_ptr<engine::MainLoop> loop = std::make_unique<engine::MainLoop>(backend);
};

}  // namespace physics_test
