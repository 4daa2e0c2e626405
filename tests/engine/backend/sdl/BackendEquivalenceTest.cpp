/*
 * Runs one test scene for the same number of frames under the headless and the desktop backend and
 * expects the same end state. Run builds the scene, gives each root object a Wanderer, runs the
 * loop and takes a Snapshot as text, so that the two results compare as lists of strings. Random
 * draws come from shared state, which is why the seed is set again before each run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/TestScene.h"

namespace engine::testing {
namespace {

// Tied to the label text expected at the end: 90 frames of 1/40 s make 2.25 s, which is 112 whole
// steps of 0.02 s with half a step left over. Change this and that text changes too.
constexpr int kFrames = 90;

// Moves and turns its object by frame time and random draws, counts physics steps and writes
// what it did into its label, if it has one.
class Wanderer : public Component {
protected:
    void OnPhysicsStep() override { ++steps_; }
    void OnFrame() override {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() + Vector3(Random::Platform().Range(-1.0f, 1.0f), 0.0f, 1.0f) * Time::Delta());
        t.Rotate(Vector3::up(), 40.0f * Time::Delta(), Space::World);
        // Puts the step and frame counts into the snapshot, so the backends must agree on timing
        // as well as on placement.
        if (auto* label = Owner().Get<TextLabel>()) label->SetText(std::to_string(steps_) + " " + std::to_string(Time::FrameCount()));
    }

private:
    int steps_ = 0;
};

// Every object's name, world placement to the bit, and label text.
std::vector<std::string> Snapshot() {
    std::vector<std::string> lines;
    for (Object* root : Scene::RootObjects()) {
        const Transform::Placement p = root->GetTransform().WorldPlacement();
        char line[300];
        // Exact hexadecimal again: two placements give the same line only if their values are the
        // same, with no tolerance.
        std::snprintf(line, sizeof line, "%s %a %a %a %a %a %a %a %a %a %a", root->Name().c_str(), p.position.x, p.position.y,
                      p.position.z, p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w, p.scale.x, p.scale.y, p.scale.z);
        lines.push_back(line);
        if (const auto* label = root->Get<TextLabel>()) lines.push_back(label->Text());
    }
    return lines;
}

class BackendEquivalenceTest : public DesktopBackendTest {
protected:
    std::vector<std::string> Run(Backend& backend) {
        std::vector<std::string> snapshot;
        {
            MainLoop loop(backend);
            BuildTestScene(textures);
            for (Object* root : Scene::RootObjects()) root->Add<Wanderer>();
            loop.Run(kFrames);
            // Taken inside the block, while the loop that ran the scene still exists.
            snapshot = Snapshot();
        }
        Clock::SetSource(nullptr);
        return snapshot;
    }
};

// Drawing changes nothing: the same scene on the same frames ends the same on both backends.
TEST_F(BackendEquivalenceTest, TheSameFramesLeaveTheSameSceneUnderBothBackends) {
    HeadlessBackend::MakeReproducible(5);
    HeadlessBackend headless(kFrameLength);
    const std::vector<std::string> withoutWindow = Run(headless);

    const std::unique_ptr<SdlBackend> desktop = OpenBackend(800, 480);
    ASSERT_TRUE(desktop);
    // The first run has used up random draws, so without a new start the second would wander
    // differently.
    HeadlessBackend::MakeReproducible(5);
    const std::vector<std::string> inWindow = Run(*desktop);

    // Two empty snapshots would also be equal, so this keeps the comparison from passing on
    // nothing.
    ASSERT_FALSE(withoutWindow.empty());
    EXPECT_EQ(inWindow, withoutWindow);
    EXPECT_NE(std::find(inWindow.begin(), inWindow.end(), "112 90"), inWindow.end())
        << "90 frames of 1/40 s hold 112 physics steps of 0.02 s and end on frame 90";
}

}  // namespace
}  // namespace engine::testing
