/*
 * Drives MainLoop frame by frame and checks which callbacks run, in what order and with what time
 * values. Probes and RecordingModule write to the fixture's one trace, so component and module
 * calls compare as a single sequence. A frame goes through first-frame callbacks, physics steps,
 * OnFrame, OnAfterFrame and drawing, and within a pass components are called in the order they
 * were added. Several tests set a 10 s step so that no physics step comes due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// Registers itself for as long as it lives. The destructor must unregister it, or the loop would
// be left with a pointer to a dead module. The trace is held by reference and has to outlive it.
class RecordingModule : public EngineModule {
public:
    explicit RecordingModule(Trace& trace) : trace_(trace) { Register(*this); }
    ~RecordingModule() override { Unregister(*this); }

    void OnFrameStart() override { trace_.push_back("module.start"); }
    void OnPhysicsStep(float step) override { trace_.push_back("module.physics " + std::to_string(step)); }
    void OnDraw() override { trace_.push_back("module.draw"); }
    void OnFrameEnd() override { trace_.push_back("module.end"); }
    void OnQuit() override { trace_.push_back("module.quit"); }

private:
    Trace& trace_;
};

int CountOf(const Trace& trace, const std::string& line) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, CallbacksRunInOrderWithTheRightPhysicsStepsPerFrame) {
    Templates::Register("Test/Probe", [this](Object& root) { root.Add<Probe>("a", trace); });
    Object* root = Templates::Instantiate("Test/Probe");
    trace.push_back("instantiated");
    root->Add<Probe>("b", trace);
    // OnCreated runs inside Add, so the template's probe is traced before Instantiate returns.
    ASSERT_EQ(trace, (Trace{"a.created", "instantiated", "b.created"}));

    // 1/60 s frames against a 0.02 s step: the carried remainder gives 0, 1, 1, 1, 1, 1, 0 steps.
    const int expectedSteps[] = {0, 1, 1, 1, 1, 1, 0};
    // Each frame adds 0.0167 s to what the last one left. Frame 1 is short of 0.02; frames 2 to 6
    // reach 0.0333, 0.03, 0.0267, 0.0233 and 0.02 and take one step each; frame 7 starts again
    // from nothing. Frame 6 has no time to spare, so it is sensitive to rounding.
    for (int frame = 0; frame < 7; ++frame) {
        trace.clear();
        ASSERT_TRUE(loop->RunFrame());
        Trace expected;
        if (frame == 0) expected = {"a.first", "b.first"};
        // Both components take a step before the next step begins.
        for (int s = 0; s < expectedSteps[frame]; ++s) expected.insert(expected.end(), {"a.physics", "b.physics"});
        expected.insert(expected.end(), {"a.frame", "b.frame", "a.after", "b.after", "a.draw", "b.draw"});
        EXPECT_EQ(trace, expected) << "frame " << frame + 1;
    }
    Templates::Unregister("Test/Probe");
}

TEST_F(MainLoopTest, ModulesFrameTheComponentsAndHearTheQuitLast) {
    RecordingModule module(trace);
    Object* o = Scene::CreateObject("o");
    o->Add<Probe>("p", trace)->onFrame = [](Probe&) { Application::Quit(); };
    // A step as long as the frame gives exactly one physics step, already in the first frame.
    Time::SetFixedStep(1.0f / 60.0f);
    trace.clear();

    // Quitting in OnFrame does not cut the frame short: the remaining passes and module.end still
    // run, then the scene is destroyed and the modules hear OnQuit. RunFrame returns false for
    // that same frame.
    EXPECT_FALSE(loop->RunFrame());
    const std::string physics = "module.physics " + std::to_string(1.0f / 60.0f);
    EXPECT_EQ(trace, (Trace{"module.start", "p.first", "p.physics", physics, "p.frame", "p.after", "module.draw",
                            "p.draw", "module.end", "p.destroyed", "module.quit"}));
    EXPECT_TRUE(loop->IsStopped());
    // A stopped loop refuses further frames and does not send OnQuit again.
    EXPECT_FALSE(loop->RunFrame());
    EXPECT_EQ(CountOf(trace, "module.quit"), 1);
}

TEST_F(MainLoopTest, TimeScaleZeroFreezesDeltaAndPhysicsButNotRealTime) {
    Object* o = Scene::CreateObject("o");
    std::vector<float> deltas;
    o->Add<Probe>("p", trace)->onFrame = [&](Probe&) { deltas.push_back(Time::Delta()); };
    // Three frames are 0.05 s: two physics steps, with 0.01 s carried into the pause.
    loop->Run(3);
    const float realBefore = Time::RealTimeSinceStartup();
    const float scaledBefore = Time::TimeSinceStartup();

    Time::SetScale(0.0f);
    deltas.clear();
    trace.clear();
    loop->Run(10);
    EXPECT_EQ(CountOf(trace, "p.physics"), 0);
    EXPECT_EQ(CountOf(trace, "p.frame"), 10);
    EXPECT_TRUE(std::all_of(deltas.begin(), deltas.end(), [](float d) { return d == 0.0f; }));
    EXPECT_EQ(Time::TimeSinceStartup(), scaledBefore);
    EXPECT_NEAR(Time::RealTimeSinceStartup() - realBefore, 10.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 60.0f);
    // Frames are counted during the pause too: 3 before it and 10 in it.
    EXPECT_EQ(Time::FrameCount(), 13);

    Time::SetScale(1.0f);
    trace.clear();
    loop->Run(6);
    // The 0.01 s carried over plus six frames of 1/60 s make 0.11 s, which is five steps. Had the
    // ten paused frames been saved up, there would be more.
    EXPECT_EQ(CountOf(trace, "p.physics"), 5);
}

TEST_F(MainLoopTest, InsidePhysicsStepsDeltaIsTheFixedStep) {
    // One 0.01 s step fits into a 1/60 s frame, so physics runs in the first frame; the default
    // 0.02 s step would not come due yet.
    Time::SetFixedStep(0.01f);
    float seen = 0.0f;
    Object* o = Scene::CreateObject("o");
    class StepProbe : public Component {
    public:
        explicit StepProbe(float& seen) : seen_(seen) {}
        void OnPhysicsStep() override { seen_ = Time::Delta(); }
        float& seen_;
    };
    o->Add<StepProbe>(seen);
    loop->RunFrame();
    EXPECT_EQ(seen, 0.01f);
    // Once the steps are over, Delta is the frame's length again.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 60.0f);
}

TEST_F(MainLoopTest, AHugeFrameIsCappedInPhysicsSteps) {
    // A 1 s frame asks for 50 steps at the default 0.02 s, which is more than the cap lets
    // through.
    Restart(1.0f);
    Scene::CreateObject("o")->Add<Probe>("p", trace);
    loop->RunFrame();
    EXPECT_EQ(CountOf(trace, "p.physics"), Time::kMaxPhysicsStepsPerFrame);
    trace.clear();
    // With nothing carried over, a 1 s frame holds exactly two steps of 0.5 s.
    Time::SetFixedStep(0.5f);
    loop->RunFrame();
    // The dropped time is not made up later.
    EXPECT_EQ(CountOf(trace, "p.physics"), 2);
}

// A refused value leaves the earlier setting in place. Zero is a valid scale, being how a pause is
// made, but not a valid step length.
TEST_F(MainLoopTest, BadTimeSettingsAreRefusedWithAWarning) {
    LogCapture log;
    Time::SetScale(-1.0f);
    Time::SetFixedStep(0.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(MainLoopTest, DisabledComponentsAndInactiveObjectsGetNoFrameCallbacks) {
    Time::SetFixedStep(10.0f);
    Object* parent = Scene::CreateObject("parent");
    Object* child = Scene::CreateObject("child", parent);
    parent->SetActive(false);
    child->Add<Probe>("c", trace);
    Probe* disabled = parent->Add<Probe>("d", trace);
    disabled->SetEnabled(false);
    EXPECT_EQ(trace, (Trace{"c.created", "d.created"}));  // created runs on inactive objects too
    trace.clear();
    loop->Run(2);
    EXPECT_TRUE(trace.empty());

    parent->SetActive(true);
    loop->RunFrame();
    // The child's probe was active in its own right and starts as soon as its parent is active.
    // The disabled one does not even get its first-frame callback.
    EXPECT_EQ(trace, (Trace{"c.first", "c.frame", "c.after", "c.draw"}));
    trace.clear();
    disabled->SetEnabled(true);
    loop->RunFrame();
    // OnFirstFrame waits until the component is enabled, however many frames have passed. c comes
    // before d because it was added first, although its object is the child.
    EXPECT_EQ(trace, (Trace{"d.first", "c.frame", "d.frame", "c.after", "d.after", "c.draw", "d.draw"}));
}

TEST_F(MainLoopTest, AComponentAddedDuringAFrameStartsInTheNextOne) {
    Time::SetFixedStep(10.0f);
    Object* o = Scene::CreateObject("o");
    bool added = false;
    o->Add<Probe>("old", trace)->onFrame = [&](Probe&) {
        // std::exchange returns the old value, so the probe is added on the first call and not in
        // later frames.
        if (!std::exchange(added, true)) o->Add<Probe>("new", trace);
    };
    trace.clear();
    loop->RunFrame();
    // OnCreated runs at once, in the middle of the OnFrame pass, but the new component gets none
    // of this frame's later passes.
    EXPECT_EQ(trace, (Trace{"old.first", "old.frame", "new.created", "old.after", "old.draw"}));
    trace.clear();
    loop->RunFrame();
    EXPECT_EQ(trace, (Trace{"new.first", "old.frame", "new.frame", "old.after", "new.after", "old.draw", "new.draw"}));
}

// Callbacks declared privately, and callbacks a component inherits from the class it derives
// from, are called like any others.
class PrivateFrame : public Component {
public:
    explicit PrivateFrame(Trace& trace) : trace_(trace) {}

protected:
    Trace& trace_;

private:
    void OnFrame() override { trace_.push_back("private.frame"); }
};

class InheritedFrame : public PrivateFrame {
public:
    using PrivateFrame::PrivateFrame;

private:
    void OnAfterFrame() override { trace_.push_back("inherited.after"); }
};

// Has nothing to do but at its first frame.
class FirstFrameOnly : public Component {
public:
    explicit FirstFrameOnly(Trace& trace) : trace_(trace) {}

private:
    void OnFirstFrame() override { trace_.push_back("only.first"); }
    Trace& trace_;
};

TEST_F(MainLoopTest, CallbacksAreCalledWhateverTheirAccessAndWhereverTheyAreDeclared) {
    Time::SetFixedStep(10.0f);
    Object* o = Scene::CreateObject("o");
    o->Add<PrivateFrame>(trace);
    o->Add<InheritedFrame>(trace);
    o->Add<FirstFrameOnly>(trace);
    loop->RunFrame();
    // The first-frame pass comes before all OnFrame calls, so the component added last is traced
    // first. InheritedFrame then runs the OnFrame of its base class, which gives the second
    // private.frame.
    EXPECT_EQ(trace, (Trace{"only.first", "private.frame", "private.frame", "inherited.after"}));
}

TEST_F(MainLoopTest, AComponentActivatedDuringAFrameHasItsFirstFrameInTheSamePasses) {
    Time::SetFixedStep(10.0f);
    Object* later = Scene::CreateObject("later");
    Object* activator = Scene::CreateObject("activator");
    // These components are older than the activator's, so their turn in the OnFrame pass is
    // already over when they become active.
    later->SetActive(false);
    later->Add<FirstFrameOnly>(trace);
    later->Add<Probe>("probe", trace);
    activator->Add<Probe>("activator", trace)->onFrame = [later](Probe&) { later->SetActive(true); };
    trace.clear();
    loop->RunFrame();
    // Both first-frame callbacks run before the OnAfterFrame pass, which the probe then joins. It
    // has missed OnFrame for this frame and gets it from the next one on. This differs from a
    // component added during a frame, which waits for the next frame entirely.
    EXPECT_EQ(trace, (Trace{"activator.first", "activator.frame", "only.first", "probe.first", "probe.after",
                            "activator.after", "probe.draw", "activator.draw"}));
    trace.clear();
    loop->RunFrame();
    EXPECT_EQ(trace, (Trace{"probe.frame", "activator.frame", "probe.after", "activator.after", "probe.draw",
                            "activator.draw"}));
}

TEST_F(MainLoopTest, CollisionNoticesReachTheComponentsThatReceiveCallbacks) {
    Object* ball = Scene::CreateObject("Soccer");
    Object* post = Scene::CreateObject("post");
    ball->Add<Probe>("a", trace);
    ball->Add<Probe>("b", trace)->SetEnabled(false);
    trace.clear();
    // No frame has run yet, so the enabled probe hears of a collision before its first-frame
    // callback.
    ball->NotifyCollision({post, CollisionKind::Enter, {0, 1, 0}, {-1, 0, 0}, {30, 0, 0}});
    EXPECT_EQ(trace, (Trace{"a.collision"}));
}

}  // namespace
}  // namespace engine::testing
