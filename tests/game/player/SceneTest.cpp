// A whole match's bodies at once: the 22 footballers and 3 referees sent to scattered targets,
// and two footballers sent straight at each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/player/BodyFixture.h"

namespace {

using engine::Vector3;

class SceneTest : public BodyTest {
protected:
    static constexpr int kMostSteps = 400;
    // Targets this far apart: a body standing at its target never blocks another's.
    static constexpr float kTargetSpacing = 3.0f;

    struct Run {
        std::vector<Vector3> ends;
        int steps = 0;
        bool finite = true;
    };

    // Targets within 15 m of each body's start, inside the pitch, kTargetSpacing apart.
    static std::vector<Vector3> ScatteredTargets(const std::vector<Player*>& bodies, int seed) {
        engine::Random random(seed);
        std::vector<Vector3> targets;
        for (const Player* body : bodies) {
            Vector3 target;
            do {
                const Vector3 start = body->Pos();
                target = {std::clamp(start.x + random.Range(-15.0f, 15.0f), GameRegion::pitchLeftBottom.x + 1.0f,
                                     GameRegion::pitchRightTop.x - 1.0f),
                          0.0f,
                          std::clamp(start.z + random.Range(-15.0f, 15.0f), GameRegion::pitchLeftBottom.z + 1.0f,
                                     GameRegion::pitchRightTop.z - 1.0f)};
            } while (std::any_of(targets.begin(), targets.end(), [&](const Vector3& other) {
                return Vector3::Distance(other, target) < kTargetSpacing;
            }));
            targets.push_back(target);
        }
        return targets;
    }

    // Sends every body to its target and steps them all until each stands.
    Run RunToScatteredTargets(int seed) {
        const std::vector<Player*> bodies = AllBodies();
        const std::vector<Vector3> targets = ScatteredTargets(bodies, seed);
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetCurrentRunMode(run_mode::Arrive, targets[i]);
        Run run;
        const auto standing = [](const Player* body) { return body->GetCurrentRunMode() == run_mode::Idle; };
        while (!std::all_of(bodies.begin(), bodies.end(), standing) && run.steps < kMostSteps) {
            MatchState::Current().clock.LogicTime += MatchState::Current().pitch.updateTime;
            for (Player* body : bodies) {
                body->MyUpdate();
                run.finite = run.finite && body->Pos().IsFinite() && body->GetVelocity().IsFinite();
            }
            ++run.steps;
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_LT(Vector3::Distance(bodies[i]->Pos(), targets[i]), 0.25f) << "body " << i;
            run.ends.push_back(bodies[i]->Pos());
        }
        return run;
    }
};

TEST_F(SceneTest, EveryBodyOfAMatchArrivesAtItsScatteredTargetReproducibly) {
    ASSERT_EQ(AllBodies().size(), 25u);
    const Run first = RunToScatteredTargets(2024);
    EXPECT_LT(first.steps, kMostSteps);
    EXPECT_TRUE(first.finite);

    pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    HoldBallAt(*pitch, {0.0f, 0.11f, 0.0f});
    const Run again = RunToScatteredTargets(2024);
    EXPECT_EQ(again.steps, first.steps);
    EXPECT_EQ(again.ends, first.ends);
}

TEST_F(SceneTest, TwoFootballersSentStraightAtEachOtherSideStepAndBothArrive) {
    Player& a = Blue(5);
    Player& b = Red(5);
    ClearThePitchBut({&a, &b});
    a.SetPosition({0.0f, 0.0f, -10.0f});
    b.SetPosition({0.0f, 0.0f, 10.0f});
    a.SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, 10.0f});
    b.SetCurrentRunMode(run_mode::Arrive, {0.0f, 0.0f, -10.0f});
    float leastX = 0.0f;
    float mostX = 0.0f;
    int steps = 0;
    for (; steps < 300 && (a.GetCurrentRunMode() != run_mode::Idle || b.GetCurrentRunMode() != run_mode::Idle);
         ++steps) {
        Step({&a, &b});
        for (const Player* body : {&a, &b}) {
            leastX = std::min(leastX, body->Pos().x);
            mostX = std::max(mostX, body->Pos().x);
        }
    }
    // Each sees the other ahead: first pulled toward -x while the avoidance's strength is
    // negative (found through the point ahead, beyond 2 m), then pushed to +x as they meet.
    EXPECT_LT(leastX, -0.2f);
    EXPECT_GT(mostX, 0.5f);
    EXPECT_LT(steps, 300);
    EXPECT_LT(Vector3::Distance(a.Pos(), {0.0f, 0.0f, 10.0f}), 0.25f);
    EXPECT_LT(Vector3::Distance(b.Pos(), {0.0f, 0.0f, -10.0f}), 0.25f);
}

}  // namespace
