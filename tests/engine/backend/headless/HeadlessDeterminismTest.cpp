/*
 * Plays a small scene of randomly wandering objects on the headless backend and compares what the
 * runs wrote down, line by line. RunOnce seeds the shared state, runs the loop and returns the
 * notes; equal inputs must give equal notes, and a changed seed or frame length must not. A last
 * test covers frame lengths that cannot be used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Wanders by random draws, counts physics steps and notes every frame what it sees, to the bit.
class Wanderer : public Component {
public:
    explicit Wanderer(std::vector<std::string>& notes) : notes_(notes) {}

protected:
    void OnPhysicsStep() override { ++steps_; }
    void OnFrame() override {
        const Vector3 heading(Random::Platform().Range(-1.0f, 1.0f), 0.0f, Random::Platform().Range(-1.0f, 1.0f));
        GetTransform().SetPosition(GetTransform().Position() + heading * (Time::Delta() * 7.0f));
        const Vector3 p = GetTransform().Position();
        char line[160];
        // %a prints floating-point values in exact hexadecimal, so a difference in the last bit
        // shows, which rounded decimals would hide.
        std::snprintf(line, sizeof line, "%d %a %a %a %d %lld %d", Time::FrameCount(), Time::RealTimeSinceStartup(), p.x,
                      p.z, Random::Platform().Range(0, 100), static_cast<long long>(Clock::Ticks()), steps_);
        notes_.push_back(line);
    }

private:
    // Refers to the caller's vector, which has to outlive the frames this component still gets.
    std::vector<std::string>& notes_;
    int steps_ = 0;
};

std::vector<std::string> RunOnce(int32_t seed, float frameLength) {
    // Comes before the backend, the loop and the objects, so that the whole run starts from the
    // seed.
    HeadlessBackend::MakeReproducible(seed);
    std::vector<std::string> notes;
    HeadlessBackend backend(frameLength);
    MainLoop loop(backend);
    for (int i = 0; i < 3; ++i) Scene::CreateObject("wanderer")->Add<Wanderer>(notes);
    loop.Run(120);
    Clock::SetSource(nullptr);
    return notes;
}

TEST(HeadlessDeterminismTest, TwoRunsWithTheSameSeedAndFrameLengthAreIdentical) {
    const std::vector<std::string> first = RunOnce(42, 1.0f / 60.0f);
    // Three objects note one line in each of 120 frames: 3 * 120 = 360.
    ASSERT_EQ(first.size(), 360u);
    EXPECT_EQ(RunOnce(42, 1.0f / 60.0f), first);
    // The counter-checks: if the notes did not depend on seed and frame length, the equality above
    // would prove nothing.
    EXPECT_NE(RunOnce(43, 1.0f / 60.0f), first);
    EXPECT_NE(RunOnce(42, 1.0f / 30.0f), first);
}

TEST(HeadlessDeterminismTest, AnInvalidFrameLengthFallsBackToTheDefault) {
    for (float bad : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(HeadlessBackend(bad).FrameLength(), HeadlessBackend::kDefaultFrameLength);
}

}  // namespace
}  // namespace engine
