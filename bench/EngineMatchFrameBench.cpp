// The engine's cost of one headless frame of a match scene, without the match logic: 22
// footballers and 3 referees of eight objects each (body, upper body, head, hands, foot, shadow,
// collider part), a ball, two goals, the pitch and its markings. Of the ~240 components only
// about fifty override a per-frame callback: each body's clip player and shadow, the ball's
// physics-step push and the pitch, which moves every body once per 0.04 s logic step. The
// physics world holds the ball against the ground, the goal frames and nets and the
// footballers' capsules. Time per iteration is the time of one 1/60 s frame.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/BodyClips.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshVisual.h"

namespace {

using engine::Component;
using engine::MeshVisual;
using engine::Object;
using engine::PrimitiveShape;
using engine::Scene;
using engine::Vector3;
using namespace engine::physics;

constexpr int kFootballers = 22;
constexpr int kReferees = 3;
constexpr int kClipsPerBody = 8;
constexpr float kLogicStep = 0.04f;

// A body's record: where it runs to and how fast. Its logic runs in the pitch's step.
class Runner : public Component {
public:
    Vector3 ends[2];
    int next = 0;
    float speed = 5.0f;
};

class ShadowFollow : public Component {
public:
    explicit ShadowFollow(Object* follow) : follow_(follow) {}

protected:
    void OnFrame() override {
        const Vector3 at = follow_->GetTransform().Position();
        GetTransform().SetPosition({at.x, 0.01f, at.z});
    }

private:
    Object* follow_;
};

// Counts the contacts of a footballer's collider part, as the game marks the last touch.
class ColliderPart : public Component {
protected:
    void OnCollision(const engine::CollisionNotice&) override { ++touches_; }

private:
    int touches_ = 0;
};

// Rolls the ball back and forth across the pitch by a force in every physics step.
class BallPush : public Component {
public:
    explicit BallPush(PhysicsBody& body) : body_(body) {}

protected:
    void OnPhysicsStep() override {
        const float x = GetTransform().Position().x;
        body_.AddForce({x > 0.0f ? -2.0f : 2.0f, 0.0f, 0.3f});
    }

private:
    PhysicsBody& body_;
};

// Runs the match's logic steps on frame time: every body runs at its speed toward its end.
class Pitch : public Component {
public:
    std::vector<Runner*> runners;

protected:
    void OnFrame() override {
        logicTime_ += engine::Time::Delta();
        while (logicTime_ >= kLogicStep) {
            logicTime_ -= kLogicStep;
            for (Runner* runner : runners) Step(*runner);
        }
    }

private:
    static void Step(Runner& runner) {
        engine::Transform& transform = runner.GetTransform();
        const Vector3 to = runner.ends[runner.next] - transform.Position();
        const float reach = runner.speed * kLogicStep;
        if (to.Magnitude() <= reach) {
            transform.SetPosition(runner.ends[runner.next]);
            runner.next = 1 - runner.next;
            return;
        }
        transform.SetPosition(transform.Position() + to.Normalized() * reach);
        transform.LookAt(runner.ends[runner.next]);
    }

    float logicTime_ = 0.0f;
};

Object* Node(Object& parent, std::string name, const Vector3& at) {
    Object* node = Scene::CreateObject(std::move(name), &parent);
    node->GetTransform().SetLocalPosition(at);
    return node;
}

Runner& AddBody(int index, bool footballer, const bench_clips::RunAndLook& clips) {
    Object* body = Scene::CreateObject(footballer ? "Player" : "Referee");
    const float x = static_cast<float>(index % 6) * 10.0f - 25.0f;
    const float z = static_cast<float>(index / 6) * 15.0f - 30.0f;
    body->GetTransform().SetPosition({x, 0.0f, z});
    Runner& runner = *body->Add<Runner>();
    runner.ends[0] = {x, 0.0f, z};
    runner.ends[1] = {x + 6.0f, 0.0f, z + 8.0f};
    runner.speed = 3.0f + static_cast<float>(index % 4);

    Object* upBody = Node(*body, "upBody", {0.0f, 1.0f, 0.0f});
    upBody->Add<MeshVisual>(PrimitiveShape::Box);
    Object* head = Node(*upBody, "head", {0.0f, 0.6f, 0.0f});
    head->Add<MeshVisual>(PrimitiveShape::Sphere);
    Node(*body, "leftHand", {-0.3f, 1.0f, 0.0f});
    Node(*body, "rightHand", {0.3f, 1.0f, 0.0f});
    Node(*body, "rightFoot", {0.1f, 0.05f, 0.2f});
    Object* shadow = Node(*body, "shadow", {0.0f, 0.01f, 0.0f});
    shadow->Add<MeshVisual>(PrimitiveShape::Plane);
    shadow->Add<ShadowFollow>(upBody);
    Object* part = Node(*body, "colliderPart", Vector3::zero());
    if (footballer) part->Add<PhysicsCollider>(Capsule{0.3f, 0.6f}, engine::physics::Pose{{0.0f, 0.9f, 0.0f}});
    part->Add<ColliderPart>();
    bench_clips::AddPlayingClips(*body, clips, kClipsPerBody, "head");
    return runner;
}

void AddStatic(const std::string& name, const Shape& shape, const Vector3& at, Object* parent = nullptr) {
    Object* object = Scene::CreateObject(name, parent);
    object->GetTransform().SetPosition(at);
    object->Add<PhysicsCollider>(shape);
    object->Add<MeshVisual>(PrimitiveShape::Box);
}

void AddGoal(float lineZ) {
    const float back = lineZ > 0.0f ? 2.75f : -2.75f;
    Object* goal = Scene::CreateObject("goal");
    for (const float x : {-3.68f, 3.68f}) AddStatic("post", Cylinder{0.06f, 1.22f}, {x, 1.22f, lineZ}, goal);
    AddStatic("crossbar", Box{{3.7f, 0.06f, 0.06f}}, {0.0f, 2.44f, lineZ}, goal);
    AddStatic("backNet", Box{{3.7f, 1.22f, 0.02f}}, {0.0f, 1.22f, lineZ + back}, goal);
    AddStatic("roofNet", Box{{3.7f, 0.02f, 1.4f}}, {0.0f, 2.44f, lineZ + back * 0.5f}, goal);
}

void BuildMatchScene() {
    Object* pitch = Scene::CreateObject("pitch");
    pitch->Add<PhysicsCollider>(Plane{});
    pitch->Add<MeshVisual>(PrimitiveShape::Plane);
    Pitch& driver = *pitch->Add<Pitch>();
    for (const char* marking : {"halfwayLine", "centreCircle", "leftBox", "rightBox"})
        Scene::CreateObject(marking, pitch)->Add<MeshVisual>(PrimitiveShape::Plane);
    AddGoal(52.55f);
    AddGoal(-52.55f);

    Object* ball = Scene::CreateObject("Soccer");
    ball->GetTransform().SetPosition({0.0f, 0.11f, 0.0f});
    PhysicsBody& body = *ball->Add<PhysicsBody>(0.43f, 0.11f);
    ball->Add<MeshVisual>(PrimitiveShape::Sphere);
    ball->Add<BallPush>(body);

    Object* camera = Scene::CreateObject("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 30.0f, -60.0f});
    camera->GetTransform().LookAt(Vector3::zero());
    camera->Add<engine::Camera>()->SetMain(true);

    const bench_clips::RunAndLook clips = bench_clips::SwingClips({"upBody", "head", "leftHand", "rightHand", "rightFoot"});
    for (int b = 0; b < kFootballers + kReferees; ++b) driver.runners.push_back(&AddBody(b, b < kFootballers, clips));
}

void RunMatchFrames(benchmark::State& state, bool drawing) {
    engine::HeadlessBackend backend(1.0f / 60.0f);
    engine::MainLoop loop(backend);
    PhysicsModule physics;
    engine::FrameDrawing& frameDrawing = engine::FrameDrawing::Instance();
    if (drawing)
        engine::EngineModule::Register(frameDrawing);
    else
        engine::EngineModule::Unregister(frameDrawing);
    BuildMatchScene();
    loop.RunFrame();  // the first frame finds the clips' nodes
    for (auto _ : state) loop.RunFrame();
    state.counters["objects"] = static_cast<double>(Scene::ObjectCount());
    engine::EngineModule::Unregister(frameDrawing);
}

void BM_MatchFrame(benchmark::State& state) { RunMatchFrames(state, false); }
void BM_MatchFrameWithDrawing(benchmark::State& state) { RunMatchFrames(state, true); }

BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
