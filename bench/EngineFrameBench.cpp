// The cost of one headless frame of a scene with a few hundred components that move, turn and
// look each other up, with physics steps on every frame.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

class Runner : public engine::Component {
protected:
    void OnFrame() override {
        engine::Transform& t = GetTransform();
        t.SetPosition(t.Position() + t.Forward() * engine::Time::Delta());
        t.Rotate(engine::Vector3::up(), 30.0f * engine::Time::Delta(), engine::Space::World);
    }
    void OnPhysicsStep() override { ++steps_; }
    void OnAfterFrame() override { benchmark::DoNotOptimize(Owner().Root()->Get<Runner>()); }

private:
    int steps_ = 0;
};

void BM_FrameOfAFewHundredComponents(benchmark::State& state) {
    engine::HeadlessBackend backend(1.0f / 60.0f);
    engine::MainLoop loop(backend);
    engine::Time::SetFixedStep(1.0f / 60.0f);
    for (int team = 0; team < static_cast<int>(state.range(0)) / 10; ++team) {
        engine::Object* teamObject = engine::Scene::CreateObject("team");
        teamObject->Add<Runner>();
        for (int player = 0; player < 9; ++player) engine::Scene::CreateObject("player", teamObject)->Add<Runner>();
    }
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FrameOfAFewHundredComponents)->Arg(100)->Arg(400);

}  // namespace
