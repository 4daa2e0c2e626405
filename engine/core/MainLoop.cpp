/*
 * RunFrame walks the scene's components and the registered modules pass by pass, in a fixed order.
 * A backend that gives no frame length, a quit request and the destructor all end in Stop, which
 * takes effect once. Time left over from physics is carried from frame to frame in
 * physicsAccumulator_.
 */
#include "engine/core/MainLoop.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/ComponentCallbacks.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

MainLoop::MainLoop(Backend& backend) : backend_(backend) {
    Time::Reset();
    Application::Reset();
}

MainLoop::~MainLoop() { Stop(); }

bool MainLoop::RunFrame() {
    if (stopped_) return false;
    const std::optional<float> frameLength = backend_.BeginFrame();
    if (!frameLength) {
        Stop();
        return false;
    }
    Time::BeginFrame(*frameLength);
    Application::SetFramesSeen(backend_.ShowsFrames());
    EngineModule::ForEachRegistered([](EngineModule& m) { m.OnFrameStart(); });
    SceneManager::AdvancePendingLoad();
    // Comes after the pending load, so that the components of a scene switched to in this frame
    // take part in its passes.
    Scene::FixFrameRoster();
    Scene::ForEachInPass(Callback::FirstFrame, ComponentCallbacks::Start);
    RunPhysicsSteps();
    Scene::ForEachInPass(Callback::Frame, ComponentCallbacks::Frame);
    Routines::RunDue();
    Scene::ForEachInPass(Callback::AfterFrame, ComponentCallbacks::AfterFrame);
    EngineModule::ForEachRegistered([](EngineModule& m) { m.OnDraw(); });
    Scene::ForEachInPass(Callback::DrawImmediate, ComponentCallbacks::DrawImmediate);
    backend_.Present();
    EngineModule::ForEachRegistered([](EngineModule& m) { m.OnFrameEnd(); });
    Scene::Reclaim();
    if (Application::IsQuitting()) {
        Stop();
        return false;
    }
    return true;
}

void MainLoop::RunPhysicsSteps() {
    // Read once, so a change of the fixed step made during these steps applies from the next
    // frame.
    const float step = Time::FixedStep();
    physicsAccumulator_ += Time::Delta();
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 stays for the next frame.
    // The tolerance lets a sum that rounding left just short of a step count as a whole one.
    while (physicsAccumulator_ + Time::kRoundingTolerance >= step && steps < Time::kMaxPhysicsStepsPerFrame) {
        Time::SetInPhysicsStep(true);
        Scene::ForEachInPass(Callback::PhysicsStep, ComponentCallbacks::PhysicsStep);
        EngineModule::ForEachRegistered([step](EngineModule& m) { m.OnPhysicsStep(step); });
        Time::SetInPhysicsStep(false);
        physicsAccumulator_ -= step;
        ++steps;
    }
    // What a capped frame could not step is dropped; what rounding left below zero is nothing.
    physicsAccumulator_ = physicsAccumulator_ > 0.0 ? std::fmod(physicsAccumulator_, step) : 0.0;
}

int MainLoop::Run(int frameLimit) {
    const int first = Time::FrameCount();
    while (frameLimit < 0 || Time::FrameCount() - first < frameLimit)
        if (!RunFrame()) break;
    // RunFrame's result would not do for counting, as it is false for a frame that ran in full and
    // then quit.
    return Time::FrameCount() - first;
}

void MainLoop::Stop() {
    if (stopped_) return;
    // Set first, so a Stop called from an OnDestroyed or OnQuit returns at once.
    stopped_ = true;
    SceneManager::Reset();
    Scene::DestroyAll();
    EngineModule::ForEachRegistered([](EngineModule& m) { m.OnQuit(); });
}

}  // namespace engine
