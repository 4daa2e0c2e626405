#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "tests/engine/animation/TestClips.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::animation {
namespace {

using namespace test_clips;
using engine::testing::Probe;

constexpr float kFrame = 0.125f;
constexpr Vector3 kSpineRest{0, 1, 0};
constexpr Vector3 kHandRest{0.3f, 0.5f, 0};
constexpr Vector3 kReach{1, 0.5f, 0.25f};

// A save: the hand reaches kReach at 0.5 s and comes back, while the spine goes down all along.
std::shared_ptr<const Clip> Dive() {
    Clip dive{"GK_Dive", 1.0f, WrapMode::Once, {}, {}};
    dive.nodeTracks.push_back({"RightHand", {{0.0f, {}}, {0.5f, kReach}, {1.0f, {}}}});
    dive.nodeTracks.push_back({"Spine", {{0.0f, {}}, {1.0f, {0, -1, 0}}}});
    return std::make_shared<const Clip>(std::move(dive));
}

class AnimationComponentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override { Restart(kFrame); }

    // Keeper -> Spine -> RightHand, and a name label that no clip animates.
    AnimationComponent& MakeKeeper() {
        keeper = Scene::CreateObject("Keeper");
        spine = Scene::CreateObject("Spine", keeper);
        spine->GetTransform().SetLocalPosition(kSpineRest);
        hand = Scene::CreateObject("RightHand", spine);
        hand->GetTransform().SetLocalPosition(kHandRest);
        label = Scene::CreateObject("NameLabel", keeper);
        auto* animation = keeper->Add<AnimationComponent>();
        animation->Clips().AddClip(Dive());
        return *animation;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop->RunFrame();
    }

    Object* keeper = nullptr;
    Object* spine = nullptr;
    Object* hand = nullptr;
    Object* label = nullptr;
};

TEST_F(AnimationComponentTest, HandReachesItsKeyedPlaceInTheWorldAtTheContactTime) {
    AnimationComponent& animation = MakeKeeper();
    keeper->GetTransform().SetPosition({10, 0, 5});
    animation.Clips().Play("GK_Dive");
    RunFrames(2);

    // The keeper moves and turns during the dive; the name label is placed by the game.
    const Vector3 at{-3, 0, 8};
    const Quaternion facing = Quaternion::AngleAxis(90.0f, Vector3::up());
    keeper->GetTransform().SetPosition(at);
    keeper->GetTransform().SetRotation(facing);
    label->GetTransform().SetLocalPosition({0, 3, 0});
    RunFrames(2);  // 0.5 s: the contact

    const Vector3 spineLocal = kSpineRest + Vector3{0, -0.5f, 0};
    ExpectNear(spine->GetTransform().LocalPosition(), spineLocal);
    ExpectNear(hand->GetTransform().Position(), at + facing * (spineLocal + kHandRest + kReach));
    ExpectNear(label->GetTransform().LocalPosition(), {0, 3, 0});

    RunFrames(4);  // the once clip ends and its end pose stays
    EXPECT_FALSE(animation.Clips().IsPlaying());
    RunFrames(1);
    ExpectNear(hand->GetTransform().LocalPosition(), kHandRest);
    ExpectNear(spine->GetTransform().LocalPosition(), kSpineRest + Vector3{0, -1, 0});
}

// Placed for the picture only, in a run that nobody looks at, the nodes stay put until measured;
// then they stand where every frame would have put them, and a node that something else has
// moved since the last frame keeps its place.
TEST_F(AnimationComponentTest, NodesPlacedForThePictureOnlyStandWhereEveryFrameWouldHavePutThemWhenMeasured) {
    backend->SetFramesSeen(false);
    AnimationComponent& lazy = MakeKeeper();
    Object* lazyHand = hand;
    Object* lazySpine = spine;
    lazy.PlaceNodesForDrawingOnly(true);
    AnimationComponent& eager = MakeKeeper();
    for (AnimationComponent* animation : {&lazy, &eager}) animation->Clips().Play("GK_Dive");
    RunFrames(3);
    ExpectNear(lazyHand->GetTransform().LocalPosition(), kHandRest);
    lazy.PlaceNodes();
    EXPECT_EQ(lazyHand->GetTransform().LocalPosition(), hand->GetTransform().LocalPosition());
    EXPECT_EQ(lazySpine->GetTransform().LocalPosition(), spine->GetTransform().LocalPosition());

    RunFrames(1);
    lazyHand->GetTransform().SetLocalPosition({0, 2, 0});
    lazy.PlaceNodes();
    ExpectNear(lazyHand->GetTransform().LocalPosition(), {0, 2, 0});
    EXPECT_EQ(lazySpine->GetTransform().LocalPosition(), spine->GetTransform().LocalPosition());
    // Moved before a frame, it is put on that frame's pose as every frame would have put it.
    lazyHand->GetTransform().SetLocalPosition({0, 3, 0});
    RunFrames(1);
    lazy.PlaceNodes();
    EXPECT_EQ(lazyHand->GetTransform().LocalPosition(), hand->GetTransform().LocalPosition());

    // Moved through its place in the world, likewise.
    RunFrames(1);
    lazyHand->GetTransform().SetPosition({4, 4, 4});
    const Vector3 moved = lazyHand->GetTransform().LocalPosition();
    lazy.PlaceNodes();
    EXPECT_EQ(lazyHand->GetTransform().LocalPosition(), moved);
    lazyHand->GetTransform().SetPosition({5, 5, 5});
    RunFrames(1);
    lazy.PlaceNodes();
    EXPECT_EQ(lazyHand->GetTransform().LocalPosition(), hand->GetTransform().LocalPosition());
}

TEST_F(AnimationComponentTest, NothingMovesAtTimeScaleZero) {
    AnimationComponent& animation = MakeKeeper();
    auto* curtain = Scene::CreateObject("LoadingBackground")->Add<AnimationComponent>();
    Clip appear{"UI_TextureAppear", 1.0f, WrapMode::Once, {}, {}};
    appear.propertyTracks.push_back({"alpha", {{0.0f, {{0.0f}}}, {1.0f, {{1.0f}}}}});
    curtain->Clips().AddClip(std::make_shared<const Clip>(std::move(appear)));
    animation.Clips().Play("GK_Dive");
    curtain->Clips().Play("UI_TextureAppear");
    RunFrames(2);
    const Vector3 handBefore = hand->GetTransform().Position();
    EXPECT_NEAR(curtain->Clips().CurrentPose().Property("alpha")->values[0], 0.25f, kTolerance);

    Time::SetScale(0.0f);
    RunFrames(3);
    ExpectNear(hand->GetTransform().Position(), handBefore);
    EXPECT_EQ(animation.Clips().Time("GK_Dive"), 0.25f);
    EXPECT_NEAR(curtain->Clips().CurrentPose().Property("alpha")->values[0], 0.25f, kTolerance);

    Time::SetScale(1.0f);
    RunFrames(1);
    EXPECT_EQ(animation.Clips().Time("GK_Dive"), 0.375f);
    EXPECT_NEAR(curtain->Clips().CurrentPose().Property("alpha")->values[0], 0.375f, kTolerance);
}

TEST_F(AnimationComponentTest, DestroyingMidClipIsSafe) {
    enum class Destroyed { Keeper, Hand, Animation };
    for (const Destroyed destroyed : {Destroyed::Keeper, Destroyed::Hand, Destroyed::Animation}) {
        SCOPED_TRACE(static_cast<int>(destroyed));
        Restart(kFrame);
        AnimationComponent& animation = MakeKeeper();
        animation.Clips().Play("GK_Dive");
        // Runs after the keeper's animation in each frame, so a node destroyed here is gone
        // before the animation's next frame.
        Probe* destroyer = Scene::CreateObject("Destroyer")->Add<Probe>("destroyer", trace);
        destroyer->onFrame = [&, frame = 0](Probe&) mutable {
            if (++frame != 2) return;
            switch (destroyed) {
                case Destroyed::Keeper: Scene::Destroy(keeper); break;
                case Destroyed::Hand: Scene::Destroy(hand); break;
                case Destroyed::Animation: Scene::Destroy(&animation); break;
            }
            // The game may still freeze the body in the same frame.
            animation.RebindNodes();
            EXPECT_TRUE(animation.Clips().FreezeAt("GK_Dive", 0.5f));
        };
        RunFrames(4);
        if (destroyed == Destroyed::Hand) ExpectNear(spine->GetTransform().LocalPosition(), kSpineRest + Vector3{0, -0.5f, 0});
    }
}

TEST_F(AnimationComponentTest, TemplateBuilderMayAddTheAnimationAndItsClipsBeforeTheNodes) {
    Templates::Register("Test/Striker", [this](Object& root) {
        // Added first, its created callback runs before the animation's own: it sets up a head
        // look as the game's animation controller does.
        Probe* controller = root.Add<Probe>("controller", trace);
        controller->onCreated = [](Probe& self) {
            ClipPlayer& clips = self.Owner().Get<AnimationComponent>()->Clips();
            clips.SetLayer("LookLeftFront", 1);
            EXPECT_TRUE(clips.AddMixingNode("LookLeftFront", "Head", false));
            clips.Play("run");
            clips.Play("LookLeftFront");
        };
        ClipPlayer& clips = root.Add<AnimationComponent>()->Clips();
        clips.AddClip(Hold("run", {"Spine", "Head"}, {0, 0, 1}));
        clips.AddClip(Hold("LookLeftFront", {"Spine", "Head"}, {1, 0, 0}));
        Object* body = Scene::CreateObject("Spine", &root);
        Scene::CreateObject("Head", body)->GetTransform().SetLocalPosition({0, 0.5f, 0});
    });
    Object* striker = Templates::Instantiate("Test/Striker");
    Templates::Unregister("Test/Striker");
    ASSERT_NE(striker, nullptr);
    RunFrames(1);
    ExpectNear(striker->FindChild("Spine")->GetTransform().LocalPosition(), {0, 0, 1});
    ExpectNear(striker->FindChild("Spine/Head")->GetTransform().LocalPosition(), {1, 0.5f, 0});
}

TEST_F(AnimationComponentTest, RebindFindsNewNodesAndKeepsTheRestPlacesOfTheOldOnes) {
    AnimationComponent& animation = MakeKeeper();
    animation.Clips().AddClip(Hold("GK_Ready", {"Spine", "LeftHand"}, {0, 0, 0.5f}));
    animation.Clips().Play("GK_Ready");
    RunFrames(2);
    Object* leftHand = Scene::CreateObject("LeftHand", spine);
    leftHand->GetTransform().SetLocalPosition({-0.3f, 0.5f, 0});
    RunFrames(1);
    ExpectNear(leftHand->GetTransform().LocalPosition(), {-0.3f, 0.5f, 0});  // not a node yet

    animation.RebindNodes();
    RunFrames(1);
    ExpectNear(leftHand->GetTransform().LocalPosition(), {-0.3f, 0.5f, 0.5f});
    ExpectNear(spine->GetTransform().LocalPosition(), kSpineRest + Vector3{0, 0, 0.5f});
}

TEST_F(AnimationComponentTest, AClipAddedBetweenFramesMovesTheNodesOnlyItAnimates) {
    AnimationComponent& animation = MakeKeeper();
    animation.Clips().Play("GK_Dive");
    RunFrames(1);
    animation.Clips().AddClip(Hold("Wave", {"NameLabel"}, {0, 2, 0}));
    animation.Clips().SetLayer("Wave", 1);
    animation.Clips().Play("Wave");
    RunFrames(1);
    ExpectNear(label->GetTransform().LocalPosition(), {0, 2, 0});
}

TEST_F(AnimationComponentTest, ANodeFollowsItsNameWhenObjectsAreMovedOrRenamedBetweenFrames) {
    AnimationComponent& animation = MakeKeeper();
    animation.Clips().AddClip(Hold("GK_Ready", {"RightHand"}, {0, 0, 0.5f}));
    animation.Clips().Play("GK_Ready");
    RunFrames(1);
    const Vector3 held = kHandRest + Vector3{0, 0, 0.5f};
    ExpectNear(hand->GetTransform().LocalPosition(), held);

    // Moved out of the body, the hand is no longer placed; the label renamed into its name is.
    hand->SetParent(Scene::CreateObject("Bench"), false);
    hand->GetTransform().SetLocalPosition(Vector3::zero());
    label->SetName("RightHand");
    RunFrames(1);
    ExpectNear(hand->GetTransform().LocalPosition(), Vector3::zero());
    ExpectNear(label->GetTransform().LocalPosition(), held);

    // Back under the spine, the hand comes first in the walk again and is the node once more.
    label->GetTransform().SetLocalPosition(Vector3::zero());
    hand->SetParent(spine, false);
    RunFrames(1);
    ExpectNear(hand->GetTransform().LocalPosition(), held);
    ExpectNear(label->GetTransform().LocalPosition(), Vector3::zero());
}

}  // namespace
}  // namespace engine::animation
