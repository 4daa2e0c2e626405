/*
 * Checks what Scene::Destroy does when it is called in the middle of a running frame. The tests
 * destroy a component, an object or a screen from a probe's onFrame action, then compare the
 * shared trace or the registered instance with what should remain. OnDestroyed runs inside the
 * Destroy call itself, while the destroyed component stays readable until the frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// With frames of 1/60 s, a 100 s step would take about 6000 frames to come due, far more than
// these tests run.
class DestroyTest : public EngineTest {
protected:
    // Keeps physics steps out of the traces.
    void SetUp() override { Time::SetFixedStep(100.0f); }
};

TEST_F(DestroyTest, ALaterComponentDestroyedDuringTheFrameGetsNoMoreCallbacks) {
    Object* o = Scene::CreateObject("o");
    Probe* first = o->Add<Probe>("first", trace);
    Probe* second = o->Add<Probe>("second", trace);
    loop->RunFrame();
    first->onFrame = [&](Probe&) {
        Scene::Destroy(second);
        // A repeated Destroy has no effect: the trace below holds second.destroyed once.
        Scene::Destroy(second);
        EXPECT_TRUE(second->IsDestroyed());  // still readable for the rest of the frame
        EXPECT_EQ(o->Get<Probe>(), first);
    };
    trace.clear();
    loop->RunFrame();
    EXPECT_EQ(trace, (Trace{"first.frame", "second.destroyed", "first.after", "first.draw"}));
}

TEST_F(DestroyTest, AComponentCanDestroyItsOwnObjectInItsCallback) {
    Object* parent = Scene::CreateObject("parent");
    Object* o = Scene::CreateObject("o", parent);
    Scene::CreateObject("child", o)->Add<Probe>("child", trace);
    Probe* self = o->Add<Probe>("self", trace);
    o->Add<Probe>("sibling", trace);
    loop->RunFrame();
    // The action destroys the component that is running it, so that component's memory has to
    // outlast the call.
    self->onFrame = [&](Probe&) { Scene::Destroy(o); };
    trace.clear();
    loop->RunFrame();
    // Children first, then the object's components in the order they were added.
    EXPECT_EQ(trace, (Trace{"child.frame", "self.frame", "child.destroyed", "self.destroyed", "sibling.destroyed"}));
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(Scene::Find("o"), nullptr);
    EXPECT_EQ(Scene::Find("child"), nullptr);
    trace.clear();
    loop->RunFrame();
    EXPECT_TRUE(trace.empty());
}

// A stand-in for a screen that registers itself as the single instance when created and clears
// the registration when any instance is destroyed.
class SingleScreen : public Component {
public:
    static inline SingleScreen* instance = nullptr;

protected:
    void OnCreated() override {
        if (!instance) instance = this;
    }
    void OnDestroyed() override { instance = nullptr; }
};

TEST_F(DestroyTest, HidingAndShowingAScreenInOneFrameLeavesTheNewOneRegistered) {
    Templates::Register("UIPrefab/Test_Screen", [](Object& root) { root.Add<SingleScreen>(); });
    Object* creator = Scene::CreateObject("creator");
    Object* shown = Templates::Instantiate("UIPrefab/Test_Screen", creator);
    SingleScreen* old = SingleScreen::instance;
    ASSERT_NE(old, nullptr);

    creator->Add<Probe>("creator", trace)->onFrame = [&](Probe&) {
        if (!shown) return;
        Scene::Destroy(shown);  // hide
        // OnDestroyed has already cleared instance when Destroy returns, so the new screen is
        // created and its OnCreated finds the slot free. If the callback waited for the end of the
        // frame, shown would become null here instead.
        shown = SingleScreen::instance ? nullptr : Templates::Instantiate("UIPrefab/Test_Screen", creator);  // show
    };
    loop->RunFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(SingleScreen::instance, nullptr);
    EXPECT_EQ(SingleScreen::instance, shown->Get<SingleScreen>());
    EXPECT_EQ(creator->ChildCount(), 1u);
    // A null shown makes the action return early, so this frame only shows that the registration
    // survived the end of the previous one.
    shown = nullptr;
    loop->RunFrame();
    EXPECT_EQ(SingleScreen::instance, creator->Child(0)->Get<SingleScreen>());

    Templates::Unregister("UIPrefab/Test_Screen");
    // Ending the loop here destroys the last screen while the test can still look at the static
    // pointer.
    loop.reset();
    EXPECT_EQ(SingleScreen::instance, nullptr);
}

}  // namespace
}  // namespace engine::testing
