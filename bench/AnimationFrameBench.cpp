// The cost of one headless frame of a match's 25 animated bodies: each has a small skeleton, as
// many clips as a footballer carries, a run on layer 0 and a head look mixed over the head on
// layer 1, and moves its nodes every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BodyClips.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

using engine::Object;
using engine::Scene;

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

void BM_FrameOfTwentyFiveAnimatedBodies(benchmark::State& state) {
    engine::HeadlessBackend backend(1.0f / 60.0f);
    engine::MainLoop loop(backend);
    const bench_clips::RunAndLook clips = bench_clips::SwingClips({"Pelvis", "Spine", "Neck", "Head", "LeftArm",
                                                                   "LeftHand", "RightArm", "RightHand", "LeftLeg",
                                                                   "LeftFoot", "RightLeg", "RightFoot"});
    for (int b = 0; b < kBodies; ++b) {
        Object* body = Scene::CreateObject("Player");
        BuildSkeleton(*body);
        bench_clips::AddPlayingClips(*body, clips, kClipsPerBody, "Head");
    }
    loop.RunFrame();  // finds the nodes
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * kBodies);
}

BENCHMARK(BM_FrameOfTwentyFiveAnimatedBodies);

}  // namespace
