#pragma once
// A headless loop of 1/60 s frames for tests that drive frames one by one, and a component that
// writes every callback it receives into a shared trace.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"

namespace engine::testing {

using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}

    // Optional actions, run after the callback has been traced.
    std::function<void(Probe&)> onCreated, onFirstFrame, onFrame, onDestroyed;

protected:
    void OnCreated() override { Note("created", onCreated); }
    void OnFirstFrame() override { Note("first", onFirstFrame); }
    void OnPhysicsStep() override { Note("physics", nullptr); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnAfterFrame() override { Note("after", nullptr); }
    void OnDrawImmediate() override { Note("draw", nullptr); }
    void OnCollision(const CollisionNotice&) override { Note("collision", nullptr); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }

private:
    void Note(const char* what, const std::function<void(Probe&)>& action) {
        trace_.push_back(name_ + "." + what);
        if (action) action(*this);
    }

    std::string name_;
    Trace& trace_;
};

class EngineTest : public ::testing::Test {
protected:
    // Everything left in the scene is destroyed when the loop goes.
    void TearDown() override { loop.reset(); }

    // Starts over with a new loop on frames of the given length.
    void Restart(float frameLength) {
        loop.reset();
        backend = std::make_unique<HeadlessBackend>(frameLength);
        loop = std::make_unique<MainLoop>(*backend);
    }

    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(1.0f / 60.0f);
    std::unique_ptr<MainLoop> loop = std::make_unique<MainLoop>(*backend);
    Trace trace;
};

}  // namespace engine::testing
