#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "tests/engine/animation/TestClips.h"

namespace engine::animation {
namespace {

using namespace test_clips;

TEST(PoseBlendingTest, NodeTrackGivesTheKeyedOffsetAtTheContactTime) {
    // A save: the hand reaches out to the ball at 0.4222 s of clip time, then comes back.
    const Vector3 reach{-1.121858f, 1.328374f, -0.1953506f};
    Clip dive{"GK_PushLeftUpBall", 1.0889f, WrapMode::Once, {}, {}};
    dive.nodeTracks.push_back({"RightHand", {{0.0f, {0, 1, 0}}, {0.4222f, reach}, {1.0889f, {0, 1, 0}}}});
    ClipPlayer player(Body());
    player.AddClip(std::make_shared<const Clip>(dive));

    // Played at 1.5 times its pace, contact comes after 0.4222 / 1.5 s of frame time.
    player.Find("GK_PushLeftUpBall")->SetSpeed(1.5f);
    player.Play("GK_PushLeftUpBall");
    player.Advance(0.4222f / 1.5f);
    ExpectNear(player.NodeOffset("RightHand"), reach);

    // Halfway between two keys the offset is halfway between their values.
    player.Find("GK_PushLeftUpBall")->SetTime(0.2111f);
    player.Sample();
    ExpectNear(player.NodeOffset("RightHand"), (Vector3{0, 1, 0} + reach) * 0.5f);
}

TEST(PoseBlendingTest, MixingNodeLimitsALayerOneClipToThoseNodes) {
    const Vector3 run{0, 0, 1};
    const Vector3 look{1, 0, 0};
    struct Case {
        const char* mixingNode;  // none: the clip covers the whole body
        bool includeChildren;
        std::vector<std::string> looking;
    };
    const Case cases[] = {
        {"Head", true, {"Head"}},
        {"Spine", true, {"Spine", "Head", "RightHand"}},
        {"Spine", false, {"Spine"}},
        {nullptr, true, kAllNodes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mixingNode ? c.mixingNode : "no mixing node");
        ClipPlayer player(Body());
        player.AddClip(Hold("run", kAllNodes, run));
        player.AddClip(Hold("LookLeftBack", kAllNodes, look));
        ClipState& lookState = *player.Find("LookLeftBack");
        lookState.SetLayer(1);
        if (c.mixingNode) player.AddMixingNode("LookLeftBack", c.mixingNode, c.includeChildren);
        player.Play("run");
        player.Play("LookLeftBack");
        player.Advance(0.1f);
        for (const std::string& node : kAllNodes) {
            SCOPED_TRACE(node);
            const bool looking = std::find(c.looking.begin(), c.looking.end(), node) != c.looking.end();
            ExpectNear(player.NodeOffset(node), looking ? look : run);
        }
    }
}

TEST(PoseBlendingTest, UpperLayerBelowFullWeightSharesWithTheLayerBelow) {
    ClipPlayer player(Body());
    player.AddClip(Hold("run", {"Head"}, {0, 0, 1}));
    player.AddClip(Hold("LookLeftFront", {"Head"}, {1, 0, 0}));
    player.Find("LookLeftFront")->SetLayer(1);
    player.Play("run");
    player.CrossFade("LookLeftFront", 0.3f);  // fades in over the run, which keeps playing
    player.Advance(0.15f);
    EXPECT_TRUE(player.IsPlaying("run"));
    ExpectNear(player.NodeOffset("Head"), {0.5f, 0, 0.5f});
}

// Clips of one layer are summed in the order they were added, whatever order they started in:
// here only the sum that takes the two large offsets first keeps the small one.
TEST(PoseBlendingTest, ClipsOfALayerAreSummedInTheOrderTheyWereAdded) {
    for (const char* firstStarted : {"a", "b"}) {
        SCOPED_TRACE(firstStarted);
        ClipPlayer player(Body());
        player.AddClip(Hold("a", {"Head"}, {1e8f, 0, 0}));
        player.AddClip(Hold("b", {"Head"}, {-1e8f, 0, 0}));
        player.AddClip(Hold("c", {"Head"}, {1, 0, 0}));
        player.Play("c");
        player.CrossFade(firstStarted, 100.0f);
        player.CrossFade(firstStarted == std::string("a") ? "b" : "a", 100.0f);
        for (const char* clip : {"a", "b", "c"}) player.SetWeight(clip, 0.25f);
        player.Advance(0.01f);
        ExpectNear(player.NodeOffset("Head"), {1.0f / 3.0f, 0, 0});
    }
}

TEST(PoseBlendingTest, UntrackedNodeReturnsToRestAndUncoveredNodeKeepsItsPose) {
    ClipPlayer player(Body());
    player.AddClip(Hold("GK_HungBallIdle", {"RightHand"}, {0, 1, 1}));
    player.AddClip(Hold("idle", {"Head"}, {0, 0.1f, 0}));
    player.AddClip(Hold("LookLeftFront", {"Head"}, {1, 0, 0}));
    player.Find("LookLeftFront")->SetLayer(1);
    player.AddMixingNode("LookLeftFront", "Head");

    // The idle has no hand track: while it fades in, the hand goes back to its rest place.
    player.Play("GK_HungBallIdle");
    player.CrossFade("idle", 0.2f);
    player.Advance(0.1f);
    ExpectNear(player.NodeOffset("RightHand"), {0, 0.5f, 0.5f});
    player.Advance(0.1f);
    ExpectNear(player.NodeOffset("RightHand"), {0, 0, 0});

    // Frozen mid-save, then only a head look plays: the hand stays where it was frozen.
    player.FreezeAt("GK_HungBallIdle", 0.5f);
    player.Play("LookLeftFront");
    player.Advance(0.1f);
    ExpectNear(player.NodeOffset("RightHand"), {0, 1, 1});
    ExpectNear(player.NodeOffset("Head"), {1, 0, 0});
}

TEST(PoseBlendingTest, PropertyTracksAnimateScreenElementValues) {
    Clip appear{"UI_TextureAppear", 1.0f, WrapMode::Once, {}, {}};
    appear.propertyTracks.push_back({"tint", {{0.0f, {{0.5f, 0.5f, 0.5f, 0.0f}}}, {1.0f, {{0.5f, 0.5f, 0.5f, 0.5f}}}}});
    Clip pulse{"Pulse", 1.0f, WrapMode::Loop, {}, {}};
    pulse.propertyTracks.push_back({"alpha", {{0.0f, {{1.0f}}}, {1.0f, {{0.0f}}}}});
    ClipPlayer player;
    player.AddClip(std::make_shared<const Clip>(appear));
    player.AddClip(std::make_shared<const Clip>(pulse));
    EXPECT_EQ(player.CurrentPose().Property("tint"), nullptr);

    player.Find("UI_TextureAppear")->SetSpeed(0.5f);
    player.Play("UI_TextureAppear");
    player.Advance(1.0f);
    ASSERT_NE(player.CurrentPose().Property("tint"), nullptr);
    EXPECT_NEAR(player.CurrentPose().Property("tint")->values[3], 0.25f, kTolerance);

    // A clip without a tint track leaves the tint as it was.
    player.Play("Pulse");
    player.Advance(0.25f);
    EXPECT_NEAR(player.CurrentPose().Property("tint")->values[3], 0.25f, kTolerance);
    EXPECT_NEAR(player.CurrentPose().Property("alpha")->values[0], 0.75f, kTolerance);
    EXPECT_EQ(player.CurrentPose().Property("inset"), nullptr);
}

}  // namespace
}  // namespace engine::animation
