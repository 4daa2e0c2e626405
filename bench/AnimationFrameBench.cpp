// The cost of one headless frame of a match's 25 animated bodies: each has a small skeleton, as
// many clips as a footballer carries, a run on layer 0 and a head look mixed over the head on
// layer 1, and moves its nodes every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationComponent.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

using engine::Object;
using engine::Scene;
using engine::Vector3;
using namespace engine::animation;

constexpr int kBodies = 25;
constexpr int kClipsPerBody = 63;

// Pelvis -> Spine -> Neck -> Head; Spine -> each arm -> hand; Pelvis -> each leg -> foot.
void BuildSkeleton(Object& body) {
    Object* pelvis = Scene::CreateObject("Pelvis", &body);
    Object* spine = Scene::CreateObject("Spine", pelvis);
    Scene::CreateObject("Head", Scene::CreateObject("Neck", spine));
    for (const char* side : {"Left", "Right"}) {
        Scene::CreateObject(std::string(side) + "Hand", Scene::CreateObject(std::string(side) + "Arm", spine));
        Scene::CreateObject(std::string(side) + "Foot", Scene::CreateObject(std::string(side) + "Leg", pelvis));
    }
}

// A looping clip that swings every node through four keys.
std::shared_ptr<const Clip> Swing(std::string name, float amplitude) {
    Clip clip{std::move(name), 0.8f, WrapMode::Loop, {}, {}};
    for (const char* node : {"Pelvis", "Spine", "Neck", "Head", "LeftArm", "LeftHand", "RightArm", "RightHand",
                             "LeftLeg", "LeftFoot", "RightLeg", "RightFoot"})
        clip.nodeTracks.push_back({node,
                                   {{0.0f, {}},
                                    {0.2f, {amplitude, 0, 0}},
                                    {0.6f, {-amplitude, 0.1f, 0}},
                                    {0.8f, {}}}});
    return std::make_shared<const Clip>(std::move(clip));
}

void BM_FrameOfTwentyFiveAnimatedBodies(benchmark::State& state) {
    engine::HeadlessBackend backend(1.0f / 60.0f);
    engine::MainLoop loop(backend);
    const auto run = Swing("run", 0.2f);
    const auto look = Swing("LookLeftFront", 0.05f);
    for (int b = 0; b < kBodies; ++b) {
        Object* body = Scene::CreateObject("Player");
        BuildSkeleton(*body);
        ClipPlayer& clips = body->Add<AnimationComponent>()->Clips();
        clips.AddClip(run);
        clips.AddClip(look);
        for (int c = 2; c < kClipsPerBody; ++c) clips.AddClipCopy("run", "clip" + std::to_string(c));
        clips.SetLayer("LookLeftFront", 1);
        clips.AddMixingNode("LookLeftFront", "Head");
        clips.Play("run");
        clips.Play("LookLeftFront");
    }
    loop.RunFrame();  // finds the nodes
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * kBodies);
}

BENCHMARK(BM_FrameOfTwentyFiveAnimatedBodies);

}  // namespace
