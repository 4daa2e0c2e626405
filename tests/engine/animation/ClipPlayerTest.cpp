/*
 * Drives a ClipPlayer over a small made-up body: clips are added, started with Play or CrossFade,
 * moved on by Advance, then judged by their weights, their times and the node offsets they leave.
 * Clips built by Hold keep a constant offset, so the sampled offset shows how weights are shared
 * out; clips built by Ramp move evenly, so the offset shows the clip time that was sampled. Tests
 * build their own players, but a missing clip name is warned about once in the whole run. A test
 * that counts warnings therefore needs missing names that no other test has asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SameBits.h"
#include "tests/engine/animation/TestClips.h"

namespace engine::animation {
namespace {

using namespace test_clips;

// Advances in frames of `frame` seconds until `seconds` have passed.
void AdvanceFor(ClipPlayer& player, float seconds, float frame) {
    // Stopping half a frame short keeps rounding in the summed `t` from adding or dropping a
    // frame. With 1.25 s in frames of 0.25 s the limit is 1.125, so t takes 0, 0.25, 0.5, 0.75 and
    // 1.0: five frames.
    for (float t = 0.0f; t < seconds - frame * 0.5f; t += frame) player.Advance(frame);
}

TEST(ClipPlayerTest, CrossFadeRampsWeightsLinearlyAndStopsTheFadedOutClip) {
    ClipPlayer player(Body());
    player.AddClip(Hold("idle", {"Head"}, {0, 1, 0}));
    player.AddClip(Hold("run", {"Head"}, {0, 2, 0}));
    player.Play("idle");
    player.CrossFade("run", 0.2f);

    struct Step {
        float elapsed, idleWeight, runWeight, headHeight;
    };
    // The head stands at 1 in idle and 2 in run, so its height is the weighted sum: a quarter of
    // the way through the fade, 0.75 * 1 + 0.25 * 2 = 1.25.
    const Step steps[] = {{0.05f, 0.75f, 0.25f, 1.25f}, {0.10f, 0.5f, 0.5f, 1.5f}, {0.15f, 0.25f, 0.75f, 1.75f}};
    float elapsed = 0.0f;
    for (const Step& step : steps) {
        // Steps hold the total time since the fade began, while Advance takes the time since the
        // last call, hence the difference.
        player.Advance(step.elapsed - elapsed);
        elapsed = step.elapsed;
        SCOPED_TRACE(step.elapsed);
        EXPECT_NEAR(player.Find("idle")->Weight(), step.idleWeight, kTolerance);
        EXPECT_NEAR(player.Find("run")->Weight(), step.runWeight, kTolerance);
        EXPECT_NEAR(player.NodeOffset("Head").y, step.headHeight, kTolerance);
    }
    // This reaches the full 0.2 s. The weights are now compared exactly, so the end of a fade has
    // to land on 0 and 1 and not merely come close.
    player.Advance(0.05f);
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_EQ(player.Find("idle")->Weight(), 0.0f);
    EXPECT_EQ(player.Find("run")->Weight(), 1.0f);
    ExpectNear(player.NodeOffset("Head"), {0, 2, 0});
}

TEST(ClipPlayerTest, CrossFadeBackMidwayReturnsWithinTheNewFadeLength) {
    ClipPlayer player(Body());
    player.AddClip(Hold("idle", {"Head"}, {0, 1, 0}));
    player.AddClip(Hold("walk", {"Head"}, {0, 2, 0}));
    player.Play("idle");
    player.CrossFade("walk", 0.2f);
    player.Advance(0.1f);
    // Both weights are 0.5 here. The new fade covers the remaining half in its own 0.1 s, so 0.05
    // s later idle is at 0.5 + 0.25 = 0.75. A rate of a full weight per 0.1 s would already have
    // finished.
    player.CrossFade("idle", 0.1f);
    player.Advance(0.05f);
    EXPECT_NEAR(player.Find("idle")->Weight(), 0.75f, kTolerance);
    EXPECT_NEAR(player.Find("walk")->Weight(), 0.25f, kTolerance);
    player.Advance(0.05f);
    EXPECT_FALSE(player.IsPlaying("walk"));
    EXPECT_NEAR(player.Find("idle")->Weight(), 1.0f, kTolerance);
}

TEST(ClipPlayerTest, PlayAndCrossFadeStopTheSameLayerOrEveryLayer) {
    ClipPlayer player(Body());
    player.AddClip(Hold("idle", {"Head"}, {}));
    player.AddClip(Hold("run", {"Head"}, {}));
    player.AddClip(Hold("look", {"Head"}, {}));
    player.Find("look")->SetLayer(1);

    player.Play("idle");
    player.Play("look");
    // Without a mode, Play stops only clips of the layer it plays on: idle shares layer 0 with
    // run, while look is on layer 1.
    player.Play("run");
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_TRUE(player.IsPlaying("look"));

    player.Play("idle", PlayMode::StopAll);
    EXPECT_FALSE(player.IsPlaying("run"));
    EXPECT_FALSE(player.IsPlaying("look"));

    player.Play("look");
    // With StopAll the fade also takes out look, which is on another layer. The clips fading out
    // stop when the fade is over, so the checks wait for one advance of its full length.
    player.CrossFade("run", 0.1f, PlayMode::StopAll);
    player.Advance(0.1f);
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_FALSE(player.IsPlaying("look"));
    EXPECT_TRUE(player.IsPlaying("run"));

    player.StopAll();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(ClipPlayerTest, WrapModeDecidesWhatHappensAtTheEnd) {
    struct Case {
        WrapMode wrap;
        bool playingAfter;
        float timeAfter;
        float footAfter;  // x offset sampled last
    };
    const Case cases[] = {
        {WrapMode::Loop, true, 0.25f, 0.25f},
        {WrapMode::Once, false, 0.0f, 1.0f},  // stopped and rewound; the end pose stays
        {WrapMode::Clamp, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        ClipPlayer player(Body());
        player.AddClip(Ramp("kick", 1.0f, c.wrap, {"RightFoot"}, {0, 0, 0}, {1, 0, 0}));
        player.Play("kick");
        // The fourth frame brings the one-second clip to its end and the fifth goes 0.25 s past
        // it. Loop carries that rest over to 0.25, Clamp holds at 1, and Once stops with its time
        // back at 0 while the foot keeps the offset of the end.
        AdvanceFor(player, 1.25f, 0.25f);
        EXPECT_EQ(player.IsPlaying("kick"), c.playingAfter);
        EXPECT_NEAR(player.Find("kick")->Time(), c.timeAfter, kTolerance);
        EXPECT_NEAR(player.NodeOffset("RightFoot").x, c.footAfter, kTolerance);
    }
}

TEST(ClipPlayerTest, SpeedScalesTheClipsTime) {
    ClipPlayer player(Body());
    // The foot moves 2 units in 2 s, so its x offset equals the clip time in seconds.
    player.AddClip(Ramp("run", 2.0f, WrapMode::Loop, {"RightFoot"}, {0, 0, 0}, {2, 0, 0}));
    player.SetSpeed("run", 2.0f);
    player.Play("run");
    // A quarter second at double speed is 0.5 s of clip time, which is 0.5 / 2 = 0.25 of the
    // length.
    player.Advance(0.25f);
    EXPECT_NEAR(player.Time("run"), 0.5f, kTolerance);
    EXPECT_NEAR(player.NormalizedTime("run"), 0.25f, kTolerance);
    EXPECT_NEAR(player.NodeOffset("RightFoot").x, 0.5f, kTolerance);

    player.SetSpeed("run", -1.0f);
    // From 0.5 s, one second at speed -1 leads to -0.5, which wraps to 2 - 0.5 = 1.5.
    player.Advance(1.0f);  // backwards through the start into the end of the loop
    EXPECT_NEAR(player.Time("run"), 1.5f, kTolerance);

    // Normalized time is a share of the length: 0.5 * 2 s = 1 s. Setting it leaves the negative
    // speed as it was.
    player.SetNormalizedTime("run", 0.5f);
    EXPECT_NEAR(player.Time("run"), 1.0f, kTolerance);
    EXPECT_EQ(player.Length("run"), 2.0f);
    EXPECT_EQ(player.Speed("run"), -1.0f);
}

TEST(ClipPlayerTest, PlayContinuesFromTheSetTimeAndStopRewinds) {
    ClipPlayer player(Body());
    player.AddClip(Ramp("shoot", 1.0f, WrapMode::Once, {"RightFoot"}, {0, 0, 0}, {1, 0, 0}));
    player.AddClip(Hold("idle", {"Head"}, {}));
    player.Play("idle");

    // Putting a saved clip back: stop everything, set the saved time, play.
    player.StopAll();
    // The time is set after StopAll, because stopping rewinds, and before Play, which must not
    // rewind: 0.4 + 0.1 gives the 0.5 expected below.
    player.Find("shoot")->SetTime(0.4f);
    player.Play("shoot", PlayMode::StopAll);
    player.Advance(0.1f);
    EXPECT_NEAR(player.Find("shoot")->Time(), 0.5f, kTolerance);
    EXPECT_NEAR(player.NodeOffset("RightFoot").x, 0.5f, kTolerance);

    // Stopping clears the time and the weight but not the speed; a speed of 0 would leave the clip
    // standing still at its next Play.
    player.Stop("shoot");
    EXPECT_FALSE(player.IsPlaying("shoot"));
    EXPECT_EQ(player.Find("shoot")->Time(), 0.0f);
    EXPECT_EQ(player.Find("shoot")->Weight(), 0.0f);
    EXPECT_EQ(player.Find("shoot")->Speed(), 1.0f);
}

TEST(ClipPlayerTest, StoppedClipsStayRewoundWhileThePlayerAdvances) {
    ClipPlayer player(Body());
    player.AddClip(Hold("run", {"Spine"}, {}));
    player.AddClip(Ramp("shoot", 1.0f, WrapMode::Once, {"RightFoot"}, {0, 0, 0}, {1, 0, 0}));
    // A layer of its own lets shoot play beside run; on the same layer the second Play would stop
    // the first clip.
    player.SetLayer("shoot", 1);
    player.Play("run");
    player.Play("shoot");
    player.Advance(0.1f);

    player.Stop("shoot");
    // Only run moves on, to 0.2 s. A stopped clip that still took time would no longer start from
    // its beginning when played again.
    player.Advance(0.1f);
    EXPECT_EQ(player.Time("shoot"), 0.0f);
    EXPECT_NEAR(player.Time("run"), 0.2f, kTolerance);
    player.StopAll();
    player.Advance(0.1f);
    EXPECT_EQ(player.Time("run"), 0.0f);
    // Freezing poses the body from the middle of the clip, yet the clip counts as stopped: its
    // time reads 0 while the foot stays at 0.5.
    player.FreezeAt("shoot", 0.5f);
    player.Advance(0.1f);
    EXPECT_EQ(player.Time("shoot"), 0.0f);
    EXPECT_NEAR(player.NodeOffset("RightFoot").x, 0.5f, kTolerance);
}

TEST(ClipPlayerTest, CopiedClipIsIndependentOfItsOriginal) {
    ClipPlayer player(Body());
    player.AddClip(Ramp("LookRightBack", 1.0f, WrapMode::Once, {"Head", "Spine"}, {0, 0, 0}, {1, 0, 0}));
    // Asserted and not just expected, because the result of Find is dereferenced right after.
    ASSERT_TRUE(player.AddClipCopy("LookRightBack", "LookRightBackHead"));

    ClipState& copy = *player.Find("LookRightBackHead");
    copy.SetWrap(WrapMode::Loop);
    copy.SetLayer(1);
    copy.SetSpeed(2.0f);
    // The last argument leaves out the children of the node. Limiting the copy to Head must not
    // narrow the original, which is checked below to cover Spine still.
    player.AddMixingNode("LookRightBackHead", "Head", false);
    copy.SetTime(0.3f);

    const ClipState& original = *player.Find("LookRightBack");
    EXPECT_EQ(original.Wrap(), WrapMode::Once);
    EXPECT_EQ(original.Layer(), 0);
    EXPECT_EQ(original.Speed(), 1.0f);
    EXPECT_EQ(original.Time(), 0.0f);
    EXPECT_TRUE(original.Covers(player.Nodes().Find("Spine")));
    EXPECT_EQ(copy.Length(), original.Length());

    player.Play("LookRightBackHead");
    EXPECT_FALSE(player.IsPlaying("LookRightBack"));
    // At speed 2 the half second adds 1 s of clip time: 0.3 + 1.0 = 1.3, which wraps to 0.3.
    player.Advance(0.5f);  // a looping copy wraps where the original would have stopped
    EXPECT_TRUE(player.IsPlaying("LookRightBackHead"));
    EXPECT_NEAR(copy.Time(), 0.3f, kTolerance);
}

TEST(ClipPlayerTest, FrozenPoseDoesNotAdvance) {
    ClipPlayer player(Body());
    player.AddClip(Ramp("GK_Dive", 1.0f, WrapMode::Once, {"RightHand"}, {0, 0, 0}, {2, 2, 0}));
    player.Play("GK_Dive");
    player.Advance(0.2f);

    EXPECT_TRUE(player.FreezeAt("GK_Dive", 0.5f));
    EXPECT_FALSE(player.IsPlaying());
    // Ten frames add up to the whole length of the clip, so a clip still running would have left
    // the halfway offset of (1, 1, 0).
    for (int frame = 0; frame < 10; ++frame) player.Advance(0.1f);
    ExpectNear(player.NodeOffset("RightHand"), {1, 1, 0});

    LogCapture log;
    // A failed freeze returns false and leaves the earlier frozen pose in place.
    EXPECT_FALSE(player.FreezeAt("missing", 0.5f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"missing\""));
    ExpectNear(player.NodeOffset("RightHand"), {1, 1, 0});
}

TEST(ClipPlayerTest, UnknownOrRefusedClipsWarnAndChangeNothing) {
    ClipPlayer player(Body());
    player.AddClip(Hold("idle", {"Head"}, {}));
    player.Play("idle");

    // The capture starts after the setup, so the count below covers only the refused calls. Nine
    // of them ask for "nope" and together add one warning.
    LogCapture log;
    EXPECT_FALSE(player.Play("nope"));
    EXPECT_FALSE(player.CrossFade("nope", 0.3f));
    EXPECT_FALSE(player.Stop("nope"));
    EXPECT_FALSE(player.AddClipCopy("nope", "copy"));
    EXPECT_FALSE(player.AddClip(Hold("idle", {"Head"}, {})));
    EXPECT_FALSE(player.AddClip(std::make_shared<const Clip>(Clip{"broken", -1.0f, WrapMode::Once, {}, {}})));
    EXPECT_FALSE(player.AddMixingNode("idle", "Tail"));
    EXPECT_FALSE(player.AddMixingNode("nope", "Head"));
    EXPECT_FALSE(player.SetSpeed("nope", 2.0f));
    EXPECT_FALSE(player.SetLayer("nope", 1));
    // Reading a missing clip gives 0, the same value as the time of a rewound clip; HasClip tells
    // the two apart.
    EXPECT_EQ(player.Length("nope"), 0.0f);
    EXPECT_EQ(player.Time("nope"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << "the missing name once, the duplicate, the broken clip, the node";
    EXPECT_TRUE(player.IsPlaying("idle"));
    EXPECT_FALSE(player.HasClip("copy"));
    EXPECT_FALSE(player.HasClip("broken"));
}

TEST(ClipPlayerTest, PlayDefaultPlaysTheFirstClipAdded) {
    ClipPlayer empty;
    EXPECT_FALSE(empty.PlayDefault());

    ClipPlayer player;
    // These clips move no nodes and the player was given no hierarchy; neither is needed for a
    // clip to play.
    player.AddClip(Hold("UI_TextureAppear", {}, {}));
    player.AddClip(Hold("UI_TextureDisappear", {}, {}));
    EXPECT_TRUE(player.PlayDefault());
    EXPECT_TRUE(player.IsPlaying("UI_TextureAppear"));
}

TEST(ClipPlayerTest, NodesFromASourceAreFoundWhenNeededAndRefoundByName) {
    NodeHierarchy current = Body();
    int asked = 0;
    ClipPlayer player;
    // The source hands out a copy of `current`, so later changes to `current` reach the player
    // only when it asks again. `asked` counts how often that happens.
    player.SetNodeSource([&] {
        ++asked;
        return current;
    });
    player.AddClip(Hold("run", kAllNodes, {0, 0, 1}));
    player.AddClip(Hold("LookLeftFront", {"Head"}, {1, 0, 0}));
    player.SetLayer("LookLeftFront", 1);
    player.Play("run");
    player.Play("LookLeftFront");
    // Adding clips, setting layers and playing do not need the nodes. The mixing node and the
    // first advance do, and share a single request.
    EXPECT_EQ(asked, 0);

    ASSERT_TRUE(player.AddMixingNode("LookLeftFront", "Head"));
    player.Advance(0.1f);
    EXPECT_EQ(asked, 1);
    ExpectNear(player.NodeOffset("Head"), {1, 0, 0});
    ExpectNear(player.NodeOffset("RightHand"), {0, 0, 1});

    // The same nodes in another order, with one more in front: tracks, mixing and the frozen
    // pose all follow the names.
    player.FreezeAt("run", 0.5f);
    // Head was the third node added and is now the second, and RightHand moves from fourth to
    // third. Indices kept from the old hierarchy would pose the wrong nodes.
    current = NodeHierarchy();
    const int tail = current.Add("Tail");
    const int head = current.Add("Head", tail);
    current.Add("RightHand", tail);
    // Replacing `current` is not noticed by itself; RefreshNodes makes the player ask its source a
    // second time.
    player.RefreshNodes();
    player.Sample();
    EXPECT_EQ(asked, 2);
    ExpectNear(player.NodeOffset("RightHand"), {0, 0, 1});
    EXPECT_FALSE(player.AnimatesNode(tail));
    EXPECT_TRUE(player.AnimatesNode(head));

    player.Play("run");
    player.Play("LookLeftFront");
    // Head follows the look and RightHand still follows the run, so the mixing node set before the
    // refresh limits the look to Head in the new hierarchy too.
    player.Advance(0.1f);
    ExpectNear(player.NodeOffset("Head"), {1, 0, 0});
    ExpectNear(player.NodeOffset("RightHand"), {0, 0, 1});
}

// A pose read only now and then, or only long after, is the pose of one read after every
// advance, bit for bit: through plays, a cross-fade, a clip on the head's layer starting and
// stopping, times set, a once clip running out, the head's clip playing alone or over a clip of
// weight 0 (they leave the rest of the body as it stood), weights set above 1, to almost nothing
// and below 0, and nothing playing.
TEST(ClipPlayerTest, APoseReadNowAndThenIsThePoseOfOneReadAfterEveryAdvance) {
    // Builds players that are alike in every setting, so a difference between two poses can come
    // only from when they were read.
    const auto make = [] {
        auto player = std::make_unique<ClipPlayer>(Body());
        player->AddClip(Ramp("run", 0.8f, WrapMode::Loop, kAllNodes, {0, 0, 0}, {0.1f, 0.4f, -0.2f}));
        player->AddClip(Ramp("turn", 0.6f, WrapMode::Loop, kAllNodes, {0.3f, 0, 0}, {0, -0.2f, 0.5f}));
        player->AddClip(Ramp("look", 0.5f, WrapMode::Loop, {"Head"}, {0, 0.1f, 0}, {0.2f, 0, 0}));
        player->AddClip(Ramp("kick", 0.3f, WrapMode::Once, {"RightFoot"}, {0, 0, 0}, {0, 0, 0.9f}));
        player->SetLayer("look", 1);
        player->AddMixingNode("look", "Head");
        player->SetLayer("kick", 1);
        return player;
    };
    const std::unique_ptr<ClipPlayer> everyFrame = make();
    // The interval of 1000 is longer than the test, so that player is read at frame 0 and then not
    // until the last frame.
    const int readEvery[] = {7, 25, 1000};
    std::vector<std::unique_ptr<ClipPlayer>> seldom;
    for (int i = 0; i < 3; ++i) seldom.push_back(make());
    // Each change goes to all four players between the same two advances; a change given to only
    // some of them would make the comparison meaningless.
    const auto all = [&](auto change) {
        change(*everyFrame);
        for (const auto& player : seldom) change(*player);
    };
    all([](ClipPlayer& p) { p.Play("run"); });
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 10) all([](ClipPlayer& p) { p.CrossFade("turn", 0.2f); });
        if (frame == 30) all([](ClipPlayer& p) { p.Play("look"); });
        if (frame == 47) all([](ClipPlayer& p) { p.SetTime("turn", 0.1f); });
        if (frame == 55) all([](ClipPlayer& p) { p.Stop("look"); });
        // The kick lasts 0.3 s, about 18 frames of 1/60 s, so it runs out by itself before the
        // fade at frame 90.
        if (frame == 70) all([](ClipPlayer& p) { p.Play("kick"); });
        if (frame == 90) all([](ClipPlayer& p) { p.CrossFade("run", 0.3f, PlayMode::StopAll); });
        if (frame == 120) all([](ClipPlayer& p) { p.Play("look"); });
        // The fade begun at frame 90 is over by now, so stopping run leaves only look playing, on
        // the head.
        if (frame == 125) all([](ClipPlayer& p) { p.Stop("run"); });
        if (frame == 130) all([](ClipPlayer& p) { p.Play("turn"); });
        if (frame == 131) all([](ClipPlayer& p) { p.SetWeight("turn", 0.0f); });
        if (frame == 133) all([](ClipPlayer& p) { p.SetTime("turn", 0.2f); });
        if (frame == 140) all([](ClipPlayer& p) { p.Play("turn"); });
        if (frame == 141) all([](ClipPlayer& p) { p.SetWeight("turn", 2.5f); });
        // This is below the smallest normal float, about 1.18e-38, where a float holds fewer
        // significant digits.
        if (frame == 150) all([](ClipPlayer& p) { p.SetWeight("turn", 1e-38f); });
        if (frame == 160) all([](ClipPlayer& p) { p.CrossFade("run", 0.1f, PlayMode::StopAll); });
        if (frame == 165) all([](ClipPlayer& p) { p.SetWeight("turn", -1.0f); });
        // The remaining 25 frames advance with nothing playing, and the pose must still agree at
        // the end.
        if (frame == 175) all([](ClipPlayer& p) { p.StopAll(); });
        all([](ClipPlayer& p) { p.Advance(1.0f / 60.0f); });
        std::vector<Vector3> pose;
        for (const std::string& node : kAllNodes) pose.push_back(everyFrame->NodeOffset(node));
        for (std::size_t i = 0; i < seldom.size(); ++i) {
            // Skips the frames on which this player is not due, except the last, where all of them
            // are compared.
            if (frame % readEvery[i] != 0 && frame != 199) continue;
            for (std::size_t n = 0; n < kAllNodes.size(); ++n)
                EXPECT_TRUE(SameBits(pose[n], seldom[i]->NodeOffset(kAllNodes[n])))
                    << kAllNodes[n] << " read every " << readEvery[i];
        }
    }
}

// Players ask for their clips every step: a missing clip is named once in the run, whichever
// player asks and whatever it asks of it, and the asks still fail.
TEST(ClipPlayerTest, AMissingClipIsNamedOnceInTheRun) {
    ClipPlayer first(Body());
    ClipPlayer second(Body());
    first.AddClip(Hold("idle", {"Head"}, {0, 1, 0}));
    LogCapture log;
    for (int step = 0; step < 1000; ++step) {
        EXPECT_FALSE(first.Play("Shoot_Missing"));
        EXPECT_FALSE(second.CrossFade("Shoot_Missing", 0.2f));
        EXPECT_FALSE(first.SetSpeed("Shoot_Missing", 2.0f));
        EXPECT_FALSE(second.Play("Run_Missing"));
    }
    // The 4000 asks use two missing names, and each name gives one warning although both players
    // ask for "Shoot_Missing".
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip named \"Shoot_Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip named \"Run_Missing\""));
    EXPECT_TRUE(first.Play("idle"));
}

}  // namespace
}  // namespace engine::animation
