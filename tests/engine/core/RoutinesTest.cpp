/*
 * Checks delayed routines: which clock they wait on, how they end with their owner and how they
 * re-arm. A routine belongs to the component that started it and runs from within the loop's
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

struct Owner : Component {};

using RoutinesTest = EngineTest;

TEST_F(RoutinesTest, ScaledWaitsStandStillThroughAPauseAndRealOnesDoNot) {
    Owner* owner = Scene::CreateObject("o")->Add<Owner>();
    int scaledFrame = 0, realFrame = 0;
    owner->StartDelayed(0.1f, TimeBase::Scaled, [&] { scaledFrame = Time::FrameCount(); });
    owner->StartDelayed(0.1f, TimeBase::Real, [&] { realFrame = Time::FrameCount(); });
    loop->Run(2);
    Time::SetScale(0.0f);
    loop->Run(10);
    // The pause covers frames 3 to 12, so the real wait ends during it.
    EXPECT_EQ(realFrame, 6);  // 0.1 s of 1/60 s frames
    EXPECT_EQ(scaledFrame, 0);
    Time::SetScale(1.0f);
    loop->Run(10);
    // The scaled wait needs six running frames: frames 1 and 2, then 13 to 16, after ten that did
    // not count.
    EXPECT_EQ(scaledFrame, 16);  // 2 frames before the pause and 4 after it
}

TEST_F(RoutinesTest, DestroyingTheOwnerCancelsItsRoutines) {
    Object* o = Scene::CreateObject("o");
    Owner* owner = o->Add<Owner>();
    Owner* other = Scene::CreateObject("other")->Add<Owner>();
    int ran = 0;
    const RoutineHandle ownHandle = owner->StartDelayed(0.05f, TimeBase::Scaled, [&] { ++ran; });
    owner->StartDelayed(0.0f, TimeBase::Real, [&] { ++ran; });
    const RoutineHandle otherHandle = other->StartDelayed(0.05f, TimeBase::Scaled, [&] { ran += 10; });
    Scene::Destroy(o);
    EXPECT_FALSE(ownHandle.IsPending());
    EXPECT_TRUE(otherHandle.IsPending());
    loop->Run(5);
    // The owner's routines would each add 1, so exactly 10 means that only the other component's
    // routine ran. Its 0.05 s are over after three of the five frames.
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(otherHandle.IsPending());
}

TEST_F(RoutinesTest, ARoutineThatReArmsWithNoWaitResumesOncePerFrameUntilCancelled) {
    Owner* owner = Scene::CreateObject("o")->Add<Owner>();
    std::vector<int> frames;
    RoutineHandle handle;
    // The lambda captures step by reference so that it can pass itself on, which means step has to
    // outlive the pending routine.
    std::function<void()> step = [&] {
        frames.push_back(Time::FrameCount());
        // A routine armed with no wait while routines are running resumes in the next frame;
        // resuming in the same one would never end.
        handle = owner->StartDelayed(0.0f, TimeBase::Scaled, step);
    };
    handle = owner->StartDelayed(0.0f, TimeBase::Scaled, step);
    loop->Run(3);
    // Cancels the resumption already armed for frame 4, so the next two frames add nothing.
    handle.Cancel();
    loop->Run(2);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine::testing
